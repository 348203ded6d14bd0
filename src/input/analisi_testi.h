// The text analysis driver.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

extern vettore<std::uint8_t, 200> flag_comandi;  // flags of the text interpretation

// Position of the drawing text being analysed.
extern double x_testo_corrente;
extern double y_testo_corrente;
// The pump slots filled by pump texts.
extern std::uint16_t num_pompe_testi;

void azzera_flag_comandi();

}  // namespace idraven
