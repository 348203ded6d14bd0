// The screen size in pixels. The Qt layer sets it at start-up; the core reads it for
// layouts and font sizes without knowing Qt.
#pragma once

#include <cstdint>

namespace idraven {

extern std::int16_t larghezza_schermo;
extern std::int16_t altezza_schermo;

// Stores the size of the screen (each value held in 0..32767).
void imposta_schermo(int larghezza, int altezza);

}  // namespace idraven
