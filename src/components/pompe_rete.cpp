#include "components/pompe_rete.h"

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "components/perdite_ramo.h"
#include "components/valvole.h"

namespace idraven {

vettore<tpompa, 8> pompe_impianto;
vettore<tventilatore, 8> ventilatori_impianto;

void scegli_valvola_ramo(std::int32_t ramo, int serie, std::int32_t& codice) {
    codice = 0;
    const double d = diametro_interno_ramo(ramo);
    for (std::int32_t v = 1; v <= num_valvole; ++v)
        if (valvolame[v].serie == serie && valvolame[v].dmin <= d && d <= valvolame[v].dmax) {
            codice = v;
            return;
        }
}

void imposta_valvola_ramo(std::int32_t codice, std::int32_t ramo, int numero) {
    if (ramo == 0 || numero == 0) return;
    rami[ramo].valvola = codice;
    rami[ramo].numero_valvole = static_cast<std::uint8_t>(numero);
}

void assegna_valvole_utenze() {
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Assegnazione valvole ai rami delle utenze");
    const int s = dati_generali.serie_valvole;
    if (s == 0) {
        if (tabulato_secondario == 1) {
            if (num_righe_visore > 0) --num_righe_visore;
        } else if (num_righe_tabulato > 0) {
            --num_righe_tabulato;
        }
    } else {
        for (std::int32_t u = 1; u <= num_utenze; ++u) {
            const std::int32_t b = utenze[u].ramo;
            if (b == 0) continue;
            // a branch's own series holds for that branch only
            if (rami[b].serie_valvole == 0) rami[b].serie_valvole = static_cast<std::uint8_t>(s);
            rami[b].numero_valvole = 1;
        }
    }
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const int p = rami[b].serie_valvole;
        if (p == 0) continue;
        std::int32_t v = 0;
        scegli_valvola_ramo(b, p, v);
        if (v == 0) {
            const double d = diametro_interno_ramo(b);
            scrivi_riga_tabulato("ramo=" + str_intero(b, 3) + " Dint=" + str_reale(d, 4, 1) +
                                 " serie:" + str_intero(p, 3) + "  valvola non trovata");
        } else {
            imposta_valvola_ramo(v, b, 1);
            scrivi_riga_tabulato("ramo=" + str_intero(b, 3) + " serie valvola=" + str_intero(p, 3) +
                                 " codice=" + str_intero(v, 3) + " " + descrizione_valvola(v).str());
        }
    }
}

}  // namespace idraven
