// State of the chart window shared with the project: the screen captures and the branch marks.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

extern std::uint16_t numero_immagini_progetto;       // screen captures saved for the project
extern vettore<std::uint8_t, 9> schermata_presente;  // 1 = capture n was taken

void azzera_marca_rami();  // tramo.marcato := 0 for branches 1..num_rami

}  // namespace idraven
