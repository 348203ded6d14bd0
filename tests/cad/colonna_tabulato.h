// A column of the listing's branch table: what the drawings of the results must show.
#pragma once

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <string>

#include "base/tabelle_tabulato.h"
#include "support/celle_tabulato.h"

namespace idraven::test {

// The cells of the first column titled as one of `titoli` in the listing's last table keyed as
// one of `chiavi`, by the number in its first column; none when the listing has no such table
// or column.
inline std::map<int, std::string> colonna_tabulato(std::initializer_list<std::string> chiavi,
                                                  std::initializer_list<std::string> titoli) {
    int voce = 0;
    for (int i = 1; i <= std::min<int>(num_tabelle, max_tabelle); ++i)
        if (tabella_nel_tabulato(i) &&
            std::find(chiavi.begin(), chiavi.end(), indice_tabelle[i].titolo.str()) != chiavi.end())
            voce = i;
    std::map<int, std::string> celle;
    if (voce == 0) return celle;
    const ttabella_tabulato* t = &indice_tabelle[voce];
    int colonna = -1;
    for (int c = 0; c < 12 && t->colonne[c + 1] > 0 && colonna < 0; ++c)
        if (std::find(titoli.begin(), titoli.end(), testo_cella(*t, t->riga_colonne, c)) != titoli.end())
            colonna = c;
    if (colonna < 0) return celle;
    for (int k = t->prima_riga; k <= ultima_riga_tabella(voce); ++k) {
        const std::string ramo = testo_cella(*t, k, 0);
        if (!ramo.empty() && std::isdigit(static_cast<unsigned char>(ramo[0])))
            celle[std::stoi(ramo)] = testo_cella(*t, k, colonna);
    }
    return celle;
}

// The same of the listing's last branch table (a drainage network's its own).
inline std::map<int, std::string> colonna_rami_tabulato(std::initializer_list<std::string> titoli) {
    return colonna_tabulato({"report1", "report2", "reportscarico"}, titoli);
}

}  // namespace idraven::test
