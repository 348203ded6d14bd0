// The drainage tables page shipped in the documentation folder: its figures are those the
// drainage calculation uses, and those of the standard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "base/unita_pressione.h"
#include "calc/scarichi.h"
#include "support/ambiente_test.h"

using namespace idraven;

namespace {

std::string pagina() {
    std::ifstream in(test::cartella_eseguibile() / "documentazione" / "scarico.htm", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

double numero(std::string s) {
    for (char& c : s)
        if (c == ',') c = '.';
    return std::strtod(s.c_str(), nullptr);
}

// The cells of the rows whose first cell matches.
std::vector<std::vector<std::string>> righe(const std::string& html, const std::string& prima) {
    std::vector<std::vector<std::string>> out;
    const std::regex riga("<tr>(.*?)</tr>"), cella("<td[^>]*>(.*?)</td>");
    for (auto r = std::sregex_iterator(html.begin(), html.end(), riga); r != std::sregex_iterator(); ++r) {
        const std::string testo = (*r)[1];
        std::vector<std::string> celle;
        for (auto c = std::sregex_iterator(testo.begin(), testo.end(), cella); c != std::sregex_iterator();
             ++c)
            celle.push_back((*c)[1]);
        if (!celle.empty() && std::regex_match(celle[0], std::regex(prima))) out.push_back(celle);
    }
    return out;
}

}  // namespace

TEST(PaginaScarichi, ColonneComeLeTabelleDelCalcoloEDellaNorma) {
    const std::string html = pagina();
    ASSERT_FALSE(html.empty());
    const auto colonne = righe(html, "[0-9]+");
    ASSERT_EQ(colonne.size(), static_cast<std::size_t>(num_diametri_colonna));
    for (int i = 1; i <= num_diametri_colonna; ++i) {
        const auto& r = colonne[static_cast<std::size_t>(i - 1)];
        ASSERT_EQ(r.size(), 5u);
        EXPECT_EQ(numero(r[0]), diametro_colonna(i));
        for (int t = 1; t <= num_tabelle_colonne; ++t)
            EXPECT_DOUBLE_EQ(numero(r[static_cast<std::size_t>(t)]), portata_massima_colonna(t, i)) << r[0];
    }
    // UNI EN 12056-2, stack capacities of DN 100: 4.0 and 5.2 l/s (primary ventilation),
    // 5.6 and 7.3 l/s (secondary ventilation)
    EXPECT_EQ(colonne[4], (std::vector<std::string>{"100", "4,0", "5,2", "5,6", "7,3"}));
}

TEST(PaginaScarichi, UnitaDiScaricoComeLArchivioDistribuito) {
    ASSERT_TRUE(leggi_unitascarico3(test::cartella_eseguibile() / "archivi" / "unitascarico3.txt"));
    const auto apparecchi = righe(pagina(), "[A-Z][A-Z0-9]{1,2}");
    int confrontati = 0;
    for (int i = 1; i <= numero_unita_scarico; ++i) {
        const tunita_scarico& a = unita_scarico[i];
        if (a.codice.str().empty()) continue;
        ++confrontati;
        bool trovato = false;
        for (const auto& r : apparecchi) {
            if (r[0] != a.codice.str()) continue;
            trovato = true;
            ASSERT_EQ(r.size(), 4u);
            EXPECT_EQ(r[1], a.descrizione.str());
            EXPECT_DOUBLE_EQ(numero(r[2]), a.valore1) << r[0];
            EXPECT_DOUBLE_EQ(numero(r[3]), a.valore2) << r[0];
        }
        EXPECT_TRUE(trovato) << a.codice.str();
    }
    EXPECT_EQ(static_cast<std::size_t>(confrontati), apparecchi.size());
    // UNI EN 12056-2: a WC with a 9 l cistern is 2.5 l/s in system I and 2.0 in system II
    const auto wc = righe(pagina(), "W9");
    ASSERT_EQ(wc.size(), 1u);
    EXPECT_EQ(wc[0][2], "2,5");
    EXPECT_EQ(wc[0][3], "2,0");
}
