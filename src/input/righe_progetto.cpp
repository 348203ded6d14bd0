/*
 * Implements the strict line reader of the project files. Each typed read takes the next line,
 * parses it and, on failure, throws errore_formato_progetto with the line's number;
 * messaggio_file_non_valido turns that into the user's message. Blank trimming covers the ASCII
 * blanks and the Unicode spaces as UTF-8 byte sequences, and campi_numerici reads comma lists of
 * numbers.
 */
#include "input/righe_progetto.h"

#include <cmath>
#include <optional>

#include "base/formato_numeri.h"

namespace idraven {

// The reason is kept twice: as what() and in motivo_ for the message.
errore_formato_progetto::errore_formato_progetto(std::size_t riga, const std::string& motivo, bool incompleto)
    : std::runtime_error(motivo), riga_(riga), motivo_(motivo), incompleto_(incompleto) {}

std::string messaggio_file_non_valido(const std::string& nome, const errore_formato_progetto& e) {
    // For an incomplete file, riga is the missing line: a 10-line file asked for an 11th gives
    // "manca la riga 11".
    if (e.incompleto())
        return "il file=" + nome + " è incompleto: manca la riga " + std::to_string(e.riga()) + "!";
    return "il file=" + nome + " non è valido: riga " + std::to_string(e.riga()) + ", " + e.motivo() + "!";
}

namespace {

// The UTF-8 blanks besides the ASCII ones: U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029,
// U+202F, U+205F, U+3000, U+FEFF.
constexpr std::string_view spazi_unicode[] = {
    "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007",
    "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\uFEFF"};

// '\t'..'\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool spazio_ascii(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The bytes of the blank s begins (ends) with; 0 when none.
std::size_t spazio_iniziale(std::string_view s) {
    // An ASCII blank is one byte; the Unicode ones are compared as whole UTF-8 sequences (U+00A0
    // is 2 bytes, U+3000 is 3).
    if (!s.empty() && spazio_ascii(s.front())) return 1;
    for (std::string_view b : spazi_unicode)
        if (s.starts_with(b)) return b.size();
    return 0;
}

std::size_t spazio_finale(std::string_view s) {
    if (!s.empty() && spazio_ascii(s.back())) return 1;
    for (std::string_view b : spazi_unicode)
        if (s.ends_with(b)) return b.size();
    return 0;
}

}  // namespace

// Repeats until neither end starts with a blank; a line of blanks only gives an empty view.
std::string_view senza_spazi_esterni_riga(std::string_view s) {
    while (const std::size_t n = spazio_iniziale(s)) s.remove_prefix(n);
    while (const std::size_t n = spazio_finale(s)) s.remove_suffix(n);
    return s;
}

bool numero_campo(std::string_view campo, double& valore, bool virgola_decimale) {
    std::optional<double> v = leggi_reale(campo, virgola_decimale);
    // Infinities and NaN are refused even when leggi_reale returns them.
    if (!v || !std::isfinite(*v)) return false;
    valore = *v;
    return true;
}

const std::string& lettore_righe_progetto::prossima() {
    // prossima_ is the 0-based index of the next line, so the missing one is prossima_ + 1; after
    // the increment prossima_ is the 1-based number of the line taken.
    if (prossima_ >= righe_.size()) throw errore_formato_progetto(prossima_ + 1, "file incompleto", true);
    return righe_[prossima_++];
}

void lettore_righe_progetto::errore(const std::string& motivo) const {
    // prossima_ is already past the line just taken, so it names that line.
    throw errore_formato_progetto(prossima_, motivo, false);
}

double lettore_righe_progetto::reale() {
    double v = 0;
    if (!numero_campo(prossima(), v, true)) errore("numero non valido");
    return v;
}

long long lettore_righe_progetto::intero_tra(long long minimo, long long massimo) {
    std::optional<long long> v = leggi_intero(senza_spazi_esterni_riga(prossima()));
    if (!v) errore("numero intero non valido");
    // Both failures cite the line just read, since prossima() has advanced.
    if (*v < minimo || *v > massimo) errore("valore fuori dai limiti");
    return *v;
}

std::int16_t lettore_righe_progetto::intero() {
    // The low 16 bits are kept, then reinterpreted as signed: 65535 gives -1, and -1 stays -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(intero_tra(-32768, 65535) & 0xFFFF));
}

std::uint8_t lettore_righe_progetto::byte() { return static_cast<std::uint8_t>(intero_tra(0, 255)); }

// Any value 1..255 is true; 256 and above are refused, not wrapped.
bool lettore_righe_progetto::booleano() { return intero_tra(0, 255) != 0; }

std::uint16_t lettore_righe_progetto::parola() { return static_cast<std::uint16_t>(intero_tra(0, 65535)); }

bool campi_numerici(std::string_view testo, std::size_t n, bool esatti, std::vector<double>& valori) {
    valori.clear();
    std::size_t inizio = 0;
    while (valori.size() < n) {
        std::size_t virgola = testo.find(',', inizio);
        std::string_view campo = testo.substr(
            inizio, virgola == std::string_view::npos ? std::string_view::npos : virgola - inizio);
        double v = 0;
        // No decimal comma here: the comma only separates fields.
        if (!numero_campo(campo, v)) return false;
        valori.push_back(v);
        // The last field has been read: true only when it makes exactly n, e.g. "1,2,3" with n = 4
        // fails.
        if (virgola == std::string_view::npos) return valori.size() == n;
        inizio = virgola + 1;
    }
    // n fields were read with text still after them ("1,2,3" with n = 2); with n = 0 the loop
    // never runs and the text is not looked at.
    return !esatti;
}

}  // namespace idraven
