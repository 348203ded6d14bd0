// The network export (.exp): the calculated network in memory (nodes, branches with their
// results, users, pumps, inlets) as comma-separated text beside the project file, for the
// double-line schema view. Layout in cad/formato_exp.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace idraven {

// x:6:1 and n:4.
std::string testo_reale_exp(double x);
std::string testo_intero_exp(std::int64_t n);
// The formatted value and a comma appended to the line.
void aggiungi_reale_exp(std::string& riga, double x);
void aggiungi_intero_exp(std::string& riga, std::int64_t n);

// False when a junction of the last calculation (entries 1..num_nodi of the junction
// table, at most its 2000) lists more than four branches.
bool nodi_max_quattro_rami();
// True when one of the branch's six fitting codes is the tap (5).
bool ramo_con_rubinetto(std::int32_t ramo);

// The export file of a project file: its ".rete" ending (any other extension) replaced by
// ".exp", in the projects folder for a shipped example (fuori_dagli_esempi); empty for an
// empty name.
std::filesystem::path nome_file_exp(const std::string& progetto);

// Writes file_progetto's .exp through a temporary file renamed over the old one. False,
// with a message and nothing written, when a junction has more than four branches or the
// project has no file name. A file that cannot be written throws errore_file.
bool scrivi_file_exp();

}  // namespace idraven
