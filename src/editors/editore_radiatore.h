// The radiator editor: adds a radiator model to the radiator archive or changes one, and
// rewrites radiatori.txt.
#pragma once

#include <cstdint>

#include "components/radiatori.h"
#include "editors/editori_archivi.h"

namespace idraven {

extern std::uint8_t modo_radiatore;  // 1 add, 2 modify
extern std::int32_t codice_radiatore;

// Edit1 model, Edit2 E50, Edit3 exponent, Edit4 height, Edit5 weight, Edit6 water content,
// Edit7 depth, Edit8 centre distance, Edit9 width, Edit10 connection.
class teditore_radiatore : public teditore_archivio {
public:
    int materiale_scelto = 0;  // 0 steel, 1 aluminium, 2 cast iron

    void iniziarc() override;
    // "&Accetta i dati": checks and stores, then the form closes; a refused value is
    // reported and the form stays open with what was typed.
    void processa_rad();
};

}  // namespace idraven
