// The arc every drawing device inherits: a polyline on the ellipse of its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dispositivo_registrato.h"

using namespace idraven;

TEST(ArcoDispositivo, PolilineaInSenoAntiorario) {
    test::dispositivo_registrato d;
    // the box 0..100 x 0..100 (centre 50, radius 50): from the top a quarter counter-clockwise
    d.arco(0, 0, 101, 101, 90, 90);
    ASSERT_EQ(d.chiamate.size(), 19u);  // 18 steps of 5 degrees
    EXPECT_EQ(d.chiamate.front(), "sposta 50,0");
    EXPECT_EQ(d.chiamate[9], "linea 15,15");  // 135 degrees
    EXPECT_EQ(d.chiamate.back(), "linea 0,50");
    // clockwise, held at a whole turn, nothing for no sweep
    d.chiamate.clear();
    d.arco(0, 0, 101, 101, 0, -90);
    EXPECT_EQ(d.chiamate.back(), "linea 50,100");
    d.chiamate.clear();
    d.arco(0, 0, 101, 101, 0, 720);
    EXPECT_EQ(d.chiamate.size(), 73u);
    EXPECT_EQ(d.chiamate.back(), "linea 100,50");
    d.chiamate.clear();
    d.arco(0, 0, 101, 101, 30, 0);
    EXPECT_TRUE(d.chiamate.empty());
}
