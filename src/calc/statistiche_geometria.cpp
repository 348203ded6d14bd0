#include "calc/statistiche_geometria.h"

namespace idraven {

void statistiche_rami(const std::string& /*titolo*/, std::uint8_t /*traccia*/) {}

}  // namespace idraven
