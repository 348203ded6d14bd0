// Sub-networks (groups of touching loops) and second-level risers.
#pragma once

#include <cstdint>

namespace idraven {

extern std::uint16_t num_subreti;  // reset only with the project

}  // namespace idraven
