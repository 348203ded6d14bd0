// Distributed losses: friction factors against the Colebrook-White equation, the Darcy
// loss of water checked by hand, Hazen-Williams against EN 12845, the gas laws against
// Renouard's formulas, and the data that make a loss meaningless.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stato_componenti.h"

using namespace idraven;

namespace {

// The Colebrook-White friction factor, by fixed-point iteration to convergence.
double colebrook_white(double re, double e_d) {
    double f = 0.02;
    for (int k = 0; k < 200; ++k) f = std::pow(-2 * std::log10(e_d / 3.7 + 2.51 / (re * std::sqrt(f))), -2);
    return f;
}

class PerditeTubi : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        svuota_archivi_tubi();
        metti_serie(6, "acciaio", 7850, 45);
        metti_tubo(1, "DN20 prova", 33.7, 26.6, 6);
        metti_tubo(2, "senza serie", 33.7, 26.6, 0);
        num_tubi = 2;
        dati_generali.tipo_rete = 3;
        classe_pressione_gas = 0;
        densita = 998.2;
        viscosita = 1.004;
    }
};

}  // namespace

TEST_F(PerditeTubi, LeggiEspliciteAiConfini) {
    rugosita = 0;
    reynolds = 2000;
    calcola_attrito();
    EXPECT_DOUBLE_EQ(fattore_attrito, 64.0 / 2000);  // 2000 is still laminar
    reynolds = 4000;
    calcola_attrito();
    EXPECT_DOUBLE_EQ(fattore_attrito, 0.316 / std::pow(4000.0, 0.25));  // turbulent from 4000
    reynolds = 100000;
    calcola_attrito();
    EXPECT_DOUBLE_EQ(fattore_attrito, 0.316 / std::pow(1e5, 0.25));
    reynolds = 100001;
    calcola_attrito();
    EXPECT_DOUBLE_EQ(fattore_attrito, 0.221 / std::pow(100001.0, 0.237) + 0.0032);
    rugosita = 45;
    rugosita_relativa = 0.001;
    reynolds = 1e5;
    calcola_attrito();
    EXPECT_DOUBLE_EQ(fattore_attrito, 0.0055 * (1 + std::pow(20.0 + 10.0, 0.3333)));
    reynolds = 0;  // no flow: the factor stays
    calcola_attrito();
    EXPECT_DOUBLE_EQ(fattore_attrito, 0.0055 * (1 + std::pow(30.0, 0.3333)));
}

TEST_F(PerditeTubi, LeggiEspliciteEntroCinquePerCentoDiColebrook) {
    for (double re : {4000.0, 1e4, 1e5, 100001.0, 1e6, 1e7}) {
        for (double e_d : {0.0, 1e-5, 1e-4, 1e-3, 1e-2}) {
            reynolds = re;
            rugosita = e_d > 0 ? 45 : 0;
            rugosita_relativa = e_d;
            calcola_attrito();
            const double esatto = colebrook_white(re, e_d);
            EXPECT_NEAR(fattore_attrito, esatto, 0.05 * esatto) << "Re " << re << " e/D " << e_d;
        }
    }
}

