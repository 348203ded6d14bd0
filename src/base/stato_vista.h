// The result view's state: the view it opens with, the overlay it shows and the zone of
// its per-zone views, as its openers set them.
#pragma once

#include <cstdint>

namespace idraven {

// The view the result view opens with; 0 means 1.
extern std::int32_t vista_iniziale;

// The overlay shown (30 the velocities, 221 and 222 the flows of the two fire cases; 0 is
// taken as 1) and the zone whose results the per-zone views show (0 none).
extern std::uint16_t vista_corrente;
extern std::int32_t zona_scelta;

}  // namespace idraven
