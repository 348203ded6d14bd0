#include "input/servizi_editor.h"

#include <utility>

namespace idraven {

namespace {

editor_assente assente;
servizi_editor* installati = nullptr;

}  // namespace

servizi_editor& servizi_dell_editor() { return installati ? *installati : assente; }

servizi_editor* installa_servizi_editor(servizi_editor* servizi) {
    return std::exchange(installati, servizi);
}

}  // namespace idraven
