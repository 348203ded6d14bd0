#include "input/vista.h"

namespace idraven {

std::int32_t larghezza_video = 0;
std::int32_t altezza_video = 0;

}  // namespace idraven
