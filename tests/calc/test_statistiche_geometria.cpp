// The branch-type statistics, the derivation count line and the users summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/statistiche_geometria.h"
#include "components/erogatori.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/utenze_testo.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;
using idraven::test::linea;

namespace {

using righe_attese = std::vector<std::string>;

// Every users summary is expected to open with this row of 72 dashes.
const std::string separatore(72, '-');

class StatisticheGeometria : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        crea_sottoreti();
        studio_corrente = tparametri{};
        tipo_salvato_ = dati_generali.tipo_rete;
        dati_generali.tipo_rete = 3;
        test::progetto_pulito_da_capo();
        generico_salvato_ = generici[1];
        irrigatore_salvato_ = irrigatori[1];
        num_generici_salvato_ = num_generici;
        // With these settings the tests read printed rows back from righe_visore, counted by
        // num_righe_visore from zero.
        modo_batch = 0;
        tabulato_secondario = 1;
        num_righe_visore = 0;
    }
    // Restores the generic user, irrigator and counts saved in SetUp, and the network type, before
    // the base teardown.
    void TearDown() override {
        generici[1] = generico_salvato_;
        irrigatori[1] = irrigatore_salvato_;
        num_generici = num_generici_salvato_;
        dati_generali.tipo_rete = tipo_salvato_;
        progetto_pulito::TearDown();
    }

    // Aggregate order is ramo, nodo, portata, quota, codice, stato, tipo; a user given only the
    // first three gets elevation 0, code 0, state 2 and type 0.
    struct dati_utenza {
        int ramo;
        int nodo;
        double portata;
        double quota = 0;
        int codice = 0;
        std::uint8_t stato = 2;
        std::uint8_t tipo = 0;
    };
    static void utenze_da(const std::vector<dati_utenza>& elenco) {
        num_utenze = 0;
        for (const dati_utenza& d : elenco) {
            tutenza& u = utenze[++num_utenze];
            u.ramo = d.ramo;
            u.nodo = d.nodo;
            u.portata_utenza = d.portata;
            u.quota = d.quota;
            u.codice = d.codice;
            u.stato = d.stato;
            u.tipo_utenza = d.tipo;
        }
    }
    // Rows are 1-based: entries 1 to num_righe_visore, read through str().
    static righe_attese righe() {
        righe_attese r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }

    test::ui_registrata ui_;

private:
    std::uint8_t tipo_salvato_ = 0;
    tgenerico generico_salvato_;
    tirrigatore irrigatore_salvato_;
    std::int16_t num_generici_salvato_ = 0;
};

}  // namespace

// Inlets at nodes 1 and 3 meet at node 2; branch 3 goes on to the junction 4, where branches
// 4 and 5 end the network.
TEST_F(StatisticheGeometria, RamiContatiPerTipo) {
    linea(20, 20, 120, 20);
    linea(120, 120, 120, 20);
    linea(120, 20, 220, 20);
    linea(220, 20, 320, 20);
    linea(220, 20, 220, 120);
    costruisci_rete();
    // The six statistics rows are printed straight after costruisci_rete, before any flag is set
    // by hand.
    stampa_geometria_rete(0);
    // written before the chains: only the two inlet branches are marked
    EXPECT_EQ(righe(), (righe_attese{"Rami  Derivazioni  =  0", "  \"   Ingressi     =  2",
                                     "  \"   Montanti     =  0", "  \"   Montanti 2   =  0",
                                     "  \"   Anelli/maglie=  0", "  \"  derivazioni chiuse=  0"}));

    // by hand: inlet 1, 2, 3 (the chains); derivation 4, 5; riser 5; second-level riser 3, 4;
    // loop 4; closed derivation 5
    ASSERT_EQ(num_rami, 5);
    rami[4].in_derivazione = 1;
    rami[5].in_derivazione = 1;
    rami[5].in_montante = 1;
    rami[3].in_montante2 = 1;
    rami[4].in_montante2 = 1;
    rami[4].in_maglia = 1;
    rami[5].derivazione_chiusa = 1;
    // The row count is zeroed so only statistiche_rami's six rows are compared.
    num_righe_visore = 0;
    // The printed count of second-level risers is 2, branches 3 and 4, though branch 3's flag is
    // found cleared right after.
    statistiche_rami("", 0);
    EXPECT_EQ(righe(), (righe_attese{"Rami  Derivazioni  =  2", "  \"   Ingressi     =  3",
                                     "  \"   Montanti     =  1", "  \"   Montanti 2   =  2",
                                     "  \"   Anelli/maglie=  1", "  \"  derivazioni chiuse=  1"}));
    // an inlet branch is no second-level riser afterwards
    EXPECT_EQ(rami[3].in_montante2, 0);
    EXPECT_EQ(rami[4].in_montante2, 1);
}

