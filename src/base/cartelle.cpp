/*
 * Builds the program's folder paths and holds them as globals, explains why a data folder is
 * missing, and checks for a required data file. A missing file is reported through errore_fatale
 * and marks stop_calcolo; the program stops only when arresta_se_fatale is called later, through
 * the replaceable termina_programma.
 */
#include "base/cartelle.h"

#include <cstdlib>
#include <system_error>

#include "base/file_dati.h"
#include "base/tabulato.h"

namespace idraven {

std::filesystem::path cartella_documentazione_base;
std::filesystem::path cartella_archivi_base;
std::filesystem::path cartella_sistema;
std::filesystem::path cartella_archivi;
std::filesystem::path cartella_immagini;
std::filesystem::path cartella_progetti;
std::filesystem::path cartella_documentazione;
std::filesystem::path cartella_esempi;

// The default ends the process with status 1; an empty function makes arresta_se_fatale do
// nothing.
std::function<void()> termina_programma = [] { std::exit(1); };

void imposta_cartelle(const std::filesystem::path& cartella_programma) {
    cartella_documentazione_base = cartella_programma / "documentazione";
    cartella_archivi_base = cartella_programma / "archivi";
    cartella_sistema = cartella_programma / "sistema";
    cartella_archivi = cartella_archivi_base;
    cartella_immagini = cartella_programma / "immagini";
    cartella_progetti = cartella_programma / "progetti";
    cartella_documentazione = cartella_documentazione_base;
    cartella_esempi = cartella_programma / "esempi";
}

std::string causa_cartella_senza_dati() {
    const char* nominata = std::getenv(variabile_cartella_programma);
    // Since cartella_archivi is the program folder plus "archivi", its parent is the program
    // folder.
    const std::string cartella = cartella_archivi.parent_path().string();
    if (nominata && *nominata)
        return "La cartella del programma " + cartella + " è quella indicata dalla variabile d'ambiente " +
               variabile_cartella_programma + ", che non contiene i dati del programma: correggere la " +
               "variabile o toglierla per usare la cartella di installazione";
    return "La probabile  causa dell errore è dovuta al fatto che il file eseguibile è stato collocato nella "
           "cartella " +
           cartella_archivi.string() + " ,diversa da quella di installazione originale";
}

bool controlla_file_esiste(const std::filesystem::path& percorso) {
    std::error_code ec;
    auto trovato = risolvi_file_dati(percorso.parent_path(), percorso.filename().string());
    // A directory of that name, or a path that cannot be checked (ec set), counts as missing.
    if (std::filesystem::is_regular_file(trovato, ec)) return false;
    errore_fatale("Il file :" + percorso.string() + " non esiste!");
    stop_calcolo = 1;
    return true;
}

void arresta_se_fatale() {
    // Checking for emptiness keeps an unset termina_programma from throwing
    // std::bad_function_call.
    if (stop_calcolo != 0 && termina_programma) termina_programma();
}

}  // namespace idraven
