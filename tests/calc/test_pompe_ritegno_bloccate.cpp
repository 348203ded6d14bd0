// Pumps with check valves against the Newton solver: two in parallel from inlets at one head,
// and a pump whose valve shuts before a part that is then cut off from every supply.
#include <gtest/gtest.h>

#include <cmath>

#include "base/modello_rete.h"
#include "solutore_newton.h"
#include "support/esempi_modificati.h"

using namespace idraven;
using idraven::test::problema_rete;
using idraven::test::risolvi_newton;

namespace {

class PompeRitegnoBloccate : public test::calcolo_esempi {};

// Fire flows are in L/min: the engine stops at a residual of a thousandth of the path's losses,
// which on the hydrants' 3.6 bar is 0.09 L/min at 1236 L/min (0.005 m3/h).
constexpr double tolleranza_lmin = 0.15;

}  // namespace

// Two pumps with check valves in parallel from inlets at one head, the second blocked: each
// runs forwards on its curve, as the engine finds, though the solver's first start slides the
// other one backwards.
TEST_F(PompeRitegnoBloccate, PompeInParallelo) {
    calcola_bloccato(esempio("trepompe_antincendio.rete"), 2);
    test::confronta_con_newton(false, tolleranza_lmin);
    EXPECT_GT(rami[1].portata, 700);
    EXPECT_GT(rami[3].portata, 700);
}

// A pump with a check valve that cannot lift the water to the outlet: the solver's first set
// runs backwards, the valve and the outlet shut, and the part beyond is cut off from every
// supply (its head that of the outlet's opening); with a lower outlet, the closed form.
TEST(NewtonParteStaccata, RitegnoChiusoDavantiAUnaParteSenzaAlimentazione) {
    const double r = 1000, k = 2000, prevalenza = 100e3;
    for (const double quota : {150e3, 50e3}) {
        SCOPED_TRACE(quota);
        problema_rete p;
        p.num_nodi = 3;
        const auto perdita = [r](double q) { return r * q * std::fabs(q); };
        p.rami.push_back({1, 2, perdita, [prevalenza](double) { return prevalenza; }, true});
        p.rami.push_back({2, 3, perdita, {}, false});
        p.utenze.push_back({3, quota, [k](double q) { return k * q * std::fabs(q); }, 1, true});
        p.carichi_fissi.push_back({1, 0});
        const auto s = risolvi_newton(p);
        ASSERT_TRUE(s.convergente) << s.messaggio;
        const double q = quota < prevalenza ? std::sqrt((prevalenza - quota) / (2 * r + k)) : 0;
        EXPECT_NEAR(s.portate_rami[1], q, 1e-9);
        EXPECT_NEAR(s.portate_rami[2], q, 1e-9);
        EXPECT_NEAR(s.portate_utenze[1], q, 1e-9);
        EXPECT_EQ(s.chiuse[1], q == 0);
    }
}
