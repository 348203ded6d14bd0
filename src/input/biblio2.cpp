/*
 * Holds the examples-run flag and the grid pressure-loss setting, both starting at 0.
 */
#include "input/biblio2.h"

namespace idraven {

std::uint16_t esempi_in_corso = 0;
double pamm_griglia = 0;

}  // namespace idraven
