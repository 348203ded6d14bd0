// Number texts of the listing, strings, powers, and the input helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/errori.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/schermo.h"
#include "base/utilita.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

// A value and the text expected for it, shared by the number-format tests below.
struct caso_reale {
    double x;
    const char* atteso;
};

}  // namespace

// The number of decimals drops as the value grows, and each band includes its upper bound. 100
// keeps two decimals and 1000 keeps one, while 150 and 1000.4 move to the next band. 0 alone
// prints without decimals. Whole-number texts above 1000 get a leading blank, as in " 2000".
TEST(TestoRealeAuto, DecimaliSecondoLaGrandezza) {
    const caso_reale casi[] = {
        {0, "0"},         {5, "5.000"},    {0.1234, "0.123"}, {9.9994, "9.999"},
        {-2.5, "-2.500"}, {10, "10.00"},   {100, "100.00"},   {150, "150.0"},
        {1000, "1000.0"}, {2000, " 2000"}, {1000.4, " 1000"}, {123456, "123456"},
    };
    for (const auto& c : casi) EXPECT_EQ(testo_reale_auto(c.x), c.atteso) << c.x;
}

// The sign is dropped and the text is right-aligned in seven characters. The band is chosen before
// rounding: 99.996 is below 100, so it keeps two decimals and reads " 100.00", while 100 itself
// gets one.
TEST(TestoValore7, ValoreAssolutoInSetteCaratteri) {
    const caso_reale casi[] = {
        {-3.14159, "   3.14"}, {0, "   0.00"},         {99.994, "  99.99"},
        {99.996, " 100.00"},   {100, "  100.0"},       {-999.94, "  999.9"},
        {1000, "   1000"},     {1234567.4, "1234567"}, {-1234567.4, "1234567"},
    };
    for (const auto& c : casi) EXPECT_EQ(testo_valore_7(c.x), c.atteso) << c.x;
}

// The sign is kept. Below 100 there are three decimals, from 100 two, and from 1000 one.
TEST(TestoValoreBreve, ValoreConSegnoInSetteCaratteri) {
    const caso_reale casi[] = {
        {3.14159, "  3.142"}, {-3.14159, " -3.142"}, {99.9, " 99.900"},    {100, " 100.00"},
        {999.99, " 999.99"},  {1000.04, " 1000.0"},  {1234.56, " 1234.6"},
    };
    for (const auto& c : casi) EXPECT_EQ(testo_valore_breve(c.x), c.atteso) << c.x;
}

TEST(TestoValoreBreve, MilleEsattoHaUnDecimale) { EXPECT_EQ(testo_valore_breve(1000), " 1000.0"); }

// A value whose text does not fit in 7 characters is never cut to another number: it is
// rounded to fewer decimals, and a whole part wider than the cell gives "*******".
TEST(CelleDiSette, NumeroTroppoLargoMaiTagliato) {
    const caso_reale breve[] = {
        {-99.9996, "-100.00"},   // 3 decimals do not fit
        {-1234.567, "-1234.6"},  // cut it would read -1234.5
        {123456.7, " 123457"},   // cut it would read 123456.
        {-12345.678, " -12346"}, {9999999.4, "9999999"},
        {12345678.9, "*******"},  // cut it would read 1234567
        {-1234567.8, "*******"},
    };
    for (const auto& c : breve) EXPECT_EQ(testo_valore_breve(c.x), c.atteso) << c.x;
    // The whole part alone would need eight characters, so the cell is filled with stars.
    EXPECT_EQ(testo_valore_7(9999999.6), "*******");  // rounds to 10000000
    EXPECT_EQ(testo_valore_7(-12345678), "*******");
}

