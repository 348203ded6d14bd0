// Branch hydraulics and losses.
#pragma once

#include <cstdint>

namespace idraven {

// 1: the branch loss is stored net of the pumps and fans on the branch.
extern std::uint8_t sottrai_pompe_ramo;

// The hydraulic figures of a branch: velocity m/s and losses in Pa (in medium-pressure gas
// networks calculated by elevation, the distributed term is an elevation difference in m).
struct tidraulica_ramo {
    double velocita = 0;
    double totale = 0;
    double distribuita = 0;
    double concentrata = 0;
    double valvola = 0;
    double detentore_o_aggiunta = 0;  // lockshield loss, or the extra K / length
    double terminale = 0;
    double leq = 0;      // m, equivalent length of the concentrated losses
    double somma_k = 0;  // fitting sum of the simple form
};

// Velocity (m/s) of q >= 0 in pipe (duct) `codice` at the network's working pressure: ducts
// by their section, compressed air at the supply pressure (0 without one).
double velocita_idraulica(std::int32_t codice, double q);

// The velocity (m/s) of the branch's flow as its branch table gives it: signed by the flow in
// gas networks, a magnitude elsewhere; gas at medium pressure at the branch's mean pressure (0
// without one or without a bore); in drainage networks the collector's velocity at the
// project's filling as the sizing table gives it, 0 for a stack; 0 for a branch outside
// 1..num_rami.
double velocita_ramo_esercizio(std::int32_t ramo);

// Velocity, distributed and concentrated loss of `ramo` on pipe (duct) `codice` at q >= 0
// over `lunghezza`; all 0 when q is 0.
void idraulica_ramo(std::int32_t ramo, std::int32_t codice, double q, double lunghezza, double& velocita,
                    double& distribuita, double& concentrata);

// Every loss of the branch, the total signed by its flow and stored in tramo.perdita; all 0
// (perdita unchanged) for a branch outside 1..num_rami or without flow. In air networks the
// extra K is already inside the concentrated loss: its own output shows it and is not added.
tidraulica_ramo perdite_ramo_complete(std::int32_t ramo);
// Fire networks: the fitting sum as a length added to the branch's, no extra length.
tidraulica_ramo perdite_ramo_semplici(std::int32_t ramo);

// Inner diameter (mm) of the branch's pipe, which it loads (a code outside the archive
// leaves the current pipe); in air-duct networks the diameter of its duct (a negative code
// -d: d), a duct code of 0 being a range violation. 0 for a branch outside 1..5000.
double diametro_interno_ramo(std::int32_t ramo);

// The network kinds whose branch loss is the simple form (pipe and fittings only: no valve,
// lockshield or terminal term): fire networks.
bool rete_perdite_semplici();

// The losses of the branch as the network kind counts them, the one figure every table and
// drawing reads: the simple form where rete_perdite_semplici (Hazen-Williams over L + Leq),
// none in sewers (tramo.perdita set to 0), the complete one otherwise.
tidraulica_ramo perdite_ramo(std::int32_t ramo);

// The total of perdite_ramo; tramo.perdita holds it net of the pumps (fans) of the branch
// when sottrai_pompe_ramo is set and the network is not gas, each pump's head read as the
// calculation reads it (prevalenza_pompa_slot: group, speed and range of its slot).
double calcola_perdita_ramo(std::int32_t ramo);
// The total of perdite_ramo_semplici, stored and returned.
double calcola_perdita_ramo_semplice(std::int32_t ramo);

// Pa of the terminal unit `codice` at q at the end of a user branch.
double perdita_terminale(std::int32_t codice, double q);

// Sums calcola_perdita_ramo over the branches of path `percorso` into its hw, with the
// pump subtraction cleared for the sum and set again after it.
double perdita_percorso(std::int32_t percorso);

// densita, viscosita and the gas globals for the network kind of the project.
void imposta_fluido_rete();

}  // namespace idraven
