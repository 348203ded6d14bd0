/*
 * Registers the three result windows under the names the engine and results use to open them, then
 * hands the results code the Qt functions that capture the screen and draw the window in front.
 */
#include "results/forms/collegamenti_risultati.h"

#include "calc/acquedotto.h"
#include "calc/verifica_percorsi.h"
#include "platform/qt/cattura_schermo_qt.h"
#include "results/cattura_schermo.h"
#include "results/riserva_piezometrica.h"

namespace idraven {

void registra_forms_risultati(mappa_form& forms) {
    forms["mostra_piezometrica"] = mostra_piezometrica;
    forms["grafici_pompe_rete"] = grafici_pompe_rete;
    forms["grafico_domanda_acquedotto"] = grafico_domanda_acquedotto;
}

void installa_cattura_schermo_qt() {
    installa_cattura_schermo(cattura_schermo_qt);
    installa_disegno_documento(disegno_documento_qt);
}

}  // namespace idraven
