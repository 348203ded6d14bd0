// Number lists, parameter expressions and the parameter lines of the study listings.
#include <gtest/gtest.h>

#include "base/tabulato.h"
#include "input/valori_comandi.h"

using namespace idraven;

namespace {

class LettureValori : public ::testing::Test {
protected:
    void SetUp() override {
        parametri_xyzw.riempi(0);
        parametri_abcd.riempi(0);
        cursore_valori = 1;
    }
    void TearDown() override { SetUp(); }
};

}  // namespace

TEST_F(LettureValori, LetteraSolaDaIlValoreQualunqueSegno) {
    struct caso {
        double x;
        double lista;
        double moltiplicatore;
    };
    // X alone: the list reader takes the value whatever its sign, the field reader only
    // a defined (positive) one
    for (const caso& c : {caso{4, 4, 4}, caso{0, 0, 0}, caso{-2, -2, 0}}) {
        parametri_xyzw[1] = c.x;
        double v = 99;
        cursore_valori = 1;
        leggi_numero_lista("X", v);
        EXPECT_EQ(v, c.lista) << c.x;
        EXPECT_EQ(cursore_valori, 1);
        EXPECT_EQ(valore_con_moltiplicatore("X"), c.moltiplicatore) << c.x;
    }
    parametri_abcd[1] = 3;
    double v = 0;
    leggi_numero_lista("a", v);
    EXPECT_EQ(v, 3);
}

TEST_F(LettureValori, ListaConVirgoleESpazi) {
    double v = 0;
    leggi_numero_lista("12, 7", v);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(cursore_valori, 4);  // just after the comma
    leggi_numero_lista("12, 7", v);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(cursore_valori, 6);

    struct caso {
        const char* testo;
        double atteso;  // 99: nothing read
        int cursore;
    };
    const caso casi[] = {
        {"-.5", -0.5, 4}, {"3.25;", 3.25, 5}, {"ABC", 99, 1},
        {"+3", 99, 1},    {"1-2", 1, 4},  // malformed: its well-formed beginning
        {"", 99, 1},
    };
    for (const auto& c : casi) {
        cursore_valori = 1;
        double valore = 99;
        leggi_numero_lista(c.testo, valore);
        EXPECT_EQ(valore, c.atteso) << c.testo;
        EXPECT_EQ(cursore_valori, c.cursore) << c.testo;
    }
}

TEST_F(LettureValori, EspressioniConParametri) {
    parametri_xyzw[1] = 4;  // X
    struct caso {
        const char* testo;
        double atteso;
    };
    const caso casi[] = {
        {"2X-1", 7},       {"-2X", -8}, {"X+3", 7},
        {"x+0.5", 4.5},    {"2X", 2},  // no sign: read as a plain number
        {"2X+3-1", 7},                 // "3-1" is no number: only the subtrahend counts
        {"Y+3", 3},                    // Y undefined is 0
        {"1.5X-0.5", 5.5},
    };
    for (const auto& c : casi) {
        cursore_valori = 1;
        double v = 99;
        leggi_numero_espressione(c.testo, v);
        EXPECT_DOUBLE_EQ(v, c.atteso) << c.testo;
    }
    cursore_valori = 1;
    double v = 0;
    leggi_numero_espressione("X+3", v);
    EXPECT_EQ(cursore_valori, 1);
}

TEST_F(LettureValori, Posizioni) {
    EXPECT_EQ(posizione_virgola("T=3,4"), 4);
    EXPECT_EQ(posizione_piu("X+3"), 2);
    EXPECT_EQ(posizione_meno("abc"), 0);
    EXPECT_EQ(posizione_lettera_parametro("2.5w"), 4);
    EXPECT_EQ(posizione_lettera_parametro("ABC"), 0);
    std::uint16_t c = 7;
    avanza_cursore(c);
    EXPECT_EQ(c, 8);
}

TEST_F(LettureValori, RigaParametri) {
    tabulato_secondario = 0;
    modo_batch = 0;
    num_righe_tabulato = 0;
    stringa xyzw = "x";
    stringa abcd = "y";
    std::uint8_t definiti = 7;
    componi_riga_parametri(xyzw, abcd, definiti);
    EXPECT_TRUE(xyzw.vuoto());
    EXPECT_TRUE(abcd.vuoto());
    EXPECT_EQ(definiti, 0);
    EXPECT_EQ(num_righe_tabulato, 0);

    parametri_xyzw[1] = 4;
    parametri_xyzw[2] = -1;  // not defined
    parametri_xyzw[3] = 1.5;
    parametri_abcd[2] = 2;
    componi_riga_parametri(xyzw, abcd, definiti);
    EXPECT_EQ(xyzw, " X=  4.000 Z=  1.500");
    EXPECT_EQ(abcd, " b=  2.000");
    EXPECT_EQ(definiti, 1);
    ASSERT_EQ(num_righe_tabulato, 1);
    EXPECT_EQ(righe_tabulato[1], std::string(72, '-'));
    num_righe_tabulato = 0;
}
