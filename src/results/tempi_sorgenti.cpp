/*
 * Splits each user's flow among the inlets feeding the network, and times the water's travel from
 * them. report_portate_per_sorgente builds the source paths; each runs from a user's branch at
 * rami[1] to an inlet's first branch at rami[num_rami]. It walks each path from the source with
 * complete mixing at every node and sums the results per user and source. It prints four sources
 * per table, then the users' totals, and leaves the lifting power in potenza_sollevamento.
 * report_tempi_percorrenza reads the paths as last built and sums length over velocity along each.
 */
#include "results/tempi_sorgenti.h"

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
#include "calc/geometria_rete.h"
#include "calc/percorsi_sorgente.h"
#include "calc/sottoreti.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
#include "components/rami_al_nodo.h"
#include "results/formattatori_report.h"

namespace idraven {

double potenza_sollevamento = 0;

namespace {

constexpr int max_colonne_sorgenti = 20;  // sources above the 20th share column 20
// Block b covers sources 4b-3..4b (clipped to the column count), so 6 sources give the tables 1-4
// and 5-6.
constexpr int sorgenti_per_blocco = 4;
constexpr int tempi_per_blocco = 8;        // the travel times' sources in one table
constexpr double portata_minima = 0.0001;  // m3/h shown as 0 below it

// One user's flow by source; slot 0 collects the paths that reach no inlet set.
struct tportata_sorgente {
    // Stays 0 when the user's branch is invalid or no path starts at it.
    std::int32_t ramo = 0;
    double totale = 0;
    // Indexed by colonna_percorso; totale, the tables and the power read only 1..colonne, so slot
    // 0 is never shown.
    double da_sorgente[max_colonne_sorgenti + 1] = {};
};

// Source columns shown: num_ingressi, at most 20.
int colonne_sorgenti() { return std::clamp<int>(num_ingressi, 0, max_colonne_sorgenti); }

// The column of the source that path p reaches: 0 when its last branch begins no inlet set.
int colonna_percorso(std::int32_t p) {
    const tpercorso& s = percorsi_sorgente[p];
    if (s.num_rami < 1) return 0;
    // rami[num_rami] is the source end of the path; rami[1] is the user's branch.
    return std::min<int>(ingresso_del_ramo(s.rami[s.num_rami]), max_colonne_sorgenti);
}

// A valid user branch whose source paths are worth scanning.
bool ramo_utenza_valido(std::int32_t ramo) { return ramo >= 1 && ramo <= num_rami; }

// Sources prima..ultima, one table: each user's flow from each source and its share of
// the user's total, then the sources' totals; each source's inlet node and branch below.
void stampa_blocco_sorgenti(const std::vector<tportata_sorgente>& tabella, int b) {
    const int prima = sorgenti_per_blocco * b - (sorgenti_per_blocco - 1);
    const int ultima = std::min(sorgenti_per_blocco * b, colonne_sorgenti());
    campi_tabella campi{{6, "utenza", ""}, {6, "ramo", ""}};
    for (int i = prima; i <= ultima; ++i) {
        campi.push_back({10, "Q sorg" + str_intero(i, 1), "mc/h"});
        campi.push_back({5, "%", ""});
    }
    std::vector<std::string> righe;
    double totali[max_colonne_sorgenti + 1] = {};
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        const tportata_sorgente& t = tabella[static_cast<std::size_t>(u)];
        riga_campi c(campi);
        c.intero(u).intero(t.ramo);
        for (int i = prima; i <= ultima; ++i) {
            double q = t.da_sorgente[i];
            totali[i] += q;  // the column adds the exact share, before the rounding
            // A flow under 0.0001 is shown as 0 with a 0 share, while the column total already
            // holds it.
            if (q < portata_minima) q = 0;
            // The share divides by the user's total over all columns, not just this block's; a
            // user with no flow shows "----".
            c.numero(q, 3).testo_destra(t.totale != 0 ? str_reale(100 * q / t.totale, 3, 0) : "----");
        }
        righe.push_back(c.str());
    }
    riga_campi c(campi);
    c.testo_destra("totale").vuoto();
    for (int i = prima; i <= ultima; ++i) c.numero(totali[i], 3).vuoto();
    righe.push_back(c.str());
    scrivi_tabella_campi("portatesorgenti",
                         "Portate delle utenze per sorgente di alimentazione, sorgenti " +
                             str_intero(prima, 1) + "-" + str_intero(ultima, 1),
                         campi, righe);
    for (int i = prima; i <= ultima; ++i) {
        const trete& ingresso = reti_ingresso[i];
        scrivi_riga_tabulato("sorgente " + str_intero(i, 1) + ": nodo " + str_intero(ingresso.nodoiniz, 1) +
                             " ramo " + str_intero(ingresso.nr >= 1 ? ingresso.ramo[1] : 0, 1));
    }
}

}  // namespace

