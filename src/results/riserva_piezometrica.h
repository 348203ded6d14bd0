// The piezometric line of a hydraulic path (its chooser and its chart painter) and the
// fire reserve volume of the listing.
#pragma once

#include <cstdint>
#include <vector>

#include "base/grafico.h"
#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// The path the painter draws; 0 none.
extern std::uint16_t percorso_piezometrica;
// The entries of the path chooser (list kind 166) and its caption.
inline constexpr int tipo_elenco_percorsi = 166;
inline constexpr int max_voci_scelta_percorso = 10;
extern vettore<stringa, max_voci_scelta_percorso> voci_scelta_percorso;
extern const char* const didascalia_scelta_percorso;

// Asks a branch ("ramo del percorso="), lets the user choose one of the paths through it and
// shows its line in the chart window.
void mostra_piezometrica();

// The points of path p's line: (length from the inlet in m, head in m of water), the
// branches oriented by chaining their nodes from the inlet end. Empty for a path outside
// 1..num_percorsi or without branches.
std::vector<tpunto_reale> punti_piezometrica(int p);

// The painter of percorso_piezometrica (nothing for 0 or a path beyond the paths).
void disegna_piezometrica();

// Fire networks: the reserve volume that feeds the largest branch flow for the reserve time.
void report_riserva_idrica();

}  // namespace idraven
