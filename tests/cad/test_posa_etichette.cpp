// The shared label layout: the first free place beside a branch or a node, never over a box
// or a line already there, and a label left out when no place is free.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "cad/posa_etichette.h"

namespace idraven {
namespace {

TEST(PosaEtichette, PrimoPostoLiberoAccantoAlRamo) {
    posa_etichette posa;
    posa.linea(0, 0, 100, 0);
    // a level branch: 20 x 10 centred on the middle, 2 clear of the line, below first
    auto r = posa.presso_segmento(0, 0, 100, 0, 20, 10, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x1, 40);
    EXPECT_EQ(r->y1, 2);
    // the same again: that place is taken, the other side
    r = posa.presso_segmento(0, 0, 100, 0, 20, 10, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x1, 40);
    EXPECT_EQ(r->y1, -12);
    // a riser: beside it, not on it
    posa.linea(200, 0, 200, 100);
    r = posa.presso_segmento(200, 0, 200, 100, 30, 10, 2);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->x2 <= 200 || r->x1 >= 200) << r->x1 << ".." << r->x2;
    EXPECT_EQ(posa.omesse(), 0);
}

TEST(PosaEtichette, NessunPostoLiberoEtichettaOmessa) {
    posa_etichette posa;
    posa.occupa({-1000, -1000, 1000, 1000});
    EXPECT_FALSE(posa.presso_segmento(0, 0, 100, 0, 20, 10, 2));
    EXPECT_FALSE(posa.presso_punto(0, 0, 20, 10, 2));
    EXPECT_EQ(posa.omesse(), 2);
}

TEST(PosaEtichette, AccantoAlNodoIlPostoDatoPrima) {
    posa_etichette posa;
    const riquadro_etichetta proprio{-16, -8, 0, 8};
    auto r = posa.presso_punto(0, 0, 16, 16, 2, {proprio});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x1, -16);
    // taken: the next one clears it
    r = posa.presso_punto(0, 0, 16, 16, 2, {proprio});
    ASSERT_TRUE(r);
    EXPECT_FALSE(riquadri_si_coprono(*r, proprio));
}

// A node on a level pipe with labels filling its four corners out to every height tried, and a
// column left free above and below it: only the wider search finds the place above.
TEST(PosaEtichette, AccantoAlNodoSopraQuandoGliAngoliSonoPresi) {
    auto posa_con_angoli_presi = [] {
        posa_etichette posa;
        posa.linea(-200, 0, 200, 0, 3);
        for (const riquadro_etichetta& r : {riquadro_etichetta{21, 1, 200, 200}, {21, -200, 200, -1},
                                            {-200, 1, -21, 200}, {-200, -200, -21, -1}})
            posa.occupa(r);
        return posa;
    };
    auto posa = posa_con_angoli_presi();
    EXPECT_FALSE(posa.presso_punto(0, 0, 40, 10, 2));
    posa = posa_con_angoli_presi();
    const auto r = posa.presso_punto(0, 0, 40, 10, 2, {}, 0, 3, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x1, -20);
    EXPECT_EQ(r->y1, -12);
    EXPECT_EQ(r->x2, 20);
    EXPECT_EQ(r->y2, -2);
    // that place is now taken: the one below
    const auto s = posa.presso_punto(0, 0, 40, 10, 2, {}, 0, 3, true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->y1, 2);
    // a neighbour node nearer the places above and below leaves none to this node's label
    posa = posa_con_angoli_presi();
    posa.margine(4);
    posa.nodo(0, 0);
    posa.nodo(0, -14);
    posa.nodo(0, 14);
    EXPECT_FALSE(posa.presso_punto(0, 0, 40, 10, 2, {}, 0, 3, true));
}

