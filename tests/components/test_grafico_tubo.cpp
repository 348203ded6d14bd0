// The water loss chart of one pipe, drawn on the recording device.
#include <gtest/gtest.h>

#include <string>

#include "base/grafaria.h"
#include "base/grafico.h"
#include "cad/supercad.h"
#include "components/dimensionamento_tubi.h"
#include "components/perdite_tubi.h"
#include "stato_componenti.h"
#include "support/dispositivo_registrato.h"
#include "support/finestre_registrate.h"

using namespace idraven;

namespace {

// Fixture with one pipe, Cu 22x1 of series 6 (inner 20 mm), and cleanup of the chart globals that
// the test sets.
class GraficoTubo : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        svuota_archivi_tubi();
        metti_serie(6, "rame", 8900, 1.5);
        metti_tubo(1, "Cu 22x1", 22, 20, 6);
        num_tubi = 1;
    }
    // The canvas pointed at a window local to the test body, so it is cleared here, with the
    // device, scale, procedure and temperature, before any later test could draw through it.
    void TearDown() override {
        tela_finestra_grafico = nullptr;
        dispositivo_disegno = 0;
        scala_attiva = 0;
        procedura_grafico = nullptr;
        temperatura_acqua_tubi = 20;
        StatoComponenti::TearDown();
    }
};

// Di 20 mm: 0.25 .. 3.0 m/s in steps of 2.75/9; Q = v x 3600 x pi x 0.02^2 / 4, from
// 0.2827 to 3.3929 m3/h; water at 60 C (983.2 kg/m3).
TEST_F(GraficoTubo, DieciPuntiSulDispositivoRegistrato) {
    // The recording device keeps each drawing call as a string in chiamate, which the checks below
    // search.
    test::dispositivo_registrato finestra{1280, 1024};
    tela_finestra_grafico = &finestra;
    dispositivo_disegno = 2;
    spessore_penna_grafico = 2;
    test::finestre_registrate finestre;
    finestre.grafico = [] { ridisegna_grafico(); };
    temperatura_acqua_tubi = 60;

    grafico_perdita_tubo(1);

    EXPECT_EQ(tubo_grafico, 1);
    EXPECT_EQ(didascalia_grafico, "Perdita di carico distribuita per acqua:Cu 22x1");
    EXPECT_NEAR(densita, 983.2, 0.5);
    EXPECT_EQ(numero_assi_y, 1);
    EXPECT_EQ(area_grafico.titolo_x.str(), "mc/h");
    EXPECT_EQ(area_grafico.titolo_y.str(), "Pa/m");
    // The axes must enclose the whole flow range, and the unit losses at its two ends.
    EXPECT_LE(area_grafico.xmin, 0.2827);
    EXPECT_GE(area_grafico.xmax, 3.3929);
    EXPECT_LE(area_grafico.ymin, perdita_unitaria_tubo(1, 0.28274));
    EXPECT_GE(area_grafico.ymax, perdita_unitaria_tubo(1, 3.39292));

    // True if any recorded call contains the fragment anywhere in its text.
    auto scritto = [&](const std::string& pezzo) {
        for (const auto& c : finestra.chiamate)
            if (c.find(pezzo) != std::string::npos) return true;
        return false;
    };
    // the second point is 0.25 + 2.75/9 = 0.5556 m/s, the last 3.0
    EXPECT_TRUE(scritto(" 0.6"));
    EXPECT_TRUE(scritto(" 3.0"));
    EXPECT_TRUE(scritto("rosso=velocità"));
    EXPECT_TRUE(scritto("Cu 22x1"));
    int cerchi = 0;
    for (const auto& c : finestra.chiamate)
        if (c.rfind("ellisse", 0) == 0) ++cerchi;
    EXPECT_EQ(cerchi, 10);
}

}  // namespace
