/*
 * Builds the tables of the network's shape and offers the node and branch look-ups that later
 * passes use. stampa_geometria_rete must run first: it counts each node's entering and leaving
 * branches, builds the per-node branch table, and picks the inlets (marking their branches
 * in_ingresso), the exits and the triple points. rami_al_nodo_filtrati and copia_rami_nodo then
 * read that table and those branch marks. They, like percorsi_al_nodo, write their answer into the
 * shared rami_nodo buffer, so a caller must read it before the next such call.
 */
#include "calc/geometria_rete.h"

#include <algorithm>
#include <cmath>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/catene_ingresso.h"
#include "calc/sottoreti.h"
#include "calc/statistiche_geometria.h"
#include "components/diffusori.h"
#include "components/dimensionamento_rami.h"
#include "input/controlli_input.h"
#include "input/valori_comandi.h"

namespace idraven {

vettore<std::uint8_t, 5000> nodi_visitati;
vettore<std::uint16_t, 5000> rami_entranti;
vettore<std::uint16_t, 5000> rami_uscenti;
vettore<std::uint16_t, max_ingressi> nodo_ingresso;
vettore<std::uint16_t, max_ingressi> ramo_ingresso;
vettore<std::uint16_t, 5000> nodi_uscita;
std::int32_t num_nodi_uscita = 0;
vettore<tpunto_triplo, max_punti_tripli> punti_tripli;
std::uint16_t num_punti_tripli = 0;
std::uint16_t ingresso_corrente = 0;

void tabella_piena(const std::string& cosa, int capacita) {
    interrompi_calcolo("tabella " + cosa + " piena: oltre " + std::to_string(capacita) +
                       ", calcolo interrotto");
}

void stampa_geometria_rete(std::uint8_t stampa) {
    controlla_collegamenti();
    num_derivazioni = 0;
    for (int i = 1; i <= max_nodi; ++i) nodi_visitati[i] = 0;
    num_ingressi = 0;
    num_nodi_uscita = 0;
    // Both counts are capped at the table sizes, so nodes or branches beyond them are never
    // counted, listed or checked.
    const std::int32_t n_nodi = std::min<std::int32_t>(num_nodi, max_nodi);
    const std::int32_t n_rami = std::min<std::int32_t>(num_rami, max_rami);
    for (std::int32_t j = 1; j <= n_nodi; ++j) {
        nodi_uscita[j] = 0;
        rami_entranti[j] = 0;
        rami_uscenti[j] = 0;
    }

    // A branch with an end at node 0 adds to neither end's degree.
    for (std::int32_t r = 1; r <= n_rami; ++r) {
        const tramo& b = rami[r];
        if (b.nodo_iniz == 0 || b.nodo_fin == 0) continue;
        if (b.nodo_fin >= 1 && b.nodo_fin <= n_nodi) ++rami_entranti[b.nodo_fin];
        if (b.nodo_iniz >= 1 && b.nodo_iniz <= n_nodi) ++rami_uscenti[b.nodo_iniz];
    }

    costruisci_tabella_rami_nodo();
    // The table keeps 8 branches a node: a node with more would be walked without some.
    for (std::int32_t r = 1; r <= n_rami; ++r) {
        for (const std::int32_t j : {rami[r].nodo_iniz, rami[r].nodo_fin}) {
            if (j < 1 || j > n_nodi || tabella_rami_nodo[j].num < max_rami_per_nodo) continue;
            const trami_nodo& t = tabella_rami_nodo[j];
            if (r > t.rami[t.num] && stop_calcolo == 0) {
                scrivi_riga_rossa("nodo " + std::to_string(j) + " con oltre " +
                                  std::to_string(max_rami_per_nodo) + " rami, calcolo interrotto");
                stop_calcolo = 1;
            }
        }
    }

    // An inlet is a node with no entering branch and exactly one leaving branch. Its branch is the
    // first one rami_al_nodo lists there, and a node is skipped when that branch has error code 4.
    for (std::int32_t j = 1; j <= n_nodi; ++j) {
        if (rami_entranti[j] != 0 || rami_uscenti[j] != 1) continue;
        std::uint16_t n = 0;
        rami_al_nodo(j, 0, n, 0, 0, 0, 0);
        const std::uint16_t r = n > 0 ? rami_nodo[1] : 0;
        if (r == 0 || errori_rami[r] == 4) continue;
        // Once max_ingressi inlets are stored, the calculation is stopped and any later candidates
        // are not looked at.
        if (num_ingressi >= max_ingressi) {
            tabella_piena("ingressi", max_ingressi);
            break;
        }
        ++num_ingressi;
        nodo_ingresso[num_ingressi] = static_cast<std::uint16_t>(j);
        ramo_ingresso[num_ingressi] = r;
        rami[r].in_ingresso = 1;
    }

    statistiche_rami("prima trova ingressi", stampa);
    costruisci_catene_ingresso(stampa);

    // An exit is the mirror of an inlet: one entering branch and none leaving. Exits and inlets
    // together make num_nodi_esterni.
    for (std::int32_t j = 1; j <= n_nodi; ++j)
        if (rami_entranti[j] == 1 && rami_uscenti[j] == 0)
            nodi_uscita[++num_nodi_uscita] = static_cast<std::uint16_t>(j);
    num_nodi_esterni = num_nodi_uscita + num_ingressi;

    // The riser marks are cleared only after the inlet chains are built, so those chains never see
    // marks left by an earlier calculation.
    for (std::int32_t r = 1; r <= n_rami; ++r) {
        rami[r].in_montante = 0;
        rami[r].in_montante2 = 0;
    }

    num_punti_tripli = 0;
    for (std::int32_t j = 1; j <= n_nodi; ++j) {
        const trami_nodo& t = tabella_rami_nodo[j];
        // Any node with three or more stored branches becomes a triple point, and its branch list
        // is copied in the table's order.
        if (t.num <= 2) continue;
        if (num_punti_tripli >= max_punti_tripli) {
            tabella_piena("punti tripli", max_punti_tripli);
            break;
        }
        tpunto_triplo& p = punti_tripli[++num_punti_tripli];
        p = tpunto_triplo{};
        p.nodo = static_cast<std::uint16_t>(j);
        p.num = t.num;
        for (int i = 1; i <= t.num; ++i) p.rami[i] = t.rami[i];
    }
}

void rami_al_nodo_filtrati(std::int32_t nodo, std::int32_t ramo, std::uint16_t& n,
                           std::uint8_t escludi_derivazioni, std::uint8_t escludi_ingressi,
                           std::uint8_t escludi_ramo, std::uint8_t escludi_montanti,
                           std::uint8_t escludi_montanti2) {
    n = 0;
    // For node 0, n is 0 and rami_nodo is left untouched. A node outside 1..max_nodi still gets
    // its slots zeroed below.
    if (nodo == 0) return;
    if (nodo >= 1 && nodo <= max_nodi) {
        const trami_nodo& t = tabella_rami_nodo[nodo];
        for (int i = 1; i <= t.num; ++i) {
            const std::uint16_t r = t.rami[i];
            if (r < 1) continue;
            const tramo& b = rami[r];
            // Each filter applies only when its flag is exactly 1. The given branch is excluded
            // only when ramo is above 0.
            if (escludi_ramo == 1 && ramo > 0 && r == ramo) continue;
            if (escludi_ingressi == 1 && b.in_ingresso == 1) continue;
            if (escludi_derivazioni == 1 && b.in_derivazione == 1) continue;
            if (escludi_montanti == 1 && b.in_montante == 1) continue;
            if (escludi_montanti2 == 1 && b.in_montante2 == 1) continue;
            rami_nodo[++n] = r;
        }
    }
    // Slots after the last kept branch are zeroed, so a caller reading up to max_rami_per_nodo
    // finds no branches left from an earlier call.
    for (int i = n + 1; i <= max_rami_per_nodo; ++i) rami_nodo[i] = 0;
}

void copia_rami_nodo(std::int32_t nodo, std::uint16_t& n) {
    // An out-of-range node leaves both n and rami_nodo as they were.
    if (nodo < 1 || nodo > max_nodi) return;
    const trami_nodo& t = tabella_rami_nodo[nodo];
    n = t.num;
    for (int i = 1; i <= max_rami_per_nodo; ++i) rami_nodo[i] = i <= t.num ? t.rami[i] : 0;
}

std::int32_t altro_nodo_ramo(std::int32_t ramo, std::int32_t nodo) {
    if (ramo < 1 || ramo >= max_rami) return 0;
    const tramo& b = rami[ramo];
    // When nodo is neither end, the start node is returned. nodo_oltre_ramo gives 0 in that case.
    return nodo == b.nodo_iniz ? b.nodo_fin : b.nodo_iniz;
}

std::int32_t nodo_oltre_ramo(std::int32_t ramo, std::int32_t nodo) {
    if (ramo < 1 || ramo > num_rami || ramo > max_rami || nodo == 0) return 0;
    const tramo& b = rami[ramo];
    if (b.nodo_iniz == nodo) return b.nodo_fin;
    if (b.nodo_fin == nodo) return b.nodo_iniz;
    return 0;
}

double distanza_nodi(std::int32_t a, std::int32_t b) {
    if (a < 1 || a > max_nodi || b < 1 || b > max_nodi) return 0;
    const double dx = nodi[b].x - nodi[a].x;
    const double dy = nodi[b].y - nodi[a].y;
    return std::sqrt(dx * dx + dy * dy);
}

bool rami_allineati(std::int32_t ramo1, std::int32_t ramo2, std::uint8_t traccia) {
    const double a1 = angolo_ramo(ramo1);
    const double a2 = angolo_ramo(ramo2);
    if (traccia == 1) scrivi_riga_tabulato("a1=" + str_reale(a1, 8, 2) + " a2=" + str_reale(a2, 8, 2));
    const double d = std::fabs(a1 - a2);
    // d is checked in three bands, so opposite directions count as in line too. For example, 5 and
    // 355 give d = 350, which falls in the 340..380 band, and 0 and 180 give d = 180, which is in
    // line.
    return d < 20 || (d > 160 && d < 200) || (d > 340 && d < 380);
}

bool utenza_al_nodo(std::int32_t nodo) { return cerca_utenza_nodo(nodo) > 0; }

std::int32_t cerca_utenza_nodo(std::int32_t nodo) { return prima_utenza_nodo(nodo); }

std::int32_t cerca_utenza_nodo_cad(std::int32_t nodo) { return cerca_utenza_nodo(nodo); }

void somma_portata_utenza_nodo(std::int32_t nodo, double& somma, std::int32_t& codice) {
    somma = 0;
    const std::int32_t i = cerca_utenza_nodo(nodo);
    if (i == 0) return;
    somma = portata_erogatore(i);  // both halves of an outlet split in a closed chain
    codice = utenze[i].codice;
}

void perdita_bocchetta_nodo(std::int32_t nodo, double& perdita) {
    // Outside air networks perdita is left unchanged. Otherwise each matching user overwrites it,
    // so the last one wins.
    if (!rete_aeraulica()) return;
    for (std::int32_t i = 1; i <= num_utenze; ++i)
        if (utenze[i].nodo == nodo) perdita = perdita_bocchetta(utenze[i].codice, utenze[i].portata_utenza);
}

void percorsi_al_nodo(std::int32_t nodo, std::uint16_t& n) {
    n = 0;
    // Path numbers go into rami_nodo, the same buffer the branch look-ups fill.
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        if (percorsi[p].nodo_finale != nodo) continue;
        if (n < 10) ++n;
        rami_nodo[n] = static_cast<std::uint16_t>(p);
    }
}

