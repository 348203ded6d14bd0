#include "results/rapporto_errori.h"

namespace idraven {

std::uint16_t num_errori_rapporto = 0;

}  // namespace idraven
