// Texts of the characteristic curves of pumps, fans and fan-coils as equations in the flow
// Q, for the listing and the component sheets. Each text is at most 80 characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/testo.h"

namespace idraven {

// A fitted curve's coefficient (pumps, fans, fan-coils, diffusers, irrigators): a finite
// number within +-coefficiente_curva_massimo, for the archive readers and the curve editor
// alike. A fit beyond it is not a curve that the points can give.
inline constexpr double coefficiente_curva_massimo = 1e10;
bool coefficiente_curva_ammesso(double v);
// The refusal of a fit with a coefficient that is not such a number.
std::string testo_coefficiente_non_ammesso();
// The next archive line as such a coefficient; any other line throws errore_riga_archivio
// naming the file, the line and what it holds (cosa).
double leggi_coefficiente_curva(const std::string& cosa);

// The text followed by the power of Q of index i: nothing for 1, "Q", "Q^2", "Q^3", "Q^4"
// for 2..5.
std::string termine_polinomio(int i, std::string_view testo);
// The term of index i with coefficient v: its sign ("+" only above 0) and at most 9
// characters of |v| with 6 decimals, then the power of Q. A value that this would show
// without its leading digits or without a significant digit (|v| of 1e9 and above, or
// below 0.001 and not 0) is written in exponent form, 4 significant digits.
std::string testo_termine_polinomio(double v, int i);

// Loads fan-coil `codice`; kind 1 its output polynomial (W against the water flow in l/h),
// kind 2 its water-side loss law k Q^n (m); another kind gives "".
stringa testo_polinomio(std::int32_t codice, int tipo);
// Loads pump `codice`; the text of its curve: kind 0 the head at s % of the speed (s of 0
// or 100: the base curve), 1 the head of n pumps in parallel, 2 of n in series (n below 2:
// one pump), 3 the efficiency, 4 the required NPSH. A curve the pump lacks gives "". The
// heads of kinds 0..2 are multiplied by `scala` (metres of the pumped liquid to metres of
// water column).
stringa testo_equazione_pompa(std::int32_t codice, int tipo, std::int32_t n, std::int32_t s,
                              double scala = 1);
// The same text written as a line of the listing.
void scrivi_equazione_pompa(std::int32_t codice, int tipo, std::int32_t n, std::int32_t s, double scala = 1);
// Loads fan `codice`; kind 0 its pressure curve, kind 3 its efficiency curve. A fan without
// efficiency curve, another kind or n of 2 or more give "".
stringa testo_equazione_ventilatore(std::int32_t codice, int tipo, std::int32_t n);

}  // namespace idraven
