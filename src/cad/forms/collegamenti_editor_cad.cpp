#include "cad/forms/collegamenti_editor_cad.h"

#include "cad/forms/tcad_form.h"

namespace idraven {

namespace {

// The editor for the project in memory: the activation runs here, once per showing, so
// that the editor's own dialogs do not reset it when they close.
void apri_tcad_form() {
    Tcad_form& editor = Tcad_form::istanza();
    editor.inizia();
    editor.exec();
}

}  // namespace

void registra_forms_editor_cad(mappa_form& forms) { forms["Tcad_form"] = apri_tcad_form; }

}  // namespace idraven
