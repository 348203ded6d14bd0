#include "cad/nuovocad.h"

#include <cmath>

#include "base/formato_numeri.h"
#include "base/tipi_rete.h"
#include "results/formattatori_report.h"

namespace idraven {

std::int32_t vista_iniziale = 0;
std::uint16_t vista_corrente = 0;
std::int32_t zona_scelta = 0;

string10 formatta_valore_schema(double x) {
    if (std::fabs(x) < 0.0001) return {};
    if (rete_idrosanitaria()) return string10(valore_in_caratteri("UC=" + str_reale(x, 3, 0), 10));
    return string10(testo_valore_larghezza(6, x));
}

}  // namespace idraven
