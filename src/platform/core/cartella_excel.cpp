/*
 * Keeps a workbook in memory as a list of sheets, each holding its cells sorted by row and then
 * column, its texts packed into one string, and its column widths, plus one list of styles shared
 * by all sheets. scrivi_cella writes to the active sheet, stile_intervallo styles a numbered one,
 * and cella reads a value back, working out simple formulas from the other cells of the same
 * sheet. salva hands every sheet to libxlsxwriter in a temporary file, then reopens the package
 * with libzip. The write counts as successful only when each XML part reads back whole and each
 * sheet holds as many rows and cells as were written.
 */
#include "platform/core/cartella_excel.h"

#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_set>
#include <utility>

#include "base/errori.h"
#include "base/testo.h"
#include "platform/core/documento_word.h"
#include "platform/core/file_sicuro.h"

namespace idraven {

namespace {

// The longest sheet name; primo_nome_libero cuts names to it through utf8_sinistra, leaving room
// for any " (k)" suffix.
constexpr std::size_t lunghezza_nome_foglio = 31;
// Sheet limits, checked by controlla_cella on writes and by riferimento on formula references.
constexpr int max_righe = 1048576;
constexpr int max_colonne = 16384;

// Trims only spaces and tabs, not other whitespace.
std::string_view senza_spazi(std::string_view s) {
    const auto spazio = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && spazio(s.front())) s.remove_prefix(1);
    while (!s.empty() && spazio(s.back())) s.remove_suffix(1);
    return s;
}

// Used to compare sheet names without regard to case.
std::string minuscolo(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// --- Formula values ---------------------------------------------------------------------

// The value of a formula over the cells of one sheet: numbers, cell references, + - * / ^,
// unary signs and parentheses, with the spreadsheet's precedence (a unary sign binds
// tighter than ^, ^ associates to the left). Anything else has no value here.
class valutatore {
public:
    using lettore_cella = std::function<std::optional<double>(int riga, int colonna, int profondita)>;

    // cella_ is kept by reference, so the reader passed in must outlive the evaluator. profondita
    // is this formula's depth in a chain of references.
    valutatore(std::string_view formula, const lettore_cella& cella, int profondita)
        : s_(formula), cella_(cella), profondita_(profondita) {}

    // The whole text must be consumed: "=1+2)" leaves the ")" unread, so it has no value.
    std::optional<double> valuta() {
        if (!s_.empty() && s_.front() == '=') ++p_;
        std::optional<double> v = somma();
        spazi();
        if (!v || p_ != s_.size() || !std::isfinite(*v)) return std::nullopt;
        // a negative zero is the zero a spreadsheet shows
        return *v == 0 ? 0.0 : *v;
    }

private:
    std::string_view s_;
    const lettore_cella& cella_;
    int profondita_;
    // Read position in s_, moved forward by every parsing step.
    std::size_t p_ = 0;

    // Only spaces are skipped; a tab ends the formula's valid text.
    void spazi() {
        while (p_ < s_.size() && s_[p_] == ' ') ++p_;
    }
    bool accetta(char c) {
        spazi();
        if (p_ < s_.size() && s_[p_] == c) {
            ++p_;
            return true;
        }
        return false;
    }

    // The loop makes + and - associate to the left: "=10-2-3" is (10-2)-3 = 5.
    std::optional<double> somma() {
        std::optional<double> a = prodotto();
        while (a) {
            if (accetta('+')) {
                const auto b = prodotto();
                if (!b) return std::nullopt;
                *a += *b;
            } else if (accetta('-')) {
                const auto b = prodotto();
                if (!b) return std::nullopt;
                *a -= *b;
            } else {
                break;
            }
        }
        return a;
    }

    std::optional<double> prodotto() {
        std::optional<double> a = potenza();
        while (a) {
            if (accetta('*')) {
                const auto b = potenza();
                if (!b) return std::nullopt;
                *a *= *b;
            } else if (accetta('/')) {
                const auto b = potenza();
                // A division by zero gives no value at all, never an infinity.
                if (!b || *b == 0) return std::nullopt;
                *a /= *b;
            } else {
                break;
            }
        }
        return a;
    }

    // Because the loop works left to right and each operand comes from segno, "=2^3^2" is (2^3)^2
    // = 64 and "=-2^2" is (-2)^2 = 4. A negative base with a fractional exponent gives NaN, which
    // isfinite rejects.
    std::optional<double> potenza() {
        std::optional<double> a = segno();
        while (a && accetta('^')) {
            const auto b = segno();
            if (!b) return std::nullopt;
            const double v = std::pow(*a, *b);
            if (!std::isfinite(v)) return std::nullopt;
            *a = v;
        }
        return a;
    }

    // Signs nest by recursion: "--3" is 3.
    std::optional<double> segno() {
        if (accetta('-')) {
            auto v = segno();
            if (v) *v = -*v;
            return v;
        }
        if (accetta('+')) return segno();
        return primario();
    }

    std::optional<double> primario() {
        spazi();
        if (p_ >= s_.size()) return std::nullopt;
        // A parenthesis starts again from the lowest precedence and must be closed.
        if (accetta('(')) {
            auto v = somma();
            if (!v || !accetta(')')) return std::nullopt;
            return v;
        }
        const char c = s_[p_];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return numero();
        // Anything that is not a number or a parenthesis is tried as a cell reference. Text such
        // as "SUM(" fails there, so the formula has no value.
        return riferimento();
    }

    // Digits and dots are scanned first. An exponent is taken only if a digit follows its optional
    // sign, so in "1e" the "e" stays unread and valuta rejects the formula. from_chars must use
    // every scanned character, which rejects "1.2.3".
    std::optional<double> numero() {
        const std::size_t inizio = p_;
        while (p_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[p_])) || s_[p_] == '.')) ++p_;
        if (p_ < s_.size() && (s_[p_] == 'E' || s_[p_] == 'e')) {
            std::size_t q = p_ + 1;
            if (q < s_.size() && (s_[q] == '+' || s_[q] == '-')) ++q;
            if (q < s_.size() && std::isdigit(static_cast<unsigned char>(s_[q]))) {
                p_ = q;
                while (p_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p_]))) ++p_;
            }
        }
        double v = 0;
        const auto r = std::from_chars(s_.data() + inizio, s_.data() + p_, v);
        if (r.ec != std::errc() || r.ptr != s_.data() + p_) return std::nullopt;
        return v;
    }

    // The letters are read as a base-26 number with A = 1: "AB" is 1*26 + 2 = 28, so "$AB$3" reads
    // row 3, column 28. The limits of 3 letters and 7 digits stop the accumulators before any
    // overflow. Each reference reads its cell one level deeper.
    std::optional<double> riferimento() {
        if (p_ < s_.size() && s_[p_] == '$') ++p_;
        long colonna = 0;
        std::size_t lettere = 0;
        while (p_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[p_]))) {
            colonna = colonna * 26 + (std::toupper(static_cast<unsigned char>(s_[p_])) - 'A' + 1);
            ++p_;
            if (++lettere > 3) return std::nullopt;
        }
        if (lettere == 0) return std::nullopt;
        if (p_ < s_.size() && s_[p_] == '$') ++p_;
        long riga = 0;
        std::size_t cifre = 0;
        while (p_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p_]))) {
            riga = riga * 10 + (s_[p_] - '0');
            ++p_;
            if (++cifre > 7) return std::nullopt;
        }
        if (cifre == 0 || riga < 1 || riga > max_righe || colonna > max_colonne) return std::nullopt;
        return cella_(static_cast<int>(riga), static_cast<int>(colonna), profondita_ + 1);
    }
};

