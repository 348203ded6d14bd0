// The state of the calculation cases: the case being calculated, the zones and their
// commands, the pump working points and the branch flows of each zone or fire case.
#pragma once

#include <cstdint>
#include <string>

#include "base/modello_rete.h"
#include "base/vettore.h"

namespace idraven {

extern std::uint16_t caso_calcolo;  // 1 most favoured, 2 least favoured, 3 active users, 4 both
// The fire case (1 or 2) that the last calculation of both left out for want of an outlet to
// calculate; 0 when none was.
extern std::uint16_t caso_favoriti_escluso;
// A fire network whose two cases are both calculated and held in slots 1 and 2: the only
// state in which the view, the drawing export and the pump chart offer the two cases.
bool due_casi_favoriti();
// The name of fire case 1 or 2 as the drawings and the listing give it; empty for any other.
std::string nome_caso_favoriti(int caso);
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
extern vettore<double, 4> punti_lavoro_q;  // flow of each point (L/min in fire networks); the
                                           // chart reads its head off the slot's curve

// The branch flows (signed) of each zone or fire case: slot z zone z, slots 1 and 2 the most
// and the least favoured fire case; portate_zone[slot][ramo]. Allocated by alloca_modello.
inline constexpr int max_slot_zone = 24;
extern vettore_globale<vettore<double, max_rami>, max_slot_zone> portate_zone;
// The absolute velocity (m/s) of every branch in each slot, as the calculation stored it with
// the flows: the per-zone tables and the result view read it.
extern vettore_globale<vettore<double, max_rami>, max_slot_zone> velocita_zone;

}  // namespace idraven
