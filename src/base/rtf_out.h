// State of the result viewer that the project and the input set.
#pragma once

#include <cstdint>

namespace idraven {

extern std::uint8_t serbatoi_presenti;  // 1 = the project holds a tank of the generic users

}  // namespace idraven
