/*
 * Draws the start-screen scene one frame at a time and keeps the step and direction that move it.
 * avanza_animazione_avvio draws a frame through the single TANIMAZIONE object, with a level
 * percent of 5 times the step. It then moves the step one place toward 20 or 0 and turns at each
 * end. esegui_FISHINO lays out three vessels, impellers and pipes from dimensioni_animazione and
 * hands each vessel and impeller to disegna_vasca and disegna_girante. inizia_ciclo_animazione
 * starts a cycle at step 20 and clears the two flags that are set once step 0, and then step 20,
 * have been drawn.
 */
#include "shell/fishino.h"

#include <algorithm>
#include <cmath>

namespace idraven {

std::unique_ptr<TANIMAZIONE> animazione_avvio;
std::int32_t passo_animazione = 0;
std::uint8_t verso_animazione = 0;

namespace {

// Where the scene is in the cycle that the last activation started.
bool ciclo_a_zero = false;    // the frame at step 0 has been drawn
bool ciclo_concluso = false;  // and then the one at step 20

// Cut to a whole pixel; a value that is whole but for rounding (cos 240 degrees) stays whole.
int px(double v) { return static_cast<int>(v >= 0 ? v + 1e-9 : v - 1e-9); }

void linea(dispositivo_grafico& tela, double x1, double y1, double x2, double y2) {
    tela.sposta_a(px(x1), px(y1));
    tela.linea_a(px(x2), px(y2));
}

void tubo(dispositivo_grafico& tela, double x1, double y1, double x2, double y2) {
    tela.penna(colori::blu, 3, stile_penna::continua);
    linea(tela, x1, y1, x2, y2);
}

}  // namespace

// For a 400 x 200 scene: W 74, H 50, S 129.5, R 11.25, P 35.4375, larga 185; every later
// coordinate is built from these.
dimensioni_animazione::dimensioni_animazione(double w, double h)
    : W(0.185 * w), H(h / 4), S(1.75 * W), R(0.225 * H), P(3.15 * R), larga(2.5 * W) {}

void TANIMAZIONE::disegna_vasca(dispositivo_grafico& tela, const dimensioni_animazione& d, int tipo,
                                double vuoto, double y, double x) const {
    const double V = tipo == 1 ? d.larga : d.W;
    const double mezza = V / 2;
    // vuoto is clamped to 0..100, and L is the empty depth below the rim at y - H; with H 50 and
    // vuoto 40, L is 20, so the surface s sits at y - 30 and the water fills the bottom 30 pixels.
    const double e = std::min(vuoto, 100.0);
    const double L = d.H * std::max(e, 0.0) / 100;

    tela.penna(colori::nero, 3, stile_penna::continua);
    // Both walls rise 10 past the rim, then the left one bends 10 outward and the right one bends
    // 20 outward, which is why ingombro_fotogramma adds 20 on the right.
    linea(tela, x - mezza, y, x - mezza, y - d.H - 10);
    tela.linea_a(px(x - mezza - 10), px(y - d.H - 10));
    linea(tela, x - mezza, y, x + mezza, y);
    tela.linea_a(px(x + mezza), px(y - d.H - 10));
    tela.linea_a(px(x + mezza + 20), px(y - d.H - 10));

    const double s = y - d.H + L;
    tela.penna(colori::rosso, 3, stile_penna::continua);
    linea(tela, x - mezza, s, x + mezza, s);
    tela.pennello(tipo == 1 ? colori::azzurro : colori::blu, stile_pennello::pieno);
    tela.rettangolo(px(x - mezza), px(s), px(x + mezza), px(y));
    // Leaves the brush white for whatever is filled next, such as the background rectangle of the
    // next frame.
    tela.pennello(colori::bianco, stile_pennello::pieno);

    const bool sale = verso_animazione == 1;
    const char* nome = tipo == 1 ? (sale ? "bitmap_1" : "bitmap_2") : (sale ? "fish_sx" : "fish_dx");
    const int larghezza = tipo == 1 ? larghezza_bitmap_animazione : larghezza_pesce_animazione;
    const int altezza = tipo == 1 ? altezza_bitmap_animazione : altezza_pesce_animazione;
    // The picture slides from the right edge at step 0 to the left edge at step 20: at step 10 its
    // left side is half a vessel in. It is then pulled back so it does not cross the right wall.
    double sinistra = x - mezza + (V - passo_animazione * V / 20);
    if (sinistra + larghezza > x + mezza) sinistra = x + mezza - larghezza;
    // The picture hangs from the water surface; when it is taller than the water depth, its top is
    // moved up so it rests on the bottom instead.
    const double alto = altezza > y - s ? y - altezza : s;
    tela.immagine(px(sinistra), px(alto), nome, origine_immagine::risorsa, 1, 1);
}

void TANIMAZIONE::disegna_girante(dispositivo_grafico& tela, bool in_moto, double r, double fase, double y,
                                  double x) const {
    if (in_moto) {
        tela.penna(colori::verde, 1, stile_penna::continua);
        tela.ellisse(px(x - r), px(y - r), px(x + r), px(y + r));
    }
    constexpr double grado = 3.14159265358979323846 / 180;
    // fase 0..100 becomes degrees: 50 gives 180. The three vertices sit 120 degrees apart, with x
    // taken from the sine and y from the cosine.
    const double theta = fase * 3.6;
    std::vector<punto_grafico> vertici;
    for (const double t : {theta, theta + 120, theta + 240})
        vertici.push_back({px(x + r * std::sin(t * grado)), px(y + r * std::cos(t * grado))});
    if (in_moto) {
        // the impeller turning: a red triangle filled red
        tela.penna(colori::rosso, 1, stile_penna::continua);
        tela.pennello(colori::rosso, stile_pennello::pieno);
        tela.poligono(vertici);
    } else {
        tela.penna(colori::blu, 1, stile_penna::continua);
        tela.sposta_a(vertici[0].x, vertici[0].y);
        // A stopped impeller is only outlined, and the last segment returns to vertex 0 to close
        // the triangle.
        for (const int k : {1, 2, 0}) tela.linea_a(vertici[k].x, vertici[k].y);
    }
    tela.pennello(colori::bianco, stile_pennello::pieno);
}

ingombro_animazione ingombro_fotogramma(double x0, double y0, double w, double h) {
    const dimensioni_animazione d(w, h);
    // Uses the same X1 and Y1 as esegui_FISHINO, so the extent matches what a frame draws;
    // mezza_penna 2 covers half of the 3-pixel pens, rounded up.
    const double X1 = x0 + 20 + d.W / 2 + d.S;
    const double Y1 = y0 + 20 + 2 * d.P + 2 * d.R + d.H;
    const int mezza_penna = 2;
    // the rightmost lip is the upper narrow vessel's, the lowest point the wide vessel's bottom
    const double destra = std::max(x0 + w, std::max(X1 + d.S + d.W / 2, X1 + d.larga / 2) + 20);
    const double basso = std::max(y0 + h, Y1 + d.P);
    return {px(x0) - mezza_penna, px(y0) - mezza_penna, px(destra) + mezza_penna, px(basso) + mezza_penna};
}

void TANIMAZIONE::esegui_FISHINO(dispositivo_grafico& tela, double x0, double y0, double w, double h,
                                 double perc) {
    const dimensioni_animazione d(w, h);
    // Records the scene size of the last frame drawn.
    WF = static_cast<std::int32_t>(w);
    HF = static_cast<std::int32_t>(h);
    // The background is filled with the brush left by the previous drawing.
    tela.rettangolo(px(x0), px(y0), px(x0 + w), px(y0 + h));

    const bool sale = verso_animazione == 1;
    const double X1 = x0 + 20 + d.W / 2 + d.S;
    const double Y1 = y0 + 20 + 2 * d.P + 2 * d.R + d.H;
    const double X2 = x0 + 20 + d.W / 2;
    const double Y2 = y0 + 20 + d.P + d.H;

    // The wide vessel is empty by 100 - perc and the narrow ones by perc, so at perc 100 the wide
    // one is full and the narrow ones are empty.
    disegna_vasca(tela, d, 1, 100 - perc, Y1 + d.P, X1);
    disegna_girante(tela, false, d.R / 3, sale ? 50 : 0, Y1 - 2 * d.P - d.H, X1 + d.S);
    tubo(tela, X1, Y1 + d.P, X1, Y1 - d.H - d.P);
    tubo(tela, X1, Y1 - d.H - d.P - 2 * d.R, X1, Y1 - d.H - 2 * d.P - 2 * d.R);
    tubo(tela, X1, Y1 - d.H - 2 * d.P - 2 * d.R, X1 + d.S, Y1 - d.H - 2 * d.P - 2 * d.R);
    // Only the running pump turns with the level; the small impellers take fixed phases chosen by
    // the direction.
    disegna_girante(tela, true, d.R, 100 - perc, Y1 - d.H - d.P - d.R, X1);
    tubo(tela, X1 + d.S, Y1 - d.H, X1 + d.S, Y1 - d.H - 2 * d.P - 2 * d.R);
    disegna_vasca(tela, d, 2, perc, Y1 - d.H, X1 + d.S);
    disegna_girante(tela, false, d.R / 3, sale ? 0 : 50, Y1 - d.H, X1);
    disegna_vasca(tela, d, 2, perc, Y2, X2);
    disegna_girante(tela, false, d.R / 3, sale ? 25 : 75, Y2 - d.H - d.P, X2 + d.S / 2);
    disegna_girante(tela, false, d.R / 3, sale ? 75 : 25, Y2 - d.H - d.P, X2 + 1.5 * d.S);
    disegna_girante(tela, false, d.R / 3, sale ? 50 : 0, Y2 - d.H, X2);
    tubo(tela, X2, Y2, X2, Y2 - d.H - d.P);
    tubo(tela, X2, Y2 - d.H - d.P, X2 + d.S, Y2 - d.H - d.P);
    tela.penna(colori::nero, 3, stile_penna::continua);
}

bool avanza_animazione_avvio(dispositivo_grafico& tela, double x0, double y0, double w, double h) {
    if (animazione_abilitata == 0) return false;
    // A negative step is brought back to 0 before it is drawn.
    if (passo_animazione < 0) passo_animazione = 0;
    const bool disegnata = animazione_avvio != nullptr;
    // Without the object nothing is drawn, but the step still advances.
    if (disegnata) {
        animazione_avvio->esegui_FISHINO(tela, x0, y0, w, h, passo_animazione * 5.0);
        if (passo_animazione == 0) ciclo_a_zero = true;
        if (passo_animazione == 20 && ciclo_a_zero) ciclo_concluso = true;
    }
    if (verso_animazione == 1)
        ++passo_animazione;
    else
        --passo_animazione;
    // Rising from 19: frame 19, step 20, direction 0; the next tick draws 20 again and then falls.
    // A step pushed past 20 is held at 20 and turned.
    if (passo_animazione > 20) {
        passo_animazione = 20;
        verso_animazione = 0;
    }
    if (passo_animazione == 20) verso_animazione = 0;
    if (passo_animazione == 0) verso_animazione = 1;
    return disegnata;
}

void inizia_ciclo_animazione() {
    passo_animazione = 20;
    ciclo_a_zero = false;
    ciclo_concluso = false;
}

bool ciclo_animazione_concluso() { return ciclo_concluso; }

}  // namespace idraven
