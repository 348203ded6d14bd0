#include "results/rapporti_casi.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/acquedotto.h"
#include "calc/casi_calcolo.h"
#include "components/erogatori.h"
#include "input/disegno.h"
#include "results/formattatori_report.h"

namespace idraven {

namespace {

constexpr double soglia_zero = 0.0001;
constexpr int larghezza_cella = 7;
// Value columns of one block: a row is cut at 80 characters, so no more whole cells fit.
constexpr int colonne_per_blocco = 10;

std::string cella(std::string_view t, std::size_t w) { return utf8_riempi_destra(utf8_sinistra(t, w), w); }

double senza_residui(double v) { return std::fabs(v) < soglia_zero ? 0.0 : v; }

void alloca_slot_zone() {
    portate_zone.alloca();
    perdite_zone.alloca();
    velocita_zone.alloca();
}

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

// A value in its 7-character cell; a number too wide for it shows "*" rather than shift the
// columns after it.
std::string cella_valore(double v) {
    return utf8_riempi_sinistra(valore_in_caratteri(testo_valore_larghezza(6, senza_residui(v)).str(), 7),
                                larghezza_cella);
}

}  // namespace

void report_rami_zone_casi(int grandezza, int per_zona) {
    if (grandezza < 1 || grandezza > 3) return;
    alloca_slot_zone();
    const bool zone = per_zona == 1;
    const int colonne = zone ? std::clamp<std::int32_t>(num_zone, 0, max_slot_zone) : 2;
    const std::size_t prima = zone ? 7 : 8;  // wide enough for "zona" and "modalita"

    std::string titolo, chiave;
    switch (grandezza) {
        case 1:
            // the stored flows are L/min in fire networks, m3/h elsewhere
            titolo = !zone                ? "%Report portate  dei rami suddivise per caso in L/min"
                     : rete_antincendio() ? "%report portate dei rami suddivise per zona  in L/min"
                                          : "%report portate dei rami suddivise per zona  in mc/h";
            chiave = "reportq";
            break;
        case 2:
            titolo = zone ? "%report perdite dei rami suddivise per zona  in " + etichetta_unita_pressione()
                          : "%Report perdite  dei rami suddivise per caso " + etichetta_unita_pressione();
            chiave = "reportperd";
            break;
        default:
            titolo = zone ? "%report velocità dei rami suddivise per zona in m/s"
                          : "%Report velocità dei rami suddivise per caso in m/s";
            chiave = "reportvel";
            break;
    }
    if (zone) chiave += "zone";

    riga_separatore_tabulato();
    scrivi_riga_tabulato(titolo);
    // Blocks of at most 10 value columns; the first is the table the outputs find.
    for (int da = 1; da == 1 || da <= colonne; da += colonne_per_blocco) {
        const int a = std::min(colonne, da + colonne_per_blocco - 1);
        std::string riga_colonne = cella(zone ? "zona" : "modalita", prima);
        for (int j = da; j <= a; ++j)
            riga_colonne += zone     ? utf8_riempi_sinistra(str_intero(j), larghezza_cella)
                            : j == 1 ? "...+fav"
                                     : "...-fav";
        riga_colonne = utf8_sinistra(riga_colonne, 80);
        if (da == 1) {
            vettore<std::uint16_t, 12> inizi{};
            inizi[1] = 1;
            for (int j = 1; j <= a - da + 1; ++j)
                inizi[j + 1] = static_cast<std::uint16_t>(prima + 1 + (j - 1) * larghezza_cella);
            aggiungi_titolo_tabella(
                chiave, titolo, riga_colonne, "%ramo", static_cast<std::uint16_t>(num_rami),
                static_cast<std::uint16_t>(a - da + 2), inizi[1], inizi[2], inizi[3], inizi[4], inizi[5],
                inizi[6], inizi[7], inizi[8], inizi[9], inizi[10], inizi[11], inizi[12]);
        }
        scrivi_riga_tabulato(riga_colonne);
        scrivi_riga_tabulato("%ramo");
        for (std::int32_t b = 1; b <= num_rami; ++b) {
            std::string riga = cella(" " + str_intero(b, 3), prima);
            for (int j = da; j <= a; ++j) riga += cella_valore(valore_slot(grandezza, j, b));
            scrivi_riga_tabulato(utf8_sinistra(riga, 80));
        }
    }
}

double portata_utenza_caso(int caso, std::int32_t nodo) {
    if (nodo == 0) return 0.0;
    portate_zone.alloca();
    double bilancio = 0;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const tramo& r = rami[b];
        if (r.nodo_iniz == r.nodo_fin) continue;
        if (r.nodo_fin == nodo) bilancio += portate_zone[caso][b];
        if (r.nodo_iniz == nodo) bilancio -= portate_zone[caso][b];
    }
    return bilancio;
}

void report_confronto_favoriti() {
    alloca_slot_zone();
    scrivi_riga_tabulato("%Report confronto caso più favorite meno favorite");
    scrivi_riga_tabulato("ramo...nodo...cod....Q......Q......Press..Press");
    scrivi_riga_tabulato("              ice    piu    meno   piu    meno");
    double totale1 = 0, totale2 = 0;
    // An outlet split in a closed chain: the balance at the node is its whole flow, one row by
    // the first half.
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        const tutenza& ut = utenze[u];
        if (seconda_meta_erogatore(u)) continue;
        const tidrante& erogatore = idranti[ut.codice];
        const double q1 = senza_residui(portata_utenza_caso(1, ut.nodo));
        const double q2 = senza_residui(portata_utenza_caso(2, ut.nodo));
        totale1 += q1;
        totale2 += q2;
        auto pressione = [&](double q) {
            return q == 0 ? std::string() : str_reale(erogatore.perdita(q) / 9810, 7, 3);
        };
        std::string riga = cella(str_intero(ut.ramo, 4), 7) + cella(str_intero(ut.nodo, 4), 7) +
                           cella(str_intero(ut.codice, 3), 7) + cella(str_reale(q1, 7, 1), 7) +
                           cella(str_reale(q2, 7, 1), 7) + cella(pressione(q1), 7) + cella(pressione(q2), 7);
        scrivi_riga_tabulato(utf8_sinistra(riga, 80));
    }
    totale1 = senza_residui(totale1);
    totale2 = senza_residui(totale2);
    scrivi_riga_tabulato("totali [l/m]  " + cella(str_reale(totale1, 7, 1), 7) +
                         cella(str_reale(totale2, 7, 1), 7));
    scrivi_riga_tabulato("totali [mc/h] " + cella(str_reale(totale1 * 0.06, 7, 1), 7) +
                         cella(str_reale(totale2 * 0.06, 7, 1), 7));
}

}  // namespace idraven