// Between Re 2000 and 4000 the factor joins the laminar law and the turbulent one without a
// step or a kink (a jump there keeps a looped network from settling): value and slope meet
// both laws at the ends, and within the range it lies between the laminar law and the larger
// end value.
TEST_F(PerditeTubi, TransizioneContinuaFraLaminareETurbolento) {
    const auto f = [](double re) {
        reynolds = re;
        calcola_attrito();
        return fattore_attrito;
    };
    const auto pendenza = [&](double re) { return (f(re + 0.01) - f(re - 0.01)) / 0.02; };
    for (double e_d : {0.0, 1e-4, 1e-3, 1e-2}) {
        SCOPED_TRACE(e_d);
        rugosita = e_d > 0 ? 45 : 0;
        rugosita_relativa = e_d;
        const double turbolento = e_d > 0 ? 0.0055 * (1 + std::pow(20000 * e_d + 1e6 / 4000, 0.3333))
                                          : 0.316 / std::pow(4000.0, 0.25);
        const double pendenza_turbolento =
            e_d > 0 ? 0.0055 * 0.3333 * std::pow(20000 * e_d + 250, 0.3333 - 1) * (-1e6 / 16e6)
                    : -0.25 * turbolento / 4000;
        EXPECT_NEAR(f(2000.001), 0.032, 1e-7);
        EXPECT_NEAR(f(3999.999), turbolento, 1e-7);
        EXPECT_NEAR(pendenza(2000.02), -64.0 / (2000.0 * 2000.0),
                    1e-3 * 64.0 / (2000.0 * 2000.0));  // laminar
        EXPECT_NEAR(pendenza(3999.98), pendenza_turbolento, 1e-3 * std::fabs(pendenza_turbolento));
        // the old law jumped 62 % at 2100; now a step of 1 in Re moves it by a hair
        for (double re = 2000; re < 4000; re += 50) {
            EXPECT_NEAR(f(re + 1), f(re), 1e-4) << re;
            EXPECT_GE(f(re), 64 / re) << re;  // never below the laminar law
            EXPECT_LE(f(re), std::max(0.032, turbolento) + 1e-3) << re;
        }
    }
}

TEST_F(PerditeTubi, ColebrookPerBisezione) {
    for (double re : {3000.0, 1e4, 1e5, 1e6, 1e8}) {
        for (double e_d : {0.0, 1e-4, 1e-3, 1e-2}) {
            const double f = attrito_colebrook(re, e_d);
            EXPECT_NEAR(f, colebrook_white(re, e_d), 1e-5) << "Re " << re << " e/D " << e_d;
            EXPECT_EQ(reynolds, re);
            EXPECT_EQ(rugosita_relativa, e_d);
        }
    }
    EXPECT_NEAR(attrito_colebrook(1e5, 0), 0.018, 0.0001);  // the Moody chart's smooth pipe
}

TEST_F(PerditeTubi, VelocitaDallaContinuita) {
    const double area = std::numbers::pi * 0.0266 * 0.0266 / 4;
    // the flow over the bore's area: 353.677 is 4e6 / (3600 pi) to 2e-6
    EXPECT_NEAR(velocita_tubo(1, 2), 2.0 / 3600 / area, 1e-5);
    EXPECT_EQ(velocita_tubo(1, 2, fluido_tubo::acqua), velocita_tubo(1, 2));
    EXPECT_EQ(velocita_diametro(2, 26.6), velocita_tubo(1, 2));
    EXPECT_EQ(velocita_diametro(2, 0), 0);
    dati_generali.tipo_rete = 8;  // L/min
    // exact to the last digits: a rounded factor moves a three-figure cell at its edge
    // (120 L/min: 3.59892 m/s; 21.22 gave 3.59881)
    EXPECT_NEAR(velocita_tubo(1, 120), 120.0 / 60000 / area, 1e-12);
    metti_tubo(3, "vuoto", 0, 0, 6);
    EXPECT_EQ(velocita_tubo(3, 2), 0);
}

TEST_F(PerditeTubi, DarcyAcquaVerificataAMano) {
    // water 998.2 kg/m3, 1.004 cSt, 2 m3/h in 26.6 mm, 45 micron: v 0.9997 m/s, Re 26486
    const double j = perdita_unitaria_tubo(1, 2);
    EXPECT_NEAR(reynolds, 26486, 1);
    EXPECT_DOUBLE_EQ(rugosita, 45);
    EXPECT_DOUBLE_EQ(rugosita_relativa, 45.0 / 26600);
    EXPECT_NEAR(j, 531, 1);
    // the same by Darcy-Weisbach with the Colebrook-White factor: within 2 %
    const double v = 2.0 / 3600 / (std::numbers::pi * 0.0266 * 0.0266 / 4);
    const double colebrook =
        colebrook_white(v * 0.0266 / 1.004e-6, 45.0 / 26600) / 0.0266 * 998.2 * v * v / 2;
    EXPECT_NEAR(j, colebrook, 0.02 * colebrook);
    // the flow's sign does not change the size of the loss
    EXPECT_DOUBLE_EQ(perdita_unitaria_tubo(1, -2), j);
    // no flow, no loss, and the friction factor stays
    const double f = fattore_attrito;
    EXPECT_EQ(perdita_unitaria_tubo(1, 0), 0);
    EXPECT_EQ(fattore_attrito, f);
}

