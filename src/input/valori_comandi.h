// Values of the drawing-text commands.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// Orientation of a drainage branch.
inline constexpr int orientazione_nessuna = 4;
inline constexpr int orientazione_colonna = 5;     // stack
inline constexpr int orientazione_collettore = 6;  // collector

// From the absolute differences dx, dy of the end nodes' coordinates: a stack when dy > 0
// and dx <= 0.3 dy (vertical included), a collector otherwise (horizontal included), no
// orientation when both are 0.
int orientazione_ramo(std::int32_t ramo);

// The parameters X, Y, Z, W of the text language, in this order; defined when above 0.
extern vettore<double, 4> parametri_xyzw;
// The parameters A, B, C, D, set by the parametric study.
extern vettore<double, 4> parametri_abcd;

// X, Y, Z, W and A, B, C, D back to undefined, except while a parametric study runs (its
// case reaches the network through the project reset): what a drawing text or an earlier
// study set never reaches another project or calculation.
void azzera_parametri_testi();

// The values split by estrai_valori; entries beyond those requested keep their contents.
extern vettore<double, 20> valori_estratti;
// 1 where estrai_valori read field i as a number, 0 where it was missing or gave none (read as 0)
extern vettore<std::uint8_t, 20> valori_dati;
// The words split by estrai_parole, at most 10 characters each.
extern vettore<string20, 15> parole_estratte;
// 1-based position of the next character to read from a value text.
extern std::uint16_t cursore_valori;
// The value of the command being interpreted; valore_con_moltiplicatore leaves its factor here.
extern double valore_comando;

// The value of parameter X, Y, Z, W, A, B, C or D (upper case only); -999 for any other
// character.
double valore_parametro(char lettera);
// The same over X, Y, Z, W only.
double valore_parametro_xyzw(char lettera);

// What one field of a command's value list holds, as the input check and the interpreter both
// read it: a number (a plain number; a parameter letter alone; a number followed by a
// parameter letter, its factor; NaN or INF, and a parameter not above 0, give a value that is
// not finite), a word (it does not begin as a number does: letters, "+FAV", "-", an empty
// field), or a malformed number (it begins as one and does not end as one: "40M", "4O",
// "40.5.3", "1E1O", "4 5"; "1e-320", too small to hold).
enum class genere_campo { numero, parola, malformato };
struct campo_letto {
    genere_campo genere = genere_campo::parola;
    double valore = 0;
};
// parametro gives the value of a parameter letter (upper case), -999 for a letter that is none.
campo_letto leggi_campo(std::string_view campo, double (*parametro)(char));

// The values of a user text without the state that may close them, written apart or right
// after the last value ("NO", "SI", "+FAV", "-FAV", "+", "-"; upper case), and the comma
// before it: "10,1.2-" and "10,1.2,-" give "10,1.2". A text that is only a state is kept.
std::string_view senza_stato_finale(std::string_view valori);

// One field of a value list: a number, a parameter letter alone, or a number followed by a
// defined parameter letter, which multiplies it ("2.5X" with X = 4 gives 10). A letter whose
// parameter is not above 0 is not replaced, and the field then reads as 0.
double valore_con_moltiplicatore(std::string_view testo);

// The separator of a command's values: "10,1.2" holds two. A ";" separates nothing: a value
// holding one is no number, and the check refuses it.
inline constexpr char separatore_valori = ',';
// The values of a command (the text after its keyword) as the check and every reader split
// them: at each separatore_valori, an empty field where two meet ("1,,3" gives "1", "", "3");
// an empty text is one empty field.
std::vector<std::string_view> campi_valori(std::string_view valori);

// valori_estratti[1..n] := 0, then the fields of campi_valori fill them in order; fields
// after the n-th are ignored, missing fields stay 0.
void estrai_valori(int n, std::string_view testo);

// The next number of a comma list, read from cursore_valori on. A text that is one
// parameter letter alone gives that parameter's value (whatever its sign) and leaves the
// cursor. Otherwise blanks are skipped and the characters "-", "." and digits make the
// number; the first other character ends it, and a "," that ends it is stepped over. The
// value is written only when a number was read; a malformed number text keeps its longest
// well-formed beginning ("1-2" reads as 1).
void leggi_numero_lista(std::string_view testo, double& valore);
// As leggi_numero_lista, and a text holding a parameter letter X, Y, Z or W together with
// "+" or "-" is read whole as an expression: an optional factor before the letter, then an
// added or subtracted term ("2X-1", "-2X", "X+3"); a term that is not a plain number counts
// as absent. The cursor does not move for an expression.
void leggi_numero_espressione(std::string_view testo, double& valore);
// The expression of leggi_numero_espressione.
double calcola_espressione_parametro(std::string_view testo);

// 1-based position of the first ",", "+" or "-"; 0 when absent.
int posizione_virgola(std::string_view testo);
int posizione_piu(std::string_view testo);
int posizione_meno(std::string_view testo);
// 1-based position of the first character that, upper-cased, is X, Y, Z or W; 0 when absent.
int posizione_lettera_parametro(std::string_view testo);
void avanza_cursore(std::uint16_t& cursore);

