// The gas set-up: pressure class, density factor and loss coefficient from the project fluid,
// checked against Renouard's laws for natural gas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/imposta_gas.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class ImpostaGas : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        s_fluidi_ = fluidi;
        s_num_fluidi_ = num_fluidi;
        s_tipo_ = dati_generali.tipo_rete;
        s_k_ = coefficiente_renouard;
        s_f_ = fattore_densita_gas;
        dati_generali.tipo_rete = 1;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        // natural gas 0.72 kg/m3 and 15.3 cSt; fluid 12 without data
        fluidi[11].viscosita = 15.3;
        fluidi[11].densita = 0.72;
        fluidi[12].viscosita = 0;
        fluidi[12].densita = 2.0;
        if (num_fluidi < 12) num_fluidi = 12;
    }
    void TearDown() override {
        fluidi = s_fluidi_;
        num_fluidi = s_num_fluidi_;
        coefficiente_renouard = s_k_;
        fattore_densita_gas = s_f_;
        classe_pressione_gas = 0;
        formula_attrito = 0;
        dati_generali.tipo_rete = s_tipo_;
        progetto_pulito::TearDown();
    }

    vettore<tfluido, max_fluidi> s_fluidi_;
    std::int16_t s_num_fluidi_ = 0;
    std::uint8_t s_tipo_ = 12;
    double s_k_ = 0, s_f_ = 0;
};

}  // namespace

// Above 5 kPa of supply pressure the network is medium pressure. The medium-pressure law
// K L Q^1.82 / D^4.82 / p, taken as P1^2 - P2^2 = 2 K L Q^1.82 / D^4.82, is Renouard's
// 48.6 d L Q^1.82 D^-4.82 for natural gas within 0.5 %; the low-pressure coefficient keeps
// the ratio 2320000 / 26.071 to it.
TEST_F(ImpostaGas, ClasseECoefficienteDalFluido) {
    const double d = 0.72 / 1.22;
    struct caso {
        double pressione;
        std::uint8_t classe;
    };
    for (const caso c : {caso{300, 1}, caso{5.01, 1}, caso{5, 0}, caso{2, 0}}) {
        dati_generali.tipo_rete = 7;
        dati_generali.fluido = 0;
        dati_generali.pressione_gas = c.pressione;
        formula_attrito = 0;
        imposta_gas();
        EXPECT_EQ(classe_pressione_gas, c.classe) << c.pressione;
        EXPECT_EQ(dati_generali.fluido, 11);
        EXPECT_EQ(dati_generali.tipo_rete, 1);
        EXPECT_EQ(formula_attrito, 1);
        EXPECT_EQ(stop_calcolo, 0);
        if (c.classe == 1)
            EXPECT_NEAR(2 * coefficiente_renouard, 48.6 * d, 0.005 * 48.6 * d);
        else
            EXPECT_NEAR(coefficiente_renouard, 48.6 * d / 2 * 2320000 / 26.071,
                        0.005 * coefficiente_renouard);
        EXPECT_NEAR(fattore_densita_gas, std::pow(15.3 / 22, 0.2) * d, 1e-12);
    }
}

TEST_F(ImpostaGas, PortateNominaliSalvate) {
    num_rami = 2;
    rami[1].portata = 12.5;
    rami[2].portata = -3;
    dati_generali.fluido = 11;
    imposta_gas();
    EXPECT_EQ(rami[1].portata_nominale_salvata, 12.5);
    EXPECT_EQ(rami[2].portata_nominale_salvata, -3);
}

// A fluid without viscosity gives no loss law: no coefficient of an earlier calculation
// stays, a red line names the fluid and the calculation stops.
TEST_F(ImpostaGas, FluidoSenzaDatiFermaIlCalcolo) {
    dati_generali.fluido = 11;
    imposta_gas();
    ASSERT_GT(coefficiente_renouard, 0);
    dati_generali.fluido = 12;
    imposta_gas();
    EXPECT_EQ(coefficiente_renouard, 0);
    EXPECT_EQ(fattore_densita_gas, 0);
    EXPECT_EQ(stop_calcolo, 1);
    ASSERT_GE(num_righe_visore, 1);
    EXPECT_EQ(righe_visore[num_righe_visore].str(),
              "@fluido 12 senza viscosità o densità: perdite del gas non calcolabili");
}
