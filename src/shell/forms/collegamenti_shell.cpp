/*
 * Registers the shell's projects, general data and examples forms by name and installs the finder
 * of the main window. On each call the finder scans the top-level widgets for a Tprincip and
 * returns it with its RichEdit1, or an empty result when none exists.
 */
#include <QApplication>

#include "shell/forms/collegamenti_forms.h"
#include "shell/forms/tform_gen.h"
#include "shell/forms/tform_progetti.h"
#include "shell/forms/tformexempi.h"
#include "shell/forms/tprincip.h"

namespace idraven {

void registra_forms_shell(mappa_form& forms) {
    forms["TForm_progetti"] = apri_tform_progetti;
    forms["TFORM_GEN"] = apri_tform_gen;
    forms["Tformexempi"] = apri_tformexempi;
    installa_finestra_principale_qt([]() -> finestra_principale_qt {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Tprincip*>(w)) return {p, p->RichEdit1};
        return {};
    });
}

}  // namespace idraven
