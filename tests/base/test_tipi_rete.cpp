// Network kinds: predicate truth table, setters and their defaults, kind names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tipi_rete.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// Each test starts from a newly allocated model and a cleared project. classe_pressione_gas is a
// global outside dati_generali, so it is reset here; otherwise a class set by
// ClasseDiPressioneDelGas would carry into later tests.
class TipiRete : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        classe_pressione_gas = 0;
    }
};

// The predicates that hold, as one letter each, in this order:
// g gas, i idrosanitaria, r radiatori, R riscaldamento, f fancoil, G generica, p piscina,
// a antincendio, A aeraulica, s scarichi, q acquedotto, F fognature, I irrigatori, c aria compressa
std::string vere() {
    std::string r;
    if (rete_gas()) r += 'g';
    if (rete_idrosanitaria()) r += 'i';
    if (rete_radiatori()) r += 'r';
    if (rete_riscaldamento()) r += 'R';
    if (rete_fancoil()) r += 'f';
    if (rete_generica()) r += 'G';
    if (rete_piscina()) r += 'p';
    // Both fire-fighting predicates add the same letter, so code 8 must give "aa"; a single 'a'
    // shows that the two predicates disagree.
    if (rete_antincendio()) r += 'a';
    if (rete_antincendio_bis()) r += 'a';
    if (rete_aeraulica()) r += 'A';
    if (rete_scarichi()) r += 's';
    if (rete_acquedotto()) r += 'q';
    if (rete_fognature()) r += 'F';
    if (rete_irrigatori()) r += 'I';
    if (rete_aria_compressa()) r += 'c';
    return r;
}

}  // namespace

// Each row sets the network code and the terminal kind, then compares the letters of the
// predicates that hold. Code 4 shows that the terminal kind matters: with terminals 1 it gives
// "rR", with 2 only "R". Code 3 gives "rR" with either. Code 12 counts as aeraulic as well as
// drainage ("As"), 77 counts as generic as well as pool ("Gp"), and 0, 11 and 13 match no
// predicate.
TEST_F(TipiRete, TabellaDiVeritaDeiPredicati) {
    struct caso {
        int codice, terminali;
        const char* attese;
    };
    const caso casi[] = {
        {0, 1, ""},   {1, 1, "g"},  {2, 1, "i"},  {3, 1, "rR"},  {3, 2, "rR"}, {4, 1, "rR"},  {4, 2, "R"},
        {5, 1, "Rf"}, {7, 1, "G"},  {8, 1, "aa"}, {10, 1, "A"},  {11, 1, ""},  {12, 1, "As"}, {13, 1, ""},
        {16, 1, "i"}, {20, 1, "q"}, {30, 1, "F"}, {77, 1, "Gp"}, {88, 1, "I"}, {99, 1, "c"},
    };
    for (const auto& c : casi) {
        // tipo_rete and tipo_terminali are 8-bit fields, hence the casts from the int columns of
        // the table.
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.codice);
        dati_generali.tipo_terminali = static_cast<std::uint8_t>(c.terminali);
        // The message names the code and the terminal kind, because several rows share a code.
        EXPECT_EQ(vere(), c.attese) << "tipo " << c.codice << " terminali " << c.terminali;
    }
}

TEST_F(TipiRete, ClasseDiPressioneDelGas) {
    imposta_rete_gas_media();
    EXPECT_TRUE(rete_gas_media());
    EXPECT_FALSE(rete_gas_bassa());
    imposta_rete_gas_bassa();
    EXPECT_TRUE(rete_gas_bassa());
    // With class 1 but the sanitary code 2, the medium-pressure predicate is false, so it needs a
    // gas network and not only the class.
    classe_pressione_gas = 1;
    dati_generali.tipo_rete = 2;
    EXPECT_FALSE(rete_gas_media());
}

// Each setter changes tipo_rete alone. Series 6 and allowed loss 350 come from nuovo_progetto and
// must survive the setter. imposta_rete_scarichi keeps series 6 here, while imposta_tipo_rete(12)
// gives 44.
TEST_F(TipiRete, SettoriSingoliCambianoSoloIlTipo) {
    struct caso {
        void (*setter)();
        int codice;
    };
    const caso casi[] = {
        {imposta_rete_idrosanitaria, 2}, {imposta_rete_radiatori, 4},   {imposta_rete_fancoil, 5},
        {imposta_rete_generica, 7},      {imposta_rete_antincendio, 8}, {imposta_rete_aeraulica, 10},
        {imposta_rete_scarichi, 12},     {imposta_rete_acquedotto, 20}, {imposta_rete_irrigatori, 88}};
    for (const auto& c : casi) {
        // A new project before each setter gives every case the same defaults to check against.
        nuovo_progetto();
        c.setter();
        EXPECT_EQ(dati_generali.tipo_rete, c.codice);
        EXPECT_EQ(dati_generali.serie_progetto, 6);
        EXPECT_EQ(dati_generali.perdita_ammessa, 350.0);
    }
}

