// Where each group of forms makes itself known: the forms it shows by name
// (interfaccia_utente::mostra_form) and the entry points of the Qt interface it provides,
// all in the registry of platform/qt. Each group keeps its own definitions beside its forms.
#pragma once

#include "cad/forms/collegamenti_dialoghi_cad.h"
#include "cad/forms/collegamenti_editor_cad.h"
#include "cad/forms/collegamenti_vista_cad.h"
#include "editors/forms/collegamenti_editori.h"
#include "editors/forms/collegamenti_tabelle.h"
#include "platform/qt/registro_forms_qt.h"

namespace idraven {

// Named forms of each group above the editors (the shell's group also installs the main
// window, trova_finestra_principale_qt).
void registra_forms_psicro(mappa_form& forms);          // tools/forms/collegamenti_psicro.cpp
void registra_forms_perdite(mappa_form& forms);         // tools/forms/collegamenti_perdite.cpp
void registra_forms_shell(mappa_form& forms);           // shell/forms/collegamenti_shell.cpp
void registra_forms_documentazione(mappa_form& forms);  // shell/forms/collegamenti_documentazione.cpp
void registra_forms_web(mappa_form& forms);             // shell/forms/collegamenti_web.cpp

// Every group up to the shell's own, with the viewers of the listing and the results, the
// choosers and the main window, in the registry; and the windows the core calls
// (servizi_finestre, servizi_vista, the progress window, the screen capture). Once at
// start-up, before any form is asked for.
void registra_forms();  // shell/forms/collegamenti_forms.cpp
// The tools' groups, which sit above the shell.
void registra_forms_strumenti();  // tools/forms/collegamenti_strumenti.cpp

}  // namespace idraven
