// The plot layer: every chart is drawn through it on the current drawing device (the
// chart window's canvas, or the printer page while printing). It keeps the device set-up
// and its margins, maps world coordinates to device pixels, and draws pens, texts with
// style marks, markers, axes with ticks and labels, sampled functions and point series.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/dispositivo_grafico.h"
#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

using tfunzione_grafico = std::function<double(double)>;

struct tpunto_reale {
    double x = 0;
    double y = 0;
};

// The devices a chart is drawn on, set by the chart window for the length of a drawing:
// its canvas, and the printer page while it prints. prepara_dispositivo_grafico takes the
// canvas when dispositivo_disegno is below 3, the printer page otherwise; with no device
// set the drawing goes nowhere.
extern dispositivo_grafico* tela_finestra_grafico;
extern dispositivo_grafico* tela_stampante_grafico;
// Pen width of the device: 2 on the chart window, 5 on the printer.
extern int spessore_penna_grafico;

// The device and world state of the layer.
struct tarea_grafico {
    int larghezza = 0;       // W: the device's width in pixels
    int altezza = 0;         // H
    int carattere = 0;       // c = round(0.01 W), character width and height
    int margine_destro = 0;  // round(W / 100)
    int margine_basso = 0;   // round(H / 9) on the window, round(H / 10) on the printer
    int vw = 0;              // drawable width, round(0.95 W - right margin)
    int vh = 0;              // drawable height, H - bottom margin
    int cima = 0;            // top of the plot area above the bottom margin, vh - 5 c: the band
                             // above holds the axes' arrowheads and titles and the legend
    int x0 = 0;              // left edge of the plot area, numero_assi_y x 6 c
    int y0 = 0;              // baseline of the plot area above the bottom margin, round(0.12 H)
    double tacca = 0;        // tick unit h = 0.6 c
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // world window
    double sx = 0, sy = 0;                          // pixels per world unit
    double passo_x = 0, passo_y = 0;                // axis steps
    string10 titolo_x, titolo_y;
    std::uint8_t modo_assi = 1;  // 1: the x axis is drawn too; 2, 3: a further y axis only
};
extern tarea_grafico area_grafico;

extern std::uint8_t scala_attiva;          // 1: world coordinates; 0: device pixels above the bottom margin
extern std::uint8_t numero_assi_y;         // 1..3, set by the painter before the axes
extern std::int16_t passi_funzione;        // steps of a sampled function, 25
extern std::int16_t colore_penna_grafico;  // current pen colour code
extern tpunto_reale ultimo_punto_grafico;  // the last point drawn, device pixels
// The tick values of the axes: 1, 2 and 5 times 10^-5 .. 10^7, then 1e8.
extern const vettore<double, 40> tabella_passi;

// The colour of a pen colour code: 1 blue, 2 green, 3 aqua, 4 red, 5 fuchsia, 6 maroon,
// 7 gray, 14 olive, any other black.
colore colore_codice(std::int16_t codice);

// Set-up of the current device before each drawing: scala_attiva 0, c, the margins, vw,
// vh and the plot area's edges, the pen of the current colour, font size 8, and an empty
// brush (texts on a clear background, circles not filled).
void prepara_dispositivo_grafico();
// The world window; the scales only when both ranges are positive.
void imposta_finestra_grafico(double xmin, double xmax, double ymin, double ymax);
// scala_attiva 0, the tick unit, x0 and y0, then the world window.
void imposta_area_grafico(double xmin, double xmax, double ymin, double ymax);
// The device point of (x, y) under scala_attiva, rounded to whole pixels and held in the
// 32-bit range.
punto_grafico punto_dispositivo(double x, double y);