// The parameter lines of the study listings: " X=" and its value (7:3) for each of X, Y, Z,
// W above 0, and " a=" .. " d=" for A, B, C, D. When any is defined a separator line goes
// to the listing first and definiti := 1; otherwise both lines are empty and definiti 0.
void componi_riga_parametri(stringa& riga_xyzw, stringa& riga_abcd, std::uint8_t& definiti);

// The table column of a "TAB=" command spread along the chained drainage branches: two walks
// of at most 15 steps, from the branch's start node and from its end node; at each node every
// branch that is not a collector takes the column (leq_aggiunta) and the walk goes on to the
// start (first walk) or end (second walk) node of the last one set that leads away from the
// node. A walk ends after a step that found no such branch; a node with no branch ends both.
// A value outside 0..65535 is a range violation.
void propaga_colonna_tabella(std::int32_t ramo, double valore);

// --- Binding of a drawing point to the network ---------------------------------------

// The node nearest to the point; on equal distances the highest number; 1 when there is
// no node.
std::int32_t cerca_nodo_vicino(double x, double y);
// The node nearest to the point; on equal distances the lowest number; 0 when none.
std::int32_t cerca_nodo_distanza(double x, double y);
// The branch nearest to the point whose foot of the perpendicular lies inside it (ranges
// taken with a tolerance of 1e-6 drawing units); a branch is a candidate only when its x or
// y range holds the point; on equal distances the lowest number; a point on a branch binds
// at once; 0 when none qualifies.
std::int32_t cerca_ramo_vicino(double x, double y);
// The same answers by a plain scan of every node and branch; the two above use them outside
// a passata_indice_disegno and where their index cannot answer exactly.
std::int32_t cerca_nodo_distanza_scansione(double x, double y);
std::int32_t cerca_ramo_vicino_scansione(double x, double y);
// How many of those scans have run since the program started.
std::uint64_t ricerche_per_scansione();
// While one lives, cerca_nodo_distanza and cerca_ramo_vicino search a grid of the nodes and
// branches built at its start (and again when the number of nodes or branches changes). The
// nodes' coordinates and the branches' ends must not change while it lives.
class passata_indice_disegno {
public:
    passata_indice_disegno();
    ~passata_indice_disegno();
    passata_indice_disegno(const passata_indice_disegno&) = delete;
    passata_indice_disegno& operator=(const passata_indice_disegno&) = delete;
};
// ramo_per_nodo, answered from a table of the branch ends while a passata_indice_disegno
// lives.
std::int32_t ramo_per_nodo_testo(int lato, std::int32_t nodo);
// 0 when the network has fewer than 2 branches, else cerca_ramo_vicino.
std::int32_t cerca_ramo_punto(double x, double y);
// The branch and the user (mode 1) or inlet entry (mode 0) bound to the point.
void cerca_utenza_nodo_testo(int modo, std::int32_t& ramo, std::int32_t& utenza, double x, double y);
// The inlet whose sub-network starts at the node; 0 when none.
void cerca_ingresso_nodo(std::int32_t nodo, std::int32_t& ingresso);

// Direction of a branch in degrees, clockwise from screen up: up 360, right 90, down 180,
// left 270 (a zero-length branch gives 360).
double angolo_ramo(std::int32_t ramo);
// True for at most 45, from 135 to 225, or from 315 to 360 degrees.
bool quasi_orizzontale(double angolo);
// Distance of P from the line through points 1 and 2 (a point: the horizontal rule).
void distanza_punto_retta(double& distanza, double x1, double y1, double x2, double y2, double px, double py);
// The same distance and the foot F of the perpendicular.
void piede_perpendicolare(double& distanza, double& xf, double& yf, double x1, double y1, double x2,
                          double y2, double px, double py);
// Distance of P from the midpoint of the segment.
double distanza_punto_mediano(double x1, double y1, double x2, double y2, double px, double py);
// min(a, b) <= v <= max(a, b), with the binding tolerance of 1e-6 drawing units.
bool nel_intervallo_x(double v, double a, double b);
bool nel_intervallo_y(double v, double a, double b);
inline constexpr double tolleranza_intervallo = 1e-6;

// The word from cursore_valori up to the next ";" (passed, not kept), at most 10 characters.
void leggi_parola_lista(std::string_view testo, string20& parola);
// parole_estratte[1..n] := the words of the text separated by ";", from its start.
void estrai_parole(int n, std::string_view testo);

// The highest node number at the ends of the branches (0 without branches); -1 when an end
// lies outside 0..1,000,000, too far for a table indexed by node number.
std::int32_t estremo_massimo_rami();

// The two small tables whose values are read as command values (estrai_valori): the program
// ends when the file is missing or shorter than its format (fatal message with the name).
// A line of codici_diametri.txt: three diameters within diametro_tabelle_minimo..massimo
// (base/opzioni.h), then a whole pipe code within 0..codice_diametro_massimo; any other value
// throws errore_riga_archivio naming the file, the line and the field.
void leggi_codici_diametri(const std::filesystem::path& percorso);  // 17 lines "a,b,c,d"
inline constexpr long long codice_diametro_massimo = 100000;
void leggi_concentrate_antincendio(const std::filesystem::path& percorso);  // 7 x 12 values, 7 names

}  // namespace idraven
