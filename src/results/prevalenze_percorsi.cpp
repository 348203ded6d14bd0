/*
 * Writes four listing tables from the calculated network: the nominal head of each open path, a
 * per-branch check of velocity and unit loss against limits, the inflows drawn from the
 * compensation and pool tanks, and the network's energy summary. Every branch loss comes from
 * perdite_ramo_report, which leaves each branch's stored loss as the calculation left it.
 * report_verifica_velocita rewrites every branch's lato_aspirazione before reading it.
 * report_riassunto_energetico leaves its total in potenza_idraulica_tubazioni and clears
 * passo_portate_rami and the lifting power, so a second call without a new calculation prints no
 * step name.
 */
#include "results/prevalenze_percorsi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "calc/calcolo_cross.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/utenze_rete.h"
#include "components/dimensionamento_rami.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "components/pompe_rete.h"
#include "input/disegno.h"
#include "input/valori_comandi.h"
#include "results/formattatori_report.h"
#include "results/tabelle_rami.h"
#include "results/tempi_sorgenti.h"

namespace idraven {

// Holds pumps plus pipes plus valves from the last energy summary, in W; it is zero after a
// summary of a network type that writes none.
double potenza_idraulica_tubazioni = 0;

namespace {

bool ramo_esistente(std::int32_t b) { return b >= 1 && b <= num_rami; }

// The losses of a branch at its flow as the calculation counts them; the branch's stored loss
// is left as the calculation wrote it.
tidraulica_ramo perdite_ramo_report(std::int32_t b) {
    // The stored loss is saved and put back around perdite_ramo, so the reports never change what
    // the calculation left in rami[b].perdita, whichever report runs first.
    const double perdita = rami[b].perdita;
    const tidraulica_ramo d = perdite_ramo(b);
    rami[b].perdita = perdita;
    return d;
}

// Loss (Pa) of the branch toward the path's user end. Fire networks count every branch
// whole; elsewhere the loss, signed by the flow, is oriented along the path, and in generic
// networks an outlet on the branch is left out (the path's own outlet is putenza).
double perdita_lungo_percorso(std::int32_t b, std::uint8_t verso) {
    // Example in a generic network: totale -300 Pa with terminale 50 gives h = 250, which the
    // reversed flow makes -250, then 250 when verso is not 1. The max(0, ...) keeps an outlet loss
    // larger than the total from turning into a gain.
    const tidraulica_ramo d = perdite_ramo_report(b);
    double h = std::fabs(d.totale);
    if (rete_perdite_semplici()) return h;
    if (rete_generica()) h = std::max(0.0, h - d.terminale);
    if (d.totale < 0) h = -h;
    return verso == 1 ? h : -h;
}

bool ramo_con_pompa(std::int32_t b) {
    // A branch counts as pumped when any slot 1..num_slot_pompe names it, whether or not that slot
    // holds a pump code.
    for (int s = 1; s <= num_slot_pompe; ++s)
        if (dati_generali.rami_pompe[s] == b) return true;
    return false;
}

// The nearest node to a drawing text, its coordinates cut to whole numbers.
std::int32_t nodo_del_testo(int t) {
    // trunc drops the fraction toward zero: a text at (12.7, -3.4) searches from (12, -3).
    return cerca_nodo_vicino(std::trunc(testi_x[t]), std::trunc(testi_y[t]));
}

// The text begins with the prefix (in capitals) and is longer than it.
bool testo_con_prefisso(int t, const std::string& prefisso) {
    const string60& s = testi[t];
    // Case is ignored because the left part is uppercased. A text equal to the prefix alone does
    // not match. "COMP2" matches both "COM" and "COMP", so compensation-tank texts also count as
    // "COM" texts.
    if (s.lunghezza() <= prefisso.size()) return false;
    return maiuscolo(stringa(utf8_sinistra(s.str(), prefisso.size()))) == prefisso;
}

campi_tabella campi_ingressi_vasca() {
    return {{5, "nodo", "", -1}, {6, "ramo", "", -1}, {10, "q", "mc/h", -1}};
}

}  // namespace

stringa riga_prevalenza_percorso(std::int32_t k) {
    // Out-of-range paths and closed ones (chiuso 1) give an empty row, which
    // report_prevalenze_percorsi drops.
    if (k < 1 || k > std::min<std::int32_t>(num_percorsi, max_percorsi)) return {};
    tpercorso& pc = percorsi[k];
    if (pc.chiuso == 1) return {};
    imposta_fluido_rete();
    // pc.hw is zeroed; the sum is kept in the local hw and is not stored back.
    pc.hw = 0;
    catena_percorso catena(pc);
    std::uint8_t verso = 1;
    double hw = 0;
    // Branches are walked from the last to the first, starting with direction 1. catena.orienta
    // gives each branch's direction from the previous one. A branch number outside 1..num_rami is
    // skipped and leaves verso unchanged.
    for (int i = pc.num_rami; i >= 1; --i) {
        const std::int32_t b = pc.rami[i];
        if (!ramo_esistente(b)) continue;
        verso = catena.orienta(i, verso);
        hw += perdita_lungo_percorso(b, verso);
    }

    double putenza = 0, rapporto = 0, portata = 0;
    std::int32_t utenza = 0;
    // perdita_utenza_percorso fills putenza, the user-end loss of path k; the other outputs are
    // not used here.
    perdita_utenza_percorso(k, putenza, rapporto, 0, utenza, portata);
    const double d = pc.quota_finale - pc.quota_iniziale;
    // The height difference d, in metres, becomes Pa through pascal_per_metro_liquido. With hw
    // 20000, putenza 5000, d 3 and 9810 Pa per metre, hnomin is 54430 Pa.
    const double hnomin = hw + putenza + d * pascal_per_metro_liquido();
    // For compressed air the QG2-QG1 column shows pressione_gas scaled by 100000, matching the Pa
    // its header names, while hnomin above still used d.
    const double d_mostrato = rete_aria_compressa() ? dati_generali.pressione_gas * 100000 : d;
    riga_campi c(campi_prevalenze_percorsi());  // chooses the unit first
    const std::uint8_t u = unita_pressione_corrente;
    // Quotas keep 3 decimals. Pressures are converted from Pa to the chosen unit only for display
    // and keep 4 decimals.
    c.intero(k).numero(pc.quota_finale, 3).numero(pc.quota_iniziale, 3).numero(d_mostrato, 3);
    c.numero(valore_unita_pressione(u, hw), 4).numero(valore_unita_pressione(u, putenza), 4);
    c.numero(valore_unita_pressione(u, hnomin), 4);
    return stringa(c.str());
}

campi_tabella campi_prevalenze_percorsi() {
    // The unit is chosen again on every call, so the headers and the rows built after them share
    // one unit.
    scegli_unita_pressione();
    const std::string u = unita_pressione_colonna(unita_pressione_corrente, 0).str();
    return {{5, "perc", "", -1},  {10, "QG2", "m", -1},
            {10, "QG1", "m", -1}, {10, "QG2-QG1", rete_aria_compressa() ? "Pa" : "m", -1},
            {10, "HW", u, -1},    {10, "putenza", u, -1},
            {10, "Hnomin", u, -1}};
}

void report_prevalenze_percorsi(std::uint8_t /*modo*/) {
    std::vector<std::string> righe;
    // Rows follow the path numbers; closed paths simply leave no row.
    for (std::int32_t k = 1; k <= std::min<std::int32_t>(num_percorsi, max_percorsi); ++k) {
        const stringa riga = riga_prevalenza_percorso(k);
        if (!riga.vuoto()) righe.push_back(riga.str());
    }
    scrivi_tabella_campi("prevalenzepercorsi", "Prevalenze nominali percorsi aperti",
                         campi_prevalenze_percorsi(), righe);
}

void report_verifica_velocita() {
    // Every branch starts as delivery, so a branch on no path stays 0.
    for (std::int32_t i = 1; i <= num_rami; ++i) rami[i].lato_aspirazione = 0;
    for (std::int32_t p = 1; p <= std::min<std::int32_t>(num_percorsi, max_percorsi); ++p) {
        const tpercorso& pc = percorsi[p];
        std::uint8_t lato = 0;
        // Along each path, lato turns 1 at the first branch holding a pump and stays 1 for every
        // later branch, so the pump branch and those after it count as suction. A branch on
        // several paths keeps the value of the last path that lists it.
        for (int k = 1; k <= pc.num_rami; ++k) {
            const std::int32_t b = pc.rami[k];
            if (!ramo_esistente(b)) continue;
            if (lato == 0 && ramo_con_pompa(b)) lato = 1;
            rami[b].lato_aspirazione = lato;
        }
    }

    const campi_tabella campi{{5, "ramo", "", -1}, {8, "vel", "m/s", -1}, {10, "J", "mmH2O/m", -1},
                              {13, "lato", "", 2}, {11, "", "", 1},       {15, "", "", 1}};
    std::vector<std::string> righe;
    // each alarm of a row is a failed check, once per branch and cause: a velocity the branch
    // table already counted (over 10 m/s) is not counted again
    std::vector<std::pair<std::string, bool>> allarmi;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const tramo& r = rami[i];
        double v = 0, distribuita = 0, concentrata = 0;
        // Velocity and losses are recomputed from the flow's magnitude, and fabs folds any
        // negative velocity.
        idraulica_ramo(i, r.tubazione, std::fabs(r.portata), r.lunghezza, v, distribuita, concentrata);
        v = std::fabs(v);
        // A branch with no length shows "----" and never raises a J alarm, which also avoids
        // dividing by zero.
        const bool ha_j = r.lunghezza > 0;
        // Losses over 9.81 per metre give J: 500 Pa over 1 m is about 51 mmH2O/m, over the 40
        // suction limit but under the 70 delivery one.
        const double j = ha_j ? (distribuita + concentrata) / 9.81 / r.lunghezza : 0;
        const bool aspirazione = r.lato_aspirazione == 1;
        std::string allarme_v, allarme_j;
        // Only one velocity limit and one J limit apply to each branch, chosen by its side.
        if (aspirazione && v > velocita_max_aspirazione) allarme_v = "Vasp>Vmax";
        if (!aspirazione && v > velocita_max_mandata) allarme_v = "Vman>Vmax";
        if (ha_j && aspirazione && j > 40) allarme_j = "HW>40 mmH2O/m";
        if (ha_j && !aspirazione && j > 70) allarme_j = "HW>70 mmH2O/m";
        riga_campi c(campi);
        c.intero(i).numero(v, 3);
        if (ha_j)
            c.numero(j, 3);
        else
            c.testo_destra("----");
        c.testo(aspirazione ? "aspirazione" : "mandata").testo(allarme_v).testo(allarme_j);
        righe.push_back(c.str());
        const std::string ramo = "ramo" + str_intero(i, 4) + " " + (aspirazione ? "aspirazione" : "mandata");
        // velocita_ramo_contata tells whether the branch table already counted this velocity; J
        // alarms are never marked as counted.
        if (!allarme_v.empty())
            allarmi.emplace_back(ramo + " vel=" + str_reale(v, 1, 3) + " m/s: " + allarme_v,
                                 velocita_ramo_contata(i));
        if (!allarme_j.empty())
            allarmi.emplace_back(ramo + " J=" + str_reale(j, 1, 3) + " mmH2O/m: " + allarme_j, false);
    }
    scrivi_tabella_campi("verificavelocita", "Verifica velocità e perdite nei rami di mandata ed aspirazione",
                         campi, righe);
    scrivi_riga_tabulato("J=perdita unitaria");
    // Counted alarms are only listed; each of the others goes once through
    // segnala_verifica_fallita.
    for (const auto& [a, contata] : allarmi) {
        if (contata)
            scrivi_riga_tabulato(a + " (contata sopra: oltre 10 m/s)");
        else
            segnala_verifica_fallita(a);
    }
    riga_separatore_tabulato();
}

