#include "input/controlli_input.h"

#include <string>

#include "base/formato_numeri.h"
#include "base/tabulato.h"
#include "input/disegno.h"

namespace idraven {

vettore<std::uint8_t, 5000> errori_rami;

void segnala_errore_testo(std::uint16_t n, std::string_view messaggio) {
    if (n != 0) testi_errore[n] = 1;
    registra_errore(messaggio);
    scrivi_riga_rossa("[" + str_intero(n, 3) + "] " + std::string(messaggio));
}

}  // namespace idraven
