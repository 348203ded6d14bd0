/*
 * Connects the core to the Qt forms at start-up. registra_forms installs the window services, the
 * progress window, the screen capture, the listing and viewer openers and the list chooser. It
 * then fills the shared registry with two dialogs of its own and each group's registrations.
 * finestre_qt puts the core's window requests on the chart form, the main window's timers, a page
 * window and the text form.
 */
#include "shell/forms/collegamenti_forms.h"

#include "base/forms/tduallistdlg3.h"
#include "base/forms/tform6.h"
#include "base/forms/tform8.h"
#include "base/forms/toutput_rtf.h"
#include "base/forms/tutil_form.h"
#include "base/servizi_finestre.h"
#include "editors/forms/tlistdlg.h"
#include "results/forms/collegamenti_risultati.h"
#include "results/forms/scelta_percorso_piezometrica.h"
#include "results/forms/tdialogo_output.h"
#include "results/forms/tmio_dialogo.h"
#include "results/riserva_piezometrica.h"
#include "shell/forms/tform_avanz.h"
#include "shell/forms/tprincip.h"

namespace idraven {

namespace {

// The path chooser for the piezometric line's paths, the universal chooser for every
// other list kind.
int scegli_da_lista_forms(int tipo_elenco) {
    // Only the paths list gets its own chooser; every other kind goes to the universal list
    // dialog.
    if (tipo_elenco == tipo_elenco_percorsi) return scegli_percorso_piezometrica();
    return apri_tlistdlg(tipo_elenco);
}

// The windows that are open: the chart window, the main window's timers, a new page window,
// the text window.
class finestre_qt : public servizi_finestre {
public:
    void mostra_grafico() override {
        // Shown modally; nothing happens when no chart window is open.
        if (TForm8* finestra = TForm8::aperta()) finestra->exec();
    }
    void abilita_timer_principali(bool attivi) override {
        // Reaches the main window through the finder that registra_forms_shell installs; when the
        // finder gives no Tprincip, the timers are left as they are.
        if (auto* principale = qobject_cast<Tprincip*>(trova_finestra_principale_qt().finestra))
            principale->abilita_timer(attivi);
    }
    void mostra_pagina_testo(const std::string& titolo) override { mostra_finestra_pagina(titolo); }
    void riga_finestra_testo(const std::string& riga) override {
        if (Tutil_form* finestra = Tutil_form::aperta()) finestra->scrivi_riga(QString::fromStdString(riga));
    }
};

}  // namespace

void registra_forms() {
    // Static, so the object handed to installa_servizi_finestre outlives every later call through
    // it.
    static finestre_qt finestre;
    installa_servizi_finestre(&finestre);
    installa_finestra_avanzamento();
    installa_cattura_schermo_qt();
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
