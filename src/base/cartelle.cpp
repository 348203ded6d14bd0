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

bool controlla_file_esiste(const std::filesystem::path& percorso) {
    std::error_code ec;
    auto trovato = risolvi_file_dati(percorso.parent_path(), percorso.filename().string());
    if (std::filesystem::is_regular_file(trovato, ec)) return false;
    errore_fatale("Il file :" + percorso.string() + " non esiste!");
    stop_calcolo = 1;
    return true;
}

void arresta_se_fatale() {
    if (stop_calcolo != 0 && termina_programma) termina_programma();
}

}  // namespace idraven