// A lone "=" is not a formula: it is tried as a number and then kept as text. Formula text is
// upper-cased outside quotes by formula_excel.
valore_cella_excel valore_testo(std::string_view testo) {
    valore_cella_excel v;
    if (testo.empty()) return v;
    if (testo.front() == '=' && testo.size() > 1) {
        v.genere = valore_cella_excel::tipo::formula;
        v.testo = formula_excel(testo);
        return v;
    }
    if (const auto n = numero_cella_excel(testo)) {
        v.genere = valore_cella_excel::tipo::numero;
        v.numero = *n;
        return v;
    }
    v.genere = valore_cella_excel::tipo::testo;
    v.testo = testo_esportato(testo);
    return v;
}

// True when the XML document is whole: after its prolog, it ends with the end tag of its
// first element (or that element closes itself).
bool xml_completo(std::string_view xml) {
    // Steps past each "<?" or "<!" to reach the first element, whose name ends at whitespace, "/"
    // or ">". For "<?xml ...?><worksheet ...>...</worksheet>" the root is "worksheet", and the
    // trimmed text must end with "</worksheet>".
    std::size_t p = 0;
    while ((p = xml.find('<', p)) != std::string_view::npos && p + 1 < xml.size() &&
           (xml[p + 1] == '?' || xml[p + 1] == '!'))
        ++p;
    if (p == std::string_view::npos || p + 1 >= xml.size()) return false;
    const std::size_t fine_nome = xml.find_first_of(" \t\r\n/>", p + 1);
    if (fine_nome == std::string_view::npos) return false;
    const std::string_view radice = xml.substr(p + 1, fine_nome - p - 1);
    while (!xml.empty() && std::isspace(static_cast<unsigned char>(xml.back()))) xml.remove_suffix(1);
    if (xml.size() > radice.size() + 3 && xml.ends_with(">") &&
        xml.substr(xml.size() - radice.size() - 3) == "</" + std::string(radice) + ">")
        return true;
    // a document of one empty element
    return xml.ends_with("/>") && xml.find('<', p + 1) == std::string_view::npos;
}

