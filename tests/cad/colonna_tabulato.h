// A column of the listing's branch table: what the drawings of the results must show.
#pragma once

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <string>

#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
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

// The QP column of the listing's last "Pressioni ai nodi" table read from its text alone (not
// from the table index the program keeps): each right-aligned cell of a node row ending where
// the heading's "QP" ends, by node, and the unit under it. Empty without such a table.
struct colonna_qp {
    std::map<int, std::string> celle;
    std::string unita;
};
inline colonna_qp qp_dal_testo() {
    colonna_qp r;
    int titolo = 0;
    for (int k = 1; k <= num_righe_visore; ++k)
        if (righe_visore[k].str() == "%Pressioni ai nodi") titolo = k;
    if (titolo == 0 || titolo + 2 > num_righe_visore) return r;
    // the heading and unit lines carry the style mark "%" before their first column
    auto senza_segno = [](std::string s) { return s.starts_with("%") ? s.substr(1) : s; };
    // the blank-delimited word of s that ends at fine, else ""
    auto parola_fino_a = [](const std::string& s, std::size_t fine) {
        if (fine > s.size() || fine == 0 || s[fine - 1] == ' ' || (fine < s.size() && s[fine] != ' ')) return std::string();
        const std::size_t inizio = s.find_last_of(' ', fine - 1);
        return s.substr(inizio == std::string::npos ? 0 : inizio + 1, fine - (inizio == std::string::npos ? 0 : inizio + 1));
    };
    const std::string colonne = senza_segno(righe_visore[titolo + 1].str());
    const std::size_t qp = colonne.find(" QP ");
    const std::size_t fine = qp == std::string::npos ? (colonne.ends_with(" QP") ? colonne.size() : 0) : qp + 3;
    if (fine == 0) return r;
    r.unita = parola_fino_a(senza_segno(righe_visore[titolo + 2].str()), fine);
    for (int k = titolo + 3; k <= num_righe_visore; ++k) {
        const std::string riga = righe_visore[k].str();
        const std::size_t a = riga.find_first_not_of(' ');
        if (a == std::string::npos || !std::isdigit(static_cast<unsigned char>(riga[a]))) break;
        const std::size_t b = riga.find(' ', a);
        r.celle[std::stoi(riga.substr(a, b - a))] = parola_fino_a(riga, fine);
    }
    return r;
}

}  // namespace idraven::test
