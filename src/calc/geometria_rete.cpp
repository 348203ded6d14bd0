#include "calc/geometria_rete.h"

namespace idraven {

vettore<std::uint8_t, 5000> nodi_visitati;
vettore<std::uint8_t, 5000> rami_visitati;
std::int32_t num_ingressi = 0;
std::uint16_t ingresso_corrente = 0;

}  // namespace idraven