// The cells ("<c ") and the rows ("<row ") that open in a sheet's XML, in one pass.
std::pair<std::size_t, std::size_t> celle_e_righe(std::string_view xml) {
    // Counts raw openings, with the trailing space required, so "<col " and "<rows" are not
    // counted.
    std::size_t celle = 0, righe = 0;
    const char* p = xml.data();
    const char* const fine = p + xml.size();
    while ((p = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(fine - p))))) {
        const std::string_view resto(p, static_cast<std::size_t>(fine - p));
        if (resto.starts_with("<c "))
            ++celle;
        else if (resto.starts_with("<row "))
            ++righe;
        ++p;
    }
    return {celle, righe};
}

// A reader takes "_xHHHH_" in a cell's text for the character HHHH: such a sequence typed
// literally keeps its "_" as "_x005F_". True when the text holds one (escaped into
// testo_scritto).
bool escapa_sequenze_x(std::string_view testo, std::string& testo_scritto) {
    // sequenza(p) checks the 7 characters at p: "_x", four hex digits, "_". "_x0041_" is written
    // as "_x005F_x0041_"; an "_x" that is not followed by such a sequence is copied unchanged.
    const auto esadecimale = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    const auto sequenza = [&](std::size_t p) {
        return p + 7 <= testo.size() && testo[p + 1] == 'x' && esadecimale(testo[p + 2]) &&
               esadecimale(testo[p + 3]) && esadecimale(testo[p + 4]) && esadecimale(testo[p + 5]) &&
               testo[p + 6] == '_';
    };
    std::size_t p = testo.find("_x");
    while (p != std::string_view::npos && !sequenza(p)) p = testo.find("_x", p + 1);
    // With no sequence, testo_scritto is left untouched and the caller writes the original text.
    if (p == std::string_view::npos) return false;
    testo_scritto.assign(testo.substr(0, p));
    for (; p < testo.size(); ++p) {
        if (testo[p] == '_' && sequenza(p))
            testo_scritto += "_x005F_";
        else
            testo_scritto += testo[p];
    }
    return true;
}

// Closes a workbook that was not written, releasing what it holds.
struct chiudi_cartella {
    // Runs only while the unique_ptr still owns the workbook, that is, when an exception leaves
    // salva before cartella.release().
    void operator()(lxw_workbook* w) const {
        if (w) workbook_close(w);
    }
};

}  // namespace

// --- Cell texts -----------------------------------------------------------------------------

std::optional<double> numero_cella_excel(std::string_view testo) {
    // Accepts an optional sign, digits and at most one dot, with spaces or tabs around them;
    // exponents, commas and other characters make it not a number. The sign is skipped before
    // from_chars and applied afterwards: " -12.5 " reads 12.5 and returns -12.5.
    const std::string_view t = senza_spazi(testo);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t cifre = 0, punti = 0;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (std::isdigit(static_cast<unsigned char>(t[k])))
            ++cifre;
        else if (t[k] == '.')
            ++punti;
        else
            return std::nullopt;
    }
    if (cifre == 0 || punti > 1) return std::nullopt;
    double v = 0;
    const char* inizio = t.data() + i;
    const auto r = std::from_chars(inizio, t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    // "-0" and "-0.000" are the zero
    return t[0] == '-' && v != 0 ? -v : v;
}

