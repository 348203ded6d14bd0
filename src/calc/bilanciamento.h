// Balancing of heating circuits with lockshield valves (column, downstream and global
// balancing) and of air circuits with an added loss coefficient.
#pragma once

#include <cstdint>

#include "base/vettore.h"
#include "input/comandi_ramo.h"

namespace idraven {

// The circuits of one balancing run, numbered 1..num_circuiti, emptied at the start of
// every run.
inline constexpr int max_circuiti = 100;
extern vettore<std::int32_t, max_circuiti> circuiti_percorso;  // the path whose loss is the circuit's
extern vettore<std::int32_t, max_circuiti> circuiti_ramo;      // the branch with the valve (or the K)
extern vettore<std::int32_t, max_circuiti> circuiti_serie;     // lockshield series
extern vettore<std::int32_t, max_circuiti> circuiti_detentore;
extern vettore<double, max_circuiti> circuiti_perdita;     // HBIL, Pa
extern vettore<double, max_circuiti> circuiti_differenza;  // Hdif, Pa
extern vettore<double, max_circuiti> circuiti_posizione;   // valve position; air: the K
extern std::int32_t num_circuiti;

// The ">MB=" commands: the circuits through each column among themselves, then the columns.
void bilancia_colonne();
// The ">B=" commands: the circuits through the command's branch.
void bilancia_a_valle();
// Every open path, when dati_generali.bilanciamento_globale is set; air networks with the
// loss coefficient.
void esegui_bilanciamento_globale();

// Valves chosen, losses, positions found and stored in the branches, the table
// "bilanciamenti". Circuits without a valve are left out.
void bilancia_circuiti();
// The K of each circuit added to its duct branch's leq_aggiunta, the table "bilanciamenti2".
void bilancia_circuiti_aria();
// HBIL and Hdif of every circuit; the largest HBIL.
double perdite_circuiti();
// The loss (Pa) of path p at the current flows: its branches oriented by chaining their
// nodes, the magnitude of the sum; stored in the path's hw.
double perdita_circuito(std::int32_t p);
// The valve of circuit c on branch `ramo`: the branch's own lockshield, or the last of the
// series whose range holds the pipe's inner diameter, set fully open. Nothing for series 0.
void scegli_detentore_ramo(std::int32_t c, std::int32_t ramo, std::int32_t serie, bool& trovato);
// 2 x perdita / (densita x v^2), v the velocity of |Q| in the inner diameter (velocita_diametro);
// 0 without a pipe, a flow or a density.
double coefficiente_k_ramo(std::int32_t ramo, double perdita);

}  // namespace idraven