// The general data that choose the unit of testo_pressione_mca, restored after the test.
class TestoPressioneMca : public ::testing::Test {
protected:
    // verifica overwrites two fields of the global dati_generali, so both are saved here and
    // written back in TearDown.
    void SetUp() override {
        tipo_ = dati_generali.tipo_rete;
        metodo_ = dati_generali.metodo_calcolo;
    }
    void TearDown() override {
        dati_generali.tipo_rete = tipo_;
        dati_generali.metodo_calcolo = metodo_;
    }
    void verifica(std::uint8_t tipo, std::uint8_t metodo, const caso_reale& c) {
        dati_generali.tipo_rete = tipo;
        dati_generali.metodo_calcolo = metodo;
        // The message repeats the input, the kind and the method, because one fixture checks
        // several combinations.
        EXPECT_EQ(testo_pressione_mca(c.x), c.atteso)
            << c.x << " Pa, tipo " << int(tipo) << ", metodo " << int(metodo);
    }

private:
    std::uint8_t tipo_ = 0, metodo_ = 0;
};

// The sign is dropped. The decimals fall from three below 10 m to none from 1000 m. For example,
// 9809000 Pa is 999.898 m and prints "  999.9", and 1e12 Pa needs more than seven characters.
TEST_F(TestoPressioneMca, MetriDAcquaNelleRetiIdriche) {
    // 9810 Pa per metre of water
    const caso_reale casi[] = {
        {98100, "  10.00"},   {-98100, "  10.00"}, {9810, "  1.000"},    {4905, "  0.500"},
        {0, "  0.000"},       {981000, "  100.0"}, {9810000, "   1000"},  // 1000 m: no decimals
        {9809000, "  999.9"}, {1e12, "*******"},                          // 101936799 m does not fit
    };
    for (const auto& c : casi) verifica(2, 3, c);
    // Kind 4 with method 0 also gives metres of water.
    verifica(4, 0, {98100, "  10.00"});
}

// Kinds 10 and 12 show pascals whatever the method. For kind 2, method 1 selects pascals where
// method 3 gives metres.
TEST_F(TestoPressioneMca, PascalNelleRetiAerauliche) {
    const caso_reale casi[] = {
        {98100, "  98100"},  {-98100, "  98100"}, {50, "  50.00"},
        {999.94, "  999.9"}, {1000, "   1000"},   {5.5, "  5.500"},
    };
    for (const auto& c : casi) verifica(10, 3, c);
    verifica(12, 3, {98100, "  98100"});
    verifica(2, 1, {98100, "  98100"});  // Pa chosen in the general data
}

// Digits only, with no padding: 32767 gives five characters. Any negative value gives an empty
// text.
TEST(TestoIntero3, CifreSenzaSpaziENegativoVuoto) {
    const struct {
        std::int16_t n;
        const char* atteso;
    } casi[] = {{0, "0"}, {7, "7"}, {42, "42"}, {999, "999"}, {32767, "32767"}, {-1, ""}, {-32768, ""}};
    for (const auto& c : casi) EXPECT_EQ(testo_intero_3(c.n), c.atteso) << c.n;
}

// Only zeros after a decimal point are removed, together with the point when nothing else is left.
// Inner zeros, as in "0.05", stay.
TEST(TogliZeriDecimali, SoloZeriDeiDecimali) {
    const struct {
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"12.50", "12.5"},
        {"0.00", "0"},
        {"3.00", "3"},
        {"10.00", "10"},
        {"12.34", "12.34"},
        {"0.05", "0.05"},
        {"10.0", "10"},
        {"100.00", "100"},
        {"", ""},
        // without a decimal point nothing is a decimal zero
        {"100", "100"},
        {"2000", "2000"},
        {"10", "10"},
    };
    for (const auto& c : casi) EXPECT_EQ(togli_zeri_decimali(c.testo), c.atteso) << c.testo;
}

// Only shapes 1 to 4 have a name; 0 and 5 give an empty text.
TEST(NomeFormaCanale, TabellaDelleForme) {
    EXPECT_EQ(nome_forma_canale(1), "circolari");
    EXPECT_EQ(nome_forma_canale(2), "rettangolari");
    EXPECT_EQ(nome_forma_canale(3), "trapezia");
    EXPECT_EQ(nome_forma_canale(4), "ovoidali");
    EXPECT_EQ(nome_forma_canale(0), "");
    EXPECT_EQ(nome_forma_canale(5), "");
}

