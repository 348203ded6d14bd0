/*
 * Answers whether a node is the feed node of the current inlet or the start node of any inlet
 * chain, and finds the loop holding a node together with the exit node of that loop's sub-network.
 * Each look-up returns 0 when nothing matches.
 */
#include "calc/sottoreti.h"

#include <algorithm>

#include "calc/geometria_rete.h"
#include "calc/subreti.h"

namespace idraven {

void cerca_maglia_nodo(std::int32_t nodo, std::uint16_t& posizione, std::uint16_t& maglia,
                       std::uint16_t& uscita) {
    // uscita is cleared first, so it stays 0 when no loop holds the node.
    uscita = 0;
    cerca_maglia_nodo(nodo, posizione, maglia);
    if (maglia > 0) {
        std::uint16_t subrete = 0;
        nodo_uscita_maglia(maglia, subrete, uscita);
    }
}

std::int32_t nodo_finale_ingresso(std::int32_t nodo) {
    if (ingresso_corrente < 1 || ingresso_corrente > 20) return 0;
    return nodo_finale_ingresso_corrente(nodo);
}

std::int32_t nodo_finale_ingresso_corrente(std::int32_t nodo) {
    if (ingresso_corrente < 1 || ingresso_corrente > max_sottoreti) return 0;
    // Returns the node itself on a match, so the caller can compare the result with the node it
    // passed.
    return reti_ingresso[ingresso_corrente].nodofinale == nodo ? nodo : 0;
}

std::int32_t nodo_iniziale_ingressi(std::int32_t nodo) {
    // The clamp keeps a negative or oversized count inside the table.
    const int n = std::clamp<int>(num_ingressi, 0, max_sottoreti);
    for (int i = 1; i <= n; ++i)
        if (reti_ingresso[i].nodoiniz == nodo) return nodo;
    return 0;
}

}  // namespace idraven
