// Sprinkler grid builder and the all-examples run.
#pragma once

#include <cstdint>

namespace idraven {

extern std::uint16_t esempi_in_corso;  // 1 while all the examples are run

}  // namespace idraven
