// Branch hydraulics and losses.
#pragma once

#include <cstdint>

namespace idraven {

// 1: the branch loss is stored net of the pumps and fans on the branch.
extern std::uint8_t sottrai_pompe_ramo;

}  // namespace idraven
