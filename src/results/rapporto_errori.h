// The error report of the calculation listing.
#pragma once

#include <cstdint>

namespace idraven {

extern std::uint16_t num_errori_rapporto;  // lines of log_errori the report takes

// "%RAPPORTO SUGLI ERRORI" and lines 1..num_errori_rapporto of log_errori; nothing while
// the count is 0. The log is left as it is.
void report_errori();

}  // namespace idraven
