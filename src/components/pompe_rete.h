// The pumps placed in the eight pump slots of the project.
#pragma once

#include "base/vettore.h"
#include "components/pompe.h"
#include "components/ventilatori.h"

namespace idraven {

// Copies of the slot pumps; a record named "nessuna" marks an empty slot.
extern vettore<tpompa, 8> pompe_impianto;
// In air networks the slot fans (the slot's pump record then has an empty name).
extern vettore<tventilatore, 8> ventilatori_impianto;

}  // namespace idraven
