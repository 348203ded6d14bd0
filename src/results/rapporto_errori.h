// The error report of the calculation listing.
#pragma once

#include "base/tabulato.h"  // num_errori_rapporto

namespace idraven {

// "%RAPPORTO SUGLI ERRORI" and lines 1..num_errori_rapporto of log_errori; nothing while
// the count is 0. The log is left as it is.
void report_errori();

}  // namespace idraven
