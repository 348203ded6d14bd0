// Network geometry and node look-ups.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

extern vettore<std::uint8_t, 5000> nodi_visitati;  // scratch marks of the walks
extern vettore<std::uint8_t, 5000> rami_visitati;  // scratch marks of the walks, per branch
extern std::int32_t num_ingressi;                  // inlets found by the geometry pass (at most 20)
extern std::uint16_t ingresso_corrente;            // the inlet the per-inlet passes work on

}  // namespace idraven
