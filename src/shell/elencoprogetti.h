// The recent projects: the last ten projects saved from the drawing editor, kept in
// recenti.txt in the archives folder as set at start-up. The favourites: project paths kept
// one a line in elenco_file.txt of the data folder. The project table of a folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "editors/progetti_recenti.h"

namespace idraven {

// Reads recenti.txt, four lines an entry (the path, the kind, the line count, the date);
// entries beyond the tenth overwrite the tenth. An entry whose kind or line count is no
// whole number of 16 bits is skipped. A missing file is created empty and the answer is false.
bool leggi_progetti_recenti();
// Rewrites recenti.txt from entries 1..numero.
void scrivi_progetti_recenti();
// Records a project just saved (its full name, ending in ".rete") with the current kind,
// the drawing's line count and the present date and time. A missing recenti.txt is created
// and the project recorded in it.
void aggiungi_progetto_recente(const std::string& nome_file);
// The entry whose name is the given name without its last five characters (its date then
// becomes now and the file is rewritten); 0 when none.
int cerca_progetto_recente(const std::string& nome_file);
// Fills entry 1..10; any other number does nothing.
void imposta_progetto_recente(int voce, const std::string& nome, const std::string& data, std::uint16_t tipo,
                              std::uint16_t linee);
// Entries 2..10 move to places 1..9; entry 10 keeps its contents.
void scorri_progetti_recenti();

// Appends a line to elenco_file.txt of the data folder (created when missing).
void aggiungi_preferito(const std::string& percorso);
// The favourites chosen in the list (kind 60) opens as a recent project does, once the list
// has closed; nothing when none was chosen.
void comando_preferiti();

// The project files (*.rete) of a folder in the order of their names.
std::vector<std::filesystem::path> progetti_cartella(const std::filesystem::path& cartella);
// The table line of a project file: name, date, kind and counts from its header.
std::string formatta_riga_progetto(const std::filesystem::path& file);
// The table of a folder: empty without projects, else the count line, the heading and one
// line a file of progetti_cartella. The project in memory keeps its kind and counts.
std::vector<std::string> elenco_progetti_cartella(const std::filesystem::path& cartella);
// The same table from the folder's project files already listed by progetti_cartella.
std::vector<std::string> elenco_progetti_cartella(const std::filesystem::path& cartella,
                                                  const std::vector<std::filesystem::path>& file);

}  // namespace idraven
