// Aqueduct data and demand curve.
#pragma once

#include <cstdint>

namespace idraven {

extern std::int16_t ora_domanda;  // hour of the demand curve being computed, 0 none

}  // namespace idraven
