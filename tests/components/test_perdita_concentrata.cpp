// The concentrated loss of a branch's fittings by network kind, the branch loss by
// equivalent length and the inner diameter of a branch.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/opzioni.h"
#include "components/discontinuita.h"
#include "components/discontinuita_rami.h"
#include "components/perdite_ramo.h"
#include "stato_componenti.h"

using namespace idraven;

namespace {

class PerditaConcentrata : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        svuota_archivi_tubi();
        metti_serie(6, "acciaio", 7850, 45, 2);
        metti_serie(20, "PE", 950, 7, 4);
        metti_tubo(1, "DN20 prova", 33.7, 26.6, 6);
        metti_tubo(2, "PE 32", 32, 26.6, 20);
        num_tubi = 2;
        collega_fonti_raccordi();
        densita = 998.2;
        viscosita = 1.004;
        dati_generali.tipo_rete = 3;
        classe_pressione_gas = 0;
        num_rami = 1;
        rami[1] = tramo{};
        rami[1].tubazione = 1;
        rami[1].lunghezza = 10;
        rami[1].portata = 2;
        discontinuita[1] = tdiscontinuita{"curva 90", 0.75, {}, {}};
        discontinuita[2] = tdiscontinuita{"valvola", 0, {}, {}};
        num_discontinuita = 2;
    }
    void TearDown() override {
        rami[1] = tramo{};
        discontinuita = s_disc;
        num_discontinuita = s_num_disc;
        k_concentrate_gas = s_gas;
        k_conc_ariacompressa = s_aria;
        leq_conc_antincendio = s_antincendio;
        codici_diametri = s_codici;
        StatoComponenti::TearDown();
    }

    static void metti_fitting(int slot, int codice, int numero) {
        rami[1].codici_disc[slot] = static_cast<std::int16_t>(codice);
        rami[1].numeri_disc[slot] = static_cast<std::uint8_t>(numero);
    }

    // rho v^2 / 2 of water at 2 m3/h in 26.6 mm
    static double pressione_dinamica() {
        const double v = 2.0 / 3600 / (std::numbers::pi * 0.0266 * 0.0266 / 4);
        return 998.2 * v * v / 2;
    }

private:
    vettore<tdiscontinuita, max_discontinuita, 0> s_disc = discontinuita;
    std::int32_t s_num_disc = num_discontinuita;
    vettore<vettore<double, 4>, 5> s_gas = k_concentrate_gas;
    vettore<vettore<double, 7>, 8> s_aria = k_conc_ariacompressa;
    vettore<vettore<double, 12>, 7> s_antincendio = leq_conc_antincendio;
    vettore<vettore<double, 4>, 17> s_codici = codici_diametri;
};

}  // namespace

TEST_F(PerditaConcentrata, AcquaKPerLaPressioneDinamica) {
    metti_fitting(1, 1, 2);  // two bends of K 0.75
    metti_fitting(3, 2, 0);  // a slot with count 0 adds nothing
    // the velocity's constant 353.677 is 1e-6 from 4e6 / (3600 pi)
    EXPECT_NEAR(perdita_concentrata_ramo(1, 1, 0, 2), 1.5 * pressione_dinamica(), 0.01);
    EXPECT_NEAR(pressione_dinamica(), 498.8, 0.1);  // by hand: 998.2 x 0.9997^2 / 2
    EXPECT_NEAR(perdita_concentrata_ramo(1, 1, 2.5, 2), 2.5 * pressione_dinamica(), 0.01);  // given K
    EXPECT_EQ(perdita_concentrata_ramo(1, 1, -1, 2), 0);
    EXPECT_EQ(perdita_concentrata_ramo(1, 1, 0, -2), perdita_concentrata_ramo(1, 1, 0, 2));
    metti_tubo(3, "senza diametro", 0, 0, 6);
    EXPECT_EQ(perdita_concentrata_ramo(3, 1, 0, 2), 0);
}

TEST_F(PerditaConcentrata, GasLunghezzeEquivalentiPerLaPerditaUnitaria) {
    k_concentrate_gas[3][2] = 1.2;  // a tee of 22.5 to 57.5 mm
    dati_generali.fluido = 11;
    metti_fitting(1, 3, 2);
    coefficiente_renouard = 0.6 * 2320000;
    imposta_rete_gas_bassa();
    const double j_bassa = perdita_unitaria_tubo(1, 10);
    EXPECT_NEAR(perdita_concentrata_ramo(1, 1, 0, 10), 2.4 * j_bassa, 1e-9 * j_bassa);

    // medium pressure: the same rule, the unit loss in Pa/m at the supply pressure
    coefficiente_renouard = 0.6 * 26.071;
    imposta_rete_gas_media();
    dati_generali.pressione_gas = 400;
    const double j_media = perdita_unitaria_tubo(1, 50);
    EXPECT_GT(j_media, 10);
    EXPECT_NEAR(perdita_concentrata_ramo(1, 1, 0, 50), 2.4 * j_media, 1e-9 * j_media);
    EXPECT_NEAR(perdita_concentrata_ramo(1, 1, 3, 50), 3 * j_media, 1e-9 * j_media);  // given length
}

