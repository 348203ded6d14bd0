// Command codes of the drawing texts and the input-field tests of the drawing editor.
#include <gtest/gtest.h>

#include "input/comandi_testo.h"
#include "input/editazione_entita_cad.h"

using namespace idraven;

TEST(ComandiTesto, TabelleConLeLoroDimensioni) {
    EXPECT_STREQ(parole_utenze[17], "BR=");
    EXPECT_STREQ(parole_tubi[36], "MODO=");
    EXPECT_STREQ(parole_discontinuita[13], "RET");
    EXPECT_STREQ(parole_parametri[20], "TAB=");
    EXPECT_STREQ(parole_varie[44], "BLO");
}

TEST(ComandiTesto, CodiciDeiTesti) {
    struct caso {
        const char* testo;
        int codice;
    };
    const caso casi[] = {
        {"", 0},        {"2X", 300},    {"X", 300},        {"12.5W", 300},   {"X2", 0},
        {"x", 0},       {"FT=2000", 1}, {"BR=3", 18},      {"T=3,4", 19},    {"D500", 39},
        {"D15", 0},     {"MODO=2", 55}, {"gom", 56},       {"GOMITO", 56},   {"CURVA", 57},
        {"CULA", 62},   {"CROCE", 0},   {"RUB", 65},       {"RET", 69},      {"PAM=3X", 70},
        {"pta=3", 86},  {"TAB=2", 90},  {"ITER=3,60", 91}, {"HMAX=12", 101}, {"hmax=12", 101},
        {">ST=2", 114}, {"@12.5", 128}, {"BLO", 135},      {"!BAGNO", 200},  {"$titolo", 201},
        {"%nota", 202}, {"&nota", 203}, {"\\nota", 204},   {"TMON=D25", 0},  {"FT=2000 COD=3", 0},
        {"DIR,2", 0},   {"DIR", 102},   {">T=5", 131},     {"QA=3", 132},
    };
    for (const auto& c : casi) EXPECT_EQ(classifica_testo(c.testo), c.codice) << c.testo;
}

TEST(ComandiTesto, CampiDelValore) {
    EXPECT_EQ(classifica_testo("PAM=3X"), 70);
    EXPECT_EQ(campo_comando_1, "3X");
    EXPECT_EQ(classifica_testo("FT=2000,3,20"), 1);
    EXPECT_EQ(campo_comando_1, "2000");
    EXPECT_EQ(campo_comando_2, "3");
    EXPECT_EQ(campo_comando_3, "20");
    EXPECT_EQ(campo_comando_4, "");
    EXPECT_EQ(classifica_testo("FT=1,2,3,4,5"), 1);
    EXPECT_EQ(campo_comando_4, "4");
    // "@" texts and user names leave the fields as they were
    EXPECT_EQ(classifica_testo("@12.5"), 128);
    EXPECT_EQ(classifica_testo("!BAGNO"), 200);
    EXPECT_EQ(campo_comando_1, "1");
    EXPECT_EQ(cerca_ultimo_uguale("A=B=C"), 4);
    EXPECT_EQ(cerca_prima_virgola("T=3,4,5"), 4);
    EXPECT_EQ(cerca_prima_virgola("T=3"), 0);
}

TEST(ComandiTesto, ParoleAdatteAiCampi) {
    struct caso {
        const char* parola;
        int gruppo;
        bool valida;
    };
    const caso casi[] = {
        {"D50X", 3, true},  // the pipe keyword D50 is a prefix
        {"12", 1, true},     {"A1", 1, false},     {"", 1, false},
        {"QP=12", 2, true},  {"T=3", 2, false},    {"T=3", 3, true},
        {">ST=2", 3, true},  // code 114
        {"VT=1", 3, true},   {"ANE=D50", 3, true}, {"TMON2=D32", 3, true},
        {"gomito", 4, true}, {"T=3", 4, false},    {"X=3", 5, true},
        {"BLO", 5, true},    {"T=3", 7, false},    {"qp=1234567890123", 2, true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(valida_parola(c.parola, c.gruppo), c.valida) << c.parola << " " << c.gruppo;

    EXPECT_TRUE(testo_valido_campo("-5", 2));
    EXPECT_TRUE(testo_valido_campo(".5", 4));
    EXPECT_TRUE(testo_valido_campo("%commento", 2));
    EXPECT_TRUE(testo_valido_campo("\\nota", 3));
    EXPECT_TRUE(testo_valido_campo("T=3", 6));
    EXPECT_FALSE(testo_valido_campo("T=3", 2));
    EXPECT_TRUE(testo_valido_campo("T=3", 3));
    EXPECT_FALSE(testo_valido_campo("", 1));

    EXPECT_TRUE(testo_utenza("QP=12"));
    EXPECT_TRUE(testo_utenza("TIDR=3"));
    EXPECT_FALSE(testo_utenza("T=3"));
}
