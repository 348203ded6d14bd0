#include "calc/scarichi.h"

#include <cmath>

#include "base/modello_rete.h"

namespace idraven {

int orientazione_ramo(std::int32_t ramo) {
    const tramo& r = rami[ramo];
    const tnodo& a = nodi[r.nodo_iniz];
    const tnodo& b = nodi[r.nodo_fin];
    const double dx = std::fabs(b.x - a.x);
    const double dy = std::fabs(b.y - a.y);
    if (dy > 0 && dx <= 0.3 * dy) return orientazione_colonna;
    if (dx > 0 || dy > 0) return orientazione_collettore;
    return orientazione_nessuna;
}

}  // namespace idraven
