/*
 * Holds the view and zone chosen for the result displays.
 */
#include "input/nuovocad.h"

namespace idraven {

std::uint16_t vista_corrente = 0;
std::int32_t zona_scelta = 0;

}  // namespace idraven
