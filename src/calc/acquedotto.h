// Aqueduct data and demand curve.
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/vettore.h"

namespace idraven {

extern std::int16_t ora_domanda;  // hour of the demand curve being computed, 0 none

// Number of families and simultaneity coefficient (per mille), records 1..100.
struct ttabella_acquedotto {
    vettore<std::uint16_t, 100, 0> famiglie{};
    vettore<std::uint16_t, 100, 0> coefficiente{};
};
extern ttabella_acquedotto tabella_acquedotto;
extern vettore<std::int32_t, 24> domanda_oraria;  // % of the maximum, hours 1..24

// acquedotto.txt: pairs of lines until the end of the file; records beyond the 100th
// overwrite record 100. A missing file or an incomplete record is reported and the table
// stays as it was.
void leggi_acquedotto(const std::filesystem::path& percorso);
// domanda_acquedotto.txt: 24 lines; lines beyond the 24th overwrite hour 24. A missing or
// shorter file is reported and the demand stays as it was.
void leggi_domanda_acquedotto(const std::filesystem::path& percorso);

}  // namespace idraven
