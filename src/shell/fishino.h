// The start-screen animation: three vessels whose levels rise and fall, a pump, pipes
// and fish, drawn one frame per tick of the main window's animation timer.
#pragma once

#include <cstdint>
#include <memory>

#include "base/avanzamento.h"
#include "base/dispositivo_grafico.h"

namespace idraven {

// Sizes of the pictures of the scene (drawn at their own size).
inline constexpr int larghezza_pesce_animazione = 40;  // "fish_sx", "fish_dx"
inline constexpr int altezza_pesce_animazione = 24;
inline constexpr int larghezza_bitmap_animazione = 48;  // "bitmap_1", "bitmap_2"
inline constexpr int altezza_bitmap_animazione = 32;

// Proportions of a frame from the width and height of the scene.
struct dimensioni_animazione {
    dimensioni_animazione(double w, double h);
    double W;      // vessel width
    double H;      // vessel height
    double S;      // spacing
    double R;      // pump radius
    double P;      // pipe piece
    double larga;  // width of the wide vessel
};

class TANIMAZIONE {
public:
    std::int32_t WF = 0;  // width and height of the scene of the last frame
    std::int32_t HF = 0;

    // One frame at (x0, y0), w x h, with the level percent perc (0..100), on the canvas
    // of the main window.
    void esegui_FISHINO(dispositivo_grafico& tela, double x0, double y0, double w, double h, double perc);

    // A vessel (kind 1 wide, 2 narrow) centred at x with its bottom at y, `vuoto` percent
    // empty, with its picture.
    void disegna_vasca(dispositivo_grafico& tela, const dimensioni_animazione& d, int tipo, double vuoto,
                       double y, double x) const;
    // An impeller of radius r at (x, y) turned by fase (0..100 a whole turn); a running one
    // has its casing and a filled red triangle.
    void disegna_girante(dispositivo_grafico& tela, bool in_moto, double r, double fase, double y,
                         double x) const;
};

// What a frame at (x0, y0), w x h covers, in whole pixels, edges included: the scene, the
// vessels' right lips where a narrow scene cannot hold them, and half the widest pen.
struct ingombro_animazione {
    int sinistra, alto, destra, basso;
};
ingombro_animazione ingombro_fotogramma(double x0, double y0, double w, double h);

// The one animation object of the run, created at start-up.
extern std::unique_ptr<TANIMAZIONE> animazione_avvio;

extern std::int32_t passo_animazione;  // 0..20; the level percent is 5 times it
extern std::uint8_t verso_animazione;  // 1 while the step rises, 0 while it falls

// One tick of the animation timer: a frame of the scene over (x0, y0, w, h), then the
// step moves one place toward 20 or 0 and turns there. Does nothing while the animation
// is disabled; draws nothing before the animation object exists. True when a frame was
// drawn.
bool avanza_animazione_avvio(dispositivo_grafico& tela, double x0, double y0, double w, double h);

// Each activation of the main window runs the scene once: from the step 20 down to 0 and
// back up to 20, whose frame stays on screen. Later frames would only repeat the cycle,
// so the timer stops there until the next activation.
void inizia_ciclo_animazione();
// The frame that ends the cycle has been drawn.
bool ciclo_animazione_concluso();

}  // namespace idraven
