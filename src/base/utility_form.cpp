/*
 * Forwards one line of text to the window services' text window.
 */
#include "base/utility_form.h"

#include "base/servizi_finestre.h"

namespace idraven {

void scrivi_riga_finestra_testo(std::string_view testo) {
    finestre().riga_finestra_testo(std::string(testo));
}

}  // namespace idraven
