#include "input/valori_comandi.h"

namespace idraven {

vettore<double, 4> parametri_xyzw;

}  // namespace idraven
