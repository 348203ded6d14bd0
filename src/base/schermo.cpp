#include "base/schermo.h"

#include <algorithm>

namespace idraven {

// Until the Qt layer reports the real screen, a 1024x768 desktop.
std::int16_t larghezza_schermo = 1024;
std::int16_t altezza_schermo = 768;

void imposta_schermo(int larghezza, int altezza) {
    larghezza_schermo = static_cast<std::int16_t>(std::clamp(larghezza, 0, 32767));
    altezza_schermo = static_cast<std::int16_t>(std::clamp(altezza, 0, 32767));
}

}  // namespace idraven
