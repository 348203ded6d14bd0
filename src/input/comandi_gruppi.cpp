#include "input/comandi_gruppi.h"

namespace idraven {

// The group commands are not interpreted yet: the specific pass reaches here for every text.
void esamina_testi_gruppi(std::uint16_t, std::string_view) {}

}  // namespace idraven
