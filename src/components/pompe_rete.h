// The pumps placed in the eight pump slots of the project.
#pragma once

#include "base/vettore.h"
#include "components/pompe.h"

namespace idraven {

// Copies of the slot pumps; a record named "nessuna" marks an empty slot.
extern vettore<tpompa, 8> pompe_impianto;

}  // namespace idraven
