// The documentation browser's parameters, and how the other subsystems open it.
#pragma once

#include <cstdint>
#include <string>

namespace idraven {

extern std::uint8_t pagina_assoluta;  // 1: the page is a complete address
extern std::string pagina_browser;    // the page or address the browser shows

// The address the browser opens for a page: the page itself when pagina_assoluta is 1;
// otherwise its name (after the last "/" or "\\") in the web documentation of the maker's
// site when opzioni_programma[2] is 1, else in cartella_documentazione.
std::string indirizzo_documentazione(const std::string& pagina);

// Stores the page and shows the documentation browser Tmiobrowser modally; false when
// the browser is not available.
bool apri_pagina_browser(const std::string& pagina);

}  // namespace idraven
