#include "calc/pressioni_nodi.h"

#include "base/modello_rete.h"

namespace idraven {

double max_quota_iniziale_percorsi() {
    double massimo = 0;
    for (int k = 1; k <= num_percorsi; ++k)
        if (percorsi[k].quota_iniziale > massimo) massimo = percorsi[k].quota_iniziale;
    return massimo;
}

bool ramo_collegato(std::int16_t i) {
    const tramo& r = rami[i];
    for (std::int32_t j = 1; j <= num_rami; ++j) {
        if (j == i) continue;
        const tramo& a = rami[j];
        if (a.nodo_iniz == r.nodo_iniz || a.nodo_iniz == r.nodo_fin || a.nodo_fin == r.nodo_iniz ||
            a.nodo_fin == r.nodo_fin)
            return true;
    }
    return false;
}

}  // namespace idraven