double elenca_ingressi_vasca(std::uint8_t tipo) {
    // tipo 1 looks for "COM" texts; any other value looks for "VAS".
    const std::string prefisso = tipo == 1 ? "COM" : "VAS";
    std::vector<std::string> righe;
    double totale = 0;
    for (int t = 1; t <= std::min<int>(num_testi, max_testi); ++t) {
        if (!testo_con_prefisso(t, prefisso)) continue;
        const std::int32_t n = nodo_del_testo(t);
        std::int32_t ingresso = 0;
        // Texts whose nearest node has no inflow are passed over.
        cerca_ingresso_nodo(n, ingresso);
        if (ingresso == 0) continue;
        std::int32_t b = 0;
        // The flow is that of the branch starting at the node; when there is no such branch, the
        // row shows 0.
        ramo_con_nodo_iniziale(n, b);
        const double q = ramo_esistente(b) ? std::fabs(rami[b].portata) : 0;
        riga_campi c(campi_ingressi_vasca());
        righe.push_back(c.intero(n).intero(b).numero(q, 4).str());
        totale += q;
    }
    // A zero total means no matching text or only zero flows. One line then replaces the table,
    // even if zero-flow rows were collected.
    if (totale == 0) {
        scrivi_riga_tabulato(tipo == 1 ? " non ci sono ingressi dalla vasca di compenso"
                                       : " non ci sono ingressi dalla vasca piscina");
        return 0;
    }
    scrivi_tabella_campi(tipo == 1 ? "ingressicompenso" : "ingressipiscina",
                         tipo == 1 ? "ingressi da vasca di compenso" : "ingressi dalla vasca piscina",
                         campi_ingressi_vasca(), righe);
    return totale;
}

