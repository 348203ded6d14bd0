// The facts of the computer for the system information page (the page itself belongs to
// the main window: shell/forms/tprincip.h).
#pragma once

#include "shell/informazioni_sistema.h"

class QScreen;

namespace idraven {

// Screen (the given one, else the primary), default printer, file systems, heap, host,
// operating system and user, networks, address and memory of this computer.
fatti_sistema raccogli_fatti_sistema(QScreen* schermo = nullptr);

}  // namespace idraven
