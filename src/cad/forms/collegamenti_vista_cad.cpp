#include "cad/forms/collegamenti_vista_cad.h"

#include "cad/forms/tcad_form1.h"
#include "cad/forms/tcostruisco.h"

namespace idraven {

namespace {

// The result view for the network in memory: a new showing each time it opens.
void apri_tcad_form1() {
    Tcad_form1& vista = Tcad_form1::istanza();
    vista.vai_attivazione();
    vista.exec();
}

}  // namespace

void registra_forms_vista_cad(mappa_form& forms) {
    forms["Tcad_form1"] = apri_tcad_form1;
    forms["Tcostruisco"] = [] { (new Tcostruisco())->exec(); };
}

}  // namespace idraven
