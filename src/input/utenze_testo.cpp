#include "input/utenze_testo.h"

namespace idraven {

vettore<tutenza_testo, max_utenze_testo> utenze_testo;
std::int32_t num_utenze_testo = 0;

void azzera_utenze_testo() {
    num_utenze_testo = 0;
    for (auto& u : utenze_testo) {
        u.nodo = 0;
        u.codice = 0;
        u.tipo_utenza = 0;
        u.stato = 1;
        u.portata = 0;
        u.quota = 0;
    }
}

}  // namespace idraven
