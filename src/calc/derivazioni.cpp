/*
 * Finds the network's derivations and risers by walking node to node with rami_al_nodo, which
 * fills the shared rami_nodo list that each step then reads. Open derivations run from each exit
 * node back to the first junction and are stored junction end first. Closed derivations start from
 * in-line two-branch nodes left unvisited, run between two junctions, are appended after the open
 * sets and are then oriented toward their middle. Risers follow single-branch steps from the
 * derivations' first junctions. cerca_derivazioni_aperte and azzera_montanti clear the shared
 * visit marks, so each starts a fresh search.
 */
#include "calc/derivazioni.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/rami_al_nodo.h"

namespace idraven {

namespace {

bool ramo_ammesso(std::int32_t r) { return r >= 1 && r <= max_rami; }
bool insieme_ammesso(std::int32_t n) { return n >= 1 && n <= max_sottoreti; }

// Room for one more set of `cosa` (counted by `conto`); otherwise the calculation ends.
bool posto_per_insieme(std::uint16_t conto, const char* cosa) {
    if (conto < max_sottoreti) return true;
    tabella_piena(cosa, max_sottoreti);
    return false;
}

// Of the two branches listed at a node, the one that is not `ramo`.
std::uint16_t altro_ramo_elencato(std::int32_t ramo) {
    // Reads the list left by the latest rami_al_nodo call, so it means something only right after
    // one; when neither listed branch is ramo it gives the first.
    return rami_nodo[1] != ramo ? rami_nodo[1] : rami_nodo[2];
}

void scambia_estremi(std::int32_t r) { std::swap(rami[r].nodo_iniz, rami[r].nodo_fin); }

}  // namespace

void aggiungi_nodo_derivazione(std::int32_t n, std::int32_t nodo) {
    if (n == 0 || nodo == 0 || !insieme_ammesso(n)) return;
    derivazioni[n].addnodo(nodo);
}

void aggiungi_ramo_derivazione(std::int32_t n, std::int32_t ramo) {
    if (n == 0 || ramo == 0 || !insieme_ammesso(n)) return;
    derivazioni[n].addramo(ramo);
    // The list takes any nonzero branch, but only an in-range branch gets its mark.
    if (ramo_ammesso(ramo)) rami[ramo].in_derivazione = 1;
}

void aggiungi_ramo_derivazione_chiusa(std::int32_t n, std::int32_t ramo) {
    if (n == 0 || ramo == 0 || !insieme_ammesso(n)) return;
    derivazioni[n].addramo(ramo);
    if (ramo_ammesso(ramo)) rami[ramo].derivazione_chiusa = 1;
}

void inverti_derivazione(std::int32_t n) {
    if (!insieme_ammesso(n)) return;
    trete& d = derivazioni[n];
    // Swaps pairs from both ends: with nr = 5, pairs (1,5) and (2,4) swap and 3 stays. Nodes are
    // reversed over their own count, which in an open derivation is one more than the branches.
    for (int i = 1, j = d.nr; i < j; ++i, --j) std::swap(d.ramo[i], d.ramo[j]);
    for (int i = 1, j = d.nodi_memorizzati(); i < j; ++i, --j) std::swap(d.nodo[i], d.nodo[j]);
}

void cerca_derivazioni_aperte(std::uint8_t /*traccia*/) {
    azzera_marche_visita();
    // Both counts restart here; the closed search later appends its sets after these.
    num_derivazioni = 0;
    num_utenze = 0;
    for (std::int32_t i = 1; i <= num_nodi_uscita; ++i) {
        // A full table stops the search, so the remaining exit nodes get no derivation.
        if (!posto_per_insieme(num_derivazioni, "derivazioni")) break;
        ++num_derivazioni;
        derivazioni[num_derivazioni].azzera();
        costruisci_derivazione_aperta(nodi_uscita[i], num_derivazioni);
    }
    // Clamped so that a branch count larger than the table is never read past its end.
    const std::int32_t n_rami = std::min<std::int32_t>(num_rami, max_rami);
    for (std::int32_t r = 1; r <= n_rami; ++r) {
        rami[r].in_montante = 0;
        rami[r].in_montante2 = 0;
        rami[r].derivazione_chiusa = 0;
    }
}

void costruisci_derivazione_aperta(std::int32_t nodo, std::int32_t n) {
    if (!insieme_ammesso(n)) return;
    trete& d = derivazioni[n];
    marca_nodo(nodo);
    d.nodofinale = static_cast<std::uint16_t>(nodo);
    d.tipo = 1;
    std::int32_t c = nodo;
    std::int32_t p = 0;
    int passi = 0;
    bool finita = false;
    do {
        std::uint16_t k = 0;
        rami_al_nodo(c, p, k, 0, 0, 0, 0);
        ++passi;
        // Each step adds its node before its branch, so the lists read node, branch, node and end
        // on the node where the walk stopped: three branches come with four nodes.
        aggiungi_nodo_derivazione(n, c);
        if (k == 1 && rami_nodo[1] != p) {
            // the exit node, the end of its only branch
            p = rami_nodo[1];
            // The step goes to the branch's nodo_iniz, not to the other end of the current node.
            c = rami[p].nodo_iniz;
        } else if (k == 2) {
            p = altro_ramo_elencato(p);
            c = altro_nodo_ramo(p, c);
        } else {
            // k >= 3: the junction; k = 1: the other dead end of the chain (the branch just
            // added); k = 0: nothing to follow
            if (k >= 3) d.nodoiniz = static_cast<std::uint16_t>(c);
            finita = true;
            break;
        }
        aggiungi_ramo_derivazione(n, p);
    } while (passi <= max_passi_derivazione_aperta);
    if (!finita)
        interrompi_calcolo("derivazione aperta dal nodo " + str_intero(nodo) + " oltre " +
                           str_intero(max_passi_derivazione_aperta) + " rami, calcolo interrotto");
    // Reversed even after a cut walk, so the junction end comes first whenever the walk reached
    // one.
    inverti_derivazione(n);
}

void cerca_nodo_triplo_in_linea(std::int32_t ramo, std::int32_t nodo, std::int32_t& ramo_trovato,
                                std::int32_t& nodo_trovato) {
    ramo_trovato = 0;
    nodo_trovato = 0;
    std::int32_t r = ramo;
    std::int32_t c = nodo;
    for (int passi = 1; passi <= max_rami_derivazione_chiusa; ++passi) {
        c = altro_nodo_ramo(r, c);
        std::uint16_t k = 0;
        rami_al_nodo(c, r, k, 0, 0, 0, 0);
        // rami_al_nodo counts the arrival branch too, so k = 2 is a pass-through node and k < 2 is
        // a dead end.
        if (c == 0 || k < 2) return;
        if (k > 2) {
            ramo_trovato = r;
            nodo_trovato = c;
            return;
        }
        r = altro_ramo_elencato(r);
    }
}

void cerca_derivazioni_chiuse(std::uint8_t /*traccia*/) {
    const std::int32_t n_nodi = std::min<std::int32_t>(num_nodi, max_nodi);
    for (std::int32_t i = 1; i <= n_nodi; ++i) {
        // Only an unvisited node with exactly two branches starts a search, and only when neither
        // branch is in an inlet chain, r1 is in no derivation, and the two branches are aligned.
        if (nodi_visitati[i] != 0) continue;
        std::uint16_t k = 0;
        rami_al_nodo(i, 0, k, 0, 0, 0, 0);
        if (k != 2) continue;
        const std::int32_t r1 = rami_nodo[1];
        const std::int32_t r2 = rami_nodo[2];
        if (rami[r1].in_ingresso == 1 || rami[r2].in_ingresso == 1) continue;
        std::uint16_t posizione = 0;
        std::uint16_t derivazione = 0;
        cerca_derivazione_ramo(r1, posizione, derivazione);
        if (derivazione > 0) continue;
        if (!rami_allineati(r1, r2, 0)) continue;
        std::int32_t ramo_trovato = 0;
        std::int32_t nodo_trovato = 0;
        // The look-up runs away from node i along r1. The derivation is then built back from the
        // junction it found, so it passes through i and goes on to the junction on the other side.
        cerca_nodo_triplo_in_linea(r1, i, ramo_trovato, nodo_trovato);
        if (nodo_trovato == 0) continue;
        if (!posto_per_insieme(num_derivazioni, "derivazioni")) break;
        ++num_derivazioni;
        derivazioni[num_derivazioni].azzera();
        std::uint8_t esito = 0;
        // esito is not read, because a withdrawn derivation has already given its number back.
        costruisci_derivazione_chiusa(ramo_trovato, nodo_trovato, num_derivazioni, esito);
    }
}

void costruisci_derivazione_chiusa(std::int32_t ramo, std::int32_t nodo, std::int32_t n,
                                   std::uint8_t& esito) {
    esito = 0;
    if (!insieme_ammesso(n)) return;
    // Both marking flags are 0 for the walks here; azzera_montanti sets marca_montanti back to 1.
    marca_montanti = 0;
    marca_maglie = 0;
    trete& d = derivazioni[n];
    d.tipo = 2;
    d.chiusa = true;
    d.nodoiniz = static_cast<std::uint16_t>(nodo);
    marca_nodo(nodo);
    // esito stays 1 for a dead end or a cut walk; only a withdrawal sets it back to 0.
    esito = 1;
    std::int32_t r = ramo;
    std::int32_t c = nodo;
    for (int passi = 1;; ++passi) {
        c = altro_nodo_ramo(r, c);
        if (derivazione_con_nodo(c)) {
            // withdrawn: its branches lose their marks, its visited nodes stay visited
            for (int j = 1; j <= d.nr; ++j) {
                if (!ramo_ammesso(d.ramo[j])) continue;
                rami[d.ramo[j]].in_derivazione = 0;
                rami[d.ramo[j]].derivazione_chiusa = 0;
            }
            // Dropping the count frees number n only because n is the last set, as
            // cerca_derivazioni_chiuse passes it.
            if (num_derivazioni > 0) --num_derivazioni;
            esito = 0;
            return;
        }
        std::uint16_t k = 0;
        rami_al_nodo(c, r, k, 0, 0, 0, 0);
        // Back at its own first junction (a ring on one node): that is the far junction, even
        // where the first branch, already marked, has dropped out of the count.
        if (c == nodo && k == 2) k = 3;
        if (k <= 1) {
            // a dead end: no far junction, no orientation
            aggiungi_nodo_derivazione(n, c);
            aggiungi_ramo_derivazione_chiusa(n, r);
            return;
        }
        if (k >= 3) {
            aggiungi_ramo_derivazione_chiusa(n, r);
            // Only a walk that reaches a junction gets a nodofinale; the node list holds just the
            // nodes between the two junctions.
            d.nodofinale = static_cast<std::uint16_t>(c);
            marca_nodo(c);
            orienta_derivazione_chiusa(n);
            return;
        }
        // the chain goes on past the last branch a closed derivation holds
        const bool oltre_limite = passi >= max_rami_derivazione_chiusa;
        // At the limit the calculation is stopped, yet the current branch is still added and the
        // derivation oriented before returning.
        if (oltre_limite)
            interrompi_calcolo("derivazione chiusa dal nodo " + str_intero(nodo) + " oltre " +
                               str_intero(max_rami_derivazione_chiusa) + " rami, calcolo interrotto");
        aggiungi_nodo_derivazione(n, c);
        aggiungi_ramo_derivazione_chiusa(n, r);
        r = altro_ramo_elencato(r);
        marca_ramo(r);
        marca_nodo(c);
        if (oltre_limite) {
            orienta_derivazione_chiusa(n);
            return;
        }
    }
}

void orienta_derivazione_chiusa(std::int32_t n) {
    if (!insieme_ammesso(n)) return;
    const trete& d = derivazioni[n];
    // With nr = 5, meta = 2: branches 1 and 2 leave nodoiniz, and branches 3 to 5 are turned
    // toward it, so both ends feed the node between branches 2 and 3. With nr = 1, meta = 0 and
    // the one branch points toward nodoiniz.
    const int meta = d.nr / 2;
    std::int32_t corrente = d.nodoiniz;
    for (int j = 1; j <= d.nr; ++j) {
        const std::int32_t r = d.ramo[j];
        if (!ramo_ammesso(r)) continue;
        // Taken before any swap; a swap only changes the order of the branch's ends, not which
        // node is the other one.
        const std::int32_t prossimo = altro_nodo_ramo(r, corrente);
        // the first half points away from the first junction, the rest toward the middle
        if (j <= meta ? rami[r].nodo_fin == corrente : rami[r].nodo_iniz == corrente) scambia_estremi(r);
        corrente = prossimo;
    }
}

void azzera_montanti() {
    // the risers beyond toccati() hold the reset state already
    for (int i = 1; i <= montanti.toccati(); ++i) {
        trete& m = montanti[i];
        m.nr = 0;
        m.nn = 0;
        m.nodoiniz = 0;
        m.nodofinale = 0;
        m.numingr = 0;
        m.ramo.riempi(0);
        m.nodo.riempi(0);
    }
    sottoreti_modificate();
    const std::int32_t n_rami = std::min<std::int32_t>(num_rami, max_rami);
    for (std::int32_t r = 1; r <= n_rami; ++r) {
        rami[r].in_montante = 0;
        rami[r].in_montante2 = 0;
    }
    num_montanti = 0;
    marca_montanti = 1;
    marca_maglie = 0;
    // Visit marks are cleared last, so no junction counts as visited when cerca_montanti begins.
    azzera_marche_visita();
}

void cerca_montanti(std::uint8_t /*traccia*/) {
    azzera_montanti();
    for (int d = 1; d <= std::min<int>(num_derivazioni, max_sottoreti); ++d) {
        const trete& der = derivazioni[d];
        const std::int32_t s = der.nodoiniz;
        // A derivation with no first junction is skipped, as are an out-of-table node and a
        // junction already marked by an earlier riser walk, since each walk marks its start node
        // at its first step.
        if (s == 0 || s > max_nodi || nodi_visitati[s] != 0) continue;
        std::int32_t c = s;
        // The derivation's last listed branch goes to the first rami_al_nodo call as p.
        std::int32_t p = der.nr > 0 ? der.ramo[der.nr] : 0;
        trete* m = nullptr;
        int passi = 0;
        bool finito = false;
        while (!finito && passi < max_passi_montante) {
            ++passi;
            const bool inizio = passi == 1;
            if (inizio && nodo_finale_ingresso_corrente(s) == s) break;
            std::uint16_t k = 0;
            rami_al_nodo(c, p, k, 1, 1, 1, 1);
            if (inizio && k > 1) break;  // a real branching point: no riser
            const bool fine_alimentazione = k <= 1 && nodo_finale_ingresso_corrente(c) == c;
            // m is set by now: every first pass either leaves the loop or allocates a riser.
            if (!inizio && (k >= 2 || k == 0 || fine_alimentazione)) {
                // a junction, the feed node of the inlet, or nothing left to follow
                m->nodofinale = static_cast<std::uint16_t>(c);
                m->addnodo(c);
                finito = true;
                break;
            }
            if (k == 0) break;  // nothing leaves the start node
            if (inizio) {
                // A full riser table ends the whole search, not just this derivation.
                if (!posto_per_insieme(num_montanti, "montanti")) return;
                ++num_montanti;
                m = &montanti[num_montanti];
                m->nodoiniz = static_cast<std::uint16_t>(s);
                m->tipo = 1;
            } else {
                // nodofinale follows the walk, so a riser cut by c = 0 or by the step limit still
                // has an end node.
                m->nodofinale = static_cast<std::uint16_t>(c);
            }
            // Past the checks k is 1, so the single listed branch is the one to follow.
            p = rami_nodo[1];
            m->addramo(p);
            m->addnodo(c);
            marca_nodo(c);
            c = altro_nodo_ramo(p, c);
            if (c == 0) finito = true;
        }
        if (!finito && m != nullptr) {
            // A riser cut by the step limit has its listed nodes marked before the calculation is
            // stopped.
            for (int j = 1; j <= m->nodi_memorizzati(); ++j) marca_nodo(m->nodo[j]);
            interrompi_calcolo("montante dal nodo " + str_intero(s) + " oltre " +
                               str_intero(max_passi_montante) + " rami, calcolo interrotto");
        }
    }
}

}  // namespace idraven
