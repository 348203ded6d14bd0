// The universal chooser's parameters.
#pragma once

#include <cstdint>

namespace idraven {

extern std::uint8_t tipo_scelta;            // list kind the chooser shows
extern std::int32_t indice_preselezionato;  // 1-based row selected when the list opens, 0 none
// The value of the chosen row: the record code (for kind 100 the command code, for kind 101
// the recent entry), 0 none. The chart painters of archive components read it as the code
// of the component to draw.
extern std::int32_t indice_scelto;
// What the chooser leaves besides the chosen row: the value of its number box (1 unless the
// user changed it), the two geometric parameters of an air-duct fitting, and 1 when the user
// left without choosing (the element-data dialog sets it too).
extern std::uint16_t numero_scelto;
extern double parametro_discontinuita_1;
extern double parametro_discontinuita_2;
extern std::uint8_t scelta_annullata;

}  // namespace idraven
