// The drawing editor's dialogs and state as the network input calls them: the element-data
// dialog of the command composition and the return to insert mode after an operation on
// the selection. The drawing editor's registrar installs them at start-up; until then
// editor_assente stands in: the dialog asks nothing, the editor's state stays.
#pragma once

#include <cstdint>

namespace idraven {

class servizi_editor {
public:
    virtual ~servizi_editor() = default;
    // The element-data dialog for the users and elements (codes 1..9, 17, 18, 91); false
    // when nothing was entered.
    virtual bool chiedi_dati_elemento(std::uint16_t tipo, double valore) {
        (void)tipo;
        (void)valore;
        return false;
    }
    // The editor back to insert mode with the line command, its buttons repainted.
    virtual void torna_a_inserimento() {}
};

// The do-nothing editor.
class editor_assente : public servizi_editor {};

servizi_editor& servizi_dell_editor();
// Installs the services (not owned); nullptr goes back to editor_assente. Returns the ones
// installed before (nullptr when none were).
servizi_editor* installa_servizi_editor(servizi_editor* servizi);

}  // namespace idraven
