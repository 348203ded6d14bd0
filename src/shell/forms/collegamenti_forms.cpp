#include "shell/forms/collegamenti_forms.h"

#include "base/forms/tduallistdlg3.h"
#include "base/forms/toutput_rtf.h"
#include "editors/forms/tlistdlg.h"
#include "results/forms/collegamenti_risultati.h"
#include "results/forms/scelta_percorso_piezometrica.h"
#include "results/forms/tdialogo_output.h"
#include "results/forms/tmio_dialogo.h"
#include "results/riserva_piezometrica.h"

namespace idraven {

namespace {

// The path chooser for the piezometric line's paths, the universal chooser for every
// other list kind.
int scegli_da_lista_forms(int tipo_elenco) {
    if (tipo_elenco == tipo_elenco_percorsi) return scegli_percorso_piezometrica();
    return apri_tlistdlg(tipo_elenco);
}

}  // namespace

void registra_forms() {
    installa_mostra_tabulato_qt(apri_paginatore_tabulato);
    installa_mostra_visore_qt(apri_toutput_rtf);
    installa_scegli_da_lista_qt(scegli_da_lista_forms);
    mappa_form& forms = forms_registrati();
    forms["Tmio_dialogo"] = apri_tmio_dialogo;
    forms["Tdialogo_output"] = apri_tdialogo_output;
    registra_forms_risultati(forms);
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
