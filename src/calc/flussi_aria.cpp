#include "calc/flussi_aria.h"

namespace idraven {

std::uint16_t ramo_bypass = 0;

}  // namespace idraven
