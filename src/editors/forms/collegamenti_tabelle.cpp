#include "editors/forms/timmettonodi.h"
#include "editors/forms/tlistdlg.h"
#include "editors/forms/ttesto_gest.h"
#include "shell/forms/collegamenti_forms.h"

namespace idraven {

void registra_forms_tabelle(mappa_form& forms) {
    forms["Timmettonodi"] = apri_timmettonodi;
    forms["Ttesto_gest"] = apri_ttesto_gest;
}

int scegli_da_lista_qt(int tipo_elenco) { return apri_tlistdlg(tipo_elenco); }

}  // namespace idraven
