#include "components/perdite_ramo.h"

#include <algorithm>
#include <cmath>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/vettore.h"
#include "components/canali.h"
#include "components/detentori.h"
#include "components/diffusori.h"
#include "components/discontinuita.h"
#include "components/discontinuita_rami.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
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

double velocita_idraulica(std::int32_t codice, double q) {
    if (rete_aeraulica()) return velocita_canale(codice, q);
    const double v = velocita_tubo(codice, q);
    if (!rete_aria_compressa()) return v;
    return dati_generali.pressione_gas > 0 ? v / dati_generali.pressione_gas : 0;
}

double velocita_ramo_esercizio(std::int32_t ramo) {
    if (ramo < 1 || ramo > num_rami) return 0;
    const tramo& r = rami[ramo];
    // a drainage flow is in discharge units: the collector's velocity is the sizing's own
    if (rete_scarichi()) return std::max(r.velocita_scarico, 0.0);
    if (!rete_gas()) return velocita_idraulica(r.tubazione, std::fabs(r.portata));
    if (!rete_gas_media()) return velocita_tubo(r.tubazione, r.portata);
    if (r.nodo_iniz < 1 || r.nodo_iniz > max_nodi || r.nodo_fin < 1 || r.nodo_fin > max_nodi) return 0;
    // standard cubic metres (1 bar) at the mean absolute pressure (bar) of the branch's ends
    const double pm = (pressioni_nodi[r.nodo_iniz] + pressioni_nodi[r.nodo_fin]) / 2;
    return pm != 0 ? velocita_tubo(r.tubazione, r.portata) / pm : 0;
}

void idraulica_ramo(std::int32_t ramo, std::int32_t codice, double q, double lunghezza, double& velocita,
                    double& distribuita, double& concentrata) {
    velocita = distribuita = concentrata = 0;
    if (q == 0) return;
    velocita = velocita_idraulica(codice, q);
    if (rete_aeraulica()) {
        carica_canale(codice);
        distribuita = perdita_unitaria_canale(codice, q) * lunghezza;
        concentrata = perdita_concentrata_canale(codice, ramo, q);
        return;
    }
    if (!rete_antincendio()) {
        carica_tubo(codice);
        distribuita = perdita_unitaria_tubo(codice, q) * lunghezza;
        concentrata = perdita_concentrata_ramo(codice, ramo, 0, q);
        return;
    }
    // a code outside the archive loads the empty record: no loss and no velocity, never
    // those of the pipe loaded before
    carica_tubo(codice);
    if (tubo_corrente.diametro_interno > 0) distribuita = perdita_hazen_williams(codice, ramo, q) * lunghezza;
}

namespace {

// The terminal code of the branch: the last user on it, 0 when none.
std::int32_t codice_terminale(std::int32_t ramo) {
    const std::int32_t u = ultima_utenza_ramo(ramo);
    return u > 0 ? utenze[u].codice : 0;
}

// Keywords of the fittings the water of a two-pipe circuit crosses once, supply and return
// alike: RAD (the radiator) and CAL (the boiler).
constexpr int parola_radiatore = 8;
constexpr int parola_caldaia = 10;

// Sum of the K of the branch's fittings that the return does not repeat.
double k_attraversamenti(const tramo& r, std::int32_t ramo) {
    const double d = tubo_corrente.diametro_interno;
    if (d <= 0) return 0;
    double k = 0;
    for (int s = 1; s <= num_slot_discontinuita; ++s) {
        const std::int32_t c = r.codici_disc[s];
        if (c >= 1 && (c == codici_disc_parole[parola_radiatore] || c == codici_disc_parole[parola_caldaia]))
            k += r.numeri_disc[s] * k_disc(c, ramo, d);
    }
    return k;
}

// Two-pipe heating: the return mirrors the drawn supply, so the pipe's friction and its
// fittings count twice; the crossings of the radiator and of the boiler, the valve, the
// lockshield and the terminal count once.
void aggiungi_ritorno(tidraulica_ramo& d, const tramo& r, std::int32_t ramo, std::int32_t codice, double q) {
    carica_tubo(codice);
    const double k_una_volta = k_attraversamenti(r, ramo);
    const double una_volta = k_una_volta > 0 ? perdita_concentrata_ramo(codice, ramo, k_una_volta, q) : 0;
    d.distribuita *= 2;
    d.concentrata = 2 * d.concentrata - una_volta;
}

}  // namespace

tidraulica_ramo perdite_ramo_complete(std::int32_t ramo) {
    tidraulica_ramo d;
    if (ramo < 1 || ramo > num_rami) return d;
    tramo& r = rami[ramo];
    if (r.portata == 0) return d;
    const double q = std::fabs(r.portata);
    const std::int32_t codice = r.tubazione;
    const std::int32_t terminale = codice_terminale(ramo);
    idraulica_ramo(ramo, codice, q, r.lunghezza, d.velocita, d.distribuita, d.concentrata);
    if (rete_due_tubi()) aggiungi_ritorno(d, r, ramo, codice, q);

    if (rete_gas()) {
        // fittings and extra length as equivalent lengths, counted here only
        d.concentrata = perdita_concentrata_gas(ramo, codice, q);
        if (dati_generali.metodo_calcolo == 1 && rete_gas_media()) {
            d.distribuita = nodi[r.nodo_iniz].quota - nodi[r.nodo_fin].quota;
            d.concentrata = 0;
        }
    }
    if (r.valvola > 0)
        d.valvola = rete_aeraulica() ? perdita_serranda(r.valvola, q) : perdita_valvola(r.valvola, q);
    if ((rete_fancoil() || rete_generica()) && terminale > 0) d.terminale = perdita_terminale(terminale, q);

    if (rete_aeraulica()) {
        // shown only: perdita_concentrata_canale already holds the extra K
        if (r.leq_aggiunta > 0) {
            const double v = velocita_canale(codice, q);
            d.detentore_o_aggiunta = r.leq_aggiunta * densita * v * v / 2;
        }
    } else if (!rete_antincendio()) {
        if (r.detentore > 0)
            d.detentore_o_aggiunta = perdita_detentore(r.detentore, r.posizione_detentore, q);
        else if (r.leq_aggiunta > 0 && !rete_gas())
            d.detentore_o_aggiunta = perdita_concentrata_ramo(codice, ramo, r.leq_aggiunta, q);
    }
    d.leq = d.distribuita != 0 ? d.concentrata * r.lunghezza / d.distribuita : 0;

    const double aggiunta = rete_aeraulica() ? 0 : d.detentore_o_aggiunta;
    d.totale = d.distribuita + d.concentrata + d.valvola + aggiunta + d.terminale;
    if (r.portata < 0) d.totale = -d.totale;
    r.perdita = d.totale;
    return d;
}

