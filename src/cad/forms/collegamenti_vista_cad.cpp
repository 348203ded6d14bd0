/*
 * Connects the core's view services to the Qt windows. finestre_cad_qt answers each request
 * through the editor or result view open at that moment. With no such window a request does
 * nothing or answers false, except the editor redraw, which falls back to the base class.
 * registra_forms_vista_cad installs one instance and names the view and build forms.
 */
#include "cad/forms/collegamenti_vista_cad.h"

#include "base/dispositivo_grafico.h"
#include "cad/forms/tcad_form.h"
#include "cad/forms/tcad_form1.h"
#include "cad/forms/tcostruisco.h"
#include "cad/servizi_vista.h"
#include "cad/vista_risultati.h"

namespace idraven {

namespace {

// The result view for the network in memory: a new showing each time it opens.
void apri_tcad_form1() {
    // The same window is reused; vai_attivazione resets it before the modal loop.
    Tcad_form1& vista = Tcad_form1::istanza();
    vista.vai_attivazione();
    vista.exec();
}

// The editor and the view windows that are open; without them, the core's own defaults.
class finestre_cad_qt : public servizi_vista {
public:
    void aggiorna_editor() override {
        if (Tcad_form* editor = Tcad_form::aperto()) editor->aggiorna_controlli();
    }
    void ridisegna_editor(int dispositivo) override {
        if (Tcad_form* editor = Tcad_form::aperto())
            editor->ridisegna(dispositivo);
        else
            servizi_vista::ridisegna_editor(dispositivo);
    }
    void chiudi_vista() override {
        if (Tcad_form1* vista = Tcad_form1::aperta()) vista->accept();
    }
    void cursore_vista(bool aiuto) override {
        if (Tcad_form1* vista = Tcad_form1::aperta())
            vista->setCursor(aiuto ? Qt::WhatsThisCursor : Qt::CrossCursor);
    }
    void ridisegna_vista_tasti() override {
        if (Tcad_form1* vista = Tcad_form1::aperta())
            vista->su_tela([] { disegna_vista(dispositivo_disegno > 2 ? 2 : dispositivo_disegno); });
    }
    bool inizia_stampa_vista(int dispositivo) override {
        Tcad_form1* vista = Tcad_form1::aperta();
        return vista && vista->inizia_stampa(dispositivo);
    }
    void termina_stampa_vista(int dispositivo) override {
        if (Tcad_form1* vista = Tcad_form1::aperta()) vista->termina_stampa(dispositivo);
    }
};

}  // namespace

void registra_forms_vista_cad(mappa_form& forms) {
    // Static, so the pointer handed to installa_servizi_vista stays valid for the whole program.
    static finestre_cad_qt finestre;
    installa_servizi_vista(&finestre);
    forms["Tcad_form1"] = apri_tcad_form1;
    // Each opening creates a new build window.
    forms["Tcostruisco"] = [] { (new Tcostruisco())->exec(); };
}

}  // namespace idraven