TEST_F(StatisticheGeometria, NessunIngresso) {
    linea(20, 20, 120, 20);
    costruisci_rete();
    stampa_geometria_rete(0);
    // A single line with no inlet still prints six rows; the second, index 1, holds the word in
    // place of a count.
    ASSERT_EQ(num_righe_visore, 6);
    EXPECT_EQ(righe()[1], "  \"   Ingressi     =nessuno!");
}

TEST_F(StatisticheGeometria, RigaDerivazioni) {
    // The first call runs on empty counts, giving the all-zero row.
    riga_derivazioni();
    num_derivazioni = 3;
    derivazioni[1].chiusa = false;
    derivazioni[2].chiusa = true;
    derivazioni[3].chiusa = false;
    // num_derivazioni_aperte is given a wrong 9 on purpose: riga_derivazioni recounts from each
    // derivation's chiusa flag, printing and storing 2 open and 1 closed.
    num_derivazioni_aperte = 9;
    riga_derivazioni();
    EXPECT_EQ(righe(), (righe_attese{"derivazioni=  0 aperte=  0 chiuse=  0",
                                     "derivazioni=  3 aperte=  2 chiuse=  1"}));
    EXPECT_EQ(num_derivazioni_aperte, 2);
    EXPECT_EQ(num_derivazioni_chiuse, 1);
}

TEST_F(StatisticheGeometria, RiepilogoUtenzePerTipoDiRete) {
    struct caso {
        std::uint8_t tipo;
        std::uint8_t classe_gas;
        righe_attese attese;  // after the separator
    };
    // users 3, 4 and 5 stand on one node: only the first of them gives a row
    const std::vector<dati_utenza> elenco = {{1, 2, 0.5, 0.02}, {2, 3, 12.3456}, {3, 4, 2},
                                             {3, 4, 7},         {3, 4, 8},       {5, 6, 1.25}};
    // Type 3 and gas class 0 print flows to four significant figures (12.3456 as 12.35); gas class
    // 1 switches to stmc/h and adds an elevation column; type 2 prints UC in a shorter format
    // (12.3, 2); an unlisted type 99 falls back to the plain heading with mc/h.
    const caso casi[] = {
        {3,
         0,
         {"%Riepilogo utenze riscaldamento", "%utenza  ramo  nodo         Q", "%                        mc/h",
          "     1     1     2     0.500", "     2     2     3     12.35", "     3     3     4     2.000",
          "     6     5     6     1.250"}},
        {1,
         0,
         {"%Riepilogo utenze gas", "%utenza  ramo  nodo         Q", "%                        mc/h",
          "     1     1     2     0.500", "     2     2     3     12.35", "     3     3     4     2.000",
          "     6     5     6     1.250"}},
        {1,
         1,
         {"%Riepilogo utenze gas", "%utenza  ramo  nodo         Q   quota",
          "%                      stmc/h       m", "     1     1     2     0.500  0.0200",
          "     2     2     3     12.35    0.00", "     3     3     4     2.000    0.00",
          "     6     5     6     1.250    0.00"}},
        {2,
         0,
         {"%Riepilogo utenze", "%utenza  ramo  nodo      UC", "%", "     1     1     2   0.500",
          "     2     2     3    12.3", "     3     3     4       2", "     6     5     6    1.25"}},
        {99,
         0,
         {"%Riepilogo utenze", "%utenza  ramo  nodo         Q", "%                        mc/h",
          "     1     1     2     0.500", "     2     2     3     12.35", "     3     3     4     2.000",
          "     6     5     6     1.250"}},
    };
    for (const caso& c : casi) {
        dati_generali.tipo_rete = c.tipo;
        classe_pressione_gas = c.classe_gas;
        utenze_da(elenco);
        num_righe_visore = 0;
        riepilogo_utenze();
        // Each expected list gets the separator in front, since every case prints it first.
        righe_attese attese = {separatore};
        attese.insert(attese.end(), c.attese.begin(), c.attese.end());
        EXPECT_EQ(righe(), attese) << int(c.tipo) << "/" << int(c.classe_gas);
    }
    // The gas class is a global, so it is put back to 0 for later tests.
    classe_pressione_gas = 0;

    // generic users and pools list no users; nor does a network without users
    for (std::uint8_t tipo : {7, 77, 3}) {
        dati_generali.tipo_rete = tipo;
        // Type 3 is run with no users at all, proving an empty network prints nothing, not even
        // the separator.
        utenze_da(tipo == 3 ? std::vector<dati_utenza>{} : elenco);
        num_righe_visore = 0;
        riepilogo_utenze();
        EXPECT_EQ(num_righe_visore, 0) << int(tipo);
    }
}

