// The program's folders, and the check of the data files that start-up needs.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace idraven {

// Set by imposta_cartelle from the program's folder, in this order.
extern std::filesystem::path cartella_documentazione_base;  // documentazione
extern std::filesystem::path cartella_archivi_base;         // archivi: user state files
extern std::filesystem::path cartella_sistema;              // sistema: fixed tables
// The archives folder: component archives and settings. It starts as a copy of
// cartella_archivi_base and nothing re-points it: an operation that needs another folder
// (captures, help documents, examples, tools) builds its path on that folder itself.
extern std::filesystem::path cartella_archivi;
extern std::filesystem::path cartella_immagini;        // immagini
extern std::filesystem::path cartella_progetti;        // progetti: screen captures
extern std::filesystem::path cartella_documentazione;  // copy of cartella_documentazione_base
extern std::filesystem::path cartella_esempi;          // esempi

void imposta_cartelle(const std::filesystem::path& cartella_programma);

// The environment variable that names the program's folder in place of the executable's.
inline constexpr const char* variabile_cartella_programma = "IDRAVEN_CARTELLA";
// Why the program's folder lacks its data: the folder named by variabile_cartella_programma
// when it is set, else an executable moved out of its installation.
std::string causa_cartella_senza_dati();

// False when the file exists (its name matched case-insensitively inside its folder).
// Otherwise shows "ERRORE FATALE! Il file :" + path + " non esiste!", sets stop_calcolo
// and returns true.
bool controlla_file_esiste(const std::filesystem::path& percorso);

// When stop_calcolo is set, ends the program at once through termina_programma: no
// further message, no file written.
void arresta_se_fatale();

// How the program ends on a fatal condition: std::exit(1). Tests replace it with a
// function that throws, to see where a start-up stopped.
extern std::function<void()> termina_programma;

}  // namespace idraven