void sposta_penna(double x, double y);
void traccia_linea(double x, double y);
void traccia_segmento(double x1, double y1, double x2, double y2);
void traccia_rettangolo(double x1, double y1, double x2, double y2);
// A circle of r pixels around the point; left out when its centre lies left of 10 or
// beyond the device width, above 0 or below the device height less 50.
void disegna_cerchio(int r, double x, double y);
void imposta_colore_penna(std::int16_t codice);
// A text at the point, top-left corner there. The first character selects the style and
// is dropped: "#" red 12, "&" blue 10, "$" red 10; any other is kept, black 10. A blank
// goes in front; the pen is black afterwards.
void scrivi_testo_grafico(std::string_view testo, double x, double y);
// The device pixels a text of scrivi_testo_grafico takes at the point (x2, y2 past its right
// and lower edges); all 0 for no text.
struct riquadro_testo_grafico {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
riquadro_testo_grafico ingombro_testo_grafico(std::string_view testo, double x, double y);
// The chart title 5 characters right of the plot area and 2.5 below its baseline.
void scrivi_titolo_grafico(std::string_view testo);
// Marker kinds: 1 circle, 2 square, 3 cross, 4 circle and cross, 5 square and cross.
void disegna_simbolo(std::int16_t tipo, double x, double y);
// A diamond of round(W / 120) pixels from its centre to each corner around the point (under
// scala_attiva), outlined with the current pen and left empty.
void disegna_rombo(double x, double y);

// A light grid over the plot area of the axes last drawn: a silver line of width 1 at every
// tick of the x axis and of the current y axis; the pen colour code stays as it was.
void disegna_griglia_grafico();

// One entry of a chart's legend: a short stroke of the curve's colour, or its marker (1
// circle, 6 diamond), then the text.
struct tvoce_legenda {
    std::string testo;
    std::int16_t colore = 0;
    std::int16_t simbolo = 0;  // 0: a stroke
};
// The legend in the band above the plot area, right of the y axis: the entries in a row,
// a further row when the next entry would pass the x axis' end.
void disegna_legenda_grafico(const std::vector<tvoce_legenda>& voci);

// The decimals that write the step exactly (a 1-2-5 step: at most a few; 0 for no step).
int decimali_passo(double passo);
// The step of an axis from a to b, and the ends rounded outwards to multiples of it.
void passo_asse(double& a, double& b, double& passo);
// A tick label: "0", a whole value without decimals, any other with the decimals of the
// step and no trailing zeros.
std::string formatta_etichetta_asse(double valore, double passo);

// The frame of a chart: the x axis with its labels centred under their ticks, the y axis
// with its labels right-aligned left of their ticks, each label's middle at its tick.
void disegna_assi_grafico(std::string_view titolo_x, std::string_view titolo_y, std::int16_t colore,
                          double xmin, double ymin, double xmax, double ymax);
// A further y scale over the x range already set: mode 1 draws the x axis too, 2 and 3 a
// y axis 6 or 12 characters left of the plot area.
void disegna_asse_y(std::uint8_t modo, std::string_view titolo_y, std::int16_t colore, double ymin,
                    double ymax);

// The function sampled in passi_funzione steps (at most 40 samples) from a to b; samples
// outside the y range are left out and break the curve.
void traccia_funzione(const tfunzione_grafico& f, std::int16_t colore, double a, double b);
// ymin..ymax widened to hold every sample traccia_funzione takes of f from a to b (samples
// that are not finite numbers are passed over): an axis that shows the whole curve.
void allarga_intervallo_funzione(const tfunzione_grafico& f, double a, double b, double& ymin, double& ymax);
// Points 1..n (n at most 24, or 60) with markers and/or joining lines; scala_attiva stays 1.
void traccia_serie_24(int n, const vettore<double, 24>& x, const vettore<double, 24>& y, bool linee,
                      bool simboli, std::int16_t tipo, std::int16_t colore);
void traccia_serie_60(int n, const vettore<double, 60>& x, const vettore<double, 60>& y, bool linee,
                      bool simboli, std::int16_t tipo, std::int16_t colore);
// The most points of a chart over the calculation's steps (the bar chart, the inlet and
// tank flow charts): one limit for all of them.
inline constexpr int max_punti_grafico_xy = 100;
using tpunti_grafico_xy = vettore<double, max_punti_grafico_xy>;
void traccia_serie_xy(int n, const tpunti_grafico_xy& x, const tpunti_grafico_xy& y, bool linee, bool simboli,
                      std::int16_t tipo, std::int16_t colore);
// The smallest of values 1..n (value 1 when n is 1 or less).
double minimo_serie(const vettore<double, 24>& valori, int n);
// Length and direction in degrees (0..360, counter-clockwise from x) of the vector from
// point 1 to point 2; exactly 0, 90, 180 or 270 along the axes, 0 for a zero vector.
void angolo_segmento(double& lunghezza, double& angolo, double x1, double y1, double x2, double y2);

// Lower-level drawing for charts laid out in device pixels (the bar chart), under
// scala_attiva like the primitives above.
void imposta_spessore_penna(int spessore);
void scrivi_testo_carattere(std::string_view testo, double x, double y, int punti, colore c);
int altezza_testo_grafico(int punti);
int larghezza_testo_grafico(std::string_view testo, int punti);
// A rectangle outlined with the pen and filled with the brush of that colour and style.
void disegna_barra(double x1, double y1, double x2, double y2, colore riempimento, stile_pennello stile);

}  // namespace idraven
