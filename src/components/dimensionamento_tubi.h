// Pipe sizing.
#pragma once

#include <cstdint>

namespace idraven {

extern std::int16_t riduzione_giri_pompa;  // speed % found for a variable-speed pump

}  // namespace idraven
