// No state beyond saturation: mixes, coils, humidifiers and whole cycles checked against
// the moist-air equations written out here (Hyland-Wexler saturation over water and ice,
// W = 0.621945 pw / (p - pw), h = 1.006 t + W (2501 + 1.86 t), the thermodynamic wet bulb),
// not against the program's own functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "base/cartelle.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "tools/psicro_aria.h"
#include "tools/psicro_processi.h"

using namespace idraven;

namespace {

// --- the reference equations ------------------------------------------------------------

double pws(double t) {
    const double T = t + 273.15;
    if (t < 0)
        return std::exp(-5.6745359e3 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T +
                        2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T));
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                    1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}
double W_da_pw(double pw, double p) { return 0.621945 * pw / (p - pw); }
double Ws(double t, double p) { return W_da_pw(pws(t), p); }
double W_da_phi(double t, double phi, double p) { return W_da_pw(phi / 100 * pws(t), p); }
double phi_da_W(double t, double W, double p) { return 100 * p * W / (0.621945 + W) / pws(t); }
double h(double t, double W) { return 1.006 * t + W * (2501 + 1.86 * t); }
double v(double t, double W, double p) { return 287.042 * (t + 273.15) * (1 + 1.607858 * W) / p; }
double h_condensa(double t) { return t >= 0 ? 4.186 * t : -333.4 + 2.1 * t; }

// Saturated air holding, with its fog, the water W and the enthalpy H: temperature and fog.
struct saturo {
    double t, nebbia;
};
saturo satura(double W, double H, double p) {
    double a = -100, b = 100;
    for (int n = 0; n < 80; ++n) {
        const double m = (a + b) / 2;
        const double w = std::min(Ws(m, p), W);
        (h(m, w) + (W - w) * h_condensa(m) < H ? a : b) = m;
    }
    const double t = (a + b) / 2;
    return {t, std::max(0.0, W - Ws(t, p))};
}

// Thermodynamic wet bulb of air at (t, W): over ice below 0 C.
double bulbo_umido(double t, double W, double p) {
    double a = -100, b = t;
    for (int n = 0; n < 80; ++n) {
        const double m = (a + b) / 2;
        const double ws = Ws(m, p);
        const double w = m >= 0 ? ((2501 - 2.326 * m) * ws - 1.006 * (t - m)) / (2501 + 1.86 * t - 4.186 * m)
                                : ((2830 - 0.24 * m) * ws - 1.006 * (t - m)) / (2830 + 1.86 * t - 2.1 * m);
        (w <= W ? a : b) = m;
    }
    return (a + b) / 2;
}

// Tolerances against the reference: the model keeps its own constants (0.622, 1.004,
// 2490, 1.926).
constexpr double tol_t = 0.35;  // K
constexpr double tol_x = 0.12;  // g/kg
// The mixer balances dry air, water and enthalpy as the reference does: what is left is the
// model's constants.
constexpr double tol_t_miscela = 0.1;        // K
constexpr double tol_nebbia_miscela = 0.05;  // g/kg
constexpr double tol_phi = 0.1;             // % above saturation

class PsicroSaturazione : public ::testing::Test {
protected:
    void TearDown() override {
        pressione_psicro = 101325.0;
        efficienza_umidificazione = 0;
        processo_psicro = 4;
        righe_psicro.clear();
        azzera_punti_grafico();
    }
    double p() const { return pressione_psicro; }
};

}  // namespace

