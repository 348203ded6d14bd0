// The archive editors as named forms: the curve editor and the record editors.
#pragma once

#include "platform/qt/registro_forms_qt.h"

namespace idraven {

void registra_forms_editori(mappa_form& forms);

}  // namespace idraven
