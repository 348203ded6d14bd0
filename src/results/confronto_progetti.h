// Comparison of project files: up to four variants of one network compared branch by
// branch (same numbering), or two versions numbered differently matched by the positions
// of their branch ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/tabulato.h"
#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// 1: variants with the same numbering; 2: two versions numbered differently.
extern std::uint8_t modo_confronto;
// Report lines of mode 1, file after file; as many as a listing, with its truncation notice.
extern trighe_tabulato righe_confronto;
extern std::uint16_t num_righe_confronto;
extern vettore<std::uint16_t, 5> righe_file_confronto;  // report lines of each file
extern std::int32_t num_rami_confronto;                 // branches of the first file of mode 2

// Largest distance, in drawing units along x and y, between matching branch ends.
inline constexpr double tolleranza_confronto = 3.0;

// Empties the names of slots 1..5.
void svuota_nomi_confronto();

// Mode 1. flag 1: the names in slots 1..4 (the filled ones renumbered 1..i without gaps);
// 0: the three example files. Every file's pump data and pipe bill, then the flows side by
// side, shown in the viewer. A file whose calculation left no results is named in a red line
// and gives no figures; files of different branch counts are not compared (a red line). No
// name chosen: a message and nothing calculated.
void confronta_stessa_geometria(int flag);
// Calculates file k of mode 1 and appends its report lines to righe_confronto: its pump
// data and pipe bill, or a red line when the calculation left no results.
void calcola_file_confronto(int k, const std::string& file);

// Mode 2. flag 1: the names in slots 1 and 2; 0: the two example files.
void confronta_rami_bloccati(int flag);
// Keeps the end coordinates of every branch of the current network as the first file.
void copia_nodi_confronto();
// The first branch of the first file whose ends both lie within the tolerance of the ends
// of branch p of the current network, drawn in the same direction; 0 when none.
std::int32_t ramo_corrispondente(std::int32_t p);
// Whether a user of the current network stands on branch p.
bool ramo_con_utenza(std::int32_t p);
// The change of q2 relative to q1, (q2 - q1) / q1 * 100, as Str(:5:1); "----" when q1 is 0.
std::string variazione_confronto(double q1, double q2);

}  // namespace idraven