// The review's case, then a grid of one-to-one mixes (and some other ratios): the mixture
// holds the water and the enthalpy of the two streams, its air at most saturated, the rest
// as fog.
TEST_F(PsicroSaturazione, MiscelaOltreLaSaturazioneDiventaNebbia) {
    struct caso {
        double t1, phi1, V1, t2, phi2, V2;
    };
    std::vector<caso> casi{{30, 80, 1, -10, 90, 1}};
    for (double t1 : {-10.0, 0.0, 10.0, 20.0, 30.0, 40.0})
        for (double phi1 : {30.0, 60.0, 90.0, 100.0})
            for (double t2 : {-20.0, -5.0, 5.0, 15.0, 25.0, 35.0})
                for (double phi2 : {50.0, 80.0, 100.0})
                    for (double r : {1.0, 0.25}) casi.push_back({t1, phi1, 1, t2, phi2, r});
    int oltre = 0;
    for (const caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << c.t1 << " C " << c.phi1 << " % + " << c.t2 << " C " << c.phi2 << " % ratio " << c.V2);
        const double W1 = W_da_phi(c.t1, c.phi1, p()), W2 = W_da_phi(c.t2, c.phi2, p());
        const double m1 = c.V1 / v(c.t1, W1, p()), m2 = c.V2 / v(c.t2, W2, p());
        const double W = (m1 * W1 + m2 * W2) / (m1 + m2);
        const double H = (m1 * h(c.t1, W1) + m2 * h(c.t2, W2)) / (m1 + m2);
        double tM = 0, phiM = 0, hM = 0, xM = 0, nebbia = -1;
        ASSERT_TRUE(miscela_adiabatica(c.t1, c.phi1, c.V1, c.t2, c.phi2, c.V2, tM, phiM, hM, xM, &nebbia));
        EXPECT_LE(phi_da_W(tM, xM / 1000, p()), 100 + tol_phi);
        EXPECT_LE(phiM, 100 + tol_phi);
        EXPECT_NEAR(xM + nebbia, 1000 * W, 0.01);  // no water lost or made
        const saturo s = satura(W, H, p());
        if (1000 * s.nebbia > 0.05) {
            ++oltre;
            EXPECT_NEAR(tM, s.t, tol_t_miscela);
            EXPECT_NEAR(nebbia, 1000 * s.nebbia, tol_nebbia_miscela);
            EXPECT_NEAR(phiM, 100, tol_phi);
        } else if (s.nebbia == 0) {
            EXPECT_LT(nebbia, tol_x);
        }
    }
    EXPECT_GT(oltre, 50);  // the grid does reach beyond saturation
}

// The form's whole range (-50 to 60 C, 0 to 100 %, flows in ratios 1:1, 1:4 and 4:1): the
// mixture's temperature is that of the enthalpy and water balance of the two streams, at
// most saturated with the rest as fog, within the model's constants.
TEST_F(PsicroSaturazione, MiscelaDalBilancioDiEntalpiaSuTuttoIlCampo) {
    const double temperature[] = {-50, -20, 0, 15, 30, 45, 60};
    int casi = 0;
    for (double t1 : temperature)
        for (double phi1 : {0.0, 50.0, 100.0})
            for (double t2 : temperature)
                for (double phi2 : {20.0, 80.0})
                    for (double r : {1.0, 0.25, 4.0}) {
                        SCOPED_TRACE(testing::Message() << t1 << " C " << phi1 << " % + " << t2 << " C "
                                                        << phi2 << " % ratio " << r);
                        const double W1 = W_da_phi(t1, phi1, p()), W2 = W_da_phi(t2, phi2, p());
                        const double m1 = 1 / v(t1, W1, p()), m2 = r / v(t2, W2, p());
                        const double W = (m1 * W1 + m2 * W2) / (m1 + m2);
                        const double H = (m1 * h(t1, W1) + m2 * h(t2, W2)) / (m1 + m2);
                        const saturo s = satura(W, H, p());
                        double tM = 0, phiM = 0, hM = 0, xM = 0, nebbia = -1;
                        ASSERT_TRUE(miscela_adiabatica(t1, phi1, 1, t2, phi2, r, tM, phiM, hM, xM, &nebbia));
                        EXPECT_NEAR(tM, s.t, tol_t_miscela);
                        EXPECT_NEAR(nebbia, 1000 * s.nebbia, tol_nebbia_miscela);
                        // the model's 0.622 for 0.621945: 0.01 % of the water
                        EXPECT_NEAR(xM + nebbia, 1000 * W, 0.01 + 0.1 * W);
                        ++casi;
                    }
    EXPECT_EQ(casi, 7 * 3 * 7 * 2 * 3);
}

