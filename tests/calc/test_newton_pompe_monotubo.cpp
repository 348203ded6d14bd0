// The Hardy Cross flows of two shipped networks against the Newton solver's, whole and with one
// branch blocked: two pumps with check valves feeding one ring, the second at a reduced speed
// (with branch 11 blocked the solver's smooth equations also admit pump 2's branch running
// backwards); and one-pipe heating loops, where each radiator gives its water back to the loop.
//
// Tolerance 0.001 m3/h: the listing shows flows to three decimals; the engine stops when every
// path's residual is below 150 Pa, which on these branches (a few kPa per m3/h and more) is
// well under a thousandth of a cubic metre an hour.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "base/modello_rete.h"
#include "solutore_newton.h"
#include "support/esempi_modificati.h"

using namespace idraven;

namespace {

class NewtonPompeMonotubo : public test::calcolo_esempi {
protected:
    // The example calculated with `bloccato` blocked (0: none), then every branch and user flow
    // against the solver's on the network with the blocked branch cut out.
    void come_newton(const char* nome, int bloccato) {
        SCOPED_TRACE(std::string(nome) + " ramo bloccato " + std::to_string(bloccato));
        if (bloccato > 0)
            calcola_bloccato(esempio(nome), bloccato);
        else
            calcola(esempio(nome));
        ASSERT_GT(num_rami, 0);
        test::confronta_con_newton(true);
    }
};

}  // namespace

// Branch 11 blocked: pump 1 gives H(37.13 m3/h), pump 2 at 90 % speed 0.81 H(14.72 / 0.9); its
// branch 3 runs forwards, as its check valve allows. Branch 1 or 2 blocked: pump 2 alone, at
// 18.50 m3/h; users 1, 5 and 6 get nothing (the solver's first set shuts its check valve and
// leaves the ring with no supply).
TEST_F(NewtonPompeMonotubo, DuePompeConRitegno) {
    for (const int bloccato : {0, 1, 2, 3, 8, 14, 11}) come_newton("pompa_multiple.rete", bloccato);
    EXPECT_GT(rami[3].portata, 14);
}

TEST_F(NewtonPompeMonotubo, AnelliMonotubo) {
    for (const int bloccato : {0, 2, 4, 9}) come_newton("esempio_monotubo.rete", bloccato);
    come_newton("esempio_monotubo_2.rete", 0);
}
