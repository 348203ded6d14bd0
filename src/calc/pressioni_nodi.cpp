#include "calc/pressioni_nodi.h"

#include "base/modello_rete.h"

namespace idraven {

double max_quota_iniziale_percorsi() {
    double massimo = 0;
    for (int k = 1; k <= num_percorsi; ++k)
        if (percorsi[k].quota_iniziale > massimo) massimo = percorsi[k].quota_iniziale;
    return massimo;
}

}  // namespace idraven