TEST(TestoDataOra, GiornoDataEOraDellOrologio) {
    // 1 January 2024 was a Monday: the 13th, 15th and 17th of March are a Wednesday,
    // a Friday and a Sunday (73, 74 and 76 days later).
    const struct {
        data_ora t;
        const char* atteso;
    } casi[] = {
        {{2024, 3, 15, 9, 5, 7}, "Venerdi    15/03/2024  Ore:09:05:07"},
        {{2024, 3, 17, 23, 59, 59}, "Domenica   17/03/2024  Ore:23:59:59"},
        {{2024, 3, 13, 0, 0, 0}, "Mercoledi  13/03/2024  Ore:00:00:00"},
    };
    for (const auto& c : casi) {
        // The clock is fixed, so the text is the same on every run.
        imposta_orologio(c.t);
        // The day name is padded to eleven characters: "Venerdi" takes four blanks and "Mercoledi"
        // takes two.
        EXPECT_EQ(testo_data_ora(), c.atteso);
    }
    // Releasing the clock lets later tests see real time again.
    libera_orologio();
}

// Only ASCII letters change case. The bytes of à, è and ì pass through unchanged in both
// directions.
TEST(Maiuscolo, SoloLettereAsciiCambiano) {
    EXPECT_EQ(maiuscolo("velocità 3m/s"), "VELOCITà 3M/S");
    EXPECT_EQ(minuscolo("VELOCITÀ 3M/S"), "velocitÀ 3m/s");
    EXPECT_EQ(maiuscolo("perché è così"), "PERCHé è COSì");
    EXPECT_EQ(maiuscolo(""), "");
}

// Lengths count characters, not bytes: "città" cut at 4 gives "citt", and its last 2 give "tà". A
// count past the end returns the whole string, and zero or a negative count gives an empty one.
TEST(ParteSinistraEDestra, TaglioPerCaratteri) {
    EXPECT_EQ(parte_sinistra("abcdef", 3), "abc");
    EXPECT_EQ(parte_sinistra("ab", 5), "ab");
    EXPECT_EQ(parte_sinistra("ab        ", 5), "ab   ");  // padding a cell
    EXPECT_EQ(parte_sinistra("città", 4), "citt");
    EXPECT_EQ(parte_sinistra("abc", 0), "");
    EXPECT_EQ(parte_destra("abcdef", 2), "ef");
    EXPECT_EQ(parte_destra("città", 2), "tà");
    EXPECT_EQ(parte_destra("ab", 5), "ab");
    EXPECT_EQ(parte_destra("abc", -1), "");
}

// togli_percento removes a leading percent sign only when text follows it. A lone "%" or a
// trailing one stays.
TEST(Spazi, TogliSpaziETogliPercento) {
    EXPECT_EQ(togli_spazi(" a b  c "), "abc");
    EXPECT_EQ(togli_spazi_stringa(" Q = 1,5 "), "Q=1,5");
    EXPECT_EQ(togli_percento("%TABELLA RAMI"), "TABELLA RAMI");
    EXPECT_EQ(togli_percento("%"), "%");
    EXPECT_EQ(togli_percento("RAMI %"), "RAMI %");
    EXPECT_EQ(togli_percento(""), "");
}

// Positions start at 1, and the search begins after position k. In "12,5,7" the commas are at 3
// and 5. From 0 the distance is 3, from 2 it is 1, from 3 it is 2, and from 5 there is no comma,
// so 0. In "città,1" the comma is the sixth character.
TEST(CercaVirgola, DistanzaDaKDellaVirgolaSeguente) {
    const struct {
        const char* s;
        int k, atteso;
    } casi[] = {
        {"12,5,7", 0, 3}, {"12,5,7", 2, 1}, {"12,5,7", 3, 2},  {"12,5,7", 5, 0},
        {"abc", 0, 0},    {"", 0, 0},       {"città,1", 0, 6},  // characters, not bytes
    };
    for (const auto& c : casi) EXPECT_EQ(cerca_virgola(c.s, c.k), c.atteso) << c.s << " da " << c.k;
}

