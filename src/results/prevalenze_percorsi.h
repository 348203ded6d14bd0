// Path heads, the velocity check and tank inlets of pools, and the energy summary.
#pragma once

#include <cstdint>

#include "base/campi_tabella.h"
#include "base/testo.h"

namespace idraven {

// W: pumps + pipes + valves of the last energy summary, read by the parametric studies.
extern double potenza_idraulica_tubazioni;

// The nominal head of every open path (losses, user loss, height difference); modo unused.
void report_prevalenze_percorsi(std::uint8_t modo);
// The row of path k; empty for a closed path. Sets the path's hw to 0 (the iteration
// recomputes it).
stringa riga_prevalenza_percorso(std::int32_t k);
// The fields of that table's rows.
campi_tabella campi_prevalenze_percorsi();

// Pools: marks each branch's pump side (lato_aspirazione) and checks velocity and unit loss
// against the limits of its side.
void report_verifica_velocita();
// Pools: the flows entering from the compensation tank and from the pool tank.
void report_ingressi_vasche();
// Lists the inlets whose start node is nearest to a "COM" (tipo 1) or "VAS" (tipo 0) text;
// returns their total flow (m3/h). With none, the heading gives way to one line saying so.
double elenca_ingressi_vasca(std::uint8_t tipo);
// 1 when a text starting with "COMP" lies nearest to the start node of the inlet, else 0.
std::uint8_t ingresso_vasca_compenso(std::int32_t ingresso);

// The hydraulic power of pumps, pipes and valves, and the lifting power, which it then sets
// back to 0; sets potenza_idraulica_tubazioni (0 for the kinds without a summary).
void report_riassunto_energetico();

}  // namespace idraven
