// The printer as a plain text device: lines written one under the other in a
// fixed-pitch font, a new page when the next line does not fit.
#pragma once

#include <string>
#include <vector>

class QPrinter;

namespace idraven {

// Prints the lines and ends the job; the number of pages printed. A printer that cannot
// be opened raises errore_file.
int stampa_righe_testo(QPrinter& stampante, const std::vector<std::string>& righe);

}  // namespace idraven
