#include "components/pompe_rete.h"

namespace idraven {

vettore<tpompa, 8> pompe_impianto;

}  // namespace idraven
