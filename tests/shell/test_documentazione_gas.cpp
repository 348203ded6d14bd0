// The gas formula page and the two tables of equivalent lengths: their lines, and the
// entries of the table index that let the exports find every row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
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
// of its fields (the lengths in m), then its four rows with a decimal point, each cell at
// its field's start.
TEST_F(DocumentazioneGas, LunghezzeEquivalentiETabelleIndicizzate) {
    stampa_lunghezze_equivalenti_gas();
    const auto r = test::righe_visore_scritte();
    ASSERT_EQ(r.size(), 2u * 8);
    EXPECT_EQ(r[0], std::string(72, '-'));
    EXPECT_EQ(r[1], "%Lunghezze equivalenti delle discontinuità calcolo gas naturale/metano");
    EXPECT_EQ(r[2], "%DN                 gomito  curva 90°  pezzo a T      Croce    Valvola");
    EXPECT_EQ(r[3], "%                        m          m          m          m          m");
    EXPECT_EQ(r[4], "<=20                 1.00      0.200      0.800       1.50      0.300");
    EXPECT_EQ(r[7], ">80                  4.50       1.50       6.50       13.0       2.00");
    EXPECT_EQ(r[9], "%Lunghezze equivalenti delle discontinuità calcolo GPL");
    EXPECT_EQ(r[15], ">80                  5.00       1.50       7.50       15.0       2.00");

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
