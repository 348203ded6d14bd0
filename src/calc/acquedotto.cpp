#include "calc/acquedotto.h"

namespace idraven {

std::int16_t ora_domanda = 0;

}  // namespace idraven
