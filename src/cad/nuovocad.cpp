#include "cad/nuovocad.h"

namespace idraven {

std::int32_t vista_iniziale = 0;

}  // namespace idraven
