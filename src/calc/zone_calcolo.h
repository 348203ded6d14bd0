// The zones of the calculation: the results stored for each zone and the users each zone
// makes active.
#pragma once

#include <cstdint>

#include "base/stato_casi_calcolo.h"

namespace idraven {

// Flow, absolute loss (Pa) and absolute velocity (m/s) of every branch in slot 1..24.
void memorizza_risultati_zona(int slot);
// The users of zone `zona` become active (stato 1), every other one not active (stato 2).
void attiva_utenze_zona(std::int32_t zona);

}  // namespace idraven
