/*
 * Resolves a documentation page: as given when pagina_assoluta is 1, otherwise its bare file name
 * on the web site when option 2 is 1, else in the local folder.
 */
#include "shell/browser_unit.h"

#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "base/opzioni.h"
#include "editors/impostazioni_sito.h"

namespace idraven {

std::uint8_t pagina_assoluta = 0;

std::string indirizzo_documentazione(const std::string& pagina) {
    if (pagina_assoluta == 1) return pagina;
    // Both separators count, so Windows and POSIX paths give the same name.
    const auto barra = pagina.find_last_of("/\\");
    const std::string nome = barra == std::string::npos ? pagina : pagina.substr(barra + 1);
    if (opzioni_programma[2] == 1) return indirizzo_sito() + "documentazione_idraven/" + nome;
    return (cartella_documentazione / nome).string();
}

}  // namespace idraven
