/*
 * Registers the psychrometric menu and its chart window in the form map, each under its name with
 * its launcher.
 */
#include "shell/forms/collegamenti_forms.h"
#include "tools/forms/tform_grafica.h"
#include "tools/forms/tform_psicro.h"

namespace idraven {

void registra_forms_psicro(mappa_form& forms) {
    forms["Tform_psicro"] = apri_tform_psicro;
    forms["TForm_grafica"] = apri_tform_grafica;
}

}  // namespace idraven
