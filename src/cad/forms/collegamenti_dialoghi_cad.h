// The drawing's dialogs as named forms, and the text input box of the Qt interface.
#pragma once

#include "platform/qt/registro_forms_qt.h"

namespace idraven {

// Also installs the text input box (chiedi_testo_qt).
void registra_forms_dialoghi_cad(mappa_form& forms);

}  // namespace idraven
