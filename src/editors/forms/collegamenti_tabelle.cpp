#include "platform/qt/interfaccia_qt.h"
#include "shell/forms/collegamenti_forms.h"

namespace idraven {

void registra_forms_tabelle(mappa_form& forms) { (void)forms; }

void voci_menu_tabelle(Tprincip& principale) { (void)principale; }

int scegli_da_lista_qt(int tipo_elenco) {
    (void)tipo_elenco;
    funzione_non_disponibile();
    return 0;
}

}  // namespace idraven
