/*
 * Registers the drawing's three dialogs by form name and installs the text input box behind
 * chiedi_testo_qt.
 */
#include "cad/forms/collegamenti_dialoghi_cad.h"

#include "cad/forms/tchiedodati.h"
#include "cad/forms/tform_img.h"
#include "cad/forms/tform_input.h"
#include "cad/forms/timageform.h"

namespace idraven {

void registra_forms_dialoghi_cad(mappa_form& forms) {
    forms["Tchiedodati"] = apri_tchiedodati;
    forms["TImageForm"] = apri_timageform;
    forms["TForm_img"] = apri_tform_img;
    // The Qt box takes the proposal before the request, so the last two arguments are swapped
    // here.
    installa_chiedi_testo_qt(
        [](const std::string& titolo, const std::string& richiesta, const std::string& proposta) {
            return chiedi_testo_tform_input(titolo, proposta, richiesta);
        });
}

}  // namespace idraven
