#include "results/formattatori_report.h"

#include <cmath>

#include "base/formato_numeri.h"

namespace idraven {

stringa testo_valore_larghezza(int w, double x) {
    const double a = std::fabs(x);
    const int decimali = a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    return stringa(utf8_sinistra(str_reale(x, w, decimali), 10));
}

}  // namespace idraven
