// The chart window as the core sees it: the painter and the subject of the chart, the
// launchers, the bar chart, the pictures added to the project and the
// branch marks. The window itself (forms/tform8.h) shows the chart and prints it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/grafico.h"
#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// A painter: draws one chart through the plot layer (base/grafico.h), the same picture
// at every call, on whatever device prepara_dispositivo_grafico prepared.
using tproc_grafico = std::function<void()>;

extern tproc_grafico procedura_grafico;         // the current painter; kept after the window closes
extern std::int16_t oggetto_grafico;            // archive code or index of the component to chart
extern std::int16_t oggetto_grafico2;           // second key: the branch of a network pump or fan
extern std::int16_t posizione_pompa_grafico;    // pump slot 1..8 matching both, 0 none
extern std::uint8_t grafico_pompa_da_archivio;  // third argument of the pump chart launcher
extern std::string didascalia_grafico;          // caption of the chart window ("GRAFICO" at start)

// Set by the commands that open a component chart: 1 when it shows an archive record, 0
// when an input form shows the record being edited (the irrigator chart then marks the
// measured points).
extern std::uint8_t grafico_da_archivio;

extern std::uint16_t numero_immagini_progetto;       // screen captures saved for the project
extern vettore<std::uint8_t, 9> schermata_presente;  // 1 = capture n was taken

// Shows the chart window with the current painter. A launcher sets procedura_grafico
// (and the globals its painter reads, and the caption), then calls it.
void mostra_finestra_grafico();
// Sets the window's caption (launchers before showing it, painters while drawing).
void imposta_didascalia_grafico(std::string_view testo);

// Prepares the current device, then calls the painter when one is set.
void ridisegna_grafico();

void mostra_grafico_fancoil(std::int16_t codice);
void mostra_grafico_ventilatore_archivio(std::int16_t codice);
void mostra_grafico_bocchetta(std::int16_t codice);
// The first pump slot whose code and branch match; 0 when none.
std::int16_t cerca_posizione_pompa(std::int16_t codice, std::int16_t chiave);
void mostra_grafico_pompa(std::int16_t codice, std::int16_t chiave, std::uint8_t da_archivio);
void mostra_grafico_ventilatore(std::int16_t codice, std::int16_t chiave);
void mostra_grafico_discontinuita(std::int16_t codice);

// The bar chart: n values (at most the size of the arrays given; more is a range violation)
// over their abscissas, the value axis from `minimo` to `massimo` rounded outwards to its
// step. Tick labels and values take the decimals of the step, 2 at least. Abscissas and
// values are thinned where neighbours would touch.
void mostra_grafico_xy(const stringa& titolo, const stringa& etichetta_x, const stringa& etichetta_y,
                       const tpunti_grafico_xy& valori, const tpunti_grafico_xy& ascisse, int n,
                       double minimo, double massimo);
void mostra_grafico_xy(const stringa& titolo, const stringa& etichetta_x, const stringa& etichetta_y,
                       const vettore<double, 24>& valori, const vettore<double, 24>& ascisse, int n,
                       double minimo, double massimo);
// The bar chart's data and painter, as mostra_grafico_xy sets them.
// The value axis of a chart of how a quantity changes (a tank's level): from a tenth of
// the change below the lowest value to a tenth above the highest, so that the lowest bar
// stands and the change fills the chart; a value that does not change gets a twentieth of
// its magnitude either side (1 about a zero).
void intervallo_variazione(double& minimo, double& massimo);
struct tdati_grafico_xy {
    stringa titolo, etichetta_x, etichetta_y;
    int n = 0;
    tpunti_grafico_xy valori{};
    tpunti_grafico_xy ascisse{};
    double minimo = 0, massimo = 0, passo = 0;
    int numero_passi = 0;
};
extern tdati_grafico_xy dati_grafico_xy;
void prepara_grafico_xy(const stringa& titolo, const stringa& etichetta_x, const stringa& etichetta_y,
                        const tpunti_grafico_xy& valori, const tpunti_grafico_xy& ascisse, int n,
                        double minimo, double massimo);
void disegna_grafico_xy();

// The file of project picture n in the projects folder: the project's name (its file's
// name without folder and extension) + "_disegno" + n + ".jpg", or "disegno" + n + ".jpg"
// for a project without a file, so that projects do not replace each other's pictures.
std::filesystem::path file_immagine_progetto(int n);

// "aggiungi alle immagini progetto" and the capture key: the project's next picture,
// file_immagine_progetto of the next number, drawn by the window in front for the
// document (the screen captured when it has no such drawing), and shows "schermata=" +
// number + " file=" + file name. The counter moves on only when the picture is saved.
std::filesystem::path aggiungi_immagine_progetto();

void azzera_marca_rami();  // tramo.marcato := 0 for branches 1..num_rami

}  // namespace idraven
