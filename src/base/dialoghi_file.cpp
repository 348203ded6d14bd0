/*
 * Shows the open and save dialogs through ui(), choosing title, filter and folder from the file
 * type, and keeps the shipped examples from being saved over. One file-scope settings object
 * carries the save dialog's title, filter, folder and name from one call to the next. It also
 * holds the recent-projects recorder that the shell installs.
 */
#include "base/dialoghi_file.h"

#include <filesystem>
#include <optional>

#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "base/opzioni.h"

namespace idraven {

namespace {

// The settings the shared save dialog keeps between calls.
struct dialogo_salvataggio {
    std::string titolo;
    std::string filtro;
    std::string cartella;
    std::string nome;
};

dialogo_salvataggio salvataggio;

}  // namespace

bool cartella_degli_esempi(const std::filesystem::path& cartella) {
    std::error_code ec;
    const auto a = std::filesystem::weakly_canonical(cartella, ec);
    // Both sides are resolved with weakly_canonical, so "esempi/./" and "esempi" match. An empty
    // cartella_esempi never matches, and neither does a folder whose path cannot be resolved.
    return !ec && !cartella_esempi.empty() && a == std::filesystem::weakly_canonical(cartella_esempi, ec);
}

std::filesystem::path fuori_dagli_esempi(const std::filesystem::path& file) {
    // A bare file name has no parent and is returned unchanged. For example, "<esempi>/rete1.rete"
    // becomes "<progetti>/rete1.rete".
    if (file.has_parent_path() && cartella_degli_esempi(file.parent_path()))
        return cartella_progetti / file.filename();
    return file;
}

void chiedi_file_da_leggere(std::uint16_t tipo, std::string& nome, std::uint8_t& ok) {
    ok = 0;
    const char* estensione = tipo == 1 ? "cad" : tipo == 2 ? "dxf" : tipo == 3 ? "rete" : nullptr;
    // Any type other than 1, 2 or 3 returns at once with ok 0 and shows no dialog.
    if (!estensione) return;
    // a project opens where projects are saved (the work folder, else the projects folder)
    const std::string cartella = tipo != 3                  ? cartella_esempi.string()
                                 : directory_lavoro.empty() ? cartella_progetti.string()
                                                            : directory_lavoro;
    std::optional<std::string> scelto = ui().chiedi_file_da_aprire(
        std::string("leggi il file ") + estensione, std::string("files |*.") + estensione, cartella);
    // An empty optional means the user cancelled; nome keeps its old value.
    if (!scelto) return;
    nome = *scelto;
    ok = 1;
}

void chiedi_file_da_salvare(std::uint16_t tipo, std::uint8_t& ok, const std::string& nome_proposto,
                            std::string& nome) {
    ok = 0;
    // Types 2 and 4 keep the folder from the previous call. Any other type changes nothing and
    // reopens the dialog with the previous settings.
    switch (tipo) {
        case 2:
            salvataggio.filtro = "documento|*.rtf";
            salvataggio.titolo = "salva come documento word";
            break;
        case 3:
            salvataggio.filtro = "files progetti|*.rete";
            salvataggio.titolo = "salva il progetto";
            salvataggio.cartella =
                directory_lavoro.empty() ? cartella_progetti.string() : directory_lavoro;
            break;
        case 4:
            salvataggio.filtro = "file excel|*.xlsx";
            salvataggio.titolo = "salva come documento Excel";
            break;
        default:
            break;
    }
    // An empty proposal keeps the name from the previous call.
    if (!nome_proposto.empty()) salvataggio.nome = nome_proposto;
    if (tipo == 3) {
        // a shipped example is not overwritten by default: its copy goes to the projects folder
        const std::filesystem::path proposto(nome_proposto);
        // The paths differ only when the proposed file's parent is the examples folder. Its name
        // is then cut to the bare file name, so the dialog does not propose the examples path.
        const bool esempio = fuori_dagli_esempi(proposto) != proposto;
        if (esempio) salvataggio.nome = proposto.filename().string();
        // A work folder that is the examples folder is redirected too, even when no name is
        // proposed.
        if (esempio || cartella_degli_esempi(salvataggio.cartella))
            salvataggio.cartella = cartella_progetti.string();
    }
    std::optional<std::string> scelto = ui().chiedi_file_da_salvare(salvataggio.titolo, salvataggio.filtro,
                                                                    salvataggio.cartella, salvataggio.nome);
    if (!scelto) return;
    nome = *scelto;
    ok = 1;
}

namespace {

// Installed at start-up, possibly before this unit's statics are built: a function-local one.
std::function<void(const std::string&)>& aggiungi_recente() {
    static std::function<void(const std::string&)> aggiungi;
    return aggiungi;
}

}  // namespace

void installa_progetti_recenti(std::function<void(const std::string&)> aggiungi) {
    aggiungi_recente() = std::move(aggiungi);
}

void segnala_progetto_recente(const std::string& nome_file) {
    // Calling an empty std::function throws, so nothing is recorded until the shell installs the
    // recorder.
    if (aggiungi_recente()) aggiungi_recente()(nome_file);
}

}  // namespace idraven
