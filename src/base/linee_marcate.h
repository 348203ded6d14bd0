// The selection marks of the drawing's lines, shared by the drawing and the passes that mark
// branches (a line and its branch share the number).
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

constexpr int max_linee = 5000;

extern vettore_globale<std::uint8_t, max_linee> linee_marcate;  // 1 = selected (also zone and view marks)

}  // namespace idraven
