// The calculation driver: the one entry of every calculation.
#pragma once

#include <cstdint>
#include <string>

#include "base/tabulato.h"

namespace idraven {

// Calculates a project: modo 1 reads the file first, any other value calculates the
// drawing in memory. Builds the network, analyses it, runs the sequence of its kind, writes
// the closing lines and (outside batch mode) shows the listing. Every stop is a message or
// a red line; the progress window is closed and stop_calcolo cleared whatever the way out.
// A network whose analysis found no path from an inlet to a user (no inlet, a part that
// touches nothing) ends after the analysis with a red line and the error report; users
// without a branch and branches without a length are named in red lines.
void calcola_rete(const std::string& file, std::uint8_t modo);

// 1 after a calculation that was refused (no path, a capacity, a value out of range...),
// stopped or ended by an error: the network holds no result figures that an output may show.
// 0 after one that ran its course, and before any calculation. During a calculation, 1 until
// it has run its course.
extern std::uint8_t calcolo_senza_risultati;

// The read step of modo 1: the listing header and the file read; false when it failed.
bool leggi_rete_da_calcolare(const std::string& file);

// Resets the project, sets file_progetto, writes the two header lines ("%Tabulato di
// calcolo " with the date and time, "%file=" with the name) and reads the file; true when
// the reader read it.
bool intestazione_tabulato(const std::string& file);

}  // namespace idraven
