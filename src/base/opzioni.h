// The numeric options and the input settings.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

extern vettore<double, 120> opzioni;         // option k at position k
extern vettore<double, 18> parametri_input;  // value 16: snap tolerance of the network building
extern vettore<std::uint8_t, 2> interruttori_input;

double opzione_reale(int k);  // option k for 1 <= k <= 120, else 0
void azzera_parametri_input();

}  // namespace idraven
