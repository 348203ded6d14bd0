/*
 * Defines the result view's state; zeros mean view 1 and no zone.
 */
#include "base/stato_vista.h"

namespace idraven {

std::int32_t vista_iniziale = 0;

std::uint16_t vista_corrente = 0;
std::int32_t zona_scelta = 0;

}  // namespace idraven
