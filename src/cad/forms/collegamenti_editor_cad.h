// The drawing editor as a named form.
#pragma once

#include "platform/qt/registro_forms_qt.h"

namespace idraven {

void registra_forms_editor_cad(mappa_form& forms);

}  // namespace idraven