// The coil's straight line in t and x may cross the saturation curve: the outlet is brought
// to saturation at the line's enthalpy and its fog is condensate.
TEST_F(PsicroSaturazione, BatteriaConUscitaMaiOltreLaSaturazione) {
    int oltre = 0;
    for (double t1 : {20.0, 27.0, 30.0, 35.0})
        for (double phi1 : {40.0, 80.0, 95.0})
            for (double tb : {-50.0, -20.0, 0.0, 5.0, 10.0, 15.0})
                for (double BF : {0.0, 0.2, 0.5, 0.9}) {
                    SCOPED_TRACE(testing::Message()
                                 << t1 << " C " << phi1 << " % coil " << tb << " BF " << BF);
                    const double W1 = W_da_phi(t1, phi1, p());
                    const double tl = t1 - (1 - BF) * (t1 - tb);
                    const double Wl = W1 > Ws(tb, p()) ? W1 - (1 - BF) * (W1 - Ws(tb, p())) : W1;
                    const saturo s = satura(Wl, h(tl, Wl), p());
                    double t2 = 0, x2 = 0, nebbia = -1;
                    batteria_con_bypass(t1, 1000 * W_da_phi(t1, phi1, p()), tb, BF, t2, x2, &nebbia);
                    EXPECT_LE(phi_da_W(t2, x2 / 1000, p()), 100 + tol_phi);
                    EXPECT_LE(x2, 1000 * W1 + 1e-9);
                    if (1000 * s.nebbia > 0.05) {
                        ++oltre;
                        EXPECT_NEAR(t2, s.t, tol_t);
                        EXPECT_NEAR(x2, 1000 * Ws(s.t, p()), tol_x);
                        EXPECT_NEAR(nebbia, 1000 * s.nebbia, tol_x);
                    } else if (s.nebbia == 0) {
                        EXPECT_NEAR(t2, tl, tol_t);
                        EXPECT_LT(nebbia, tol_x);
                    }
                }
    EXPECT_GT(oltre, 20);
}

// Adiabatic saturation with liquid water at tw: the saturated state whose enthalpy is the
// air's plus that of the water it took up.
double saturazione_adiabatica(double t1, double W1, double tw, double p) {
    double a = -100, b = t1 + 20;
    for (int n = 0; n < 80; ++n) {
        const double m = (a + b) / 2;
        (h(m, Ws(m, p)) < h(t1, W1) + (Ws(m, p) - W1) * 4.186 * tw ? a : b) = m;
    }
    return (a + b) / 2;
}

// The water humidifier follows its adiabatic-saturation (wet-bulb) line, below 0 C too: it
// cools and wets the air, its enthalpy grows only by the water's, and it never passes
// saturation.
TEST_F(PsicroSaturazione, UmidificatoreAdAcquaSullaLineaDiBulboUmido) {
    for (double t1 : {-20.0, -10.0, -2.0, 5.0, 20.0, 35.0})
        for (double phi1 : {10.0, 50.0, 90.0})
            for (double tw : {5.0, 10.0, 20.0})
                for (double eff : {0.0, 50.0, 90.0, 100.0}) {
                    SCOPED_TRACE(testing::Message()
                                 << t1 << " C " << phi1 << " % water " << tw << " C eff " << eff);
                    const double W1 = W_da_phi(t1, phi1, p());
                    const double ts = saturazione_adiabatica(t1, W1, tw, p());
                    double t2 = 0, x2 = 0;
                    umidifica_con_acqua(t1, phi1, tw, eff, t2, x2);
                    EXPECT_NEAR(t2, t1 - eff / 100 * (t1 - ts), tol_t);
                    EXPECT_LE(t2, t1 + 1e-9);
                    EXPECT_GE(x2, 1000 * W1 - 1e-6);
                    EXPECT_LE(phi_da_W(t2, x2 / 1000, p()), 100 + tol_phi);
                    // the air gains at most the enthalpy of the water that saturates it
                    const double acqua = (Ws(ts, p()) - W1) * 4.186 * tw;
                    EXPECT_NEAR(h(t2, x2 / 1000) - h(t1, W1), acqua / 2, acqua / 2 + 0.3);
                }
    // the review's case: -20 C 50 %, water at 10 C, 90 %: cooled a little below -20 C, not
    // heated to -2 C; the wet bulb over ice is within a few tenths of a degree
    double t2 = 0, x2 = 0;
    umidifica_con_acqua(-20, 50, 10, 90, t2, x2);
    const double W1 = W_da_phi(-20, 50, p());
    EXPECT_NEAR(t2, -20 - 0.9 * (-20 - saturazione_adiabatica(-20, W1, 10, p())), tol_t);
    EXPECT_NEAR(t2, -20 - 0.9 * (-20 - bulbo_umido(-20, W1, p())), 0.5);
    EXPECT_LT(t2, -20);
    EXPECT_LT(h(t2, x2 / 1000) - h(-20, W1), 0.05);
    EXPECT_LE(phi_da_W(t2, x2 / 1000, p()), 100 + tol_phi);
}

