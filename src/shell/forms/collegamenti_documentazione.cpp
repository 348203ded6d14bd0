/*
 * Adds the help, guide, options, browser and directory forms to the registry of openers by name.
 * interfaccia_utente::mostra_form looks a form up by that key, so each key must match exactly the
 * name the callers pass.
 */
#include "shell/forms/collegamenti_forms.h"
#include "shell/forms/taiuto.h"
#include "shell/forms/tform_directory.h"
#include "shell/forms/tform_guida.h"
#include "shell/forms/tform_help_rtf.h"
#include "shell/forms/thelp_rapido.h"
#include "shell/forms/timmetto_opzioni.h"
#include "shell/forms/tmiobrowser.h"
#include "shell/forms/topzioni_form.h"

namespace idraven {

void registra_forms_documentazione(mappa_form& forms) {
    forms["Timmetto_opzioni"] = apri_timmetto_opzioni;
    forms["Topzioni_form"] = apri_topzioni_form;
    forms["Tmiobrowser"] = apri_tmiobrowser;
    forms["Tform_help_rtf"] = apri_tform_help_rtf;
    forms["Thelp_rapido"] = apri_thelp_rapido;
    forms["TForm_GUIDA"] = apri_tform_guida;
    forms["Taiuto"] = apri_taiuto;
    forms["Tform_directory"] = apri_tform_directory;
}

}  // namespace idraven
