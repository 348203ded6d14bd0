#include "components/perdite_ramo.h"

namespace idraven {

std::uint8_t sottrai_pompe_ramo = 1;

}  // namespace idraven
