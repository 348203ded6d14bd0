// State of the result view of the calculated network that its openers set.
#pragma once

#include <cstdint>

namespace idraven {

extern std::int32_t vista_iniziale;  // the view the result view opens with; 0 means 1

}  // namespace idraven
