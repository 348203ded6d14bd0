// The inlet-flow chart of the variable-level calculation, drawn on the recording device.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/errori.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "cad/supercad.h"
#include "calc/disegno_portate.h"
#include "support/dispositivo_registrato.h"

using namespace idraven;

namespace {

// Fixture that loads three inlet-flow points into the chart's global data and, after each test,
// resets every global the tests touch.
class DisegnoPortate : public ::testing::Test {
protected:
    void SetUp() override {
        tpunti_grafico_xy t{}, q{};
        // Index 0 stays zero because the points are read from 1; the times are 0.25, 0.5 and 0.75.
        for (int s = 1; s <= 3; ++s) t[s] = 0.25 * s;  // h
        q[1] = 4.5;
        q[2] = -1.5;  // an inlet that takes water back keeps its sign
        q[3] = 2.0;
        // The last four arguments bound the data: 0 to 0.75 for time and -1.5 to 4.5 for flow. The
        // first test checks that the axes cover these bounds.
        prepara_portate_ingresso(3, t, q, 0, 0.75, -1.5, 4.5);
        // With this set, ridisegna_grafico draws the inlet-flow chart.
        procedura_grafico = disegna_portate_ingresso;
        // This width is the "2" in the expected pen call "penna #0000FF 2 0".
        spessore_penna_grafico = 2;
    }
    // The canvas pointers name devices local to each test, so they are cleared before those
    // devices go out of scope.
    void TearDown() override {
        tela_finestra_grafico = nullptr;
        tela_stampante_grafico = nullptr;
        procedura_grafico = nullptr;
        dispositivo_disegno = 0;
        scala_attiva = 0;
        dati_portate_ingresso = {};
    }
    // The device point of a world point, the way the plot layer maps it.
    static std::string punto(double x, double y) {
        // The scale is forced to 1 and then restored, so the expected coordinate matches the
        // drawing without changing the state the test leaves.
        const std::uint8_t prima = scala_attiva;
        scala_attiva = 1;
        const punto_grafico p = punto_dispositivo(x, y);
        scala_attiva = prima;
        return std::to_string(p.x) + "," + std::to_string(p.y);
    }
    // Only a whole recorded call matches, not a part of one.
    static bool contiene(const test::dispositivo_registrato& d, const std::string& chiamata) {
        return std::find(d.chiamate.begin(), d.chiamate.end(), chiamata) != d.chiamate.end();
    }
};

}  // namespace

// Starting from device 2, the redraw leaves dispositivo_disegno at 1.
TEST_F(DisegnoPortate, AssiEPuntiCongiuntiSullaFinestra) {
    test::dispositivo_registrato finestra{1280, 1024};
    tela_finestra_grafico = &finestra;
    dispositivo_disegno = 2;
    ridisegna_grafico();

    EXPECT_EQ(dispositivo_disegno, 1);
    EXPECT_EQ(area_grafico.titolo_x.str(), "t[h]");
    EXPECT_EQ(area_grafico.titolo_y.str(), "q[mc/h]");
    EXPECT_LE(area_grafico.xmin, 0);
    EXPECT_GE(area_grafico.xmax, 0.75);
    EXPECT_LE(area_grafico.ymin, -1.5);
    EXPECT_GE(area_grafico.ymax, 4.5);
    // pen 1 is blue; the three points are joined by two segments
    EXPECT_TRUE(contiene(finestra, "penna #0000FF 2 0"));
    // The first point is a move and each later point is a line, so the three points give two
    // segments in index order.
    EXPECT_TRUE(contiene(finestra, "sposta " + punto(0.25, 4.5)));
    EXPECT_TRUE(contiene(finestra, "linea " + punto(0.5, -1.5)));
    EXPECT_TRUE(contiene(finestra, "linea " + punto(0.75, 2.0)));
}

// With device 3 the redraw keeps device 3, and the window records no call at all.
TEST_F(DisegnoPortate, InStampaResteSullaStampante) {
    test::dispositivo_registrato finestra{1280, 1024}, stampante{4000, 3000};
    tela_finestra_grafico = &finestra;
    tela_stampante_grafico = &stampante;
    dispositivo_disegno = 3;
    ridisegna_grafico();
    EXPECT_EQ(dispositivo_disegno, 3);
    EXPECT_TRUE(finestra.chiamate.empty());
    EXPECT_TRUE(contiene(stampante, "linea " + punto(0.75, 2.0)));
}

TEST_F(DisegnoPortate, OltreIPuntiDeiGraficiRifiutati) {
    tpunti_grafico_xy t{}, q{};
    // Exactly max_punti_grafico_xy points is accepted, and this call overwrites the fixture's
    // data.
    EXPECT_NO_THROW(prepara_portate_ingresso(max_punti_grafico_xy, t, q, 0, 1, 0, 1));
    // SetUp is rerun to reload the three fixture points, so the next checks can show that the
    // refused call changed nothing.
    SetUp();
    EXPECT_THROW(prepara_portate_ingresso(max_punti_grafico_xy + 1, t, q, 0, 1, 0, 1), errore_intervallo);
    EXPECT_EQ(dati_portate_ingresso.n, 3);
    EXPECT_EQ(dati_portate_ingresso.portate[2], -1.5);
}
