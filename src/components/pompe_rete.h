// The pumps placed in the eight pump slots of the project.
#pragma once

#include <cstdint>

#include "base/vettore.h"
#include "components/pompe.h"
#include "components/ventilatori.h"

namespace idraven {

// Copies of the slot pumps; a record named "nessuna" marks an empty slot.
extern vettore<tpompa, 8> pompe_impianto;
// In air networks the slot fans (the slot's pump record then has an empty name).
extern vettore<tventilatore, 8> ventilatori_impianto;

// The first valve of series `serie` whose diameter range holds the branch's inner
// diameter; 0 when none.
void scegli_valvola_ramo(std::int32_t ramo, int serie, std::int32_t& codice);
// valvola := codice and numero_valvole := numero; nothing for branch or count 0.
void imposta_valvola_ramo(std::int32_t codice, std::int32_t ramo, int numero);
// Gives the user branches the users' valve series (a branch that has its own keeps it) and
// every branch with a series its valve, with the listing lines.
void assegna_valvole_utenze();

}  // namespace idraven
