// Checks before the calculation and the pressures of the nodes.
#pragma once

namespace idraven {

// The largest initial head (m) over the paths 1..num_percorsi, from 0: 0 when there is no
// path or none is positive.
double max_quota_iniziale_percorsi();

}  // namespace idraven
