#include "input/controlli_input.h"

namespace idraven {

vettore<std::uint8_t, 5000> errori_rami;

}  // namespace idraven
