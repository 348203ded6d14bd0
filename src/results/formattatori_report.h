// Number formatters of the result tables of the listing.
#pragma once

#include "base/testo.h"

namespace idraven {

// x right-aligned in at least w characters with 3 decimals when |x| < 10, 2 below 100, 1
// below 1000 and none from 1000 on; cut to 10 characters.
stringa testo_valore_larghezza(int w, double x);

}  // namespace idraven
