// The sequences of the calculation cases: fire cases, zones and variable levels.
#pragma once

#include <cstdint>

#include "calc/zone_calcolo.h"

namespace idraven {

// One case: 1 most favoured, 2 least favoured, 3 (0 and any other value) active users.
// Assigns the flows, recounts the paths to solve, runs the iteration and verifies; the pump
// working point of the case is stored at its own index (at most 4).
void calcola_caso_utenze(std::uint16_t caso);
// The fire cases: 1, 2, 3 (and 0) one case; 4 the most and then the least favoured case in
// slots 1 and 2 with their side-by-side tables. Stops as soon as stop_calcolo is set.
void report_casi_favoriti(std::uint16_t caso);
// Every zone in turn (nothing for heating networks or without zones); more zones than
// slots are refused with a red line and nothing is calculated.
void calcolo_a_zone();
// The variable tank-level time steps.
void calcolo_quote_variabili();

}  // namespace idraven
