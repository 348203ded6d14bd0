#include "calc/zone_comandi.h"

#include "base/modello_rete.h"

namespace idraven {

double somma_portate_utenze() {
    double somma = 0;
    for (std::int32_t u = 1; u <= num_utenze; ++u) somma += utenze[u].portata_utenza;
    return somma;
}

}  // namespace idraven
