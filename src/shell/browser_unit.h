// The documentation browser's parameters, and how the other subsystems open it.
#pragma once

#include <cstdint>
#include <string>

#include "base/interfaccia_utente.h"

namespace idraven {

extern std::uint8_t pagina_assoluta;  // 1: the page is a complete address

// The address the browser opens for a page: the page itself when pagina_assoluta is 1;
// otherwise its name (after the last "/" or "\\") in the web documentation of the maker's
// site when opzioni_programma[2] is 1, else in cartella_documentazione.
std::string indirizzo_documentazione(const std::string& pagina);

}  // namespace idraven