std::uint8_t ingresso_vasca_compenso(std::int32_t ingresso) {
    // Inflows past num_ingressi or max_sottoreti give 0, as does a start node that no "COMP" text
    // lies nearest to.
    if (ingresso < 1 || ingresso > std::min<std::int32_t>(num_ingressi, max_sottoreti)) return 0;
    const std::int32_t nodo = reti_ingresso[ingresso].nodoiniz;
    for (int t = 1; t <= std::min<int>(num_testi, max_testi); ++t)
        if (testo_con_prefisso(t, "COMP") && nodo_del_testo(t) == nodo) return 1;
    return 0;
}

void report_ingressi_vasche() {
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Individuazione Ingressi");
    const double a = elenca_ingressi_vasca(1);
    const double b = elenca_ingressi_vasca(0);
    // Both totals are sums of magnitudes, so past this test t is positive: a 30 and b 10 give
    // 75.0% and 25.0%.
    if (a == 0 && b == 0) return;
    const double t = a + b;
    scrivi_riga_tabulato("%portata da vasca di compenso=" + str_reale(a, 7, 3) + " " +
                         str_reale(100 * a / t, 4, 1) + "%");
    scrivi_riga_tabulato("%portata da vasca    piscina =" + str_reale(b, 7, 3) + " " +
                         str_reale(100 * b / t, 4, 1) + "%");
    scrivi_riga_tabulato("portata totale               =" + str_reale(t, 7, 3));
    riga_separatore_tabulato();
}

