// Point properties over a grid of states against the moist-air equations of the public
// fundamentals (Hyland-Wexler saturation over ice below 0 C and over water above, the
// humidity ratio, enthalpy and volume of moist air, the standard atmosphere), written here
// apart from the program, with the dew point and the thermodynamic wet bulb solved here.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/psicro_aria.h"

using namespace idraven;

namespace {

// Saturation pressure, Pa.
double pws(double t) {
    const double T = t + 273.15;
    if (t < 0)
        return std::exp(-5674.5359 / T + 6.3925247 - 0.009677843 * T + 0.00000062215701 * T * T +
                        0.0000000020747825 * T * T * T - 0.0000000000009484024 * T * T * T * T +
                        4.1635019 * std::log(T));
    return std::exp(-5800.2206 / T + 1.3914993 - 0.048640239 * T + 0.000041764768 * T * T -
                    0.000000014452093 * T * T * T + 6.5459673 * std::log(T));
}

double atmosfera_standard(double z) { return 101325 * std::pow(1 - 2.25577e-5 * z, 5.2559); }

double rapporto_umidita(double pw, double p) { return 0.621945 * pw / (p - pw); }

// Dew point by bisection on the saturation pressure.
double rugiada(double pw) {
    double a = -80, b = 60;
    for (int n = 0; n < 80; ++n) {
        const double m = (a + b) / 2;
        (pws(m) < pw ? a : b) = m;
    }
    return (a + b) / 2;
}

// Thermodynamic wet bulb: the humidity ratio that adiabatic saturation at ts gives,
// over water and over ice, equated to W by bisection.
double bulbo(double t, double W, double p) {
    auto W_da = [&](double ts) {
        const double Ws = rapporto_umidita(pws(ts), p);
        if (ts >= 0) return ((2501 - 2.326 * ts) * Ws - 1.006 * (t - ts)) / (2501 + 1.86 * t - 4.186 * ts);
        return ((2830 - 0.24 * ts) * Ws - 1.006 * (t - ts)) / (2830 + 1.86 * t - 2.1 * ts);
    };
    double a = -80, b = t;
    for (int n = 0; n < 80; ++n) {
        const double m = (a + b) / 2;
        (W_da(m) < W ? a : b) = m;
    }
    return (a + b) / 2;
}

TEST(PsicroTabella, ProprietaDelPuntoSullaGrigliaDiStati) {
    for (const double quota : {0.0, 1500.0}) {
        const double p = atmosfera_standard(quota);
        pressione_psicro = p;
        for (double t = -20; t <= 50; t += 5)
            for (const double phi : {5.0, 10.0, 20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 90.0, 100.0}) {
                SCOPED_TRACE(testing::Message() << quota << " m, " << t << " C, " << phi << " %");
                const double pw = phi / 100 * pws(t);
                const double W = rapporto_umidita(pw, p);
                const double h = 1.006 * t + W * (2501 + 1.86 * t);
                const double v = 0.287042 * (t + 273.15) * (1 + 1.607858 * W) / (p / 1000);

                const double x = umidita_specifica(t, phi);
                EXPECT_NEAR(x, 1000 * W, 0.005 * 1000 * W);
                EXPECT_NEAR(umidita_relativa(t, x), phi, 0.005 * phi);
                EXPECT_NEAR(umidita_saturazione(t), 1000 * rapporto_umidita(pws(t), p),
                            0.005 * 1000 * rapporto_umidita(pws(t), p));
                // the enthalpy passes through 0 near 0 C: 0.5 % of its two terms
                EXPECT_NEAR(entalpia_aria(t, x), h,
                            0.005 * (std::fabs(1.006 * t) + W * (2501 + 1.86 * std::fabs(t))));
                EXPECT_NEAR(volume_specifico(t, x), v, 0.005 * v);

                const auto td = temperatura_rugiada(t, phi);
                ASSERT_TRUE(td.has_value());
                EXPECT_NEAR(*td, rugiada(pw), 0.01);
                EXPECT_NEAR(temperatura_bulbo_umido(t, x), bulbo(t, W, p), 0.01);
            }
    }
    pressione_psicro = 101325.0;
}

}  // namespace
