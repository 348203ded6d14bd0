// Zone and fire-case reports: the branch tables side by side by zone or by case, the
// comparison of the two fire cases outlet by outlet, and the rectangle areas of the drawing
// that mark the most and least favoured outlets. The pump code check is
// verifica_codici_pompe (components/pompe.h).
#pragma once

#include <cstdint>

namespace idraven {

// The flows (grandezza 1), losses (2, in the display unit) or velocities (3) of every branch
// in the stored slots: one column per zone (per_zona 1, keys "reportqzone",
// "reportperdzone", "reportvelzone") or the two fire cases (per_zona 0, keys "reportq",
// "reportperd", "reportvel"). Values below 0.0001 in magnitude print 0.
void report_rami_zone_casi(int grandezza, int per_zona);

// The flow drawn at a node in slot caso (1..24): the balance of the stored flows of the
// branches that meet there, inflow less outflow. 0 for node 0 or a node with no branch.
double portata_utenza_caso(int caso, std::int32_t nodo);

// The most and least favoured fire cases outlet by outlet: flows, outlet pressures and
// totals (slots 1 and 2).
void report_confronto_favoriti();

}  // namespace idraven
