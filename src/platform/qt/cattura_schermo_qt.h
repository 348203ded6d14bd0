// The screen capture of the outputs on Qt: the screen read through QScreen or, where the
// platform does not let a program read it (offscreen, some Wayland sessions), the picture
// of the program's window in front.
#pragma once

namespace idraven {

// Installs the capture for salva_schermata_jpg (results/cattura_schermo.h).
void installa_cattura_schermo_qt();

}  // namespace idraven
