/*
 * Keeps the installed editor services in one optional-services point, giving editor_assente when
 * none are installed.
 */
#include "input/servizi_editor.h"

#include "base/servizi.h"

namespace idraven {

namespace {

constinit punto_servizi_facoltativi<servizi_editor, editor_assente> punto;

}  // namespace

servizi_editor& servizi_dell_editor() { return punto(); }

servizi_editor* installa_servizi_editor(servizi_editor* servizi) { return punto.installa(servizi); }

}  // namespace idraven
