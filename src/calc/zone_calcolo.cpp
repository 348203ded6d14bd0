/*
 * Fills slot `slot` of the per-zone stores with each branch's flow, absolute loss and absolute
 * velocity, and marks as active only the users of a given zone.
 */
#include "calc/zone_calcolo.h"

#include <cmath>

#include "calc/acquedotto.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"

namespace idraven {

void memorizza_risultati_zona(int slot) {
    portate_zone.alloca();
    perdite_zone.alloca();
    velocita_zone.alloca();
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const double q = rami[b].portata;
        // Only the flow keeps its sign; loss and velocity are stored as magnitudes.
        portate_zone[slot][b] = q;
        perdite_zone[slot][b] = std::fabs(calcola_perdita_ramo(b));
        velocita_zone[slot][b] = std::fabs(velocita_tubo(tubo_ramo(b), q));
    }
}

void attiva_utenze_zona(std::int32_t zona) {
    // Every user is rewritten, so users left active by an earlier zone become inactive.
    for (std::int32_t u = 1; u <= num_utenze; ++u) utenze[u].stato = utenze[u].zona == zona ? 1 : 2;
}

}  // namespace idraven
