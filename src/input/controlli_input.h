// Input checks.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

// Per branch: 0 none, 1 length not defined, 2 diameter not defined, 4 not connected.
extern vettore<std::uint8_t, 5000> errori_rami;

}  // namespace idraven
