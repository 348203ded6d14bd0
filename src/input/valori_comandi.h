// Values of the drawing-text commands.
#pragma once

#include "base/vettore.h"

namespace idraven {

// The parameters X, Y, Z, W of the text language, in this order; defined when above 0.
extern vettore<double, 4> parametri_xyzw;

}  // namespace idraven
