// Sizing by load units from the UNI EN 806-3 tables as shipped, the series report and the
// diameter classes of the bill of quantities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "calc/prospetti_uni806.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class DimensionamentoUni806 : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        cartella_sistema = test::cartella_eseguibile() / "sistema";
        leggi_uni806(cartella_sistema / "uni806.txt");
        prospetti_uni806 = {};
        leggi_prospetti_uni806();
        dati_generali = tdati_generali{};
        dati_generali.serie_progetto = 2;  // copper
        for (int i = 1; i <= 8; ++i) azzera_ramo(i);
        for (int i = 1; i <= 3; ++i) azzera_utenza(i);
        num_rami = 8;
        num_utenze = 0;
        num_percorsi = 0;
        azzera_tabulato(0);
        tabulato_su_secondario();
    }
    void TearDown() override {
        azzera_tabulato(0);
        progetto_pulito::TearDown();
    }
    void ramo(int b, double carico, double lunghezza) {
        rami[b].portata = carico;
        rami[b].lunghezza = lunghezza;
        rami[b].tubazione = 99;  // the pipe before the sizing
        rami[b].leq_aggiunta = 3;
    }
    void percorso(std::vector<std::int32_t> r) {
        tpercorso& p = percorsi[++num_percorsi];
        p = tpercorso{};
        p.num_rami = static_cast<std::int16_t>(r.size());
        for (std::size_t i = 0; i < r.size(); ++i) p.rami[static_cast<int>(i) + 1] = r[i];
    }
    void utenza(std::int32_t r, double uc) {
        utenze[++num_utenze].ramo = r;
        utenze[num_utenze].portata_utenza = uc;
    }
    std::vector<std::string> tabulato() const {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
    test::ui_registrata ui;
};

}  // namespace

// Copper (EN 806-3, table 3.2): total LU 1 2 3 3 4 6 10 20 50 165 ..., highest single LU
// from column 7 on 4 5 8 15, largest length 20 7 5 15 9 7 m for the first six columns.
TEST_F(DimensionamentoUni806, PrimaColonnaAmmessaPerRamo) {
    struct caso {
        double carico, lunghezza;
        int uc;  // the single appliance the branch feeds
        int colonna;
        double l_max;
    } casi[] = {
        {1, 3, 1, 1, 20},       // the first column
        {2, 10, 2, 4, 15},      // columns 2 and 3 too short for 10 m
        {-2, 1, 2, 2, 7},       // drawn against the flow: its size counts
        {8, 30, 5, 8, 0},       // column 7 admits single loads up to 4 only; no length limit
        {6, 6, 0, 6, 7},        // total LU 6, 6 m within its 7 m
        {2100, 50, 15, 13, 0},  // the last column, at its load
        {2101, 1, 0, 99, 3},    // beyond every column: the pipe before stays, counted
    };
    num_log_errori = 0;
    int b = 0;
    for (const caso& c : casi) {
        ++b;
        ramo(b, c.carico, c.lunghezza);
        if (c.uc > 0) {
            utenza(b, c.uc + 0.7);  // truncated
            percorso({b});
        }
    }
    dimensiona_uni806();
    b = 0;
    for (const caso& c : casi) {
        ++b;
        EXPECT_EQ(rami[b].tubazione, c.colonna) << "ramo " << b;
        EXPECT_DOUBLE_EQ(rami[b].leq_aggiunta, c.l_max) << "ramo " << b;
        EXPECT_EQ(rami[b].serie, 2) << "ramo " << b;
    }
    EXPECT_EQ(prospetti_uni806[2].dn[8].str(), "18x1");
    const std::string conto = "prospetto 3.2: 1 ramo oltre i suoi limiti, diametro non scelto";
    EXPECT_EQ(tabulato(),
              (std::vector<std::string>{
                  "@ramo    7 carico=2101 UC, singola 0 UC, L=1.0 m: oltre il prospetto 3.2", "@" + conto}));
    ASSERT_EQ(num_log_errori, 1);
    EXPECT_EQ(log_errori[1].str(), conto);
}

// A series whose table was not read at start-up (its file missing, no shipped copy) sizes
// nothing, and the calculation says so instead of ending without errors.
TEST_F(DimensionamentoUni806, SerieSenzaProspettoContataComeErrore) {
    prospetti_uni806[2] = {};
    for (int b = 1; b <= 3; ++b) ramo(b, 2 * b, 1);
    rami[3].serie = 1;
    rami[3].serie_default = 0;
    num_log_errori = 0;
    dimensiona_uni806();
    EXPECT_EQ(rami[1].tubazione, 99);
    EXPECT_EQ(rami[2].tubazione, 99);
    EXPECT_EQ(rami[3].tubazione, 1);  // its own series still has its table
    // the fixture's eight branches but the third
    const std::string rossa = "prospetto 3.2 vuoto o non letto all'avvio: 7 rami senza diametro";
    EXPECT_EQ(tabulato().back(), "@" + rossa);
    ASSERT_EQ(num_log_errori, 1);
    EXPECT_EQ(log_errori[1].str(), rossa);
}

