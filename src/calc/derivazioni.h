// Derivations and risers: the open derivations that end at the exit nodes, the closed
// derivations between two junctions, and the risers of the current inlet.
#pragma once

#include <cstdint>

namespace idraven {

// Steps of the walk from an exit node: an open derivation holds at most one branch more.
inline constexpr int max_passi_derivazione_aperta = 150;
// Branches of a closed derivation; also the steps of the look-up of its first junction.
inline constexpr int max_rami_derivazione_chiusa = 250;
// Steps of a riser walk.
inline constexpr int max_passi_montante = 100;

// One open derivation per exit node (the user list is emptied first); then the riser,
// second-level riser and closed-derivation marks of every branch are cleared.
void cerca_derivazioni_aperte(std::uint8_t traccia);
// The closed derivations, started from the in-line two-branch nodes in node order.
void cerca_derivazioni_chiuse(std::uint8_t traccia);
// The risers of the current inlet, from the junctions of the derivations.
void cerca_montanti(std::uint8_t traccia);

// Walks from the exit node to the first junction and fills derivation n, junction end first.
void costruisci_derivazione_aperta(std::int32_t nodo, std::int32_t n);
// Follows the chain of two-branch nodes from nodo along ramo: the first junction reached and
// the branch that reaches it, or both 0 at a dead end or after the step limit.
void cerca_nodo_triplo_in_linea(std::int32_t ramo, std::int32_t nodo, std::int32_t& ramo_trovato,
                                std::int32_t& nodo_trovato);
// Walks from junction `nodo` along `ramo` to the next junction and fills derivation n.
// esito 1: kept; 0: the walk met a node of a derivation and derivation n was withdrawn.
void costruisci_derivazione_chiusa(std::int32_t ramo, std::int32_t nodo, std::int32_t n, std::uint8_t& esito);
// Turns the branches of closed derivation n so that both halves point toward its middle.
void orienta_derivazione_chiusa(std::int32_t n);
// Reverses the branch and node lists of derivation n.
void inverti_derivazione(std::int32_t n);
// Empties every riser set and the riser marks; risers get marked from now on, loops not.
void azzera_montanti();
// List builders; nothing when either number is 0.
void aggiungi_nodo_derivazione(std::int32_t n, std::int32_t nodo);
void aggiungi_ramo_derivazione(std::int32_t n, std::int32_t ramo);
void aggiungi_ramo_derivazione_chiusa(std::int32_t n, std::int32_t ramo);

}  // namespace idraven
