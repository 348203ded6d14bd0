/*
 * Builds the range-violation exception with its limits in the message, and shows an exception's
 * text as an error message of the user interface.
 */
#include "base/errori.h"

#include "base/interfaccia_utente.h"
#include "base/vettore.h"

namespace idraven {

void segnala_indice_fuori(long long indice, long long primo, long long ultimo) {
    // The message gives the value first and then the allowed range as primo..ultimo.
    throw errore_intervallo("Errore di intervallo: valore " + std::to_string(indice) + " fuori dai limiti " +
                            std::to_string(primo) + ".." + std::to_string(ultimo));
}

void mostra_errore_eccezione(const std::string& testo) { ui().messaggio(tipo_messaggio::errore, testo); }

}  // namespace idraven
