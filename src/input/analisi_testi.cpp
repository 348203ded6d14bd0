#include "input/analisi_testi.h"

namespace idraven {

vettore<std::uint8_t, 200> flag_comandi;
double x_testo_corrente = 0;
double y_testo_corrente = 0;
std::uint16_t num_pompe_testi = 0;

void azzera_flag_comandi() { flag_comandi.riempi(0); }

}  // namespace idraven
