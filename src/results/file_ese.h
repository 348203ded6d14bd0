// The .ese file of a parametric study: the script, the grid, "Qassegnata" and the cycle
// choice, one value a line, lines written and read whole.
#pragma once

#include <string>

namespace idraven {

// The name with ".ESE" appended unless it already ends with ".ese" in any case.
std::string nome_file_ese(const std::string& nome);
// Reads the file into script_studio, griglia_studio (and the study record), q_assegnata and
// the cycle choice. A grid or choice line that does not read is reported and skipped; false
// with a message when the file does not open.
bool leggi_file_ese(const std::string& file);
// Writes the file; false with a message when it cannot be written.
bool scrivi_file_ese(const std::string& file);

}  // namespace idraven