TEST_F(PerditeTubi, SenzaSerieNessunaPerditaInOgniTipo) {
    coefficiente_renouard = 1e6;
    dati_generali.pressione_gas = 400;
    for (std::uint8_t tipo : {1, 2, 3, 5, 7, 8, 20, 77, 88, 99}) {
        for (std::uint8_t classe : {0, 1}) {
            dati_generali.tipo_rete = tipo;
            classe_pressione_gas = classe;
            EXPECT_EQ(perdita_unitaria_tubo(2, 5), 0) << int(tipo);
        }
    }
}

TEST_F(PerditeTubi, ViscositaNullaSegnalataMaiFatale) {
    viscosita = 0;
    EXPECT_EQ(perdita_unitaria_tubo(1, 2), 0);
    EXPECT_EQ(stop_calcolo, 1);
    ASSERT_GE(num_messaggi, 1);
    EXPECT_EQ(messaggi[1], "viscosita=0!");
    EXPECT_TRUE(ui->registro.empty());
}

TEST_F(PerditeTubi, AriaCompressaVelocitaRidottaDallaPressione) {
    dati_generali.tipo_rete = 99;
    densita = 1.2;
    viscosita = 15;
    dati_generali.pressione_gas = 7;
    const double j7 = perdita_unitaria_tubo(1, 100);
    const double re7 = reynolds;
    const double f7 = fattore_attrito;
    dati_generali.pressione_gas = 14;
    const double j14 = perdita_unitaria_tubo(1, 100);
    EXPECT_NEAR(reynolds, re7 / 2, 1e-9 * re7);
    EXPECT_NEAR(j14, j7 / 4 * fattore_attrito / f7, 1e-9 * j7);
    const double v = velocita_tubo(1, 100) / 14;
    EXPECT_NEAR(j14, 500 * 1.2 * fattore_attrito * v * v / 26.6, 1e-9 * j14);

    dati_generali.pressione_gas = 0;
    EXPECT_EQ(perdita_unitaria_tubo(1, 100), 0);
    EXPECT_EQ(stop_calcolo, 1);
    EXPECT_EQ(messaggi[num_messaggi], "pressione aria compressa=0!");
}

// EN 12845: p = 6.05e5 Q^1.85 / (C^1.85 d^4.87) bar/m, Q in L/min, d in mm; times 1e5 for
// Pa/m. Computed here from the standard's formula, not from the code's constant.
double en12845_pa_m(double q, double c, double d) {
    return 6.05e5 * std::pow(q, 1.85) / (std::pow(c, 1.85) * std::pow(d, 4.87)) * 1e5;
}

