// Pipe sizing of the design, the fixed sequences of gas, sanitary and heating networks, the
// pump-lift check of the paths and the batch summary.
#pragma once

#include <cstdint>
#include <string_view>

namespace idraven {

// Batch summaries written since the program started.
extern std::uint16_t num_riepiloghi;

// Sizes the branches at the design's allowed loss per metre and gives every pipe-less
// branch a pipe of the design series; the nominal branch table follows.
void dimensiona_tubazioni();
// The per-kind sequences.
void calcolo_rete_gas();
void calcolo_rete_idrosanitaria();
void calcolo_corpi_termici();
// Head (m) of the pump slots on the branch at their minimum flow; 0 without pumps.
double prevalenza_minima_ramo(std::int32_t ramo);
// The table of each open path's end elevations against its pumps' minimum head. The paths
// it finds short are checks of their users decided after the users' check
// (differisci_verifica_utenza).
void controlla_quote_pompe();
// The batch summary of one calculation (stored even in batch mode).
void riepilogo_calcolo();
// The text cut to 80 characters as a listing line.
void scrivi_riga_corta(std::string_view testo);
// The formulas of the gas loss laws, as listing lines.
void stampa_formule_perdite_gas();
// The equivalent lengths of the gas fittings, natural gas then LPG: two tables of fields,
// each in the table index.
void stampa_lunghezze_equivalenti_gas();

}  // namespace idraven