void report_riassunto_energetico() {
    riga_separatore_tabulato();
    // These network types get no summary, but the shared total, the lifting power and the step
    // name are still cleared, so nothing from an earlier run is left behind.
    if (rete_idrosanitaria() || rete_gas() || rete_scarichi() || rete_riscaldamento()) {
        potenza_idraulica_tubazioni = 0;
        azzera_potenza_sollevamento();
        passo_portate_rami.clear();
        return;
    }
    const bool aria = rete_aeraulica();
    const bool antincendio = rete_antincendio();
    imposta_fluido_rete();
    // after a run of steps every row is of its last step, which the title names
    const std::string passo = passo_portate_rami.empty() ? "" : passo_portate_rami + ": ";
    // The step name is cleared once read, so the next summary has no prefix unless the name is set
    // again.
    passo_portate_rami.clear();
    scrivi_riga_tabulato("%" + passo + "Riassunto energetico della rete");

    const std::string prevalenza = aria ? "Pa" : "m";
    double w_pompe = 0;
    if (num_pompe_presenti() != 0) {
        const campi_tabella campi{{6, aria ? "ventil" : "Pompa", "", -1},
                                  {7, "codice", "", -1},
                                  {6, "ramo", "", -1},
                                  {10, "portata", "mc/h", -1},
                                  {10, "Prev", prevalenza, -1},
                                  {10, "Widr", "W", -1},
                                  {8, "rend", "%", -1},
                                  {10, "Wass", "W", -1}};
        std::vector<std::string> righe;
        double assorbita = 0;
        const tdati_generali& g = dati_generali;
        for (int t = 1; t <= num_slot_pompe; ++t) {
            // Slots with code 0 are empty and get no row.
            if (g.codici_pompe[t] == 0) continue;
            // the flows the rows below read, not the last pump report's
            const punto_lavoro_pompa p = punto_lavoro_slot(t);
            w_pompe += p.potenza;
            assorbita += p.assorbita;
            riga_campi c(campi);
            c.intero(t).intero(g.codici_pompe[t]).intero(g.rami_pompe[t]).numero(p.portata, 4);
            c.numero(p.prevalenza, 4).numero(p.potenza, 4).numero(p.rendimento, 3).numero(p.assorbita, 4);
            righe.push_back(c.str());
        }
        scrivi_tabella_campi(aria ? "ventilatori" : "pompe", aria ? "Ventilatori" : "Pompe", campi, righe);
        scrivi_riga_tabulato("%Potenza idraulica totale=" + str_reale(w_pompe, 0, 1) +
                             " W assorbita=" + str_reale(assorbita, 0, 1) + " W");
    }

    // fire flows are L/min
    const double fattore_q = antincendio ? 0.06 : 1.0;
    // The flow column shows L/min for fire networks, and each power below is scaled by fattore_q,
    // 0.06 being the m³/h in one L/min.
    const std::string portata = antincendio ? "L/min" : "mc/h";
    const campi_tabella campi_tubi{{5, "ramo", "", -1},
                                   {10, "portata", portata, -1},
                                   {10, "Prev", prevalenza, -1},
                                   {10, "Widr", "W", -1}};
    std::vector<std::string> righe_tubi;
    double w_tubi = 0;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const double q = std::fabs(rami[i].portata);
        const tidraulica_ramo d = perdite_ramo_report(i);
        // Air networks keep the loss in Pa; the others divide it by pascal_colonna_acqua to give
        // the head in the m the "Prev" column names.
        const double h =
            aria ? d.distribuita + d.concentrata : (d.distribuita + d.concentrata) / pascal_colonna_acqua;
        const double w = potenza_idraulica(q, h, aria) * fattore_q;
        w_tubi += w;
        riga_campi c(campi_tubi);
        c.intero(i).numero(q, 4).numero(h, 4).numero(w, 4);
        righe_tubi.push_back(c.str());
    }
    scrivi_tabella_campi("potenzatubazioni", "Potenza idraulica per il moto nelle tubazioni", campi_tubi,
                         righe_tubi);
    scrivi_riga_tabulato("%Potenza idraulica tubazioni        :" + str_reale(w_tubi, 0, 1) + " W");

    double w_valvole = 0;
    if (!aria) {
        const campi_tabella campi_valvole{{5, "ramo", "", -1},
                                          {6, "val", "", -1},
                                          {10, "portata", portata, -1},
                                          {10, "Prev", "m", -1},
                                          {10, "Widr", "W", -1}};
        std::vector<std::string> righe_valvole;
        // only the valves whose loss the branch loss holds: the simple form has none
        const bool valvole_calcolate = !rete_perdite_semplici();
        for (std::int32_t i = 1; i <= num_rami; ++i) {
            const tramo& r = rami[i];
            // Branches without a valve are skipped, and so is every branch under
            // rete_perdite_semplici, which leaves the valve total at 0.
            if (r.valvola == 0 || !valvole_calcolate) continue;
            const double q = std::fabs(r.portata);
            const double h = perdite_ramo_report(i).valvola / pascal_colonna_acqua;
            const double w = potenza_idraulica(q, h, false) * fattore_q;
            w_valvole += w;
            riga_campi c(campi_valvole);
            c.intero(i).intero(r.valvola).numero(q, 4).numero(h, 4).numero(w, 4);
            righe_valvole.push_back(c.str());
        }
        scrivi_tabella_campi("potenzavalvole", "Potenza idraulica per il moto nelle valvole", campi_valvole,
                             righe_valvole);
        scrivi_riga_tabulato("%Potenza idraulica valvole          :" + str_reale(w_valvole, 0, 1) + " W");
        scrivi_riga_tabulato("%Potenza  assorbita per sollevamento:" + str_reale(potenza_sollevamento, 0, 1) +
                             " W");
    }
    riga_separatore_tabulato();
    // The stored total holds pumps as well as pipes and valves; valves add nothing for air
    // networks.
    potenza_idraulica_tubazioni = w_pompe + w_tubi + w_valvole;
    // shown once: the next calculation starts without it
    azzera_potenza_sollevamento();
}

}  // namespace idraven
