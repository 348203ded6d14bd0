// The text window Tutil_form as the core sees it (servizi_finestre::riga_finestra_testo).
#pragma once

#include <string_view>

namespace idraven {

// Adds the text as the last line of the text window; nothing without a window.
void scrivi_riga_finestra_testo(std::string_view testo);

}  // namespace idraven
