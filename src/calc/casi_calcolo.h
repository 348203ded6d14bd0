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
extern std::uint8_t zona_corrente;         // 0 outside the zone calculation
extern std::uint16_t num_punti_lavoro;     // pump working points stored for the chart, at most 4
extern vettore<double, 4> punti_lavoro_q;  // flow of each point (L/min in fire networks)
extern vettore<double, 4> punti_lavoro_h;  // head of each point, m

// The branch flows (signed) of each zone or fire case: slot z zone z, slots 1 and 2 the most
// and the least favoured fire case; portate_zone[slot][ramo]. Allocated by alloca_modello.
inline constexpr int max_slot_zone = 24;
extern vettore_globale<vettore<double, max_rami>, max_slot_zone> portate_zone;

}  // namespace idraven
