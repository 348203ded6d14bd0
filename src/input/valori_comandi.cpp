/*
 * Reads the values of user-text commands and binds texts to the drawing. Lists are split into
 * fields, and leggi_campo classes each one, multiplying it by a trailing parameter letter when
 * there is one. Results land in shared globals (valori_estratti, parole_estratte, valore_comando),
 * read through a one-based cursor that consecutive readers advance. Nearest-node and
 * nearest-branch look-ups either scan every entry or, while a passata_indice_disegno lives, search
 * uniform grids built over node points and widened branch boxes, computing candidates and ties as
 * the scans do; the grids are rebuilt when the node or branch count changes. Geometry helpers, a
 * column walk along branches and two archive readers that replace their tables only after a full
 * read complete the file.
 */
#include "input/valori_comandi.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "components/dimensionamento_rami.h"
#include "components/insiemi_rete.h"
#include "components/rami_al_nodo.h"
#include "input/analisi_testi.h"
#include "input/righe_progetto.h"

namespace idraven {

// Classes a branch by the x and y extents between its end nodes. It is a column when it rises and
// its x extent is at most 0.3 of its y extent: dx 3 and dy 10 give a column, dx 4 and dy 10 a
// collector. Any other branch with length is a collector, and it is none when both ends share
// their coordinates.
int orientazione_ramo(std::int32_t ramo) {
    const tramo& r = rami[ramo];
    const tnodo& a = nodi[r.nodo_iniz];
    const tnodo& b = nodi[r.nodo_fin];
    const double dx = std::fabs(b.x - a.x);
    const double dy = std::fabs(b.y - a.y);
    if (dy > 0 && dx <= 0.3 * dy) return orientazione_colonna;
    if (dx > 0 || dy > 0) return orientazione_collettore;
    return orientazione_nessuna;
}

// Parameter values by letter, read from index 1: X, Y, Z, W in parametri_xyzw and A, B, C, D in
// parametri_abcd; a value of 0 counts as not set when the rows are printed.
vettore<double, 4> parametri_xyzw;
vettore<double, 4> parametri_abcd;
// Results of estrai_valori from index 1, at most 20 fields. valori_dati holds 1 where the field
// gave a value, so a typed 0 is told apart from a missing field.
vettore<double, 20> valori_estratti;
vettore<std::uint8_t, 20> valori_dati;
// Words of estrai_parole, from index 1, at most 15.
vettore<string20, 15> parole_estratte;
// One-based position in the list being read, shared by the number and word readers so consecutive
// reads take field after field. estrai_parole sets it to 1; the number readers start from whatever
// it holds.
std::uint16_t cursore_valori = 0;
// Multiplier of the last field valore_dato read: the positive value of its final parameter letter,
// else 1, and 0 after an empty field.
double valore_comando = 0;

namespace {

// Returned for a letter that is no parameter; a parameter set to 0 still differs from it.
constexpr double nessun_parametro = -999;
constexpr std::size_t caratteri_parola = 10;

char maiuscola(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A sign or point anywhere counts, so a run such as "1-2" is collected as one and left to
// leggi_reale.
bool carattere_numero(char c) { return c == '-' || c == '.' || (c >= '0' && c <= '9'); }

// A list text that is one parameter letter alone: the parameter's value.
bool lettera_sola(const stringa& t, double& valore) {
    // Only a one-character text qualifies, and the letter's value is taken even when it is 0, so
    // an unset "X" gives 0 instead of a parsed number.
    if (t.str().size() != 1) return false;
    const double q = valore_parametro(maiuscola(t.str()[0]));
    if (q == nessun_parametro) return false;
    valore = q;
    return true;
}

// The number at cursore_valori of a list text: blanks skipped, its digits read up to the
// first other character, the cursor left past a "," that ends it.
void leggi_numero_dal_cursore(const stringa& t, double& valore) {
    const std::string& s = t.str();
    std::string numero;
    // Stops at the end or at the first character that is neither blank nor part of a number. Each
    // character read re-parses the run so far, so valore holds the longest prefix leggi_reale
    // accepted and stays unchanged when none is accepted. Example: "12.5" followed by the
    // separator at position 5, read from position 1, gives 12.5 and leaves the cursor at 6.
    while (cursore_valori >= 1 && cursore_valori <= s.size()) {
        const char c = s[cursore_valori - 1];
        if (c == ' ') {
            ++cursore_valori;
            continue;
        }
        if (!carattere_numero(c)) {
            if (c == separatore_valori) ++cursore_valori;
            return;
        }
        numero += c;
        ++cursore_valori;
        if (auto v = leggi_reale(numero)) valore = *v;
    }
}

// One-based position of the first occurrence in a stringa made from the text, 0 when absent.
int posizione_carattere(std::string_view testo, char cercato) {
    stringa t(testo);
    const std::size_t p = t.str().find(cercato);
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

double coordinata_nodo_x(std::int32_t nodo) { return nodi[nodo].x; }
double coordinata_nodo_y(std::int32_t nodo) { return nodi[nodo].y; }

}  // namespace

// While a study is running the parameters are kept, so the study's values survive this reset.
void azzera_parametri_testi() {
    if (studio_corrente.in_studio) return;
    parametri_xyzw.riempi(0);
    parametri_abcd.riempi(0);
}

// Letters must already be upper case; a lower-case letter falls to the default and gives -999.
double valore_parametro(char lettera) {
    switch (lettera) {
        case 'X':
            return parametri_xyzw[1];
        case 'Y':
            return parametri_xyzw[2];
        case 'Z':
            return parametri_xyzw[3];
        case 'W':
            return parametri_xyzw[4];
        case 'A':
            return parametri_abcd[1];
        case 'B':
            return parametri_abcd[2];
        case 'C':
            return parametri_abcd[3];
        case 'D':
            return parametri_abcd[4];
        default:
            return nessun_parametro;
    }
}

// Limits the lookup to X, Y, Z and W; A to D give -999 here, so leggi_campo given this function
// reads them as words.
double valore_parametro_xyzw(char lettera) {
    switch (lettera) {
        case 'X':
        case 'Y':
        case 'Z':
        case 'W':
            return valore_parametro(lettera);
        default:
            return nessun_parametro;
    }
}

namespace {

// A number a field can hold: one too small for it (1e-320, read as 0 or as less than the least
// normal number) is none; 0 typed as 0 ("0.0", "0e-400") is 0.
std::optional<double> reale_del_campo(std::string_view testo) {
    const auto v = leggi_reale(testo);
    if (!v || std::fabs(*v) >= std::numeric_limits<double>::min()) return v;
    // The mantissa, the part before any e or E, decides: a nonzero digit there means a nonzero
    // number lost to underflow, so the field has none; only zeros there means 0 was written.
    const std::string_view mantissa = testo.substr(0, testo.find_first_of("eE"));
    if (mantissa.find_first_of("123456789") == std::string_view::npos) return v;
    return std::nullopt;
}

}  // namespace

// Trims blanks and upper-cases the field. A spelling of a non-finite value gives a NaN number, and
// empty gives the default result. A lone parameter letter gives its value, a number gives itself,
// and a number ending in a parameter letter gives their product; anything else is malformed if it
// begins like a number, else a word. Example: with X 1.5, "2x" gives 3; with X 0, "2X" gives NaN,
// because fattore turns a parameter that is not positive into NaN.
campo_letto leggi_campo(std::string_view campo, double (*parametro)(char)) {
    std::size_t a = 0, b = campo.size();
    while (a < b && campo[a] == ' ') ++a;
    while (b > a && campo[b - 1] == ' ') --b;
    const std::string m = maiuscolo(stringa(campo.substr(a, b - a))).str();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // These spellings are matched before any parsing and all give a NaN number, which valore_dato
    // then rejects through std::isfinite.
    for (const char* w : {"NAN", "+NAN", "-NAN", "INF", "+INF", "-INF", "INFINITY", "+INFINITY", "-INFINITY"})
        if (m == w) return {genere_campo::numero, nan};
    if (m.empty()) return {};
    const auto fattore = [&](char c) {
        const double p = parametro(c);
        return p > 0 ? p : nan;
    };
    // The lone-letter test runs before parsing, so a letter alone is never read as a word.
    if (m.size() == 1 && parametro(m[0]) != nessun_parametro) return {genere_campo::numero, fattore(m[0])};
    if (const auto v = reale_del_campo(m)) return {genere_campo::numero, *v};
    // A trailing letter multiplies only when what precedes it parses on its own: "2.5Y" is 2.5
    // times Y, while "Y2" falls through to the word test.
    if (m.size() > 1 && parametro(m.back()) != nessun_parametro)
        if (const auto v = reale_del_campo(std::string_view(m).substr(0, m.size() - 1)))
            return {genere_campo::numero, *v * fattore(m.back())};
    // a sign or a point before a digit or a point begins a number as a digit does
    const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < m.size() && i < 2 && (m[i] == '+' || m[i] == '-' || m[i] == '.')) ++i;
    const bool numerico = i < m.size() && (cifra(m[i]) || (i > 0 && m[i] == '.'));
    return {numerico ? genere_campo::malformato : genere_campo::parola, 0};
}

std::string_view senza_stato_finale(std::string_view valori) {
    // Drops one trailing state word, with the blanks and the single separator before it. "+FAV"
    // and "-FAV" are tried before "+" and "-" so the long forms go whole, and a text that is only
    // the word comes back as it is. Example: with a comma as separator, "2,3 NO" gives "2,3".
    for (const std::string_view w : {"+FAV", "-FAV", "NO", "SI", "+", "-"}) {
        if (valori.size() <= w.size() || !valori.ends_with(w)) continue;
        valori.remove_suffix(w.size());
        while (!valori.empty() && valori.back() == ' ') valori.remove_suffix(1);
        if (!valori.empty() && valori.back() == separatore_valori) valori.remove_suffix(1);
        return valori;
    }
    return valori;
}

namespace {

// The value of a field, nullopt where it gives none (empty, malformed, not finite).
std::optional<double> valore_dato(std::string_view testo) {
    // Resetting first leaves valore_comando at 0 for an empty field. Otherwise it becomes the
    // final letter's positive value, else 1: with X 2, "3x" sets it to 2 and yields 6.
    valore_comando = 0;
    const std::string t = maiuscolo(stringa(testo)).str();
    if (t.empty()) return std::nullopt;
    const double q = valore_parametro(t.back());
    valore_comando = q > 0 ? q : 1;
    const campo_letto c = leggi_campo(t, valore_parametro);
    if (c.genere == genere_campo::numero && std::isfinite(c.valore)) return c.valore;
    return std::nullopt;
}

}  // namespace

// A missing, malformed or non-finite field reads as 0.
double valore_con_moltiplicatore(std::string_view testo) { return valore_dato(testo).value_or(0); }

// Always yields at least one field: "" gives one empty field, a trailing separator an empty last
// field, and two separators in a row an empty field between them. The views point into valori,
// which must outlive them.
std::vector<std::string_view> campi_valori(std::string_view valori) {
    std::vector<std::string_view> campi;
    for (std::size_t inizio = 0;;) {
        const std::size_t fine = valori.find(separatore_valori, inizio);
        campi.push_back(valori.substr(inizio, fine == std::string_view::npos ? fine : fine - inizio));
        if (fine == std::string_view::npos) return campi;
        inizio = fine + 1;
    }
}

// Clears fields 1..n first, so fields the text lacks stay 0 with valori_dati 0; fields beyond n
// are ignored, and n must not exceed 20. valore_comando is left as the last field read set it.
void estrai_valori(int n, std::string_view testo) {
    for (int i = 1; i <= n; ++i) {
        valori_estratti[i] = 0;
        valori_dati[i] = 0;
    }
    const stringa t(testo);
    const auto campi = campi_valori(t.str());
    const int letti = std::min(n, static_cast<int>(campi.size()));
    for (int i = 1; i <= letti; ++i) {
        const std::optional<double> v = valore_dato(campi[i - 1]);
        valori_estratti[i] = v.value_or(0);
        valori_dati[i] = v.has_value() ? 1 : 0;
    }
}

// A lone parameter letter wins; otherwise the number at cursore_valori is read and the cursor
// moves on.
void leggi_numero_lista(std::string_view testo, double& valore) {
    stringa t(testo);
    if (lettera_sola(t, valore)) return;
    leggi_numero_dal_cursore(t, valore);
}

// Evaluates factor times letter plus addend minus subtrahend. Positions are one-based, so
// substr(p) starts just after the sign. Example: X 4 and "2X+3" give p 2, factor 2, addend 3 and a
// result of 11.
double calcola_espressione_parametro(std::string_view testo) {
    const std::string s = stringa(testo).str();
    const int p = posizione_lettera_parametro(s);
    const int p_piu = posizione_piu(s);
    const int p_meno = posizione_meno(s);
    double fattore = 1;
    double addendo = 0;
    double sottraendo = 0;
    if (p > 1)
        if (auto v = leggi_reale(s.substr(0, p - 1))) fattore = *v;
    if (p_piu > 1)
        if (auto v = leggi_reale(s.substr(p_piu))) addendo = *v;
    if (p_meno > 1)
        if (auto v = leggi_reale(s.substr(p_meno))) sottraendo = *v;
    double v = valore_parametro_xyzw(p > 0 ? maiuscola(s[p - 1]) : ' ');
    if (p > 1) v *= fattore;
    if (p_piu > 0) v += addendo;
    if (p_meno > 0) v -= sottraendo;
    return v;
}

// Only a text holding X, Y, Z or W together with a + or - is taken as an expression; A to D never
// take part, and a plain signed number goes to the cursor reader.
void leggi_numero_espressione(std::string_view testo, double& valore) {
    stringa t(testo);
    if (lettera_sola(t, valore)) return;
    if (posizione_lettera_parametro(t.str()) > 0 &&
        (posizione_piu(t.str()) > 0 || posizione_meno(t.str()) > 0)) {
        valore = calcola_espressione_parametro(t.str());
        return;
    }
    leggi_numero_dal_cursore(t, valore);
}

int posizione_virgola(std::string_view testo) { return posizione_carattere(testo, ','); }
int posizione_piu(std::string_view testo) { return posizione_carattere(testo, '+'); }
int posizione_meno(std::string_view testo) { return posizione_carattere(testo, '-'); }

// First X, Y, Z or W in either case, one-based; a letter inside a word counts too.
int posizione_lettera_parametro(std::string_view testo) {
    const std::string s = stringa(testo).str();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = maiuscola(s[i]);
        if (c == 'X' || c == 'Y' || c == 'Z' || c == 'W') return static_cast<int>(i) + 1;
    }
    return 0;
}

void avanza_cursore(std::uint16_t& cursore) { ++cursore; }

// Builds the printed rows of the parameters, listing only positive values by name. When none is
// positive nothing is printed, not even the separator line emitted before the rows are built.
// definiti tells the caller whether the rows hold anything.
void componi_riga_parametri(stringa& riga_xyzw, stringa& riga_abcd, std::uint8_t& definiti) {
    riga_xyzw.svuota();
    riga_abcd.svuota();
    definiti = 0;
    bool qualcuno = false;
    for (int i = 1; i <= 4; ++i) qualcuno = qualcuno || parametri_xyzw[i] > 0 || parametri_abcd[i] > 0;
    if (!qualcuno) return;
    riga_separatore_tabulato();
    static const char* const nomi_xyzw[] = {" X=", " Y=", " Z=", " W="};
    static const char* const nomi_abcd[] = {" a=", " b=", " c=", " d="};
    for (int i = 1; i <= 4; ++i)
        if (parametri_xyzw[i] > 0) riga_xyzw += nomi_xyzw[i - 1] + str_reale(parametri_xyzw[i], 7, 3);
    for (int i = 1; i <= 4; ++i)
        if (parametri_abcd[i] > 0) riga_abcd += nomi_abcd[i - 1] + str_reale(parametri_abcd[i], 7, 3);
    definiti = 1;
}

// --- Binding ------------------------------------------------------------------------

std::int32_t cerca_nodo_vicino(double x, double y) {
    // Ties go to the highest-numbered node, because <= lets later nodes replace earlier ones; with
    // no nodes, node 1 is returned.
    std::int32_t migliore = 1;
    double minima = std::numeric_limits<double>::infinity();
    for (std::int32_t i = 1; i <= num_nodi; ++i) {
        const double d = std::hypot(nodi[i].x - x, nodi[i].y - y);
        if (d <= minima) {
            minima = d;
            migliore = i;
        }
    }
    return migliore;
}

// Writes the whole part of valore as leq_aggiunta on the branches met walking up to 15 nodes from
// each end of the branch: from its start toward start nodes, then from its end toward end nodes.
// Collector branches are passed over; column and lengthless ones are written. Example: 12.7 writes
// 12.
void propaga_colonna_tabella(std::int32_t ramo, double valore) {
    // Truncated and clamped to -1..65536 before conversion, so the cast stays defined and
    // controlla_intervallo still sees values just outside 0..65535.
    const double k = static_cast<double>(controlla_intervallo<std::uint16_t>(
        static_cast<long long>(std::clamp(std::trunc(valore), -1.0, 65536.0)), 0, 65535));
    for (int cammino = 1; cammino <= 2; ++cammino) {
        std::int32_t nodo = cammino == 1 ? rami[ramo].nodo_iniz : rami[ramo].nodo_fin;
        for (int passo = 1; passo <= 15 && nodo != 0; ++passo) {
            std::uint16_t n = 0;
            rami_al_nodo(nodo, 0, n, 0, 0, 0, 0);
            // A node with no branches returns from the whole function, so the second walk is
            // skipped when the first one reaches such a node.
            if (n == 0) return;
            // the walk goes on along the last branch set that leads away from the node (one
            // that starts there, on the way to start nodes, would keep it where it is)
            std::int32_t ultimo = 0;
            for (int i = 1; i <= n; ++i) {
                const std::int32_t r = rami_nodo[i];
                if (orientazione_ramo(r) == orientazione_collettore) continue;
                rami[r].leq_aggiunta = k;
                const std::int32_t seguente = cammino == 1 ? rami[r].nodo_iniz : rami[r].nodo_fin;
                if (seguente != nodo) ultimo = r;
            }
            // The walk ends when every written branch at the node leads back to it, leaving
            // nowhere new to go.
            if (ultimo == 0) break;
            nodo = cammino == 1 ? rami[ultimo].nodo_iniz : rami[ultimo].nodo_fin;
        }
    }
}

namespace {
// Counts every scan-based look-up, including the fallbacks of the indexed ones, for
// ricerche_per_scansione.
std::uint64_t scansioni_di_ricerca = 0;
}  // namespace

std::uint64_t ricerche_per_scansione() { return scansioni_di_ricerca; }

// Ties go to the lowest-numbered node (strict <) and an empty network gives 0; the indexed search
// follows the same tie rule.
std::int32_t cerca_nodo_distanza_scansione(double x, double y) {
    ++scansioni_di_ricerca;
    if (num_nodi < 1) return 0;
    std::int32_t migliore = 0;
    double minima = std::numeric_limits<double>::infinity();
    for (std::int32_t i = 1; i <= num_nodi; ++i) {
        const double d = std::hypot(nodi[i].x - x, nodi[i].y - y);
        if (migliore == 0 || d < minima) {
            minima = d;
            migliore = i;
        }
    }
    return migliore;
}

// The bounds may come in either order, and tolleranza_intervallo widens both ends.
// nel_intervallo_y is the same test under another name.
bool nel_intervallo_x(double v, double a, double b) {
    return std::min(a, b) - tolleranza_intervallo <= v && v <= std::max(a, b) + tolleranza_intervallo;
}

bool nel_intervallo_y(double v, double a, double b) { return nel_intervallo_x(v, a, b); }

// Example: segment (0,0)-(2,2) and point (2,0) give m 1, q 0, distance √2 and foot (1,1). A
// vertical segment uses the x difference and a horizontal one the y difference. When both ends are
// equal both tests run and the horizontal result stands: distance |py - y1|, foot (px, y1).
void piede_perpendicolare(double& distanza, double& xf, double& yf, double x1, double y1, double x2,
                          double y2, double px, double py) {
    if (x1 != x2 && y1 != y2) {
        const double m = (y2 - y1) / (x2 - x1);
        const double q = y1 - m * x1;
        distanza = std::fabs(-m * px + py + m * x1 - y1) / std::sqrt(m * m + 1);
        xf = (py + px / m - q) / (m + 1 / m);
        yf = m * xf + q;
        return;
    }
    if (x1 == x2) {
        distanza = std::fabs(px - x1);
        xf = x1;
        yf = py;
    }
    if (y1 == y2) {
        distanza = std::fabs(py - y1);
        xf = px;
        yf = y1;
    }
}

void distanza_punto_retta(double& distanza, double x1, double y1, double x2, double y2, double px,
                          double py) {
    double xf = 0;
    double yf = 0;
    piede_perpendicolare(distanza, xf, yf, x1, y1, x2, y2, px, py);
}

// Distance from the point to the segment's midpoint, with no projection.
double distanza_punto_mediano(double x1, double y1, double x2, double y2, double px, double py) {
    return std::hypot(px - (x1 + x2) / 2, py - (y1 + y2) / 2);
}

namespace {

// Whether branch k can bind the point, and its distance.
bool ramo_candidato(std::int32_t k, double x0, double y0, double& d) {
    // A branch is kept only when the point lies within its x or y range and the foot of the
    // perpendicular lies within both; d is the perpendicular distance. Example: branch
    // (0,0)-(10,0) and point (5,3) give foot (5,0) and d 3, while point (12,3) lies in neither
    // range for a tolerance under 2 and is dropped.
    const tramo& r = rami[k];
    const double x1 = coordinata_nodo_x(r.nodo_iniz);
    const double y1 = coordinata_nodo_y(r.nodo_iniz);
    const double x2 = coordinata_nodo_x(r.nodo_fin);
    const double y2 = coordinata_nodo_y(r.nodo_fin);
    if (!nel_intervallo_x(x0, x1, x2) && !nel_intervallo_y(y0, y1, y2)) return false;
    d = 0;
    double xf = 0;
    double yf = 0;
    piede_perpendicolare(d, xf, yf, x1, y1, x2, y2, x0, y0);
    return nel_intervallo_x(xf, x1, x2) && nel_intervallo_y(yf, y1, y2);
}

}  // namespace

// The first branch through the point is returned at once, which is the lowest-numbered one at
// distance 0. Otherwise the nearest candidate is returned, the lowest number on ties, or 0 when no
// branch qualifies.
std::int32_t cerca_ramo_vicino_scansione(double x0, double y0) {
    ++scansioni_di_ricerca;
    if (num_rami < 1) return 0;
    std::int32_t migliore = 0;
    double minima = 0;
    for (std::int32_t k = 1; k <= num_rami; ++k) {
        double d = 0;
        if (!ramo_candidato(k, x0, y0, d)) continue;
        if (d == 0) return k;
        if (migliore == 0 || d < minima) {
            migliore = k;
            minima = d;
        }
    }
    return migliore;
}

// --- Spatial index of the drawing for the binding look-ups ----------------------------
//
// A uniform grid of cells over the nodes and one over the branches, searched ring by ring
// around the point until no unseen entry can come nearer than the best one found; the
// candidates and their distances are computed as in the scans, so the answers are the same.
// Networks or points where that bound cannot be relied on (coordinates not finite or beyond
// coordinata_massima, near-degenerate slopes, points far outside the drawing) use the scans.

namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();

// One grid over point or box entries, its cells stored compactly as slices of voci. Entries whose
// box would cover too many cells sit in sempre instead. visto and turno mark the entries a query
// has already examined.
struct griglia_punti {
    bool valida = false;
    double x0 = 0;
    double y0 = 0;
    double lato = 1;
    double scala = 0;  // largest coordinate magnitude
    double x_min = 0;
    double x_max = 0;
    double y_min = 0;
    double y_max = 0;
    std::int32_t nx = 1;
    std::int32_t ny = 1;
    std::vector<std::uint32_t> inizio;  // cell c holds voci[inizio[c] .. inizio[c+1])
    std::vector<std::int32_t> voci;
    std::vector<std::int32_t> sempre;  // entries looked at by every query
    std::vector<std::uint32_t> visto;
    std::uint32_t turno = 0;

