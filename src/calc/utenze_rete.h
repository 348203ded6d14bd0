// Users on the network: the user records made from the work list of the drawing texts,
// bound to their node and feeding branch; repeated users removed; open paths bound to the
// user at their end; the fire-case check; the terminal loss at a path's end and the flows
// of the derivations.
#pragma once

#include <cstdint>
#include <string>

#include "components/erogatori.h"  // unita_portata, portata_trascurabile
#include "components/nomi_utenze.h"  // nome_utenza

namespace idraven {

// Builds utenze from utenze_testo, appending to the users already there. A user in the
// middle of a closed derivation becomes two half users, one for each side of the chain.
// With stampa = 1 the heading and the count of the entries are written. When the user array
// is full the calculation ends with a red line (stop_calcolo) and no record is overwritten.
void associa_utenze_rami(std::uint8_t stampa);

// The branches on the two sides of the node in the first derivation that holds it: on a
// closed derivation the branch before (ramo_sx) and after (ramo_dx) the node; on an open one
// only ramo_dx, the branch toward the junction; both 0 otherwise.
void rami_laterali_nodo(std::int32_t nodo, std::int32_t& ramo_sx, std::int32_t& ramo_dx);

// One user from work-list entry i, fed by ramo_dx (or ramo_sx when ramo_dx is 0), with the
// given command flow. False, with the calculation stopped, when the user array is full.
bool crea_utenza_comando(std::int32_t i, std::int32_t ramo_dx, std::int32_t ramo_sx, double valore);

// Removes every user that a later user repeats (same node and branch): the last of each
// group stays. One "ripetuta utenza=" line per repeating pair; the text of each user dropped
// for another text's user is named ignored in a counted red line.
void elimina_utenze_ripetute(std::uint8_t stampa);

// Every path active; then each open path is bound to the last user at its end node and takes
// its activity from that user's state (1 active, 2 not active; 3 and 4 leave it active).
void assegna_utenze_percorsi(std::uint8_t traccia);

// Fire networks: false, after an error box, when the chosen calculation case has no outlet
// (code >= 1) in the matching state.
bool controlla_utenze_favorite();
// The case a fire network calculates: the chosen one, but for the comparison of the most and
// least favoured outlets (4) when one of the two has no outlet (code >= 1) to calculate: that
// case is named in a counted red line and only the other is calculated.
std::uint16_t caso_favoriti_calcolabile();
// Fire networks: whether the chosen case has no outlet in the matching state only because the
// outlets drawn in that state were refused for a record without its law.
bool modo_senza_erogatori_rifiutati();

// The user type of a tank ("SER="): it takes or gives water by its level.
inline constexpr std::uint8_t tipo_utenza_serbatoio = 30;
bool utenza_serbatoio(std::int32_t u);

// An outlet open to the air (water kinds) never feeds the network, nor does a user held at
// its own level unless it is a tank: a flow q < 0 drawn back into it meets a closed check
// valve, a loss (Pa, negative) of 1 bar for every millionth of a m3/h, so steep that what
// it lets back stays below every figure printed. 0 for q >= 0.
double perdita_riflusso(double q);

// The terminal loss (Pa) at the end node of path p and its ratio |loss / q|, from the first
// user at that node; utenza is that user (0 when none); portata receives q in air networks
// only. Every output is 0 where the network kind gives the terminal no loss.
void perdita_utenza_percorso(std::int32_t percorso, double& perdita, double& rapporto, std::uint8_t traccia,
                             std::int32_t& utenza, double& portata);

// True when path p ends at users their check valve holds shut: no flow, or no more backward
// than the valve's own round-off (a ten-thousandth of a m3/h). Its equation is then one-sided:
// satisfied while the head reaching the users stays at or below what opens them. `perdita`
// receives the outlet's loss at zero flow (Pa).
bool utenza_chiusa_percorso(std::int32_t percorso, double& perdita);
// True when path p ends at water users (not tanks) that get no more than that round-off,
// whatever its sign: users "non servita".
bool utenza_non_servita_percorso(std::int32_t percorso);

// The slope (Pa per flow unit) of the terminal loss of path p at its users' current flows,
// by differences on the user the iteration corrects (the first at the end node): central,
// or one-sided where zero flow lies within the step, so that the corner of a check valve or
// of a law that starts at zero flow is not averaged. 0 without a user.
double pendenza_utenza_percorso(std::int32_t percorso);

// Heating: each derivation's q := the sum of the flows of the users standing on its nodes.
void somma_portate_derivazioni(std::uint8_t traccia);

}  // namespace idraven