namespace {

// Every relative humidity a page prints, read back from its lines.
std::vector<double> umidita_stampate(const std::vector<std::string>& righe) {
    std::vector<double> valori;
    for (const std::string& r : righe) {
        if (r.find("umidita relativa") == std::string::npos) continue;
        std::string t = r.substr(r.find(':') + 1);
        std::replace(t.begin(), t.end(), ',', '.');
        std::istringstream s(t);
        double v = 0;
        if (s >> v) valori.push_back(v);
    }
    return valori;
}

tcampi_psicro campi_di(const std::vector<std::string>& testi) {
    tcampi_psicro c;
    for (std::size_t k = 0; k < 10; ++k) {
        c.testi[k] = k < testi.size() ? testi[k] : "0";
        c.didascalie[k] = "campo " + std::to_string(k + 1) + ":";
    }
    return c;
}

}  // namespace

// Whole processes and cycles: no page line and no chart point beyond saturation, and the
// mixing and coil cases of the review with their fog on the page.
TEST_F(PsicroSaturazione, NessunaPaginaNessunPuntoOltreLaSaturazione) {
    test::ui_registrata ui;
    ui->testi.assign(200, std::string("0.2"));  // the bypass factor, when a cycle asks it
    struct corsa {
        int processo;
        std::vector<std::string> campi;
    };
    std::vector<corsa> corse{
        {1, {"30", "80", "1000", "-10", "90", "1000"}},
        {5, {"30", "80", "1000", "10", "0.2"}},
        {5, {"30", "80", "1000", "-20", "0.2"}},
        {3, {"-20", "50", "10", "90"}},
    };
    for (const char* tb : {"-50", "-20", "0", "10", "14"})
        for (const char* phie : {"40", "60", "90"}) {
            corse.push_back({6, {"27", "50", "32", phie, "0.25", "10500", tb, "4500"}});
            corse.push_back({6, {"26", "55", "35", phie, "0.5", "3000", tb, "3000"}});
            corse.push_back({21, {"27", "50", "32", phie, "0.25", "0", tb, "1500", "0.2"}});
            corse.push_back({21, {"27", "50", "35", phie, "0.5", "0", tb, "1500", "0"}});
        }
    for (const char* te : {"-20", "-5", "5"})
        for (const char* r : {"0.2", "0.5", "0.9"}) {
            corse.push_back({7, {"21", "60", te, "90", r, "5000", "500", "0", "39", "65"}});
            corse.push_back({17, {"21", "50", te, "90", r, "5000", "500", "35", "80"}});
        }
    for (const corsa& c : corse) {
        std::string nome = std::to_string(c.processo);
        for (const auto& t : c.campi) nome += " " + t;
        SCOPED_TRACE(nome);
        azzera_punti_grafico();
        processo_psicro = static_cast<std::uint8_t>(c.processo);
        calcola_processo_psicro(campi_di(c.campi));
        for (double phi : umidita_stampate(righe_psicro)) EXPECT_LE(phi, 100.0);
        for (int k = 1; k <= 10; ++k) {
            if (punto_psicro_vuoto(k)) continue;
            const tpunto_psicro& q = punti_grafico_psicro[k];
            EXPECT_LE(phi_da_W(q.t_punto, q.x_punto / 1000, p()), 100 + tol_phi) << "punto " << k;
        }
    }

    // the mixing case: saturated, with its fog
    processo_psicro = 1;
    calcola_processo_psicro(campi_di(corse[0].campi));
    const auto m = std::find(righe_psicro.begin(), righe_psicro.end(), "        punto M");
    ASSERT_NE(m, righe_psicro.end());
    EXPECT_EQ(umidita_stampate({m, righe_psicro.end()}).front(), 100.0);
    const auto nebbia =
        std::find_if(m, righe_psicro.end(), [](const std::string& r) { return r.starts_with("nebbia"); });
    ASSERT_NE(nebbia, righe_psicro.end());
    EXPECT_NE(nebbia->find(" g/kg"), std::string::npos);
    // the coil case: condensate holds the fog
    processo_psicro = 5;
    calcola_processo_psicro(campi_di(corse[1].campi));
    EXPECT_EQ(umidita_stampate(righe_psicro).back(), 100.0);
    EXPECT_TRUE(std::any_of(righe_psicro.begin(), righe_psicro.end(),
                            [](const std::string& r) { return r.starts_with("nebbia"); }));
}

