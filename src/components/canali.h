// Air ducts: the duct record, the current duct, the altitude of the air properties, the
// barometric pressure of the duct formulas and the sheet mass of a duct.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

struct tcanale {
    std::uint16_t lato_a = 0;   // mm; the diameter of a circular duct
    std::uint16_t lato_b = 0;   // mm; 0 = circular
    std::int16_t spessore = 0;  // sheet thickness, 1/100000 m
    std::int16_t riserva = 0;
    std::uint8_t materiale = 0;  // 1 galvanised, 2 black sheet, 3 copper, 4 aluminium
    std::uint8_t classe = 0;
};

inline constexpr int max_canali = 800;
extern vettore<tcanale, max_canali> canali;
extern std::int16_t num_canali;
extern tcanale canale_corrente;

// Altitude (m) of the air density.
extern double quota_aria;

// mmHg at an altitude: the program's barometric table (pressione_atmosferica_quota).
double pressione_barometrica_quota(double quota);

// A negative code -d makes the current duct circular of d mm in galvanised sheet (its
// other fields kept); a code 1..num_canali copies its record; any other code leaves the
// current duct as it is.
void carica_canale(std::int32_t codice);
// Diameter (mm) of the duct after carica_canale: side A of a circular duct, the equivalent
// diameter 1.3 (A B)^0.625 / (A + B)^0.25 of a rectangular one.
double diametro_equivalente_canale(std::int32_t codice);
// Section in mm2 of the duct (after carica_canale).
double area_canale(std::int32_t codice);
// m/s of q m3/h (signed as q); 0 for a code below 1 or a duct without section.
double velocita_canale(std::int32_t codice, double q);
// kg/m of sheet of the duct (after carica_canale): section x density of its material
// (8000 galvanised and black sheet and any unknown material, 9000 copper, 2800 aluminium).
double massa_canale_metro(std::int32_t codice);

}  // namespace idraven