// The first character is skipped, and the rest, after trimming blanks, must be a whole
// non-negative integer. Trailing letters, fractions, signs or overflow give 0.
TEST(NumeroSezione, SoloUnNumeroInteroDopoIlPrimoCarattere) {
    const struct {
        const char* riga;
        int atteso;
    } casi[] = {
        {"&12", 12},
        {"&1", 1},
        {"& 7 ", 7},
        {"&300", 300},
        {"&301", 301},
        // not a number: no section, and no reading of a leading part
        {"&12abc", 0},
        {"&abc", 0},
        {"&", 0},
        {"&1.5", 0},
        {"&-3", 0},
        {"&99999999999", 0},
    };
    for (const auto& c : casi) EXPECT_EQ(numero_sezione(c.riga), c.atteso) << c.riga;
}

// A negative base gives 0 even with exponent 0, while 5^0 and 0^0 give 1.
TEST(Potenza, ValoriNotiEBaseNegativa) {
    const struct {
        double x, y, atteso;
    } casi[] = {
        {0, 2, 0},  {4, 0.5, 2},   {5, 0, 1},         {-1, 2, 0},     {0, 0, 1},
        {-2, 0, 0}, {2, 10, 1024}, {8, 1.0 / 3.0, 2}, {10, -2, 0.01}, {1.5, 2, 2.25},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(potenza(c.x, c.y), c.atteso, 1e-12 * (1 + c.atteso)) << c.x << "^" << c.y;
}

// A zero base with a negative exponent throws errore_intervallo, with an integer or a fractional
// exponent alike.
TEST(Potenza, BaseZeroConEsponenteNegativoInterrompeLAzione) {
    EXPECT_THROW(potenza(0, -1), errore_intervallo);
    EXPECT_THROW(potenza(0, -0.25), errore_intervallo);
}

// The exponent comes first. Here a negative base works, as in (-2)^3 = -8. A negative exponent
// takes the reciprocal, as in 2^-3 = 0.125, and 1.5^10 = 57.6650390625.
TEST(PotenzaIntera, ProdottiRipetuti) {
    const struct {
        int n;
        double x, atteso;
    } casi[] = {
        {-2, 2, 0.25}, {3, 0, 0}, {0, 0, 1}, {0, 5, 1}, {3, -2, -8}, {-3, 2, 0.125}, {10, 1.5, 57.6650390625},
        {-2, 0, 0},  // zero base: no division
    };
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(potenza_intera(c.n, c.x), c.atteso) << c.x << "^" << c.n;
}

TEST(LogDecimale, PotenzeDiDieciEDominio) {
    EXPECT_NEAR(log_decimale(1000), 3, 1e-14);
    EXPECT_NEAR(log_decimale(1), 0, 1e-15);
    EXPECT_NEAR(log_decimale(0.01), -2, 1e-14);
    EXPECT_NEAR(log_decimale(2), 0.30102999566398120, 1e-15);
    // Zero and negative arguments throw errore_intervallo and return no value.
    EXPECT_THROW(log_decimale(0), errore_intervallo);
    EXPECT_THROW(log_decimale(-10), errore_intervallo);
}

// Indices start at 1 and only the first n count: v[24] = 50 appears only when n is 24.
TEST(MassimoVettore, IlPiuGrandeDeiPrimiN) {
    vettore<double, 24> v;
    const double valori[] = {3, -1, 9, 2, 12};
    for (int i = 1; i <= 5; ++i) v[i] = valori[i - 1];
    v[24] = 50;
    EXPECT_EQ(massimo_vettore(v, 4), 9);
    EXPECT_EQ(massimo_vettore(v, 5), 12);
    EXPECT_EQ(massimo_vettore(v, 1), 3);
    // With n of 0 the result is still the first element, 3. n of 25 is past the vector and throws.
    EXPECT_EQ(massimo_vettore(v, 0), 3);
    EXPECT_EQ(massimo_vettore(v, 24), 50);
    EXPECT_THROW(massimo_vettore(v, 25), errore_intervallo);

    vettore<double, 24> negativi;
    negativi[1] = -5;
    negativi[2] = -2;
    negativi[3] = -7;
    EXPECT_EQ(massimo_vettore(negativi, 3), -2);

    // a NaN is the maximum only when it comes first
    v[2] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(massimo_vettore(v, 5), 12);
    v[1] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(massimo_vettore(v, 5)));
}

