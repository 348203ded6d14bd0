/*
 * Lays the stored slot values of every branch side by side, with one column per zone or one per
 * fire case, and compares the two fire cases outlet by outlet. report_rami_zone_casi splits its
 * columns into blocks of eight and writes each block as a separate table under one key.
 * portata_utenza_caso rebuilds an outlet's flow from the branch flows of a slot.
 * report_confronto_favoriti uses it for slots 1 and 2 and then writes two total lines. Both
 * reports call alloca_slot_zone before reading the slot stores.
 */
#include "results/rapporti_casi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/acquedotto.h"
#include "calc/zone_calcolo.h"
#include "components/erogatori.h"
#include "components/tubazioni.h"
#include "input/disegno.h"
#include "results/formattatori_report.h"

namespace idraven {

namespace {

// Magnitudes below this print as 0, e.g. -0.00003 becomes 0.
constexpr double soglia_zero = 0.0001;
// A value with its three figures (0.00234) after a blank.
constexpr int larghezza_cella = 9;
// Value columns of one block: no more whole cells fit in a row of 80 characters.
constexpr int colonne_per_blocco = 8;

// The text is cut to w characters, then padded with blanks to w.
std::string cella(std::string_view t, std::size_t w) { return utf8_riempi_destra(utf8_sinistra(t, w), w); }

double senza_residui(double v) { return std::fabs(v) < soglia_zero ? 0.0 : v; }

void alloca_slot_zone() {
    portate_zone.alloca();
    perdite_zone.alloca();
    velocita_zone.alloca();
}

// Picks the slot value by grandezza: 1 gives the flow, 2 the loss turned into the display unit by
// converti_pressione, and any other value the velocity; its only caller passes 1..3.
double valore_slot(int grandezza, int slot, std::int32_t b) {
    switch (grandezza) {
        case 1:
            return portate_zone[slot][b];
        case 2:
            return converti_pressione(perdite_zone[slot][b]);
        default:
            return velocita_zone[slot][b];
    }
}

}  // namespace

void report_rami_zone_casi(int grandezza, int per_zona) {
    // Any other grandezza writes nothing.
    if (grandezza < 1 || grandezza > 3) return;
    alloca_slot_zone();
    const bool zone = per_zona == 1;
    // By zone there is one column per zone up to max_slot_zone, and a zone count below 0 gives
    // none; by case there are always slots 1 and 2.
    const int colonne = zone ? std::clamp<std::int32_t>(num_zone, 0, max_slot_zone) : 2;

    std::string titolo, chiave, unita;
    switch (grandezza) {
        case 1:
            // the stored flows are L/min in fire networks, m3/h elsewhere
            unita = !zone || rete_antincendio() ? "L/min" : "mc/h";
            titolo = zone ? "Portate dei rami suddivise per zona" : "Portate dei rami suddivise per caso";
            chiave = "reportq";
            break;
        case 2:
            // The unit is chosen before its heading is read.
            scegli_unita_pressione();
            unita = unita_pressione_colonna(unita_pressione_corrente, 0).str();
            titolo = zone ? "Perdite dei rami suddivise per zona" : "Perdite dei rami suddivise per caso";
            chiave = "reportperd";
            break;
        default:
            unita = "m/s";
            titolo = zone ? "Velocità dei rami suddivise per zona" : "Velocità dei rami suddivise per caso";
            chiave = "reportvel";
            break;
    }
    // e.g. reportq becomes reportqzone.
    if (zone) chiave += "zone";

    // Blocks of at most colonne_per_blocco value columns, each a table of its own.
    for (int da = 1; da == 1 || da <= colonne; da += colonne_per_blocco) {
        // e.g. 20 zones give blocks 1..8, 9..16 and 17..20; with 0 columns the da == 1 test still
        // writes one table holding only the branch numbers.
        const int a = std::min(colonne, da + colonne_per_blocco - 1);
        campi_tabella campi{{6, "ramo", "", -1}};
        // The headings are zona1, zona2 and so on by zone; by case, +fav heads slot 1 and -fav
        // heads slot 2.
        for (int j = da; j <= a; ++j)
            campi.push_back(
                {larghezza_cella, zone ? "zona" + str_intero(j) : (j == 1 ? "+fav" : "-fav"), unita, -1});
        std::vector<std::string> righe;
        for (std::int32_t b = 1; b <= num_rami; ++b) {
            std::string riga = utf8_riempi_sinistra(str_intero(b), 6);
            for (int j = da; j <= a; ++j) {
                const double v = senza_residui(valore_slot(grandezza, j, b));
                // Flows keep 4 figures and losses 3; velocities go through cella_velocita_ramo,
                // which also receives the branch.
                riga += grandezza == 3 ? cella_velocita_ramo(b, v, larghezza_cella)
                                       : cifre_in_campo(v, larghezza_cella, grandezza == 1 ? 4 : 3);
            }
            righe.push_back(riga);
        }
        // Every block is written under the same key and title.
        scrivi_tabella_campi(chiave, titolo, campi, righe);
    }
}

double portata_utenza_caso(int caso, std::int32_t nodo) {
    if (nodo == 0) return 0.0;
    portate_zone.alloca();
    double bilancio = 0;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const tramo& r = rami[b];
        // A branch from a node to itself would add and subtract the same flow, so skipping it
        // leaves the balance unchanged.
        if (r.nodo_iniz == r.nodo_fin) continue;
        // e.g. 10 arriving by one branch and 6 leaving by another give 4.
        if (r.nodo_fin == nodo) bilancio += portate_zone[caso][b];
        if (r.nodo_iniz == nodo) bilancio -= portate_zone[caso][b];
    }
    return bilancio;
}