TEST_F(DimensionamentoUni806, CaricoSingoloMassimoLungoIPercorsi) {
    // path 1: 1-2-3 to an appliance of 5.7 LU on 3; path 2: 1-4 to one of 2 LU on 4
    for (int b = 1; b <= 4; ++b) ramo(b, 6, 1);
    utenza(3, 5.7);
    utenza(4, 2);
    percorso({1, 2, 3});
    percorso({1, 4});
    dimensiona_uni806();
    EXPECT_EQ(rami[1].unita_carico, 5);
    EXPECT_EQ(rami[2].unita_carico, 5);
    EXPECT_EQ(rami[3].unita_carico, 5);
    EXPECT_EQ(rami[4].unita_carico, 2);
    EXPECT_EQ(rami[5].unita_carico, 0);
    // 6 LU: column 6 admits any single load; branch 4 likewise
    EXPECT_EQ(rami[1].tubazione, 6);
    EXPECT_EQ(rami[4].tubazione, 6);
}

TEST_F(DimensionamentoUni806, SerieDelRamoSerieDelProgettoENessunaSerie) {
    ramo(1, 6, 1);
    rami[1].serie = 1;  // galvanised steel by a command: total LU 6 in its first column
    rami[1].serie_default = 0;
    ramo(2, 6, 1);
    dimensiona_uni806();
    EXPECT_EQ(rami[1].tubazione, 1);
    EXPECT_EQ(rami[1].serie, 1);
    EXPECT_EQ(rami[2].tubazione, 6);
    EXPECT_EQ(rami[2].serie, 2);
    // branch 2 follows the project: one row, under the fields of an indexed table
    const std::vector<std::string> attese{
        std::string(72, '-'),    "%assegnazione serie tubazioni diversa da quella di default",
        "%ramo  serie",          "%",
        "   1  Acciaio zincato", std::string(72, '-')};
    EXPECT_EQ(tabulato(), attese);
    ASSERT_EQ(num_tabelle, 1);
    EXPECT_EQ(indice_tabelle[1].titolo.str(), "serierami");
    EXPECT_EQ(indice_tabelle[1].prima_riga, 5);
    EXPECT_EQ(indice_tabelle[1].ultima_riga, 5);

    // a long series name is shown whole, never cut inside its figures
    nomi_serie_uni806[1] = "Acciaio zincato EN 10255 serie media";
    num_righe_visore = 0;
    svuota_indice_tabelle();
    dimensiona_uni806();
    ASSERT_EQ(tabulato().size(), 6u);
    EXPECT_EQ(tabulato()[4], "   1  Acciaio zincato EN 10255 serie media");

    // no branch with a series of its own: no table
    rami[1].serie_default = 1;
    num_righe_visore = 0;
    dimensiona_uni806();
    EXPECT_TRUE(tabulato().empty());

    // without a project series nothing is chosen
    dati_generali.serie_progetto = 0;
    ramo(3, 1, 1);
    dimensiona_uni806();
    EXPECT_EQ(rami[3].tubazione, 99);
}

TEST_F(DimensionamentoUni806, DueCalcoliStessoTabulato) {
    for (int b = 1; b <= 4; ++b) ramo(b, 2 * b, 4);
    rami[2].serie = 3;
    rami[2].serie_default = 0;
    utenza(3, 4);
    percorso({1, 2, 3});
    dimensiona_uni806();
    const auto primo = tabulato();
    const auto tubi = std::vector<std::int32_t>{rami[1].tubazione, rami[2].tubazione, rami[3].tubazione};
    azzera_tabulato(0);
    tabulato_su_secondario();
    dimensiona_uni806();
    EXPECT_EQ(tabulato(), primo);
    EXPECT_EQ((std::vector<std::int32_t>{rami[1].tubazione, rami[2].tubazione, rami[3].tubazione}), tubi);
}

TEST(ClasseDiametroUni806, CasiDellaTabella) {
    struct caso {
        int serie, colonna, classe;
    } casi[] = {
        {2, 1, 1}, {2, 3, 1},   {2, 4, 4}, {2, 6, 4}, {2, 7, 7}, {5, 2, 1}, {5, 5, 4},
        {6, 6, 4}, {6, 12, 12}, {3, 3, 1}, {3, 4, 4}, {7, 1, 1}, {8, 9, 9}, {4, 2, 1},
        {4, 3, 4}, {4, 5, 4},   {4, 6, 6}, {1, 1, 1}, {1, 3, 3}, {1, 7, 7}, {0, 2, 2},
    };
    for (const caso& c : casi)
        EXPECT_EQ(classe_diametro_uni806(c.serie, c.colonna), c.classe) << c.serie << "/" << c.colonna;
}

// A length not above 0 is "no limit", as the form saves it; loads and diameters have no such
// meaning and stay refused below 0.
TEST(CampiUni806, LunghezzaNegativaSenzaLimite) {
    EXPECT_EQ(difetto_campo_uni806(5, "-1"), "");
    EXPECT_EQ(difetto_campo_uni806(5, "-32768"), "");
    EXPECT_EQ(difetto_campo_uni806(5, "40000"), "è fuori dai limiti");
    EXPECT_EQ(difetto_campo_uni806(1, "-1"), "è fuori dai limiti");
    EXPECT_EQ(difetto_campo_uni806(4, "-13"), "è fuori dai limiti");
}
