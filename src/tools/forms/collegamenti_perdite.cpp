/*
 * Registers the two loss calculator forms in the form map, each under its name with its launcher.
 */
#include "shell/forms/collegamenti_forms.h"
#include "tools/forms/ttith2o.h"
#include "tools/forms/ttituno.h"

namespace idraven {

void registra_forms_perdite(mappa_form& forms) {
    forms["TTITH2O"] = apri_ttith2o;
    forms["TTITUNO"] = apri_ttituno;
}

}  // namespace idraven