// imposta_tipo_rete also loads defaults for the chosen kind. Every block first sets a previous
// code, because the defaults can depend on the kind being left, as the drainage test shows. For
// example, 8 gives series 16, method 3 and terminals 11; 10 gives series 1 and duct tolerance 10.
TEST_F(TipiRete, ImpostaTipoReteConISuoiValoriPredefiniti) {
    dati_generali.tipo_rete = 2;
    imposta_tipo_rete(8);
    EXPECT_EQ(dati_generali.tipo_rete, 8);
    EXPECT_EQ(dati_generali.perdita_ammessa, 0.0);
    EXPECT_EQ(dati_generali.serie_progetto, 16);
    EXPECT_EQ(dati_generali.metodo_calcolo, 3);
    EXPECT_EQ(dati_generali.tipo_terminali, 11);
    EXPECT_EQ(dati_generali.fluido, 1);

    nuovo_progetto();
    dati_generali.tipo_rete = 2;
    imposta_tipo_rete(10);
    EXPECT_EQ(dati_generali.perdita_ammessa, 1.0);
    EXPECT_EQ(dati_generali.serie_progetto, 1);
    EXPECT_EQ(dati_generali.tolleranza_canali, 10.0);

    nuovo_progetto();
    dati_generali.tipo_rete = 2;
    imposta_tipo_rete(20);
    EXPECT_EQ(dati_generali.pressione_alimentazione, 35.0);
    EXPECT_EQ(dati_generali.perdita_ammessa, 300.0);
    EXPECT_EQ(dati_generali.quota_default, 10.0);
    EXPECT_EQ(dati_generali.tipo_terminali, 50);

    nuovo_progetto();
    dati_generali.tipo_rete = 1;
    imposta_tipo_rete(88);
    EXPECT_EQ(dati_generali.tipo_terminali, 111);
    EXPECT_EQ(dati_generali.serie_progetto, 16);

    nuovo_progetto();
    dati_generali.tipo_rete = 1;
    imposta_tipo_rete(2);
    EXPECT_EQ(dati_generali.metodo_calcolo, 2);
    EXPECT_EQ(dati_generali.serie_progetto, 6);
}

// Drainage defaults depend on where the change comes from. Coming from sanitary (2), the series is
// 44, with filling 50 and the other values checked below. Coming from aeraulic (10), the series is
// 1.
TEST_F(TipiRete, ScarichiDaAeraulicaODaIdrosanitaria) {
    dati_generali.tipo_rete = 2;
    imposta_tipo_rete(12);
    EXPECT_EQ(dati_generali.serie_progetto, 44);
    EXPECT_EQ(dati_generali.riempimento, 50.0);
    EXPECT_EQ(dati_generali.pressione_minima_erogatori, 1.0);
    EXPECT_EQ(dati_generali.passi_quote_variabili, 2);
    EXPECT_EQ(dati_generali.pressione_alimentazione, 3.0);

    nuovo_progetto();
    dati_generali.tipo_rete = 10;
    imposta_tipo_rete(12);
    EXPECT_EQ(dati_generali.serie_progetto, 1);

    nuovo_progetto();
    dati_generali.tipo_rete = 12;
    imposta_tipo_rete(5);  // leaving drainage: back to series 1
    EXPECT_EQ(dati_generali.serie_progetto, 1);
    EXPECT_EQ(dati_generali.tipo_rete, 5);
}

TEST_F(TipiRete, NomiDeiTipi) {
    EXPECT_EQ(testo_tipo_rete(10), "      Aeraulica");
    EXPECT_EQ(testo_tipo_rete(12), "      Fognature edifici civili norma UNI 12056");
    EXPECT_EQ(testo_tipo_rete(3), "      Radiatori");
    // Codes with no name give an empty text and not a placeholder.
    for (int vuoto : {0, 11, 13, 16, 30, 77, 99}) EXPECT_EQ(testo_tipo_rete(vuoto), "") << vuoto;

    // The gas name switches on pressione_gas: 5 is still low pressure and 5.1 is medium, so 5
    // itself falls in the low class. The gas name starts with "Rete  " where other kinds have six
    // blanks.
    dati_generali.tipo_rete = 1;
    dati_generali.pressione_gas = 5;
    EXPECT_EQ(nome_tipo_rete(), "Rete  Gas bassa/media pressione bassa pressione");
    dati_generali.pressione_gas = 5.1;
    EXPECT_EQ(nome_tipo_rete(), "Rete  Gas bassa/media pressione media pressione");
    dati_generali.tipo_rete = 8;
    EXPECT_EQ(nome_tipo_rete(), "      Antincendio con idranti/sprinklers");
}

// A plain test without the fixture: a freshly constructed tdati_generali already holds drainage
// code 12.
TEST(TipoReteIniziale, IlProgrammaParteConGliScarichi) {
    tdati_generali nuovi;
    EXPECT_EQ(nuovi.tipo_rete, 12);
}