tidraulica_ramo perdite_ramo_semplici(std::int32_t ramo) {
    tidraulica_ramo d;
    if (ramo < 1 || ramo > num_rami) return d;
    tramo& r = rami[ramo];
    if (r.portata == 0) return d;
    const double q = std::fabs(r.portata);
    d.somma_k = somma_k_ramo(ramo);
    idraulica_ramo(ramo, r.tubazione, q, r.lunghezza + d.somma_k, d.velocita, d.distribuita, d.concentrata);
    d.totale = d.distribuita + d.concentrata;
    if (r.portata < 0) d.totale = -d.totale;
    r.perdita = d.totale;
    return d;
}

bool rete_perdite_semplici() { return rete_antincendio(); }

tidraulica_ramo perdite_ramo(std::int32_t ramo) {
    if (rete_fognature()) {
        // open channels: the calculation counts no branch loss, and no table shows one
        if (ramo >= 1 && ramo <= num_rami) rami[ramo].perdita = 0;
        return {};
    }
    return rete_perdite_semplici() ? perdite_ramo_semplici(ramo) : perdite_ramo_complete(ramo);
}

double calcola_perdita_ramo(std::int32_t ramo) {
    const double totale = perdite_ramo(ramo).totale;
    if (ramo < 1 || ramo > num_rami || rami[ramo].portata == 0) return totale;
    tramo& r = rami[ramo];
    if (rete_gas() || sottrai_pompe_ramo == 0) return totale;
    const double q = std::fabs(r.portata);
    double pompe_ramo = 0;
    for (int i = 1; i <= num_slot_pompe; ++i) {
        if (dati_generali.rami_pompe[i] != ramo || pompe_impianto[i].nome == "nessuna") continue;
        if (rete_aeraulica()) {
            ventilatore_corrente = ventilatori_impianto[i];
            pompe_ramo += pressione_ventilatore(q);
        } else {
            pompa_corrente = pompe_impianto[i];
            pompe_ramo +=
                prevalenza_pompa_slot(i, rete_antincendio() ? 0.06 * q : q) * pascal_per_metro_liquido();
        }
    }
    r.perdita = totale - pompe_ramo;
    return totale;
}

double calcola_perdita_ramo_semplice(std::int32_t ramo) { return perdite_ramo_semplici(ramo).totale; }

double perdita_terminale(std::int32_t codice, double q) {
    if (rete_fancoil()) {
        if (codice < 1 || codice > num_fancoil) return 0;
        carica_fancoil(codice);
        return perdita_fancoil(1000 * q) * pascal_colonna_acqua;
    }
    if (rete_acquedotto() && dati_generali.altitudine > 0) {
        const double kv = dati_generali.altitudine;
        return (q / kv) * (q / kv) * 100000;
    }
    if (rete_acquedotto() || rete_generica()) {
        // the input check refuses a user code outside the archive
        if (codice < 1 || codice > max_erogatori) return 0;
        return generici[codice].perdita(q);
    }
    if (rete_aeraulica()) {
        if (codice < 1 || codice > num_bocchette) return 0;
        return perdita_bocchetta(codice, q);
    }
    return 0;
}

double perdita_percorso(std::int32_t percorso) {
    tpercorso& p = percorsi[percorso];
    sottrai_pompe_ramo = 0;
    double somma = 0;
    for (int i = 1; i <= p.num_rami; ++i) {
        const std::int32_t b = p.rami[i];
        if (b == 0) continue;
        if (b < 0 || b > max_rami) {
            sottrai_pompe_ramo = 1;
            segnala_indice_fuori(b, 0, max_rami);
        }
        somma += calcola_perdita_ramo(b);
    }
    p.hw = somma;
    sottrai_pompe_ramo = 1;
    return somma;
}

void imposta_fluido_rete() {
    if (rete_aeraulica()) {
        quota_aria = dati_generali.altitudine;
        imposta_aria_temperatura(dati_generali.temperatura_aria);
        return;
    }
    if (dati_generali.fluido == 0) dati_generali.fluido = rete_gas() ? 11 : 5;
    if (rete_gas()) {
        viscosita = viscosita_fluido(dati_generali.fluido);
        densita = densita_fluido(dati_generali.fluido);
        fattore_densita_gas = viscosita > 0 ? std::pow(22 / viscosita, -0.2) * densita / 1.22 : 0;
    } else if (rete_aria_compressa()) {
        const double p = dati_generali.pressione_gas;
        densita = 1.19 * p;
        viscosita = p > 0 ? 18.24 / (1.2 * p) : 0;
    }
}

}  // namespace idraven
