#include "results/prevalenze_percorsi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "input/disegno.h"
#include "input/valori_comandi.h"
#include "results/tempi_sorgenti.h"

namespace idraven {

double potenza_idraulica_tubazioni = 0;

namespace {

std::string campo(const std::string& s, std::size_t n) { return utf8_riempi_destra(utf8_sinistra(s, n), n); }

bool ramo_esistente(std::int32_t b) { return b >= 1 && b <= num_rami; }

// The losses of a branch at its flow; the branch's stored loss is left as the calculation
// wrote it.
tidraulica_ramo perdite_ramo_report(std::int32_t b) {
    const double perdita = rami[b].perdita;
    const tidraulica_ramo d = perdite_ramo_complete(b);
    rami[b].perdita = perdita;
    return d;
}

// Loss (Pa) of the branch toward the path's user end. Fire networks count every branch
// whole; elsewhere the loss, signed by the flow, is oriented along the path, and in generic
// networks an outlet on the branch is left out (the path's own outlet is putenza).
double perdita_lungo_percorso(std::int32_t b, std::uint8_t verso) {
    if (rete_antincendio()) {
        const double perdita = rami[b].perdita;
        const double h = std::fabs(calcola_perdita_ramo_semplice(b));
        rami[b].perdita = perdita;
        return h;
    }
    const tidraulica_ramo d = perdite_ramo_report(b);
    double h = std::fabs(d.totale);
    if (rete_generica()) h = std::max(0.0, h - d.terminale);
    if (d.totale < 0) h = -h;
    return verso == 1 ? h : -h;
}

bool ramo_con_pompa(std::int32_t b) {
    for (int s = 1; s <= num_slot_pompe; ++s)
        if (dati_generali.rami_pompe[s] == b) return true;
    return false;
}

// The nearest node to a drawing text, its coordinates cut to whole numbers.
std::int32_t nodo_del_testo(int t) {
    return cerca_nodo_vicino(std::trunc(testi_x[t]), std::trunc(testi_y[t]));
}

// The text begins with the prefix (in capitals) and is longer than it.
bool testo_con_prefisso(int t, const std::string& prefisso) {
    const string60& s = testi[t];
    if (s.lunghezza() <= prefisso.size()) return false;
    return maiuscolo(stringa(utf8_sinistra(s.str(), prefisso.size()))) == prefisso;
}

// m3/h x m -> W; air networks m3/h x Pa -> W.
double potenza_idraulica(double q, double h, bool aria) { return aria ? q * h / 3600 : q * 2.725 * h; }

}  // namespace

stringa riga_prevalenza_percorso(std::int32_t k) {
    if (k < 1 || k > std::min<std::int32_t>(num_percorsi, max_percorsi)) return {};
    tpercorso& pc = percorsi[k];
    if (pc.chiuso == 1) return {};
    imposta_fluido_rete();
    pc.hw = 0;
    catena_percorso catena(pc);
    std::uint8_t verso = 1;
    double hw = 0;
    for (int i = pc.num_rami; i >= 1; --i) {
        const std::int32_t b = pc.rami[i];
        if (!ramo_esistente(b)) continue;
        verso = catena.orienta(i, verso);
        hw += perdita_lungo_percorso(b, verso);
    }

    double putenza = 0, rapporto = 0, portata = 0;
    std::int32_t utenza = 0;
    perdita_utenza_percorso(k, putenza, rapporto, 0, utenza, portata);
    const double d = pc.quota_finale - pc.quota_iniziale;
    const double hnomin = hw + putenza + d * 9810;
    const double d_mostrato = rete_aria_compressa() ? dati_generali.pressione_gas * 100000 : d;
    return stringa(str_intero(k, 4) + std::string(6, ' ') + campo(str_reale(pc.quota_finale, 8, 3), 10) +
                   campo(str_reale(pc.quota_iniziale, 8, 3), 10) + campo(str_reale(d_mostrato, 8, 3), 10) +
                   campo(testo_pressione(hw), 10) + campo(testo_pressione(putenza), 10) +
                   campo(testo_pressione(hnomin), 10));
}

void report_prevalenze_percorsi(std::uint8_t /*modo*/) {
    scrivi_riga_tabulato("Prevalenze nominali percorsi aperti ");
    scrivi_riga_tabulato("perc......QG2.......QG1.......QG2-QG1...HW........putenza...Hnomin  ");
    scrivi_riga_tabulato(std::string(10, ' ') + "m" + std::string(9, ' ') + "m" + std::string(9, ' ') + "m" +
                         std::string(9, ' ') + campo(etichetta_unita_pressione(), 10) + "\" ");
    for (std::int32_t k = 1; k <= std::min<std::int32_t>(num_percorsi, max_percorsi); ++k) {
        const stringa riga = riga_prevalenza_percorso(k);
        if (!riga.vuoto()) scrivi_riga_tabulato(riga.str());
    }
}

void report_verifica_velocita() {
    for (std::int32_t i = 1; i <= num_rami; ++i) rami[i].lato_aspirazione = 0;
    for (std::int32_t p = 1; p <= std::min<std::int32_t>(num_percorsi, max_percorsi); ++p) {
        const tpercorso& pc = percorsi[p];
        std::uint8_t lato = 0;
        for (int k = 1; k <= pc.num_rami; ++k) {
            const std::int32_t b = pc.rami[k];
            if (!ramo_esistente(b)) continue;
            if (lato == 0 && ramo_con_pompa(b)) lato = 1;
            rami[b].lato_aspirazione = lato;
        }
    }

    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Verifica velocità e perdite  nei rami di mandata ed aspirazione");
    scrivi_riga_tabulato("%ramo..vel.....perdita          ");
    scrivi_riga_tabulato("               unitaria");
    scrivi_riga_tabulato("               mmH2O/m");
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const tramo& r = rami[i];
        const double v = std::fabs(velocita_tubo(r.tubazione, r.portata));
        double velocita = 0, distribuita = 0, concentrata = 0;
        idraulica_ramo(i, r.tubazione, std::fabs(r.portata), r.lunghezza, velocita, distribuita, concentrata);
        const bool ha_j = r.lunghezza > 0;
        const double j = ha_j ? (distribuita + concentrata) / 9.81 / r.lunghezza : 0;
        const bool aspirazione = r.lato_aspirazione == 1;
        std::string allarme_v, allarme_j;
        if (aspirazione && v > velocita_max_aspirazione) allarme_v = "Vasp>Vmax";
        if (!aspirazione && v > velocita_max_mandata) allarme_v = "Vman>Vmax";
        if (ha_j && aspirazione && j > 40) allarme_j = "HW>40 mmH2O/m";
        if (ha_j && !aspirazione && j > 70) allarme_j = "HW>70 mmH2O/m";
        scrivi_riga_tabulato(campo(str_intero(i, 4), 6) + campo(str_reale(v, 6, 2), 8) +
                             campo(ha_j ? str_reale(j, 6, 1) : "  ----", 10) +
                             campo(aspirazione ? "aspirazione" : "  mandata  ", 12) + campo(allarme_v, 10) +
                             campo(allarme_j, 14));
    }
    riga_separatore_tabulato();
}