    // The clamp maps points outside the grid to the border cell of their row or column, so a query
    // from outside starts at the edge.
    std::int32_t colonna(double x) const {
        const double c = std::floor((x - x0) / lato);
        return static_cast<std::int32_t>(std::clamp(c, 0.0, static_cast<double>(nx - 1)));
    }
    std::int32_t riga(double y) const {
        const double c = std::floor((y - y0) / lato);
        return static_cast<std::int32_t>(std::clamp(c, 0.0, static_cast<double>(ny - 1)));
    }
    // whether the point is finite and near enough to the grid to be searched in it
    bool raggiungibile(double x, double y) const {
        // Example: a grid spanning 0..100 by 0..50 with cell side 5 accepts x from -105 to 205 and
        // y from -105 to 155.
        if (!valida || !std::isfinite(x) || !std::isfinite(y)) return false;
        const double ampiezza = std::max(x_max - x_min, y_max - y_min) + lato;
        return x >= x_min - ampiezza && x <= x_max + ampiezza && y >= y_min - ampiezza &&
               y <= y_max + ampiezza;
    }
};

struct scatola {
    // Axis-aligned box with x1, y1 the lower corner.
    double x1, y1, x2, y2;
};

// Lays the grid over the boxes (entry i has box i, its number numeri[i]).
void costruisci_griglia(griglia_punti& g, const std::vector<scatola>& scatole,
                        const std::vector<std::int32_t>& numeri, std::int32_t massimo, double scala) {
    // Resetting first leaves the grid invalid whenever the function returns early: no entries, or
    // extents that are not finite.
    g = griglia_punti{};
    if (scatole.empty()) return;
    double xa = scatole[0].x1, xb = scatole[0].x2, ya = scatole[0].y1, yb = scatole[0].y2;
    for (const scatola& s : scatole) {
        xa = std::min(xa, s.x1);
        xb = std::max(xb, s.x2);
        ya = std::min(ya, s.y1);
        yb = std::max(yb, s.y2);
    }
    const double w = xb - xa;
    const double h = yb - ya;
    if (!std::isfinite(w) || !std::isfinite(h)) return;
    const double n = static_cast<double>(scatole.size());
    double lato = 0;
    // Example: 100 nodes over 100 by 100 give side sqrt(100·100/100)/2 = 5 and 21 by 21 cells.
    // Entries on one line divide the length by their count, and entries all at one point get side
    // 1.
    if (w > 0 && h > 0)
        lato = std::sqrt(w * h / n) / 2;  // about four cells an entry: fewer candidates a query
    else
        lato = std::max(w, h) / n;
    // Keeping the side at least 1/2048 of the larger extent, and capping each cell count at 4096,
    // bounds the cell table.
    lato = std::max(lato, std::max(w, h) / 2048);
    if (!(lato > 0) || !std::isfinite(lato)) lato = 1;
    g.x0 = xa;
    g.y0 = ya;
    g.lato = lato;
    g.scala = scala;
    g.x_min = xa;
    g.x_max = xb;
    g.y_min = ya;
    g.y_max = yb;
    g.nx = static_cast<std::int32_t>(std::min(std::floor(w / lato) + 1, 4096.0));
    g.ny = static_cast<std::int32_t>(std::min(std::floor(h / lato) + 1, 4096.0));
    const std::size_t celle = static_cast<std::size_t>(g.nx) * static_cast<std::size_t>(g.ny);
    // one cell more on every side against the rounding of the cell of a coordinate
    struct campo {
        std::int32_t c1, c2, r1, r2;
    };
    std::vector<campo> campi(scatole.size());
    // Counting sort in two passes. conta[c+1] counts the entries of cell c, and the prefix sums
    // turn the counts into each cell's start, which is copied into inizio. The second pass then
    // uses conta as each cell's fill cursor.
    std::vector<std::uint32_t> conta(celle + 1, 0);
    for (std::size_t i = 0; i < scatole.size(); ++i) {
        const scatola& s = scatole[i];
        campo c{std::max(g.colonna(s.x1) - 1, 0), std::min(g.colonna(s.x2) + 1, g.nx - 1),
                std::max(g.riga(s.y1) - 1, 0), std::min(g.riga(s.y2) + 1, g.ny - 1)};
        const long long area = static_cast<long long>(c.c2 - c.c1 + 1) * (c.r2 - c.r1 + 1);
        // An entry covering more than 256 cells is examined by every query instead, and the empty
        // column range 1..0 keeps both passes from placing it in a cell.
        if (area > 256) {
            g.sempre.push_back(numeri[i]);
            c.c1 = 1;
            c.c2 = 0;  // in no cell
        } else {
            for (std::int32_t r = c.r1; r <= c.r2; ++r)
                for (std::int32_t k = c.c1; k <= c.c2; ++k)
                    ++conta[static_cast<std::size_t>(r) * g.nx + k + 1];
        }
        campi[i] = c;
    }
    for (std::size_t c = 1; c <= celle; ++c) conta[c] += conta[c - 1];
    g.inizio = conta;
    g.voci.resize(conta[celle]);
    for (std::size_t i = 0; i < scatole.size(); ++i) {
        const campo& c = campi[i];
        for (std::int32_t r = c.r1; r <= c.r2; ++r)
            for (std::int32_t k = c.c1; k <= c.c2; ++k)
                g.voci[conta[static_cast<std::size_t>(r) * g.nx + k]++] = numeri[i];
    }
    // visto is indexed by entry number, hence massimo + 1 slots.
    g.visto.assign(static_cast<std::size_t>(massimo) + 1, 0);
    g.valida = true;
}

// Visits the cells ring by ring from the point's cell; esamina(numero) looks at an entry,
// basta(raggio) tells whether no entry outside the rings up to raggio can win. Entries are
// looked at once each.
template <class Esamina, class Basta>
void cerca_anelli(griglia_punti& g, double x, double y, Esamina esamina, Basta basta) {
    // Advancing turno starts a new query without clearing visto; the array is cleared only when
    // the counter wraps to 0.
    if (++g.turno == 0) {
        std::fill(g.visto.begin(), g.visto.end(), 0);
        g.turno = 1;
    }
    auto guarda = [&](std::int32_t numero) {
        if (g.visto[static_cast<std::size_t>(numero)] == g.turno) return;
        g.visto[static_cast<std::size_t>(numero)] = g.turno;
        esamina(numero);
    };
    // Entries in sempre are examined first, whatever the point.
    for (const std::int32_t numero : g.sempre) guarda(numero);
    const std::int32_t cx = g.colonna(x);
    const std::int32_t cy = g.riga(y);
    auto cella = [&](std::int32_t k, std::int32_t r) {
        if (k < 0 || k >= g.nx || r < 0 || r >= g.ny) return;
        const std::size_t c = static_cast<std::size_t>(r) * g.nx + k;
        for (std::uint32_t i = g.inizio[c]; i < g.inizio[c + 1]; ++i) guarda(g.voci[i]);
    };
    // Ring raggio is the square border of cells raggio columns or rows from the start cell. Cells
    // off the grid are skipped, and the search ends once the rings cover the whole grid even if
    // basta never agrees.
    for (std::int32_t raggio = 0;; ++raggio) {
        if (raggio == 0) {
            cella(cx, cy);
        } else {
            for (std::int32_t k = cx - raggio; k <= cx + raggio; ++k) {
                cella(k, cy - raggio);
                cella(k, cy + raggio);
            }
            for (std::int32_t r = cy - raggio + 1; r <= cy + raggio - 1; ++r) {
                cella(cx - raggio, r);
                cella(cx + raggio, r);
            }
        }
        const bool tutta =
            cx - raggio <= 0 && cx + raggio >= g.nx - 1 && cy - raggio <= 0 && cy + raggio >= g.ny - 1;
        if (tutta || basta(raggio)) return;
    }
}

griglia_punti griglia_nodi;
griglia_punti griglia_rami;
// The first branch ending (primo_ramo_fin) and starting (primo_ramo_iniz) at each node number
// 0..the highest end, 0 when none; both empty when an end lies outside 0..1,000,000.
std::vector<std::int32_t> primo_ramo_fin;
std::vector<std::int32_t> primo_ramo_iniz;
// Node and branch counts the index was built for, -1 when none is built; indice_attuale rebuilds
// when either differs from the current count.
std::int32_t nodi_indicizzati = -1;
std::int32_t rami_indicizzati = -1;
// Number of live passata_indice_disegno objects; the index exists only while this is above 0.
int passate_indice = 0;

bool coordinata_ordinaria(double v) { return std::isfinite(v) && std::fabs(v) <= coordinata_massima; }

// Visiting the branches from last to first keeps the lowest-numbered branch at each node. Example:
// branches 3 and 7 both ending at node 5 leave primo_ramo_fin[5] at 3.
void costruisci_rami_dei_nodi() {
    primo_ramo_fin.clear();
    primo_ramo_iniz.clear();
    const std::int32_t massimo = estremo_massimo_rami();
    if (massimo < 0) return;
    std::vector<std::int32_t> fin(static_cast<std::size_t>(massimo) + 1, 0);
    std::vector<std::int32_t> iniz(fin.size(), 0);
    for (std::int32_t k = num_rami; k >= 1; --k) {
        const tramo& r = rami[k];
        fin[static_cast<std::size_t>(r.nodo_fin)] = k;
        iniz[static_cast<std::size_t>(r.nodo_iniz)] = k;
    }
    primo_ramo_fin = std::move(fin);
    primo_ramo_iniz = std::move(iniz);
}

// The counts are recorded before building so indice_attuale takes the index as current. A grid
// stays invalid, and its look-ups fall back to the scans, when any of its coordinates is not
// ordinary.
void costruisci_indice_disegno() {
    griglia_nodi = griglia_punti{};
    griglia_rami = griglia_punti{};
    nodi_indicizzati = num_nodi;
    rami_indicizzati = num_rami;
    costruisci_rami_dei_nodi();
    // nodes
    {
        std::vector<scatola> scatole;
        std::vector<std::int32_t> numeri;
        double scala = 0;
        bool ordinari = true;
        // The loop stops at the first node with a coordinate not finite or beyond
        // coordinata_massima, and then no node grid is built.
        for (std::int32_t i = 1; i <= num_nodi && ordinari; ++i) {
            const double x = nodi[i].x;
            const double y = nodi[i].y;
            ordinari = coordinata_ordinaria(x) && coordinata_ordinaria(y);
            scala = std::max({scala, std::fabs(x), std::fabs(y)});
            scatole.push_back({x, y, x, y});
            numeri.push_back(i);
        }
        if (ordinari) costruisci_griglia(griglia_nodi, scatole, numeri, num_nodi, scala);
    }
    // branches: each box is widened by the tolerance of the ranges and by a bound of the
    // rounding of the foot of the perpendicular
    {
        std::vector<scatola> scatole;
        std::vector<std::int32_t> numeri;
        double scala = 0;
        bool ordinari = true;
        for (std::int32_t k = 1; k <= num_rami && ordinari; ++k) {
            const tramo& r = rami[k];
            const double x1 = coordinata_nodo_x(r.nodo_iniz);
            const double y1 = coordinata_nodo_y(r.nodo_iniz);
            const double x2 = coordinata_nodo_x(r.nodo_fin);
            const double y2 = coordinata_nodo_y(r.nodo_fin);
            ordinari = coordinata_ordinaria(x1) && coordinata_ordinaria(y1) && coordinata_ordinaria(x2) &&
                       coordinata_ordinaria(y2);
            scala = std::max({scala, std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)});
            // A slope magnitude outside 1e-100..1e100 also stops the building, since the margin
            // below uses m + 1/m.
            if (ordinari && x1 != x2 && y1 != y2) {
                const double m = std::fabs((y2 - y1) / (x2 - x1));
                ordinari = m >= 1e-100 && m <= 1e100;
            }
            scatole.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
            numeri.push_back(k);
        }
        if (ordinari) {
            // the bound of the rounding holds for points up to 6 times the scale
            for (std::size_t i = 0; i < scatole.size(); ++i) {
                const tramo& r = rami[numeri[i]];
                const double x1 = coordinata_nodo_x(r.nodo_iniz);
                const double y1 = coordinata_nodo_y(r.nodo_iniz);
                const double x2 = coordinata_nodo_x(r.nodo_fin);
                const double y2 = coordinata_nodo_y(r.nodo_fin);
                double pendenza = 0;
                if (x1 != x2 && y1 != y2) {
                    const double m = std::fabs((y2 - y1) / (x2 - x1));
                    pendenza = m + 1 / m;
                }
                // Example: with scala 1000 and a horizontal branch, pendenza is 0 and the margin
                // is tolleranza_intervallo plus 64·ε·6001·2, about 1.7e-10.
                const double margine =
                    tolleranza_intervallo + 64 * epsilon * (6 * scala + 1) * (2 + pendenza);
                scatola& s = scatole[i];
                s.x1 -= margine;
                s.y1 -= margine;
                s.x2 += margine;
                s.y2 += margine;
            }
            costruisci_griglia(griglia_rami, scatole, numeri, num_rami, scala);
        }
    }
}

