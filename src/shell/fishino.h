// The start-screen animation: three vessels whose levels rise and fall, a pump, pipes
// and fish, drawn one frame per tick of the main window's animation timer.
#pragma once

#include <cstdint>
#include <memory>

#include "base/dispositivo_grafico.h"

namespace idraven {

class TANIMAZIONE {
public:
    std::int32_t WF = 0;  // width and height of the scene of the last frame
    std::int32_t HF = 0;

    // One frame at (x0, y0), w x h, with the level percent perc (0..100), on the canvas
    // of the main window.
    void esegui_FISHINO(dispositivo_grafico& tela, double x0, double y0, double w, double h, double perc);
};

// The one animation object of the run, created at start-up.
extern std::unique_ptr<TANIMAZIONE> animazione_avvio;

extern std::int32_t passo_animazione;  // 0..20; the level percent is 5 times it
extern std::uint8_t verso_animazione;  // 1 while the step rises, 0 while it falls
// 0 while a calculation runs: the animation timer's ticks do nothing.
extern std::uint8_t animazione_abilitata;

// One tick of the animation timer: a frame of the scene over (x0, y0, w, h), then the
// step moves one place toward 20 or 0 and turns there. Does nothing while the animation
// is disabled; draws nothing before the animation object exists.
void avanza_animazione_avvio(dispositivo_grafico& tela, double x0, double y0, double w, double h);

}  // namespace idraven
