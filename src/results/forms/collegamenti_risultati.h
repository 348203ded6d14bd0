// The result windows that the engine and the results open by name, and the pictures of the
// screen for the outputs.
#pragma once

#include "platform/qt/registro_forms_qt.h"

namespace idraven {

// The piezometric line, the pump charts of the network and the aqueduct's demand chart.
void registra_forms_risultati(mappa_form& forms);

// Installs the capture for salva_schermata_jpg and the drawing of the window in front for
// salva_immagine_documento_jpg (results/cattura_schermo.h).
void installa_cattura_schermo_qt();

}  // namespace idraven
