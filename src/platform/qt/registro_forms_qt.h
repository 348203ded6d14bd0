// What the Qt interface reaches of the forms above it: the forms it shows by name and the
// dialogs and windows behind its services. The groups of forms fill it at start-up
// (registra_forms in shell/forms, called by the program's main block and the forms tests);
// until then a name opens nothing and an entry point does nothing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

class QTextEdit;
class QWidget;

namespace idraven {

using mappa_form = std::map<std::string, void (*)()>;

// The named forms (interfaccia_utente::mostra_form).
mappa_form& forms_registrati();

// The text input box (interfaccia_utente::chiedi_testo): nothing typed while none is set.
std::optional<std::string> chiedi_testo_qt(const std::string& titolo, const std::string& richiesta,
                                           const std::string& proposta);
void installa_chiedi_testo_qt(
    std::function<std::optional<std::string>(const std::string& titolo, const std::string& richiesta,
                                             const std::string& proposta)>
        chiedi);

// The chooser of every list kind (interfaccia_utente::scegli_da_lista): nothing chosen (0)
// while none is set.
int scegli_da_lista_qt(int tipo_elenco);
void installa_scegli_da_lista_qt(std::function<int(int tipo_elenco)> scegli);

// The listing pager (interfaccia_utente::mostra_tabulato) and the result viewer
// (interfaccia_utente::mostra_visore).
void mostra_tabulato_qt();
void installa_mostra_tabulato_qt(std::function<void()> mostra);
void mostra_visore_qt(int modo);
void installa_mostra_visore_qt(std::function<void(int modo)> mostra);

// The main window open now, with the text panel where the program writes its lines;
// both nullptr when there is none.
struct finestra_principale_qt {
    QWidget* finestra = nullptr;
    QTextEdit* pannello = nullptr;
};
finestra_principale_qt trova_finestra_principale_qt();
void installa_finestra_principale_qt(std::function<finestra_principale_qt()> trova);

}  // namespace idraven
