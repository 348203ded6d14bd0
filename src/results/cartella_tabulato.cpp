#include "results/cartella_tabulato.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "base/cartelle.h"
#include "base/dialoghi_file.h"
#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "components/equazioni_curve.h"
#include "components/fancoil.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/ventilatori.h"
#include "results/schermate.h"

namespace idraven {

namespace {

constexpr int colonne_foglio = 11;  // A..K

const char* const carattere_intestazione = "Courier New";
constexpr std::int32_t giallo = 0xFFFF00;

// Rows 1..3 of a table sheet in the header font, and the widths of its columns: 1.5 times
// the distance between a start and the next, when between 0 and 80.
void formatta_intestazione_excel(cartella_excel& cartella, int foglio, const std::vector<std::int32_t>& inizi,
                                 double dimensione) {
    const stile_cella_excel stile{carattere_intestazione, dimensione, true, -1, ""};
    const int num_colonne = std::max<int>(colonne_foglio, static_cast<int>(inizi.size()));
    for (int r = 1; r <= 3; ++r) cartella.stile_intervallo(foglio, r, 1, num_colonne, stile);
    for (std::size_t j = 0; j + 1 < inizi.size(); ++j) {
        const int w = static_cast<int>(1.5 * (inizi[j + 1] - inizi[j]));
        if (w > 0 && w < 80) cartella.larghezza_colonna(foglio, static_cast<int>(j) + 1, w);
    }
}

// A header row of the component sheet: large bold font on yellow, "0.0", width 13.
void formatta_cella_excel(cartella_excel& cartella, int foglio, int riga, int num_colonne) {
    const stile_cella_excel stile{carattere_intestazione, 14, true, giallo, "0.0"};
    cartella.stile_intervallo(foglio, riga, 1, num_colonne, stile);
    for (int c = 1; c <= num_colonne; ++c) cartella.larghezza_colonna(foglio, c, 13);
}

std::string senza_segno(std::string_view riga) {
    if (!riga.empty() && (riga.front() == '&' || riga.front() == '%' || riga.front() == '$'))
        riga.remove_prefix(1);
    return std::string(riga);
}

std::string senza_blank_finali(std::string t) {
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

std::string_view senza_blank_esterni(std::string_view t) {
    const std::size_t da = t.find_first_not_of(' ');
    if (da == std::string_view::npos) return {};
    return t.substr(da, t.find_last_not_of(' ') - da + 1);
}

bool estensione_xlsx(const std::filesystem::path& p) {
    std::string e = p.extension().string();
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::tolower(c); });
    return e == ".xlsx";
}

std::filesystem::path sui_progetti(std::filesystem::path p) {
    if (p.is_relative()) p = cartella_progetti / p;
    return p;
}

// Writes the workbook and opens it; an error box when it cannot be written.
bool salva_e_apri(const cartella_excel& cartella, const std::filesystem::path& file) {
    try {
        cartella.salva(file);
    } catch (const errore_file& e) {
        ui().messaggio(tipo_messaggio::errore, e.what());
        return false;
    }
    apri_file_scritto(file, "nessun programma installato lo apre");
    return true;
}

// --- Component sheet helpers ------------------------------------------------------------

stringa& cella(griglia_componente& g, int riga, char colonna) { return g[riga][colonna - 'A' + 1]; }

// The sample value written with d decimals and the number it shows, so that the row's
// values belong to the flow the sheet shows.
double campione(griglia_componente& g, int riga, double q) {
    const std::string t = str_reale(q, 6, 1);
    cella(g, riga, 'A') = t;
    return leggi_reale(t).value_or(q);
}

// "=$x$3+$x$4*Ar+$x$5*Ar^2+$x$6*Ar^3+$x$7*Ar^4" on the coefficients of column x.
std::string formula_polinomio(char x, int riga) {
    const std::string c(1, x);
    const std::string a = "A" + std::to_string(riga);
    return "=$" + c + "$3+$" + c + "$4*" + a + "+$" + c + "$5*" + a + "^2+$" + c + "$6*" + a + "^3+$" + c +
           "$7*" + a + "^4";
}

void coefficienti(griglia_componente& g, char colonna, const vettore<double, 5>& c, int decimali) {
    for (int i = 1; i <= 5; ++i) cella(g, i + 2, colonna) = str_reale(c[i], 20, decimali);
}

void titoli_colonne(griglia_componente& g, std::initializer_list<const char*> titoli) {
    int j = 0;
    for (const char* t : titoli) {
        g[9][1 + j] = t;
        g[9][7 + j] = t;
        ++j;
    }
}

bool codice_valido(int tipo, std::int32_t codice) {
    switch (tipo) {
        case 1:
            return codice >= 1 && codice <= num_pompe;
        case 2:
            return codice >= 1 && codice <= num_ventilatori;
        case 3:
            return codice >= 1 && codice <= num_fancoil;
        default:
            return false;
    }
}

}  // namespace

