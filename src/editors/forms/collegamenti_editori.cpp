/*
 * Adds the six curve and record editor forms to a form map, each under its name and bound to the
 * function that opens it.
 */
#include "editors/forms/collegamenti_editori.h"

#include "editors/forms/tgriglia_input.h"
#include "editors/forms/tingrdisc.h"
#include "editors/forms/tingrflu.h"
#include "editors/forms/tinputdetent.h"
#include "editors/forms/tinputradiat.h"
#include "editors/forms/tinpvalv.h"

namespace idraven {

// Assigning by key means a name already in the map is replaced by the opener given here.
void registra_forms_editori(mappa_form& forms) {
    forms["Tgriglia_input"] = apri_tgriglia_input;
    forms["TINGRflu"] = apri_tingrflu;
    forms["TINputradiat"] = apri_tinputradiat;
    forms["tinputdetent"] = apri_tinputdetent;
    forms["TINpvalv"] = apri_tinpvalv;
    forms["TINGRdisc"] = apri_tingrdisc;
}

}  // namespace idraven
