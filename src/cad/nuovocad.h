// The result view of the calculated network: the state its openers set and the value
// formats of its labels.
#pragma once

#include <cstdint>

#include "base/testo.h"

namespace idraven {

extern std::int32_t vista_iniziale;  // the view the result view opens with; 0 means 1
// The overlay shown (30 the velocities, 221 and 222 the flows of the two fire cases; 0 is
// taken as 1) and the zone whose results the per-zone views show (0 none).
extern std::uint16_t vista_corrente;
extern std::int32_t zona_scelta;

// The label of a value on the network drawings: x in 6 characters with its decimals by size
// (testo_valore_larghezza); in sanitary networks "UC=" and x rounded to a whole number in 3
// characters; empty when |x| < 0.0001. At most 10 characters, never a cut number.
string10 formatta_valore_schema(double x);

}  // namespace idraven
