#include "input/analisi_testi.h"

namespace idraven {

vettore<std::uint8_t, 200> flag_comandi;

void azzera_flag_comandi() { flag_comandi.riempi(0); }

}  // namespace idraven
