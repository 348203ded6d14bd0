// The table forms as named forms, and the universal chooser of the Qt interface.
#pragma once

#include "platform/qt/registro_forms_qt.h"

namespace idraven {

// Also installs the universal chooser (scegli_da_lista_qt).
void registra_forms_tabelle(mappa_form& forms);

}  // namespace idraven
