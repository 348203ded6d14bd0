#include "shell/forms/collegamenti_forms.h"

#include "base/forms/tduallistdlg3.h"
#include "base/forms/toutput_rtf.h"
#include "results/forms/tdialogo_output.h"
#include "results/forms/tmio_dialogo.h"

namespace idraven {

void registra_forms() {
    installa_mostra_tabulato_qt(apri_paginatore_tabulato);
    installa_mostra_visore_qt(apri_toutput_rtf);
    mappa_form& forms = forms_registrati();
    forms["Tmio_dialogo"] = apri_tmio_dialogo;
    forms["Tdialogo_output"] = apri_tdialogo_output;
    registra_forms_editor_cad(forms);
    registra_forms_dialoghi_cad(forms);
    registra_forms_vista_cad(forms);
    registra_forms_tabelle(forms);
    registra_forms_editori(forms);
    registra_forms_shell(forms);
    registra_forms_documentazione(forms);
    registra_forms_web(forms);
}

}  // namespace idraven