// Without a live pass it gives false so the callers scan; within a pass it rebuilds when the node
// or branch count has changed since the build.
bool indice_attuale() {
    if (passate_indice == 0) return false;
    if (nodi_indicizzati != num_nodi || rami_indicizzati != num_rami) costruisci_indice_disegno();
    return true;
}

}  // namespace

// The first pass object builds the index; nested ones share it.
passata_indice_disegno::passata_indice_disegno() {
    if (passate_indice++ == 0) costruisci_indice_disegno();
}

// The last pass to end drops the grids and tables and marks the index as unbuilt.
passata_indice_disegno::~passata_indice_disegno() {
    if (--passate_indice == 0) {
        griglia_nodi = griglia_punti{};
        griglia_rami = griglia_punti{};
        primo_ramo_fin.clear();
        primo_ramo_iniz.clear();
        nodi_indicizzati = -1;
        rami_indicizzati = -1;
    }
}

std::int32_t cerca_nodo_distanza(double x, double y) {
    if (!indice_attuale() || num_nodi < 1) return cerca_nodo_distanza_scansione(x, y);
    griglia_punti& g = griglia_nodi;
    // Points that are not finite or lie too far from the grid are scanned.
    if (!g.raggiungibile(x, y)) return cerca_nodo_distanza_scansione(x, y);
    std::int32_t migliore = 0;
    double minima = std::numeric_limits<double>::infinity();
    cerca_anelli(
        g, x, y,
        [&](std::int32_t i) {
            const double d = std::hypot(nodi[i].x - x, nodi[i].y - y);
            // Ties go to the lowest node number, matching the scan's rule.
            if (migliore == 0 || d < minima || (d == minima && i < migliore)) {
                minima = d;
                migliore = i;
            }
        },
        [&](std::int32_t raggio) {
            // a node outside the rings is at least (raggio - 1) cells away
            return migliore != 0 && minima < (raggio - 1) * g.lato * (1 - 1e-12);
        });
    return migliore;
}

