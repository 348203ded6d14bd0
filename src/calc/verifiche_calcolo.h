// Checks and short labels of the calculation: the state of a user.
#pragma once

#include <cstdint>
#include <string>

namespace idraven {

// The 10-character label of the state of user u (1..num_utenze): " attiva   " (0 or 1),
// " non attiv", " piu favor", " meno favo"; empty for any other state or user.
void testo_stato_utenza(std::int32_t utenza, std::string& testo);

}  // namespace idraven
