#include "calc/verifiche_calcolo.h"

#include "base/modello_rete.h"

namespace idraven {

void testo_stato_utenza(std::int32_t utenza, std::string& testo) {
    testo.clear();
    if (utenza < 1 || utenza > num_utenze) return;
    switch (utenze[utenza].stato) {
        case 0:
        case 1:
            testo = " attiva   ";
            break;
        case 2:
            testo = " non attiv";
            break;
        case 3:
            testo = " piu favor";
            break;
        case 4:
            testo = " meno favo";
            break;
        default:
            break;
    }
}

}  // namespace idraven
