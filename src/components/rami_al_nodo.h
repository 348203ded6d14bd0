// The branches of every node, as the geometry pass tables them, the filtered look-up of the
// branches that meet at a node, the inlets the pass counts and the branch marks of the walks.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

inline constexpr int max_rami_per_nodo = 8;

// The branches of one node in increasing branch number, at most 8.
struct trami_nodo {
    vettore<std::uint16_t, max_rami_per_nodo> rami{};
    vettore<std::uint8_t, max_rami_per_nodo> lato{};  // 1: the branch starts at the node, 0: it ends there
    std::uint16_t num = 0;
};

extern vettore<trami_nodo, 5000> tabella_rami_nodo;
// The result list of the look-ups (10 slots; rami_al_nodo fills 1..8).
extern vettore<std::uint16_t, 10> rami_nodo;
// 1: branches of closed derivations are listed; 0: they are not. Kept from one analysis to
// the next.
extern std::uint8_t includi_derivazioni_chiuse;
extern std::int32_t num_ingressi;                 // inlets found by the geometry pass (at most 20)
extern vettore<std::uint8_t, 5000> rami_visitati;  // scratch marks of the walks, per branch

// Rebuilds the table of nodes 1..num_nodi from branches 1..num_rami: each branch whose
// start or end is the node, in branch order, while fewer than 8 are stored.
void costruisci_tabella_rami_nodo();

// Lists in rami_nodo[1..n] the branches stored at the node that pass the filters (each
// active when 1), in table order, and zeroes slots n+1..8: a derivation branch is dropped by
// escludi_derivazioni; a closed-derivation branch is listed exactly when
// includi_derivazioni_chiuse is 1; then escludi_ramo drops `ramo` (when above 0),
// escludi_ingressi the inlet branches, escludi_montanti the riser branches. Node 0 gives
// n = 0 and leaves the list as it was; a node above 5000 gives an empty list.
void rami_al_nodo(std::int32_t nodo, std::int32_t ramo, std::uint16_t& n, std::uint8_t escludi_derivazioni,
                  std::uint8_t escludi_ingressi, std::uint8_t escludi_ramo, std::uint8_t escludi_montanti);

}  // namespace idraven
