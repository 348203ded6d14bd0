// Moist-air properties against the public equations (saturation over water and ice,
// humidity ratio, enthalpy, volume, dew point and thermodynamic wet bulb at two
// pressures, computed outside the program), the model's own values, and the elementary
// transformations.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/psicro_aria.h"

using namespace idraven;

namespace {

class PsicroAria : public ::testing::Test {
protected:
    void TearDown() override {
        pressione_psicro = 101325.0;
        efficienza_umidificazione = 0;
    }
};

struct riferimento {
    double p, t, phi;
    double x, h, v, densita, rugiada, bulbo;
};

// Hyland-Wexler saturation, W = 0.621945 pw/(p - pw), h = 1.006 t + W (2501 + 1.86 t),
// v = 0.287042 (t + 273.15)(1 + 1.607858 W)/p, the thermodynamic wet bulb.
const riferimento tabella_pubblica[] = {
    {101325, 20, 50, 7.2617, 38.552, 0.84016, 1.19890, 9.272, 13.784},
    {101325, 30, 60, 16.0409, 71.193, 0.88094, 1.15336, 21.388, 23.813},
    {101325, 5, 80, 4.3141, 15.860, 0.79343, 1.26578, 1.841, 3.588},
    {101325, 40, 30, 13.9000, 76.038, 0.90694, 1.11793, 19.125, 25.094},
    {90000, 20, 50, 8.1875, 40.902, 0.94727, 1.06431, 9.272, 13.495},
    {90000, 30, 60, 18.1182, 76.505, 0.99502, 1.02321, 21.388, 23.615},
    {90000, 40, 30, 15.6933, 80.656, 1.02395, 0.99194, 19.125, 24.640},
};

double relativo(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

TEST_F(PsicroAria, ProprietaEntroLeToleranzeDelleEquazioniPubbliche) {
    for (const riferimento& r : tabella_pubblica) {
        SCOPED_TRACE(testing::Message() << r.p << " Pa " << r.t << " C " << r.phi << " %");
        pressione_psicro = r.p;
        const double x = umidita_specifica(r.t, r.phi);
        const double v = volume_specifico(r.t, x);
        EXPECT_LT(relativo(x, r.x), 0.005);
        EXPECT_LT(relativo(entalpia_aria(r.t, x), r.h), 0.005);
        EXPECT_LT(relativo(v, r.v), 0.005);
        EXPECT_LT(relativo((1 + x / 1000) / v, r.densita), 0.005);
        ASSERT_TRUE(temperatura_rugiada(r.t, r.phi).has_value());
        EXPECT_NEAR(*temperatura_rugiada(r.t, r.phi), r.rugiada, 0.1);
        EXPECT_NEAR(temperatura_bulbo_umido(r.t, x), r.bulbo, 0.15);
    }
}

TEST_F(PsicroAria, PressioneDiSaturazioneFra5e50Gradi) {
    const double hyland_wexler[][2] = {{5, 872.4867},   {10, 1227.9953}, {20, 2338.8037},
                                       {30, 4246.0302}, {40, 7383.4600}, {50, 12349.8565}};
    for (const auto& r : hyland_wexler) EXPECT_LT(relativo(pressione_saturazione(r[0]), r[1]), 0.005) << r[0];
}

TEST_F(PsicroAria, ScostamentiVolutiDelModello) {
    // the altitude is the standard atmosphere's (674.12 and 525.86 mm Hg)
    EXPECT_NEAR(pressione_da_quota(1000), 674.116, 0.005);
    EXPECT_NEAR(pressione_da_quota(3000), 525.858, 0.005);
    const double x = umidita_specifica(20, 50);
    EXPECT_NEAR(umidita_relativa(20, x), 50, 1e-9);
    EXPECT_EQ(umidita_specifica(20, 0), 0);
}

TEST_F(PsicroAria, SaturazioneSuGhiaccioEAcqua) {
    // over ice below 0 C, over water above: the two meet at 0 C within 0.01 %
    EXPECT_NEAR(pressione_saturazione(-1e-9) / pressione_saturazione(0), 1, 1e-4);
    EXPECT_NEAR(pressione_saturazione(-10), 259.90, 0.01);
    double precedente = pressione_saturazione(60);
    for (double t = 59; t >= -60; t -= 1) {
        const double p = pressione_saturazione(t);
        EXPECT_GT(p, 0);
        EXPECT_LT(p, precedente) << t;
        precedente = p;
    }
    // air without vapour has no dew point
    EXPECT_FALSE(temperatura_rugiada(20, 0).has_value());
    // saturated air: dew point and wet bulb are the temperature itself
    for (const double t : {-20.0, 0.0, 25.0}) {
        EXPECT_NEAR(*temperatura_rugiada(t, 100), t, 0.001) << t;
        EXPECT_NEAR(temperatura_bulbo_umido(t, umidita_saturazione(t)), t, 0.001) << t;
    }
}

TEST_F(PsicroAria, MisceleEBatteria) {
    double tM = 0, phiM = 0, hM = 0, xM = 0;
    ASSERT_TRUE(miscela_adiabatica(25, 40, 1000, 25, 40, 1000, tM, phiM, hM, xM));
    EXPECT_NEAR(tM, 25, 1e-12);
    EXPECT_NEAR(phiM, 40, 1e-9);
    // dry air, water and enthalpy balanced: the enthalpy, not the temperature, is the mean
    // weighted by the mass flows
    ASSERT_TRUE(miscela_adiabatica(27, 50, 8000, 32, 60, 3000, tM, phiM, hM, xM));
    const double xa = umidita_specifica(27, 50), xb = umidita_specifica(32, 60);
    const double m1 = 8000 / volume_specifico(27, xa), m2 = 3000 / volume_specifico(32, xb);
    EXPECT_NEAR(xM, (m1 * xa + m2 * xb) / (m1 + m2), 1e-12);
    EXPECT_NEAR(hM, (m1 * entalpia_aria(27, xa) + m2 * entalpia_aria(32, xb)) / (m1 + m2), 1e-12);
    EXPECT_NEAR(hM, entalpia_aria(tM, xM), 1e-12);
    EXPECT_NEAR(temperatura_da_entalpia(entalpia_aria(-30, 0.2), 0.2), -30, 1e-12);
    // the standard atmosphere at start-up: 1013.25 mbar
    EXPECT_DOUBLE_EQ(pressione_pa_da_quota(0), 101325);
    // no flow at all: no mixture
    EXPECT_FALSE(miscela_adiabatica(27, 50, 0, 32, 60, 0, tM, phiM, hM, xM));

    double t2 = 0, x2 = 0;
    batteria_con_bypass(27, 11, 12, 1, t2, x2);
    EXPECT_EQ(t2, 27);
    EXPECT_EQ(x2, 11);
    batteria_con_bypass(27, 11, 12, 0, t2, x2);
    EXPECT_EQ(t2, 12);
    EXPECT_DOUBLE_EQ(x2, umidita_saturazione(12));
    // 27 C 50 % air (dew point 15.7 C) on a coil at 18 C: dry, the humidity stays
    const double x27 = umidita_specifica(27, 50);
    batteria_con_bypass(27, x27, 18, 0.2, t2, x2);
    EXPECT_DOUBLE_EQ(t2, 27 - 0.8 * 9);
    EXPECT_EQ(x2, x27);

    double x = 0, phi2 = 0, h1 = 0, h2 = 0, Q = 0;
    scambio_sensibile(20, 50, 3600, 45, x, phi2, h1, h2, Q);
    EXPECT_DOUBLE_EQ(x, umidita_specifica(20, 50));
    EXPECT_DOUBLE_EQ(Q, h2 - h1);
}

TEST_F(PsicroAria, Umidificazioni) {
    // water: the outlet lies on the enthalpy of the saturated state ts that the water brings
    // the air to, at the efficiency's share of the way from the inlet to ts
    double t2 = 0, x2 = 0;
    umidifica_con_acqua(30, 30, 20, 75, t2, x2);
    const double x1 = umidita_specifica(30, 30);
    const double ts = 30 - (30 - t2) / 0.75;
    const double xs = umidita_saturazione(ts);
    EXPECT_NEAR(entalpia_aria(ts, xs), entalpia_aria(30, x1) + (xs - x1) * 0.004186 * 20, 0.002);
    EXPECT_NEAR(entalpia_aria(t2, x2), entalpia_aria(ts, xs), 0.002);
    EXPECT_NEAR(x2 - x1, 3.79, 0.01);

    // steam: without steam the air stays; with it the enthalpy gains what the steam brings
    double t = 0, x = 7;
    umidifica_con_vapore(30, 7, 80, t, x);
    EXPECT_NEAR(t, 30, 0.02);
    x = 15;
    umidifica_con_vapore(30, 7, 80, t, x);
    EXPECT_EQ(x, 15);
    EXPECT_NEAR(entalpia_aria(t, 15), entalpia_aria(30, 7) + (1.926 * 80 + 2490) * 8 / 1000, 0.01);

    // up to a line: stops within 0.1 g/kg of x = 8 g/kg, the enthalpy grown by the water's
    double tr = 0, xr = 0;
    umidifica_fino_a_retta(0, 30, 5, 20, 0, 0.008, tr, xr);
    EXPECT_NEAR(xr, 8, 0.1);
    const double passi = std::round((xr - 5) / 0.05);
    EXPECT_NEAR(entalpia_aria(tr, xr), entalpia_aria(30, 5) + passi * 4.186 * 20 * 0.05 / 1000, 0.05);
    // a line never met and a target below 0 C: 101 steps, the inner search bounded
    umidifica_fino_a_retta(0, 1, 3, 20, 0, 1, tr, xr);
    EXPECT_NEAR(xr, 3 + 101 * 0.05, 1e-9);
    EXPECT_EQ(tr, 0);
}

TEST_F(PsicroAria, TemperaturaDiPreriscaldamento) {
    efficienza_umidificazione = 65;
    const double x1 = 3.0, x2 = 7.0;
    const auto t = temperatura_preriscaldamento(x2, 5, x1);
    ASSERT_TRUE(t.has_value());
    const double passi = (*t - 5) / 0.05;
    EXPECT_NEAR(passi, std::round(passi), 1e-6);
    EXPECT_LE(*t, 5 + 25 + 1e-9);
    // the efficiency reached is the wanted one, within one step of the series
    const double e = (x2 - x1) * 100 / (umidita_saturazione(temperatura_bulbo_umido(*t, x1)) - x1);
    EXPECT_LE(e, 65.01);
    const double tp = *t - 0.05;
    const double e_prima = (x2 - x1) * 100 / (umidita_saturazione(temperatura_bulbo_umido(tp, x1)) - x1);
    EXPECT_GT(e_prima, 65.01);
    // already too wet at t0, and out of reach within 25 K
    EXPECT_FALSE(temperatura_preriscaldamento(3.2, 5, x1).has_value());
    EXPECT_FALSE(temperatura_preriscaldamento(40, 5, x1).has_value());
}

TEST_F(PsicroAria, TabellaQuota) {
    // the standard atmosphere, held beyond -250 and 3000 m
    const double casi[][2] = {{0, 760}, {2250, 577.99}, {3000, 525.86}, {3500, 525.86}, {-300, 782.80}};
    for (const auto& c : casi) EXPECT_NEAR(pressione_da_quota(c[0]), c[1], 0.01) << c[0];
}

TEST_F(PsicroAria, PuntiDelGraficoAzzerati) {
    punti_grafico_psicro[3] = {5, 7, "M"};
    EXPECT_FALSE(punto_psicro_vuoto(3));
    azzera_punti_grafico();
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(punto_psicro_vuoto(k));
        EXPECT_EQ(punti_grafico_psicro[k].etichetta_punto.str(), "");
    }
}

}  // namespace
