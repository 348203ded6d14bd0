/*
 * Defines the two listing switches, both off at start.
 */
#include "calc/calcola_rete.h"

namespace idraven {

std::uint8_t messaggi_analisi = 0;
std::uint8_t tabulato_esteso = 0;

}  // namespace idraven
