// Input checks.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/vettore.h"

namespace idraven {

// Per branch: 0 none, 1 length not defined, 2 diameter not defined, 4 not connected.
extern vettore<std::uint8_t, 5000> errori_rami;

// A drawing text that cannot be used: text n (0 none) is marked as wrong, the message enters
// the error log and the listing gets the red line "[  n] " + message.
void segnala_errore_testo(std::uint16_t n, std::string_view messaggio);

}  // namespace idraven