TEST(PosaEtichette, SegmentoNelRiquadro) {
    const riquadro_etichetta r{0, 0, 10, 10};
    const struct {
        riquadro_etichetta s;
        bool dentro;
    } casi[] = {{{-5, 5, 15, 5}, true},    // across
                {{2, 2, 3, 3}, true},      // inside
                {{-5, 0, 15, 0}, false},   // along an edge
                {{-5, -5, -1, 20}, false}, // beside
                {{-5, 12, 15, -12}, true}, // slanted through
                {{11, 0, 20, 10}, false}};
    for (const auto& c : casi) EXPECT_EQ(segmento_nel_riquadro(c.s, r), c.dentro) << c.s.x1 << "," << c.s.y1;
}

// Whether a box is free must not depend on how the layout files what it holds: far boxes,
// boxes reaching off the view, long slanted thick lines, boxes freed again, all against a
// plain scan of everything.
TEST(PosaEtichette, LiberoComeLaScansioneDiTutto) {
    std::mt19937 caso(67);
    auto tra = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(caso); };
    posa_etichette posa;
    std::vector<riquadro_etichetta> scatole;
    struct tratto {
        riquadro_etichetta asse;
        double mezzo;
    };
    std::vector<tratto> tratti;
    for (int k = 0; k < 300; ++k) {
        const double x = std::round(tra(-2000, 2000)), y = std::round(tra(-2000, 2000));
        const riquadro_etichetta r = k % 50 == 0 ? riquadro_etichetta{-1e9, -1e9, x, 1e9}
                                                 : riquadro_etichetta{x, y, x + std::round(tra(1, 80)),
                                                                      y + std::round(tra(1, 30))};
        posa.occupa(r);
        scatole.push_back(r);
        const double lungo = k % 7 == 0 ? 4000 : 200;
        const tratto t{{x, y, x + tra(-lungo, lungo), y + tra(-lungo, lungo)}, k % 3 == 0 ? 0.0 : tra(0, 6)};
        posa.linea(t.asse.x1, t.asse.y1, t.asse.x2, t.asse.y2, 2 * t.mezzo);
        tratti.push_back(t);
    }
    // some freed again (each box is freed once however often it was taken)
    for (std::size_t k = 0; k < scatole.size(); k += 3) posa.libera(scatole[k]);
    for (std::size_t k = 0; k < scatole.size(); k += 3) scatole[k] = {};
    int liberi = 0;
    for (int k = 0; k < 3000; ++k) {
        const double x = tra(-2500, 2500), y = tra(-2500, 2500);
        const riquadro_etichetta q{x, y, x + tra(1, 60), y + tra(1, 20)};
        bool atteso = true;
        for (const auto& s : scatole) atteso = atteso && !riquadri_si_coprono(q, s);
        for (const auto& t : tratti)
            atteso = atteso && !segmento_nel_riquadro(
                                   t.asse, {q.x1 - t.mezzo, q.y1 - t.mezzo, q.x2 + t.mezzo, q.y2 + t.mezzo});
        ASSERT_EQ(posa.libero(q), atteso) << q.x1 << "," << q.y1;
        liberi += atteso;
    }
    // both answers were met
    EXPECT_GT(liberi, 100);
    EXPECT_LT(liberi, 2900);
}

// Another branch passing by the first place makes the label change side, whether it is short
// or reaches far across the drawing.
TEST(PosaEtichette, UnAltroRamoVicinoAlPostoLontanoOCorto) {
    for (const double lungo : {50.0, 3000.0}) {
        posa_etichette posa;
        posa.margine(4);
        posa.ramo(0, 0, 100, 0);
        // from beside the first place's corner (60, 2) away up to the right: the first place is
        // nearer it than its own branch, the other side is not
        posa.ramo(62, 5, 62 + lungo, 5 + lungo);
        const auto r = posa.presso_segmento(0, 0, 100, 0, 20, 10, 2);
        ASSERT_TRUE(r) << lungo;
        EXPECT_EQ(r->x1, 40) << lungo;
        EXPECT_EQ(r->y1, -12) << lungo;
    }
}

}  // namespace
}  // namespace idraven
