/*
 * Edits the drawing store. It finds the line, text, picture or node nearest a point and copies,
 * moves or deletes the marked lines and texts. It also translates and scales the whole drawing.
 * The selection operations read the marks of linee_marcate and testi_marcati, then clear every
 * mark and return the editor to insertion through fine_operazione_selezione, whatever the outcome.
 * Copies and moves add spostamento_x to x and subtract spostamento_y from y. Translation and
 * scaling first check that every rectangle area, whose corners are 16-bit words, stays within
 * 0..65535, and refuse the whole operation otherwise.
 */
#include "input/editazione_entita_cad.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/formato_numeri.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "base/vettore.h"
#include "input/comandi_testo.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/stato_editor.h"
#include "input/valori_comandi.h"
#include "input/vista.h"

namespace idraven {

namespace {

// The largest value a uint16 field of tarea can hold.
constexpr double massimo_parola = 65535;

// A word of an area moved by d, widened to whole units: the low side down, the high side up.
double sposta_bordo(double v, double d, bool basso) { return basso ? std::floor(v + d) : std::ceil(v + d); }

// Bounds of the area after scaling and shifting, widened to whole units as trasforma_area widens
// them. For example, an area from x 0 to 100 moved by dx -0.5 gives x_min floor(-0.5) = -1 and is
// refused.
bool area_nei_limiti(const tarea& a, double dx, double dy, double fattore) {
    const double x_min = std::floor(std::min(a.x1, a.x2) * fattore + dx);
    const double x_max = std::ceil(std::max(a.x1, a.x2) * fattore + dx);
    const double y_min = std::floor(std::min(a.y1, a.y2) * fattore + dy);
    const double y_max = std::ceil(std::max(a.y1, a.y2) * fattore + dy);
    return x_min >= 0 && y_min >= 0 && x_max <= massimo_parola && y_max <= massimo_parola &&
           a.tipo <= massimo_parola;
}

std::uint16_t parola(double v) { return static_cast<std::uint16_t>(std::clamp(v, 0.0, massimo_parola)); }

// Area corners scaled by the factor and moved by (dx, dy), widened so that whatever the area
// enclosed stays inside it.
void trasforma_area(tarea& a, double fattore, double dx, double dy) {
    // Which corner is the low one, so the corner order the user gave is kept and each side widens
    // outwards. For example, x1 50 and x2 20 moved by 0.5: x1 is high, ceil(50.5) = 51; x2 is low,
    // floor(20.5) = 20.
    const bool x1_basso = a.x1 <= a.x2;
    const bool y1_basso = a.y1 <= a.y2;
    const double x1 = sposta_bordo(a.x1 * fattore, dx, x1_basso);
    const double x2 = sposta_bordo(a.x2 * fattore, dx, !x1_basso);
    const double y1 = sposta_bordo(a.y1 * fattore, dy, y1_basso);
    const double y2 = sposta_bordo(a.y2 * fattore, dy, !y1_basso);
    a.x1 = parola(x1);
    a.x2 = parola(x2);
    a.y1 = parola(y1);
    a.y2 = parola(y2);
}

// Rounds to the nearest integer and clamps to the int32 range before the cast, so a far move
// cannot overflow a picture coordinate.
std::int32_t intero_32(double v) {
    const double limitato =
        std::clamp(std::round(v), static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(limitato);
}

// True with no areas; one area out of range refuses the whole operation.
bool aree_nei_limiti(double fattore, double dx, double dy) {
    for (int i = 1; i <= num_aree; ++i)
        if (!area_nei_limiti(aree[i], dx, dy, fattore)) return false;
    return true;
}

void fine_operazione_selezione() { torna_a_inserimento_cad(); }

// Only the first n slots, and only marks equal to 1, count.
int conta_marcate(const vettore_globale<std::uint8_t, max_linee>& marche, int n) {
    int c = 0;
    for (int i = 1; i <= n; ++i)
        if (marche[i] == 1) ++c;
    return c;
}

const char* const avviso_copia_linee = "copia non eseguita: il numero dei rami eccederebbe il massimo:";
const char* const avviso_copia_testi = "copia non eseguita: il numero dei testi eccederebbe il massimo:";

}  // namespace

// Every slot up to the capacity, not just up to num_linee.
void azzera_marche_linee() {
    for (int i = 1; i <= max_linee; ++i) linee_marcate[i] = 0;
}

void azzera_marche_testi() {
    for (int i = 1; i <= max_testi; ++i) testi_marcati[i] = 0;
}

// Layers 2..7 have their own colours; 0, 1 and anything above 7 draw in black.
colore colore_piano(int piano) {
    switch (piano) {
        case 2:
            return colori::azzurro;
        case 3:
            return colori::verde;
        case 4:
            return colori::marrone;
        case 5:
            return colori::blu;
        case 6:
            return colori::porpora;
        case 7:
            return colori::fucsia;
        default:
            return colori::nero;
    }
}

colore colore_piano_testo(int testo) { return colore_piano(testi_piano[testo]); }

// Bounding box of the text positions and both end points of every line. It is seeded from the
// first text, or else the first line, so the origin is not forced into it. Pictures and areas are
// not counted, and an empty drawing gives all zeros.
void estensione_disegno(double& min_x, double& min_y, double& max_x, double& max_y) {
    min_x = min_y = max_x = max_y = 0;
    if (num_testi > 0) {
        min_x = max_x = testi_x[1];
        min_y = max_y = testi_y[1];
    } else if (num_linee > 0) {
        min_x = max_x = linee_x1[1];
        min_y = max_y = linee_y1[1];
    } else {
        return;
    }
    auto allarga = [&](double x, double y) {
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
    };
    for (int i = 1; i <= num_testi; ++i) allarga(testi_x[i], testi_y[i]);
    for (int i = 1; i <= num_linee; ++i) {
        allarga(linee_x1[i], linee_y1[i]);
        allarga(linee_x2[i], linee_y2[i]);
    }
}

// Lines whose span contains the point are candidates: the x span for a nearly horizontal line,
// otherwise the y span. The candidate with the smallest distanza_punto_mediano wins. Because of
// <=, a later line wins ties. The scan stops at distance 0, and 0 is returned when no line
// qualifies.
std::int32_t cerca_linea_cliccata(double x, double y) {
    std::int32_t migliore = 0;
    double minima = std::numeric_limits<double>::infinity();
    for (int i = 1; i <= num_linee; ++i) {
        const double x1 = linee_x1[i], y1 = linee_y1[i], x2 = linee_x2[i], y2 = linee_y2[i];
        double lunghezza = 0, angolo = 0;
        angolo_segmento(lunghezza, angolo, x1, y1, x2, y2);
        const bool candidata =
            quasi_orizzontale(angolo) ? nel_intervallo_x(x, x1, x2) : nel_intervallo_y(y, y1, y2);
        if (!candidata) continue;
        const double d = distanza_punto_mediano(x1, y1, x2, y2, x, y);
        if (d <= minima) {
            minima = d;
            migliore = i;
        }
        if (d == 0) break;
    }
    return migliore;
}

std::int32_t cerca_linea_vicina(double x, double y) {
    // scanned from the last line, so that the later line wins ties and a point on two
    // lines gives the later one
    std::int32_t migliore = 0;
    double minima = 0;
    for (int i = num_linee; i >= 1; --i) {
        const double x1 = linee_x1[i], y1 = linee_y1[i], x2 = linee_x2[i], y2 = linee_y2[i];
        // A line whose span holds the point in neither x nor y cannot be the one clicked.
        if (!nel_intervallo_x(x, x1, x2) && !nel_intervallo_y(y, y1, y2)) continue;
        double d = 0, xf = 0, yf = 0;
        piede_perpendicolare(d, xf, yf, x1, y1, x2, y2, x, y);
        // The foot of the perpendicular must fall within both spans, that is, on the segment
        // itself rather than on its extension.
        if (!nel_intervallo_x(xf, x1, x2) || !nel_intervallo_y(yf, y1, y2)) continue;
        if (d == 0) return i;
        if (migliore == 0 || d < minima) {
            migliore = i;
            minima = d;
        }
    }
    return migliore;
}

void aggancia_estremo_linea(double& x, double& y) {
    constexpr double raggio = 15;
    int candidate[4] = {0, 0, 0, 0};
    int n = 0;
    for (int i = 1; i <= num_linee; ++i) {
        if (std::fabs(linee_x1[i] - x) > raggio || std::fabs(linee_y1[i] - y) > raggio) continue;
        if (n < 4)
            candidate[n++] = i;
        else
            candidate[3] = i;
    }
    if (n == 0) return;
    auto distanza = [&](int i) { return std::hypot(linee_x1[i] - x, linee_y1[i] - y); };
    int scelta = candidate[0];
    // The second candidate wins a tie with the first; later ones replace the choice only when
    // strictly closer.
    if (n >= 2 && distanza(candidate[1]) <= distanza(scelta)) scelta = candidate[1];
    for (int k = 2; k < n; ++k)
        if (distanza(candidate[k]) < distanza(scelta)) scelta = candidate[k];
    // A chosen end point with a zero coordinate leaves the point as it was.
    if (linee_x1[scelta] == 0 || linee_y1[scelta] == 0) return;
    x = linee_x1[scelta];
    y = linee_y1[scelta];
}

// Only texts that testo_valido_campo accepts on the current layer are considered. The nearest by
// straight-line distance wins, and the first text wins ties; 0 is returned when none qualifies.
std::int32_t cerca_testo_vicino(double x, double y) {
    std::int32_t migliore = 0;
    double minima = 0;
    for (int i = 1; i <= num_testi; ++i) {
        if (!testo_valido_campo(testi[i].str(), piano_corrente)) continue;
        const double d = std::hypot(testi_x[i] - x, testi_y[i] - y);
        if (migliore == 0 || d < minima) {
            migliore = i;
            minima = d;
        }
    }
    return migliore;
}

std::int32_t cerca_immagine_vicina(double x, double y) {
    std::int32_t migliore = 0;
    double minima = 0;
    for (int i = 1; i <= num_immagini; ++i) {
        const double d = std::hypot(immagini_disegno[i].x - x, immagini_disegno[i].y - y);
        if (migliore == 0 || d < minima) {
            migliore = i;
            minima = d;
        }
    }
    return migliore;
}

// Nodes of the last network built (num_nodi), not the drawing lines; 0 when the network is empty.
std::int32_t cerca_nodo_cliccato(double x, double y) {
    std::int32_t migliore = 0;
    double minima = 0;
    for (std::int32_t i = 1; i <= num_nodi; ++i) {
        const double d = std::hypot(nodi[i].x - x, nodi[i].y - y);
        if (migliore == 0 || d < minima) {
            migliore = i;
            minima = d;
        }
    }
    return migliore;
}

bool testo_utenza(std::string_view testo) {
    const int codice = classifica_testo(testo);
    return (codice >= 1 && codice <= 18) || (codice >= 92 && codice <= 94);
}

// The word goes through string10 and is upper-cased. Group 1 needs a leading digit, and groups 2,
// 4 and 5 a leading key of their tables. Group 3 needs a pipe key prefix or one of the listed
// classifica_testo codes. An empty word or an unknown group gives false.
bool valida_parola(std::string_view parola, int gruppo) {
    const std::string p = maiuscolo(string10(parola)).str();
    if (p.empty()) return false;
    if (gruppo == 1) return p.front() >= '0' && p.front() <= '9';
    auto prefisso = [&](const auto& tabella) {
        for (const char* chiave : tabella)
            if (p.rfind(chiave, 0) == 0) return true;
        return false;
    };
    switch (gruppo) {
        case 2:
            return prefisso(parole_utenze);
        case 3: {
            if (prefisso(parole_tubi)) return true;
            const int codice = classifica_testo(p);
            return codice == 114 || codice == 115 || codice == 118 || codice == 121 || codice == 124 ||
                   codice == 129 || codice == 131;
        }
        case 4:
            return prefisso(parole_discontinuita);
        case 5:
            return prefisso(parole_parametri) || prefisso(parole_varie);
        default:
            return false;
    }
}

// The copy is all or nothing: when the copies would pass max_linee, nothing is added. Copies are
// appended in the order of their originals. Only the first n lines are scanned, so a copy is never
// copied again.
void copia_linee_marcate() {
    const int marcate = conta_marcate(linee_marcate, num_linee);
    if (num_linee + marcate > max_linee) {
        mostra_errore(avviso_copia_linee + str_intero(max_linee, 4));
    } else {
        const int n = num_linee;
        int k = n;
        for (int i = 1; i <= n; ++i) {
            if (linee_marcate[i] != 1) continue;
            ++k;
            linee_x1[k] = linee_x1[i] + spostamento_x;
            linee_y1[k] = linee_y1[i] - spostamento_y;
            linee_x2[k] = linee_x2[i] + spostamento_x;
            linee_y2[k] = linee_y2[i] - spostamento_y;
            linee_tipo_cad[k] = linee_tipo_cad[i];
        }
        num_linee = static_cast<std::uint16_t>(k);
    }
    azzera_marche_linee();
    fine_operazione_selezione();
}

// A copy keeps its text and layer but none of the analysis results of its original: state, error,
// refusal and bound branch start at 0.
void copia_testi_marcati() {
    int marcati = 0;
    for (int i = 1; i <= num_testi; ++i)
        if (testi_marcati[i] == 1) ++marcati;
    if (num_testi + marcati > max_testi) {
        mostra_errore(avviso_copia_testi + str_intero(max_testi, 4));
    } else {
        const int n = num_testi;
        int k = n;
        for (int i = 1; i <= n; ++i) {
            if (testi_marcati[i] != 1) continue;
            ++k;
            testi_x[k] = testi_x[i] + spostamento_x;
            testi_y[k] = testi_y[i] - spostamento_y;
            testi[k] = testi[i];
            testi_piano[k] = testi_piano[i];
            testi_stato[k] = 0;
            testi_errore[k] = 0;
            testi_ignorati[k] = 0;
            testi_ramo[k] = 0;
        }
        num_testi = static_cast<std::uint16_t>(k);
    }
    azzera_marche_testi();
    fine_operazione_selezione();
}

// Moves in place; node positions of the network built are not touched.
void sposta_linee_marcate() {
    for (int i = 1; i <= num_linee; ++i) {
        if (linee_marcate[i] != 1) continue;
        linee_x1[i] += spostamento_x;
        linee_y1[i] -= spostamento_y;
        linee_x2[i] += spostamento_x;
        linee_y2[i] -= spostamento_y;
    }
    azzera_marche_linee();
    fine_operazione_selezione();
}

void sposta_testi_marcati() {
    for (int i = 1; i <= num_testi; ++i) {
        if (testi_marcati[i] != 1) continue;
        testi_x[i] += spostamento_x;
        testi_y[i] -= spostamento_y;
    }
    azzera_marche_testi();
    fine_operazione_selezione();
}

void cancella_linee_marcate() {
    int k = 0;
    for (int i = 1; i <= num_linee; ++i) {
        if (linee_marcate[i] == 1) continue;
        ++k;
        if (k == i) continue;
        linee_x1[k] = linee_x1[i];
        linee_y1[k] = linee_y1[i];
        linee_x2[k] = linee_x2[i];
        linee_y2[k] = linee_y2[i];
        linee_tipo_cad[k] = linee_tipo_cad[i];
    }
    // the freed slots go back to their defaults
    for (int i = k + 1; i <= num_linee; ++i) {
        linee_x1[i] = linee_y1[i] = linee_x2[i] = linee_y2[i] = 0;
        linee_tipo_cad[i] = 1;
    }
    num_linee = static_cast<std::uint16_t>(k);
    azzera_marche_linee();
    fine_operazione_selezione();
}

// Unlike a copy, a kept text carries its analysis marks to its new slot.
void cancella_testi_marcati() {
    int k = 0;
    for (int i = 1; i <= num_testi; ++i) {
        if (testi_marcati[i] == 1) continue;
        ++k;
        if (k == i) continue;
        testi_x[k] = testi_x[i];
        testi_y[k] = testi_y[i];
        testi[k] = testi[i];
        testi_piano[k] = testi_piano[i];
        testi_stato[k] = testi_stato[i];
        testi_errore[k] = testi_errore[i];
        testi_ignorati[k] = testi_ignorati[i];
        testi_ramo[k] = testi_ramo[i];
    }
    for (int i = k + 1; i <= num_testi; ++i) {
        testi_x[i] = testi_y[i] = 0;
        testi[i].svuota();
        testi_piano[i] = testi_stato[i] = testi_errore[i] = testi_ignorati[i] = 0;
        testi_ramo[i] = 0;
    }
    num_testi = static_cast<std::uint16_t>(k);
    azzera_marche_testi();
    fine_operazione_selezione();
}

bool ci_sono_linee_marcate() { return conta_marcate(linee_marcate, num_linee) > 0; }

bool ci_sono_testi_marcati() {
    for (int i = 1; i <= num_testi; ++i)
        if (testi_marcati[i] == 1) return true;
    return false;
}

void azzera_operazioni_cad() { operazioni_cad_in_corso.riempi(0); }

// Ignored once max_aree areas exist. Each value goes through controlla_intervallo with the word
// range 0..65535.
void aggiungi_area(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t tipo) {
    if (num_aree >= max_aree) return;
    tarea a;
    a.x1 = controlla_intervallo<std::uint16_t>(x1, 0, 65535);
    a.y1 = controlla_intervallo<std::uint16_t>(y1, 0, 65535);
    a.x2 = controlla_intervallo<std::uint16_t>(x2, 0, 65535);
    a.y2 = controlla_intervallo<std::uint16_t>(y2, 0, 65535);
    a.tipo = controlla_intervallo<std::uint16_t>(tipo, 0, 65535);
    aree[++num_aree] = a;
}

// With con_controllo false, areas are moved without the range check, and trasforma_area clamps
// each corner into 0..65535. Lines and texts move exactly, while pictures round to integers. Areas
// widen to whole units, and nodes stay where they are.
bool trasla_disegno(double dx, double dy, bool con_controllo) {
    if (con_controllo && !aree_nei_limiti(1, dx, dy)) return false;
    for (int i = 1; i <= num_linee; ++i) {
        linee_x1[i] += dx;
        linee_y1[i] += dy;
        linee_x2[i] += dx;
        linee_y2[i] += dy;
    }
    for (int i = 1; i <= num_testi; ++i) {
        testi_x[i] += dx;
        testi_y[i] += dy;
    }
    for (int i = 1; i <= num_immagini; ++i) {
        immagini_disegno[i].x = intero_32(immagini_disegno[i].x + dx);
        immagini_disegno[i].y = intero_32(immagini_disegno[i].y + dy);
    }
    for (int i = 1; i <= num_aree; ++i) trasforma_area(aree[i], 1, dx, dy);
    return true;
}

static const char* const avviso_aree_fuori =
    "operazione non eseguita: un'area rettangolare uscirebbe dai limiti del disegno (0..65535)";

void centra_disegno() {
    double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    estensione_disegno(min_x, min_y, max_x, max_y);
    // Moves the lowest corner to 5% of its offset. For example, a minimum of (200, 100) shifts by
    // (-190, -95) and ends at (10, 5).
    if (!trasla_disegno(-0.95 * min_x, -0.95 * min_y, true)) mostra_errore(avviso_aree_fuori);
}

// The vertical share comes first. A shift is a share of the view: with larghezza_video 800,
// dx_percento 10 moves 80 units.
void trasla_disegno_percento(double dy_percento, double dx_percento) {
    const double dx = larghezza_video * dx_percento / 100.0;
    const double dy = altezza_video * dy_percento / 100.0;
    if (!trasla_disegno(dx, dy, true)) mostra_errore(avviso_aree_fuori);
}

// With cosa 1 the lines scale; with cosa 0 the node positions scale instead, truncated toward
// zero; any other value scales neither. Texts, pictures (truncated) and areas always scale. A
// refusal by the area check changes nothing.
void scala_disegno(int cosa, double fattore) {
    if (!aree_nei_limiti(fattore, 0, 0)) {
        mostra_errore(avviso_aree_fuori);
        return;
    }
    if (cosa == 1) {
        for (int i = 1; i <= num_linee; ++i) {
            linee_x1[i] *= fattore;
            linee_y1[i] *= fattore;
            linee_x2[i] *= fattore;
            linee_y2[i] *= fattore;
        }
    } else if (cosa == 0) {
        for (std::int32_t i = 1; i <= num_nodi; ++i) {
            nodi[i].x = std::trunc(nodi[i].x * fattore);
            nodi[i].y = std::trunc(nodi[i].y * fattore);
        }
    }
    for (int i = 1; i <= num_testi; ++i) {
        testi_x[i] *= fattore;
        testi_y[i] *= fattore;
    }
    for (int i = 1; i <= num_immagini; ++i) {
        immagini_disegno[i].x = intero_32(std::trunc(immagini_disegno[i].x * fattore));
        immagini_disegno[i].y = intero_32(std::trunc(immagini_disegno[i].y * fattore));
    }
    for (int i = 1; i <= num_aree; ++i) trasforma_area(aree[i], fattore, 0, 0);
}

}  // namespace idraven
