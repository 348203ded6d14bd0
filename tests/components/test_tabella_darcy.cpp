// The Darcy loss table, worked by hand on a fire-fighting branch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "components/dimensionamento_tubi.h"
#include "components/perdite_tubi.h"
#include "stato_componenti.h"

using namespace idraven;

namespace {

class TabellaDarcy : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        svuota_archivi_tubi();
        metti_serie(6, "acciaio", 7850, 45);
        metti_tubo(1, "DN20", 33.7, 26.6, 6);
        num_tubi = 1;
        num_rami = 2;
        rami[1] = tramo{};
        rami[2] = tramo{};
        rami[1].tubazione = 1;
        rami[1].lunghezza = 10;
        rami[2].tubazione = 1;
        rami[2].lunghezza = 5;
        tabulato_di_calcolo();
    }
    static int riga_che_inizia(const std::string& inizio) {
        for (int i = 0; i <= num_righe_visore; ++i)
            if (righe_visore[i].str().rfind(inizio, 0) == 0) return i;
        return -1;
    }
};

// 100 L/min = 6 m3/h; v = 353.677 x 6 / 26.6^2 = 2.9991 m/s; e/D = 0.045 / 26.6 = 1.69e-3;
// Re = 2.9991 x 1000 x 26.6 / 1 = 79777; the explicit factor of the pipe losses,
// 0.0055 (1 + (2e4 e/D + 1e6 / Re)^(1/3)) = 0.02525 (Colebrook would give 0.0249), gives
// Dp = f x 10 / 0.0266 x 1000 x 2.9991^2 / 2 = f x 1.6913e6, about 42 700 Pa.
TEST_F(TabellaDarcy, AntincendioInLitriAlMinuto) {
    dati_generali.tipo_rete = 8;
    rami[1].portata = -100;  // the sign does not count
    tabella_perdite_darcy();
    EXPECT_GE(riga_che_inizia("viscosità=1 cst massa volum=1000 kg/mc"), 0);
    EXPECT_GE(riga_che_inizia("%Perdite continue: DARCY-WEISBACH, attrito esplicito Moody (lisci: Blasius)"),
              0);
    ASSERT_EQ(num_tabelle, 1);
    EXPECT_EQ(indice_tabelle[1].titolo.str(), "darcy");
    EXPECT_EQ(righe_visore[indice_tabelle[1].riga_colonne].str(),
              "%  ramo       Q      Di      L     vel     Rug  Reynolds       f      Dp");
    const int i = riga_che_inizia("     1 ");
    ASSERT_GE(i, 0);
    const std::string r = righe_visore[i].str();
    EXPECT_EQ(r.substr(0, 6 + 8 + 8 + 7 + 8 + 8 + 10),
              "     1   6.000   26.60   10.0    3.00    1.69     79777");
    const double f = std::atof(r.substr(55, 8).c_str());
    EXPECT_NEAR(f, 0.02525, 0.00005);
    const double dp = std::atof(r.substr(63).c_str());
    EXPECT_NEAR(dp, 0.025254 * 1.6913e6, 60);
    // a branch with no flow: no friction factor, no loss
    const int j = riga_che_inizia("     2 ");
    ASSERT_GE(j, 0);
    EXPECT_EQ(righe_visore[j].str().substr(55, 8), "        ");
    EXPECT_GE(riga_che_inizia("f=coefficiente di attrito,Dp=perdita di carico continua sulla lunghezza L"),
              0);
}

// Water in a generic network: each branch's loss in the table is the one the calculation
// gives the branch (unit loss of its pipe at its flow, times its length), on a rough and a
// smooth series and on both sides of the laminar limit.
TEST_F(TabellaDarcy, StessaPerditaDelCalcolo) {
    dati_generali.tipo_rete = 7;
    metti_serie(7, "plastica", 950, 0);
    metti_tubo(2, "PE32", 32, 26.2, 7);
    num_tubi = 2;
    num_rami = 4;
    const struct {
        int tubo;
        double q;
    } casi[] = {{1, 6}, {2, 3}, {1, 0.12}, {2, 20}};
    for (int b = 1; b <= 4; ++b) {
        rami[b] = tramo{};
        rami[b].tubazione = casi[b - 1].tubo;
        rami[b].lunghezza = 10;
        rami[b].portata = casi[b - 1].q;
    }
    tabella_perdite_darcy();
    for (int b = 1; b <= 4; ++b) {
        SCOPED_TRACE(b);
        const int i = riga_che_inizia("     " + std::to_string(b) + " ");
        ASSERT_GE(i, 0);
        const double dp = std::atof(righe_visore[i].str().substr(63).c_str());
        const double calcolo = perdita_unitaria_tubo(casi[b - 1].tubo, casi[b - 1].q) * 10;
        EXPECT_NEAR(dp, calcolo, 0.5 + 1e-6 * calcolo);
    }
}

}  // namespace
