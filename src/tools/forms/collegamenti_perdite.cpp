#include <QAction>
#include <QMenu>

#include "platform/qt/interfaccia_qt.h"
#include "shell/forms/collegamenti_forms.h"
#include "shell/forms/tprincip.h"
#include "tools/forms/ttith2o.h"
#include "tools/forms/ttituno.h"

namespace idraven {

void registra_forms_perdite(mappa_form& forms) {
    forms["TTITH2O"] = apri_ttith2o;
    forms["TTITUNO"] = apri_ttituno;
}

void voci_menu_perdite(Tprincip& principale) { (void)principale; }

}  // namespace idraven
