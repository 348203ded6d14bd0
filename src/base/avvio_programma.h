// Program start-up: screen, folders, model, the archives and tables in their order, the
// project reset and the start of the work session.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/orologio.h"
#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

extern std::int16_t larghezza_schermo_avvio;
extern double scala_x;  // screen width / 640
extern double scala_y;  // screen height / 480
extern data_ora inizio_sessione;
extern data_ora fine_sessione;      // stamped when the user leaves through the exit command
extern std::uint8_t stampa_storia;  // 1 while avvio_programma runs

// progetti.txt: note pages "&n" (1..300); STRINGHE.txt: sections opened by "@".
extern vettore<testo<50>, 1000> righe_progetti;
extern vettore<testo<50>, 1000> righe_stringhe;
extern vettore<std::int16_t, 300> inizio_pagine_progetti;   // first line of page n, 0 none
extern vettore<std::int16_t, 300> fine_pagine_progetti;     // last line of page n
extern vettore<std::int16_t, 300> inizio_sezioni_stringhe;  // first line of section n
extern std::int16_t num_sezioni_stringhe;
extern std::int16_t num_righe_testi;  // lines of the last of the two files read

// A page of the shipped copy of progetti.txt missing or shorter in the file is a file cut
// short: errore_archivio_illeggibile names it.
void leggi_progetti_txt(const std::filesystem::path& percorso);
void leggi_stringhe(const std::filesystem::path& percorso);
// The label of option k (1..120): line k of the last section (14) of STRINGHE.txt, which
// holds one line for each option; a blank line inside the file, or that section short or
// long, is damage.
std::string etichetta_opzione(int k);

// What a row of the load table does when its file is missing and has no shipped copy (but
// for lettore, a missing file is put back from the shipped copy first).
enum class se_manca {
    fatale_fine,      // "ERRORE FATALE! Il file :..." and the program ends
    fatale_continua,  // the fatal message, start-up goes on
    avviso,           // "il file=... non esiste!" and the row is skipped
    lettore,          // the reader itself decides (creates the file, reads nothing, ...)
};

struct riga_caricamento {
    int numero;        // the row's place in the load order
    const char* file;  // file name as written in the data folders
    enum cartella_riga { sistema, archivi, archivi_base } cartella;
    se_manca mancante;
    std::function<void(const std::filesystem::path&)> leggi;
};

// The copy of an archive that the installation keeps as it shipped it (it may be missing).
std::filesystem::path archivio_distribuito(const std::string& file);

// The load table in its order: the rows whose readers exist, registered by their subsystems.
const std::vector<riga_caricamento>& tabella_caricamento();
// Files of the archives folder that a row's reader reads under a name of their own (the
// table the editor saves, unitascarico3.txt, read by the row of unitascarico2.txt): a row
// that reads each of them alone.
const std::vector<riga_caricamento>& archivi_letti_da_altre_righe();
// Registers the base's own rows of the load table.
void registra_base();
void carica_archivi_avvio();
// False when nothing can be saved in the folder: not writable, on a read-only file system,
// or on a full disk.
bool cartella_scrivibile(const std::filesystem::path& cartella);
// The warning at start that nothing of the session will be saved in that folder.
void avvisa_se_cartella_non_scrivibile(const std::filesystem::path& cartella);

// Screen size in pixels and the program's folder (where the executable lies).
void avvio_programma(int larghezza, int altezza, const std::filesystem::path& cartella_programma);

}  // namespace idraven
