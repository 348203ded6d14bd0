#include "calc/percorsi.h"

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"

namespace idraven {

namespace {

constexpr int max_rami_memorizzati = max_rami_percorso - 1;

}  // namespace

void aggiungi_ramo_percorso(std::int32_t p, std::int32_t ramo) {
    if (ramo == 0 || p < 1 || p > max_percorsi) return;
    tpercorso& percorso = percorsi[p];
    if (percorso.num_rami >= max_rami_memorizzati) {
        if (stop_calcolo == 0)
            scrivi_riga_rossa("percorso=" + str_intero(p, 4) + " oltre " + str_intero(max_rami_memorizzati) +
                              " rami, calcolo interrotto");
        stop_calcolo = 1;
        return;
    }
    percorso.rami[++percorso.num_rami] = ramo;
}

}  // namespace idraven
