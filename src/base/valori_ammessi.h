// The typed values checked against their range, and the texts of their messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace idraven {

// A limit as the messages write it: at most 6 decimals, trailing zeros removed.
std::string testo_limite(double x);

// "valori ammessi da 0.5 a 1000" ("numeri interi da 1 a 1000" for whole numbers), the limits
// without trailing zeros.
std::string testo_valori_ammessi(double minimo, double massimo, bool intero = false);

// A typed value of a field against its range. The number when it reads (strictly, "," as
// the decimal point only when asked) and lies in minimo..massimo (a whole number when
// asked); else nothing, and messaggio names the field, what is wrong and the range. An
// empty text is refused as missing.
std::optional<double> valore_ammesso(std::string_view campo, std::string_view testo, double minimo,
                                     double massimo, std::string& messaggio, bool intero = false,
                                     bool virgola_decimale = false);

}  // namespace idraven
