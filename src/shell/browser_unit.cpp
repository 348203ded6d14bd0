#include "shell/browser_unit.h"

#include "base/interfaccia_utente.h"

namespace idraven {

std::uint8_t pagina_assoluta = 0;
std::string pagina_browser;

bool apri_pagina_browser(const std::string& pagina) {
    pagina_browser = pagina;
    return ui().mostra_form("Tmiobrowser");
}

}  // namespace idraven
