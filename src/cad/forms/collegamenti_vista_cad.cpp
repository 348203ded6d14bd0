#include "shell/forms/collegamenti_forms.h"

namespace idraven {

void registra_forms_vista_cad(mappa_form& forms) { (void)forms; }

}  // namespace idraven
