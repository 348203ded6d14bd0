// Water and air properties against standard tables, the barometric table against the
// standard atmosphere, and the rows of the inch-size table.
#include <gtest/gtest.h>

#include <cmath>

#include "base/opzioni.h"
#include "components/canali.h"
#include "components/proprieta_aria_acqua.h"
#include "stato_componenti.h"

using namespace idraven;

namespace {

using ProprietaAriaAcqua = test::StatoComponenti;

// Pressure of the standard atmosphere (ISO 2533) at an altitude, mmHg.
double atmosfera_standard_mmhg(double quota) {
    return 101325 * std::pow(1 - 2.25577e-5 * quota, 5.25588) / 133.322;
}

}  // namespace

TEST_F(ProprietaAriaAcqua, AcquaEntroPochiPerCentoDelleTabelle) {
    struct punto {
        double t, densita, viscosita;  // kg/m3, cSt (tables of water at 1 atm)
    };
    const punto tabella[] = {
        {0, 999.84, 1.787},  {10, 999.70, 1.306}, {20, 998.21, 1.004},
        {50, 988.04, 0.553}, {80, 971.80, 0.365}, {90, 965.31, 0.326},
    };
    for (const punto& p : tabella) {
        EXPECT_NEAR(densita_acqua(p.t), p.densita, 0.001 * p.densita) << p.t;
        EXPECT_NEAR(viscosita_acqua(p.t), p.viscosita, 0.03 * p.viscosita) << p.t;
    }
    EXPECT_NEAR(densita_acqua(4), 1000.122, 0.0005);
}

TEST_F(ProprietaAriaAcqua, AriaEntroPochiPerCentoDelleTabelle) {
    quota_aria = 0;
    struct punto {
        double t, densita, viscosita;  // kg/m3 and cSt of dry air at 1 atm
    };
    const punto tabella[] = {{0, 1.292, 13.3}, {20, 1.204, 15.1}, {40, 1.127, 16.97}};
    for (const punto& p : tabella) {
        EXPECT_NEAR(densita_aria(p.t), p.densita, 0.01 * p.densita) << p.t;
        EXPECT_NEAR(viscosita_aria(p.t), p.viscosita, 0.02 * p.viscosita) << p.t;
    }
    EXPECT_DOUBLE_EQ(viscosita_aria(0), 13.136);
    EXPECT_NEAR(densita_aria(20), 353.0 / 293.0, 1e-12);
    // at 1000 m the density follows the pressure of the standard atmosphere
    quota_aria = 1000;
    EXPECT_NEAR(densita_aria(20), atmosfera_standard_mmhg(1000) / 760.0 * 353.0 / 293.0, 1e-4);
}

TEST_F(ProprietaAriaAcqua, PressioneBarometricaDellAtmosferaStandard) {
    // ISO 2533 in mbar: 1013.25 at 0 m, 845.6 at 1500 m, 701.1 at 3000 m; held beyond -250 and 3000 m
    const double casi[][2] = {{0, 1013.25}, {1500, 845.6}, {3000, 701.1}};
    for (const auto& c : casi) EXPECT_NEAR(pressione_atmosferica_quota(c[0]) * 1.33322, c[1], 0.1) << c[0];
    for (double h = -250; h <= 3000; h += 125) {
        EXPECT_NEAR(pressione_atmosferica_quota(h), atmosfera_standard_mmhg(h), 0.01) << h;
        EXPECT_DOUBLE_EQ(pressione_barometrica_quota(h), pressione_atmosferica_quota(h));
    }
    EXPECT_DOUBLE_EQ(pressione_atmosferica_quota(-400), pressione_atmosferica_quota(-250));
    EXPECT_DOUBLE_EQ(pressione_atmosferica_quota(3500), pressione_atmosferica_quota(3000));
}

TEST_F(ProprietaAriaAcqua, RigheDellaTabellaInPollici) {
    const auto salvata = tabella_diametri_pollici;
    for (int r = 1; r <= righe_diametri_pollici; ++r) {
        tabella_diametri_pollici[r].diametro_min = 10.0 * r;
        tabella_diametri_pollici[r].diametro_max = 10.0 * r + 5;
    }
    double d1 = 0, d2 = 0;
    diametri_tabella_pollici(0, d1, d2);
    EXPECT_EQ(d1, 10);
    EXPECT_EQ(d2, 15);
    diametri_tabella_pollici(7, d1, d2);
    EXPECT_EQ(d1, 70);
    diametri_tabella_pollici(20, d1, d2);
    EXPECT_EQ(d1, 130);
    EXPECT_EQ(d2, 135);
    tabella_diametri_pollici = salvata;
}
