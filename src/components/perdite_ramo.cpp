#include "components/perdite_ramo.h"

#include <cmath>

#include "base/modello_rete.h"
#include "base/tipi_rete.h"
#include "base/vettore.h"
#include "components/canali.h"
#include "components/detentori.h"
#include "components/discontinuita_rami.h"
#include "components/perdite_tubi.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "components/ventilatori.h"

namespace idraven {

std::uint8_t sottrai_pompe_ramo = 1;

double diametro_interno_ramo(std::int32_t ramo) {
    if (ramo < 1 || ramo > max_rami) return 0;
    const std::int32_t codice = rami[ramo].tubazione;
    if (!rete_aeraulica()) {
        carica_tubo(codice);
        return tubo_corrente.diametro_interno;
    }
    // a duct: in the archive, or a circular one of -code mm; code 0 is no duct at all
    if (codice == 0) segnala_indice_fuori(codice, 1, max_canali);
    return diametro_equivalente_canale(codice);
}

namespace {

// Distributed and fitting losses of the branch's pipe at |q| over its length, its extra
// loss, its valve and its lockshield valve; not signed.
double perdita_tubo_ramo(std::int32_t ramo, double q) {
    const tramo& r = rami[ramo];
    const std::int32_t codice = r.tubazione;
    if (rete_aeraulica() || codice < 1) return 0;
    const double valvola = r.valvola > 0 ? perdita_valvola(r.valvola, q) : 0;
    if (rete_antincendio()) return perdita_hazen_williams(codice, ramo, q) * r.lunghezza + valvola;
    const double distribuita = perdita_unitaria_tubo(codice, q) * r.lunghezza;
    // gas: the fitting and extra lengths at the unit loss, once
    if (rete_gas())
        return distribuita + perdita_unitaria_tubo(codice, q) * (somma_k_ramo(ramo) + r.leq_aggiunta) +
               valvola;
    double detentore_o_aggiunta = 0;
    if (r.detentore > 0)
        detentore_o_aggiunta = perdita_detentore(r.detentore, r.posizione_detentore, q);
    else if (r.leq_aggiunta > 0)
        detentore_o_aggiunta = perdita_concentrata_ramo(codice, ramo, r.leq_aggiunta, q);
    return distribuita + perdita_concentrata_ramo(codice, ramo, 0, q) + valvola + detentore_o_aggiunta;
}

}  // namespace

double calcola_perdita_ramo(std::int32_t ramo) {
    if (ramo < 1 || ramo > num_rami) return 0;
    tramo& r = rami[ramo];
    if (r.portata == 0) {
        r.perdita = 0;
        return 0;
    }
    const double q = std::fabs(r.portata);
    double totale = perdita_tubo_ramo(ramo, q);
    if (r.portata < 0) totale = -totale;
    r.perdita = totale;

    if (rete_gas() || sottrai_pompe_ramo == 0) return totale;
    double pompe_ramo = 0;
    for (int i = 1; i <= num_slot_pompe; ++i) {
        if (pompe_impianto[i].nome == "nessuna" || dati_generali.rami_pompe[i] != ramo) continue;
        if (rete_aeraulica()) {
            ventilatore_corrente = ventilatori_impianto[i];
            pompe_ramo += pressione_ventilatore(q);
        } else {
            pompa_corrente = pompe_impianto[i];
            pompe_ramo += prevalenza_pompa(rete_antincendio() ? 0.06 * q : q) * 9810;
        }
    }
    r.perdita = totale - pompe_ramo;
    return totale;
}

}  // namespace idraven
