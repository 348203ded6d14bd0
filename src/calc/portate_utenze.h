// The starting flows of the iteration: every active user's flow laid along the open paths
// that end at its node, and the choice of the paths to solve.
#pragma once

#include <cstdint>

namespace idraven {

// Branch flows from the users; marks the paths to solve (loops, and the open paths that
// carry a user's share) and sets num_equazioni and num_percorsi_inattivi from them. A path
// holding a blocked branch is neither fed nor solved. Writes nothing to the listing.
void assegna_portate_utenze();
// Whether user u (1..num_utenze) delivers in the case being computed: not an inactive one and,
// in the cases of the most and least favoured users, one of that case's.
bool utenza_eroga_nel_caso(std::int32_t u);
// The same rule, taking the inactive users too when `anche_non_attive` (the outlet tables of
// the kinds other than fire list them).
bool utenza_nel_caso(std::int32_t u, bool anche_non_attive);
// The same rule for a user in `stato` (1 active, 2 not, 3 most and 4 least favoured).
bool stato_nel_caso(std::uint8_t stato, bool anche_non_attive);
// Whether any branch of the network is blocked: with none, no path crosses one.
bool ramo_bloccato_presente();
// The first blocked branch on the paths that could carry user u's share when every one of them
// crosses a blocked branch (and some path reaches it); 0 otherwise.
std::int32_t ramo_bloccato_utenza(std::int32_t u);
// Whether branch b joins two nodes of the network in the case: not blocked.
bool ramo_libero(std::int32_t b);
// Whether no open route joins user u, whose every path crosses a blocked branch, to an inlet: no
// water reaches the user. One still joined is reached round the blocked branch.
bool utenza_isolata(std::int32_t u);
// Each user of the case that utenza_isolata finds, in the kinds that do not judge their
// outlets by the flow they get: a counted red line naming it and the blocked branch.
void segnala_utenze_isolate();
// The loops left by the branches that are not blocked that no solved closed path stands for,
// and the joined inlets no solved open path ties, but for the parts at rest (inlets at one head,
// no user, and no pump that can move water round a route that a check valve does not shut):
// above 0 the iteration lacks their equations.
std::int32_t anelli_senza_equazione();
// Heating networks: whether some path ends at derivation i's last node and every one crosses a
// blocked branch.
bool derivazione_tagliata(int i);
// Heating networks: each derivation's flow split among the paths ending at its last node.
void assegna_portate_riscaldamento();
// attivo := 1 and the counter + 1.
void attiva_percorso(std::int32_t percorso, std::uint16_t& contatore);
// Adds q along the path, with the sign of each branch's orientation from the inlet end.
void aggiungi_portata_percorso(std::int32_t percorso, double q);

}  // namespace idraven
