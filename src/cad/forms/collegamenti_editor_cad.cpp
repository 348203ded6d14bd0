#include "shell/forms/collegamenti_forms.h"

namespace idraven {

void registra_forms_editor_cad(mappa_form& forms) { (void)forms; }

void voci_menu_editor_cad(Tprincip& principale) { (void)principale; }

}  // namespace idraven