TEST_F(PerditeTubi, HazenWilliamsRispettoAEN12845) {
    dati_generali.tipo_rete = 8;
    metti_serie(2, "rame", 8900, 1.5, 3);
    metti_serie(5, "acciaio", 7850, 45, 2);
    metti_serie(40, "PE", 950, 7, 4);
    metti_tubo(10, "DN100", 114.3, 105.3, 5);
    metti_tubo(11, "Cu 108", 108, 105.3, 2);
    metti_tubo(12, "PE 125", 125, 105.3, 40);
    metti_tubo(13, "DN25", 33.7, 27.3, 5);
    num_tubi = 13;
    // the C of the classes as shipped (another test may have edited the table)
    coefficienti_hw[1] = 100;
    coefficienti_hw[2] = 120;
    coefficienti_hw[3] = 140;
    coefficienti_hw[4] = 150;
    // three flows on steel DN100 (C 120): the standard's figure exactly (the old constant,
    // 9.81 x trunc(6.05e9 / C^1.85), gave 0.981 of it: 117.71, 424.34, 1529.74 Pa/m)
    struct portata {
        double q;        // L/min
        double en12845;  // Pa/m, the standard's formula worked out by hand
    };
    for (const portata p : {portata{500, 119.988}, portata{1000, 432.558}, portata{2000, 1559.371}}) {
        const double atteso = en12845_pa_m(p.q, 120, 105.3);
        EXPECT_NEAR(atteso, p.en12845, 0.001) << p.q;  // the formula of this test itself
        const double j = perdita_hazen_williams(10, 7, p.q);
        EXPECT_NEAR(j, atteso, 1e-9 * atteso) << p.q;
    }
    // a small pipe too: DN25 27.3 mm at 120 L/min, 6132.58 Pa/m
    EXPECT_NEAR(perdita_hazen_williams(13, 7, 120), en12845_pa_m(120, 120, 27.3), 1e-9 * 6132.58);

    // each class with its C: copper 140, plastics 150
    struct caso {
        int tubo;
        std::uint8_t classe;
        double c;
    };
    const double q = 1000;  // L/min
    for (caso c : {caso{10, 2, 120}, {11, 3, 140}, {12, 4, 150}}) {
        rami[7].classe_hw = 0;
        const double j = perdita_hazen_williams(c.tubo, 7, q);
        EXPECT_EQ(rami[7].classe_hw, c.classe);
        EXPECT_EQ(coefficienti_hw[c.classe], c.c);
        const double en12845 = en12845_pa_m(q, c.c, 105.3);
        EXPECT_NEAR(j, en12845, 1e-9 * en12845) << c.tubo;
    }
    // the sign of the flow does not change the size of the loss
    EXPECT_DOUBLE_EQ(perdita_hazen_williams(10, 7, -q), perdita_hazen_williams(10, 7, q));

    // the C of a class comes from the edited table
    const double acciaio = perdita_hazen_williams(10, 7, q);
    coefficienti_hw[2] = 100;
    EXPECT_NEAR(perdita_hazen_williams(10, 7, q) / acciaio, std::pow(1.2, 1.85), 1e-12);
    EXPECT_NEAR(perdita_hazen_williams(10, 7, q), en12845_pa_m(q, 100, 105.3), 1e-9 * acciaio);
    coefficienti_hw[2] = 0;
    EXPECT_EQ(perdita_hazen_williams(10, 7, q), 0);
    EXPECT_EQ(stop_calcolo, 1);
}

// The class is the one the series record holds; a series without one, or no series of the
// table, is steel. The equivalent-length factor is (C / 120)^1.85 of the class's C.
TEST_F(PerditeTubi, ClasseHazenWilliamsDalRecordDellaSerie) {
    struct caso {
        int serie;
        std::int16_t nel_record;
        std::uint8_t classe;
    };
    for (caso c : {caso{5, 3, 3}, {37, 1, 1}, {43, 1, 1}, {44, 4, 4}, {6, 2, 2}, {37, 0, 2}, {99, 0, 2}}) {
        serie_tubi[c.serie].classe = c.nel_record;
        tubo_corrente.serie = static_cast<std::uint8_t>(c.serie);
        EXPECT_EQ(classe_hazen_williams(), c.classe) << c.serie;
    }
    // no series, the empty record 100 and codes past the table
    serie_tubi[100].classe = 1;
    for (int s : {0, 100, 101, 255}) {
        tubo_corrente.serie = static_cast<std::uint8_t>(s);
        EXPECT_EQ(classe_hazen_williams(), 2) << s;
    }
    struct fattore {
        std::uint8_t classe;
        double c;
        double en12845;  // the multiplier of EN 12845's equivalent-length table
    };
    for (fattore f : {fattore{1, 100, 0.714}, {2, 120, 1.0}, {3, 140, 1.33}, {4, 150, 1.51}}) {
        EXPECT_NEAR(fattore_leq_hazen_williams(f.classe), f.en12845, 0.0011) << int{f.classe};
        EXPECT_NEAR(fattore_leq_hazen_williams(f.classe), std::pow(f.c / 120, 1.85), 0.0011) << int{f.classe};
    }
    EXPECT_EQ(fattore_leq_hazen_williams(0), 1.0);
}

