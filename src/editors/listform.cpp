/*
 * Storage for the chooser's two row indexes, both starting at 0, meaning none.
 */
#include "editors/listform.h"

namespace idraven {

std::int32_t indice_preselezionato = 0;
std::int32_t indice_scelto = 0;

}  // namespace idraven
