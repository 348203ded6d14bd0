// Hydraulic paths: the open paths from each user toward the inlet that feeds it, and the
// closed paths of the loops, in `percorsi`.
#pragma once

#include <cstdint>

namespace idraven {

// 1 while the two paths around a loop are built: the riser part and the node-to-node walk
// append each branch to the current path and to the next one. Reset by azzera_percorsi.
extern std::uint8_t anche_successivo;

// Every analysis starts here: no path, the switch above off, the records in use emptied.
void azzera_percorsi();

// The open paths of the inlet ingresso_corrente, one per user that is not inactive (two
// around a loop for a user on an open derivation hanging on it); then every path gets its
// start node. A full table stops the calculation with a red line.
void cerca_percorsi(std::uint8_t traccia);
// Every path so far becomes open; then one closed, active path per loop, in loop order.
void aggiungi_maglie_percorsi(std::uint8_t traccia);
// A path whose branches do not follow one another, or a loop that does not close, carries
// corrections that break continuity at its nodes: a counted red line naming each one.
void segnala_percorsi_non_continui();
// Every path ending at the node gets attivo 0 (disattiva 1) or 1.
void attiva_percorsi_nodo(std::int32_t nodo, std::uint8_t disattiva);

// Appends the branch to path p. Branch 0 and paths outside 1..9000 are ignored. A path
// holds at most 249 branches: a further one is not stored and stops the calculation with a
// red line in the listing.
void aggiungi_ramo_percorso(std::int32_t p, std::int32_t ramo);

// The parts of one path, appending to path num_percorsi (and to the next one while
// anche_successivo is 1).
// The branches of the user's derivation toward its junction; nodo_collegamento is where the
// path goes on (0 when it cannot).
void percorso_derivazione(std::int32_t utenza, std::int32_t ramo, std::uint16_t& derivazione,
                          std::uint8_t traccia, std::int32_t& nodo_collegamento);
// The risers (tipo 1) or second-level risers (tipo 0) from the node, each at most once;
// indice is the last set used (0 none), nodo_fine its end node, posizione the node's place
// in it.
void percorso_montanti(std::uint8_t traccia, std::uint8_t tipo, std::int32_t nodo, std::uint16_t& indice,
                       std::int32_t& nodo_fine, std::uint16_t& posizione);
// The two ways round the loop from nodo to riferimento: one to the current path, the other
// to the next one.
void percorsi_anello(std::uint8_t traccia, std::uint16_t maglia, std::int32_t nodo, std::int32_t ramo,
                     std::int32_t riferimento);
// Greedy walk by straight-line distance from da toward a, appended to path `percorso`;
// raggiunto is the node where it stopped (unchanged when it does not start).
void percorso_da_nodo_a_nodo(std::uint8_t traccia, std::int32_t da, std::int32_t a, std::int32_t& raggiunto,
                             std::int32_t percorso);
// The node of the loop toward which the way round it is laid out.
std::int32_t nodo_riferimento_anello(std::int32_t nodo, std::uint16_t maglia, std::uint8_t traccia);
// The way out of the sub-network that the node leads into: the first external node, not
// the node itself, of kind 3 or 1 of the last sub-network listing the node; 0 when none.
std::int32_t altro_nodo_uscita(std::int32_t nodo);
// The inlet chain, from the feed end to the inlet node, appended to the path.
void aggiungi_rami_ingresso(std::uint8_t traccia, std::int32_t percorso);
// Path num_percorsi + 1 becomes a copy of path num_percorsi (end node and branches).
void copia_percorso_successivo();
// Diagnostic listing of one path.
void stampa_percorso(std::int32_t p);

}  // namespace idraven
