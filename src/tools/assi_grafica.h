// The drawing layer of the psychrometric chart: one painter draws a chart in world
// coordinates and is replayed on the chart window, on the printer page (both through a
// drawing device) and into a DXF file. On top of the primitives: axes rounded to the
// 1-2-5 steps with ticks, labels, titles and arrow heads, and sampled functions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/dispositivo_grafico.h"
#include "base/testo.h"

namespace idraven {

// Where drawing goes: 0 the chart window, 1 the printer, 5 a DXF file.
extern std::uint8_t dispositivo_grafica;
// The painter of the current chart.
extern std::function<void()> procedura_grafica;
// The window canvas or the printer page for the length of a drawing (set by the window).
extern dispositivo_grafico* tela_grafica;

extern bool modo_mondo;  // true: primitives take world coordinates
extern std::uint16_t larghezza_area, altezza_area;
extern double larghezza_carattere, altezza_carattere;
extern double origine_x_grafica, origine_y_grafica;
extern double x_min_grafica, x_max_grafica, y_min_grafica, y_max_grafica;
extern double passo_x_grafica, passo_y_grafica;
extern double scala_x_grafica, scala_y_grafica;
extern string10 titolo_asse_x, titolo_asse_y;
extern std::uint16_t passi_funzione_grafica;  // 199
extern std::uint16_t colore_grafica;          // 1
extern double ultimo_punto_x_grafica, ultimo_punto_y_grafica;
extern std::int16_t numero_entita_dxf;  // restarts for each file
extern std::string nome_file_dxf;
extern double altezza_testo_dxf;

// Shows the chart window for the current painter (nothing while printing or writing DXF).
void mostra_grafica();
// The painter, then the device is closed.
void ridisegna_grafica();
// Device set-up, first call of every painter; on the DXF device it starts the file.
void prepara_dispositivo_grafica();
// After a drawing: on the DXF device the end is added and the file written; a file that
// cannot be written gives "ERRORE DI I/O su disco!".
void chiudi_dispositivo_grafica();
// On the printer, the frame of the drawing area.
void cornice_grafica();

void sposta_penna_grafica(double x, double y);
void traccia_linea_grafica(double x, double y);
void traccia_segmento_grafica(double x1, double y1, double x2, double y2);
// A blank and the text (a leading "#" removed) with its top-left corner at the point.
void scrivi_testo_grafica(std::string_view testo, double x, double y);
// A circle of the radius in units of the x axis.
void disegna_cerchio_grafica(double raggio, double x, double y);
// 0 black, 1 blue, 2 green, 3 aqua, 4 red, 5 fuchsia, 6 maroon, 7 gray, 14 olive; any
// other code keeps the colour on the window and the printer.
void imposta_colore_grafica(std::uint16_t colore);
// The axes from the ranges rounded to their steps; false, with nothing drawn, when a
// rounded range has no width.
bool assi_grafica(std::string_view titolo_x, std::string_view titolo_y, std::uint16_t colore, double xmin,
                  double ymin, double xmax, double ymax);
// False, with a message naming the axis, when assi_grafica could not draw these ranges.
bool controlla_assi_grafica(std::string_view titolo_x, std::string_view titolo_y, double xmin, double ymin,
                            double xmax, double ymax);
// y = f(x) from xa to xb in passi_funzione_grafica steps (at most 200 samples); samples
// outside the y range are left out and break the line.
void traccia_funzione_grafica(const std::function<double(double)>& f, std::uint16_t colore, double xa,
                              double xb);
// A tick label: "0", a whole number without decimals, else the decimals of the step (one
// for a step above 1) without trailing zeros.
std::string etichetta_asse_grafica(double valore, double passo);

// The devices: the painter on a window canvas or a printer page (device 0 or 1, back to 0
// afterwards); into a DXF file (asks its name: a cancelled dialog writes nothing).
void disegna_su_finestra_grafica(dispositivo_grafico& tela);
void stampa_grafica(dispositivo_grafico& pagina);
void faidxf();
// The DXF of the current painter into that file, whatever its name.
void scrivi_dxf_grafica(const std::string& nome);

}  // namespace idraven
