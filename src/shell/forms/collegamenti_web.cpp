#include "platform/qt/http_qt.h"
#include "shell/forms/collegamenti_forms.h"
#include "shell/forms/tform17.h"
#include "shell/forms/tform_elenco.h"
#include "shell/forms/tnews.h"

namespace idraven {

void registra_forms_web(mappa_form& forms) {
    // the web commands use the Qt client from the start of the program
    installa_http_qt();
    forms["Tnews"] = apri_tnews;
    forms["TForm17"] = apri_tform17;
    forms["Tform_elenco"] = apri_tform_elenco;
}

}  // namespace idraven
