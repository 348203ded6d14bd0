#include "components/pompe_rete.h"

namespace idraven {

vettore<tpompa, 8> pompe_impianto;
vettore<tventilatore, 8> ventilatori_impianto;

}  // namespace idraven
