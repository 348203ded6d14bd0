// The road from a menu command to a calculated project: opening a project file, the direct
// run and the extended run of the examples.
#pragma once

#include <cstdint>
#include <string>

namespace idraven {

// Resets the project and the drawing, asks for a .rete file when file is empty and reads it.
// esito is the reader's result; 0 when the dialog was cancelled (nothing read).
void apri_file_progetto(std::string file, std::uint8_t& esito);

// Asks for a .rete file, reads it and builds the calculation network; true when a network
// exists. A read file without lines says "NESSUN RAMO!".
bool apri_e_costruisci_rete();

// FILE > "ESECUZIONE &DIRETTA": a file asked, read and calculated, without the editor.
void esecuzione_diretta();

// UTILITY > "esegue in modo esteso alcuni esempi": the eight examples one after the other.
void esecuzione_estesa_esempi();

}  // namespace idraven