void azzera_potenza_sollevamento() { potenza_sollevamento = 0; }

std::int32_t ingresso_del_ramo(std::int32_t ramo) {
    if (ramo < 1) return 0;
    // Scans at most max_sottoreti inlets and returns the first match, so a branch that begins two
    // chains reports the lower index.
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(num_ingressi, max_sottoreti); ++i) {
        const trete& s = reti_ingresso[i];
        if (s.nr >= 1 && s.ramo[1] == ramo) return i;
    }
    return 0;
}

std::optional<double> tempo_percorso_sorgente(std::int32_t p) {
    if (p < 1 || p > max_percorsi) return std::nullopt;
    const tpercorso& s = percorsi_sorgente[p];
    double t = 0;
    for (int k = 1; k <= s.num_rami; ++k) {
        const std::int32_t b = s.rami[k];
        if (b < 1 || b > num_rami) return std::nullopt;
        const tramo& r = rami[b];
        const double v = velocita_tubo(r.tubazione, std::fabs(r.portata));
        // !(v > 0) also rejects NaN; one such branch empties the whole time, while a path with no
        // branches gives 0.
        if (!(v > 0)) return std::nullopt;
        t += r.lunghezza / v;
    }
    return t;
}

void ripartisci_portata_nodo(std::int32_t l, std::int32_t c, double& portata) {
    const tramo& rl = rami[l];
    // n is the node at the downstream end of l by the sign of its flow: positive flow runs from
    // nodo_iniz to nodo_fin.
    const std::int32_t n = rl.portata > 0 ? rl.nodo_fin : rl.nodo_iniz;
    std::uint16_t k = 0;
    rami_al_nodo_filtrati(n, l, k, 0, 0, 1, 0, 0);
    double entrante = 0;
    for (int i = 1; i <= k; ++i) {
        const std::int32_t b = rami_nodo[i];
        if (b == c || b < 1 || b > num_rami) continue;
        const tramo& r = rami[b];
        if ((r.portata > 0 && r.nodo_fin == n) || (r.portata < 0 && r.nodo_iniz == n))
            entrante += std::fabs(r.portata);
    }
    // Complete mixing: every branch leaving the node carries the same share of each source
    // as the node receives. c takes its own flow's share: a draw at the node (a user on it)
    // takes its share too and never reaches c.
    const double ricevuta = std::fabs(rl.portata) + entrante;
    // Example: l brings 6 m3/h into n and one other branch brings 4, so ricevuta is 10. If 3 of
    // l's 6 came from the source, frazione is 0.3, and c carrying 5 takes 1.5 from it. With
    // nothing received the share is 0.
    const double frazione = ricevuta > 0 ? portata / ricevuta : 0;
    portata = frazione * std::fabs(rami[c].portata);
}

double portata_percorso_sorgente(std::int32_t p) {
    if (p < 1 || p > max_percorsi) return 0;
    const tpercorso& s = percorsi_sorgente[p];
    const int n = s.num_rami;
    if (n < 1) return 0;
    // Every branch is checked before the walk, so a bad index anywhere yields 0 rather than a
    // partial flow.
    for (int k = 1; k <= n; ++k)
        if (s.rami[k] < 1 || s.rami[k] > num_rami) return 0;
    double portata = std::fabs(rami[s.rami[n]].portata);
    // Starts with the full flow of the source branch, then hands it node by node toward rami[1];
    // each step narrows it to the next branch's share.
    for (int k = n; k >= 2; --k) ripartisci_portata_nodo(s.rami[k], s.rami[k - 1], portata);
    return portata;
}