// errore_input as a form uses it: cleared before its fields, tested after.
class LeggiCampo : public ::testing::Test {
protected:
    // errore_input is a global flag that no good field clears, so it is reset before and after
    // each test.
    void SetUp() override { errore_input = 0; }
    void TearDown() override { errore_input = 0; }
    test::ui_registrata ui;
};

// Comma and point both work as the decimal mark. The bounds 0 and 10 are inclusive, and "-0" is
// read as 0.
TEST_F(LeggiCampo, RealeNeiLimitiConVirgolaDecimale) {
    const struct {
        const char* testo;
        double atteso;
    } casi[] = {{"1,5", 1.5}, {"1.5", 1.5}, {" 3 ", 3}, {"0", 0}, {"10", 10}, {"-0", 0}, {"2,50", 2.5}};
    for (const auto& c : casi) {
        double valore = -1;
        leggi_campo_reale("portata", c.testo, valore, 0, 10);
        EXPECT_EQ(valore, c.atteso) << c.testo;
    }
    EXPECT_EQ(errore_input, 0);
    EXPECT_TRUE(ui->registro.empty());
}

// Every refused text keeps the previous value, adds one error message that quotes the field name
// and the text, and sets errore_input. The refusals include out-of-range values, a second
// separator, trailing letters and 1e400, which overflows.
TEST_F(LeggiCampo, RealeIllegaleLasciaIlValoreEMostraIlCampo) {
    const char* casi[] = {"abc", "11", "-0,1", "", "1,5,2", "1.5x", "1e400"};
    for (const char* testo : casi) {
        double valore = 7;
        leggi_campo_reale("portata", testo, valore, 0, 10);
        EXPECT_EQ(valore, 7) << testo;
        EXPECT_EQ(ui->messaggi("errore").back(), std::string("portata :valore:") + testo + " illegale!");
    }
    EXPECT_EQ(ui->messaggi("errore").size(), std::size(casi));
    EXPECT_EQ(errore_input, 1);

    // a later good field does not clear the flag
    double valore = 0;
    leggi_campo_reale("portata", "2", valore, 0, 10);
    EXPECT_EQ(valore, 2);
    EXPECT_EQ(errore_input, 1);
}

// A whole number written with zero decimals is accepted. Unlike the real-number reader, a refusal
// sets the value to 0. "40000" is refused despite a bound of 100000 because the target is a 16-bit
// integer.
TEST_F(LeggiCampo, InteroSenzaParteFrazionaria) {
    const struct {
        const char* testo;
        int minimo, massimo;
        int atteso;
        bool accettato;
    } casi[] = {
        {"12", 0, 100, 12, true},       {"12.0", 0, 100, 12, true}, {"12,0", 0, 100, 12, true},
        {"-5", -10, 10, -5, true},      {"100", 0, 100, 100, true}, {"3.5", 0, 100, 0, false},
        {"abc", 0, 100, 0, false},      {"101", 0, 100, 0, false},  {"-1", 0, 100, 0, false},
        {"40000", 0, 100000, 0, false},  // not a 16-bit integer
        {"", 0, 100, 0, false},
    };
    for (const auto& c : casi) {
        // The flag is sticky, so each case clears both the log and the flag.
        ui->svuota();
        errore_input = 0;
        std::int16_t valore = 7;
        leggi_campo_intero("numero elementi", c.testo, valore, c.minimo, c.massimo);
        EXPECT_EQ(valore, c.atteso) << c.testo;
        EXPECT_EQ(errore_input, c.accettato ? 0 : 1) << c.testo;
        const std::string messaggio = "numero elementi :valore:" + std::string(c.testo) + " illegale!";
        if (c.accettato)
            EXPECT_TRUE(ui->registro.empty()) << c.testo;
        else
            EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{messaggio});
    }
}

