// The cells of the listing's indexed tables as a reader cuts them at their column starts.
#pragma once

#include <string>
#include <string_view>

#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"

namespace idraven::test {

// The text of cell c (0-based) of listing line k (1-based, in righe_visore) of table t,
// without its style mark and the blanks round it.
inline std::string testo_cella(const ttabella_tabulato& t, int k, int c) {
    std::string r = righe_visore[k].str();
    if (!r.empty() && std::string_view("%&$@#").find(r[0]) != std::string_view::npos) r.erase(0, 1);
    const int da = t.colonne[c + 1];
    const int a = c + 2 <= 12 && t.colonne[c + 2] > 0 ? t.colonne[c + 2] : 81;
    std::string s = utf8_copia(r, static_cast<std::size_t>(da), static_cast<std::size_t>(a - da));
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace idraven::test