void report_portate_per_sorgente(std::uint8_t /*traccia*/) {
    // A value from an earlier calculation is never shown as this one's.
    potenza_sollevamento = 0;
    // Clamped so the table is never sized negative or beyond max_utenze; entry 0 is unused.
    const std::int32_t utenti = std::clamp<std::int32_t>(num_utenze, 0, max_utenze);
    std::vector<tportata_sorgente> tabella(static_cast<std::size_t>(utenti) + 1);
    costruisci_percorsi_sorgente(0);
    if (stop_calcolo != 0) return;
    // Either early return leaves no tables and potenza_sollevamento at 0.
    if (num_percorsi < num_percorsi_sorgente) return;

    for (std::int32_t u = 1; u <= utenti; ++u) {
        const std::int32_t ramo = utenze[u].ramo;
        if (!ramo_utenza_valido(ramo)) continue;
        tportata_sorgente& t = tabella[static_cast<std::size_t>(u)];
        // Every path starting at the user's branch adds its flow to its source's column, so
        // several paths to one source add up.
        for (std::int32_t p = 1; p <= num_percorsi_sorgente; ++p) {
            const tpercorso& s = percorsi_sorgente[p];
            if (s.num_rami < 1 || s.rami[1] != ramo) continue;
            t.ramo = ramo;
            t.da_sorgente[colonna_percorso(p)] += portata_percorso_sorgente(p);
        }
    }
    const int colonne = colonne_sorgenti();
    for (std::int32_t u = 1; u <= utenti; ++u) {
        tportata_sorgente& t = tabella[static_cast<std::size_t>(u)];
        t.totale = 0;
        // Slot 0, the flow of paths that reach no inlet, stays out of the total.
        for (int s = 1; s <= colonne; ++s) t.totale += t.da_sorgente[s];
    }

    // Ceiling division: 6 columns give 2 blocks, 0 columns none.
    const int blocchi = (colonne + sorgenti_per_blocco - 1) / sorgenti_per_blocco;
    for (int b = 1; b <= blocchi; ++b) stampa_blocco_sorgenti(tabella, b);

    const campi_tabella campi{{6, "utenza", "", -1}, {6, "ramo", "", -1}, {10, "q", "mc/h", -1}};
    std::vector<std::string> righe;
    double somma = 0;
    for (std::int32_t u = 1; u <= utenti; ++u) {
        const tportata_sorgente& t = tabella[static_cast<std::size_t>(u)];
        riga_campi c(campi);
        righe.push_back(c.intero(u).intero(t.ramo).numero(t.totale, 4).str());
        somma += t.totale;
    }
    scrivi_tabella_campi("totaliutenze", "totali utenze", campi, righe);
    scrivi_riga_tabulato("totale utenze=" + str_reale(somma, 7, 3));
    riga_separatore_tabulato();

    // W per m3/h lifted a metre of the liquid
    const double watt = pascal_per_metro_liquido() / 3600;
    double potenza = 0;
    for (std::int32_t u = 1; u <= utenti; ++u)
        for (int s = 1; s <= colonne; ++s)
            potenza += tabella[static_cast<std::size_t>(u)].da_sorgente[s] * watt *
                       (utenze[u].quota - reti_ingresso[s].piniziale);
    potenza_sollevamento = potenza;
}

void report_tempi_percorrenza() {
    if (!rete_acquedotto()) return;
    const int colonne = colonne_sorgenti();
    const std::int32_t utenti = std::clamp<std::int32_t>(num_utenze, 0, max_utenze);
    // each user's seconds from each source: "----" where a branch of the path has no velocity
    std::vector<std::vector<std::string>> tempi(
        static_cast<std::size_t>(utenti) + 1,
        std::vector<std::string>(static_cast<std::size_t>(colonne) + 1));
    for (std::int32_t j = 1; j <= utenti; ++j) {
        const std::int32_t ramo = utenze[j].ramo;
        if (!ramo_utenza_valido(ramo)) continue;
        for (std::int32_t p = 1; p <= num_percorsi_sorgente; ++p) {
            const tpercorso& s = percorsi_sorgente[p];
            if (s.num_rami < 1 || s.rami[1] != ramo) continue;
            const int c = colonna_percorso(p);
            // Paths reaching no inlet (column 0) are skipped; when two paths join the same user
            // and source, the later one's time stands.
            if (c < 1 || c > colonne) continue;
            const auto t = tempo_percorso_sorgente(p);
            tempi[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)] =
                t ? cifre_in_campo(*t, 8) : "----";
        }
    }
    for (int prima = 1; prima <= colonne; prima += tempi_per_blocco) {
        // Eight sources per table: 10 columns give 1-8 and 9-10.
        const int ultima = std::min(prima + tempi_per_blocco - 1, colonne);
        campi_tabella campi{{6, "utenza", ""}, {6, "ramo", ""}};
        for (int i = prima; i <= ultima; ++i) campi.push_back({8, "sorg" + str_intero(i, 1), "s"});
        std::vector<std::string> righe;
        for (std::int32_t j = 1; j <= utenti; ++j) {
            riga_campi c(campi);
            // Users with an invalid branch still get a row, with blank time cells.
            c.intero(j).intero(utenze[j].ramo);
            for (int i = prima; i <= ultima; ++i)
                c.testo_destra(tempi[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]);
            righe.push_back(c.str());
        }
        scrivi_tabella_campi("tempipercorrenza",
                             "Tempi di percorrenza fra sorgente ed utenza, sorgenti " + str_intero(prima, 1) +
                                 "-" + str_intero(ultima, 1),
                             campi, righe);
    }
    riga_separatore_tabulato();
}

}  // namespace idraven
