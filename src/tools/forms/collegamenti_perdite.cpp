#include "shell/forms/collegamenti_forms.h"

namespace idraven {

void registra_forms_perdite(mappa_form& forms) { (void)forms; }

void voci_menu_perdite(Tprincip& principale) { (void)principale; }

}  // namespace idraven
