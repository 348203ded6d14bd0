// The symbols and legends the result view lays over the calculated network: users, pumps,
// valves and lockshield valves, their openings, the tanks and the legends at the right edge.
// The symbols are the program's pictures, all lato_simbolo_vista pixels square.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cad/posa_etichette.h"

namespace idraven {

inline constexpr int lato_simbolo_vista = 32;

// The users of view 13: symbol and value of the first user of each node, then the title.
void disegna_utenze();
// The symbol name of a user for the current network kind ("" none).
std::string simbolo_utenza(std::int32_t utenza);
// The pump symbol of pump slot 1..8: "pompa" ("fan" in air networks) for fewer than two
// pumps, else "pompa_parallelo" or "pompa_serie" by the slot's own connection.
std::string simbolo_pompa_slot(int slot);
// The pumps of every slot on its branch, a quarter along from the start node.
void disegna_pompe();
// Valves (tipo 1, view 55) or lockshield valves (0, view 65) at the middle of each branch
// that has one, then the title.
void disegna_valvole_detentori(int tipo, int dispositivo);
// The opening gauges of the lockshield valves at the end node of their branches.
void disegna_aperture_detentori();
// The tank of every "SER=" text.
void disegna_serbatoi(int dispositivo);

// The boxes (device pixels) of the legends and pump symbols drawn since the last clear: the
// labels of the view keep off them. The result view clears them at each redraw.
std::vector<riquadro_etichetta>& riquadri_fissi_vista();

void legenda_topologia();
void legenda_velocita();
void legenda_diametri();
void legenda_detentori();
void legenda_idranti();

}  // namespace idraven
