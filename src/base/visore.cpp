#include "base/visore.h"

#include "base/interfaccia_utente.h"

namespace idraven {

std::int16_t modo_visore = 0;
vettore<std::uint8_t, 6> pulsanti_visore;
std::uint8_t visore_ridotto = 0;

void mostra_visore_ridotto() {
    visore_ridotto = 1;
    modo_visore = 10;
    for (int i = 1; i <= 5; ++i) pulsanti_visore[i] = 0;
    ui().mostra_visore(modo_visore);
}

}  // namespace idraven
