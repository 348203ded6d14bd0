/*
 * Writes and reads a subset of RTF: paragraphs made of runs that differ in font, size, bold,
 * italic and colour. componi_rtf gathers the fonts and colours into tables, then emits each run
 * with its own formatting and its text escaped by scrivi_testo_rtf; salva_rtf writes the result
 * line by line. Reading goes the other way: interpreta_rtf checks the header, and lettore_rtf
 * walks the text once. It keeps a stack of group states, fills the font and colour tables as it
 * meets them, and appends characters to runs of the current style. Bytes that are not valid UTF-8
 * are taken as Windows-1252 in both directions.
 */
#include "base/rtf.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "base/errori.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/testo.h"

namespace idraven {

namespace {

// Code points past U+10FFFF and surrogates become U+FFFD. Example: U+00E9 gives C3 A9, and U+20AC
// gives E2 82 AC.
void aggiungi_utf8(std::string& s, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Length of a valid UTF-8 sequence at the start of s (0 when there is none).
std::size_t sequenza_utf8(std::string_view s, char32_t& c) {
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.empty()) return 0;
    unsigned char c0 = b(0);
    std::size_t n;
    char32_t minimo;
    // The lead byte fixes the length, contributes its payload bits to c, and sets minimo, the
    // smallest code point that length may encode.
    if (c0 < 0x80) {
        c = c0;
        return 1;
    } else if ((c0 & 0xE0) == 0xC0) {
        n = 2, c = c0 & 0x1F, minimo = 0x80;
    } else if ((c0 & 0xF0) == 0xE0) {
        n = 3, c = c0 & 0x0F, minimo = 0x800;
    } else if ((c0 & 0xF8) == 0xF0) {
        n = 4, c = c0 & 0x07, minimo = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(i) & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80), surrogates and values past
    // U+10FFFF, so the caller falls back to a single byte.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

// ---- Writing ----------------------------------------------------------------------------

// The font family word of the font table.
const char* famiglia_rtf(const std::string& nome) {
    // Only ASCII letters are lowered. The checks run in order, so a name containing both "sans"
    // and "serif" gets \froman.
    std::string n;
    for (char c : nome) n += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (n == "courier new" || n.find("mono") != std::string::npos) return "\\fmodern";
    if (n == "times new roman" || n.find("serif") != std::string::npos) return "\\froman";
    if (n == "arial" || n == "verdana" || n.find("sans") != std::string::npos) return "\\fswiss";
    return "\\fnil";
}

void scrivi_testo_rtf(std::string& out, std::string_view testo) {
    std::size_t p = 0;
    while (p < testo.size()) {
        char32_t c;
        std::size_t n = sequenza_utf8(testo.substr(p), c);
        if (n == 0) {  // not UTF-8: the byte as Windows-1252
            c = carattere_windows1252(static_cast<unsigned char>(testo[p]));
            n = 1;
        }
        p += n;
        // Braces and backslash are RTF syntax and are escaped; tab and newline become control
        // words with a delimiting space.
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == '\n') {
            out += "\\line ";
        } else if (c < 0x20 || c == 0x7F) {
            // other control characters have no place in a paragraph
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            auto unicode = [&](char32_t u, int ripiego) {
                out += "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(u)));
                if (ripiego >= 0) {
                    static const char esadecimali[] = "0123456789abcdef";
                    out += "\\'";
                    out += esadecimali[ripiego >> 4];
                    out += esadecimali[ripiego & 0xF];
                } else {
                    out += '?';
                }
            };
            // Beyond 16 bits the character goes as a surrogate pair: for U+1F600, v = 0xF600,
            // giving D83D and then DE00.
            if (c > 0xFFFF) {
                char32_t v = c - 0x10000;
                unicode(0xD800 + (v >> 10), -1);
                unicode(0xDC00 + (v & 0x3FF), -1);
            } else {
                const auto byte = byte_windows1252(c);
                unicode(c, byte ? *byte : -1);
            }
        }
    }
}

// ---- Reading ----------------------------------------------------------------------------

enum class destinazione { testo, tabella_caratteri, tabella_colori, salta };

// One group's formatting. Each '{' pushes a copy of the enclosing state, so a group inherits it
// and its '}' restores it.
struct stato_rtf {
    int carattere = -1;  // -1: the default font
    // Half-points, as \fs counts them: 24 is 12 points.
    int mezzi_punti = 24;
    bool grassetto = false;
    bool corsivo = false;
    int colore = 0;
    int salto_unicode = 1;
    destinazione dest = destinazione::testo;
};

// Destinations whose text is not part of the document.
bool destinazione_da_saltare(std::string_view parola) {
    static const char* const nomi[] = {"stylesheet",
                                       "info",
                                       "pict",
                                       "header",
                                       "footer",
                                       "headerl",
                                       "headerr",
                                       "headerf",
                                       "footerl",
                                       "footerr",
                                       "footerf",
                                       "object",
                                       "listtable",
                                       "revtbl",
                                       "rsidtbl",
                                       "generator",
                                       "xmlnstbl",
                                       "themedata",
                                       "falt",
                                       "footnote",
                                       "fldinst",
                                       "datastore",
                                       "filetbl",
                                       "pgdsctbl",
                                       "listoverridetable",
                                       "colorschememapping",
                                       "latentstyles",
                                       "annotation",
                                       "nonshppict",
                                       "shp"};
    for (const char* n : nomi)
        if (parola == n) return true;
    return false;
}

class lettore_rtf {
public:
    explicit lettore_rtf(std::string_view rtf) : rtf_(rtf) {}

