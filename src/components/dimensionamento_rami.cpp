#include "components/dimensionamento_rami.h"

#include "base/modello_rete.h"

namespace idraven {

std::int32_t num_nodi_esterni = 0;

std::int32_t ramo_per_nodo(int lato, std::int32_t nodo) {
    if (num_rami < 1) return 0;
    for (std::int32_t k = 1; k <= num_rami; ++k) {
        const tramo& r = rami[k];
        if ((lato == 1 ? r.nodo_fin : r.nodo_iniz) == nodo) return k;
    }
    return num_rami + 1;
}

}  // namespace idraven
