#include "calc/geometria_rete.h"

namespace idraven {

vettore<std::uint8_t, 5000> nodi_visitati;
std::int32_t num_ingressi = 0;

}  // namespace idraven
