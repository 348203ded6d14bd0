// The share of a flow within which two flows of the iteration are one result.
#pragma once

namespace idraven {

// The iteration stops when no branch or user flow would change by more than this share of
// itself (plus a flow too small to matter).
inline constexpr double errore_relativo_portate = 1e-3;

// Whether measure s (a share of a flow: lower is worse) is worse than s0 by more than the
// iteration's error on the flows. Runs closer than that are equal: of a run of steps, the
// earliest of equal ones is kept.
inline bool peggiore_oltre_errore(double s, double s0) { return s < s0 * (1 - errore_relativo_portate); }

}  // namespace idraven