// Quotes toggle the state, so "=sum(a1)&\"ab\"" becomes "=SUM(A1)&\"ab\"" with the quoted text
// kept as typed.
std::string formula_excel(std::string_view testo) {
    std::string r(testo);
    bool tra_virgolette = false;
    for (char& c : r) {
        if (c == '"')
            tra_virgolette = !tra_virgolette;
        else if (!tra_virgolette)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return r;
}

namespace {

// The sheet name made acceptable, before any number is added.
std::string base_nome_foglio(std::string_view nome) {
    std::string base;
    for (char c : nome) {
        switch (c) {
            case '/':
            case '\\':
            case '[':
            case ']':
            case ':':
            case '*':
            case '?':
                base += '_';
                break;
            default:
                base += c;
        }
    }
    base = testo_esportato(base);
    if (senza_spazi(base).empty()) base = "miofoglio";
    return base;
}

// Only the first and last characters are changed: "'a'" becomes "_a_".
std::string senza_apostrofi_ai_lati(std::string s) {
    if (!s.empty() && s.front() == '\'') s.front() = '_';
    if (!s.empty() && s.back() == '\'') s.back() = '_';
    return s;
}

// The first of base, "base (k)", "base (k + 1)" ... (within the 31 characters) that usato
// refuses, with k the number tried last; k becomes the number taken.
template <class Usato>
std::string primo_nome_libero(const std::string& base, int& k, const Usato& usato) {
    // When k < 2 the bare base is tried first; otherwise the search goes straight to k + 1. With
    // "Dati" taken and k = 0, "Dati" is refused, k goes from 1 to 2 and "Dati (2)" is tried, with
    // the base cut so that base plus suffix fits 31. If the bare base is free, k still ends at 1.
    std::string candidato = k < 2 ? senza_apostrofi_ai_lati(utf8_sinistra(base, lunghezza_nome_foglio)) : "";
    for (k = std::max(k, 1); candidato.empty() || usato(candidato);) {
        const std::string suffisso = " (" + std::to_string(++k) + ")";
        candidato =
            senza_apostrofi_ai_lati(utf8_sinistra(base, lunghezza_nome_foglio - suffisso.size()) + suffisso);
    }
    return candidato;
}

}  // namespace

// Names are compared in lower case against the existing ones, and k starts at 0 on each call, so
// the bare name is always tried first.
std::string nome_foglio_excel(std::string_view nome, const std::vector<std::string>& esistenti) {
    std::unordered_set<std::string> usati;
    for (const std::string& e : esistenti) usati.insert(minuscolo(e));
    int k = 0;
    return primo_nome_libero(base_nome_foglio(nome), k,
                             [&](const std::string& s) { return usati.count(minuscolo(s)) > 0; });
}

// --- The workbook ---------------------------------------------------------------------------

cartella_excel::foglio& cartella_excel::foglio_n(int n) {
    // Sheets are numbered from 1; any other number throws errore_intervallo.
    if (n < 1 || n > numero_fogli()) throw errore_intervallo("foglio " + std::to_string(n) + " illegale!");
    return fogli_[static_cast<std::size_t>(n - 1)];
}

const cartella_excel::foglio& cartella_excel::foglio_n(int n) const {
    if (n < 1 || n > numero_fogli()) throw errore_intervallo("foglio " + std::to_string(n) + " illegale!");
    return fogli_[static_cast<std::size_t>(n - 1)];
}

int cartella_excel::aggiungi_foglio(std::string_view nome) {
    // the names taken (in lower case) and, for each base, the number it took last: many
    // sheets of one title each find their name at once
    const std::string base = base_nome_foglio(nome);
    // The reference into numeri_presi_ lets primo_nome_libero update the stored number in place. A
    // third "Dati" tries "Dati (3)" at once, and the candidate is still checked against every name
    // taken.
    int& k = numeri_presi_[minuscolo(base)];
    std::string libero =
        primo_nome_libero(base, k, [&](const std::string& s) { return nomi_presi_.count(minuscolo(s)) > 0; });
    nomi_presi_.insert(minuscolo(libero));
    // The new sheet starts empty, becomes the active one, and its 1-based number is returned.
    fogli_.push_back({std::move(libero), {}, {}, 0, {}});
    attivo_ = numero_fogli();
    return attivo_;
}

const std::string& cartella_excel::nome_foglio(int n) const { return foglio_n(n).nome; }

void cartella_excel::attiva_foglio(int n) {
    // Called only for its range check, which throws before attivo_ changes.
    foglio_n(n);
    attivo_ = n;
}

// Rows 1 to 1048576 and columns 1 to 16384, both 1-based.
static void controlla_cella(int riga, int colonna) {
    if (riga < 1 || riga > max_righe || colonna < 1 || colonna > max_colonne)
        throw errore_intervallo("cella (" + std::to_string(riga) + "," + std::to_string(colonna) +
                                ") illegale!");
}

namespace {

template <class Cella>
bool prima_di(const Cella& c, int riga, int colonna) {
    // Row-major order: (2,5) comes before (3,1).
    return c.riga < riga || (c.riga == riga && c.colonna < colonna);
}

// The first cell not before (riga, colonna).
template <class Celle>
auto cerca(Celle& celle, int riga, int colonna) {
    // lower_bound depends on celle being sorted in that order, which prendi keeps.
    return std::lower_bound(
        celle.begin(), celle.end(), std::pair(riga, colonna),
        [](const auto& c, const std::pair<int, int>& p) { return prima_di(c, p.first, p.second); });
}

}  // namespace

const cartella_excel::cella_foglio* cartella_excel::foglio::trova(int riga, int colonna) const {
    const auto it = cerca(celle, riga, colonna);
    if (it == celle.end() || it->riga != riga || it->colonna != colonna) return nullptr;
    return &*it;
}

cartella_excel::cella_foglio* cartella_excel::foglio::trova(int riga, int colonna) {
    // Reuses the const lookup; the pointer refers into this non-const sheet.
    return const_cast<cella_foglio*>(std::as_const(*this).trova(riga, colonna));
}

// Cells written in row order are appended at the end. An out-of-order cell is placed by binary
// search and inserted, which moves later cells, so references returned earlier may no longer be
// valid.
cartella_excel::cella_foglio& cartella_excel::foglio::prendi(int riga, int colonna) {
    if (celle.empty() || prima_di(celle.back(), riga, colonna)) {
        celle.push_back({});
        cella_foglio& c = celle.back();
        c.riga = riga;
        c.colonna = colonna;
        return c;
    }
    // a cell styled right after it was written
    if (celle.back().riga == riga && celle.back().colonna == colonna) return celle.back();
    const auto it = cerca(celle, riga, colonna);
    if (it != celle.end() && it->riga == riga && it->colonna == colonna) return *it;
    cella_foglio nuova;
    nuova.riga = riga;
    nuova.colonna = colonna;
    return *celle.insert(it, nuova);
}

void cartella_excel::foglio::togli(const cella_foglio& c) {
    // The index comes from the address, so c must be an element of this sheet's celle.
    celle.erase(celle.begin() + (&c - celle.data()));
}

// Returns true only when the text is stored as a number. An empty text clears the cell: a cell
// with no style is removed, and a styled one stays as an empty cell so it keeps its style.
bool cartella_excel::scrivi_cella(std::string_view testo, int riga, int colonna) {
    controlla_cella(riga, colonna);
    foglio& f = foglio_n(attivo_);
    using contenuto = cella_foglio::contenuto;
    if (testo.empty()) {
        cella_foglio* c = f.trova(riga, colonna);
        if (!c || c->tiene == contenuto::vuota) return false;
        // scritte counts the non-empty cells, and it bounds formula depth in valore.
        --f.scritte;
        if (c->stile < 0) {
            f.togli(*c);
        } else {
            c->tiene = contenuto::vuota;
            c->testo_n = 0;
        }
        return false;
    }
    // testo_n is 32-bit, so a longer text could not be recorded.
    if (testo.size() > std::numeric_limits<std::uint32_t>::max())
        throw errore_intervallo("testo di " + std::to_string(testo.size()) + " caratteri illegale!");
    cella_foglio& c = f.prendi(riga, colonna);
    // Counted only when an empty cell gets content, so rewriting a cell does not count it twice.
    if (c.tiene == contenuto::vuota) ++f.scritte;
    if (const std::optional<double> n = numero_cella_excel(testo)) {
        c.tiene = contenuto::numero;
        c.numero = *n;
        c.testo_n = 0;
        return true;
    }
    // a text no longer than the one it replaces takes its place
    if (c.tiene != contenuto::testo || testo.size() > c.testo_n) {
        c.testo_da = f.testi.size();
        f.testi.append(testo);
    } else {
        f.testi.replace(c.testo_da, testo.size(), testo);
    }
    c.tiene = contenuto::testo;
    c.testo_n = static_cast<std::uint32_t>(testo.size());
    c.numero = 0;
    return false;
}

// Numbers come back with calcolato false. Texts are classified again, and formulas are evaluated
// against this sheet only.
valore_cella_excel cartella_excel::valore(const foglio& f, const cella_foglio& cella) {
    using contenuto = cella_foglio::contenuto;
    if (cella.tiene == contenuto::vuota) return {};
    if (cella.tiene == contenuto::numero) return {valore_cella_excel::tipo::numero, {}, cella.numero, false};
    valore_cella_excel v = valore_testo(f.testo(cella));
    if (v.genere != valore_cella_excel::tipo::formula) return v;

    // Referenced cells: numbers and formulas; an empty cell is 0, a text has no value;
    // a chain deeper than the sheet's cells is a circular reference.
    const int limite = static_cast<int>(f.scritte) + 1;
    // leggi captures itself by reference, so nested formulas read through the same limit and the
    // same sheet.
    valutatore::lettore_cella leggi = [&](int r, int c, int profondita) -> std::optional<double> {
        if (profondita > limite) return std::nullopt;
        const cella_foglio* k = f.trova(r, c);
        if (!k || k->tiene == contenuto::vuota) return 0.0;
        if (k->tiene == contenuto::numero) return k->numero;
        const valore_cella_excel w = valore_testo(f.testo(*k));
        if (w.genere == valore_cella_excel::tipo::numero) return w.numero;
        if (w.genere == valore_cella_excel::tipo::formula)
            return valutatore(w.testo, leggi, profondita).valuta();
        return std::nullopt;
    };
    // When there is no value, calcolato stays false and salva leaves the result for the reader to
    // compute.
    if (const auto x = valutatore(v.testo, leggi, 0).valuta()) {
        v.numero = *x;
        v.calcolato = true;
    }
    return v;
}

valore_cella_excel cartella_excel::cella(int n, int riga, int colonna) const {
    const foglio& f = foglio_n(n);
    const cella_foglio* c = f.trova(riga, colonna);
    // A cell never written or styled gives a default-constructed value.
    if (!c) return {};
    return valore(f, *c);
}

// Styles are deduplicated by equality, and an index never changes because stili_ only grows.
int cartella_excel::indice_stile(const stile_cella_excel& stile) {
    // a range is most often styled as the one before
    if (!stili_.empty() && stili_.back() == stile) return static_cast<int>(stili_.size()) - 1;
    const auto it = std::find(stili_.begin(), stili_.end(), stile);
    if (it != stili_.end()) return static_cast<int>(it - stili_.begin());
    stili_.push_back(stile);
    return static_cast<int>(stili_.size()) - 1;
}

void cartella_excel::stile_intervallo(int n, int riga, int prima, int ultima,
                                      const stile_cella_excel& stile) {
    foglio& f = foglio_n(n);
    // Every column is checked before any cell is styled, so a range that goes out of bounds
    // changes nothing.
    for (int c = prima; c <= ultima; ++c) controlla_cella(riga, c);
    if (prima > ultima) return;
    const int indice = indice_stile(stile);
    // Styling creates the cells it lacks; these are written as blank styled cells and counted by
    // scritta_intera.
    for (int c = prima; c <= ultima; ++c) f.prendi(riga, c).stile = indice;
}

std::optional<stile_cella_excel> cartella_excel::stile(int n, int riga, int colonna) const {
    const foglio& f = foglio_n(n);
    const cella_foglio* c = f.trova(riga, colonna);
    if (!c || c->stile < 0) return std::nullopt;
    // The index is always valid because it came from indice_stile and stili_ is never shrunk.
    return stili_[static_cast<std::size_t>(c->stile)];
}

void cartella_excel::larghezza_colonna(int n, int colonna, double larghezza) {
    // Only the column is being checked; row 1 is always in range.
    controlla_cella(1, colonna);
    // A later width for the same column replaces the earlier one.
    foglio_n(n).larghezze[colonna] = larghezza;
}

std::optional<double> cartella_excel::larghezza(int n, int colonna) const {
    const foglio& f = foglio_n(n);
    const auto it = f.larghezze.find(colonna);
    if (it == f.larghezze.end()) return std::nullopt;
    return it->second;
}

const std::vector<cartella_excel::foglio>& cartella_excel::fogli_scritti() const {
    // an empty workbook gets one empty sheet
    static const std::vector<foglio> vuota{{"Foglio1", {}, {}, 0, {}}};
    // The static sheet gives salva and scritta_intera one sheet to write and check when none was
    // added.
    return fogli_.empty() ? vuota : fogli_;
}

bool cartella_excel::scritta_intera(const std::filesystem::path& file) const {
    // The library writes each part through temporary files and does not report a failed
    // write to them (a full disk): the part then goes into the package short of what failed,
    // with its own size and checksum. Each part must read back whole and each sheet hold
    // every row and cell written (sheet k is xl/worksheets/sheetk.xml).
    const std::vector<foglio>& fogli = fogli_scritti();
    int errore = 0;
    // ZIP_CHECKCONS makes libzip check the archive's consistency on open, so a broken package
    // fails here.
    zip_t* z = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &errore);
    if (!z) return false;
    const zip_int64_t parti = zip_get_num_entries(z, 0);
    bool integro = parti > 0;
    std::size_t fogli_letti = 0;
    std::string dati;
    for (zip_int64_t i = 0; i < parti && integro; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        integro = zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) == 0 &&
                  (st.valid & ZIP_STAT_SIZE) && (st.valid & ZIP_STAT_NAME);
        if (!integro) break;
        const std::string_view nome = st.name;
        // Only XML and relationship parts are read back and checked for a complete root element.
        if (!nome.ends_with(".xml") && !nome.ends_with(".rels")) continue;
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        if (!f) {
            integro = false;
            break;
        }
        dati.resize(static_cast<std::size_t>(st.size));
        const zip_int64_t letti = dati.empty() ? 0 : zip_fread(f, dati.data(), dati.size());
        // the last read checks the part's checksum
        char resto = 0;
        integro = letti == static_cast<zip_int64_t>(dati.size()) && zip_fread(f, &resto, 1) == 0 &&
                  zip_fclose(f) == 0 && xml_completo(dati);
        constexpr std::string_view cartella_fogli = "xl/worksheets/sheet";
        if (!integro || !nome.starts_with(cartella_fogli)) continue;
        std::size_t k = 0;
        // The name minus the prefix and ".xml" is the sheet number: "xl/worksheets/sheet12.xml"
        // gives "12".
        const std::string_view numero =
            nome.substr(cartella_fogli.size(), nome.size() - cartella_fogli.size() - 4);
        const auto r = std::from_chars(numero.data(), numero.data() + numero.size(), k);
        // The number must be all digits and name a sheet that was written.
        if (r.ec != std::errc() || r.ptr != numero.data() + numero.size() || k < 1 || k > fogli.size()) {
            integro = false;
            break;
        }
        // the cells written: every cell with a text or a style, the rows those fall in
        std::size_t celle = 0, righe = 0;
        int ultima_riga = 0;
        // Rows are counted as changes of riga, which relies on the sorted order: cells (1,1),
        // (1,3), (4,2) give 3 cells in 2 rows.
        for (const cella_foglio& c : fogli[k - 1].celle) {
            if (c.tiene == cella_foglio::contenuto::vuota && c.stile < 0) continue;
            ++celle;
            if (c.riga != ultima_riga) ++righe;
            ultima_riga = c.riga;
        }
        integro = celle_e_righe(dati) == std::pair(celle, righe);
        ++fogli_letti;
    }
    zip_discard(z);
    // Every sheet must have been found and matched, not just the parts that were present.
    return integro && fogli_letti == fogli.size();
}

