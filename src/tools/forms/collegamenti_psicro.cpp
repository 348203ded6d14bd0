#include "shell/forms/collegamenti_forms.h"

namespace idraven {

void registra_forms_psicro(mappa_form& forms) { (void)forms; }

void voci_menu_psicro(Tprincip& principale) { (void)principale; }

}  // namespace idraven
