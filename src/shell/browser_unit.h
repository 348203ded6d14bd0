// The documentation browser's parameters, and how the other subsystems open it.
#pragma once

#include <cstdint>
#include <string>

namespace idraven {

extern std::uint8_t pagina_assoluta;  // 1: the page is a complete address
extern std::string pagina_browser;    // the page or address the browser shows

// Stores the page and shows the documentation browser Tmiobrowser modally; false when
// the browser is not available.
bool apri_pagina_browser(const std::string& pagina);

}  // namespace idraven
