// Number <-> text in the C locale, as every listing and data file writes and reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/testo.h"

namespace idraven {

// Pascal Str(x:w:d): fixed point with d decimals, right-aligned in at least w characters
// (a wider value is written whole). The exact binary value is rounded to d decimals with
// ties away from zero; a value that rounds to zero shows no minus sign.
std::string str_reale(double x, int w, int d);

// Pascal Str(x:w) of a real without decimals: scientific notation, a blank or "-", the
// mantissa with w - 8 significant digits (at least 2, at most 18), "E", the exponent's sign
// and 4 digits (" 2.0E+0000" for 2 at any width up to 10), right-aligned in w.
std::string str_reale_esponenziale(double x, int w);

// x in exponent form with the given decimals (0..30), "E", the exponent's sign and at least
// 2 digits ("1.2500000000E-05"), in the C locale whatever the process's locale.
std::string testo_esponenziale(double x, int decimali);

// The fewest digits that read back as the same number, in the C locale ("0.125", "-2",
// "1e-05"): a value written as it was typed.
std::string reale_esatto(double x);

// Pascal Str(n:w): the integer right-aligned in at least w characters.
std::string str_intero(long long n, int w = 0);

// A number text in at most n characters without losing a digit: the leading blanks go
// first; a number that still does not fit becomes n "*".
std::string valore_in_caratteri(std::string_view testo, std::size_t n);

// x right-aligned in at least w characters with 3 decimals when |x| < 10, 2 below 100, 1
// below 1000 and none from 1000 on; at most 10 characters (valore_in_caratteri).
stringa testo_valore_larghezza(int w, double x);

// Strict reading of a number: the whole field (blanks around it aside) must be one.
// "," is the decimal point only when virgola_decimale is true.
std::optional<double> leggi_reale(std::string_view testo, bool virgola_decimale = false);
// A whole number: the field must be an integer literal (no decimals, no exponent).
std::optional<long long> leggi_intero(std::string_view testo);

}  // namespace idraven
