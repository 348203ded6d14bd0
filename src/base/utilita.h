// Small services of every subsystem: number texts for the listing, the date line, string
// cutting and case, the powers of the hydraulic laws, and the reading of typed numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// --- Number texts -------------------------------------------------------------------
// The cells of 7 characters never show a cut number: when the value does not fit with its
// decimals it is rounded to fewer, and when not even its whole part fits the cell is
// "*******".

// Width 5: 3 decimals below 10, 2 up to 100, 1 up to 1000, none above; 0 is "0".
std::string testo_reale_auto(double x);
// |x| in 7: 2 decimals below 100, 1 below 1000, none from 1000.
std::string testo_valore_7(double x);
// x in 7: 3 decimals below 100, 2 below 1000, 1 from 1000.
std::string testo_valore_breve(double x);
// A pressure in Pa as metres of water (Pa themselves in air networks and when the
// general data ask for Pa) in 7: 3 decimals below 10, 2 below 100, 1 below 1000, none
// from 1000.
std::string testo_pressione_mca(double pascal);
// The digits of n without blanks; a negative n gives "".
std::string testo_intero_3(std::int16_t n);
// "12.50" -> "12.5", "3.00" -> "3": up to three trailing zeros of the decimals, then the
// point. A text without "." is returned as it is.
std::string togli_zeri_decimali(std::string_view testo);
// 1 "circolari", 2 "rettangolari", 3 "trapezia", 4 "ovoidali"; other codes "".
std::string nome_forma_canale(int codice);

// --- Texts and strings --------------------------------------------------------------

// "Venerdi    15/03/2024  Ore:09:05:07": weekday, date and time of the clock.
std::string testo_data_ora();
// Case of the letters a..z / A..Z only; accented letters stay as they are.
// The whole text, however long (file lines).
std::string maiuscolo_testo(std::string_view s);
// Within the 80 characters of a stringa.
stringa maiuscolo(const stringa& s);
stringa minuscolo(const stringa& s);
// The first / last n characters; the whole text when it is not longer.
std::string parte_sinistra(std::string_view testo, int n);
std::string parte_destra(std::string_view testo, int n);
// Texts of at most 130 characters (a longer text is cut to 130 first): the letters a..z
// turned to A..Z, other characters unchanged; the first n characters (all of them when n
// is not below the length).
std::string maiuscolo_stringa(std::string_view s);
std::string tronca_stringa(std::string_view s, int n);
// Without any blank.
std::string togli_spazi(std::string_view testo);
stringa togli_spazi_stringa(const stringa& s);
// Without the heading mark "%" of a listing line (a lone "%" stays).
stringa togli_percento(const stringa& s);
// Offset from position k of the first "," after it; 0 when there is none.
int cerca_virgola(const stringa& s, int k);
// The number of a section header ("&12" -> 12): the integer written in characters 2 to
// the end. Anything that is not a whole non-negative number gives 0 (no section).
std::int32_t numero_sezione(const stringa& riga);

// --- Numbers ------------------------------------------------------------------------

// x^y for x >= 0: 1 for y = 0, 0 for x = 0 and y > 0, 0 for a negative base. A zero base
// with a negative exponent has no finite value: it raises errore_intervallo.
double potenza(double x, double y);
// x^n by repeated products; 1 for n = 0; for n < 0 the reciprocal, or 0 when the
// product is 0.
double potenza_intera(std::int32_t n, double x);
// Decimal logarithm; x <= 0 raises errore_intervallo.
double log_decimale(double x);
// The same as ln x / ln 10 (the name the calculators use).
double logaritmo10(double x);
// The largest of v[1..n] (v[1] when n <= 1).
double massimo_vettore(const vettore<double, 24>& v, std::int32_t n);
// To the nearest whole number, halves away from zero, held in the 32-bit range; NaN is 0.
int arrotonda(double v);

// --- Input --------------------------------------------------------------------------

// Set to 1 by a field that is not acceptable; the form clears it before reading its
// fields and tests it after.
extern std::uint8_t errore_input;

// A typed real ("," as decimal point): stored in valore when it is a number in
// minimo..massimo; else valore is unchanged, errore_input := 1 and an error box shows
// campo + " :valore:" + testo + " illegale!".
void leggi_campo_reale(std::string_view campo, std::string_view testo, double& valore, double minimo,
                       double massimo);
// A typed whole number (12.0 is 12, 12.5 is refused): valore := 0, then the number when
// it is acceptable; else errore_input := 1 and the same error box.
void leggi_campo_intero(std::string_view campo, std::string_view testo, std::int16_t& valore,
                        std::int32_t minimo, std::int32_t massimo);

// An input box for a whole number ("  1" proposed): a text that is not a whole number
// (a cancelled box included) leaves n unchanged; a number below 1 or above the maximum
// gives 0.
void chiedi_intero(std::string_view titolo, std::int32_t massimo, std::int32_t& n);
// The universal chooser with a list kind: the chosen 1-based entry, 0 when it is not in
// 1..massimo (cancel included).
std::int16_t scegli_da_elenco(int tipo_elenco, int massimo);

// --- Screen -------------------------------------------------------------------------

// The font size for the screen width: 640 -> 10; 1280 or 1360 -> 16; other widths
// below 1366 -> 12; 1366 and wider -> 18.
int dimensione_font_schermo();
// The same for a given width (layouts laid out for a screen size).
int dimensione_font_schermo(int larghezza);

}  // namespace idraven
