// A velocity as every table and label prints it.
#pragma once

#include <string>

#include "base/campi_tabella.h"

namespace idraven {

// A velocity (m/s) as the branch tables and the velocity labels print it: three significant
// figures, right-aligned in w characters.
inline std::string testo_velocita(double v, int w = 8) { return cifre_in_campo(v, w, 3); }

}  // namespace idraven
