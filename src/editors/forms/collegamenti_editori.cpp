#include "shell/forms/collegamenti_forms.h"

namespace idraven {

void registra_forms_editori(mappa_form& forms) { (void)forms; }

void voci_menu_editori(Tprincip& principale) { (void)principale; }

}  // namespace idraven
