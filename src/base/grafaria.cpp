#include "base/grafaria.h"

#include "base/modello_rete.h"

namespace idraven {

std::uint16_t numero_immagini_progetto = 0;
vettore<std::uint8_t, 9> schermata_presente;

void azzera_marca_rami() {
    for (std::int32_t i = 1; i <= num_rami; ++i) rami[i].marcato = 0;
}

}  // namespace idraven
