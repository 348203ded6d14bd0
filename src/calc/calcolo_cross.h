// The Hardy Cross iteration over the hydraulic paths and the solver state it shares with
// the flow assignment, the verification and the calculation cases.
#pragma once

#include <cstdint>

#include "base/modello_rete.h"
#include "base/vettore.h"
#include "components/tolleranza_portate.h"  // errore_relativo_portate

namespace idraven {

inline constexpr int max_storia_errori = 600;

extern std::uint8_t calcolo_convergente;  // 1: the last run satisfied every active path
extern std::uint16_t num_equazioni;       // path equations to satisfy
extern std::uint16_t num_percorsi_inattivi;
extern std::uint16_t iterazioni_cross;  // in: the iteration limit; out: iterations done
// Mean absolute correction of each iteration of the last run, index = iteration.
extern vettore<double, max_storia_errori> storia_errori;

// Walks a path from its inlet end (rami[num_rami]) toward the user, orienting each branch by
// chaining its nodes: A is the node toward the inlet, B the node toward the user. The
// inlet-end branch is oriented by the node it shares with the next branch (by the path's end
// node when it is alone), so a branch drawn toward the inlet is walked against its drawing.
class catena_percorso {
public:
    explicit catena_percorso(const tpercorso& percorso) : p_(percorso) {}
    // Orientation of the branch at position k, the next one handled: 1 along its drawn
    // direction, 0 against it; `precedente` when its nodes do not chain on A or B.
    std::uint8_t orienta(int k, std::uint8_t precedente);
    std::int32_t nodo_a() const { return a_; }
    std::int32_t nodo_b() const { return b_; }

private:
    const tpercorso& p_;
    std::int32_t a_ = 0;
    std::int32_t b_ = 0;
    bool primo_ = true;
};

// The residual accepted on a path equation no run has evaluated: 150 Pa, 0.3 in air networks.
double tolleranza_percorsi();
// The residual (Pa) the iteration leaves on a path equation: a thousandth of the path's losses
// (branch losses, pump heads and terminal loss, Pa), at least 0.01 Pa.
double tolleranza_percorso(double perdite);
// The residual the verification table accepts on path p: the iteration's own tolerance at the
// losses of the last run's final flows, so that the table and the iteration's stop judge
// alike; at `perdite` (the path's sums as the table shows them) for a path the run did not
// solve or whose sums are no longer that run's.
double tolleranza_verifica_percorso(std::int32_t p, double perdite);
// The static head (Pa) that drives open path p: the inlet head less the end elevation; the
// supply pressure in compressed-air networks; none in heating and air networks.
double altezza_statica_percorso(std::int32_t p);

// Solves the branch flows from the flows the assignment put on them: Newton's method on the
// path corrections, every path corrected in one step from the joint derivatives of the path
// equations. It ends when every path equation is within tolleranza_percorso and the next step
// would move no branch or user flow by more than 0.1 % of it (0.0001 m3/h near zero).
// `stampa` 1 writes the end-of-run summary; `ignorato` has no effect; `limite` is the
// iteration limit (at most 599: the history holds 600 iterations). At most limite + 1
// iterations run. On return the branch flows and losses, the path sums (hw, h_pompe,
// h_utenza, dq: the last correction), the end users' flows and the node heads (Pa,
// pressioni_nodi) all belong to the final flows; an outlet of the case every path to which
// crosses a blocked branch (utenza_isolata) has flow 0.
void calcolo_cross(std::uint8_t stampa, std::uint8_t ignorato, std::uint16_t limite);

// Absolute loss (Pa) of the branch at its flow, as the iteration counts it; 0 for network
// kinds the iteration does not solve. In generic networks the outlet at the branch end is
// left out: the path equation counts it once, at the path's end.
double perdita_ramo_calcolo(std::int32_t ramo);

// Head (Pa) of the pump slots (fans in air networks) placed on the branch at its flow
// magnitude, and the slope of the last one's curve (Pa per m3/h; fans Pa over 10 m3/h).
// A negative total head writes one listing line.
void prevalenza_pompa_ramo(std::int32_t ramo, double& prevalenza, double& pendenza);

// The first blocked branch of path p from its user end; 0 when none (or no such path).
std::int32_t primo_ramo_bloccato(std::int32_t p);
// True when a branch of path p is blocked.
bool percorso_con_ramo_bloccato(std::int32_t p);
// True when the iteration solves path p: active, and no branch of it blocked. The iteration
// and every check of what it solved read this one rule.
bool percorso_risolto(std::int32_t p);

void salva_nodi_rami();
void ripristina_nodi_rami();
// Paths 1..num_percorsi whose attivo is 1.
std::uint16_t conta_percorsi_attivi();
// Every node's elevation from its "@" text (0 without one); the users' elevations and the
// inlet heads then override it (assegna_quote_utenze_percorsi).
void quote_nodi_da_testi();
// Each path's end elevation from its user (0 without one) and, when it has a user, the
// elevation of its end node; then propaga_pressioni_nodi.
void assegna_quote_utenze_percorsi();
// pressioni_nodi := 0; the inlet-end node of each path (found by chaining, as the iteration
// walks it) and the path's quota_iniziale take the head (m) of the inlet that starts there.
void propaga_pressioni_nodi();

}  // namespace idraven
