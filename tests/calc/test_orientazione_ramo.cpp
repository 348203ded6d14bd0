// The orientation classes of drainage branches: stack, collector, none.
#include <gtest/gtest.h>

#include "base/modello_rete.h"
#include "calc/scarichi.h"

using namespace idraven;

TEST(OrientazioneRamo, ColonnaCollettoreONessuna) {
    alloca_modello();
    struct caso {
        double dx, dy;
        int classe;
    };
    // a stack is at most 0.3 off the vertical (about 16.7 degrees); the sign of the
    // differences does not matter
    const caso casi[] = {
        {0, 100, orientazione_colonna},      {30, 100, orientazione_colonna},
        {-30, -100, orientazione_colonna},   {30.1, 100, orientazione_collettore},
        {100, 0, orientazione_collettore},   {100, 100, orientazione_collettore},
        {-100, 20, orientazione_collettore}, {0, 0, orientazione_nessuna},
    };
    nodi[1].x = 500;
    nodi[1].y = 500;
    rami[1].nodo_iniz = 1;
    rami[1].nodo_fin = 2;
    for (const caso& c : casi) {
        nodi[2].x = 500 + c.dx;
        nodi[2].y = 500 + c.dy;
        EXPECT_EQ(orientazione_ramo(1), c.classe) << c.dx << " " << c.dy;
    }
    nodi[1] = tnodo{};
    nodi[2] = tnodo{};
    rami[1] = tramo{};
}