void report_confronto_favoriti() {
    alloca_slot_zone();
    const campi_tabella campi{{6, "ramo", "", -1},       {6, "nodo", "", -1},       {7, "codice", "", -1},
                              {9, "Q+fav", "L/min", -1}, {9, "Q-fav", "L/min", -1}, {9, "P+fav", "m", -1},
                              {9, "P-fav", "m", -1}};
    std::vector<std::string> righe;
    double totale1 = 0, totale2 = 0;
    // An outlet split in a closed chain: the balance at the node is its whole flow, one row by
    // the first half.
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        const tutenza& ut = utenze[u];
        if (seconda_meta_erogatore(u)) continue;
        const tidrante& erogatore = idranti[ut.codice];
        // The node balance of slot 1, then of slot 2.
        const double q1 = senza_residui(portata_utenza_caso(1, ut.nodo));
        const double q2 = senza_residui(portata_utenza_caso(2, ut.nodo));
        totale1 += q1;
        totale2 += q2;
        // A flow of 0 in a case leaves that case's pressure cell blank; otherwise the outlet's
        // perdita for that flow is shown in metres of water column.
        riga_campi c(campi);
        c.intero(ut.ramo).intero(ut.nodo).intero(ut.codice).numero(q1, 4).numero(q2, 4);
        for (const double q : {q1, q2})
            if (q == 0)
                c.vuoto();
            else
                c.numero(erogatore.perdita(q) / pascal_colonna_acqua, 3);
        righe.push_back(c.str());
    }
    scrivi_tabella_campi("confrontofavoriti", "Confronto caso più favorite meno favorite", campi, righe);
    // The summed totals get the same threshold as the rows.
    totale1 = senza_residui(totale1);
    totale2 = senza_residui(totale2);
    scrivi_riga_tabulato("totali [L/min]" + cella(str_reale(totale1, 7, 1), 7) +
                         cella(str_reale(totale2, 7, 1), 7));
    // 1 L/min is 0.06 m3/h, e.g. 100 L/min shows 6.0.
    scrivi_riga_tabulato("totali [mc/h] " + cella(str_reale(totale1 * 0.06, 7, 1), 7) +
                         cella(str_reale(totale2 * 0.06, 7, 1), 7));
}

}  // namespace idraven