void aggiungi_portata_utenza_nodo(std::int32_t /*percorso*/, std::int32_t nodo, double q) {
    const std::int32_t i = cerca_utenza_nodo(nodo);
    // The path number is not used: the flow goes to the node's first user, if there is one.
    if (i > 0) utenze[i].portata_utenza += q;
}

bool maglia_contiene_ramo(std::int32_t maglia, std::int32_t ramo) {
    if (maglia < 1 || maglia > max_sottoreti) return false;
    const trete& m = maglie[maglia];
    for (int i = 1; i <= m.nr; ++i)
        if (m.ramo[i] == ramo) return true;
    return false;
}

void pulisci_marche_anelli() {
    // Only the loop mark is cleared, and only when maglie_con_ramo finds no loop holding the
    // branch. A branch that is still in a loop keeps its mark.
    for (std::int32_t r = 1; r <= num_rami; ++r)
        if (rami[r].in_maglia == 1 && !maglie_con_ramo(r)) rami[r].in_maglia = 0;
}

void marca_nodo(std::int32_t n) {
    if (n >= 1 && n <= max_nodi) nodi_visitati[n] = 1;
}

void marca_ramo(std::int32_t n) {
    if (n >= 1 && n <= max_rami) rami_visitati[n] = 1;
}

void azzera_marche_visita() {
    // One bound serves both arrays: the larger of the two counts, capped at 5000.
    const std::int32_t fine = std::min<std::int32_t>(std::max(num_rami, num_nodi), 5000);
    for (std::int32_t i = 1; i <= fine; ++i) {
        nodi_visitati[i] = 0;
        rami_visitati[i] = 0;
    }
}

}  // namespace idraven