TEST_F(PerditaConcentrata, AriaCompressaLunghezzeNonK) {
    k_conc_ariacompressa[2][2] = 0.5;  // a fitting of 25 to 40 mm: 0.5 m
    metti_fitting(1, 2, 2);
    dati_generali.tipo_rete = 99;
    dati_generali.pressione_gas = 7;
    densita = 1.19 * 7;
    viscosita = 18.24 / (1.2 * 7);
    const double q = 100;  // free air, m3/h
    const double j = perdita_unitaria_tubo(1, q);
    const double pc = perdita_concentrata_ramo(1, 1, 0, q);
    EXPECT_NEAR(pc, 1.0 * j, 1e-9 * j);
    // the lengths taken as K with the free-air velocity would be far larger
    const double v_libera = 353.677 * q / (26.6 * 26.6);
    EXPECT_GT(1.0 * densita * v_libera * v_libera / 2, 20 * pc);
}

TEST_F(PerditaConcentrata, AntincendioLunghezzeConIlFattoreDellaSerieUnaVolta) {
    for (int i = 1; i <= 17; ++i) codici_diametri[i][2] = 10.0 * i;
    for (int p = 1; p <= 12; ++p) leq_conc_antincendio[4][p] = 2.5;  // an elbow of 2.5 m
    dati_generali.tipo_rete = 8;
    rami[1].tubazione = 2;  // plastic: series factor 1.51, Hazen-Williams class 4
    metti_fitting(1, 4, 2);
    const double q = 300;  // L/min
    const double j = perdita_hazen_williams(2, 1, q);
    EXPECT_NEAR(somma_k_ramo(1), 7.55, 1e-12);
    // two elbows of 2.5 m: 7.55 m of plastic pipe, the factor counted once
    EXPECT_NEAR(perdita_concentrata_ramo(2, 1, 0, q), 7.55 * j, 1e-9 * j);
    // a length given for the branch is a steel length: the class factor makes it plastic
    EXPECT_NEAR(perdita_concentrata_ramo(2, 1, 4, q), 4 * 1.51 * j, 1e-9 * j);
    EXPECT_EQ(rami[1].classe_hw, 4);
}

TEST_F(PerditaConcentrata, PerditaDelRamoPerLunghezzaEquivalente) {
    k_concentrate_gas[1][2] = 0.8;
    dati_generali.fluido = 11;
    metti_fitting(1, 1, 1);
    metti_fitting(2, 1, 2);
    coefficiente_renouard = 0.6 * 2320000;
    imposta_rete_gas_bassa();
    rami[1].portata = -10;
    const double j = perdita_unitaria_tubo(1, 10);
    EXPECT_NEAR(perdita_ramo_tubo(1), j * (10 + 2.4), 1e-9 * j);
    rami[1].tubazione = 0;
    EXPECT_EQ(perdita_ramo_tubo(1), 0);
    EXPECT_EQ(perdita_ramo_tubo(2), 0);  // not a branch of the network
    EXPECT_EQ(perdita_ramo_tubo(0), 0);
}

TEST_F(PerditaConcentrata, DiametroInternoDelRamo) {
    EXPECT_DOUBLE_EQ(diametro_interno_ramo(1), 26.6);
    EXPECT_EQ(tubo_corrente.nome, "DN20 prova");
    EXPECT_EQ(diametro_interno_ramo(0), 0);
    EXPECT_EQ(diametro_interno_ramo(5001), 0);
    EXPECT_EQ(fonti_ramo_disc.serie_tubo(1), 6);
    EXPECT_DOUBLE_EQ(fonti_ramo_disc.diametro_interno(1), 26.6);

    dati_generali.tipo_rete = 10;
    canali[1] = tcanale{250, 0, 60, 0, 1, 1};
    canali[50] = tcanale{300, 200, 60, 0, 1, 1};
    num_canali = 50;
    rami[1].tubazione = 50;
    EXPECT_NEAR(diametro_interno_ramo(1), 266, 0.5);  // Huebscher's table: 300 x 200 is 266 mm
    rami[1].tubazione = 1;
    EXPECT_DOUBLE_EQ(diametro_interno_ramo(1), 250);
    rami[1].tubazione = -315;  // a circular duct outside the archive
    EXPECT_DOUBLE_EQ(diametro_interno_ramo(1), 315);
    rami[1].tubazione = 0;
    EXPECT_THROW(diametro_interno_ramo(1), errore_intervallo);
}