std::int32_t cerca_ramo_vicino(double x0, double y0) {
    if (!indice_attuale() || num_rami < 1) return cerca_ramo_vicino_scansione(x0, y0);
    griglia_punti& g = griglia_rami;
    // Points beyond 5 times the scale plus 1 are scanned, keeping queries within the range the
    // widened boxes were sized for.
    if (!g.raggiungibile(x0, y0) || std::max(std::fabs(x0), std::fabs(y0)) > 5 * g.scala + 1)
        return cerca_ramo_vicino_scansione(x0, y0);
    // The rounding bound the boxes were widened by, without its slope term; subtracting it from
    // the ring bound makes the search go on longer instead of stopping early.
    const double errore = 64 * epsilon * (6 * g.scala + 1);
    std::int32_t migliore = 0;
    double minima = 0;
    cerca_anelli(
        g, x0, y0,
        [&](std::int32_t k) {
            double d = 0;
            if (!ramo_candidato(k, x0, y0, d)) return;
            // A branch through the point has distance 0, the least possible, so the
            // lowest-numbered such branch wins here as it does in the scan's early return.
            if (migliore == 0 || d < minima || (d == minima && k < migliore)) {
                migliore = k;
                minima = d;
            }
        },
        [&](std::int32_t raggio) {
            // a branch outside the rings has its widened box at least raggio - 1 cells away
            return migliore != 0 && minima < (raggio - 1) * g.lato * (1 - 1e-12) - errore;
        });
    return migliore;
}