double elenca_ingressi_vasca(std::uint8_t tipo) {
    const std::string prefisso = tipo == 1 ? "COM" : "VAS";
    std::vector<std::string> righe;
    double totale = 0;
    for (int t = 1; t <= std::min<int>(num_testi, max_testi); ++t) {
        if (!testo_con_prefisso(t, prefisso)) continue;
        const std::int32_t n = nodo_del_testo(t);
        std::int32_t ingresso = 0;
        cerca_ingresso_nodo(n, ingresso);
        if (ingresso == 0) continue;
        std::int32_t b = 0;
        ramo_con_nodo_iniziale(n, b);
        const double q = ramo_esistente(b) ? std::fabs(rami[b].portata) : 0;
        righe.push_back(campo(str_intero(n, 4), 9) + campo(str_intero(b, 4), 9) +
                        campo(str_reale(q, 7, 3), 9));
        totale += q;
    }
    if (totale == 0) {
        scrivi_riga_tabulato(tipo == 1 ? " non ci sono ingressi dalla vasca di compenso"
                                       : " non ci sono ingressi dalla vasca piscina");
        return 0;
    }
    scrivi_riga_tabulato(tipo == 1 ? "ingressi da vasca di compenso" : "ingressi dalla vasca piscina");
    scrivi_riga_tabulato("nodo.....ramo.....q[mc/h]");
    for (const auto& r : righe) scrivi_riga_tabulato(r);
    return totale;
}

