// Calculation cases, zones and variable levels.
#pragma once

#include <cstdint>

#include "base/modello_rete.h"
#include "base/vettore.h"

namespace idraven {

extern std::uint16_t caso_calcolo;  // 1 most favoured, 2 least favoured, 3 active users, 4 both
extern std::uint8_t caso_piu_favorito;
extern std::uint8_t caso_meno_favorito;
extern std::int32_t num_zone;

// A zone, downstream or balance command of a drawing text: its position, its branch, its
// kind (1 ">ZO=", 2 ">SV=", 3 ">ST=", 4 ">T=", 5 ">MB=", 6 ">B=") and its values.
struct tcomando_zona {
    double x = 0;
    double y = 0;
    std::int16_t secondo_valore = 0;
    std::int16_t ramo = 0;
    std::int16_t tipo = 0;
    std::int16_t valore = 0;
};
using tcomando_rete = tcomando_zona;
inline constexpr int max_comandi_zona = 50;
// Zones (num_zone) and downstream or balance commands (num_comandi_serie): two tables, both
// emptied at the start of every text analysis.
extern vettore<tcomando_zona, max_comandi_zona> comandi_zona;
extern vettore<tcomando_rete, max_comandi_zona> comandi_rete;
extern std::int32_t num_comandi_serie;
void azzera_comandi_zona_rete();
extern std::uint8_t zona_corrente;         // 0 outside the zone calculation
// The last case's iteration did not converge: it stopped the calculation, and its flows are
// printed in no table.
extern bool caso_non_convergente;
extern std::uint16_t num_punti_lavoro;     // pump working points stored for the chart, at most 4
extern vettore<double, 4> punti_lavoro_q;  // flow of each point (L/min in fire networks)
extern vettore<double, 4> punti_lavoro_h;  // head of each point, m

// The branch flows (signed) of each zone or fire case: slot z zone z, slots 1 and 2 the most
// and the least favoured fire case; portate_zone[slot][ramo]. Allocated by alloca_modello.
inline constexpr int max_slot_zone = 24;
extern vettore_globale<vettore<double, max_rami>, max_slot_zone> portate_zone;

// One case: 1 most favoured, 2 least favoured, 3 (0 and any other value) active users.
// Assigns the flows, recounts the paths to solve, runs the iteration and verifies; the pump
// working point of the case is stored at its own index (at most 4).
void calcola_caso_utenze(std::uint16_t caso);
// The fire cases: 1, 2, 3 (and 0) one case; 4 the most and then the least favoured case in
// slots 1 and 2 with their side-by-side tables. Stops as soon as stop_calcolo is set.
void report_casi_favoriti(std::uint16_t caso);
// Every zone in turn (nothing for heating networks or without zones); more zones than
// slots are refused with a red line and nothing is calculated.
void calcolo_a_zone();
// Flow, absolute loss (Pa) and absolute velocity (m/s) of every branch in slot 1..24.
void memorizza_risultati_zona(int slot);
// The users of zone `zona` become active (stato 1), every other one not active (stato 2).
void attiva_utenze_zona(std::int32_t zona);
// The variable tank-level time steps.
void calcolo_quote_variabili();

}  // namespace idraven