// lato 1 looks up branches ending at the node, any other value branches starting there, and a node
// with none gives num_rami + 1. Without a live index, or for a network whose ends could not be
// indexed, the answer comes from ramo_per_nodo.
std::int32_t ramo_per_nodo_testo(int lato, std::int32_t nodo) {
    if (num_rami < 1) return 0;
    if (!indice_attuale() || primo_ramo_fin.empty()) return ramo_per_nodo(lato, nodo);
    const std::vector<std::int32_t>& primo = lato == 1 ? primo_ramo_fin : primo_ramo_iniz;
    const std::int32_t k = nodo >= 0 && static_cast<std::size_t>(nodo) < primo.size()
                               ? primo[static_cast<std::size_t>(nodo)]
                               : 0;
    return k > 0 ? k : num_rami + 1;
}

// With fewer than two branches no branch is chosen.
std::int32_t cerca_ramo_punto(double x, double y) { return num_rami < 2 ? 0 : cerca_ramo_vicino(x, y); }

// The node nearest (x, y) gives the branch, unless the project binds users to the nearest branch,
// which is then taken from the current text's position. With modo 0 on a network of kind other
// than 11, the search runs over the num_ingressi entries after the users; otherwise it runs over
// the users. The last entry on that branch wins, and 0 means none.
void cerca_utenza_nodo_testo(int modo, std::int32_t& ramo, std::int32_t& utenza, double x, double y) {
    ramo = 0;
    utenza = 0;
    const std::int32_t n = cerca_nodo_distanza(x, y);
    ramo = ramo_per_nodo_testo(modo, n);
    if (dati_generali.utenze_su_ramo_vicino == 1) ramo = cerca_ramo_punto(x_testo_corrente, y_testo_corrente);
    std::int32_t primo = 1;
    std::int32_t ultimo = num_utenze;
    if (modo == 0 && dati_generali.tipo_rete != 11) {
        primo = num_utenze + 1;
        ultimo = num_utenze + num_ingressi;
    }
    // nothing is stored beyond the capacity
    if (ultimo > max_utenze) ultimo = max_utenze;
    for (std::int32_t i = primo; i <= ultimo; ++i)
        if (utenze[i].ramo == ramo) utenza = i;
}

