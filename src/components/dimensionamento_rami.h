// Branch sizing, the pipe command, circuit terminals and path queries.
#pragma once

#include <cstdint>

namespace idraven {

extern std::int32_t num_nodi_esterni;  // end nodes plus inlets

// The pipe command: nothing for branch 0 or a code that truncates to 0 or less; otherwise the
// branch takes the pipe (truncated), as imposed by a command and outside every series.
void assegna_tubazione_ramo(std::int32_t ramo, double codice);

// Chooses the pipe (the duct in air networks) of one branch by the project's criterion and
// calculation method; with `report` set writes one listing line. Nothing happens for
// branch 0 nor for a branch whose fixed pipe is set.
void dimensiona_ramo(std::int32_t ramo, bool report);
// Sizes once every branch met along paths 1..num_percorsi, passing over fixed ones.
void dimensiona_rami_percorso(bool report);

// For every heating circuit sets the temperatures of its terminals and works out their
// output (modo 1 design, 0 verification); `totale` receives the sum in W.
void assegna_valori_nodi_circuiti(int modo, double& totale);
// Sets the end elevation of every path from the users on it and the start elevation from
// the inlets.
void assegna_carichi_nodi(bool report);

// 1 when `ramo` is one of the branches of the path, else 0.
int ramo_nel_percorso(std::int32_t percorso, std::int32_t ramo);
// The first blocked branch of the path from its user end; 0 when none (or no such path).
std::int32_t ramo_bloccato_nel_percorso(std::int32_t percorso);
// Whether user u has no branch: the calculation leaves it out, and it draws nothing.
bool utenza_esclusa(std::int32_t u);
// Heating: the first blocked branch of the paths ending at derivation i's last node when
// every one of them crosses a blocked branch (the derivation is cut off); 0 otherwise.
std::int32_t ramo_taglio_derivazione(int i);
// Heating: the blocked branch that cuts user u off, when it stands on a node of a cut-off
// derivation and of no derivation still fed (derivations share their first node); else 0.
std::int32_t ramo_taglio_utenza(std::int32_t u);
// The highest path that holds a branch starting or ending at the node; 0 when none.
std::int32_t percorso_del_nodo(std::int32_t nodo);
// The first branch (lowest number) whose end node (lato 1) or start node (lato 0) is the
// node; num_rami + 1 when none matches; 0 when the network has no branches.
std::int32_t ramo_per_nodo(int lato, std::int32_t nodo);
// The first branch ending (starting) at the node into `ramo`; unchanged when none does.
void ramo_con_nodo_finale(std::int32_t nodo, std::int32_t& ramo);
void ramo_con_nodo_iniziale(std::int32_t nodo, std::int32_t& ramo);

}  // namespace idraven
