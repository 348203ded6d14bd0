// Binding of drawing points to the built network: nearest node, nearest branch by the
// foot of the perpendicular, users and inlets, branch directions.
#include <gtest/gtest.h>

#include "base/modello_rete.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "input/analisi_testi.h"
#include "input/valori_comandi.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class LegameRete : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
    }
    void TearDown() override {
        dati_generali.tipo_rete = 12;
        progetto_pulito::TearDown();
    }

    static void nodo(double x, double y) {
        ++num_nodi;
        nodi[num_nodi].x = x;
        nodi[num_nodi].y = y;
    }
    static void ramo(std::int32_t da, std::int32_t a) {
        ++num_rami;
        rami[num_rami].nodo_iniz = da;
        rami[num_rami].nodo_fin = a;
    }
};

}  // namespace

TEST_F(LegameRete, NodoVicinoEDistanzaConLeDueRegoleDiParita) {
    EXPECT_EQ(cerca_nodo_vicino(5, 5), 1);  // no node at all
    EXPECT_EQ(cerca_nodo_distanza(5, 5), 0);
    nodo(0, 0);
    nodo(10, 0);
    nodo(20, 0);
    EXPECT_EQ(cerca_nodo_vicino(5, 0), 2);    // tie: the highest number
    EXPECT_EQ(cerca_nodo_distanza(5, 0), 1);  // tie: the lowest
    EXPECT_EQ(cerca_nodo_vicino(14, 3), 2);
    EXPECT_EQ(cerca_nodo_distanza(16, -1), 3);
}

TEST_F(LegameRete, RamoVicinoPerPiedeDellaPerpendicolare) {
    // a square: 1 bottom (y 0), 2 right side, 3 top drawn from the left corner
    nodo(0, 0);
    nodo(100, 0);
    nodo(100, 100);
    nodo(0, 100);
    ramo(1, 2);
    ramo(2, 3);
    ramo(4, 3);
    struct caso {
        double x, y;
        std::int32_t atteso;
    };
    const caso casi[] = {
        {50, 10, 1},                  // 10 from the bottom, 50 from the side, 90 from the top
        {100, 0, 1},                  // on two branches: the lower binds at once
        {150, 50, 2},                 // only the side holds y; its foot (100, 50) is inside
        {150, 0, 2},                  // beyond the bottom's end: its foot is outside, the side binds
        {50, 50, 1},                  // 50 from all three: the lowest number
        {60, 99, 3},  {150, 150, 0},  // outside every range
    };
    for (const auto& c : casi) EXPECT_EQ(cerca_ramo_vicino(c.x, c.y), c.atteso) << c.x << "," << c.y;
}

TEST_F(LegameRete, EstremoPiuVicinoNonBastaSenzaPiedeNelSegmento) {
    nodo(0, 0);
    nodo(100, 100);
    nodo(50, 20);
    nodo(100, 20);
    ramo(1, 2);  // diagonal: (40, 20) is 20 / sqrt(2) = 14.14 from it, foot (30, 30)
    ramo(3, 4);  // its end (50, 20) is 10 away, but the foot (40, 20) is outside it
    EXPECT_EQ(cerca_ramo_punto(40, 20), 1);
}

TEST_F(LegameRete, TestoEsattamenteAllEstremoDiUnRamoObliquo) {
    // with these ends the computed foot of (14, 16) is 14.000000000000002: only the
    // tolerance of the range test lets the text bind to the branch it stands on
    nodo(10, 10);
    nodo(14, 16);
    nodo(100, 100);
    nodo(200, 100);
    ramo(1, 2);
    ramo(3, 4);
    EXPECT_EQ(cerca_ramo_punto(14, 16), 1);
    EXPECT_EQ(cerca_ramo_punto(10, 10), 1);
}

TEST_F(LegameRete, RamoPuntoConUnSoloRamo) {
    nodo(0, 0);
    nodo(100, 0);
    ramo(1, 2);
    EXPECT_EQ(cerca_ramo_vicino(50, 5), 1);
    EXPECT_EQ(cerca_ramo_punto(50, 5), 0);
}

