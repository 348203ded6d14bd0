// Building drainage: the orientation of a drainage branch.
#pragma once

#include <cstdint>

namespace idraven {

inline constexpr int orientazione_nessuna = 4;
inline constexpr int orientazione_colonna = 5;     // stack
inline constexpr int orientazione_collettore = 6;  // collector

// From the absolute differences dx, dy of the end nodes' coordinates: a stack when dy > 0
// and dx <= 0.3 dy (vertical included), a collector otherwise (horizontal included), no
// orientation when both are 0.
int orientazione_ramo(std::int32_t ramo);

}  // namespace idraven
