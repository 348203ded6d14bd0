// The universal chooser's parameters.
#pragma once

#include <cstdint>

namespace idraven {

extern std::int32_t indice_preselezionato;  // 1-based row selected when the list opens, 0 none

}  // namespace idraven
