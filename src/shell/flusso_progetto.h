// The road from a menu command to a calculated project: a new or saved project through the
// kind picker, the general data and the drawing editor; the direct run and the extended run
// of the examples.
#pragma once

#include <cstdint>
#include <string>

namespace idraven {

// 1 while the all-examples run goes on.
extern std::uint8_t esecuzione_tutti_gli_esempi;

// A project session: modo 1 a new project (kind picker, presets, general data, an empty
// drawing), modo 0 the project `file` or, when empty, one asked with the open dialog (the
// picker only when the file's kind is 0). Then the drawing editor, and the drawing in memory
// is calculated when it has lines. The session is a normal one: the example runs are over.
void avvia_progetto(const std::string& file, std::uint8_t modo);

// The kind picker when tipo is 0 (ok false when no kind was chosen) and the chosen kind's
// presets, then the general data form.
void imposta_tipo_e_dati_generali(std::uint16_t tipo, std::uint8_t& ok);

// The drawing editor, modally.
void mostra_editor_cad();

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
