// Assignments of the drawing texts to branches, and the pipe codes of the nominal-diameter
// words.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

// The pipe code of "D20" and those of the twelve words after it (D25 .. D250).
extern std::uint16_t tubo_base_diametri;
extern vettore<std::uint16_t, 12> codici_tubo_diametri;

// Options 106..118, each truncated, into tubo_base_diametri and codici_tubo_diametri.
void imposta_parametri_griglia();

}  // namespace idraven
