// An air-duct branch through perdite_ramo_complete, and the Darcy table of a duct network.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "ambiente_canali.h"
#include "components/dimensionamento_tubi.h"
#include "components/perdite_ramo.h"

using namespace idraven;

namespace {

class RamiAria : public test::AmbienteCanali {};

}  // namespace

// Duct 1, circular 100 mm, 200 m3/h, 10 m, extra K 2, no fittings. Air at 20 C and sea
// level: 353 / 293 = 1.20478 kg/m3, 14.956e-6 m2/s. v = 200 / 3600 / (pi 0.1^2 / 4) =
// 7.0736 m/s; rho v^2 / 2 = 30.141 Pa; the extra K gives 2 x 30.141 = 60.28 Pa, inside
// the concentrated loss and shown on its own, not added to the total a second time.
// Re = 7.0736 x 0.1 / 14.956e-6 = 47 297, e/D = 0.2 / 100: Colebrook f about 0.0267 (Swamee-Jain 0.0269),
// distributed f / 0.1 x 30.141 x 10 m.
TEST_F(RamiAria, KAggiuntoMostratoNonSommatoDueVolte) {
    metti_ramo(1, 1, 2, 1, 200, 10);
    rami[1].leq_aggiunta = 2;
    const tidraulica_ramo d = perdite_ramo_complete(1);
    EXPECT_NEAR(d.velocita, 7.0736, 0.0005);
    EXPECT_NEAR(d.concentrata, 60.28, 0.05);
    EXPECT_NEAR(d.detentore_o_aggiunta, 60.28, 0.05);
    const double f = colebrook(7.0736 * 0.1 / viscosita_20(), 0.002);
    EXPECT_NEAR(f, 0.0267, 0.0005);
    EXPECT_NEAR(d.distribuita, f / 0.1 * 30.141 * 10, 0.01 * d.distribuita);
    EXPECT_EQ(d.valvola, 0);
    EXPECT_EQ(d.terminale, 0);
    EXPECT_NEAR(d.totale, d.distribuita + d.concentrata, 1e-9);
    EXPECT_EQ(rami[1].perdita, d.totale);
    // reversed flow: the same figures, the total negative
    rami[1].portata = -200;
    EXPECT_NEAR(perdite_ramo_complete(1).totale, -d.totale, 1e-9);
}

// Code 44 is the first rectangular duct (300x200): its roughness is the rectangular
// series' (91), not the circular one's (90). With 200 um for 90 and 100 um for 91,
// e/D x 1000 = 100 / D, D the equivalent diameter the row shows.
TEST_F(RamiAria, TabellaDarcyCanaleRettangolare44) {
    serie_tubi[serie_canali_rettangolari].rugosita = 100;
    metti_ramo(1, 1, 2, 44, 1000, 10);
    metti_ramo(2, 2, 3, 43, 1000, 10);  // the last circular duct, 2300 mm
    tabulato_di_calcolo();
    tabella_perdite_darcy();
    int r1 = -1, r2 = -1;
    for (int i = 1; i <= num_righe_visore; ++i) {
        if (righe_visore[i].str().rfind("     1 ", 0) == 0) r1 = i;
        if (righe_visore[i].str().rfind("     2 ", 0) == 0) r2 = i;
    }
    ASSERT_GE(r1, 0);
    ASSERT_GE(r2, 0);
    const std::string a = righe_visore[r1].str();
    EXPECT_EQ(a.substr(6, 8), "    1000");  // air: the flow without decimals
    const double d = std::atof(a.substr(14, 8).c_str());
    EXPECT_GT(d, 200);
    EXPECT_LT(d, 300);
    EXPECT_NEAR(std::atof(a.substr(37, 8).c_str()), 100 / d, 0.0006);
    const std::string b = righe_visore[r2].str();
    EXPECT_EQ(b.substr(14, 8), "    2300");
    EXPECT_EQ(b.substr(37, 8), "  0.0870");  // 200 / 2300 = 0.087

    // the velocity shown is the one in the rectangle, 1000 / 3600 / 0.06 = 4.63 m/s; the
    // loss over the 10 m is the duct's own (the hydraulic-diameter method, Dh 240 mm at
    // that velocity, within 2 %), never the equivalent diameter at the rectangle's velocity
    EXPECT_NEAR(std::atof(a.substr(29, 8).c_str()), 4.63, 0.051);
    const double v = 1000 / 3600.0 / 0.06;
    const double riferimento =
        colebrook(v * 0.24 / viscosita_20(), 0.1e-3 / 0.24) / 0.24 * densita_20() * v * v / 2 * 10;
    const double dp = std::atof(a.substr(63).c_str());
    EXPECT_NEAR(dp, riferimento, 0.02 * riferimento);
    EXPECT_NEAR(dp, perdita_unitaria_canale(44, 1000) * 10, 0.051);
}