// First inlet starting at the node; 0 when none.
void cerca_ingresso_nodo(std::int32_t nodo, std::int32_t& ingresso) {
    ingresso = 0;
    for (std::int32_t i = 1; i <= num_ingressi; ++i)
        if (reti_ingresso[i].nodoiniz == nodo) {
            ingresso = i;
            return;
        }
}

// Degrees on the code's own scale: dx,dy of (1,-1) give 45, (1,1) 135, (-1,1) 225 and (-1,-1) 315.
// dx 0 gives 180 when y grows and 360 otherwise, a branch of no length included; dy 0 gives 90 or
// 270. 57.29 approximates degrees per radian.
double angolo_ramo(std::int32_t ramo) {
    const tramo& r = rami[ramo];
    const double dx = coordinata_nodo_x(r.nodo_fin) - coordinata_nodo_x(r.nodo_iniz);
    const double dy = coordinata_nodo_y(r.nodo_fin) - coordinata_nodo_y(r.nodo_iniz);
    if (dx == 0) return dy > 0 ? 180 : 360;
    if (dy == 0) return dx > 0 ? 90 : 270;
    const double a = std::fabs(std::atan(dx / dy)) * 57.29;
    if (dx > 0) return dy < 0 ? a : 180 - a;
    return dy > 0 ? 180 + a : 360 - a;
}