    documento_rtf leggi() {
        // pila_ is never empty, because chiudi_gruppo refuses to pop this root entry.
        pila_.push_back({});
        std::size_t p = 0;
        // the root state, then the document's group: reading ends when that group closes
        while (p < rtf_.size() && !(aperto_ && pila_.size() == 1)) {
            char c = rtf_[p];
            if (c == '{') {
                ++p;
                aperto_ = true;
                pila_.push_back(pila_.back());
                da_saltare_ = 0;
            } else if (c == '}') {
                ++p;
                chiudi_gruppo();
            } else if (c == '\\') {
                p = controllo(p + 1);
            } else if (c == '\r' || c == '\n') {
                ++p;
            } else {
                char32_t u;
                std::size_t n = sequenza_utf8(rtf_.substr(p), u);
                // A valid multi-byte UTF-8 sequence is taken as one character; n is 1 for ASCII
                // too, so every single byte goes through carattere_windows1252.
                if (n <= 1) {  // ASCII, or a byte of the code page
                    u = carattere_windows1252(static_cast<unsigned char>(c));
                    n = 1;
                }
                p += n;
                carattere(u);
            }
        }
        // A last paragraph without a closing \par is kept; an empty one is not.
        if (!paragrafo_.empty()) documento_.paragrafi.push_back(paragrafo_);
        return documento_;
    }

private:
    stato_rtf& stato() { return pila_.back(); }

    void chiudi_gruppo() {
        if (pila_.size() == 1) return;  // a brace that closes nothing
        // A font entry whose group closes without ';' is still stored.
        if (stato().dest == destinazione::tabella_caratteri) fine_voce_carattere();
        pila_.pop_back();
        da_saltare_ = 0;
    }

    // A control word or symbol starting after its backslash; returns the position after it.
    std::size_t controllo(std::size_t p) {
        if (p >= rtf_.size()) return p;
        char c = rtf_[p];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            std::size_t inizio = p;
            while (p < rtf_.size() &&
                   ((rtf_[p] >= 'a' && rtf_[p] <= 'z') || (rtf_[p] >= 'A' && rtf_[p] <= 'Z')))
                ++p;
            std::string_view parola = rtf_.substr(inizio, p - inizio);
            bool ha_parametro = false;
            bool negativo = false;
            long long parametro = 0;
            if (p < rtf_.size() && rtf_[p] == '-') {
                negativo = true;
                ++p;
            }
            while (p < rtf_.size() && rtf_[p] >= '0' && rtf_[p] <= '9') {
                ha_parametro = true;
                // Digits past the cap are consumed but no longer accumulate, so the value stays
                // within int range (at most 999999999).
                if (parametro < 100000000) parametro = parametro * 10 + (rtf_[p] - '0');
                ++p;
            }
            if (negativo) parametro = -parametro;
            // One space after a control word is its delimiter and is not text.
            if (p < rtf_.size() && rtf_[p] == ' ') ++p;
            // \bin N is followed by N raw bytes, which are stepped over unread; it is the only
            // word handled before parola_controllo.
            if (parola == "bin") return p + static_cast<std::size_t>(parametro > 0 ? parametro : 0);
            parola_controllo(parola, ha_parametro, parametro);
            return p;
        }
        ++p;
        switch (c) {
            case '\'': {
                int v = 0;
                int cifre = 0;
                // At most two hex digits are read; a missing or bad digit stops early, so \'
                // followed by a non-hex character gives 0.
                while (cifre < 2 && p < rtf_.size()) {
                    char h = rtf_[p];
                    int d = h >= '0' && h <= '9'   ? h - '0'
                            : h >= 'a' && h <= 'f' ? h - 'a' + 10
                            : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                   : -1;
                    if (d < 0) break;
                    v = v * 16 + d;
                    ++p;
                    ++cifre;
                }
                carattere(carattere_windows1252(static_cast<unsigned char>(v)));
                break;
            }
            case '\\':
            case '{':
            case '}':
                carattere(static_cast<unsigned char>(c));
                break;
            case '~':
                carattere(0xA0);
                break;
            case '_':
                carattere('-');
                break;
            case '*':
                if (!salta_elemento()) stato().dest = destinazione::salta;
                break;
            case '\n':
            case '\r':
                // A backslash before a line break ends the paragraph, like \par.
                if (!salta_elemento()) fine_paragrafo();
                break;
            default:
                salta_elemento();  // \- and other symbols: nothing to show
                break;
        }
        return p;
    }

