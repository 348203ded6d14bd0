// Inlet chains and one-way chains.
#pragma once

#include <cstdint>

namespace idraven {

// Builds reti_ingresso[1..num_ingressi]; writes to the listing only with traccia.
void costruisci_catene_ingresso(std::uint8_t traccia);

}  // namespace idraven
