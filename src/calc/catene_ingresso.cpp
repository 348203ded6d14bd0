/*
 * Builds one chain of branches per inlet, then the paths and derivations that run from users or
 * outlets toward an inlet (or away from it in suction and drain networks).
 * costruisci_catene_ingresso fills reti_ingresso and marks their branches in_ingresso; the path
 * builders then start new entries in percorsi and derivazioni, and passo_percorso extends the path
 * numbered num_percorsi. controlla_percorsi_ingresso reads both tables afterwards, so it needs the
 * chains built first. All walks read the rami_nodo slots that rami_al_nodo fills.
 */
#include "calc/catene_ingresso.h"

#include <algorithm>
#include <string>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/flussi_aria.h"
#include "calc/geometria_rete.h"
#include "calc/percorsi.h"
#include "calc/sottoreti.h"
#include "components/dimensionamento_rami.h"
#include "components/rami_al_nodo.h"

namespace idraven {

namespace {

// Two passes let a chain take over another chain that was itself extended in the first pass.
constexpr int passaggi_unione = 2;
constexpr int rami_passo = 10;  // slots of rami_nodo a step looks at

// Keeps loops over inlets inside the table when num_ingressi is negative or too large.
int ingressi_in_tabella() { return std::clamp<int>(num_ingressi, 0, max_ingressi); }

// No walk takes a branch that its chain already holds: two inlets drawn head to head (or a
// branch closed on one node) would otherwise make a chain run back over its own branches.

// First walk: from the inlet node along the branches in series, derivations aside.
void prima_camminata(trete& catena, std::int32_t r) {
    // The chain starts at the inlet branch's drawn start node, which becomes nodo[1] and nodoiniz.
    std::int32_t n = rami[r].nodo_iniz;
    catena.addramo(r);
    catena.addnodo(n);
    catena.nodoiniz = static_cast<std::uint16_t>(n);
    rami[r].in_ingresso = 1;
    for (int passo = 1; passo <= passi_catena_ingresso; ++passo) {
        // The node is advanced before the stop test, so nodofinale ends as the node where the
        // series breaks (the feed node), not the last node added.
        n = altro_nodo_ramo(r, n);
        std::uint16_t conto = 0;
        rami_al_nodo(n, r, conto, 1, 0, 1, 0);
        // Stops at a derivation (conto other than 1), at a dangling end (n 0), or on a branch the
        // chain already holds; passi_catena_ingresso bounds the walk.
        if (n == 0 || conto != 1 || catena.appartieneramo(rami_nodo[1])) break;
        r = rami_nodo[1];
        rami[r].in_ingresso = 1;
        catena.addramo(r);
        catena.addnodo(n);
    }
    catena.nodofinale = static_cast<std::uint16_t>(n);
}

// Second walk: on from the feed node, past the nodes where only other inlets' chains join.
void seconda_camminata(trete& catena) {
    std::int32_t n = catena.nodofinale;
    std::int32_t r = catena.ramo[catena.nr];
    // Unlike the first walk, here the node is added before advancing, and rami_al_nodo is called
    // with its fourth flag set.
    for (int passo = 1; passo <= passi_catena_ingresso; ++passo) {
        std::uint16_t conto = 0;
        rami_al_nodo(n, r, conto, 1, 1, 1, 0);
        if (n == 0 || conto != 1 || catena.appartieneramo(rami_nodo[1])) break;
        r = rami_nodo[1];
        catena.addramo(r);
        catena.addnodo(n);
        n = altro_nodo_ramo(r, n);
    }
    catena.nodofinale = static_cast<std::uint16_t>(n);
}

// A chain whose feed node lies on another chain takes over that chain from the node on.
void unisci_catene(int ingressi) {
    // For each ordered pair (i, l), chain i takes over chain l when its feed node f lies on l;
    // cercapsznodo returns 0 when it does not.
    for (int passaggio = 1; passaggio <= passaggi_unione; ++passaggio)
        for (int i = 1; i <= ingressi; ++i)
            for (int l = 1; l <= ingressi; ++l) {
                if (l == i) continue;
                trete& catena = reti_ingresso[i];
                const trete& altra = reti_ingresso[l];
                std::int32_t f = catena.nodofinale;
                if (f == 0) continue;
                const std::uint16_t p = altra.cercapsznodo(f);
                if (p == 0) continue;
                // Copies l's branches from position p to its end, advancing f along each one, and
                // stops at the first branch chain i already holds.
                for (int m = p; m <= altra.nr; ++m) {
                    const std::int32_t r = altra.ramo[m];
                    if (catena.appartieneramo(r)) break;
                    catena.addramo(r);
                    catena.addnodo(f);
                    f = altro_nodo_ramo(r, f);
                    catena.nodofinale = static_cast<std::uint16_t>(f);
                }
            }
}

// A new path and derivation for the one-way chain that starts at node n with branch r.
void catena_senso_unico(std::uint8_t mandata, std::int32_t n, std::int32_t r, std::uint8_t traccia) {
    // A full table writes its message and adds nothing; both limits are checked before either
    // counter moves.
    if (num_percorsi >= max_percorsi) {
        tabella_piena("percorsi", max_percorsi);
        return;
    }
    if (num_derivazioni >= max_sottoreti) {
        tabella_piena("derivazioni", max_sottoreti);
        return;
    }
    ++num_percorsi;
    percorsi[num_percorsi] = tpercorso{};
    percorsi[num_percorsi].nodo_finale = static_cast<std::int16_t>(n);
    aggiungi_ramo_percorso(num_percorsi, r);
    if (traccia == 1)
        scrivi_riga_tabulato("percORSO =" + str_intero(num_percorsi, 3) +
                             "nodo iniziale=" + str_intero(n, 3));

    trete& derivazione = derivazioni[++num_derivazioni];
    derivazione.azzera();
    derivazione.addramo(r);
    rami[r].in_derivazione = 1;
    derivazione.addnodo(n);
    derivazione.mandata = mandata == 1;

    // In supply (mandata 1) the walk goes against the branch's drawing, from nodo_fin toward
    // nodo_iniz; otherwise it follows the drawing.
    n = mandata == 1 ? rami[r].nodo_iniz : rami[r].nodo_fin;
    for (int passo = 1; passo <= passi_catena_senso_unico && n != 0; ++passo) {
        std::uint16_t conto = 0;
        rami_al_nodo(n, r, conto, 0, 0, 1, 0);
        std::int32_t successivo = 0;
        std::int32_t ramo = 0;
        passo_percorso(mandata, n, conto, successivo, ramo);
        // A node with no branch in the walking direction ends the path there.
        if (ramo == 0) break;
        if (traccia == 1)
            scrivi_riga_tabulato("nuovo nodo=" + str_intero(successivo, 4) + " nuovo ramo" +
                                 str_intero(ramo, 4));
        n = successivo;
        r = ramo;
    }
}

}  // namespace

void costruisci_catene_ingresso(std::uint8_t traccia) {
    // Clears every slot, not only the inlets in use, so no chain from an earlier build survives.
    for (int i = 1; i <= max_ingressi; ++i) reti_ingresso[i].azzera();
    const int ingressi = ingressi_in_tabella();

    for (int i = 1; i <= ingressi; ++i) {
        const std::int32_t r = ramo_ingresso[i];
        // An inlet with no valid branch keeps an empty chain (nr 0), which the later steps skip.
        if (r < 1 || r >= max_rami) continue;
        prima_camminata(reti_ingresso[i], r);
    }
    // Drain networks keep only the first walk: no second walk and no merging.
    if (!rete_scarichi()) {
        for (int i = 1; i <= ingressi; ++i)
            if (reti_ingresso[i].nr > 0) seconda_camminata(reti_ingresso[i]);
        if (ingressi >= 2) unisci_catene(ingressi);
    }
    for (int i = 1; i <= ingressi; ++i) {
        const trete& catena = reti_ingresso[i];
        // Branches added by the second walk and the merge are marked here; the first walk marked
        // its own.
        for (int k = 1; k <= catena.nr; ++k) rami[catena.ramo[k]].in_ingresso = 1;
        if (traccia == 1) catena.vedo();
    }
}

void percorsi_mandata_aspirazione(std::uint8_t mandata, std::uint8_t traccia) {
    if (traccia == 1) scrivi_riga_tabulato(mandata == 1 ? "PERCORSI mandata" : "PERCORSI aspirazione");
    if (mandata == 1) {
        // Supply paths start at each outlet node that has a user and a branch ending there.
        // Suction paths start at the first node and branch of each inlet chain.
        const std::int32_t uscite = std::clamp<std::int32_t>(num_nodi_uscita, 0, max_nodi);
        for (std::int32_t k = 1; k <= uscite && stop_calcolo == 0; ++k) {
            const std::int32_t n = nodi_uscita[k];
            std::int32_t r = 0;
            ramo_con_nodo_finale(n, r);
            if (r == 0 || !utenza_al_nodo(n)) continue;
            catena_senso_unico(1, n, r, traccia);
        }
    } else {
        const int ingressi = ingressi_in_tabella();
        for (int k = 1; k <= ingressi && stop_calcolo == 0; ++k) {
            const trete& catena = reti_ingresso[k];
            const std::int32_t n = catena.nodo[1];
            const std::int32_t r = catena.ramo[1];
            if (r == 0 || !utenza_al_nodo(n)) continue;
            catena_senso_unico(0, n, r, traccia);
        }
    }
}

void percorsi_scarichi(std::uint8_t traccia) {
    // A user whose node starts no branch gets no path.
    for (std::int32_t u = 1; u <= num_utenze && stop_calcolo == 0; ++u) {
        const std::int32_t n = utenze[u].nodo;
        std::int32_t r = 0;
        ramo_con_nodo_iniziale(n, r);
        if (r == 0) continue;
        catena_senso_unico(0, n, r, traccia);
    }
}

void passo_percorso(std::uint8_t mandata, std::int32_t nodo, std::uint16_t n, std::int32_t& nodo_successivo,
                    std::int32_t& ramo) {
    nodo_successivo = 0;
    ramo = 0;
    // Only the first n slots, at most ten, are looked at. The first branch drawn into (supply) or
    // out of (otherwise) the node is taken, and ramo_bypass is never taken.
    const int fine = std::min<int>(n, rami_passo);
    for (int k = 1; k <= fine; ++k) {
        const std::int32_t b = rami_nodo[k];
        if (b < 1 || b == ramo_bypass) continue;
        const tramo& t = rami[b];
        if ((mandata == 1 ? t.nodo_fin : t.nodo_iniz) != nodo) continue;
        aggiungi_ramo_percorso(num_percorsi, b);
        nodo_successivo = mandata == 1 ? t.nodo_iniz : t.nodo_fin;
        ramo = b;
        return;
    }
}

void controlla_percorsi_ingresso() {
    const int ingressi = ingressi_in_tabella();
    for (std::int32_t k = 1; k <= num_percorsi; ++k) {
        const tpercorso& p = percorsi[k];
        if (p.chiuso == 1) continue;
        // A num_rami outside 1..max_rami_percorso gives r 0, which matches no inlet, so that path
        // is always reported.
        const std::int32_t r = p.num_rami >= 1 && p.num_rami <= max_rami_percorso ? p.rami[p.num_rami] : 0;
        bool ingresso = false;
        // An open path must end on the first branch of some inlet chain; closed paths are skipped.
        for (int i = 1; i <= ingressi && !ingresso; ++i) ingresso = r != 0 && reti_ingresso[i].ramo[1] == r;
        if (!ingresso)
            scrivi_riga_tabulato("percorso=" + str_intero(k, 4) + " ultimo ramo=" + str_intero(r, 4) +
                                 " non è ramo ingresso!");
    }
}

}  // namespace idraven
