/*
 * Holds the universal chooser's shared state, all starting at zero (no row, no cancel) except the
 * number box's 1.
 */
#include "components/parametri_scelta.h"

namespace idraven {

std::uint8_t tipo_scelta = 0;
std::int32_t indice_preselezionato = 0;
std::int32_t indice_scelto = 0;
std::uint16_t numero_scelto = 1;
double parametro_discontinuita_1 = 0;
double parametro_discontinuita_2 = 0;
std::uint8_t scelta_annullata = 0;

}  // namespace idraven
