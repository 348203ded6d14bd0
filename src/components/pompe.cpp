#include "components/pompe.h"

namespace idraven {

double npsh_disponibile = 0;
double npsh_richiesto = 0;

}  // namespace idraven
