// Source paths: for each user, the branches that bring its water from the inlets, climbed
// against the computed flows and forked wherever several branches feed a node.
#pragma once

#include <cstdint>

namespace idraven {

// Source paths built by the last costruisci_percorsi_sorgente, in percorsi_sorgente.
extern std::uint16_t num_percorsi_sorgente;

// One source path per user (path j for user j, empty for a user without a branch), then
// one more per fork; writes a separator and "Percorsi effettivi=". A full table or a path
// beyond 250 branches stops the calculation with a red line.
void costruisci_percorsi_sorgente(std::uint8_t traccia);
// Appends the branch to source path p (1..9000) and makes nodo its reached node.
void aggiungi_ramo_percorso_sorgente(std::int32_t p, std::int32_t ramo, std::int32_t nodo,
                                     std::uint8_t traccia);
// Path destinazione becomes path da without its last branch, with da's reached node.
void copia_percorso_sorgente(std::int32_t destinazione, std::int32_t da, std::uint8_t traccia);
// entra: the branch's flow enters the node (a zero flow never does); altro is then its other
// end, otherwise 0.
void nodo_uscita_ramo(std::int32_t nodo, std::int32_t ramo, bool& entra, std::int32_t& altro);
// Climbs from the node, arrived at by `ramo`, toward a source for the current source path,
// at most 15 branches; a node that no branch feeds ends the climb.
void risali_a_sorgente(std::int32_t nodo, std::int32_t ramo, std::uint8_t traccia);

}  // namespace idraven
