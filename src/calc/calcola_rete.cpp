#include "calc/calcola_rete.h"

namespace idraven {

std::uint8_t messaggi_analisi = 0;

}  // namespace idraven