std::uint8_t ingresso_vasca_compenso(std::int32_t ingresso) {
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
    if (rete_idrosanitaria() || rete_gas() || rete_scarichi() || rete_riscaldamento()) {
        potenza_idraulica_tubazioni = 0;
        azzera_potenza_sollevamento();
        return;
    }
    const bool aria = rete_aeraulica();
    const bool antincendio = rete_antincendio();
    const int decimali_q = aria ? 0 : 3;
    imposta_fluido_rete();
    scrivi_riga_tabulato("%Riassunto energetico della rete");

    double w_pompe = 0;
    if (num_pompe_presenti() != 0) {
        if (aria) {
            scrivi_riga_tabulato(
                "ventil    codice....ramo......portata...Prev......Widr......rend......Wass...");
            scrivi_riga_tabulato(
                "                              mc/h      Pa         watt                watt");
        } else {
            scrivi_riga_tabulato(
                "Pompa.....codice....ramo......portata...Prev......Widr......rend......Wass...");
            scrivi_riga_tabulato(
                "                              mc/h      m         watt                watt");
        }
        double assorbita = 0;
        const tdati_generali& g = dati_generali;
        for (int t = 1; t <= num_slot_pompe; ++t) {
            if (g.codici_pompe[t] == 0) continue;
            const double q = g.portata_pompe[t];
            const double h = g.prevalenza_pompe[t];
            const double w = potenza_idraulica(q, h, aria);
            w_pompe += w;
            assorbita += g.potenza_pompe[t];
            scrivi_riga_tabulato(campo(str_intero(t, 4), 10) + campo(str_intero(g.codici_pompe[t], 4), 10) +
                                 campo(str_intero(g.rami_pompe[t], 4), 10) +
                                 campo(str_reale(q, 7, decimali_q), 10) +
                                 campo(str_reale(h, 7, decimali_q), 10) + campo(str_reale(w, 7, 1), 10) +
                                 campo(str_reale(g.rendimento_pompe[t], 7, 1), 10) +
                                 campo(str_reale(g.potenza_pompe[t], 7, 1), 10));
        }
        scrivi_riga_tabulato("%Potenza idraulica totale=" + campo(str_reale(w_pompe, 7, 1), 10) +
                             " assorbita=" + campo(str_reale(assorbita, 7, 1), 10));
    }

    // m3/h x m x 2.725 = W; fire flows are L/min
    const double fattore_q = antincendio ? 0.06 : 1.0;
    scrivi_riga_tabulato("%Potenza idraulica per il moto nelle tubazioni");
    scrivi_riga_tabulato("ramo......portata...Prev......Widr");
    scrivi_riga_tabulato(aria ? "          mc/h      Pa       watt" : "          mc/h      m         watt");
    if (antincendio) scrivi_riga_tabulato("           L/m       m       watt");
    double w_tubi = 0;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const double q = std::fabs(rami[i].portata);
        const tidraulica_ramo d = perdite_ramo_report(i);
        const double h = aria ? d.distribuita + d.concentrata : (d.distribuita + d.concentrata) / 9810;
        const double w = potenza_idraulica(q, h, aria) * fattore_q;
        w_tubi += w;
        scrivi_riga_tabulato(campo(str_intero(i, 4), 10) + campo(str_reale(q, 7, decimali_q), 10) +
                             (aria ? str_reale(h, 7, 0) : campo(str_reale(h, 7, 3), 10)) +
                             campo(str_reale(w, 7, 1), 10));
    }
    scrivi_riga_tabulato("%Potenza idraulica tubazioni        :" + campo(str_reale(w_tubi, 7, 1), 10));

    double w_valvole = 0;
    if (!aria) {
        scrivi_riga_tabulato("%Potenza idraulica per il moto nelle valvole");
        scrivi_riga_tabulato("ramo....cod.....portata.Prev....Widr");
        scrivi_riga_tabulato("       val     mc/h    m       watt");
        for (std::int32_t i = 1; i <= num_rami; ++i) {
            const tramo& r = rami[i];
            if (r.valvola == 0) continue;
            const double q = std::fabs(r.portata);
            const double h = perdite_ramo_report(i).valvola / 9810;
            const double w = potenza_idraulica(q, h, false) * fattore_q;
            w_valvole += w;
            scrivi_riga_tabulato(campo(str_intero(i, 4), 10) + campo(str_intero(r.valvola, 4), 10) +
                                 campo(str_reale(q, 7, 3), 10) + campo(str_reale(h, 7, 3), 10) +
                                 campo(str_reale(w, 7, 1), 10));
        }
        scrivi_riga_tabulato("%Potenza idraulica valvole          :" + campo(str_reale(w_valvole, 7, 1), 10));
        scrivi_riga_tabulato("%Potenza  assorbita per sollevamento:" + str_reale(potenza_sollevamento, 7, 1));
    }
    riga_separatore_tabulato();
    potenza_idraulica_tubazioni = w_pompe + w_tubi + w_valvole;
    // shown once: the next calculation starts without it
    azzera_potenza_sollevamento();
}

}  // namespace idraven
