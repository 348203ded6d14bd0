// The help documents of the documentation folder.
#pragma once

#include <cstdint>
#include <string>

namespace idraven {

// The name (without folder) of the help document last chosen; empty when none.
extern std::string file_help;

// The formulas of the gas loss laws, as listing lines.
void stampa_formule_perdite_gas();
// The equivalent lengths of the gas fittings, natural gas then LPG; registra 1 enters both
// tables in the table index.
void stampa_lunghezze_equivalenti_gas(std::uint8_t registra);

}  // namespace idraven
