#include <QAction>
#include <QMenu>

#include "editors/forms/timmettonodi.h"
#include "editors/forms/tlistdlg.h"
#include "editors/forms/ttesto_gest.h"
#include "platform/qt/interfaccia_qt.h"
#include "shell/forms/collegamenti_forms.h"
#include "shell/forms/tprincip.h"

namespace idraven {

void registra_forms_tabelle(mappa_form& forms) {
    forms["Timmettonodi"] = apri_timmettonodi;
    forms["Ttesto_gest"] = apri_ttesto_gest;
}

void voci_menu_tabelle(Tprincip& principale) {
    auto voce = [&principale](QMenu* menu, const char* testo, void (*apri)()) {
        QAction* a = menu->addAction(QString::fromUtf8(testo));
        QObject::connect(a, &QAction::triggered, &principale, protetta([apri] { apri(); }));
    };
    voce(principale.DATI1, "TUBAZIONI", apri_tabella_tubazioni);
    voce(principale.DATI1, "SERIE TUBAZIONI", apri_tabella_serie_tubi);
    voce(principale.DATI1, "SERIE VALVOLE", apri_tabella_serie_valvole);
    voce(principale.DATI1, "SERIE DETENTORI", apri_tabella_serie_detentori);
    voce(principale.DATI1, "IDRANTI", apri_tabella_idranti);
    voce(principale.DATI1, "UTENZE GENERICHE", apri_tabella_utenze_generiche);
    voce(principale.DATI1, "ACCIDENTALITA ARIA", apri_tabella_accidentalita_aria);
    voce(principale.DATI1, "CURVA DOMANDA ACQUEDOTTO", apri_tabella_curva_domanda);
    voce(principale.DATI1, "TABELLA ACQUEDOTTI", apri_tabella_acquedotto);
    voce(principale.DATI1, "Associazione diametri in pollici  e mmm", mostra_tabella_diametri_pollici);
    voce(principale.DATI1, "corrispondenza codici letterali  diametri ", apri_tabella_diametri_antincendio);
    voce(principale.DATI1, "K formula perdite antincendio", apri_tabella_kantincendio);
    voce(principale.ARCHIVI1, "lunghezze equivalenti antincendio", apri_tabella_lunghezze_antincendio);
    voce(principale.ARCHIVI1, "lunghezze equivalenti aria compressa", apri_tabella_lunghezze_aria_compressa);
}

int scegli_da_lista_qt(int tipo_elenco) { return apri_tlistdlg(tipo_elenco); }

}  // namespace idraven
