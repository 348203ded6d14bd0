// The universal chooser's parameters.
#pragma once

#include <cstdint>

namespace idraven {

extern std::int32_t indice_preselezionato;  // 1-based row selected when the list opens, 0 none
// The 1-based row chosen, 0 none; the chart painters of archive components read it as the
// code of the component to draw.
extern std::int32_t indice_scelto;

}  // namespace idraven
