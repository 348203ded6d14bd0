// The text window Tutil_form as the core sees it: the forms library installs its writer.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace idraven {

using scrittore_finestra_testo = std::function<void(const std::string& riga)>;
// Installs the writer of the window; an empty function leaves none.
void installa_finestra_testo(scrittore_finestra_testo scrittore);

// Adds the text as the last line of the text window; nothing without a window.
void scrivi_riga_finestra_testo(std::string_view testo);

}  // namespace idraven
