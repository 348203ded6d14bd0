// The gas formula page and the two tables of equivalent lengths: their lines, and the
// entries of the table index that let the exports find every row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "components/discontinuita.h"
#include "shell/documentazione.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class DocumentazioneGas : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        progetto_pulito::SetUp();
        tabulato_su_secondario();
    }
};

}  // namespace

TEST_F(DocumentazioneGas, PaginaDelleFormule) {
    stampa_formule_perdite_gas();
    const auto r = test::righe_visore_scritte();
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(r[0], std::string(72, '-'));
    EXPECT_EQ(r[1], "%Formule impiegate per il calcolo delle perdite di carico");
    EXPECT_EQ(r[7], "DP[Pa]=k x L x  Q^1.82/D^4.82  ");
    EXPECT_EQ(r[9], "K =26,071 d*");
    EXPECT_EQ(r[11], " P1,P2[bar]");
}

// Each table is a table of fields in the index under its key: the title, the titles and units
// of its fields (the inner diameters in mm, the lengths in m), then its four rows with a
// decimal point, each cell at its field's start, each length the one the calculation reads.
TEST_F(DocumentazioneGas, LunghezzeEquivalentiETabelleIndicizzate) {
    // the lengths the calculation reads, one figure each: fitting f in class c
    const auto gas = k_concentrate_gas, gpl = k_concentrate_gpl;
    for (int f = 1; f <= 5; ++f)
        for (int c = 1; c <= 4; ++c) {
            k_concentrate_gas[f][c] = f + c / 10.0;
            k_concentrate_gpl[f][c] = 10 * f + c;
        }
    stampa_lunghezze_equivalenti_gas();
    k_concentrate_gas = gas;
    k_concentrate_gpl = gpl;
    const auto r = test::righe_visore_scritte();
    ASSERT_EQ(r.size(), 2u * 8);
    EXPECT_EQ(r[0], std::string(72, '-'));
    EXPECT_EQ(r[1], "%Lunghezze equivalenti delle discontinuità calcolo gas naturale/metano");
    EXPECT_EQ(r[2], "%D int              gomito  curva 90°  pezzo a T      Croce    Valvola");
    EXPECT_EQ(r[3], "%mm                      m          m          m          m          m");
    EXPECT_EQ(r[4], "<=22.5               1.10       2.10       3.10       4.10       5.10");
    EXPECT_EQ(r[5], "22.5-57.5            1.20       2.20       3.20       4.20       5.20");
    EXPECT_EQ(r[7], ">80                  1.40       2.40       3.40       4.40       5.40");
    EXPECT_EQ(r[9], "%Lunghezze equivalenti delle discontinuità calcolo GPL");
    EXPECT_EQ(r[15], ">80                  14.0       24.0       34.0       44.0       54.0");

    ASSERT_EQ(num_tabelle, 2);
    const struct {
        const char* chiave;
        int titolo;  // line of the title, 1-based
    } attese[] = {{"lunghezzeequiv", 2}, {"lunghezzeequiv2", 10}};
    for (int k = 0; k < 2; ++k) {
        const ttabella_tabulato& t = indice_tabelle[k + 1];
        SCOPED_TRACE(attese[k].chiave);
        EXPECT_EQ(t.titolo.str(), attese[k].chiave);
        EXPECT_EQ(t.riga_intestazione, attese[k].titolo);
        EXPECT_EQ(t.prima_riga, attese[k].titolo + 3);
        EXPECT_EQ(righe_visore[t.ultima_riga].str().substr(0, 3), ">80");
        EXPECT_EQ(t.num_colonne, 6);
        const int starts[] = {1, 15, 26, 37, 48, 59, 70, 0};  // the last start ends the line
        for (int c = 0; c < 8; ++c) EXPECT_EQ(t.colonne[c + 1], starts[c]);
    }
}