// True within 45 degrees of 0 or 360 and of 180 on that scale, so a branch with no x extent, given
// 180 or 360, counts.
bool quasi_orizzontale(double angolo) {
    return angolo <= 45 || (angolo >= 135 && angolo <= 225) || (angolo >= 315 && angolo <= 360);
}

// Reads one word from cursore_valori up to the next ";" or the end, taking characters through
// utf8_copia so multi-byte characters stay whole. The ";" is consumed; a longer word keeps its
// first 10 characters while the cursor still passes the rest.
void leggi_parola_lista(std::string_view testo, string20& parola) {
    stringa t(testo);
    std::size_t lunghezza = t.lunghezza();
    std::string p;
    while (cursore_valori >= 1 && cursore_valori <= lunghezza) {
        std::string c = utf8_copia(t.vista(), cursore_valori, 1);
        ++cursore_valori;
        if (c == ";") break;
        if (utf8_lunghezza(p) < caratteri_parola) p += c;
    }
    parola = p;
}

// Starts from the text's beginning; words past the last ";" come back empty.
void estrai_parole(int n, std::string_view testo) {
    cursore_valori = 1;
    for (int i = 1; i <= n; ++i) parole_estratte[i] = "";
    for (int i = 1; i <= n; ++i) leggi_parola_lista(testo, parole_estratte[i]);
}

