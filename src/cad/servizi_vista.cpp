#include "cad/servizi_vista.h"

#include <utility>

#include "cad/supercad.h"

namespace idraven {

namespace {

vista_senza_finestre senza_finestre;
servizi_vista* installati = nullptr;

}  // namespace

void servizi_vista::ridisegna_editor(int dispositivo) { disegna_cad(dispositivo); }

servizi_vista& finestre_vista() { return installati ? *installati : senza_finestre; }

servizi_vista* installa_servizi_vista(servizi_vista* servizi) { return std::exchange(installati, servizi); }

}  // namespace idraven
