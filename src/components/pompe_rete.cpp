#include "components/pompe_rete.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "components/equazioni_curve.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/tolleranza_portate.h"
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
    // the title is taken back when there is nothing to assign: only if it was written (a
    // batch run writes no line)
    const std::uint16_t righe_visore_prima = num_righe_visore, righe_tabulato_prima = num_righe_tabulato;
    scrivi_riga_tabulato("%Assegnazione valvole ai rami delle utenze");
    // where the branch loss has no valve term no valve is assigned: it would be listed and
    // counted nowhere
    const bool valvole_calcolate = !rete_perdite_semplici();
    const int s = valvole_calcolate ? dati_generali.serie_valvole : 0;
    if (s == 0) {
        num_righe_visore = righe_visore_prima;
        num_righe_tabulato = righe_tabulato_prima;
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
        if (p == 0 || !valvole_calcolate) continue;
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

double da_mch_a_lmin(double q) { return q / 0.06; }
double da_lmin_a_mch(double q) { return q * 0.06; }

void carica_pompe_impianto() {
    if (rete_gas() || rete_idrosanitaria() || rete_scarichi()) return;
    for (int i = 1; i <= num_slot_pompe; ++i) pompe_impianto[i].nome = "nessuna";
    const bool aria = rete_aeraulica();
    for (int i = 1; i <= num_slot_pompe; ++i) {
        const std::int32_t c = dati_generali.codici_pompe[i];
        if (c == 0) continue;
        const std::int32_t massimo = aria ? num_ventilatori : num_pompe;
        if (c < 1 || c > massimo) continue;
        if (aria) {
            pompe_impianto[i] = tpompa{};
            ventilatori_impianto[i] = ventilatori[c];
        } else {
            pompe_impianto[i] = pompe[c];
        }
    }
}

bool rapporto_pompe(int nominale, bool conta, const std::string& prefisso) {
    if (num_pompe_presenti() == 0) return true;
    for (int i = 1; i <= num_slot_pompe; ++i) {
        if (pompe_impianto[i].nome.str() == "nessuna") continue;
        if (rete_aeraulica())
            ventilatore_corrente = ventilatori_impianto[i];
        else
            pompa_corrente = pompe_impianto[i];
        const std::int32_t ramo = dati_generali.rami_pompe[i];
        if (ramo != 0) esame_pompa_rete(ramo, i, nominale, conta, prefisso);
    }
    return true;
}

// Heating flows are the terminals' design flows, set from their loads; the other kinds'
// nominal flows (outlets at their nominal pressure, simultaneity) are an estimate.
bool portate_nominali_stimate() { return !rete_riscaldamento(); }

namespace {

// What runs in a slot as the failed-check lines name it, by slot and code: "pompa 1 cod.51".
std::string macchina_slot(int slot) {
    return std::string(rete_aeraulica() ? "ventilatore" : "pompa") + str_intero(slot, 2) + " cod." +
           str_intero(dati_generali.codici_pompe[slot]);
}

// The line of a flow off the range after `prefisso` (a zone's, a step's), named by slot and
// code whatever the pump's name, fitted to the error report (voce_report): its short wording
// drops the unit and names the curve's end by a sign.
std::string riga_fuori_range(const std::string& prefisso, int slot, double portata, double qlo, double qhi,
                             bool di_progetto) {
    const std::string macchina = macchina_slot(slot);
    const bool oltre = portata > qhi;
    const std::string q = ": Q=" + togli_spazi(testo_valore_breve(portata));
    const std::string fine = togli_spazi(testo_valore_breve(oltre ? qhi : qlo));
    const std::string progetto = di_progetto ? " di progetto" : "";
    return voce_report(prefisso + macchina + q + " mc/h" + progetto +
                           (oltre ? " oltre fine curva Q=" : " prima di inizio curva Q=") + fine,
                       spazi_singoli(prefisso + macchina) + q + progetto +
                           (oltre ? " > fine curva " : " < inizio curva ") + fine);
}

// A pump's branch without flow (outside a zone; a case whose users are all cut off, which
// their own check names): its range is not judged.
bool ramo_senza_portata(std::int32_t ramo) { return std::fabs(rami[ramo].portata) <= portata_trascurabile(); }

// "della pompa" or "del ventilatore".
std::string della_macchina() { return rete_aeraulica() ? "del ventilatore" : "della pompa"; }

// The failed-check line of a flow off the range after `prefisso`: a negative flow is driven
// against the machine, whatever its size; else riga_fuori_range's.
std::string riga_verifica_slot(const std::string& prefisso, int slot, double portata, double qlo, double qhi,
                               bool di_progetto) {
    if (portata >= 0) return riga_fuori_range(prefisso, slot, portata, qlo, qhi, di_progetto);
    const std::string macchina = macchina_slot(slot);
    const std::string q = ": Q=" + togli_spazi(testo_valore_breve(portata));
    return voce_report(prefisso + macchina + q + " mc/h contro il verso " + della_macchina(),
                       spazi_singoli(prefisso + macchina) + q + " contro il verso");
}

}  // namespace

namespace {

// Whether the flow through slot i lies off the range of what runs there (range_pompa_slot; a
// fan's [qmin, qmax]) or against it (negative), with the flow and the range; a slot without a
// pump, or whose branch carries no flow (ramo_senza_portata), is not judged.
bool slot_fuori_range(int i, double& q, double& qlo, double& qhi) {
    const std::int32_t ramo = dati_generali.rami_pompe[i];
    if (pompe_impianto[i].nome.str() == "nessuna" || ramo < 1 || ramo > num_rami) return false;
    q = rami[ramo].portata;
    if (ramo_senza_portata(ramo)) return false;
    if (rete_aeraulica()) {
        qlo = ventilatori_impianto[i].qmin;
        qhi = ventilatori_impianto[i].qmax;
    } else {
        if (rete_antincendio()) q = da_lmin_a_mch(q);
        const tpompa salvata = pompa_corrente;
        pompa_corrente = pompe_impianto[i];
        range_pompa_slot(i, qlo, qhi);
        pompa_corrente = salvata;
    }
    return q < qlo || q > qhi;
}

// How far q lies off [qlo, qhi]: the ratio of the end it passed to q, or of q to it, so
// that it is below 1 when off and lower the farther off (0 for no range at all; below 0 for a
// flow against the machine, the worse the larger).
double quota_range(double q, double qlo, double qhi) {
    if (q > qhi) return qhi > 0 ? qhi / q : 0;
    return qlo > 0 ? q / qlo : 0;
}

// Each slot's worst step off its range in a run of steps: the step (0 none), flow and range.
struct passo_pompa {
    int passo = 0;
    double q = 0, qlo = 0, qhi = 0;
};
vettore<passo_pompa, num_slot_pompe> peggiori_passi_pompe{};

}  // namespace

void verifica_range_pompe(const std::string& prefisso) {
    if (num_pompe_presenti() == 0) return;
    for (int i = 1; i <= num_slot_pompe; ++i) {
        double q = 0, qlo = 0, qhi = 0;
        if (slot_fuori_range(i, q, qlo, qhi))
            segnala_verifica_fallita(riga_verifica_slot(prefisso, i, q, qlo, qhi, false));
    }
}

void azzera_passi_pompe() {
    for (int i = 1; i <= num_slot_pompe; ++i) peggiori_passi_pompe[i] = {};
}

void registra_passo_pompe(int passo) {
    if (num_pompe_presenti() == 0) return;
    for (int i = 1; i <= num_slot_pompe; ++i) {
        double q = 0, qlo = 0, qhi = 0;
        if (!slot_fuori_range(i, q, qlo, qhi)) continue;
        passo_pompa& p = peggiori_passi_pompe[i];
        // the earliest of equally bad steps, as for the users; of two against the pump the
        // larger flow, by the same error
        const double s = quota_range(q, qlo, qhi);
        const double s0 = quota_range(p.q, p.qlo, p.qhi);
        if (p.passo == 0 || (s < 0 && s0 < 0 ? peggiore_oltre_errore(-s0, -s) : peggiore_oltre_errore(s, s0)))
            p = {passo, q, qlo, qhi};
    }
}

void segnala_passi_pompe(const std::string& nome_passo) {
    for (int i = 1; i <= num_slot_pompe; ++i) {
        const passo_pompa& p = peggiori_passi_pompe[i];
        if (p.passo > 0)
            segnala_verifica_fallita(
                riga_verifica_slot(nome_passo + str_intero(p.passo, 3) + ": ", i, p.q, p.qlo, p.qhi, false));
    }
    azzera_passi_pompe();
}

void esame_pompa_rete(std::int32_t ramo, int slot, int nominale, bool conta, const std::string& prefisso) {
    if (num_pompe_presenti() == 0) return;
    riga_separatore_tabulato();
    const bool aria = rete_aeraulica();
    const std::int32_t codice = dati_generali.codici_pompe[slot];
    if (aria) {
        if (codice >= 1 && codice <= num_ventilatori) carica_ventilatore(codice);
    } else {
        carica_pompa(codice);
    }
    if (ramo == 0) return;
    const punto_lavoro_pompa punto = punto_lavoro_slot(slot);
    const double q = punto.portata;
    const double h = punto.prevalenza;
    const double lmin = aria ? 0.0 : da_mch_a_lmin(q);
    std::int32_t n = dati_generali.numero_pompe[slot];
    if (n == 0) n = 1;
    const bool parallelo = n > 1 && dati_generali.pompe_in_parallelo[slot] == 1;
    const bool serie = n > 1 && dati_generali.pompe_in_parallelo[slot] == 0;
    const std::string macchina = aria ? "ventilatore" : "pompa";
    const int s = dati_generali.velocita_pompe[slot];
    const bool giri_ridotti = s > 0 && s < 100;  // the speed law only below the nominal speed
    // metres of the liquid as metres of water column: the pressure the pump makes, in the
    // equations as at the working point
    const double colonna = metri_colonna_per_metro_liquido();

    scrivi_riga_tabulato("%Esame dati " + macchina + " progressivo=" + str_intero(slot) +
                         " codice=" + str_intero(codice));
    if (aria) {
        scrivi_riga_tabulato("Equazione ventilatore H[Pa] Q[mc/h]");
        scrivi_riga_tabulato(testo_equazione_ventilatore(codice, 0, 1).str());
    } else {
        scrivi_riga_tabulato("Equazione curva Q-H pompa base H[mH2O] Q[mc/h]");
        scrivi_equazione_pompa(codice, 0, 1, 100, colonna);
        if (giri_ridotti) {
            scrivi_riga_tabulato("equazione curva Q-H pompa a giri ridotti=" + str_reale(s, 4, 0) + "%");
            scrivi_equazione_pompa(codice, 0, 1, s, colonna);
        }
        if (parallelo) {
            scrivi_riga_tabulato("equazione curva Q-H pompe in parallelo");
            scrivi_equazione_pompa(codice, 1, n, 0, colonna);
        } else if (serie) {
            scrivi_riga_tabulato("equazione curva Q-H pompe in serie");
            scrivi_equazione_pompa(codice, 2, n, 0, colonna);
        }
    }

    double qlo = 0, qhi = 0, hlo = 0, hhi = 0;
    if (aria) {
        const tventilatore& v = ventilatore_corrente;
        qlo = v.qmin;
        qhi = v.qmax;
        hlo = pressione_ventilatore(qlo);
        hhi = pressione_ventilatore(qhi);
    } else {
        if (dati_generali.numero_pompe[slot] > 0) {
            if (dati_generali.pompe_in_parallelo[slot] == 1)
                scrivi_riga_tabulato("pompe in parallelo numero=" + str_intero(n));
            else if (dati_generali.pompe_in_parallelo[slot] == 0)
                scrivi_riga_tabulato("pompe in serie numero=" + str_intero(n));
        }
        // the head the calculation reads, over the range it holds the flow in
        range_pompa_slot(slot, qlo, qhi);
        hlo = prevalenza_pompa_slot(slot, qlo) * colonna;
        hhi = prevalenza_pompa_slot(slot, qhi) * colonna;
    }
    // A series group's head is already the group's (n pumps): shown as one pump's head and
    // the total, never multiplied twice.
    const bool totale_serie = !aria && serie && !giri_ridotti;
    const std::string testo_portata = testo_valore_breve(q) + " mc/h";
    const std::string testo_lmin = aria ? std::string{} : testo_valore_breve(lmin) + " L/m";
    std::string testo_h = aria ? str_reale(h, 7, 1) : str_reale(totale_serie ? h / n : h, 7, 3);
    if (totale_serie) testo_h += " (" + str_reale(h, 7, 1) + " prevalenza totale)";

    if (nominale == 1) {
        scrivi_riga_tabulato("Punto di lavoro nominale");
        scrivi_riga_tabulato("portata   :" + testo_portata + " " + testo_lmin);
        scrivi_riga_tabulato(std::string(aria ? "[Pa] prevalenza:" : "[mH2O] prevalenza:") + testo_h);
    } else {
        scrivi_riga_tabulato("Punto di lavoro reale");
        if (aria)
            scrivi_riga_tabulato("portata:" + str_reale(q, 8, 0) + "mc/h");
        else
            scrivi_riga_tabulato("portata:" + testo_portata + " " + testo_lmin);
        scrivi_riga_tabulato(std::string(aria ? "prevalenza[Pa]:" : "prevalenza[mH2O]:") + testo_h);
    }

    // a flow against the pump (a negative flow) does no work there: no power is given for it
    const bool contro = q < 0;
    scrivi_riga_tabulato("potenza idraulica[W]=" +
                         (contro ? std::string("  ----") : str_reale(punto.potenza, 6, 1)));

    if (aria) {
        scrivi_riga_tabulato("portata minima:" + testo_valore_breve(qlo) +
                             " portata massima::" + testo_valore_breve(qhi) + " mc/h");
    } else {
        scrivi_riga_tabulato("Range di lavoro pompa");
        scrivi_riga_tabulato("portata minima:" + testo_valore_breve(qlo) +
                             " portata massima:" + testo_valore_breve(qhi) + " [mc/h]");
        scrivi_riga_tabulato("portata minima:" + testo_valore_breve(da_mch_a_lmin(qlo)) +
                             " portata massima:" + testo_valore_breve(da_mch_a_lmin(qhi)) + " [L/min]");
    }
    scrivi_riga_tabulato("prevalenza minima:" + testo_valore_breve(hhi) +
                         " prevalenza massima:" + testo_valore_breve(hlo) + (aria ? " Pa" : " mH2O"));

    const double eta = contro ? 0.0 : punto.rendimento;
    const double assorbita = contro ? 0.0 : punto.assorbita;
    if (!aria && eta > 0) {
        const double eta_max = rendimento_massimo_pompa(codice);
        double rapporto = eta_max > 0 ? eta * 100 / eta_max : 100.0;
        if (rapporto > 100) rapporto = 100;
        // the yearly energy only from hours the user sees and sets in the general data
        std::string rendimento =
            "Rendimento %=" + str_reale(eta, 5, 1) + " potenza assorbita [W]=" + str_reale(assorbita, 7, 1);
        if (ore_funzionamento_nel_modulo(dati_generali.tipo_rete)) {
            const double ore = dati_generali.riempimento;
            scrivi_riga_tabulato("Ore annue funzionamento=" + str_reale(ore, 4, 0));
            rendimento += " consumo annuo[kWh]=" + str_reale(assorbita * ore / 1000, 7, 0);
        }
        scrivi_riga_tabulato(rendimento);
        scrivi_riga_tabulato("Rendimento/rendimento max %=" + str_reale(rapporto, 5, 1));
    } else if (aria && eta > 0) {
        scrivi_riga_tabulato("Rendimento %=" + str_reale(eta, 7, 1) +
                             " potenza assorbita [W]=" + str_reale(assorbita, 7, 1));
    }

    const auto fuori_range = [&](double portata, bool di_progetto) {
        return riga_verifica_slot(prefisso, slot, portata, qlo, qhi, di_progetto);
    };
    // Nominal flows are never judged here: the other kinds' are an estimate the iteration
    // replaces; heating's are design flows, judged at the real point against the curve at the
    // speed the pump runs at (a variable speed is found after the design point), together with
    // the real flow: one failed check per pump, the design flow's when it is off the range.
    const bool progetto_fuori = [&] {
        if (nominale == 1 || aria || !rete_riscaldamento() || ramo > num_rami) return false;
        const double qp = std::fabs(rami[ramo].portata_nominale_salvata);
        return qp < qlo || qp > qhi;
    }();
    const bool senza_portata = nominale == 0 && ramo <= num_rami && ramo_senza_portata(ramo);
    const bool fuori = !senza_portata && (q < qlo || q > qhi);
    const std::string non_rientrano = "Le portate non rientrano nel range " + macchina + "!";
    if (senza_portata) {
        scrivi_riga_tabulato("portata nulla " + della_macchina() + ": range non verificato");
    } else if (fuori) {
        const std::string inizio = nominale == 1 ? " portata nominale " : " portata ";
        if (contro)
            scrivi_riga_tabulato(inizio + "contro il verso " + della_macchina());
        else
            scrivi_riga_tabulato(inizio + macchina + (q > qhi ? ">massima portata" : "<minima  portata"));
        if (nominale == 1 && portate_nominali_stimate())
            scrivi_riga_tabulato("Portata nominale (stima) fuori range " + macchina +
                                 ": fa fede il punto reale");
        else if (nominale == 1)
            scrivi_riga_tabulato("Portata di progetto fuori range " + macchina + ": verifica al punto reale");
        else
            scrivi_riga_tabulato(non_rientrano);
        // one failed check per pump: a flow against it before the design flow's
        if (nominale == 0 && conta && (contro || !progetto_fuori))
            segnala_verifica_fallita(fuori_range(q, false));
        scrivi_riga_tabulato("la prevalenza di calcolo " + macchina + " assunta nel calcolo");
        scrivi_riga_tabulato("sarà la minima o massima del range della curva caratteristica");
    } else if (progetto_fuori) {
        // the real flow is in the range, the design flow judged below is not
        scrivi_riga_tabulato(non_rientrano);
    } else {
        scrivi_riga_tabulato("Le portate rientrano nel range " + macchina);
    }
    if (progetto_fuori && conta && !contro)
        segnala_verifica_fallita(fuori_range(std::fabs(rami[ramo].portata_nominale_salvata), true));

    dati_generali.portata_pompe[slot] = q;
    dati_generali.prevalenza_pompe[slot] = h;
    dati_generali.rendimento_pompe[slot] = eta;
    dati_generali.potenza_pompe[slot] = assorbita;
}

std::string passo_portate_rami;

punto_lavoro_pompa punto_lavoro_slot(int slot) {
    punto_lavoro_pompa p;
    const std::int32_t ramo = dati_generali.rami_pompe[slot];
    const std::int32_t codice = dati_generali.codici_pompe[slot];
    const bool aria = rete_aeraulica();
    if (ramo < 1 || ramo > num_rami || codice < 1 || codice > (aria ? num_ventilatori : num_pompe)) return p;
    const tpompa pompa_salvata = pompa_corrente;
    const tventilatore ventilatore_salvato = ventilatore_corrente;
    double q = rami[ramo].portata;
    if (rete_antincendio()) q = da_lmin_a_mch(q);
    double h = 0, eta = 0;
    if (aria) {
        ventilatore_corrente = ventilatori[codice];
        h = pressione_ventilatore(q);
        if (ventilatore_corrente.rendimento[1] > 0) eta = rendimento_ventilatore(q);
    } else {
        pompa_corrente = pompe[codice];
        // metres of the liquid as metres of water column: the pressure the pump makes
        h = prevalenza_pompa_slot(slot, q) * metri_colonna_per_metro_liquido();
        if (pompa_corrente.con_rendimento == 1) {
            const std::int32_t n = std::max<std::int32_t>(dati_generali.numero_pompe[slot], 1);
            eta = rendimento_pompa(portata_una_pompa(n, dati_generali.pompe_in_parallelo[slot], q));
        }
    }
    pompa_corrente = pompa_salvata;
    ventilatore_corrente = ventilatore_salvato;
    p.portata = q;
    p.prevalenza = h;
    p.potenza = potenza_idraulica(q, h, aria);
    p.rendimento = eta > 0 ? eta : 0;
    p.assorbita = eta > 0 ? p.potenza * 100 / eta : p.potenza;
    return p;
}

double potenza_idraulica(double q, double h, bool aria) {
    return aria ? q * h / 3600 : q * (pascal_colonna_acqua / 3600) * h;
}

bool ore_funzionamento_nel_modulo(int tipo) {
    switch (tipo) {
        case 3:
        case 4:
        case 5:
        case 7:
        case 77:
            return true;
        default:
            return false;
    }
}

void azzera_pompe_rete() {
    for (int i = 1; i <= num_slot_pompe; ++i) {
        pompe_impianto[i].nome = "nessuna";
        dati_generali.codici_pompe[i] = 0;
        dati_generali.rami_pompe[i] = 0;
        dati_generali.pompe_in_parallelo[i] = 0;
        dati_generali.numero_pompe[i] = 0;
        dati_generali.velocita_pompe[i] = 100;
    }
}

}  // namespace idraven
