#include "base/rtf_out.h"

namespace idraven {

std::uint8_t serbatoi_presenti = 0;

}  // namespace idraven