// The altitude typed through the menu's button: every later calculation at the standard
// atmosphere's pressure, the point's humidity ratio and volume within 0.5 % of the
// reference equations at that pressure.
TEST_F(PsicroSaturazione, AltezzaDalPulsanteConLAtmosferaStandard) {
    test::ui_registrata ui;
    test::cartella_temporanea cartella;  // patm.txt goes beside the archives folder
    const auto archivi = cartella_archivi_base;
    cartella_archivi_base = cartella / "archivi";
    for (double z : {0.0, 1500.0, 3000.0}) {
        SCOPED_TRACE(z);
        const double p_iso = 101325 * std::pow(1 - 2.25577e-5 * z, 5.25588);
        ui->svuota();
        ui->testi.push_back(std::to_string(static_cast<int>(z)));
        converti_altezza_psicro();
        EXPECT_NEAR(pressione_psicro, p_iso, 0.5);
        for (double t : {-10.0, 20.0, 35.0})
            for (double phi : {30.0, 90.0}) {
                const double W = W_da_phi(t, phi, p_iso);
                const double x = umidita_specifica(t, phi);
                EXPECT_NEAR(x / (1000 * W), 1, 0.005) << t << " C " << phi << " %";
                EXPECT_NEAR(volume_specifico(t, x) / v(t, W, p_iso), 1, 0.005) << t << " C " << phi << " %";
            }
    }
    quota_psicro.reset();
    cartella_archivi_base = archivi;
}

// Flows and powers have physical upper bounds: 1e300 kg/h and loads of 1e308 W are refused
// naming the field and its range, not taken for a zero sum.
TEST_F(PsicroSaturazione, PortateEPotenzeConLimiteSuperiore) {
    test::ui_registrata ui;
    struct caso {
        int processo;
        std::vector<std::string> campi;
        const char* campo;
    };
    const caso casi[] = {
        {1, {"30", "80", "1e300", "-10", "90", "1000"}, "campo 3"},
        {5, {"30", "80", "1e300", "10", "0.2"}, "campo 3"},
        {6, {"27", "50", "32", "60", "0.25", "1e308", "10", "1e308"}, "campo 6"},
        {7, {"21", "60", "-5", "90", "0.2", "1e308", "1e308", "0", "39", "65"}, "campo 6"},
    };
    for (const caso& k : casi) {
        SCOPED_TRACE(k.processo);
        ui->svuota();
        processo_psicro = static_cast<std::uint8_t>(k.processo);
        calcola_processo_psicro(campi_di(k.campi));
        ASSERT_EQ(ui->messaggi("errore").size(), 1u);
        const std::string e = ui->messaggi("errore")[0];
        EXPECT_NE(e.find(std::string("\"") + k.campo + "\""), std::string::npos) << e;
        EXPECT_EQ(e.find("nulla"), std::string::npos) << e;
        EXPECT_EQ(righe_psicro.back(), "@ " + e);
    }
}
