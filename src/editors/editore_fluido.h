// The fluid editor: adds a fluid to the fluid archive or changes one, and rewrites
// fluidi.txt.
#pragma once

#include <cstdint>

#include "components/fluidi.h"
#include "editors/editori_archivi.h"

namespace idraven {

extern std::uint8_t modo_fluido;     // 1 add, 2 modify
extern std::uint16_t codice_fluido;  // 1-based
extern tfluido fluido_lavoro;        // the record being edited; kept between openings

class teditore_fluido : public teditore_archivio {
public:
    int formula_scelta = 0;  // the hidden loss-formula group, 0-based

    void iniziarc() override;
    // "&Accetto i dati": checks and stores, then the form closes; a refused value is
    // reported and the form stays open with what was typed.
    void processo_dati();
};

}  // namespace idraven
