#include "base/utility_form.h"

namespace idraven {

namespace {

scrittore_finestra_testo scrittore_installato;

}  // namespace

void installa_finestra_testo(scrittore_finestra_testo scrittore) {
    scrittore_installato = std::move(scrittore);
}

void scrivi_riga_finestra_testo(std::string_view testo) {
    if (scrittore_installato) scrittore_installato(std::string(testo));
}

}  // namespace idraven
