// Air network flows and the bypass loop.
#pragma once

#include <cstdint>

namespace idraven {

extern std::uint16_t ramo_bypass;  // 0 none

}  // namespace idraven
