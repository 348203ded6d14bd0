/*
 * Plot layer: draws axes, grids, legends, series, sampled functions, symbols, text and bars on the
 * device that prepara_dispositivo_grafico picks. That is the printer's canvas when
 * dispositivo_disegno exceeds 2, otherwise the window's, and a null device when that pointer is
 * unset. area_grafico holds the shared layout: device size, margins, origin (x0, y0), top of the
 * plot (cima), and the data ranges, steps and scales once the axes are set. Every point passes
 * through punto_dispositivo. With scala_attiva 1 it is a data value mapped by the scales; with 0
 * it is device pixels counted up from the bottom margin. The usual order is: prepare the device,
 * draw the axes (they fix ranges and scales), then draw series or functions.
 */
#include "base/grafico.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/colori.h"
#include "base/formato_numeri.h"
#include "base/utilita.h"

namespace idraven {

namespace {

// Fallback device used whenever no real canvas is set, so drawing calls never go through a null
// pointer.
dispositivo_nullo nessun_dispositivo;
dispositivo_grafico* corrente = &nessun_dispositivo;

dispositivo_grafico& tela() { return *corrente; }

constexpr const char* carattere_grafico = "times new roman";
constexpr int punti_etichette = 10;  // the size of a plain text of scrivi_testo_grafico

// trunc(q), taking a quotient within rounding error of a whole number as that number.
double tronca_quoziente(double q) {
    const double r = std::round(q);
    if (std::fabs(q - r) <= 1e-9 * std::max(1.0, std::fabs(r))) return r;
    return std::trunc(q);
}

// A range with equal ends gets a width: 0.5 to 1.5 times the value, or 0 to 1 at 0.
void allarga_intervallo(double& a, double& b) {
    // Example: a = b = 4 gives 2..6. a = b = -4 gives -6..-2, which is why min and max are taken.
    if (a != b) return;
    if (a == 0) {
        b = 1;
        return;
    }
    const double p = a * 0.5;
    const double q = b * 1.5;
    a = std::min(p, q);
    b = std::max(p, q);
}

// Ticks of an axis: none when the step cannot give them.
int numero_tacche(double da, double a, double passo) {
    // A zero, negative or NaN step, a non-finite end, or more than 1000 ticks all give 0, which
    // bounds every tick loop.
    if (!(passo > 0) || !std::isfinite(da) || !std::isfinite(a)) return 0;
    const double n = std::round((a - da) / passo);
    if (!(n >= 0) || n > 1000) return 0;
    return static_cast<int>(n);
}

// A closed arrowhead with the tip at (xp, yp), pointing along (dx, dy) (a unit axis
// direction), filled with the pen colour; device pixels above the bottom margin.
void punta_freccia(double xp, double yp, double dx, double dy, double lunghezza, double larghezza) {
    // (bx, by) is the middle of the base, lunghezza back from the tip; (nx, ny) is half the base
    // width along the perpendicular.
    const double bx = xp - dx * lunghezza;
    const double by = yp - dy * lunghezza;
    const double nx = -dy * larghezza / 2;
    const double ny = dx * larghezza / 2;
    tela().pennello(colore_codice(colore_penna_grafico), stile_pennello::pieno);
    tela().poligono({punto_dispositivo(xp, yp), punto_dispositivo(bx + nx, by + ny),
                     punto_dispositivo(bx - nx, by - ny)});
    // The empty brush is restored so that later ellipses and polygons are not filled.
    tela().pennello(colori::bianco, stile_pennello::vuoto);
}

// One row of the y axes' titles, measured once for each preparation of the device.
double riga_titoli_misurata = 0;
double riga_titolo_y() {
    // Measured lazily: prepara_dispositivo_grafico resets it to 0, so it follows the font metrics
    // of the device just prepared.
    if (riga_titoli_misurata <= 0)
        riga_titoli_misurata = altezza_testo_grafico(punti_etichette) + 0.3 * area_grafico.carattere;
    return riga_titoli_misurata;
}

// The top of the plot: a band of five characters above it; with several y axes a row more
// for the title of each axis after the first, and the first axis' title clear of the plot.
int cima_area(const tarea_grafico& a) {
    // Example: vh 900 and carattere 10 give a top at 850 for one axis; with two axes, 846 less one
    // title row.
    if (numero_assi_y <= 1) return a.vh - 5 * a.carattere;
    return arrotonda(a.vh - 5.4 * a.carattere - (numero_assi_y - 1) * riga_titolo_y());
}

// The x axis (axis mode 1 only) and the y axis, in device pixels.
void disegna_linee_assi() {
    tarea_grafico& a = area_grafico;
    const double c = a.carattere;
    const double h = a.tacca;
    scala_attiva = 0;
    // Axis mode 1 also draws the x axis. Higher modes draw only a further y axis, 6 characters
    // left of x0 for each mode after the first.
    if (a.modo_assi == 1) {
        traccia_segmento(a.x0, a.y0, a.vw, a.y0);
        punta_freccia(a.vw, a.y0, 1, 0, 1.5 * c, 2 * c);
        const int n = numero_tacche(a.xmin, a.xmax, a.passo_x);
        for (int i = 0; i <= n; ++i) {
            const double x = a.x0 + i * a.passo_x * a.sx;
            // Labels within 9 characters of the arrowhead are skipped so they do not run into the
            // x title.
            if (x <= a.vw - 9 * c) {
                // centred under its tick: the blank the text routine puts in front is
                // left of the centred figures
                const std::string etichetta = formatta_etichetta_asse(a.xmin + i * a.passo_x, a.passo_x);
                const double davanti = larghezza_testo_grafico(" ", punti_etichette);
                const double larga = larghezza_testo_grafico(etichetta, punti_etichette);
                scrivi_testo_grafico(etichetta, x - davanti - larga / 2, a.y0 - 1.25 * c);
            }
            // Even ticks are longer, except the last one.
            const double lunga = (i % 2 == 0 && i < n) ? 1.2 * h : 0.8 * h;
            traccia_segmento(x, a.y0, x, a.y0 - lunga);
        }
        // The title is cut to 8 characters and ends two characters short of the arrow's tip.
        const std::string titolo = utf8_sinistra(a.titolo_x.str(), 8);
        scrivi_testo_grafico(titolo, a.vw - (static_cast<double>(utf8_lunghezza(titolo)) + 2) * c,
                             a.y0 - h - 1.25 * c);
    }
    // the axis goes on two characters past its top tick to its arrowhead's tip
    const double xa = a.x0 - (a.modo_assi - 1) * 6 * c;
    const double punta = a.cima + 2 * c;
    traccia_segmento(xa, a.y0, xa, punta);
    punta_freccia(xa, punta, 0, 1, c, 2 * c);
    const int n = numero_tacche(a.ymin, a.ymax, a.passo_y);
    const double alta = altezza_testo_grafico(punti_etichette);
    for (int i = 0; i <= n; ++i) {
        const double y = a.y0 + i * a.passo_y * a.sy;
        // The top tick gets no label.
        if (i < n) {
            // right-aligned half a character left of the longest tick, its middle at the tick
            const std::string etichetta = " " + formatta_etichetta_asse(a.ymin + i * a.passo_y, a.passo_y);
            const double larga = larghezza_testo_grafico(etichetta, punti_etichette);
            scrivi_testo_grafico(etichetta.substr(1), xa - 1.3 * h - 0.5 * c - larga, y + alta / 2);
        }
        const double lunga = (i % 2 == 0 && i < n) ? 1.3 * h : 0.85 * h;
        traccia_segmento(xa, y, xa - lunga, y);
    }
    // with several y axes each title has a row of its own above the arrowheads, so that titles
    // wider than the axes' spacing do not run into each other; the first axis' title stands
    // right of its arrowhead, clear of it
    const bool piu_assi = numero_assi_y > 1;
    // Mode 1 writes its title right of its arrowhead; further axes write theirs 5 characters left
    // of their line.
    const double x_titolo = a.modo_assi == 1 ? xa + 1.2 * c : xa - 5 * c;
    // Each further axis' title sits one row higher than the previous one.
    const double y_titolo = punta + (piu_assi ? 0.4 * c : 0.0) + (a.modo_assi - 1) * riga_titolo_y();
    scrivi_testo_grafico(a.titolo_y.str(), x_titolo, y_titolo);
}

// Draws points 1..n, adding a symbol at each and a segment from the previous point. n <= 0 draws
// nothing but still sets the pen colour; n above N fails controlla_intervallo. Leaves scala_attiva
// at 1.
template <int N>
void traccia_serie(int n, const vettore<double, N>& x, const vettore<double, N>& y, bool linee, bool simboli,
                   std::int16_t tipo, std::int16_t colore) {
    imposta_colore_penna(colore);
    if (n <= 0) return;
    controlla_intervallo<int>(n, 1, N);
    for (int i = 1; i <= n; ++i) {
        scala_attiva = 1;
        if (simboli) disegna_simbolo(tipo, x[i], y[i]);
        if (linee && i > 1) traccia_segmento(x[i - 1], y[i - 1], x[i], y[i]);
    }
    scala_attiva = 1;
}

}  // namespace

// Scales by 10 until the step is a whole number. Example: 0.25 gives 2.5 (not whole), then 25, so
// 2 decimals. The sign is ignored. Zero, NaN and infinity give 0; the result is capped at 15.
int decimali_passo(double passo) {
    passo = std::fabs(passo);
    if (!(passo > 0) || !std::isfinite(passo)) return 0;
    double scalato = passo;
    for (int d = 0; d < 15; ++d) {
        const double intero = std::round(scalato);
        if (intero != 0 && std::fabs(scalato - intero) <= 1e-6 * scalato) return d;
        scalato *= 10;
    }
    return 15;
}

// Set outside this file; a null pointer means the null device for that kind of output.
dispositivo_grafico* tela_finestra_grafico = nullptr;
dispositivo_grafico* tela_stampante_grafico = nullptr;
// Applied together with the pen colour by prepara_dispositivo_grafico and imposta_colore_penna.
int spessore_penna_grafico = 2;
tarea_grafico area_grafico;
// 1: coordinates are data values mapped by area_grafico's scales. 0: device pixels above the
// bottom margin.
std::uint8_t scala_attiva = 0;
// Each y axis moves x0 right by 6 characters and, from the second on, adds a title row above the
// plot.
std::uint8_t numero_assi_y = 1;
// The number of intervals campiona_funzione splits a function's range into.
std::int16_t passi_funzione = 25;
std::int16_t colore_penna_grafico = 0;
tpunto_reale ultimo_punto_grafico;

// 1-2-5 steps from 1e-5 to 5e7: 13 decades of 3 values fill indices 1..39, and index 40 closes the
// table at 1e8.
const vettore<double, 40> tabella_passi = [] {
    vettore<double, 40> t;
    int i = 1;
    for (int e = -5; e <= 7; ++e)
        for (double m : {1.0, 2.0, 5.0}) t[i++] = m * std::pow(10.0, e);
    t[40] = 1e8;
    return t;
}();

// Colour codes of the charts; 0 and every code not listed give black.
colore colore_codice(std::int16_t codice) {
    switch (codice) {
        case 1:
            return colori::blu;
        case 2:
            return colori::verde;
        case 3:
            return colori::azzurro;
        case 4:
            return colori::rosso;
        case 5:
            return colori::fucsia;
        case 6:
            return colori::marrone;
        case 7:
            return colori::grigio;
        case 14:
            return colori::oliva;
        default:
            return colori::nero;
    }
}

void prepara_dispositivo_grafico() {
    const bool stampante = dispositivo_disegno > 2;
    dispositivo_grafico* d = stampante ? tela_stampante_grafico : tela_finestra_grafico;
    corrente = d ? d : &nessun_dispositivo;
    tarea_grafico& a = area_grafico;
    scala_attiva = 0;
    a.larghezza = tela().larghezza();
    a.altezza = tela().altezza();
    // Example: a 1000-pixel-wide device gives a 10-pixel character and a right margin of 10, so vw
    // = 950 - 10 = 940.
    a.carattere = arrotonda(0.01 * a.larghezza);
    a.margine_destro = arrotonda(a.larghezza / 100.0);
    // The bottom margin is a tenth of the height on the printer and a ninth in the window.
    a.margine_basso = arrotonda(a.altezza / (stampante ? 10.0 : 9.0));
    a.vw = arrotonda(0.95 * a.larghezza - a.margine_destro);
    a.vh = a.altezza - a.margine_basso;
    a.tacca = 0.6 * a.carattere;
    a.x0 = numero_assi_y * 6 * a.carattere;
    a.y0 = arrotonda(0.12 * a.altezza);
    tela().penna(colore_codice(colore_penna_grafico), spessore_penna_grafico, stile_penna::continua);
    tela().pennello(colori::bianco, stile_pennello::vuoto);
    // The cached title row must be cleared before cima_area measures it on the new device.
    riga_titoli_misurata = 0;
    a.cima = cima_area(a);
    tela().carattere(carattere_grafico, 8, false, false, colori::nero);
}

void imposta_finestra_grafico(double xmin, double xmax, double ymin, double ymax) {
    tarea_grafico& a = area_grafico;
    a.xmin = xmin;
    a.xmax = xmax;
    a.ymin = ymin;
    a.ymax = ymax;
    // The scales change only when both ranges are positive; otherwise the previous scales stay.
    if (xmax - xmin > 0 && ymax - ymin > 0) {
        a.sx = (a.vw - a.x0) / (xmax - xmin);
        // The height is held to at least 1 pixel, so sy stays positive even when the top falls
        // below the origin.
        a.sy = std::max(a.cima - a.y0, 1) / (ymax - ymin);
    }
}

void imposta_area_grafico(double xmin, double xmax, double ymin, double ymax) {
    tarea_grafico& a = area_grafico;
    scala_attiva = 0;
    // Origin and top are recomputed so that a change to numero_assi_y or modo_assi since the
    // device was prepared takes effect.
    a.tacca = 0.6 * a.carattere;
    a.x0 = numero_assi_y * 6 * a.carattere;
    a.y0 = arrotonda(0.12 * a.altezza);
    a.cima = cima_area(a);
    imposta_finestra_grafico(xmin, xmax, ymin, ymax);
}

punto_grafico punto_dispositivo(double x, double y) {
    const tarea_grafico& a = area_grafico;
    // Example: xmin 0, sx 2, x0 60 and x 10 give 80. A y at ymin maps to vh - y0, that is, y0
    // pixels above the bottom margin.
    if (scala_attiva == 1)
        return {arrotonda((x - a.xmin) * a.sx + a.x0), arrotonda(a.vh - ((y - a.ymin) * a.sy + a.y0))};
    return {arrotonda(x), arrotonda(a.vh - y)};
}

void sposta_penna(double x, double y) {
    const punto_grafico p = punto_dispositivo(x, y);
    tela().sposta_a(p.x, p.y);
    // Stores the device pixel reached, not the coordinates passed in.
    ultimo_punto_grafico = {static_cast<double>(p.x), static_cast<double>(p.y)};
}

void traccia_linea(double x, double y) {
    const punto_grafico p = punto_dispositivo(x, y);
    tela().linea_a(p.x, p.y);
    ultimo_punto_grafico = {static_cast<double>(p.x), static_cast<double>(p.y)};
}

void traccia_segmento(double x1, double y1, double x2, double y2) {
    sposta_penna(x1, y1);
    traccia_linea(x2, y2);
}

void traccia_rettangolo(double x1, double y1, double x2, double y2) {
    sposta_penna(x1, y1);
    traccia_linea(x2, y1);
    traccia_linea(x2, y2);
    traccia_linea(x1, y2);
    traccia_linea(x1, y1);
}

void disegna_cerchio(int r, double x, double y) {
    const punto_grafico p = punto_dispositivo(x, y);
    const tarea_grafico& a = area_grafico;
    // A circle whose centre is less than 10 pixels from the left, off the device, or within 50
    // pixels of the bottom is not drawn.
    if (p.x < 10 || p.x > a.larghezza || p.y < 0 || p.y > a.altezza - 50) return;
    tela().ellisse(arrotonda(double(p.x) - r), arrotonda(double(p.y) - r), arrotonda(double(p.x) + r),
                   arrotonda(double(p.y) + r));
}

void imposta_colore_penna(std::int16_t codice) {
    colore_penna_grafico = codice;
    tela().penna(colore_codice(codice), spessore_penna_grafico, stile_penna::continua);
}

namespace {
struct stile_testo_grafico {
    colore c = colori::nero;
    int punti = 10;
    std::string testo;  // as written: the style mark dropped, a blank in front
};

stile_testo_grafico stile_testo(std::string_view testo) {
    stile_testo_grafico s;
    // A leading '#' gives red 12-point text, '&' blue, '$' red; the mark is dropped. Other text
    // stays black at 10 points, and a blank is always put in front.
    switch (testo.empty() ? ' ' : testo.front()) {
        case '#':
            s.c = colori::rosso;
            s.punti = 12;
            testo.remove_prefix(1);
            break;
        case '&':
            s.c = colori::blu;
            testo.remove_prefix(1);
            break;
        case '$':
            s.c = colori::rosso;
            testo.remove_prefix(1);
            break;
        default:
            break;
    }
    s.testo = " " + std::string(testo);
    return s;
}
}  // namespace

void scrivi_testo_grafico(std::string_view testo, double x, double y) {
    if (testo.empty()) return;
    const stile_testo_grafico s = stile_testo(testo);
    scrivi_testo_carattere(s.testo, x, y, s.punti, s.c);
    // Afterwards the pen goes back to colour 0.
    imposta_colore_penna(0);
}

// The box is in device pixels, from the point's position to its width and height; empty text gives
// a default box.
riquadro_testo_grafico ingombro_testo_grafico(std::string_view testo, double x, double y) {
    if (testo.empty()) return {};
    const stile_testo_grafico s = stile_testo(testo);
    const punto_grafico p = punto_dispositivo(x, y);
    return {p.x, p.y, p.x + larghezza_testo_grafico(s.testo, s.punti), p.y + altezza_testo_grafico(s.punti)};
}

void scrivi_titolo_grafico(std::string_view testo) {
    const std::uint8_t salvata = scala_attiva;
    // The title is placed in device pixels, and the caller's coordinate mode is restored
    // afterwards.
    scala_attiva = 0;
    const tarea_grafico& a = area_grafico;
    // on the row below the x axis' labels
    scrivi_testo_grafico(testo, a.x0 + 5.0 * a.carattere,
                         a.y0 - 1.55 * a.carattere - altezza_testo_grafico(punti_etichette));
    scala_attiva = salvata;
}

void disegna_simbolo(std::int16_t tipo, double x, double y) {
    sposta_penna(x, y);
    scala_attiva = 1;
    // The half-size of squares and crosses is in data units from xmax and is applied to both axes.
    const double s = area_grafico.xmax / 450;
    // Types: 1 circle, 2 square, 3 cross, 4 circle and cross, 5 square and cross; any other type
    // only moves the pen.
    const bool cerchio = tipo == 1 || tipo == 4;
    const bool quadrato = tipo == 2 || tipo == 5;
    const bool croce = tipo == 3 || tipo == 4 || tipo == 5;
    if (cerchio) disegna_cerchio(arrotonda(area_grafico.larghezza / 160.0), x, y);
    if (quadrato) traccia_rettangolo(x - s, y - s, x + s, y + s);
    if (croce) {
        traccia_segmento(x, y - s / 2, x, y + s / 2);
        traccia_segmento(x - s / 2, y, x + s / 2, y);
    }
}

void disegna_rombo(double x, double y) {
    const punto_grafico p = punto_dispositivo(x, y);
    // The diamond's half-diagonal is 1/120 of the device width, in pixels.
    const int r = arrotonda(area_grafico.larghezza / 120.0);
    tela().pennello(colori::bianco, stile_pennello::vuoto);
    tela().poligono({{p.x, arrotonda(double(p.y) - r)},
                     {arrotonda(double(p.x) + r), p.y},
                     {p.x, arrotonda(double(p.y) + r)},
                     {arrotonda(double(p.x) - r), p.y}});
}

void disegna_griglia_grafico() {
    const tarea_grafico& a = area_grafico;
    const std::uint8_t salvata = scala_attiva;
    scala_attiva = 0;
    tela().penna(colori::argento, 1, stile_penna::continua);
    // Grid lines start at the first tick after the axis, so the axes themselves are not overdrawn
    // in silver.
    const int nx = numero_tacche(a.xmin, a.xmax, a.passo_x);
    for (int i = 1; i <= nx; ++i) {
        const double x = a.x0 + i * a.passo_x * a.sx;
        if (x <= a.vw) traccia_segmento(x, a.y0, x, a.cima);
    }
    const int ny = numero_tacche(a.ymin, a.ymax, a.passo_y);
    for (int i = 1; i <= ny; ++i) {
        const double y = a.y0 + i * a.passo_y * a.sy;
        // The half-pixel tolerance keeps a line that falls exactly on the top after rounding.
        if (y <= a.cima + 0.5) traccia_segmento(a.x0, y, a.vw, y);
    }
    // This restores both the pen colour and the stored width.
    imposta_colore_penna(colore_penna_grafico);
    scala_attiva = salvata;
}

void disegna_legenda_grafico(const std::vector<tvoce_legenda>& voci) {
    const tarea_grafico& a = area_grafico;
    const std::uint8_t salvata = scala_attiva;
    const std::int16_t penna_salvata = colore_penna_grafico;
    scala_attiva = 0;
    const double c = a.carattere;
    const double alta = altezza_testo_grafico(punti_etichette);
    const double inizio = a.x0 + 2 * c;
    const int r = arrotonda(a.larghezza / 160.0);
    double x = inizio;
    // Rows are counted in pixels down from the device's top edge and turned into the bottom-based
    // form through vh - y.
    double cima_riga = 0.4 * c;  // device pixels from the top
    for (const tvoce_legenda& v : voci) {
        const double larga = 3 * c + larghezza_testo_grafico(" " + v.testo, punti_etichette);
        // An entry that would pass vw starts a new row, unless it is already the first on its row;
        // an entry too wide for any row is drawn anyway.
        if (x > inizio && x + larga > a.vw) {
            x = inizio;
            cima_riga += alta + 0.3 * c;
        }
        const double mezzo = a.vh - (cima_riga + alta / 2);
        imposta_colore_penna(v.colore);
        // Symbol 0 draws a line sample, 6 a diamond, and any other value a circle.
        if (v.simbolo == 0) {
            traccia_segmento(x, mezzo, x + 2.5 * c, mezzo);
        } else if (v.simbolo == 6) {
            disegna_rombo(x + 1.25 * c, mezzo);
        } else {
            const punto_grafico p = punto_dispositivo(x + 1.25 * c, mezzo);
            tela().pennello(colori::bianco, stile_pennello::vuoto);
            tela().ellisse(p.x - r, p.y - r, p.x + r, p.y + r);
        }
        scrivi_testo_carattere(" " + v.testo, x + 2.5 * c, a.vh - cima_riga, punti_etichette, colori::nero);
        x += larga + 2 * c;
    }
    imposta_colore_penna(penna_salvata);
    scala_attiva = salvata;
}

void passo_asse(double& a, double& b, double& passo) {
    const double r = std::fabs(b - a);
    // For a non-finite range the step is 0 and the ends are left unchanged.
    if (!std::isfinite(r)) {
        passo = 0;
        return;
    }
    // The step is the 1-2-5 value above the range over 20: from the table below 1e8, and
    // beyond it the same sequence continued.
    double sopra;
    if (r < tabella_passi[1]) {
        // A range smaller than the first entry, including zero, gets the second entry, 2e-5, so
        // the step is 1e-6.
        sopra = tabella_passi[2];
    } else if (r < tabella_passi[40]) {
        int i = 1;
        while (!(tabella_passi[i] <= r && r < tabella_passi[i + 1])) ++i;
        sopra = tabella_passi[i + 1];
    } else {
        double potenza = std::pow(10.0, std::floor(std::log10(r)));
        sopra = potenza;
        for (double m : {1.0, 2.0, 5.0, 10.0}) {
            sopra = m * potenza;
            if (sopra > r) break;
        }
        if (!(sopra > r)) sopra = 10 * potenza;  // rounding of log10 at an exact power
    }
    // Example: a 0, b 37 gives r 37, which lies in 20..50, so sopra is 50 and the step 2.5. a
    // stays 0; b becomes 2.5 * (14 + 1) = 37.5.
    passo = sopra / 20;
    // A positive a rounds down to a step. A negative a and a positive b move one step further out
    // even when already on a step, so b 40 becomes 42.5. A negative b rounds toward zero.
    if (a > 0)
        a = passo * tronca_quoziente(a / passo);
    else if (a < 0)
        a = -(passo * (tronca_quoziente(-a / passo) + 1));
    if (b > 0)
        b = passo * (tronca_quoziente(b / passo) + 1);
    else if (b < 0)
        b = -(passo * tronca_quoziente(-b / passo));
}

std::string formatta_etichetta_asse(double valore, double passo) {
    // A value within a billionth of a step of zero is written as "0".
    if (valore == 0 || std::fabs(valore) <= std::fabs(passo) * 1e-9) return "0";
    if (valore == std::trunc(valore) && std::fabs(valore) < 1e15)
        return str_intero(static_cast<long long>(valore));
    // Non-whole values take the step's decimals with trailing zeros removed. Example: 1.5 with
    // step 0.25 gives "1.50" and then "1.5".
    std::string t = str_reale(valore, 8, decimali_passo(passo));
    t.erase(0, t.find_first_not_of(' '));
    if (t.find('.') != std::string::npos) {
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
    }
    // Text that comes out as "-0" after rounding is written "0".
    if (t == "-0") t = "0";
    return t;
}

void disegna_assi_grafico(std::string_view titolo_x, std::string_view titolo_y, std::int16_t colore,
                          double xmin, double ymin, double xmax, double ymax) {
    tarea_grafico& a = area_grafico;
    a.titolo_x = titolo_x;
    a.titolo_y = titolo_y;
    // Setting modo_assi to 1 makes disegna_linee_assi draw both axes.
    a.modo_assi = 1;
    allarga_intervallo(xmin, xmax);
    allarga_intervallo(ymin, ymax);
    passo_asse(xmin, xmax, a.passo_x);
    passo_asse(ymin, ymax, a.passo_y);
    imposta_area_grafico(xmin, xmax, ymin, ymax);
    imposta_colore_penna(colore);
    disegna_linee_assi();
}

void disegna_asse_y(std::uint8_t modo, std::string_view titolo_y, std::int16_t colore, double ymin,
                    double ymax) {
    tarea_grafico& a = area_grafico;
    a.modo_assi = modo;
    imposta_colore_penna(colore);
    allarga_intervallo(ymin, ymax);
    passo_asse(ymin, ymax, a.passo_y);
    a.titolo_y = titolo_y;
    // The x range of the previous axes is kept; only the y range and scale change.
    imposta_area_grafico(a.xmin, a.xmax, ymin, ymax);
    disegna_linee_assi();
}

namespace {

// The samples of a function from a to b: passi_funzione steps, at most 40 samples.
template <typename F>
void campiona_funzione(double a, double b, F&& fai) {
    // A passi_funzione below 1 counts as 1.
    const int n = passi_funzione < 1 ? 1 : passi_funzione;
    const int campioni = n + 1 < 40 ? n + 1 : 40;
    const double passo = (b - a) / n;
    for (int i = 0; i < campioni; ++i) fai(a + passo * i);
}

}  // namespace

void allarga_intervallo_funzione(const tfunzione_grafico& f, double a, double b, double& ymin, double& ymax) {
    campiona_funzione(a, b, [&](double x) {
        const double y = f(x);
        // Non-finite samples are ignored. ymin and ymax are only widened, so the caller must
        // supply starting values.
        if (!std::isfinite(y)) return;
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
    });
}

void traccia_funzione(const tfunzione_grafico& f, std::int16_t colore, double a, double b) {
    imposta_colore_penna(colore);
    scala_attiva = 1;
    struct ripristina {
        // scala_attiva goes back to 0 on every exit, including an exception thrown by f.
        ~ripristina() { scala_attiva = 0; }
    } fine;
    bool nuovo_tratto = true;
    campiona_funzione(a, b, [&](double x) {
        const double y = f(x);
        // A sample outside the y range, or NaN, breaks the curve; the next sample inside starts a
        // new stroke rather than joining across the gap.
        if (!(y >= area_grafico.ymin && y <= area_grafico.ymax)) {
            nuovo_tratto = true;
            return;
        }
        if (nuovo_tratto)
            sposta_penna(x, y);
        else
            traccia_linea(x, y);
        nuovo_tratto = false;
    });
}

void traccia_serie_24(int n, const vettore<double, 24>& x, const vettore<double, 24>& y, bool linee,
                      bool simboli, std::int16_t tipo, std::int16_t colore) {
    traccia_serie(n, x, y, linee, simboli, tipo, colore);
}

void traccia_serie_xy(int n, const tpunti_grafico_xy& x, const tpunti_grafico_xy& y, bool linee, bool simboli,
                      std::int16_t tipo, std::int16_t colore) {
    traccia_serie(n, x, y, linee, simboli, tipo, colore);
}

void traccia_serie_60(int n, const vettore<double, 60>& x, const vettore<double, 60>& y, bool linee,
                      bool simboli, std::int16_t tipo, std::int16_t colore) {
    traccia_serie(n, x, y, linee, simboli, tipo, colore);
}

double minimo_serie(const vettore<double, 24>& valori, int n) {
    double m = valori[1];
    // With n of 1 or less, the first value is returned without a range check.
    if (n <= 1) return m;
    controlla_intervallo<int>(n, 1, 24);
    for (int i = 2; i <= n; ++i)
        if (valori[i] < m) m = valori[i];
    return m;
}

void angolo_segmento(double& lunghezza, double& angolo, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    lunghezza = std::sqrt(dx * dx + dy * dy);
    if (dx == 0) {
        angolo = dy > 0 ? 90 : (dy < 0 ? 270 : 0);
        return;
    }
    if (dy == 0) {
        angolo = dx > 0 ? 0 : 180;
        return;
    }
    // The angle is in degrees, 0..360, counter-clockwise from +x; 57.29 converts radians. Example:
    // dx -1, dy 1 gives 45, then 135. A zero-length segment gives 0.
    angolo = std::fabs(std::atan(dy / dx)) * 57.29;
    if (dy > 0 && dx < 0)
        angolo = 180 - angolo;
    else if (dy < 0 && dx < 0)
        angolo = angolo + 180;
    else if (dy < 0 && dx > 0)
        angolo = 360 - angolo;
}

void imposta_spessore_penna(int spessore) {
    // The width is stored so that later colour changes keep it.
    spessore_penna_grafico = spessore;
    tela().penna(colore_codice(colore_penna_grafico), spessore, stile_penna::continua);
}

void scrivi_testo_carattere(std::string_view testo, double x, double y, int punti, colore c) {
    const punto_grafico p = punto_dispositivo(x, y);
    // The font is set on every call, so size and colour never carry over from earlier text.
    tela().carattere(carattere_grafico, punti, false, false, c);
    tela().scrivi_testo(p.x, p.y, std::string(testo));
}

int altezza_testo_grafico(int punti) {
    tela().carattere(carattere_grafico, punti, false, false, colori::nero);
    // "Ag" measures a height that covers ascenders and descenders; the device is left with this
    // font in black.
    return tela().altezza_testo("Ag");
}

int larghezza_testo_grafico(std::string_view testo, int punti) {
    tela().carattere(carattere_grafico, punti, false, false, colori::nero);
    return tela().larghezza_testo(std::string(testo));
}

void disegna_barra(double x1, double y1, double x2, double y2, colore riempimento, stile_pennello stile) {
    const punto_grafico p1 = punto_dispositivo(x1, y1);
    const punto_grafico p2 = punto_dispositivo(x2, y2);
    tela().pennello(riempimento, stile);
    tela().rettangolo(p1.x, p1.y, p2.x, p2.y);
    // The brush is reset to empty so that later shapes are not filled.
    tela().pennello(colori::bianco, stile_pennello::vuoto);
}

}  // namespace idraven
