#include "components/nomi_utenze.h"

#include <algorithm>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tipi_rete.h"

namespace idraven {

std::int32_t numero_utenza_riepilogo(std::int32_t u) {
    const std::int32_t n = std::min<std::int32_t>(num_utenze, max_utenze);
    if (u < 1 || u > n) return 0;
    if (!rete_antincendio()) return u;
    // the summary's rule: a user on the node of the one before shares its row
    std::int32_t riga = 0;
    for (std::int32_t k = 1; k <= u; ++k)
        if (k == 1 || utenze[k].nodo != utenze[k - 1].nodo) ++riga;
    return riga;
}

std::string nome_utenza(std::int32_t u) {
    const std::int32_t nodo = u >= 1 && u <= num_utenze ? utenze[u].nodo : 0;
    return "utenza" + str_intero(numero_utenza_riepilogo(u), 4) + " nodo" + str_intero(nodo, 5);
}

}  // namespace idraven
