// Values and words split from the command texts.
#include <gtest/gtest.h>

#include "input/valori_comandi.h"

using namespace idraven;

namespace {

// Fixture for the shared command-value tables: the two parameter tables and the extracted values
// are zeroed before each test.
class ValoriComandi : public ::testing::Test {
protected:
    void SetUp() override {
        parametri_xyzw.riempi(0);
        parametri_abcd.riempi(0);
        valori_estratti.riempi(0);
    }
    // Running SetUp again keeps values written by one test from reaching others that use the same
    // globals.
    void TearDown() override { SetUp(); }
};

}  // namespace

TEST_F(ValoriComandi, ParametriSoloMaiuscoli) {
    parametri_xyzw[1] = 4;
    parametri_abcd[4] = 7;
    // X is slot 1 of the XYZW table and D is slot 4 of the ABCD table; lowercase letters and
    // letters in neither table give -999.
    EXPECT_EQ(valore_parametro('X'), 4);
    EXPECT_EQ(valore_parametro('D'), 7);
    EXPECT_EQ(valore_parametro('x'), -999);
    EXPECT_EQ(valore_parametro('Q'), -999);
}

TEST_F(ValoriComandi, ValoreConMoltiplicatore) {
    parametri_xyzw[1] = 4;   // X
    parametri_xyzw[2] = -2;  // Y, not defined
    struct caso {
        const char* testo;
        double valore;
        double fattore;
    };
    // A trailing letter multiplies the number by its parameter: "2.5X" gives 2.5 x 4 = 10, with
    // factor 4. A bare letter counts as 1 times it, and lowercase is accepted here. A negative
    // parameter, an unknown letter or unreadable text gives 0 with factor 1; empty text gives 0
    // with factor 0.
    const caso casi[] = {
        {"", 0, 0},  {"12.5", 12.5, 1}, {"X", 4, 4},   {"x", 4, 4},   {"2.5X", 10, 4},
        {"Y", 0, 1}, {"3Z", 0, 1},      {"abc", 0, 1}, {" 7 ", 7, 1}, {"-1.5x", -6, 4},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(valore_con_moltiplicatore(c.testo), c.valore) << c.testo;
        EXPECT_EQ(valore_comando, c.fattore) << c.testo;
    }
    parametri_xyzw[1] = 0;
    EXPECT_EQ(valore_con_moltiplicatore("X"), 0);
}

TEST_F(ValoriComandi, EstraiValoriSeparatiDaVirgole) {
    // An empty field between commas reads as 0.
    estrai_valori(4, "1,,3");
    EXPECT_EQ(valori_estratti[1], 1);
    EXPECT_EQ(valori_estratti[2], 0);
    EXPECT_EQ(valori_estratti[3], 3);
    EXPECT_EQ(valori_estratti[4], 0);

    valori_estratti[3] = 99;
    estrai_valori(2, "1,2,3");
    EXPECT_EQ(valori_estratti[1], 1);
    EXPECT_EQ(valori_estratti[2], 2);
    EXPECT_EQ(valori_estratti[3], 99);  // beyond the count: untouched

    parametri_xyzw[3] = 2;  // Z
    // With Z = 2, "1.5Z" gives 3; a space before a value is tolerated.
    estrai_valori(4, "15, 20,1.5Z,32");
    EXPECT_EQ(valori_estratti[1], 15);
    EXPECT_EQ(valori_estratti[2], 20);
    EXPECT_EQ(valori_estratti[3], 3);
    EXPECT_EQ(valori_estratti[4], 32);

    // 20 is the largest count: the 21st value is not read, and asking for 21 throws.
    estrai_valori(20, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21");
    EXPECT_EQ(valori_estratti[20], 20);
    EXPECT_THROW(estrai_valori(21, "1"), errore_intervallo);
}

TEST_F(ValoriComandi, EstraiParoleSeparateDaPuntoEVirgola) {
    parole_estratte[4] = "vecchia";
    // Words are cut to 10 characters and missing ones become empty; the cursor ends at 18, one
    // past the 17-character text.
    estrai_parole(4, "ab;cdefghijklmn;x");
    EXPECT_EQ(parole_estratte[1], "ab");
    EXPECT_EQ(parole_estratte[2], "cdefghijkl");
    EXPECT_EQ(parole_estratte[3], "x");
    EXPECT_EQ(parole_estratte[4], "");
    EXPECT_EQ(cursore_valori, 18);
}
