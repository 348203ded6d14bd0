// A column of the listing's branch table: what the drawings of the results must show.
#pragma once

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/campi_tabella.h"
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
    // a text cut in its cell ends with a mark, and the entry's note lines give it whole
    std::vector<std::string> note;
    if (t->prima_nota > 0)
        for (int k = t->prima_nota; k <= std::min<int>(t->ultima_nota, num_righe_visore); ++k)
            note.push_back(righe_visore[k].str());
    const std::string campo = testo_cella(*t, t->riga_colonne, colonna);
    for (auto& [ramo, c] : celle) {
        const std::size_t segno = c.rfind('~');
        if (segno == std::string::npos) continue;
        if (const auto intero = testo_della_nota(note, campo, c.substr(segno))) c = *intero;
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
    bool irrigatori = false;  // the irrigators' table's, not the node table's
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
        if (fine > s.size() || fine == 0 || s[fine - 1] == ' ' || (fine < s.size() && s[fine] != ' '))
            return std::string();
        const std::size_t inizio = s.find_last_of(' ', fine - 1);
        return s.substr(inizio == std::string::npos ? 0 : inizio + 1,
                        fine - (inizio == std::string::npos ? 0 : inizio + 1));
    };
    const std::string colonne = senza_segno(righe_visore[titolo + 1].str());
    const std::size_t qp = colonne.find(" QP ");
    const std::size_t fine =
        qp == std::string::npos ? (colonne.ends_with(" QP") ? colonne.size() : 0) : qp + 3;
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

// The P column of the listing's last "Pressioni e portate agli irrigatori" table holding rows
// of `zona` (any row with zona 0), read from its text alone: each right-aligned cell of those
// rows ending where a heading "P" ends, by the node in its "Nodo" column; of the "P" whose unit
// is `unita`, else of the first. Empty without such a table.
inline colonna_qp irrigatori_dal_testo(int zona, const std::string& unita) {
    colonna_qp r;
    auto senza_segno = [](std::string s) { return s.starts_with("%") ? s.substr(1) : s; };
    // where each blank-delimited word of s ends, with the word
    auto parole = [](const std::string& s) {
        std::vector<std::pair<std::size_t, std::string>> v;
        for (std::size_t a = s.find_first_not_of(' '); a != std::string::npos;
             a = s.find_first_not_of(' ', a)) {
            const std::size_t b = std::min(s.find(' ', a), s.size());
            v.push_back({b, s.substr(a, b - a)});
            a = b;
        }
        return v;
    };
    auto fino_a = [&](const std::string& s, std::size_t fine) {
        for (const auto& [f, w] : parole(s))
            if (f == fine) return w;
        return std::string();
    };
    for (int k = 1; k + 2 <= num_righe_visore; ++k) {
        if (righe_visore[k].str() != "%Pressioni e portate agli irrigatori") continue;
        const std::string colonne = senza_segno(righe_visore[k + 1].str());
        const std::string unita_colonne = senza_segno(righe_visore[k + 2].str());
        std::size_t nodo = 0, fine_zona = 0, p = 0;
        std::vector<std::size_t> pressioni;
        for (const auto& [f, w] : parole(colonne)) {
            if (w == "Nodo") nodo = f;
            if (w == "zona") fine_zona = f;
            if (w == "P") pressioni.push_back(f);
        }
        for (const std::size_t f : pressioni)
            if (p == 0 || (fino_a(unita_colonne, f) == unita && fino_a(unita_colonne, p) != unita)) p = f;
        if (nodo == 0 || p == 0 || (zona > 0 && fine_zona == 0)) continue;
        colonna_qp t;
        t.unita = fino_a(unita_colonne, p);
        t.irrigatori = true;
        for (int j = k + 3; j <= num_righe_visore; ++j) {
            const std::string riga = righe_visore[j].str();
            const std::size_t a = riga.find_first_not_of(' ');
            if (a == std::string::npos || !std::isdigit(static_cast<unsigned char>(riga[a]))) break;
            if (zona > 0 && fino_a(riga, fine_zona) != std::to_string(zona)) continue;
            t.celle[std::stoi(fino_a(riga, nodo))] = fino_a(riga, p);
        }
        if (!t.celle.empty()) r = t;
    }
    return r;
}

// The pressures the drawings give at the nodes: the node table's QP column, else the
// irrigators' of `zona`.
inline colonna_qp pressioni_ai_nodi_dal_testo(int zona, const std::string& unita) {
    auto qp = qp_dal_testo();
    return qp.celle.empty() ? irrigatori_dal_testo(zona, unita) : qp;
}

}  // namespace idraven::test
