/*
 * Holds the installed view services in one slot whose default type is vista_senza_finestre; the
 * base editor redraw only calls disegna_cad on the given device.
 */
#include "cad/servizi_vista.h"

#include "base/servizi.h"
#include "cad/supercad.h"

namespace idraven {

namespace {

constinit punto_servizi_facoltativi<servizi_vista, vista_senza_finestre> punto;

}  // namespace

void servizi_vista::ridisegna_editor(int dispositivo) { disegna_cad(dispositivo); }

servizi_vista& finestre_vista() { return punto(); }

servizi_vista* installa_servizi_vista(servizi_vista* servizi) { return punto.installa(servizi); }

}  // namespace idraven
