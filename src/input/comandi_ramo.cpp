#include "input/comandi_ramo.h"

namespace idraven {

// The branch and node commands are not interpreted yet: the specific pass reaches here for
// every text.
void esamina_testo_specifico(std::string_view, double, double) {}

}  // namespace idraven
