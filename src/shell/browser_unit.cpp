#include "shell/browser_unit.h"

namespace idraven {

std::uint8_t pagina_assoluta = 0;

}  // namespace idraven
