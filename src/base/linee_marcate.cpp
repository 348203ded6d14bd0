/*
 * The shared array of the drawing lines' selection marks, one byte per line.
 */
#include "base/linee_marcate.h"

namespace idraven {

vettore_globale<std::uint8_t, max_linee> linee_marcate;

}  // namespace idraven
