/*
 * Adds the psychrometric forms and the loss forms to the one shared map of registered forms.
 */
#include "shell/forms/collegamenti_forms.h"

namespace idraven {

void registra_forms_strumenti() {
    mappa_form& forms = forms_registrati();
    registra_forms_psicro(forms);
    registra_forms_perdite(forms);
}

}  // namespace idraven
