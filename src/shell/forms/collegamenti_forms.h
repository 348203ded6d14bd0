// Where each group of forms makes itself known: the forms it shows by name
// (interfaccia_utente::mostra_form). Each group keeps its own definitions beside its forms.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace idraven {

using mappa_form = std::map<std::string, void (*)()>;

// Named forms of each group (called once, when the first form is asked for).
void registra_forms_editor_cad(mappa_form& forms);      // cad/forms/collegamenti_editor_cad.cpp
void registra_forms_dialoghi_cad(mappa_form& forms);    // cad/forms/collegamenti_dialoghi_cad.cpp
void registra_forms_vista_cad(mappa_form& forms);       // cad/forms/collegamenti_vista_cad.cpp
void registra_forms_tabelle(mappa_form& forms);         // editors/forms/collegamenti_tabelle.cpp
void registra_forms_editori(mappa_form& forms);         // editors/forms/collegamenti_editori.cpp
void registra_forms_psicro(mappa_form& forms);          // tools/forms/collegamenti_psicro.cpp
void registra_forms_perdite(mappa_form& forms);         // tools/forms/collegamenti_perdite.cpp
void registra_forms_shell(mappa_form& forms);           // shell/forms/collegamenti_shell.cpp
void registra_forms_documentazione(mappa_form& forms);  // shell/forms/collegamenti_documentazione.cpp
void registra_forms_web(mappa_form& forms);             // shell/forms/collegamenti_web.cpp

// The text input box of the Qt interface (interfaccia_utente::chiedi_testo).
std::optional<std::string> chiedi_testo_qt(
    const std::string& titolo, const std::string& richiesta,
    const std::string& proposta);  // cad/forms/collegamenti_dialoghi_cad.cpp
// The universal chooser of the Qt interface for every list kind but the path list
// (interfaccia_utente::scegli_da_lista).
int scegli_da_lista_qt(int tipo_elenco);  // editors/forms/collegamenti_tabelle.cpp

}  // namespace idraven
