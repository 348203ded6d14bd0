#include "calc/catene_ingresso.h"

namespace idraven {

void costruisci_catene_ingresso(std::uint8_t /*traccia*/) {}

}  // namespace idraven