    // True when the element is the fallback of a \u, and is skipped.
    bool salta_elemento() {
        if (da_saltare_ == 0) return false;
        --da_saltare_;
        return true;
    }

    void parola_controllo(std::string_view parola, bool ha_parametro, long long parametro) {
        if (salta_elemento()) return;
        stato_rtf& s = stato();
        if (parola == "fonttbl") {
            s.dest = destinazione::tabella_caratteri;
            return;
        }
        if (parola == "colortbl") {
            s.dest = destinazione::tabella_colori;
            // A new colour table replaces any previous one.
            colori_.clear();
            colore_in_corso_ = false;
            return;
        }
        // Destinations such as \info or \pict drop everything up to their group's end, because the
        // state pops with the group.
        if (destinazione_da_saltare(parola)) {
            s.dest = destinazione::salta;
            return;
        }
        // Inside dropped destinations and the two tables, only the words handled here matter; the
        // formatting below applies only to destinazione::testo.
        switch (s.dest) {
            case destinazione::salta:
                return;
            case destinazione::tabella_caratteri:
                // \fN starts the next font entry, storing the previous one first.
                if (parola == "f" && ha_parametro) {
                    fine_voce_carattere();
                    voce_carattere_ = static_cast<int>(parametro);
                    nome_carattere_.clear();
                }
                return;
            case destinazione::tabella_colori: {
                // Components are clamped to 0..255 and placed as 0xRRGGBB: \red255\green128\blue0
                // gives 0xFF8000.
                int v = static_cast<int>(parametro < 0 ? 0 : parametro > 255 ? 255 : parametro);
                int spostamento = parola == "red" ? 16 : parola == "green" ? 8 : parola == "blue" ? 0 : -1;
                if (spostamento >= 0) {
                    colore_corrente_ = (colore_corrente_ & ~(0xFFu << spostamento)) |
                                       (static_cast<colore>(v) << spostamento);
                    colore_in_corso_ = true;
                }
                return;
            }
            case destinazione::testo:
                break;
        }
        int valore = static_cast<int>(parametro);
        if (parola == "par" || parola == "row") {
            fine_paragrafo();
        } else if (parola == "line") {
            aggiungi('\n');
        } else if (parola == "tab" || parola == "cell") {
            aggiungi('\t');
        } else if (parola == "plain") {
            s.carattere = -1;
            s.mezzi_punti = 24;
            s.grassetto = s.corsivo = false;
            s.colore = 0;
        } else if (parola == "b") {
            // \b and \b1 turn bold on and \b0 turns it off; \i works the same way.
            s.grassetto = !ha_parametro || valore != 0;
        } else if (parola == "i") {
            s.corsivo = !ha_parametro || valore != 0;
        } else if (parola == "cf") {
            s.colore = valore;
        } else if (parola == "f") {
            s.carattere = valore;
        } else if (parola == "fs") {
            // A missing or non-positive \fs falls back to 24 half-points.
            s.mezzi_punti = ha_parametro && valore > 0 ? valore : 24;
        } else if (parola == "deff") {
            carattere_predefinito_ = valore;
        } else if (parola == "uc") {
            s.salto_unicode = valore < 0 ? 0 : valore;
        } else if (parola == "u") {
            char32_t u = static_cast<char32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(valore)));
            if (u >= 0xD800 && u <= 0xDBFF) {
                alto_surrogato_ = u;
            } else if (u >= 0xDC00 && u <= 0xDFFF && alto_surrogato_) {
                aggiungi(0x10000 + ((alto_surrogato_ - 0xD800) << 10) + (u - 0xDC00));
                alto_surrogato_ = 0;
            } else {
                aggiungi(u);
            }
            // The next salto_unicode elements (characters, \'hh, control words) are the fallback
            // and are skipped.
            da_saltare_ = s.salto_unicode;
        } else if (parola == "emdash") {
            aggiungi(0x2014);
        } else if (parola == "endash") {
            aggiungi(0x2013);
        } else if (parola == "bullet") {
            aggiungi(0x2022);
        } else if (parola == "lquote") {
            aggiungi(0x2018);
        } else if (parola == "rquote") {
            aggiungi(0x2019);
        } else if (parola == "ldblquote") {
            aggiungi(0x201C);
        } else if (parola == "rdblquote") {
            aggiungi(0x201D);
        }
        // every other control word is formatting this subset does not keep
    }

    // A character of the text (or of a table) at the current position.
    void carattere(char32_t c) {
        if (salta_elemento()) return;
        switch (stato().dest) {
            case destinazione::testo:
                aggiungi(c);
                break;
            case destinazione::tabella_caratteri:
                // ';' closes a font entry; any other character extends its name.
                if (c == ';')
                    fine_voce_carattere();
                else
                    aggiungi_utf8(nome_carattere_, c);
                break;
            case destinazione::tabella_colori:
                if (c == ';') {
                    // Each ';' closes a colour. One with no component set, like the leading ';' of
                    // \colortbl;, becomes colori::nero, so indices match the \cf numbers.
                    colori_.push_back(colore_in_corso_ ? colore_corrente_ : colori::nero);
                    colore_corrente_ = 0;
                    colore_in_corso_ = false;
                }
                break;
            case destinazione::salta:
                break;
        }
    }

    void fine_voce_carattere() {
        if (voce_carattere_ < 0) return;
        // Names are trimmed of spaces at both ends; an entry whose name is empty is dropped,
        // leaving its number without a font.
        std::string nome = nome_carattere_;
        while (!nome.empty() && nome.back() == ' ') nome.pop_back();
        while (!nome.empty() && nome.front() == ' ') nome.erase(nome.begin());
        if (!nome.empty()) caratteri_.emplace_back(voce_carattere_, nome);
        voce_carattere_ = -1;
        nome_carattere_.clear();
    }

    tratto_rtf stile_corrente() {
        const stato_rtf& s = stato();
        tratto_rtf t;
        // A negative font means the \deff one. The loop does not break, so the last entry with
        // that number wins; with no entry the run keeps tratto_rtf's default font.
        int f = s.carattere >= 0 ? s.carattere : carattere_predefinito_;
        for (const auto& [numero, nome] : caratteri_)
            if (numero == f) t.carattere = nome;
        t.punti = s.mezzi_punti / 2.0;
        t.grassetto = s.grassetto;
        t.corsivo = s.corsivo;
        // A \cf index outside the colour table keeps tratto_rtf's default tint.
        if (s.colore >= 0 && static_cast<std::size_t>(s.colore) < colori_.size()) t.tinta = colori_[s.colore];
        return t;
    }

    void aggiungi(char32_t c) {
        if (c >= 0xD800 && c <= 0xDFFF) return;  // a lone surrogate
        // Other C0 control characters are dropped; tab and newline stay as text.
        if (c < 0x20 && c != '\t' && c != '\n') return;
        tratto_rtf t = stile_corrente();
        // A new run starts only when the style differs from the last run's, so adjacent characters
        // of one style share a run.
        if (paragrafo_.empty() || !stesso_stile(paragrafo_.back(), t)) paragrafo_.push_back(t);
        aggiungi_utf8(paragrafo_.back().testo, c);
    }

    static bool stesso_stile(const tratto_rtf& a, const tratto_rtf& b) {
        return a.carattere == b.carattere && a.punti == b.punti && a.grassetto == b.grassetto &&
               a.corsivo == b.corsivo && a.tinta == b.tinta;
    }

    void fine_paragrafo() {
        documento_.paragrafi.push_back(paragrafo_);
        paragrafo_.clear();
    }

    std::string_view rtf_;
    std::vector<stato_rtf> pila_;
    documento_rtf documento_;
    paragrafo_rtf paragrafo_;
    // Font numbers paired with names in table order; the numbers need not be consecutive.
    std::vector<std::pair<int, std::string>> caratteri_;
    int carattere_predefinito_ = 0;
    int voce_carattere_ = -1;
    std::string nome_carattere_;
    std::vector<colore> colori_;
    colore colore_corrente_ = 0;
    bool colore_in_corso_ = false;
    int da_saltare_ = 0;
    // A high surrogate awaiting its low half; 0 when there is none.
    char32_t alto_surrogato_ = 0;
    // Set by the first '{'; until then, being at the root state does not end the reading.
    bool aperto_ = false;
};

}  // namespace

