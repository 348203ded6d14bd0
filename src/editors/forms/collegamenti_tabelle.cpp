/*
 * Adds the node table form and the text form to a form map under their names.
 */
#include "editors/forms/collegamenti_tabelle.h"

#include "editors/forms/timmettonodi.h"
#include "editors/forms/ttesto_gest.h"

namespace idraven {

void registra_forms_tabelle(mappa_form& forms) {
    forms["Timmettonodi"] = apri_timmettonodi;
    forms["Ttesto_gest"] = apri_ttesto_gest;
}

}  // namespace idraven
