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

// The read step of modo 1: the listing header and the file read; false when it failed.
bool leggi_rete_da_calcolare(const std::string& file);

// Resets the project, sets file_progetto, writes the two header lines ("%Tabulato di
// calcolo " with the date and time, "%file=" with the name) and reads the file; true when
// the reader read it.
bool intestazione_tabulato(const std::string& file);

}  // namespace idraven
