// Inlet chains and one-way chains.
#pragma once

#include <cstdint>

namespace idraven {

// Steps of each walk of the inlet chains, of a one-way chain.
inline constexpr int passi_catena_ingresso = 10;
inline constexpr int passi_catena_senso_unico = 60;

// Builds reti_ingresso[1..num_ingressi] from empty sets: the series chain from each inlet
// node to the node where the network branches (nodofinale), then chains that meet another
// inlet's chain take over its rest; every branch of a chain gets the inlet mark. With
// traccia the chains are listed.
void costruisci_catene_ingresso(std::uint8_t traccia);

// Air networks: mandata 1 the delivery chains, upstream from each exit node with a user;
// mandata 0 the suction chains, downstream from each inlet with a user. Each chain is a new
// path and a new derivation (its first branch and node, with the set's mandata).
void percorsi_mandata_aspirazione(std::uint8_t mandata, std::uint8_t traccia);
// Drainage: a chain downstream from the node of every user that starts a branch.
void percorsi_scarichi(std::uint8_t traccia);
// One step of a one-way chain among rami_nodo[1..n]: the first branch, the bypass branch
// aside, that enters the node (mandata 1) or leaves it (mandata 0) is appended to path
// num_percorsi; nodo_successivo is its other end. Both outputs 0 when no branch fits.
void passo_percorso(std::uint8_t mandata, std::int32_t nodo, std::uint16_t n, std::int32_t& nodo_successivo,
                    std::int32_t& ramo);
// One listing line for each open path whose last branch is no inlet branch.
void controlla_percorsi_ingresso();

}  // namespace idraven
