/*
 * Implements the shared helpers. Message boxes go through ui(). campo_reale and campo_intero skip
 * a filled box still as the set-up showed it, and otherwise go through valore_campo. valore_campo
 * sets errore_input and shows the reason from valore_ammesso on refusal. Two formatters give the
 * texts of reals for boxes and grid cells.
 */
#include "editors/editori_archivi.h"

#include <algorithm>
#include <cmath>

#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/utilita.h"

namespace idraven {

// Only spaces and tabs count as blank, and an empty text is blank too.
bool testo_vuoto(std::string_view testo) { return testo.find_first_not_of(" \t") == std::string_view::npos; }

void teditore_archivio::messaggio(const std::string& testo) {
    ui().messaggio(tipo_messaggio::informazione, testo);
}

void teditore_archivio::errore(const std::string& testo) { ui().messaggio(tipo_messaggio::errore, testo); }

bool teditore_archivio::rifiutato() { return errore_input != 0; }

bool teditore_archivio::campo_reale(std::string_view nome, const std::array<std::string, 11>& testi, int i,
                                    double& valore, double minimo, double massimo) {
    // An emptied box is not skipped even when it was empty at set-up, so its empty text is checked
    // against the range like typed text.
    if (!cambiato(i, testi) && !testo_vuoto(testi[i])) return true;
    const auto v = valore_campo(nome, testi[i], minimo, massimo);
    if (!v) return false;
    valore = *v;
    return true;
}

std::optional<double> teditore_archivio::valore_campo(std::string_view nome, std::string_view testo,
                                                      double minimo, double massimo, bool intero) {
    std::string perche;
    const auto v = valore_ammesso(nome, testo, minimo, massimo, perche, intero);
    if (!v) {
        errore_input = 1;
        errore(perche);
    }
    return v;
}

bool teditore_archivio::campo_intero(std::string_view nome, const std::array<std::string, 11>& testi, int i,
                                     std::int16_t& valore, std::int16_t minimo, std::int16_t massimo) {
    // Starting x from the stored value lets an unchanged box return it as it was.
    double x = valore;
    if (!campo_reale_intero(nome, testi[i], !cambiato(i, testi) && !testo_vuoto(testi[i]), x, minimo,
                            massimo))
        return false;
    valore = static_cast<std::int16_t>(x);
    return true;
}

bool teditore_archivio::campo_reale_intero(std::string_view nome, const std::string& testo, bool invariato,
                                           double& valore, double minimo, double massimo) {
    if (invariato) return true;
    const auto v = valore_campo(nome, testo, minimo, massimo, true);
    if (!v) return false;
    valore = *v;
    return true;
}

std::string testo_reale_editore(double x, int w, int d, int blank) {
    std::string t = str_reale(x, w, d);
    // Removes at most blank leading spaces: Str(2.5:8:3) is "   2.500", and blank 2 leaves "
    // 2.500".
    for (int i = 0; i < blank && !t.empty() && t.front() == ' '; ++i) t.erase(0, 1);
    return t;
}

std::string testo_reale_mostrato(double x, int w, int d) {
    if (!std::isfinite(x)) return str_reale(x, w, d);
    // Tries decimals from d up to 17 until numero_digitato reads the text back as exactly x: 0.04
    // with d 1 gives "0.0" first, then "0.04".
    for (int decimali = std::max(d, 0); decimali <= 17; ++decimali) {
        std::string t = str_reale(x, w, decimali);
        if (numero_digitato(t) == x) return t;
    }
    // If no count up to 17 decimals reads back exactly, the exact text is padded with leading
    // spaces to width w.
    const std::string t = reale_esatto(x);
    return std::string(static_cast<std::size_t>(std::max(0, w - static_cast<int>(t.size()))), ' ') + t;
}

}  // namespace idraven
