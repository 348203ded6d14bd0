// The element-data dialog: the data of one user or element asked in a table and composed
// into a command text.
#pragma once

#include <cstdint>

namespace idraven {

// The element asked: the command code of the user or element (1..9, 17, 18, 91).
extern std::uint16_t tipo_elemento;

// Shows the dialog Tchiedodati for the element; its composed command is left in
// testo_comando. False when the user cancelled or the dialog is not available. The value is
// not used.
bool chiedi_dati_elemento(std::uint16_t tipo, double valore);

}  // namespace idraven
