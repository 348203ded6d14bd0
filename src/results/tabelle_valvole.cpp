#include "results/tabelle_valvole.h"

#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/avvio_programma.h"
#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "calc/acquedotto.h"
#include "components/perdite_ramo.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "results/formattatori_report.h"

namespace idraven {

namespace {

// A cell: the text padded with blanks and cut to n characters.
std::string cella(std::string_view s, std::size_t n) { return utf8_riempi_destra(utf8_sinistra(s, n), n); }

// The unit of the pressure cells: air and drainage losses are always printed in Pa.
std::uint8_t unita_celle() { return rete_aeraulica() ? 2 : unita_pressione_corrente; }

// p (Pa) in the unit of the pressure cells.
double valore_unita_celle(double p) { return valore_unita_pressione(unita_celle(), p); }

bool ramo_in_tabella(std::uint16_t i) { return i >= 1 && i <= num_rami; }

// The loss components' cells of a branch in fields of w, as the loss-details table has them:
// air losses in Pa with three figures, the duct's extra K apart from its fittings and no
// terminal; the other kinds' magnitudes in the listing's unit with four. Empty for the kinds
// whose table shows no components.
std::vector<std::string> celle_perdite(const tidraulica_ramo& d, int w) {
    std::vector<std::string> c;
    if (rete_aeraulica()) {
        const double aria[5] = {d.distribuita, d.concentrata - d.detentore_o_aggiunta, d.valvola,
                                d.detentore_o_aggiunta, std::fabs(d.totale)};
        for (double x : aria) c.push_back(cifre_in_campo(x, w, 3));
    } else if (rete_generica() || rete_aria_compressa() || rete_acquedotto() || rete_irrigatori() ||
               rete_riscaldamento() || rete_gas_media() || rete_antincendio()) {
        const double componenti[6] = {d.distribuita,          d.concentrata, d.valvola,
                                      d.detentore_o_aggiunta, d.terminale,   d.totale};
        for (double x : componenti) c.push_back(cifre_in_campo(valore_unita_celle(std::fabs(x)), w, 4));
    }
    return c;
}

// The entry the next registration fills (the last one again when the index is full).
int prossima_voce_indice() { return num_tabelle < max_tabelle ? num_tabelle + 1 : max_tabelle; }

}  // namespace

// --- Valves --------------------------------------------------------------------------------

// The fields of a valve row: branch, flow, loss, description, m and K.
campi_tabella campi_valvole() {
    return {{4, "RAMO", ""},
            {9, "Q", "mc/h"},
            {10, "perdita", unita_pressione_colonna(unita_celle(), 0).str()},
            {37, "Valvola", "", 2},
            {8, "m", ""},
            {8, "K", ""}};
}

void intestazione_valvole(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "VALVOLE";
    const campi_tabella campi = campi_valvole();
    colonne = riga_titoli_campi(campi, false);
    // the label of the unit the loss cells are printed in
    unita = riga_titoli_campi(campi, true);
}

void riga_valvole(std::uint16_t i, stringa& riga) {
    riga.svuota();
    if (!ramo_in_tabella(i) || rami[i].valvola <= 0) return;
    const tramo& r = rami[i];
    const tvalvola v = r.valvola <= num_valvole ? valvolame[r.valvola] : tvalvola{};
    const campi_tabella c = campi_valvole();
    riga = cifre_in_campo(i, 4, 1) + cifre_in_campo(r.portata, 9, 4) +
           cifre_in_campo(valore_unita_celle(perdita_valvola(r.valvola, r.portata)), 10, 4) +
           cella_testo(c[3], v.descrizione.str()) + cifre_in_campo(v.m, 8, 3) + cifre_in_campo(v.k, 8, 3);
}

void report_valvole_rami() {
    int con_valvola = 0;
    for (std::int32_t i = 1; i <= num_rami; ++i)
        if (rami[i].valvola > 0) ++con_valvola;
    if (con_valvola == 0 || rete_gas() || rete_idrosanitaria() || rete_scarichi() || rete_fognature()) return;
    scegli_unita_pressione();
    imposta_colonne_campi(campi_valvole());
    indice_tabelle[prossima_voce_indice()].righe_valide = static_cast<std::uint16_t>(con_valvola);
    scrivi_tabella("valvole1", static_cast<std::uint16_t>(num_rami), riga_valvole, intestazione_valvole);
}

// --- Nominal and real flows ------------------------------------------------------------------

// The fields of a row: branch, real and nominal flow, families, factor, corrected flow,
// pipe and length.
campi_tabella campi_portate_nominali() {
    return {{4, "ramo", ""}, {9, "Qr", "mc/h"}, {9, "Qn", "mc/h"},        {6, "fam", ""},
            {8, "Fc", ""},   {9, "Qc", "mc/h"}, {17, "tubazione", "", 2}, {8, "L", "m"}};
}

void intestazione_portate_nominali(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "PORTATE NOMINALI E REALI";
    colonne = riga_titoli_campi(campi_portate_nominali(), false);
    unita = riga_titoli_campi(campi_portate_nominali(), true);
}

void riga_portate_nominali(std::uint16_t i, stringa& riga) {
    riga.svuota();
    if (!ramo_in_tabella(i)) return;
    const tramo& r = rami[i];
    const double qn = r.portata_nominale;
    // a family draws 0.36 m3/h; the guard keeps an exact multiple from falling one short
    const long long famiglie = static_cast<long long>(std::fabs(qn) / 0.36 + 1e-9);
    const double fc = coeff_contemporaneita(famiglie);
    const campi_tabella c = campi_portate_nominali();
    riga = utf8_riempi_sinistra(str_intero(i), 4) + cifre_in_campo(r.portata, 9, 4) +
           cifre_in_campo(qn, 9, 4) + utf8_riempi_sinistra(str_intero(famiglie), 6) +
           cifre_in_campo(fc, 8, 3) + cifre_in_campo(qn * fc, 9, 4) +
           cella_testo(c[6], nome_tubo(r.tubazione).str()) + cifre_in_campo(r.lunghezza, 8, 3);
}

void report_portate_nominali() {
    imposta_colonne_campi(campi_portate_nominali());
    scrivi_tabella("portatenominali", static_cast<std::uint16_t>(num_rami), riga_portate_nominali,
                   intestazione_portate_nominali);
    scrivi_riga_tabulato("Qr=portata risultante dal calcolo");
    scrivi_riga_tabulato("Qn=portata nominale risultante dai dati di input");
    scrivi_riga_tabulato("fam=famiglie servite");
    scrivi_riga_tabulato("Fc=fattore di correzione in funzione delle famiglie servite");
    scrivi_riga_tabulato("Qc=portata reale X fattore correzione");
}

// --- Loss components -------------------------------------------------------------------------

// The fields of a row: branch, flow, the six loss components and the velocity.
campi_tabella campi_componenti_perdite(bool aria) {
    // air and drainage cells are in Pa whatever the unit of the group
    // a duct's extra K stands under "Pagg", apart from its fittings; ducts have no terminal loss
    if (aria)
        return {{5, "ramo", "", -1},   {9, "Q", "mc/h", -1},  {9, "Pdis", "Pa", -1}, {9, "Pcon", "Pa", -1},
                {9, "Pval", "Pa", -1}, {9, "Pagg", "Pa", -1}, {9, "Ptot", "Pa", -1}, {8, "vel", "m/s", -1}};
    const std::string u = unita_pressione_colonna(unita_pressione_corrente, 0).str();
    return {{5, "ramo", "", -1}, {9, "Q", "mc/h", -1}, {9, "Pdis", u, -1},
            {9, "Pcon", u, -1},  {9, "Pval", u, -1},   {9, "Pdet", u, -1},
            {9, "Put", u, -1},   {9, "Ptot", u, -1},   {8, "vel", "m/s", -1}};
}

campi_tabella campi_componenti_perdite() { return campi_componenti_perdite(rete_aeraulica()); }

// The notes of the table (page 137 of the projects' texts), which explain the columns of
// every kind: a line "Pdet: ..." stays out of a table without that column.
void note_componenti_perdite() {
    std::set<std::string> titoli, di_ogni_tipo;
    for (const campo_tabella& c : campi_componenti_perdite()) titoli.insert(c.titolo);
    for (bool aria : {false, true})
        for (const campo_tabella& c : campi_componenti_perdite(aria)) di_ogni_tipo.insert(c.titolo);
    const int inizio = inizio_pagine_progetti[137];
    if (inizio == 0) return;
    for (int i = inizio; i <= fine_pagine_progetti[137]; ++i) {
        const std::string riga = righe_progetti[i].str();
        const std::string titolo = riga.substr(0, riga.find(':'));
        if (di_ogni_tipo.count(titolo) != 0 && titoli.count(titolo) == 0) continue;
        scrivi_riga_tabulato(riga);
    }
}

void intestazione_componenti_perdite(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = rete_aeraulica() ? "DETTAGLI PERDITE CANALI " : "DETTAGLI PERDITE TUBAZIONI ";
    colonne = riga_titoli_campi(campi_componenti_perdite(), false);
    unita = riga_titoli_campi(campi_componenti_perdite(), true);
}

void riga_componenti_perdite(std::uint16_t i, stringa& riga) {
    riga.svuota();
    if (!ramo_in_tabella(i)) return;
    const tramo& r = rami[i];
    const tidraulica_ramo d = perdite_ramo(i);
    if (r.portata == 0) {
        rami[i].perdita = 0;  // no flow, no loss
        riga = cella(utf8_riempi_sinistra(str_intero(i), 5), 60);
        return;
    }
    std::string s = utf8_riempi_sinistra(str_intero(i), 5) + cifre_in_campo(std::fabs(r.portata), 9, 4);
    for (const std::string& c : celle_perdite(d, 9)) s += c;
    if (r.lunghezza != 0) s += cella_velocita_ramo(i, d.velocita, 8);
    riga = s;
}

void report_componenti_perdite(std::uint8_t nominale) {
    calcolo_reale = nominale != 0 ? 1 : 0;
    scegli_unita_pressione();
    imposta_colonne_campi(campi_componenti_perdite());
    scrivi_tabella("reportrami", static_cast<std::uint16_t>(num_rami), riga_componenti_perdite,
                   intestazione_componenti_perdite);
    note_componenti_perdite();
    if (rete_aeraulica()) scrivi_riga_tabulato("Pagg: perdita del K aggiunto al canale; Pcon la esclude");
    if (rete_due_tubi()) scrivi_riga_tabulato("Pdis, Pcon: mandata + ritorno speculare");
}

}  // namespace idraven
