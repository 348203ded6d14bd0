// The number, pressure and unit formatters of the result tables.
#include <gtest/gtest.h>

#include <string>

#include "base/modello_rete.h"
#include "base/tipi_rete.h"
#include "results/formattatori_report.h"

using namespace idraven;

namespace {

// Saves the network type and the real-calculation flag, then starts each test with network type 7.
// Some tests change both globals, so TearDown puts them back.
class FormattatoriReport : public ::testing::Test {
protected:
    void SetUp() override {
        tipo_ = dati_generali.tipo_rete;
        reale_ = calcolo_reale;
        dati_generali.tipo_rete = 7;
    }
    void TearDown() override {
        dati_generali.tipo_rete = tipo_;
        calcolo_reale = reale_;
    }
    std::uint8_t tipo_ = 7;
    std::uint8_t reale_ = 0;
};

}  // namespace

// Decimals follow the size of the unrounded value; the width is a minimum; 10 characters.
TEST_F(FormattatoriReport, ValoreLarghezza) {
    struct caso {
        int w;
        double x;
        const char* atteso;
    };
    const caso casi[] = {
        {7, 9.5, "  9.500"},     {7, 10.0, "  10.00"},
        {7, 999.9, "  999.9"},   {7, 1000.0, "   1000"},
        {7, -2.0, " -2.000"},    {7, 9.9996, " 10.000"},
        {3, 123456.7, "123457"}, {7, 12345678901.0, "**********"},
    };
    // Worked cases: 9.5 gets three decimals, "9.500", padded left to width 7. 999.9 gets one
    // decimal and 1000 none. 9.9996 is under 10 before rounding, so it keeps three decimals and
    // grows to "10.000". 123456.7 is wider than 3 and is printed whole. Eleven digits turn into
    // ten asterisks.
    for (const caso& c : casi) EXPECT_EQ(testo_valore_larghezza(c.w, c.x).str(), c.atteso) << c.x;
    EXPECT_EQ(testo_valore_cifre(4, 1, 123.456).str(), " 123.5");
    EXPECT_EQ(testo_valore_cifre(4, 3, 0.85).str(), "   0.850");
    EXPECT_EQ(testo_valore_cifre(1, 1, 0.52).str(), "0.520");
}

TEST_F(FormattatoriReport, PressioneNellUnita) {
    struct caso {
        std::uint8_t u;
        double p;
        const char* atteso;
    };
    const caso casi[] = {
        {3, 98100, "  10.00"},  // 10 m of water
        {0, 350000, "  3.500"}, {1, 12344, "  12.34"}, {2, 523.4, "  523.4"},
        {4, 98.1, " 10.000"},  // 9.99... mm of water: 3 decimals from the unrounded value
        {4, 1000, "  101.9"},   {9, 42, "  42.00"},  // an unknown code stays in Pa
    };
    // The expected texts fix the factors. 98100 Pa gives 10 metres of water (9810 Pa each), 350000
    // Pa gives 3.5 bar, 12344 Pa gives 12.34 kPa, and 98.1 Pa gives 10 millimetres of water (9.81
    // Pa each).
    for (const caso& c : casi) EXPECT_EQ(testo_pressione_unita(c.u, c.p).str(), c.atteso) << int(c.u);

    // air ducts and building drainage: Pa with one decimal whatever the unit
    for (std::uint8_t tipo : {10, 12}) {
        // Types 10 and 12 ignore the unit code: 12.34 with code 4 prints as 12.3 Pa, not in
        // millimetres of water.
        dati_generali.tipo_rete = tipo;
        EXPECT_EQ(testo_pressione_unita(0, 1234.56).str(), "1234.6");
        EXPECT_EQ(testo_pressione_unita(4, 12.34).str(), "  12.3");
    }
}

TEST_F(FormattatoriReport, EtichettaUnita) {
    // The second argument shapes the label. 1 wraps it in brackets. 7 and 8 pad it with spaces to
    // that length. 3 cuts it to three characters. 0 leaves it bare. Code 7 has no label.
    EXPECT_EQ(unita_pressione_colonna(4, 1).str(), "[mmH2O]");
    EXPECT_EQ(unita_pressione_colonna(1, 1).str(), "[kPa]");
    EXPECT_EQ(unita_pressione_colonna(0, 8).str(), "bar     ");
    EXPECT_EQ(unita_pressione_colonna(2, 7).str(), "Pa     ");
    EXPECT_EQ(unita_pressione_colonna(4, 3).str(), "mmH");
    EXPECT_EQ(unita_pressione_colonna(3, 0).str(), "mH2O");
    EXPECT_EQ(unita_pressione_colonna(7, 0).str(), "");
}

// Type 3 appends nominal or real according to calcolo_reale, while type 7 gives no title at all.
// Material classes 0 and 5 have no name.
TEST_F(FormattatoriReport, TitoloCalcoloEClasse) {
    dati_generali.tipo_rete = 3;
    calcolo_reale = 0;
    EXPECT_EQ(titolo_calcolo("RADIATORI").str(), "RADIATORI calcolo nominale");
    calcolo_reale = 1;
    EXPECT_EQ(titolo_calcolo("RADIATORI").str(), "RADIATORI calcolo reale");
    dati_generali.tipo_rete = 7;
    EXPECT_EQ(titolo_calcolo("RADIATORI").str(), "");

    const char* nomi[] = {"", "ghisa", "acciaio", "inox,rame", "plastica", ""};
    for (int c = 0; c <= 5; ++c) EXPECT_EQ(nome_classe_materiale(c).str(), nomi[c]);
}
