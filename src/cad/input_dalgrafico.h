// The element-data dialog: the data of one user or element asked in a table and composed
// into a command text.
#pragma once

#include <cstdint>

namespace idraven {

// The element asked: the command code of the user or element (1..9, 17, 18, 91).
extern std::uint16_t tipo_elemento;

// Shows the dialog Tchiedodati for the element; its composed command is left in
// testo_comando, which stays empty when the table gives no command (the caller then places
// or changes nothing). False when the user cancelled ("&Annulla"), when the dialog is not
// available, or for a kind that has no table (nothing is shown and testo_comando is
// emptied). The value is not used.
bool chiedi_dati_elemento(std::uint16_t tipo, double valore);

}  // namespace idraven
