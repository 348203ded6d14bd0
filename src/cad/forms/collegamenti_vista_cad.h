// The result view and the network build window as named forms.
#pragma once

#include "platform/qt/registro_forms_qt.h"

namespace idraven {

void registra_forms_vista_cad(mappa_form& forms);

}  // namespace idraven
