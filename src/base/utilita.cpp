/*
 * Formats numbers into fixed-width listing cells, cuts and changes the case of texts, computes
 * powers and logarithms, and reads typed field values against their limits. All 7-character cells
 * go through cella_7, which asks str_reale for fewer decimals until the text fits. The field
 * readers share the global errore_input flag with the forms: a failing field sets it to 1 and
 * shows its error, and nothing here clears it. Text cutting counts characters through the utf8
 * helpers, not bytes.
 */
#include "base/utilita.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/schermo.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/valori_ammessi.h"

namespace idraven {

// Starts at 0; in this file only campo_illegale writes it, and only the value 1.
std::uint8_t errore_input = 0;

namespace {

constexpr int larghezza_cella = 7;

// x in a cell of 7 with d decimals. A text wider than the cell is rounded to fewer
// decimals; when even the whole number is too wide the cell is a row of "*".
std::string cella_7(double x, int d) {
    // Example: x = 123456.5 with d = 2 gives "123456.50", 9 characters; d = 1 gives 8; d = 0 gives
    // "123457", which fits. The loop never tries negative decimals.
    for (int decimali = d; decimali >= 0; --decimali) {
        std::string s = str_reale(x, larghezza_cella, decimali);
        if (s.size() <= static_cast<std::size_t>(larghezza_cella)) return s;
    }
    // Reached only when even 0 decimals exceed the cell, as for 12345678.
    return std::string(larghezza_cella, '*');
}

// Only ASCII letters change; every byte of a multibyte UTF-8 character is at or above 0x80 and
// passes through unchanged.
char in_maiuscolo(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char in_minuscolo(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string senza_blank(std::string_view t) {
    std::string r;
    r.reserve(t.size());
    for (char c : t)
        if (c != ' ') r += c;
    return r;
}

// Day 1 = Sunday; each name is 9 characters.
const char* const nomi_giorni[7] = {"Domenica ", "Lunedi   ", "Martedi  ", "Mercoledi",
                                    "Giovedi  ", "Venerdi  ", "Sabato   "};

}  // namespace

std::string testo_reale_auto(double x) {
    if (x == 0) return "0";
    // A negative x falls in the first branch and always gets 3 decimals. Example: 50 gives 2
    // decimals, 1000 gives 1, 1000.5 none.
    int d = x < 10 ? 3 : x <= 100 ? 2 : x <= 1000 ? 1 : 0;
    return str_reale(x, 5, d);
}

std::string testo_valore_7(double x) {
    double a = std::fabs(x);
    // The sign is dropped before formatting, so -12.5 and 12.5 give the same text.
    return cella_7(a, a < 100 ? 2 : a < 1000 ? 1 : 0);
}

// Unlike testo_valore_7 the sign is kept, and any negative value takes 3 decimals.
std::string testo_valore_breve(double x) { return cella_7(x, x < 100 ? 3 : x < 1000 ? 2 : 1); }

std::string testo_pressione_mca(double pascal) {
    double v = std::fabs(pascal);
    // The value stays in Pa for air networks and when metodo_calcolo is 1; the decimals below are
    // then chosen on the value after any conversion.
    if (!rete_aeraulica() && dati_generali.metodo_calcolo != 1) v /= pascal_colonna_acqua;
    return cella_7(v, v < 10 ? 3 : v < 100 ? 2 : v < 1000 ? 1 : 0);
}

std::string testo_intero_3(std::int16_t n) {
    if (n < 0) return "";
    return str_intero(n);
}

std::string togli_zeri_decimali(std::string_view testo) {
    std::string s(testo);
    // Without a point there is no decimal part, so the zeros of a text such as "100" must stay.
    if (s.find('.') == std::string::npos) return s;
    for (int i = 0; i < 3; ++i)
        if (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string nome_forma_canale(int codice) {
    switch (codice) {
        case 1:
            return "circolari";
        case 2:
            return "rettangolari";
        case 3:
            return "trapezia";
        case 4:
            return "ovoidali";
        default:
            return "";
    }
}

std::string testo_data_ora() {
    data_ora t = adesso();
    // A weekday outside 1..7 falls back to 1, so the index into nomi_giorni stays within its 7
    // entries.
    int g = t.giorno_settimana >= 1 && t.giorno_settimana <= 7 ? t.giorno_settimana : 1;
    return std::string(nomi_giorni[g - 1]) + "  " + testo_data_breve(t) + "  Ore:" + testo_ora_breve(t);
}

std::string maiuscolo_testo(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = in_maiuscolo(c);
    return r;
}

stringa maiuscolo(const stringa& s) { return maiuscolo_testo(s.str()); }

std::string maiuscolo_stringa(std::string_view s) { return maiuscolo_testo(utf8_sinistra(s, 130)); }

std::string tronca_stringa(std::string_view s, int n) {
    // The 130-character cut comes before the n test, so an n above 130 still gives at most 130
    // characters.
    const std::string r = utf8_sinistra(s, 130);
    if (n < 0) return {};
    return utf8_sinistra(r, static_cast<std::size_t>(n));
}

stringa minuscolo(const stringa& s) {
    std::string r = s.str();
    for (char& c : r) c = in_minuscolo(c);
    return r;
}

std::string parte_sinistra(std::string_view testo, int n) {
    if (n <= 0) return "";
    return utf8_sinistra(testo, static_cast<std::size_t>(n));
}

std::string parte_destra(std::string_view testo, int n) {
    if (n <= 0) return "";
    return utf8_destra(testo, static_cast<std::size_t>(n));
}

std::string togli_spazi(std::string_view testo) { return senza_blank(testo); }

stringa togli_spazi_stringa(const stringa& s) { return senza_blank(s.vista()); }

stringa togli_percento(const stringa& s) {
    // The length test keeps a lone "%"; only one leading "%" is removed.
    if (s.lunghezza() > 1 && s.vista().front() == '%') return s.vista().substr(1);
    return s;
}

int cerca_virgola(const stringa& s, int k) {
    // positions count characters; a "," is one byte and never part of another character
    int posizione = 0;
    std::string_view v = s.vista();
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and do not advance the position.
        if ((static_cast<unsigned char>(v[i]) & 0xC0) == 0x80) continue;
        ++posizione;
        // Example: in "ab,c" with k = 1 the comma is at position 3, so the result is 2; with k = 3
        // it is 0, as the comma is not after k.
        if (posizione > k && v[i] == ',') return posizione - k;
    }
    return 0;
}

std::int32_t numero_sezione(const stringa& riga) {
    auto n = leggi_intero(utf8_copia(riga.vista(), 2, riga.lunghezza()));
    // Negative numbers and numbers beyond int32 give 0, the same as a text that does not read.
    if (!n || *n < 0 || *n > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(*n);
}

double potenza(double x, double y) {
    // The negative base is tested before y == 0, so potenza(-2, 0) is 0, not 1.
    if (x < 0) return 0;
    if (y == 0) return 1;
    if (x == 0) {
        if (y > 0) return 0;
        throw errore_intervallo("Errore di calcolo: potenza di base zero con esponente negativo");
    }
    // Here x > 0, so the logarithm is defined; e.g. potenza(4, 0.5) = exp(0.5 * ln 4) = 2.
    return std::exp(y * std::log(x));
}

double potenza_intera(std::int32_t n, double x) {
    if (n == 0) return 1;
    double prodotto = 1;
    // The count is taken as long long so that n = INT32_MIN has a representable absolute value.
    // Example: potenza_intera(-2, 2) multiplies to 4, then returns 0.25.
    for (long long i = 0, volte = std::llabs(static_cast<long long>(n)); i < volte; ++i) prodotto *= x;
    // A zero product with a negative n returns 0 instead of dividing by zero.
    if (n < 0 && prodotto != 0) return 1 / prodotto;
    return prodotto;
}

double log_decimale(double x) {
    // The negated test also refuses NaN, for which x > 0 is false.
    if (!(x > 0)) throw errore_intervallo("Errore di calcolo: logaritmo di un valore non positivo");
    return std::log(x) / std::log(10.0);
}

double logaritmo10(double x) { return log_decimale(x); }

int arrotonda(double v) {
    // NaN is caught before rounding because converting it to int has no defined result.
    if (std::isnan(v)) return 0;
    const double r = std::round(v);
    // Clamping keeps the conversion within int's 32-bit range; 3e9 returns 2147483647.
    if (r <= -2147483648.0) return -2147483647 - 1;
    if (r >= 2147483647.0) return 2147483647;
    return static_cast<int>(r);
}

double massimo_vettore(const vettore<double, 24>& v, std::int32_t n) {
    // v[1] is read even when n is 0 or less; an n above 24 makes vettore report an index out of
    // range.
    double massimo = v[1];
    for (std::int32_t i = 2; i <= n; ++i)
        if (massimo < v[i]) massimo = v[i];
    return massimo;
}

namespace {

void campo_illegale(std::string_view campo, std::string_view testo) {
    errore_input = 1;
    mostra_errore(std::string(campo) + " :valore:" + std::string(testo) + " illegale!");
}

}  // namespace

void leggi_campo_reale(std::string_view campo, std::string_view testo, double& valore, double minimo,
                       double massimo) {
    // On a refusal valore keeps its previous content.
    auto v = numero_digitato(testo);
    if (v && *v >= minimo && *v <= massimo)
        valore = *v;
    else
        campo_illegale(campo, testo);
}

void leggi_campo_intero(std::string_view campo, std::string_view testo, std::int16_t& valore,
                        std::int32_t minimo, std::int32_t massimo) {
    // Zeroed first, so a refused field leaves 0.
    valore = 0;
    auto v = numero_digitato(testo);
    // Both the caller's range and the int16 range are checked, so a wide minimo..massimo cannot
    // overflow the cast; 12.0 passes the trunc test, 12.5 does not.
    if (v && *v == std::trunc(*v) && *v >= minimo && *v <= massimo &&
        *v >= std::numeric_limits<std::int16_t>::min() && *v <= std::numeric_limits<std::int16_t>::max())
        valore = static_cast<std::int16_t>(*v);
    else
        campo_illegale(campo, testo);
}

void chiedi_intero(std::string_view titolo, std::int32_t massimo, std::int32_t& n) {
    std::string t(titolo);
    auto risposta = ui().chiedi_testo(t, t, "  1");
    // A cancelled box returns nothing and n is kept.
    if (!risposta) return;
    std::string messaggio;
    // The upper limit is raised to at least 1 so the range 1..massimo is never empty; the last
    // argument asks for a whole number.
    const auto v = valore_ammesso(t, *risposta, 1, std::max<std::int32_t>(massimo, 1), messaggio, true);
    if (!v) mostra_errore(messaggio);
    // A refused answer sets n to 0 after its message.
    n = v ? static_cast<std::int32_t>(*v) : 0;
}

std::int16_t scegli_da_elenco(int tipo_elenco, int massimo) {
    int scelto = ui().scegli_da_lista(tipo_elenco);
    // A choice above the int16 maximum also gives 0, keeping the cast exact.
    if (scelto < 1 || scelto > massimo || scelto > std::numeric_limits<std::int16_t>::max()) return 0;
    return static_cast<std::int16_t>(scelto);
}

int dimensione_font_schermo() { return dimensione_font_schermo(larghezza_schermo); }

int dimensione_font_schermo(int w) {
    // The exact widths 640, 1280 and 1360 are matched before the range test; 1366 is the first
    // width to get 18.
    if (w == 640) return 10;
    if (w == 1280 || w == 1360) return 16;
    if (w < 1366) return 12;
    return 18;
}

}  // namespace idraven
