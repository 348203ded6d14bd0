/*
 * Reads the web site and the support e-mail from a key=value text file, with placeholders for
 * anything the file lacks. Lines are trimmed and normalised. Lines starting with ';', lines
 * without '=' and empty values are skipped. Keys are compared in upper case, and a later line
 * overrides an earlier one. impostazioni_sito builds the settings once and then hands out the same
 * object.
 */
#include "editors/impostazioni_sito.h"

#include <cctype>
#include <fstream>

#include "base/cartelle.h"
#include "base/testo.h"
#include "input/righe_progetto.h"

namespace idraven {

std::string ripulito(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

impostazioni_web leggi_impostazioni_web(const std::filesystem::path& file) {
    impostazioni_web w{"http://www.idraven.invalid/", "assistenza@idraven.invalid"};
    // When the file cannot be opened, the first getline fails and the placeholders are returned.
    std::ifstream in(file, std::ios::binary);
    std::string riga;
    while (std::getline(in, riga)) {
        riga = normalizza_riga(ripulito(riga));
        const auto uguale = riga.find('=');
        if (riga.empty() || riga[0] == ';' || uguale == std::string::npos) continue;
        const std::string chiave = maiuscolo_testo(ripulito(riga.substr(0, uguale)));
        const std::string valore = ripulito(riga.substr(uguale + 1));
        if (valore.empty()) continue;
        if (chiave == "SITO") w.sito = valore;
        if (chiave == "EMAIL") w.email = valore;
    }
    // sito is never empty here: the default has text and empty values are skipped.
    if (w.sito.back() != '/') w.sito += '/';
    return w;
}

impostazioni_web& impostazioni_sito() {
    // Built on the first call only; changes made through the returned reference last for the rest
    // of the run.
    static impostazioni_web w = leggi_impostazioni_web(cartella_sistema / "sito_web.txt");
    return w;
}

std::string indirizzo_sito() {
    std::string s = impostazioni_sito().sito;
    // Checked again because sito may have been set through the reference: an empty value becomes
    // "/".
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

}  // namespace idraven
