// The text analysis driver.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

extern vettore<std::uint8_t, 200> flag_comandi;  // flags of the text interpretation

void azzera_flag_comandi();

}  // namespace idraven
