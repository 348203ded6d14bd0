// The state of the result viewer and its reduced entry, which shows the second listing
// buffer without the buttons that need a calculated network.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

// 1 adds the line count at the end of the text; 10 marks the reduced viewer.
extern std::int16_t modo_visore;
// Visibility of "&Schemi", "&Curve pompe", "&Opzioni export", "&Piezometrica",
// "&Torna al progetto", and a sixth flag.
extern vettore<std::uint8_t, 6> pulsanti_visore;
extern std::uint8_t visore_ridotto;  // 1: the viewer takes the short caption

// Shows righe_visore modally in the viewer without its network buttons.
void mostra_visore_ridotto();

}  // namespace idraven
