// Checks before the calculation and the pressures of the nodes.
#pragma once

#include <cstdint>

namespace idraven {

// The largest initial head (m) over the paths 1..num_percorsi, from 0: 0 when there is no
// path or none is positive.
double max_quota_iniziale_percorsi();

// True when another branch of the network shares a node (either end) with branch i.
bool ramo_collegato(std::int16_t i);

}  // namespace idraven