TEST_F(PerditeTubi, GasBassaPressioneComeRenouardLineare) {
    // natural gas: relative density 0.6, 15.3 cSt; the set-up's factor and coefficient
    const double rho = 0.72;
    const double nu = 15.3;
    fattore_densita_gas = std::pow(22 / nu, -0.2) * rho / 1.22;
    coefficiente_renouard = fattore_densita_gas * 2320000;
    imposta_rete_gas_bassa();
    const double q = 10;
    const double j = perdita_unitaria_tubo(1, q);
    // Renouard: dP = 23200 d L Q^1.82 D^-4.82 mbar, L in m
    EXPECT_NEAR(j, 23200 * fattore_densita_gas * std::pow(q, 1.82) * std::pow(26.6, -4.82) * 100, 1e-9 * j);
    // and Darcy-Weisbach with the Colebrook-White factor agrees within 15 %
    const double v = q / 3600 / (std::numbers::pi * 0.0266 * 0.0266 / 4);
    const double darcy = colebrook_white(v * 0.0266 / (nu * 1e-6), 45.0 / 26600) / 0.0266 * rho * v * v / 2;
    EXPECT_NEAR(j, darcy, 0.15 * darcy);
    EXPECT_EQ(perdita_unitaria_tubo(1, -q), j);
}

TEST_F(PerditeTubi, GasMediaPressioneInPascalPerMetro) {
    fattore_densita_gas = 0.6;
    coefficiente_renouard = fattore_densita_gas * 26.071;
    imposta_rete_gas_media();
    dati_generali.pressione_gas = 400;  // kPa above the atmosphere
    const double q = 50;
    const double p = (400000 + 101325) / 1e5;  // bar absolute
    const double j = perdita_unitaria_tubo(1, q);
    EXPECT_NEAR(j, perdita_gas_renouard(1, 1, q, p) * 1e5, 1e-12 * j);
    // Renouard's quadratic form, P1^2 - P2^2 = 48.6 d L Q^1.82 D^-4.82 (bar, L in m), per metre
    // at the supply pressure: the law's constant 26.071 is 7.3 % above the form's 24.3
    const double quadratica = 48.6 / 2 * 0.6 * std::pow(q, 1.82) * std::pow(26.6, -4.82) / p * 1e5;
    EXPECT_NEAR(j / quadratica, 26.071 / 24.3, 1e-9);
    EXPECT_GT(j, 10);  // a few tens of Pa/m, in Pa
    EXPECT_LT(j, 100);
    dati_generali.pressione_gas = 0;
    EXPECT_EQ(perdita_unitaria_tubo(1, q), 0);
}

TEST_F(PerditeTubi, PerditaGasRenouard) {
    coefficiente_renouard = 0.6 * 26.071;
    const double base = coefficiente_renouard * 100 * std::pow(50.0, 1.82) / std::pow(26.6, 4.82);
    EXPECT_NEAR(perdita_gas_renouard(1, 100, 50, 3), base / 3, 1e-15);
    // P1^2 - P2^2 = 2 pm dP: the squared-pressure form of the same law
    EXPECT_NEAR(2 * 3 * perdita_gas_renouard(1, 100, 50, 3), 2 * base, 1e-12);
    EXPECT_NEAR(perdita_gas_renouard(1, 100, 50, 0.5), base / 1.01325, 1e-15);  // below the atmosphere
    EXPECT_EQ(perdita_gas_renouard(1, 100, 0, 3), 0);
    EXPECT_EQ(perdita_gas_renouard(1, 100, -5, 3), 0);
    EXPECT_EQ(perdita_gas_renouard(2, 100, 50, 3), 0);  // no series
    coefficiente_renouard = 0;                          // before any gas set-up
    EXPECT_EQ(perdita_gas_renouard(1, 100, 50, 3), 0);
}