// --- The workbook of the listing tables ---------------------------------------------------

std::vector<std::string> celle_riga_tabella(std::string_view riga, const vettore<std::int32_t, 12>& colonne) {
    const std::string linea = senza_segno(riga);
    std::vector<std::string> celle(colonne_foglio);
    for (int l = 1; l <= colonne_foglio; ++l) {
        const std::int32_t inizio = colonne[l];
        if (inizio <= 0) break;
        // the last start takes the rest of the line: nothing written is left out
        std::size_t larghezza = std::string::npos;
        if (colonne[l + 1] > inizio) larghezza = static_cast<std::size_t>(colonne[l + 1] - inizio);
        celle[static_cast<std::size_t>(l - 1)] =
            utf8_copia(linea, static_cast<std::size_t>(inizio), larghezza);
    }
    return celle;
}

namespace {

// A line without its mark, read by characters: character i (0-based) is the bytes
// [inizio(i), inizio(i + 1)); an ASCII line needs no table.
class riga_caratteri {
public:
    explicit riga_caratteri(std::string_view riga) : testo_(riga) {
        if (!testo_.empty() && (testo_.front() == '&' || testo_.front() == '%' || testo_.front() == '$'))
            testo_.remove_prefix(1);
        // eight bytes at a time while they are ASCII
        std::size_t b = 0;
        for (std::uint64_t otto = 0; b + 8 <= testo_.size(); b += 8) {
            std::memcpy(&otto, testo_.data() + b, 8);
            if (otto & 0x8080808080808080u) break;
        }
        for (; b < testo_.size(); ++b) {
            if ((static_cast<unsigned char>(testo_[b]) & 0x80) == 0) continue;
            for (std::size_t k = 0; k < testo_.size(); ++k)
                if ((static_cast<unsigned char>(testo_[k]) & 0xC0) != 0x80 || inizi_.empty())
                    inizi_.push_back(static_cast<std::uint32_t>(k));
            break;
        }
        n_ = inizi_.empty() ? testo_.size() : inizi_.size();
    }
    std::size_t size() const { return n_; }
    std::size_t inizio(std::size_t i) const {
        if (i >= n_) return testo_.size();
        return inizi_.empty() ? i : inizi_[i];
    }
    bool vuoto(std::size_t i) const { return i >= n_ || testo_[inizio(i)] == ' '; }
    // One byte a character.
    bool ascii() const { return inizi_.empty(); }
    std::string_view testo() const { return testo_; }
    // Characters [a, b).
    std::string_view tra(std::size_t a, std::size_t b) const {
        const std::size_t da = inizio(a);
        return testo_.substr(da, inizio(std::max(a, b)) - da);
    }

private:
    std::string_view testo_;
    std::vector<std::uint32_t> inizi_;
    std::size_t n_ = 0;
};

// Words of the lines that a cell starting at character i (0-based) would split.
int parole_divise(const std::vector<riga_caratteri>& righe, std::size_t i) {
    int n = 0;
    for (const auto& c : righe)
        if (i >= 1 && !c.vuoto(i - 1) && !c.vuoto(i)) ++n;
    return n;
}

// Whether some row has words on both sides of the blank at character i.
bool parole_accanto(const std::vector<riga_caratteri>& righe, std::size_t i) {
    for (const auto& c : righe)
        if (i > 0 && !c.vuoto(i - 1) && !c.vuoto(i + 1)) return true;
    return false;
}

// Whether some row has a number that ends right before character i, with a word after it.
bool numero_prima(const std::vector<riga_caratteri>& righe, std::size_t i) {
    for (const auto& c : righe) {
        if (i == 0 || c.vuoto(i - 1) || c.vuoto(i + 1)) continue;
        std::size_t a = i;
        while (a > 0 && !c.vuoto(a - 1)) --a;
        if (numero_cella_excel(c.tra(a, i))) return true;
    }
    return false;
}

// The cells of a line at the starts, each word in the cell where it starts: each a run of
// the line's characters.
void celle_parole(const riga_caratteri& c, const std::vector<std::int32_t>& inizi,
                  std::vector<std::string_view>& celle) {
    celle.assign(inizi.size(), {});
    if (inizi.empty()) return;
    // the next cell starts at the first character, from its start on, that is a blank or
    // begins a word: a word stays in the cell where it starts
    std::size_t cella = 0, da = 0, i = 0;
    while (cella + 1 < inizi.size()) {
        const std::int32_t inizio = inizi[cella + 1];
        i = std::max(i, inizio > 0 ? static_cast<std::size_t>(inizio) - 1 : 0);
        while (i > 0 && i < c.size() && !c.vuoto(i) && !c.vuoto(i - 1)) ++i;
        if (i >= c.size()) break;
        std::size_t nuova = cella + 1;
        while (nuova + 1 < inizi.size() && static_cast<std::size_t>(inizi[nuova + 1]) <= i + 1) ++nuova;
        celle[cella] = c.tra(da, i);
        cella = nuova;
        da = i++;
    }
    celle[cella] = c.tra(da, c.size());
}

// The cells of a line at the starts of its fields: the characters of each field, the last
// taking the rest of the line.
void celle_campi(const riga_caratteri& c, const std::vector<std::int32_t>& inizi,
                 std::vector<std::string_view>& celle) {
    celle.assign(inizi.size(), {});
    for (std::size_t l = 0; l < inizi.size(); ++l) {
        const std::size_t da = static_cast<std::size_t>(std::max(inizi[l], 1)) - 1;
        const std::size_t a = l + 1 < inizi.size() ? static_cast<std::size_t>(inizi[l + 1]) - 1 : c.size();
        if (da < c.size()) celle[l] = c.tra(da, std::min(a, c.size()));
    }
}

// The cells of a line of the table (celle_linea_tabella), as runs of the line.
void celle_linea(const ttabella_tabulato& t, std::string_view riga, const std::vector<std::int32_t>& inizi,
                 std::vector<std::string_view>& celle) {
    const riga_caratteri c(riga);
    // a red line is a message across the fields
    if (t.colonne_campi && !(!riga.empty() && riga.front() == '@'))
        celle_campi(c, inizi, celle);
    else
        celle_parole(c, inizi, celle);
}

std::vector<std::string> come_testi(const std::vector<std::string_view>& celle) {
    return {celle.begin(), celle.end()};
}

// The first line of the table's rows: never before its title (an entry without its row
// lines set reads from the line after its title).
int prima_riga_dati(const ttabella_tabulato& t) {
    return std::max<int>({t.prima_riga, t.riga_intestazione + 1, 1});
}

// The starts of the fields the table's rows are built from: its registered starts while
// they grow.
std::vector<std::int32_t> inizi_campi_tabella(const ttabella_tabulato& t) {
    std::vector<std::int32_t> inizi{1};
    for (int l = 2; l <= 12 && t.colonne[l] > inizi.back(); ++l) inizi.push_back(t.colonne[l]);
    return inizi;
}

// A number in the exponent form of the tables ("1.23E+09"): the cell's text as a plain
// number, with the format that shows it as the listing does. Nothing for any other text.
std::optional<std::pair<std::string, std::string>> numero_esponenziale(std::string_view cella) {
    const std::size_t da = cella.find_first_not_of(' ');
    if (da == std::string_view::npos) return std::nullopt;
    const std::string_view t = cella.substr(da, cella.find_last_not_of(' ') + 1 - da);
    const std::size_t e = t.find('E');
    if (e == std::string_view::npos || e + 2 >= t.size() || (t[e + 1] != '+' && t[e + 1] != '-'))
        return std::nullopt;
    const std::optional<double> mantissa = numero_cella_excel(t.substr(0, e));
    const std::string_view esponente = t.substr(e + 2);
    if (!mantissa || esponente.empty() || esponente.size() > 3 ||
        esponente.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const int k = std::stoi(std::string(esponente)) * (t[e + 1] == '-' ? -1 : 1);
    const double v = *mantissa * std::pow(10.0, k);
    if (!std::isfinite(v) || std::fabs(v) >= 1e15) return std::nullopt;
    const std::size_t punto = t.substr(0, e).find('.');
    const int decimali_mantissa = punto == std::string_view::npos ? 0 : static_cast<int>(e - punto - 1);
    return std::pair(
        str_reale(v, 0, std::max(0, decimali_mantissa - k)),
        "0" +
            (decimali_mantissa > 0 ? "." + std::string(static_cast<std::size_t>(decimali_mantissa), '0')
                                   : std::string()) +
            "E+00");
}

// A cell that is a number written with the decimal comma ("0,25", an archive's label): its
// text with the decimal point, which the workbook takes as that number. Nothing for any other
// text ("1/4", "1,2,3").
std::optional<std::string> numero_con_virgola(std::string_view cella) {
    const std::string_view t = senza_blank_esterni(cella);
    const std::size_t v = t.find(',');
    if (v == std::string_view::npos || v == 0 || v + 1 >= t.size() ||
        !std::isdigit(static_cast<unsigned char>(t[v - 1])) ||
        !std::isdigit(static_cast<unsigned char>(t[v + 1])))
        return std::nullopt;
    std::string punto(t);
    punto[v] = '.';
    if (!numero_cella_excel(punto)) return std::nullopt;
    return punto;
}

// The number format that shows a number cell's decimals as the text has them ("0.000" for
// " 0.700"); "" for a whole number or a number without decimals.
std::string formato_decimali(std::string_view cella) {
    const std::size_t fine = cella.find_last_not_of(' ');
    const std::size_t punto = cella.find('.');
    if (punto == std::string_view::npos || fine == std::string_view::npos || fine <= punto) return "";
    std::string formato(fine - punto + 2, '0');
    formato[1] = '.';
    return formato;
}

}  // namespace

std::vector<std::int32_t> inizi_celle_tabella(const ttabella_tabulato& t) {
    if (t.colonne_campi) return inizi_campi_tabella(t);
    const int ultima = std::min<int>(t.ultima_riga, num_righe_visore);
    std::vector<riga_caratteri> dati, titoli;
    for (int k = prima_riga_dati(t); k <= ultima; ++k) {
        const std::string& s = righe_visore[k].str();
        // red lines are messages that run across the columns
        if (!s.empty() && s.front() != '%' && s.front() != '@' && s != "noprint") dati.emplace_back(s);
    }
    for (int k : {static_cast<int>(t.riga_colonne), static_cast<int>(t.riga_unita)})
        if (k > t.riga_intestazione && k >= 1 && k <= num_righe_visore)
            titoli.emplace_back(righe_visore[k].vista());
    if (dati.empty()) return inizi_campi_tabella(t);
    std::vector<std::int32_t> inizi{1};
    std::size_t larghezza = 0;
    for (const auto& c : dati) larghezza = std::max(larghezza, c.size());
    std::vector<char> occupata(larghezza, 0);
    for (const auto& c : dati) {
        if (c.ascii()) {
            const std::string_view testo = c.testo();
            for (std::size_t i = 0; i < testo.size(); ++i) occupata[i] |= static_cast<char>(testo[i] != ' ');
            continue;
        }
        for (std::size_t i = 0; i < c.size(); ++i)
            if (!c.vuoto(i)) occupata[i] = 1;
    }
    const auto registrata = [&](std::size_t i) {
        for (int l = 1; l <= 12 && t.colonne[l] > 0; ++l)
            if (static_cast<std::size_t>(t.colonne[l]) == i + 1) return true;
        return false;
    };
    // Whether character i lies inside a declared field, past its start, in a run of words
    // (parted by single blanks) that begins with a word that is no number in some row: a
    // name, whose words stay in one cell.
    const auto dentro_campo_testo = [&](std::size_t i) {
        for (int l = 1; l <= 12 && t.colonne[l] > 0; ++l) {
            const auto inizio = static_cast<std::size_t>(t.colonne[l]) - 1;
            const std::size_t fine = l < 12 && t.colonne[l + 1] > t.colonne[l]
                                         ? static_cast<std::size_t>(t.colonne[l + 1]) - 1
                                         : larghezza;
            if (i <= inizio || i >= fine) continue;
            for (const auto& c : dati) {
                if (i == 0 || c.vuoto(i - 1)) continue;
                // the first word of the run of words that reaches i
                std::size_t k = i;
                while (k > inizio && !(c.vuoto(k - 1) && (k - 1 == inizio || c.vuoto(k - 2)))) --k;
                while (k < i && c.vuoto(k)) ++k;
                std::size_t fine_parola = k;
                while (fine_parola < i && !c.vuoto(fine_parola)) ++fine_parola;
                if (fine_parola > k && !numero_cella_excel(c.tra(k, fine_parola))) return true;
            }
            return false;
        }
        return false;
    };
    // Between two runs of characters that some row fills, a blank gap: the next cell starts
    // in it where no title word is split, at a start of the table's entry when one is there,
    // else right after the run before (numbers are right-aligned in their fields).
    std::size_t i = 0;
    while (i < larghezza && !occupata[i]) ++i;
    while (i < larghezza) {
        while (i < larghezza && occupata[i]) ++i;
        const std::size_t vuoto_da = i;
        while (i < larghezza && !occupata[i]) ++i;
        if (i >= larghezza) break;
        // a blank between words; after a number it parts a cell, unless it stands inside a
        // text field that the table declares (a name such as "Rame EN 1057 R250"); a blank
        // that no row has words on both sides of parts no words
        if (i - vuoto_da == 1 && parole_accanto(dati, vuoto_da) &&
            (!numero_prima(dati, vuoto_da) || dentro_campo_testo(vuoto_da)))
            continue;
        std::size_t scelta = vuoto_da;
        const auto costo = [&](std::size_t q) {
            return std::pair(parole_divise(titoli, q), registrata(q) ? 0 : 1);
        };
        for (std::size_t p = vuoto_da; p <= i; ++p)
            if (costo(p) < costo(scelta)) scelta = p;
        inizi.push_back(static_cast<std::int32_t>(scelta + 1));
    }
    return inizi;
}

std::vector<std::string> celle_riga(std::string_view riga, const std::vector<std::int32_t>& inizi) {
    std::vector<std::string_view> celle;
    celle_parole(riga_caratteri(riga), inizi, celle);
    return come_testi(celle);
}

std::vector<std::string> celle_linea_tabella(const ttabella_tabulato& t, std::string_view riga,
                                             const std::vector<std::int32_t>& inizi) {
    std::vector<std::string_view> celle;
    celle_linea(t, riga, inizi, celle);
    return come_testi(celle);
}

cartella_excel cartella_tabelle() {
    cartella_excel cartella;
    // the cells of the line at hand
    std::vector<std::string_view> celle;
    const int ultima_voce = std::min<int>(num_tabelle, max_tabelle);
    for (int i = 1; i <= ultima_voce; ++i) {
        // an entry that points outside the stored listing is stale
        if (!tabella_nel_tabulato(i)) continue;
        const ttabella_tabulato& t = indice_tabelle[i];
        // titles without the listing's padding ("DETTAGLI  VALVOLE  ")
        const int foglio = cartella.aggiungi_foglio(senza_blank_finali(t.titolo.str()));
        const std::vector<std::int32_t> inizi = inizi_celle_tabella(t);
        formatta_intestazione_excel(cartella, foglio, inizi, 10);
        const int ultima = ultima_riga_tabella(i);
        const int prima_dati = prima_riga_dati(t);
        // per column: rows holding a number, rows holding a text
        std::vector<int> numeri(inizi.size(), 0), testi(inizi.size(), 0);
        // title and unit cells that took a number format
        std::vector<std::pair<int, int>> titoli_numeri;
        // a number's format, the style of its cell
        stile_cella_excel stile;
        int r = 0;
        for (int k = t.riga_intestazione; k <= ultima; ++k) {
            ++r;
            const std::string_view linea = righe_visore[k].vista();
            if (k == t.riga_intestazione) {
                cartella.scrivi_cella(senza_blank_finali(senza_segno(linea)), r, 1);
                continue;
            }
            const bool dati = k >= prima_dati && !linea.empty() && linea.front() != '%' &&
                              linea.front() != '@' && linea != "noprint";
            celle_linea(t, linea, inizi, celle);
            for (std::size_t l = 0; l < celle.size(); ++l) {
                const int colonna = static_cast<int>(l) + 1;
                // a number shows the decimals of the listing ("1.30", "0.700")
                std::string formato;
                bool numero = false;
                if (const auto esponenziale = numero_esponenziale(celle[l])) {
                    cartella.scrivi_cella(esponenziale->first, r, colonna);
                    formato = esponenziale->second;
                    numero = true;
                } else if (const auto virgola = (t.colonne_virgola >> l & 1u) != 0
                                                    ? numero_con_virgola(celle[l])
                                                    : std::nullopt) {
                    cartella.scrivi_cella(*virgola, r, colonna);
                    formato = formato_decimali(*virgola);
                    numero = true;
                } else {
                    // the listing's padding is no part of a text ("         Q")
                    numero = cartella.scrivi_cella(senza_blank_esterni(celle[l]), r, colonna);
                    if (numero) formato = formato_decimali(celle[l]);
                }
                if (!formato.empty()) {
                    stile.formato_numero = formato;
                    cartella.stile_intervallo(foglio, r, colonna, colonna, stile);
                    if (r <= 3) titoli_numeri.emplace_back(r, colonna);
                }
                if (dati && celle[l].find_first_not_of(' ') != std::string::npos)
                    ++(numero ? numeri : testi)[l];
            }
        }
        // the title and unit cells over a column whose rows are all numbers stand at the
        // right of their cells, over the numbers, as in the listing
        stile_cella_excel destra{carattere_intestazione, 10, true, -1, ""};
        destra.a_destra = true;
        for (const int k : {static_cast<int>(t.riga_colonne), static_cast<int>(t.riga_unita)}) {
            if (k <= t.riga_intestazione || k > t.riga_intestazione + 2 || k > ultima) continue;
            const int rt = k - t.riga_intestazione + 1;
            for (std::size_t l = 0; l < inizi.size(); ++l) {
                const int colonna = static_cast<int>(l) + 1;
                if (numeri[l] > 0 && testi[l] == 0 &&
                    std::find(titoli_numeri.begin(), titoli_numeri.end(), std::pair(rt, colonna)) ==
                        titoli_numeri.end())
                    cartella.stile_intervallo(foglio, rt, colonna, colonna, destra);
            }
        }
        // the texts cut in the rows, whole, under them as in the listing
        if (t.prima_nota > 0)
            for (int k = t.prima_nota; k <= ultima_nota_tabella(i); ++k)
                cartella.scrivi_cella(righe_visore[k].vista(), ++r, 1);
        if (tabella_troncata(i)) cartella.scrivi_cella(avviso_tabella_troncata, r + 1, 1);
    }
    return cartella;
}

bool scrivi_excel_tabelle(const std::filesystem::path& file) {
    const cartella_excel cartella = cartella_tabelle();
    if (cartella.numero_fogli() == 0) {
        // a workbook of one empty sheet would read as a result
        ui().messaggio(tipo_messaggio::avvertimento,
                       std::string(calcolo_senza_risultati != 0 ? "calcolo non eseguito: " : "") +
                           "nessuna tabella nel tabulato, cartella Excel non scritta");
        return false;
    }
    return salva_e_apri(cartella, sui_progetti(file));
}

std::optional<std::filesystem::path> file_excel_progetto() {
    std::filesystem::path p;
    if (file_progetto.empty()) {
        const std::optional<std::string> scelto = ui().chiedi_file_da_salvare(
            "Cartella Excel dei risultati", "cartella Excel|*.xlsx", cartella_progetti.string(), "");
        if (!scelto || scelto->empty()) return std::nullopt;
        p = *scelto;
        if (!estensione_xlsx(p)) p += ".xlsx";
    } else {
        p = file_progetto;
        p.replace_extension(".xlsx");
    }
    return fuori_dagli_esempi(sui_progetti(p));
}

void esporta_excel() {
    if (const auto file = file_excel_progetto()) scrivi_excel_tabelle(*file);
}

// --- The component sheet --------------------------------------------------------------

void foglio_pompa(griglia_componente& g, std::int32_t codice) {
    carica_pompa(codice);
    const tpompa p = pompa_corrente;
    const bool rendimento = p.con_rendimento != 0;
    const bool npsh = p.con_npsh != 0;
    const bool potenza = p.con_potenza != 0;

    cella(g, 1, 'A') = "coefficienti";
    cella(g, 1, 'F') = "pompa:" + p.nome;
    cella(g, 2, 'A') = "H";
    if (rendimento) cella(g, 2, 'B') = "R%";
    if (npsh) cella(g, 2, 'C') = "NPSH";
    if (potenza) cella(g, 2, 'D') = "P[W]";
    cella(g, 2, 'F') = "equazione pompa H-Q";
    cella(g, 3, 'F') = testo_equazione_pompa(codice, 0, 0, 100);
    if (rendimento) {
        cella(g, 4, 'F') = "equazione pompa REND%-Q";
        cella(g, 5, 'F') = testo_equazione_pompa(codice, 3, 0, 100);
    }
    if (npsh) {
        cella(g, 6, 'F') = "equazione pompa NPSH-Q";
        cella(g, 7, 'F') = testo_equazione_pompa(codice, 4, 0, 100);
    }
    if (potenza) cella(g, 8, 'I') = "equazione pompa Wass-Q";
    carica_pompa(codice);

    coefficienti(g, 'A', p.prevalenza, 13);
    if (rendimento) coefficienti(g, 'B', p.rendimento, 13);
    if (npsh) coefficienti(g, 'C', p.npsh, 13);
    if (potenza) {
        coefficienti(g, 'D', p.potenza, 13);
        // the fifth power coefficient multiplies the whole curve: not a term of Q^4
        cella(g, 7, 'D') = str_reale(0, 20, 13);
    }
    titoli_colonne(g, {"Q[mc/h]", "H[m]", "rend %", "NPSH[m]", "Wass[W]"});

    for (int r = 10; r <= 20; ++r) {
        const int h = r - 10;
        const double q = campione(g, r, p.qmin + h * (p.qmax - p.qmin) / 10);
        const double prevalenza = prevalenza_pompa(q);
        cella(g, r, 'B') = str_reale(prevalenza, 6, 1);
        if (rendimento) {
            cella(g, r, 'C') = str_reale(rendimento_pompa(q), 6, 1);
        } else if (potenza) {
            // efficiency from the hydraulic power; no value where the pump absorbs nothing
            const double assorbita = potenza_assorbita_pompa(q);
            if (assorbita != 0)
                cella(g, r, 'C') = str_reale(100 * potenza_idraulica(q, prevalenza, false) / assorbita, 6, 1);
        }
        if (npsh) cella(g, r, 'D') = str_reale(npsh_pompa(q), 6, 1);
        if (potenza) cella(g, r, 'E') = str_reale(potenza_assorbita_pompa(q), 6, 1);
        cella(g, r, 'G') = "=A" + std::to_string(r);
        cella(g, r, 'H') = formula_polinomio('A', r);
        if (rendimento) cella(g, r, 'I') = formula_polinomio('b', r);
        if (npsh) cella(g, r, 'J') = formula_polinomio('c', r);
        if (potenza) cella(g, r, 'K') = formula_polinomio('d', r);
    }
}

void foglio_ventilatore(griglia_componente& g, std::int32_t codice) {
    carica_ventilatore(codice);
    const tventilatore v = ventilatore_corrente;
    const bool rendimento = ventilatore_con_rendimento();

    cella(g, 1, 'A') = "coefficienti";
    cella(g, 1, 'F') = "ventilatore:" + v.nome;
    cella(g, 2, 'A') = "P";
    if (rendimento) cella(g, 2, 'B') = "R%";
    cella(g, 2, 'F') = "equazione ventilatore P-Q";
    cella(g, 3, 'F') = testo_equazione_ventilatore(codice, 0, 0);
    if (rendimento) {
        cella(g, 4, 'F') = "equazione ventilatore REND%-Q";
        cella(g, 5, 'F') = testo_equazione_ventilatore(codice, 3, 0);
    }
    carica_ventilatore(codice);

    coefficienti(g, 'A', v.pressione, 14);
    if (rendimento) coefficienti(g, 'B', v.rendimento, 14);
    titoli_colonne(g, {"Q[mc/h]", "P[Pa]", "rend %"});  // fan pressure in Pa

    for (int r = 10; r <= 20; ++r) {
        const int h = r - 10;
        const double q = campione(g, r, v.qmin + h * (v.qmax - v.qmin) / 10);
        cella(g, r, 'B') = str_reale(pressione_ventilatore(q), 6, 1);
        if (rendimento) cella(g, r, 'C') = str_reale(rendimento_ventilatore(q), 6, 1);
        cella(g, r, 'G') = "=A" + std::to_string(r);
        cella(g, r, 'H') = formula_polinomio('A', r);
        if (rendimento) cella(g, r, 'I') = formula_polinomio('b', r);
    }
}

void foglio_fancoil(griglia_componente& g, std::int32_t codice) {
    carica_fancoil(codice);
    const tfancoil f = fancoil_corrente;

    cella(g, 1, 'A') = "coefficienti delle equazioni W=F(q) e H=F(q)";
    cella(g, 1, 'F') = "fancoil:" + f.nome;
    cella(g, 2, 'A') = "W";
    cella(g, 2, 'B') = "H";
    cella(g, 2, 'F') = "equazione fancoil W-Q";
    cella(g, 3, 'F') = testo_polinomio(codice, 1);
    cella(g, 4, 'F') = "equazione fancoil H-Q";
    cella(g, 5, 'F') = testo_polinomio(codice, 2);
    carica_fancoil(codice);

    coefficienti(g, 'A', f.resa, 14);
    cella(g, 3, 'B') = str_reale(f.k, 20, 14);
    cella(g, 4, 'B') = str_reale(f.n, 20, 14);
    titoli_colonne(g, {"Q[l/h]", "W[W]", "H[m]"});

    for (int r = 10; r <= 20; ++r) {
        const int h = r - 10;
        const double q = campione(g, r, 0.35 * f.qnom + h * (1.1 - 0.35) * f.qnom / 10);
        cella(g, r, 'B') = str_reale(resa_fancoil(q), 6, 1);
        cella(g, r, 'C') = str_reale(perdita_fancoil(q), 6, 3);
        cella(g, r, 'G') = "=A" + std::to_string(r);
        cella(g, r, 'H') = formula_polinomio('A', r);
        cella(g, r, 'I') = "=$b$3*A" + std::to_string(r) + "^$b$4";
    }
}

cartella_excel cartella_componente(int tipo, std::int32_t codice) {
    griglia_componente g{};
    cartella_excel cartella;
    const int foglio = cartella.aggiungi_foglio("componente");
    for (int r : {1, 2, 9}) formatta_cella_excel(cartella, foglio, r, colonne_foglio);
    switch (tipo) {
        case 1:
            foglio_pompa(g, codice);
            break;
        case 2:
            foglio_ventilatore(g, codice);
            break;
        case 3:
            foglio_fancoil(g, codice);
            break;
        default:
            break;
    }
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= colonne_foglio; ++c) cartella.scrivi_cella(g[r][c].str(), r, c);
    return cartella;
}

bool excel_coefficienti_componente(int tipo, std::int32_t codice, const std::filesystem::path& file) {
    if (!codice_valido(tipo, codice)) {
        ui().messaggio(tipo_messaggio::errore, "codice=" + str_intero(codice) + " inesistente nell archivio");
        return false;
    }
    if (file.empty()) return false;
    std::filesystem::path p = file;
    if (!estensione_xlsx(p)) p += ".xlsx";
    return salva_e_apri(cartella_componente(tipo, codice), sui_progetti(p));
}

bool excel_dati_pompa(std::int32_t codice, const std::filesystem::path& file) {
    return excel_coefficienti_componente(1, codice, file);
}

bool excel_dati_ventilatore(std::int32_t codice, const std::filesystem::path& file) {
    return excel_coefficienti_componente(2, codice, file);
}

bool excel_dati_fancoil(std::int32_t codice, const std::filesystem::path& file) {
    return excel_coefficienti_componente(3, codice, file);
}

}  // namespace idraven
