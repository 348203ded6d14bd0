#include "shell/forms/collegamenti_forms.h"
#include "shell/forms/tform_gen.h"
#include "shell/forms/tform_progetti.h"
#include "shell/forms/tformexempi.h"

namespace idraven {

void registra_forms_shell(mappa_form& forms) {
    forms["TForm_progetti"] = apri_tform_progetti;
    forms["TFORM_GEN"] = apri_tform_gen;
    forms["Tformexempi"] = apri_tformexempi;
}

}  // namespace idraven
