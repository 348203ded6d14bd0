#include <QAction>
#include <QMenu>

#include "platform/qt/interfaccia_qt.h"
#include "shell/forms/collegamenti_forms.h"
#include "shell/forms/tprincip.h"
#include "tools/forms/ttith2o.h"
#include "tools/forms/ttituno.h"

namespace idraven {

void registra_forms_perdite(mappa_form& forms) {
    forms["TTITH2O"] = apri_ttith2o;
    forms["TTITUNO"] = apri_ttituno;
}

void voci_menu_perdite(Tprincip& principale) {
    // UTILITY: the two calculators come before the runs of the examples
    for (const auto& [testo, form] :
         {std::pair{"Perdite di carico", "TTITH2O"}, std::pair{"perdite di carico canali", "TTITUNO"}}) {
        auto* voce = new QAction(testo, &principale);
        principale.UTILITY1->insertAction(principale.ESEMPI_ESTESI1, voce);
        const std::string nome = form;
        QObject::connect(voce, &QAction::triggered, &principale,
                         protetta([nome] { mostra_form_o_avviso(nome); }));
    }
}

}  // namespace idraven
