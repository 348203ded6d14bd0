// The table forms as named forms.
#pragma once

#include "platform/qt/registro_forms_qt.h"

namespace idraven {

void registra_forms_tabelle(mappa_form& forms);

}  // namespace idraven
