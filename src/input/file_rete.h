// The project file (.rete): the network kind, the drawing store and the general data, one
// value a line. Its writer and save command, its reader, the merge of another file's
// drawing, the header reader of the project lists and the kind names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_testo_archivi.h"

namespace idraven {

// The text file of the writer.
extern tfile_testo_archivi file_disegno;
// The shift that the drawing line readers add to every coordinate: 0 except while a merge
// reads.
extern std::int32_t unione_dx;
extern std::int32_t unione_dy;
// The general-data lines of the project last read that held no value and took the default,
// a message naming each; the calculation refuses to run on them. Cleared with the drawing
// and by the general data form.
extern std::vector<std::string> dati_generali_non_letti;

// Results of leggi_file_rete: read, missing, not a readable project (nothing changed).
inline constexpr std::uint8_t rete_letta = 1;
inline constexpr std::uint8_t rete_mancante = 2;
inline constexpr std::uint8_t rete_non_valida = 3;

// The save command: with no lines "nessun ramo inserito !"; otherwise the project save
// dialog proposing file_progetto, ".rete" appended when the chosen name lacks it, the file
// written and recorded among the recent projects. A cancelled dialog writes nothing and
// keeps file_progetto.
void salva_disegno();

// Writes the project. Whole lines; the new file replaces the old one only when complete.
// A value that the format cannot hold (a zone above 65535, a number that is not finite)
// aborts the save with errore_intervallo before anything is written.
void scrivi_file_rete(const std::filesystem::path& nome);

// Reads a project into the drawing store and the general data. A missing file gives
// "il file=" + name + " non esiste!" and rete_mancante; a file that is not a readable
// project (truncated, counts that do not match its lines, a drawing line that does not
// hold its values) gives a message naming the line and rete_non_valida, and changes
// nothing. A general-data line that does not hold a value of its kind gives its field the
// value of a new project, with one warning naming the lines. Items beyond the store's
// capacity are dropped with one warning. In batch mode the messages go to the main
// window's text panel.
std::uint8_t leggi_file_rete(const std::filesystem::path& nome);

// The bytes of a project file read by the reader of leggi_file_rete, changing nothing:
// empty when they read whole (a known kind, every line in its place, no general-data value
// taken by default, nothing after the end, no more items than the store holds); otherwise
// the first fault, in the reader's words, naming the file as nome.
std::string progetto_non_intero(std::string_view byte, const std::filesystem::path& nome);

// Appends the lines, texts, pictures and areas of another project shifted by (dx, dy); its
// general data are not read into the project. 0 when the file is missing or not readable
// (a message) or when the drawing could not hold its items (a message, nothing appended).
std::uint8_t unisci_file_rete(const std::filesystem::path& nome, std::int32_t dx, std::int32_t dy);

// The merge command of the drawing editor at the clicked point (dx, dy): asks the file,
// merges it, clears the editor's pending merge and reports what grew.
void unisci_disegno(std::int32_t dx, std::int32_t dy);

// The header of a project (lines 1 to 5): sets tipo_rete from the kind name and the four
// counts of the drawing store (each at most the store's capacity; a count that cannot be
// read is 0); sommario := the long kind name in 15 characters, the line and text counts
// each Str(n:4) padded to 7. 0 when the file is missing (with the message).
std::uint8_t leggi_intestazione_rete(const std::filesystem::path& nome, std::string& sommario);

// Kind names: of the current kind as written on line 1; line 1 read back into tipo_rete
// (an unknown name leaves it unchanged); the long name of a kind, 40 characters.
std::string nome_file_tipo_rete();
void leggi_tipo_rete(std::string_view nome);
std::string nome_esteso_tipo_rete(int tipo);
// The long name without its padding; a kind without one by its name of line 1, lower-cased
// ("idrovariante"); an unknown code as "tipo 42".
std::string nome_breve_tipo_rete(int tipo);

// A drawing coordinate as written: truncated toward zero, a plain whole number.
std::string formatta_coordinata(double valore);
// A general-data real as written: decimals by size (the caller's only at exactly 100) as a
// minimum, more where they would round the value (archivio::testo_reale_archivio).
std::string testo_reale_rete(std::uint8_t larghezza, std::uint8_t decimali, double valore);

// The file of picture i of the drawing inside the pictures folder, matched without regard
// to letter case (names come back upper-cased from a project file).
std::filesystem::path percorso_immagine_disegno(int i);

}  // namespace idraven
