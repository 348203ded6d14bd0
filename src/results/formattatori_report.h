// Number formatters of the result tables of the listing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/formato_numeri.h"
#include "base/testo.h"
#include "base/unita_pressione.h"
#include "components/tubazioni.h"

namespace idraven {

// 1 while the tables of the real calculation are written, 0 for the nominal ones.
extern std::uint8_t calcolo_reale;

// testo_valore_larghezza in at least a + b + 1 characters (b sets the width only).
stringa testo_valore_cifre(int a, int b, double x);

// p (Pa) in unit u (0 bar, 1 kPa, 2 Pa, 3 mH2O, 4 mmH2O) through testo_valore_larghezza(7);
// air-duct and building-drainage networks always Pa with 1 decimal in 6 characters.
stringa testo_pressione_unita(std::uint8_t u, double p);

// The label of unit u ("bar", "kPa", "Pa", "mH2O", "mmH2O"): w > 1 padded (or cut) to w,
// w = 1 in brackets, w = 0 alone.
stringa unita_pressione_colonna(std::uint8_t u, int w);

// Heating networks: t + " calcolo reale" or t + " calcolo nominale" after calcolo_reale;
// "" for every other kind.
stringa titolo_calcolo(std::string_view t);

}  // namespace idraven
