// The archive editors as named forms: the curve editor and the record editors.
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

#include "base/grafaria.h"
#include "base/interfaccia_utente.h"
#include "base/utilita.h"
#include "components/detentori.h"
#include "components/diffusori.h"
#include "components/discontinuita.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/radiatori.h"
#include "components/valvole.h"
#include "components/ventilatori.h"
#include "editors/curve_interpolazione.h"
#include "editors/editore_detentore.h"
#include "editors/editore_discontinuita.h"
#include "editors/editore_fluido.h"
#include "editors/editore_radiatore.h"
#include "editors/editore_valvola.h"
#include "editors/forms/tgriglia_input.h"
#include "editors/forms/tingrdisc.h"
#include "editors/forms/tingrflu.h"
#include "editors/forms/tinputdetent.h"
#include "editors/forms/tinputradiat.h"
#include "editors/forms/tinpvalv.h"
#include "editors/griglia_input.h"
#include "platform/qt/interfaccia_qt.h"
#include "platform/qt/risorse_qt.h"
#include "shell/forms/collegamenti_forms.h"
#include "shell/forms/tprincip.h"

namespace idraven {

void registra_forms_editori(mappa_form& forms) {
    forms["Tgriglia_input"] = apri_tgriglia_input;
    forms["TINGRflu"] = apri_tingrflu;
    forms["TINputradiat"] = apri_tinputradiat;
    forms["tinputdetent"] = apri_tinputdetent;
    forms["TINpvalv"] = apri_tinpvalv;
    forms["TINGRdisc"] = apri_tingrdisc;
}

void voci_menu_editori(Tprincip& principale) { (void)principale; }

}  // namespace idraven
