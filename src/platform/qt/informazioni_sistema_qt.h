// The facts of the computer for the system information page, and the page itself on the
// main window.
#pragma once

#include "shell/informazioni_sistema.h"

class QScreen;

namespace idraven {

class Tprincip;

// Screen (the given one, else the primary), default printer, file systems, heap, host,
// operating system and user, networks, address and memory of this computer.
fatti_sistema raccogli_fatti_sistema(QScreen* schermo = nullptr);

// INFO > "Informazioni sistema": the page in the main window's second text box, with its
// exit button; both stay until that button hides them.
void mostra_informazioni_sistema(Tprincip& finestra);

}  // namespace idraven
