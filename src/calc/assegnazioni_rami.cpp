/*
 * Reads option 106 as the base pipe and options 107 to 118 as the twelve diameter codes, each
 * truncated and range-checked as an unsigned 16-bit word.
 */
#include "calc/assegnazioni_rami.h"

#include <cmath>

#include "base/opzioni.h"

namespace idraven {

std::uint16_t tubo_base_diametri = 0;
vettore<std::uint16_t, 12> codici_tubo_diametri;

void imposta_parametri_griglia() {
    auto parola = [](int opzione) {
        double v = std::trunc(opzione_reale(opzione));
        if (!(v >= 0 && v <= 65535))
            segnala_indice_fuori(static_cast<long long>(v < 0 ? -1 : 65536), 0, 65535);
        return static_cast<std::uint16_t>(v);
    };
    tubo_base_diametri = parola(106);
    for (int i = 1; i <= 12; ++i) codici_tubo_diametri[i] = parola(106 + i);
}

}  // namespace idraven
