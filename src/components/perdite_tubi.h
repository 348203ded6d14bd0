// Distributed losses in pipes: velocity, Reynolds number, friction factor and unit loss by
// network kind (Darcy-Weisbach, the gas power laws, Hazen-Williams), the Colebrook friction
// factor, the concentrated loss of a branch's fittings and the branch loss by equivalent
// length. Every operation works on the current pipe (carica_tubo) and leaves its
// intermediate values in the globals below.
#pragma once

#include <cstdint>

namespace idraven {

extern double reynolds;           // of the last unit loss
extern double rugosita;           // micron, of the current pipe's series
extern double rugosita_relativa;  // e/D of the last calculation
extern double fattore_attrito;    // Darcy friction factor of the last calculation

// The gas set-up of the calculation: the coefficient of the gas laws (0 before the first
// gas calculation, so the gas losses are 0), the density factor of the gas, and the mean
// absolute pressure (bar) handed to perdita_gas_renouard by the medium-pressure sizing.
extern double coefficiente_renouard;
extern double fattore_densita_gas;
extern double pressione_media_gas;

// The fluid of a pipe's loss: the project's, by its network kind, or water by Darcy with
// flows in m3/h whatever the project's kind.
enum class fluido_tubo : std::uint8_t { progetto, acqua };

// m/s of q m3/h in a bore of d mm; 0 without a diameter: velocita_tubo's, for a bore given
// without its pipe code.
double velocita_diametro(double q, double d);
// m/s of a flow in m3/h (L/min in fire-fighting networks) in pipe `codice`; 0 without a
// diameter.
double velocita_tubo(std::int32_t codice, double q, fluido_tubo fluido = fluido_tubo::progetto);

// The Reynolds number up to which the flow is laminar, with the friction factor 64 / Re.
inline constexpr double reynolds_laminare = 2000;

// fattore_attrito from reynolds, rugosita and rugosita_relativa: laminar up to Re 2000, the
// smooth-pipe laws or the explicit rough-pipe law from Re 4000, between them the cubic that
// joins the two with their slopes; kept when Re <= 0.
void calcola_attrito();

// The Colebrook-White friction factor by bisection in [0.001, 0.5] to a width of 1e-5;
// sets reynolds and rugosita_relativa.
double attrito_colebrook(double numero_reynolds, double scabrezza_relativa);

// Pa/m of pipe `codice` at flow q (its size) in the network kind of the project, or of
// water: 0 for a pipe without series or diameter. A viscosity of 0 (or a compressed-air
// pressure of 0) is reported in the messages, sets stop_calcolo and gives 0.
double perdita_unitaria_tubo(std::int32_t codice, double q, fluido_tubo fluido = fluido_tubo::progetto);

// The Hazen-Williams material class of a series is the class its record holds (1 ghisa,
// 2 acciaio, 3 inox,rame, 4 plastica); a series without one, or outside the table, is steel.
inline constexpr std::uint8_t classe_hw_predefinita = 2;
std::uint8_t classe_hazen_williams_serie(int serie);
// The same for the current pipe's series.
std::uint8_t classe_hazen_williams();
// Equivalent-length factor of a class for lengths given for C = 120: (C / 120)^1.85 of the
// class's shipped C (100, 120, 140, 150).
double fattore_leq_hazen_williams(std::uint8_t classe);
// Pa/m by Hazen-Williams of pipe `codice` at q L/min, with the C of its class from
// coefficienti_hw: EN 12845's 6.05e5 Q^1.85 / (C^1.85 d^4.87) bar/m, times 1e5; 0 for a pipe
// outside the archive. Writes the class into the branch.
double perdita_hazen_williams(std::int32_t codice, std::int32_t ramo, double q);

// Pa of the fittings of branch `ramo` on pipe `codice` (the branch's own pipe in a
// calculation, a candidate while sizing) at flow q; 0 for a code outside the archive. The
// sum of the fittings is `k_forzato` when it is above 0, none when it is below 0, else the
// sum of the branch's slots at the pipe's inner diameter. Where the fitting values are
// equivalent lengths (gas, compressed air, fire fighting) the loss is the kind's unit loss
// times their sum; elsewhere they are K values on the dynamic pressure.
double perdita_concentrata_ramo(std::int32_t codice, std::int32_t ramo, double k_forzato, double q);
// Pa of a branch by equivalent length: unit loss at its flow x (length + its fittings' sum);
// 0 for no branch of the network or no pipe.
double perdita_ramo_tubo(std::int32_t ramo);

// K L Q^1.82 / D^4.82 / p of pipe `codice` (bar, with p in bar absolute, at least
// 1.01325); 0 without series, diameter or flow.
double perdita_gas_renouard(std::int32_t codice, double lunghezza, double q, double p);

// The one loss of a gas branch, shared by the sizing and the calculation. The unit loss (Pa/m)
// of pipe `codice` at |q|: perdita_unitaria_tubo's, or at medium pressure the Renouard law at
// `pressione` bar absolute when that is above 0.
double perdita_unitaria_gas(std::int32_t codice, double q, double pressione = 0);
// Pa of the fittings (equivalent lengths at the diameter of pipe `codice`) and of the extra
// length of gas branch `ramo`, at that unit loss; 0 for no branch of the network.
double perdita_concentrata_gas(std::int32_t ramo, std::int32_t codice, double q, double pressione = 0);
// Pa of gas branch `ramo` on pipe `codice` at |q|: the unit loss along its length, its
// fittings and its extra length; 0 for no branch of the network or no pipe.
double perdita_ramo_gas(std::int32_t ramo, std::int32_t codice, double q, double pressione = 0);

}  // namespace idraven