// Rows are numbered in order; flow and code come from the first user standing on the node,
// even one met earlier and not just before.
TEST_F(StatisticheGeometria, RiepilogoAntincendio) {
    dati_generali.tipo_rete = 8;
    // User 2 gives no row, while user 5, on the same node 10 as user 1, gives row 4 with user 1's
    // 120 L/min instead of its own 999 but its own elevation 1.00 and state; state 5 with type 0
    // prints neither state nor type text.
    utenze_da({{3, 10, 120, 2.5, 1, 3, 10},
               {3, 10, 80, 0, 1, 1, 10},
               {4, 11, 57.3, 0, 2, 2, 11},
               {6, 12, 0, 0, 0, 5, 0},
               {3, 10, 999, 1, 1, 4, 10}});
    riepilogo_utenze();
    EXPECT_EQ(righe(), (righe_attese{separatore, "%Riepilogo utenze antincendio",
                                     "%utenza  ramo  nodo         Q       H  stato           tipo",
                                     "%                       L/min       m",
                                     "     1     3    10     120.0    2.50  piu favorito    idrante",
                                     "     2     4    11     57.30    0.00  non attivo      sprinkler",
                                     "     3     6    12     0.000    0.00",
                                     "     4     3    10     120.0    1.00  meno favorito   idrante"}));
}

// An irrigator of code 1 loses 2 bar x q^2: at 1.5 m3/h 4.5 bar, 450000 Pa / 9810 = 45.872 m.
TEST_F(StatisticheGeometria, RiepilogoIrrigatori) {
    dati_generali.tipo_rete = 88;
    // The irrigator is reset to its defaults first so only the two coefficients set here affect
    // the pressure drop.
    irrigatori[1] = tirrigatore{};
    irrigatori[1].aq = 2;
    irrigatori[1].bq = 2;
    // User 2 has code 0 and so no DP value; user 3 stands on node 4 like user 1 and is printed
    // with user 1's 1.500 m3/h and 45.9 m instead of its own 9.0.
    utenze_da({{1, 4, 1.5, 0, 1}, {2, 5, 2.0, 3}, {3, 4, 9.0}});
    riepilogo_utenze();
    EXPECT_EQ(
        righe(),
        (righe_attese{separatore, "%Riepilogo irrigatori", "%utenza  ramo  nodo         Q   quota      DP",
                      "%                        mc/h       m       m",
                      "     1     1     4     1.500    0.00    45.9", "     2     2     5     2.000    3.00",
                      "     3     3     4     1.500    0.00    45.9"}));
}

// 0.36 m3/h is one family; users without an elevation take the project's default.
TEST_F(StatisticheGeometria, RiepilogoAcquedotto) {
    dati_generali.tipo_rete = 20;
    dati_generali.quota_default = 10;
    num_generici = 1;
    generici[1].des = "Condominio via Roma numero 12";
    // Families are flow over 0.36: 0.72 gives 2, 1.8 gives 5, and user 2's 0.36 gives 1, so the
    // total is 8 even though user 2, on node 2 like user 1, prints no row.
    utenze_da({{1, 2, 0.72, 0, 1}, {1, 2, 0.36, -1}, {2, 3, 1.8, 5, 0}});
    // only user 3's text gives a level
    num_utenze_testo = 1;
    utenze_testo[1] = tutenza_testo{};
    utenze_testo[1].quota_data = true;
    utenze[3].comando = 1;
    riepilogo_utenze();
    // The description is cut to its first 18 characters plus "~1", and the full text is given in a
    // footnote row under that mark.
    EXPECT_EQ(righe(), (righe_attese{separatore, "%Riepilogo utenze",
                                     "%utenza  ramo  nodo   fam         Q       H  utenza",
                                     "%                              mc/h       m",
                                     "     1     1     2     2     0.720    10.0  Condominio via Rom~1",
                                     "     3     2     3     5     1.800    5.00",
                                     "utenza ~1 = Condominio via Roma numero 12", "famiglie totali=    8"}));
    // Users with elevation 0 or -1 take the project default of 10 m and keep it after the summary;
    // user 3, whose comando points at text 1 with quota_data set, keeps its own 5 m.
    EXPECT_EQ(utenze[1].quota, 10);
    EXPECT_EQ(utenze[2].quota, 10);
    EXPECT_EQ(utenze[3].quota, 5);
}