// Accepted answers run from 1 to the maximum (10), and "1e1" reads as 10. A refused answer sets n
// to 0 with one error message. A cancelled prompt leaves n unchanged and shows no error. The
// prompt is always the first recorded interaction.
TEST(ChiediIntero, InteroDaUnoAlMassimoOppureZero) {
    const struct {
        std::optional<std::string> risposta;
        int prima, dopo;
    } casi[] = {
        {"  1", 5, 1},
        {"7", 5, 7},
        {"10", 5, 10},
        {" 3 ", 5, 3},
        {"1e1", 5, 10},
        {"2,0", 5, 2},
        // refused with a message: 0
        {"11", 5, 0},
        {"0", 5, 0},
        {"-3", 5, 0},
        {"99999999999999999999", 5, 0},
        {"abc", 5, 0},
        {"2.5", 5, 0},
        {"", 5, 0},
        {"1 2", 5, 0},
        // cancelled: n unchanged
        {std::nullopt, 5, 5},
    };
    for (const auto& c : casi) {
        // A new recorder per case keeps each case's log and queued answer separate.
        test::ui_registrata ui;
        ui->testi.push_back(c.risposta);
        std::int32_t n = c.prima;
        chiedi_intero("nodo da cercare=", 10, n);
        EXPECT_EQ(n, c.dopo) << c.risposta.value_or("<annullato>");
        ASSERT_GE(ui->registro.size(), 1u);
        EXPECT_EQ(ui->registro[0], (test::interazione{"input", "nodo da cercare="}));
        EXPECT_EQ(ui->messaggi("errore").size(), c.risposta && c.dopo == 0 ? 1u : 0u)
            << c.risposta.value_or("<annullato>");
    }
}

// The choice returned by the interface is kept only within 1 to 5; anything else gives 0. The
// recorded choice shows the first argument, 7, as text.
TEST(ScegliDaElenco, IndiceFuoriDaUnoAlMassimoDiventaZero) {
    const struct { int scelta, atteso; } casi[] = {{3, 3}, {1, 1}, {5, 5}, {6, 0}, {0, 0}, {-1, 0}};
    for (const auto& c : casi) {
        test::ui_registrata ui;
        ui->scelte.push_back(c.scelta);
        EXPECT_EQ(scegli_da_elenco(7, 5), c.atteso) << c.scelta;
        EXPECT_EQ(ui->registro.back(), (test::interazione{"scelta", "7"}));
    }
}

// 640 gives 10, while 639 and below give 12. 1280 and 1360 give 16, but 1300 and 1365 give 12.
// From 1366 up the size is 18. The height passed in is kept as given.
TEST(DimensioneFontSchermo, DallaLarghezzaDelloSchermo) {
    // The screen size is global, so it is saved here and set back at the end.
    const int larghezza = larghezza_schermo, altezza = altezza_schermo;
    const struct {
        int w, font;
    } casi[] = {{800, 12},  {1024, 12}, {1280, 16}, {1366, 18}, {1920, 18}, {640, 10},
                {1360, 16}, {1365, 12}, {1300, 12}, {639, 12},  {2560, 18}};
    for (const auto& c : casi) {
        imposta_schermo(c.w, 900);
        EXPECT_EQ(dimensione_font_schermo(), c.font) << c.w;
        EXPECT_EQ(altezza_schermo, 900);
    }
    imposta_schermo(larghezza, altezza);
}
