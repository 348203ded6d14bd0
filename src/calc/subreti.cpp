#include "calc/subreti.h"

namespace idraven {

std::uint16_t num_subreti = 0;

}  // namespace idraven
