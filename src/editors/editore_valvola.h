// The valve editor: adds a valve to the valve archive or changes one, and rewrites
// valvolame.txt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "components/valvole.h"
#include "editors/editori_archivi.h"

namespace idraven {

extern std::uint8_t modo_valvola;  // 1 add, 2 modify
extern std::int16_t codice_valvola;

// Edit1 description, Edit2 series, Edit3 Dmin, Edit4 Dmax, Edit6 GDE, Edit7 exponent M,
// Edit8 K (Kv when M is 0).
class teditore_valvola : public teditore_archivio {
public:
    void iniziarc() override;
    // The 13 inch designations and the valve series names of the two lists.
    static std::vector<std::string> voci_diametri();
    static std::vector<std::string> voci_serie();
    void aggdiametri(int voce);
    void scelgo_serie(int voce);
    // "&Accetto i dati": stores and closes, or shows the error and stays open.
    void processa_dati();
};

}  // namespace idraven