std::string componi_rtf(const documento_rtf& documento) {
    // Fonts and colours are listed in order of first appearance; the same lambdas later return
    // each run's index when the runs are written.
    std::vector<std::string> caratteri;
    std::vector<colore> tinte;
    auto indice_carattere = [&](const std::string& nome) {
        for (std::size_t i = 0; i < caratteri.size(); ++i)
            if (caratteri[i] == nome) return i;
        caratteri.push_back(nome);
        return caratteri.size() - 1;
    };
    auto indice_colore = [&](colore c) {
        for (std::size_t i = 0; i < tinte.size(); ++i)
            if (tinte[i] == c) return i + 1;  // entry 0 is the automatic colour
        tinte.push_back(c);
        return tinte.size();
    };
    for (const auto& paragrafo : documento.paragrafi)
        for (const auto& tratto : paragrafo) {
            indice_carattere(tratto.carattere);
            indice_colore(tratto.tinta);
        }
    // With no runs the table still needs one entry, because \deff0 refers to \f0.
    if (caratteri.empty()) caratteri.push_back(tratto_rtf{}.carattere);

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (std::size_t i = 0; i < caratteri.size(); ++i) {
        out += "{\\f" + std::to_string(i) + famiglia_rtf(caratteri[i]) + "\\fcharset0 ";
        scrivi_testo_rtf(out, caratteri[i]);
        out += ";}";
    }
    out += "}\n{\\colortbl;";
    for (colore c : tinte)
        out += "\\red" + std::to_string((c >> 16) & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
               "\\blue" + std::to_string(c & 0xFF) + ";";
    out += "}\n\\pard\\plain\n";
    for (const auto& paragrafo : documento.paragrafi) {
        for (const auto& tratto : paragrafo) {
            // Points become half-points rounded to the nearest, with a minimum of 1: 10.5 points
            // gives \fs21, and 0.2 gives 1.
            long mezzi_punti = std::lround(tratto.punti * 2);
            if (mezzi_punti < 1) mezzi_punti = 1;
            // Each run starts with \plain so that no formatting of the previous run carries over.
            out += "\\plain\\f" + std::to_string(indice_carattere(tratto.carattere)) + "\\fs" +
                   std::to_string(mezzi_punti);
            if (tratto.grassetto) out += "\\b";
            if (tratto.corsivo) out += "\\i";
            out += "\\cf" + std::to_string(indice_colore(tratto.tinta)) + " ";
            scrivi_testo_rtf(out, tratto.testo);
        }
        out += "\\par\n";
    }
    out += "}\n";
    return out;
}

std::optional<documento_rtf> interpreta_rtf(std::string_view rtf) {
    std::size_t p = 0;
    // A UTF-8 byte order mark and leading white space are skipped before the "{\rtf" check;
    // anything else is not RTF.
    if (rtf.substr(0, 3) == "\xEF\xBB\xBF") p = 3;
    while (p < rtf.size() && (rtf[p] == ' ' || rtf[p] == '\t' || rtf[p] == '\r' || rtf[p] == '\n')) ++p;
    if (rtf.substr(p, 5) != "{\\rtf") return std::nullopt;
    return lettore_rtf(rtf.substr(p)).leggi();
}

void salva_rtf(const std::filesystem::path& percorso, const documento_rtf& documento) {
    std::string testo = componi_rtf(documento);
    tfile_testo_archivi file;
    file.assegna(percorso);
    file.apri_scrittura();
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string::npos) fine = testo.size();
        // The text is split at '\n' and each piece goes through scrivi_riga; the final '\n'
        // produces no empty last line.
        file.scrivi_riga(std::string_view(testo).substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    file.chiudi();
}

std::optional<documento_rtf> carica_rtf(const std::filesystem::path& percorso) {
    // The name is resolved within its folder by risolvi_file_dati before the file is opened.
    std::filesystem::path effettivo = risolvi_file_dati(percorso.parent_path(), percorso.filename().string());
    std::error_code ec;
    // A missing path, a folder, a failed or partial read, or text without an RTF header all give
    // no document.
    if (!std::filesystem::is_regular_file(effettivo, ec)) return std::nullopt;
    std::ifstream in(effettivo, std::ios::binary);
    if (!in) return std::nullopt;
    std::string dati((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return interpreta_rtf(dati);
}

}  // namespace idraven
