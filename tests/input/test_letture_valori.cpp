// Number lists, parameter expressions and the parameter lines of the study listings.
#include <gtest/gtest.h>

#include <cmath>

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

// One field as the input check and the interpreter both read it: a letter typed for a digit,
// a second point or a blank inside a number make it malformed, never a number read from its
// beginning; the interpreter reads what is not a number as 0 and the check names it.
TEST_F(LettureValori, CampoNumeroParolaOMalformato) {
    parametri_xyzw[1] = 4;  // X
    struct caso {
        const char* campo;
        genere_campo genere;
        double valore;  // of a number
    };
    const caso casi[] = {
        {"40", genere_campo::numero, 40},        {" 2.5 ", genere_campo::numero, 2.5},
        {"-.5", genere_campo::numero, -0.5},     {"1E1", genere_campo::numero, 10},
        {"2.5X", genere_campo::numero, 10},      {"X", genere_campo::numero, 4},
        {"40M", genere_campo::malformato, 0},    {"4O", genere_campo::malformato, 0},
        {"40.5.3", genere_campo::malformato, 0}, {"1E1O", genere_campo::malformato, 0},
        {"4 5", genere_campo::malformato, 0},    {"2O", genere_campo::malformato, 0},
        {"-1x5", genere_campo::malformato, 0},   {"abc", genere_campo::parola, 0},
        {"l5", genere_campo::parola, 0},         {"", genere_campo::parola, 0},
        {"+FAV", genere_campo::parola, 0},       {"-", genere_campo::parola, 0},
    };
    for (const caso& c : casi) {
        const campo_letto l = leggi_campo(c.campo, valore_parametro);
        EXPECT_EQ(l.genere, c.genere) << c.campo;
        if (c.genere == genere_campo::numero) {
            EXPECT_DOUBLE_EQ(l.valore, c.valore) << c.campo;
        }
        EXPECT_DOUBLE_EQ(valore_con_moltiplicatore(c.campo), l.valore) << c.campo;
    }
    // not finite: the check names it, the interpreter reads 0
    for (const char* campo : {"NAN", "inf", "Y", "3Y"}) {
        const campo_letto l = leggi_campo(campo, valore_parametro);
        EXPECT_EQ(l.genere, genere_campo::numero) << campo;
        EXPECT_FALSE(std::isfinite(l.valore)) << campo;
        EXPECT_EQ(valore_con_moltiplicatore(campo), 0) << campo;
    }
}

// The state closing a user text, apart or right after its last value, is not part of that value.
TEST_F(LettureValori, StatoFinaleTolto) {
    const std::pair<const char*, const char*> casi[] = {
        {"IDR=10,1.2-", "IDR=10,1.2"},   {"IDR=3,2.5,NO", "IDR=3,2.5"},
        {"IDR=3,2.5,+FAV", "IDR=3,2.5"}, {"SPR=2,0,-", "SPR=2,0"},
        {"QH=20,35NO", "QH=20,35"},      {"IDR=3,-2", "IDR=3,-2"},
        {"QH=20,35", "QH=20,35"},        {"NO", "NO"},
    };
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(senza_stato_finale(testo), atteso) << testo;
}
