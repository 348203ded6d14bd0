// The shared label layout: the first free place beside a branch or a node, never over a box
// or a line already there, and a label left out when no place is free.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace idraven
