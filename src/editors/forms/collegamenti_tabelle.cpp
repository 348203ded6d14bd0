#include <QAction>
#include <QMenu>

#include "editors/forms/timmettonodi.h"
#include "editors/forms/tlistdlg.h"
#include "editors/forms/ttesto_gest.h"
#include "platform/qt/interfaccia_qt.h"
#include "shell/forms/collegamenti_forms.h"
#include "shell/forms/tprincip.h"

namespace idraven {

void registra_forms_tabelle(mappa_form& forms) {
    forms["Timmettonodi"] = apri_timmettonodi;
    forms["Ttesto_gest"] = apri_ttesto_gest;
}

void voci_menu_tabelle(Tprincip& principale) { (void)principale; }

int scegli_da_lista_qt(int tipo_elenco) { return apri_tlistdlg(tipo_elenco); }

}  // namespace idraven