TEST_F(LegameRete, DistanzeEPiede) {
    double d = 0, xf = 0, yf = 0;
    // the line through (0,0) and (4,3); P = (0,5): projection t = 15/5 = 3 along (0.8, 0.6)
    piede_perpendicolare(d, xf, yf, 0, 0, 4, 3, 0, 5);
    EXPECT_DOUBLE_EQ(d, 4);
    EXPECT_NEAR(xf, 2.4, 1e-12);
    EXPECT_NEAR(yf, 1.8, 1e-12);
    piede_perpendicolare(d, xf, yf, 5, 0, 5, 10, 8, 4);  // vertical
    EXPECT_EQ(d, 3);
    EXPECT_EQ(xf, 5);
    EXPECT_EQ(yf, 4);
    piede_perpendicolare(d, xf, yf, 5, 5, 5, 5, 8, 9);  // a point: the horizontal rule
    EXPECT_EQ(d, 4);
    EXPECT_EQ(xf, 8);
    EXPECT_EQ(yf, 5);
    distanza_punto_retta(d, 0, 2, 10, 2, 3, -1);
    EXPECT_EQ(d, 3);
    EXPECT_EQ(distanza_punto_mediano(0, 0, 10, 0, 5, 12), 12);
    EXPECT_TRUE(nel_intervallo_x(5, 10, 0));
    EXPECT_TRUE(nel_intervallo_y(10.0000000000001, 0, 10));
    EXPECT_FALSE(nel_intervallo_y(10.001, 0, 10));
}

TEST_F(LegameRete, AngoloRamo) {
    nodo(50, 50);
    const double punti[][2] = {{50, 0},    {100, 50}, {50, 100}, {0, 50}, {100, 0},
                               {100, 100}, {0, 100},  {0, 0},    {80, 10}};
    for (const auto& p : punti) {
        nodo(p[0], p[1]);
        ramo(1, num_nodi);
    }
    // a = atan(1) x 57.29 = 44.995460781 for the diagonals; atan(30/40) x 57.29 = 36.866178
    const double attesi[] = {360,           90,       180, 270, 44.995460781, 135.004539219, 224.995460781,
                             315.004539219, 36.866178};
    for (int k = 1; k <= num_rami; ++k) EXPECT_NEAR(angolo_ramo(k), attesi[k - 1], 1e-6) << k;
    EXPECT_TRUE(quasi_orizzontale(45));
    EXPECT_FALSE(quasi_orizzontale(45.01));
    EXPECT_TRUE(quasi_orizzontale(135));
    EXPECT_TRUE(quasi_orizzontale(225));
    EXPECT_FALSE(quasi_orizzontale(225.1));
    EXPECT_FALSE(quasi_orizzontale(300));
    EXPECT_TRUE(quasi_orizzontale(315));
    EXPECT_TRUE(quasi_orizzontale(360));
}

TEST_F(LegameRete, UtenzaEIngressoDelPunto) {
    nodo(0, 0);
    nodo(100, 0);
    nodo(200, 0);
    ramo(1, 2);
    ramo(2, 3);
    num_utenze = 3;
    utenze[1].ramo = 1;
    utenze[2].ramo = 2;
    utenze[3].ramo = 2;
    num_ingressi = 1;
    utenze[4].ramo = 1;  // the inlet entry after the users
    std::int32_t r = 0, u = 0;

    cerca_utenza_nodo_testo(1, r, u, 195, 8);  // node 3: branch 2 ends there; its last user
    EXPECT_EQ(r, 2);
    EXPECT_EQ(u, 3);
    cerca_utenza_nodo_testo(1, r, u, 110, 5);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(u, 1);
    cerca_utenza_nodo_testo(0, r, u, 50, 0);  // tie between nodes 1 and 2: node 1, branch 1 starts there
    EXPECT_EQ(r, 1);
    EXPECT_EQ(u, 4);
    cerca_utenza_nodo_testo(1, r, u, 50, 0);  // no branch ends at node 1
    EXPECT_EQ(r, 3);
    EXPECT_EQ(u, 0);

    dati_generali.tipo_rete = 11;  // return air: the users even for an inlet
    cerca_utenza_nodo_testo(0, r, u, 2, 0);
    EXPECT_EQ(u, 1);
    dati_generali.tipo_rete = 12;

    dati_generali.utenze_su_ramo_vicino = 1;  // the branch nearest to the text instead
    x_testo_corrente = 150;
    y_testo_corrente = 7;
    cerca_utenza_nodo_testo(1, r, u, 2, 0);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(u, 3);
    dati_generali.utenze_su_ramo_vicino = 0;

    std::int32_t ingresso = 9;
    num_ingressi = 2;
    reti_ingresso[1].nodoiniz = 5;
    reti_ingresso[2].nodoiniz = 7;
    cerca_ingresso_nodo(7, ingresso);
    EXPECT_EQ(ingresso, 2);
    cerca_ingresso_nodo(9, ingresso);
    EXPECT_EQ(ingresso, 0);
    reti_ingresso[1].nodoiniz = 0;
    reti_ingresso[2].nodoiniz = 0;
}
