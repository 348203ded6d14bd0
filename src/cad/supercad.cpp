#include "cad/supercad.h"

namespace idraven {

std::int32_t vista_attiva = 0;
std::uint8_t tastiera_attiva = 1;
std::int32_t impostazione_cad = 0;
std::uint8_t inserimento_file = 0;

}  // namespace idraven
