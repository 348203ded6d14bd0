// Number formatters of the result tables of the listing.
#pragma once

#include <string>
#include <string_view>

#include "base/testo.h"

namespace idraven {

// A number text in at most n characters without losing a digit: the leading blanks go
// first; a number that still does not fit becomes n "*".
std::string valore_in_caratteri(std::string_view testo, std::size_t n);

// x right-aligned in at least w characters with 3 decimals when |x| < 10, 2 below 100, 1
// below 1000 and none from 1000 on; at most 10 characters (valore_in_caratteri).
stringa testo_valore_larghezza(int w, double x);

// The material class of a pipe series: 1 "ghisa", 2 "acciaio", 3 "inox,rame", 4 "plastica";
// "" for any other class.
string20 nome_classe_materiale(int classe);

}  // namespace idraven
