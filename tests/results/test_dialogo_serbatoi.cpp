// The entries of the tank and user chart chooser and the charts a choice opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/grafaria.h"
#include "base/modello_rete.h"
#include "calc/disegno_portate.h"
#include "calc/geometria_rete.h"
#include "calc/livelli_serbatoi.h"
#include "calc/sottoreti.h"
#include "results/dialogo_serbatoi.h"
#include "support/finestre_registrate.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

class DialogoSerbatoi : public ::testing::Test {
protected:
    test::finestre_registrate finestre_;
    test::ui_registrata ui_;
    // Each chart shown: its window caption and the title of an x-y chart.
    std::vector<std::string> grafici;

    static void SetUpTestSuite() {
        alloca_modello();
        crea_sottoreti();
    }
    void SetUp() override {
        pulisci();
        finestre_.grafico = [this] {
            grafici.push_back(didascalia_grafico + "|" + dati_grafico_xy.titolo.str());
            didascalia_grafico.clear();
            dati_grafico_xy.titolo = "";
        };
    }
    void TearDown() override {
        procedura_grafico = nullptr;
        pulisci();
    }
    static void pulisci() {
        num_utenze = 0;
        num_ingressi = 0;
        azzera_sottoreti();
        passo_corrente = 0;
        didascalia_grafico.clear();
        dati_grafico_xy.titolo = "";
    }

    static void utente(int u, std::int32_t nodo, std::int32_t ramo) {
        num_utenze = std::max(num_utenze, u);
        azzera_utenza(u);
        utenze[u].nodo = nodo;
        utenze[u].ramo = ramo;
    }
    static void ingresso(int i, int nodo, int ramo) {
        num_ingressi = std::max(num_ingressi, i);
        trete& catena = reti_ingresso[i];
        catena.nr = catena.nn = 1;
        catena.ramo[1] = static_cast<std::uint16_t>(ramo);
        catena.nodo[1] = catena.nodoiniz = static_cast<std::uint16_t>(nodo);
    }
    // One recorded step: every user's level and flow, every inlet's flow.
    static void un_passo() {
        storia_serbatoi.alloca();
        for (int u = 1; u <= num_utenze; ++u) {
            storia_serbatoi[1][u] = {static_cast<std::int16_t>(utenze[u].ramo), 36, 1, 0};
            storia_serbatoi[2][u] = {static_cast<std::int16_t>(utenze[u].ramo), 0, 1.06, 0};
        }
        for (int i = 1; i <= num_ingressi; ++i) portate_ingressi[1][i] = 36;
        passo_corrente = 1;
    }
};

}  // namespace

// Numbers right-aligned in their fields, wider ones written whole; entries in numbering
// order, users without a node or branch too.
TEST_F(DialogoSerbatoi, VociDiUtenzeEIngressi) {
    for (int u = 4; u <= 6; ++u) azzera_utenza(u);
    utente(1, 3, 2);
    utente(2, 1234, 56);
    utente(3, 4999, 4999);
    utente(7, 12, 15);
    ingresso(1, 3, 5);
    ingresso(2, 1001, 4321);

    const std::vector<std::string> utenze_attese = {
        "utenza=   1 nodo=  3 ramo=   2",  "utenza=   2 nodo=1234 ramo=  56",
        "utenza=   3 nodo=4999 ramo=4999", "utenza=   4 nodo=  0 ramo=   0",
        "utenza=   5 nodo=  0 ramo=   0",  "utenza=   6 nodo=  0 ramo=   0",
        "utenza=   7 nodo= 12 ramo=  15",
    };
    EXPECT_EQ(voci_utenze_serbatoi(), utenze_attese);
    EXPECT_EQ(voci_ingressi_serbatoi(), (std::vector<std::string>{"ingresso=   1 nodo=  3 ramo=   5",
                                                                  "ingresso=   2 nodo=1001 ramo=4321"}));
}

TEST_F(DialogoSerbatoi, ReteVuotaElenchiVuoti) {
    EXPECT_TRUE(voci_utenze_serbatoi().empty());
    EXPECT_TRUE(voci_ingressi_serbatoi().empty());
    scelta_utenza_serbatoio(1);
    scelta_ingresso_serbatoio(1);
    EXPECT_TRUE(grafici.empty());
}

// A user: the level chart of its tank, then its flow chart; an inlet: its flow chart. No
// entry selected (0) or a number past the list opens nothing.
TEST_F(DialogoSerbatoi, SceltaApreIGraficiDellaVoce) {
    utente(1, 3, 2);
    utente(2, 12, 15);
    ingresso(1, 3, 5);
    un_passo();

    scelta_utenza_serbatoio(2);
    EXPECT_EQ(grafici, (std::vector<std::string>{"Grafico quote serbatoio nodo= 12|nodo= 12 quote serbatoio",
                                                 "Grafico Portate nodo= 12|"}));
    EXPECT_EQ(dati_grafico_xy.n, 2);

    grafici.clear();
    scelta_ingresso_serbatoio(1);
    EXPECT_EQ(grafici, std::vector<std::string>{"Grafico ingresso=  1 nodo=3|"});

    grafici.clear();
    for (int i : {0, -1, 3}) scelta_utenza_serbatoio(i);
    for (int i : {0, 2, 21}) scelta_ingresso_serbatoio(i);
    EXPECT_TRUE(grafici.empty());
    EXPECT_TRUE(ui_->registro.empty());
}

// A tank that rises 0.57 m over 30 steps: its level chart stands over the change (the lowest
// bar above the axis' foot, the highest under its top, the axis shorter than a metre) under
// its own caption, and the level and flow charts take every step, as the inlet's does.
TEST_F(DialogoSerbatoi, QuoteSullaVariazioneEGraficiDiTrentaPassi) {
    utente(1, 7, 4);
    ingresso(1, 3, 5);
    constexpr int passi = 30;
    storia_serbatoi.alloca();
    for (int s = 1; s <= passi + 1; ++s) storia_serbatoi[s][1] = {4, 12.5, 142 + 0.019 * (s - 1), 0};
    for (int s = 1; s <= passi; ++s) portate_ingressi[s][1] = 40 - 0.1 * s;
    passo_corrente = passi;

    scelta_utenza_serbatoio(1);
    ASSERT_EQ(grafici.size(), 2u);
    EXPECT_EQ(grafici[0], "Grafico quote serbatoio nodo=  7|nodo=  7 quote serbatoio");
    const tdati_grafico_xy& d = dati_grafico_xy;
    ASSERT_EQ(d.n, passi + 1);
    EXPECT_DOUBLE_EQ(d.valori[1], 142.0);
    EXPECT_NEAR(d.valori[passi + 1], 142.57, 1e-9);
    EXPECT_LT(d.minimo, 142.0);
    EXPECT_GT(d.minimo, 141.5);
    EXPECT_GT(d.massimo, 142.57);
    EXPECT_LT(d.massimo, 143.0);
    EXPECT_EQ(dati_portate_ingresso.n, passi);

    scelta_ingresso_serbatoio(1);
    EXPECT_EQ(grafici.back(), "Grafico ingresso=  1 nodo=3|");
    EXPECT_EQ(dati_portate_ingresso.n, passi);
    EXPECT_NEAR(dati_portate_ingresso.portate[passi], 37, 1e-12);
    EXPECT_TRUE(ui_->registro.empty());
}