using archivio::leggi_stringa;
using archivio::leggi_valori_riga;

// Rows run from 1 to righe_codici_diametri. The first three fields are diameters checked against
// the table limits, and the fourth is a tube code checked against 0..codice_diametro_massimo. The
// table is replaced only after the whole read.
void leggi_codici_diametri(const std::filesystem::path& percorso) {
    static constexpr const char* nomi_campi[] = {"il diametro", "il diametro minimo", "il diametro massimo",
                                                 "il codice del tubo"};
    auto letti = codici_diametri;  // a file that cannot be read leaves the table
    leggi_file_completo(percorso, [&] {
        for (int i = 1; i <= righe_codici_diametri; ++i) {
            const auto riga = leggi_valori_riga(4);
            for (int j = 1; j <= 4; ++j) {
                const bool codice = j == 4;
                letti[i][j] = archivio::valore_riga_ammesso(
                    riga[static_cast<std::size_t>(j - 1)], codice ? 0 : diametro_tabelle_minimo,
                    codice ? static_cast<double>(codice_diametro_massimo) : diametro_tabelle_massimo,
                    nomi_campi[j - 1], codice);
            }
        }
    });
    codici_diametri = letti;
}

// Reads 7 rows of 12 equivalent lengths, each in 0..lunghezza_equivalente_massima, then 7 names.
// Both tables are filled in copies and assigned only at the end.
void leggi_concentrate_antincendio(const std::filesystem::path& percorso) {
    auto leq = leq_conc_antincendio;
    auto nomi = nomi_conc_antincendio;
    leggi_file_completo(percorso, [&] {
        for (int i = 1; i <= 7; ++i) {
            const auto riga = leggi_valori_riga(12);
            for (int j = 1; j <= 12; ++j)
                leq[i][j] = archivio::valore_riga_ammesso(riga[static_cast<std::size_t>(j - 1)], 0,
                                                          lunghezza_equivalente_massima,
                                                          "la lunghezza equivalente in m");
        }
        for (int i = 1; i <= 7; ++i) nomi[i] = leggi_stringa();
    });
    leq_conc_antincendio = leq;
    nomi_conc_antincendio = nomi;
}

// Highest node number at any branch end: 0 with no branches, and -1 when an end is negative or
// above 1,000,000, which keeps the per-node tables of costruisci_rami_dei_nodi bounded.
std::int32_t estremo_massimo_rami() {
    constexpr std::int32_t massimo_ammesso = 1000000;
    std::int32_t massimo = 0;
    for (std::int32_t k = 1; k <= num_rami; ++k) {
        const tramo& r = rami[k];
        if (r.nodo_iniz < 0 || r.nodo_fin < 0 || r.nodo_iniz > massimo_ammesso ||
            r.nodo_fin > massimo_ammesso)
            return -1;
        massimo = std::max({massimo, r.nodo_iniz, r.nodo_fin});
    }
    return massimo;
}

}  // namespace idraven