void cartella_excel::salva(const std::filesystem::path& file) const {
    scrittura_sicura scrittura(file);
    bool riuscito = false;
    {
        // the sheets as they are, never copied
        const std::vector<foglio>& da_scrivere = fogli_scritti();
        // each row written out as soon as the next one starts (the cells come in order), not
        // all of them kept until the end; that holds a temporary file open per sheet until the
        // close, so a workbook of very many sheets keeps its cells in memory instead
        constexpr std::size_t fogli_con_file_aperto = 256;
        lxw_workbook_options opzioni{};
        // the library's own temporary files in the default temporary folder (many times the
        // package's size): a write to them that fails is caught by reading the package back
        opzioni.constant_memory = da_scrivere.size() <= fogli_con_file_aperto ? LXW_TRUE : LXW_FALSE;
        std::unique_ptr<lxw_workbook, chiudi_cartella> cartella(
            workbook_new_opt(scrittura.temporaneo().c_str(), &opzioni));
        if (cartella) {
            riuscito = true;
            // one format per style, added when a cell first takes it
            std::vector<lxw_format*> formati(stili_.size(), nullptr);
            // Formats are created lazily, one per style index, so styles that no written cell uses
            // add nothing to the package.
            const auto formato = [&](int indice) -> lxw_format* {
                if (indice < 0) return nullptr;
                lxw_format*& f = formati[static_cast<std::size_t>(indice)];
                if (f) return f;
                const stile_cella_excel& s = stili_[static_cast<std::size_t>(indice)];
                f = workbook_add_format(cartella.get());
                if (!s.carattere.empty()) format_set_font_name(f, s.carattere.c_str());
                if (s.dimensione > 0) format_set_font_size(f, s.dimensione);
                if (s.grassetto) format_set_bold(f);
                if (s.sfondo >= 0) {
                    format_set_pattern(f, LXW_PATTERN_SOLID);
                    // libxlsxwriter takes colours as 0xRRGGBB integers, and a negative sfondo
                    // means no fill.
                    format_set_bg_color(f, static_cast<lxw_color_t>(s.sfondo));
                }
                if (!s.formato_numero.empty()) format_set_num_format(f, s.formato_numero.c_str());
                if (s.a_destra) format_set_align(f, LXW_ALIGN_RIGHT);
                return f;
            };

            std::string testo_scritto;
            // Writing stops at the first sheet that fails.
            for (std::size_t i = 0; i < da_scrivere.size() && riuscito; ++i) {
                const foglio& f = da_scrivere[i];
                lxw_worksheet* ws = workbook_add_worksheet(cartella.get(), f.nome.c_str());
                if (!ws) {
                    riuscito = false;
                    break;
                }
                // printed on A4 like the Word document, each sheet fits the page's width (as many
                // pages down as it needs)
                constexpr std::uint8_t carta_a4 = 9;
                worksheet_set_paper(ws, carta_a4);
                worksheet_fit_to_pages(ws, 1, 0);
                // The library counts columns from 0, and this code counts them from 1.
                for (const auto& [c, w] : f.larghezze)
                    riuscito = riuscito && worksheet_set_column(ws, static_cast<lxw_col_t>(c - 1),
                                                                static_cast<lxw_col_t>(c - 1), w,
                                                                nullptr) == LXW_NO_ERROR;
                // every written or styled cell, row by row
                for (const cella_foglio& cella_scritta : f.celle) {
                    const lxw_row_t r = static_cast<lxw_row_t>(cella_scritta.riga - 1);
                    const lxw_col_t c = static_cast<lxw_col_t>(cella_scritta.colonna - 1);
                    lxw_format* fmt = formato(cella_scritta.stile);
                    lxw_error e = LXW_NO_ERROR;
                    // most cells are numbers: written as they are held
                    if (cella_scritta.tiene == cella_foglio::contenuto::numero) {
                        if (worksheet_write_number(ws, r, c, cella_scritta.numero, fmt) == LXW_NO_ERROR)
                            continue;
                        riuscito = false;
                        break;
                    }
                    // A cell here holds text or is empty: a text is stored only when it did not
                    // read as a number, so valore sorts it into a formula, plain text or, for a
                    // styled empty cell, a blank.
                    const valore_cella_excel v = valore(f, cella_scritta);
                    switch (v.genere) {
                        case valore_cella_excel::tipo::vuoto:
                            e = worksheet_write_blank(ws, r, c, fmt);
                            break;
                        case valore_cella_excel::tipo::numero:
                            e = worksheet_write_number(ws, r, c, v.numero, fmt);
                            break;
                        case valore_cella_excel::tipo::testo:
                            // testo_scritto is reused across cells and read only when
                            // escapa_sequenze_x has just filled it.
                            e = worksheet_write_string(ws, r, c,
                                                       escapa_sequenze_x(v.testo, testo_scritto)
                                                           ? testo_scritto.c_str()
                                                           : v.testo.c_str(),
                                                       fmt);
                            break;
                        case valore_cella_excel::tipo::formula:
                            // a value not computed here (arithmetic on a text, a function) is
                            // left empty for the reader to compute, never a made-up 0
                            e = v.calcolato
                                    ? worksheet_write_formula_num(ws, r, c, v.testo.c_str(), fmt, v.numero)
                                    : worksheet_write_formula_str(ws, r, c, v.testo.c_str(), fmt, "");
                            break;
                    }
                    if (e != LXW_NO_ERROR) {
                        riuscito = false;
                        break;
                    }
                }
            }
            // Releasing first keeps the deleter from closing the workbook again. The close runs
            // even after a failure, because it is evaluated before riuscito.
            lxw_workbook* w = cartella.release();
            riuscito = workbook_close(w) == LXW_NO_ERROR && riuscito;
            // The package is read back only when everything before it succeeded.
            riuscito = riuscito && scritta_intera(scrittura.temporaneo());
        }
    }
    // fallita is called only on failure; completa is called in both cases.
    if (!riuscito) scrittura.fallita();
    scrittura.completa();
}

}  // namespace idraven
