#include "base/opzioni.h"

namespace idraven {

vettore<double, 120> opzioni;
vettore<double, 18> parametri_input;
vettore<std::uint8_t, 2> interruttori_input;

double opzione_reale(int k) {
    if (k < 1 || k > 120) return 0;
    return opzioni[k];
}

void azzera_parametri_input() {
    parametri_input[17] = 0.25;
    interruttori_input.riempi(1);
}

}  // namespace idraven
