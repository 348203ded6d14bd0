/*
 * Draws the symbols over the network on the surface that tela_dispositivo gives for a device,
 * setting the pen through imposta_penna_dispositivo and the brush directly. Printer colours pass
 * through colore_stampa, so black-and-white printing turns them black. Areas and tanks take
 * drawing units converted by converti_x_video and converti_y_video; the valve gauge takes device
 * points.
 */
#include "input/simboli_disegno.h"

#include <algorithm>
#include <cmath>

#include "base/colori.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "input/stato_editor.h"
#include "input/disegno.h"
#include "input/primitive_disegno.h"
#include "input/valori_comandi.h"
#include "input/vista.h"

namespace idraven {

namespace {

// A percentage held in 0..100; not a number counts as 0.
double percentuale(double p) { return std::isnan(p) ? 0 : std::clamp(p, 0.0, 100.0); }

// Only devices above 2, and only when stampa_bianco_nero is exactly 1.
colore colore_stampa(int dispositivo, colore c) {
    return dispositivo > 2 && stampa_bianco_nero == 1 ? colori::nero : c;
}

void linea(dispositivo_grafico& d, int x1, int y1, int x2, int y2) {
    d.sposta_a(x1, y1);
    d.linea_a(x2, y2);
}

}  // namespace

void disegna_cornice(int dispositivo) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    dispositivo_grafico& d = tela_dispositivo(dispositivo);
    if (dispositivo == 1) {
        // On a narrower screen nothing is drawn, not even the clearing fill.
        if (larghezza_video < 1024) return;
        x1 = 3;
        y1 = 1;
        x2 = larghezza_video - larghezza_pulsante;
        // E.g. buttons 30 high on a screen 1000 high: 690 - 47 + 7 = 650.
        y2 = altezza_pulsante * 23 - static_cast<int>(altezza_schermo * 0.047) + 7;
    } else if (dispositivo == 2) {
        // Margin 30 when the view is exactly 1024 high, else 4 % of the screen height.
        const int m = altezza_video == 1024 ? 30 : static_cast<int>(altezza_schermo * 0.04);
        x1 = 4;
        y1 = 4;
        x2 = larghezza_video - 8;
        y2 = altezza_video - m;
    } else if (dispositivo > 2) {
        x2 = d.larghezza();
        y2 = d.altezza();
    } else {
        // Device 0 or below draws nothing.
        return;
    }
    imposta_penna_dispositivo(dispositivo, colore_stampa(dispositivo, colori::rosso), 4);
    d.pennello(colori::bianco, stile_pennello::pieno);
    d.rettangolo(x1, y1, x2, y2);
}

// Area corners are drawing units, each converted through the view transform.
void disegna_aree(int dispositivo) {
    // Every value but 1 uses the result view's surface, the printer values included.
    const int tela = dispositivo == 1 ? 1 : 2;
    dispositivo_grafico& d = tela_dispositivo(tela);
    for (int i = 1; i <= num_aree; ++i) {
        const tarea& a = aree[i];
        colore c = colori::nero;
        stile_pennello stile = stile_pennello::vuoto;
        if (a.tipo == 1 || a.tipo == 2) {
            c = a.tipo == 1 ? colori::rosso : colori::verde;
            // Other kinds get only a black outline with an empty brush.
            stile = stile_pennello::diagonale_incrociato;
        }
        imposta_penna_dispositivo(tela, c, 1);
        d.pennello(c, stile);
        d.rettangolo(converti_x_video(a.x1), converti_y_video(a.y1), converti_x_video(a.x2),
                     converti_y_video(a.y2));
    }
    // The brush goes back to solid white for the rectangles drawn after.
    d.pennello(colori::bianco, stile_pennello::pieno);
}

void disegna_serbatoio(int dispositivo, double livello, double x, double y) {
    dispositivo_grafico& d = tela_dispositivo(dispositivo);
    const bool stampante = dispositivo > 2;
    // E.g. a screen 1400 wide gives s = 20; at a 50 % level h = 10, the walls 60 pixels high and
    // the level line at 50.
    const int s = (stampante ? d.larghezza() : larghezza_schermo) / 70;
    const int h = static_cast<int>(s * percentuale(livello) / 100);
    if (dispositivo == 2) {
        // Snaps to a node only when cerca_nodo_distanza finds one (n > 0).
        if (const std::int32_t n = cerca_nodo_distanza(x, y); n > 0) {
            x = nodi[n].x;
            y = nodi[n].y;
        }
    }
    const int px = converti_x_video(x);
    const int py = converti_y_video(y);
    imposta_penna_dispositivo(dispositivo, colore_stampa(dispositivo, colori::blu), stampante ? 20 : 2);
    d.sposta_a(px, py);
    d.linea_a(px, py - 6 * h);
    d.linea_a(px - 10, py - 6 * h);
    d.sposta_a(px, py);
    d.linea_a(px + 30, py);
    d.linea_a(px + 30, py - 6 * h);
    d.linea_a(px + 40, py - 6 * h);
    linea(d, px, py - 5 * h, px + 30, py - 5 * h);
}

void disegna_apertura_detentore(std::int32_t x, std::int32_t y, double apertura) {
    const int dispositivo = dispositivo_disegno;
    // No gauge on the editor.
    if (dispositivo < 2) return;
    dispositivo_grafico& d = tela_dispositivo(dispositivo);
    int r = 30;
    // The 30-pixel screen radius scaled to the page: a page 4800 wide over a screen 1600 wide
    // gives r = 90.
    if (dispositivo > 2 && larghezza_schermo > 0) r = d.larghezza() * 30 / larghezza_schermo;
    const double rosso = percentuale(apertura) * 3.6;  // degrees
    const long long x1 = static_cast<long long>(x) - r, y1 = static_cast<long long>(y) - r;
    const long long x2 = static_cast<long long>(x) + r + 1, y2 = static_cast<long long>(y) + r + 1;
    // The box is computed in 64 bits, and the gauge is skipped when a corner falls outside int32.
    if (x1 < INT32_MIN || y1 < INT32_MIN || x2 > INT32_MAX || y2 > INT32_MAX) return;
    // counter-clockwise from the top (90 degrees): the red opening, then the blue rest
    if (rosso < 360) {
        imposta_penna_dispositivo(dispositivo, colore_stampa(dispositivo, colori::blu), 10);
        d.arco(int(x1), int(y1), int(x2), int(y2), 90 + rosso, 360 - rosso);
    }
    if (rosso > 0) {
        imposta_penna_dispositivo(dispositivo, colore_stampa(dispositivo, colori::rosso), 10);
        d.arco(int(x1), int(y1), int(x2), int(y2), 90, rosso);
    }
}

}  // namespace idraven
