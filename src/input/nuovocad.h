// The result view of the calculated network: the state its openers set and the value
// formats of its labels.
#pragma once

#include <cstdint>

#include "base/testo.h"
#include "base/unita_pressione.h"
#include "base/visore.h"

namespace idraven {

// The overlay shown (30 the velocities, 221 and 222 the flows of the two fire cases; 0 is
// taken as 1) and the zone whose results the per-zone views show (0 none).
extern std::uint16_t vista_corrente;
extern std::int32_t zona_scelta;


}  // namespace idraven
