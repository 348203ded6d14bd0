/*
 * Defines the result view's overlay and chosen zone, both starting at zero.
 */
#include "cad/nuovocad.h"

#include <cmath>

#include "base/formato_numeri.h"
#include "base/tipi_rete.h"
#include "results/formattatori_report.h"

namespace idraven {

std::uint16_t vista_corrente = 0;
std::int32_t zona_scelta = 0;

}  // namespace idraven
