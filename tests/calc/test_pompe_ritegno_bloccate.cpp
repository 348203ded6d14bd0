// Pumps with check valves cut off from the users by a blocked branch, against the Newton solver.
// Three fire pumps, each from its own inlet at one head, feed a ring of hydrants: where the
// blocked branch leaves two or three pumps joined only to one another, any flow between them
// would run backwards through a check valve, so they stand still and no equation is missing;
// the pump left alone beyond its curve, or the hydrants left without a pump, are the real faults.
// A pump without its check valve, weaker than the other, is driven backwards: there an equation
// is missing, and the check stays red.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/portate_utenze.h"
#include "solutore_newton.h"
#include "support/esempi_modificati.h"

using namespace idraven;
using idraven::test::problema_rete;
using idraven::test::risolvi_newton;

namespace {

class PompeRitegnoBloccate : public test::calcolo_esempi {
protected:
    // The three pumps' network with pump 2 at 90 % speed.
    static std::string pompa_2_lenta() {
        return test::sostituisci(esempio("trepompe_antincendio.rete"), "testo=83,384,P=67\n",
                                 "testo=83,384,P=67,90V\n");
    }
    static int righe_no(const std::vector<std::string>& righe) {
        int no = 0;
        bool dentro = false;
        for (const std::string& riga : righe) {
            if (riga.find("%Verifica della rete idraulica") != std::string::npos) dentro = true;
            if (riga.find("HW=perdita di carico del percorso") != std::string::npos) dentro = false;
            if (dentro && riga.ends_with(" No")) ++no;
        }
        return no;
    }
    // The failed checks counted for the verdict that hold `testo`.
    static long nel_log(const std::string& testo) {
        long n = 0;
        for (int j = 1; j <= righe_log_errori(); ++j)
            if (log_errori[j].str().find(testo) != std::string::npos) ++n;
        return n;
    }
};

// Fire flows are in L/min: the engine stops at a residual of a thousandth of the path's losses,
// which on the hydrants' 3.6 bar is 0.09 L/min at 1236 L/min (0.005 m3/h).
constexpr double tolleranza_lmin = 0.15;

}  // namespace

TEST_F(PompeRitegnoBloccate, PompeFermeDalRitegno) {
    const std::string tre = esempio("trepompe_antincendio.rete");
    struct caso {
        const char* nome;
        std::string testo;
        int ramo;
        const char* rossa;  // the real fault left
        int rosse;
    };
    const std::vector<caso> casi = {
        // pumps 1 and 2 joined only to each other; pump 3 alone beyond the end of its curve
        {"pompe 1 e 2 staccate", tre, 5, "oltre fine curva", 1},
        // the same with pump 2 at 90 %: pump 1 would drive it backwards, its check valve holds
        {"pompa 2 lenta staccata", pompa_2_lenta(), 5, "oltre fine curva", 1},
        // the three pumps joined to one another, the ring with no pump at all
        {"tre pompe staccate", tre, 6, "utenza non servita", 4},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola_bloccato(c.testo, c.ramo);
        ASSERT_EQ(rami[c.ramo].bloccato, 1);
        EXPECT_EQ(righe_no(righe), 0);
        EXPECT_EQ(anelli_senza_equazione(), 0);
        EXPECT_EQ(nel_log("anelli senza equazione"), 0);
        EXPECT_EQ(nel_log("non rispettano"), 0);
        EXPECT_EQ(nel_log(c.rossa), c.rosse);
        EXPECT_EQ(righe_log_errori(), c.rosse);
        // the pumps cut off carry nothing
        for (const int b : {1, 2, 4}) EXPECT_EQ(rami[b].portata, 0) << "ramo " << b;
        test::confronta_con_newton(false, tolleranza_lmin);
    }
    // pump 3 alone: 74.18 m3/h against a curve that ends at 67.5, as the solver finds it
    calcola_bloccato(tre, 5);
    EXPECT_NEAR(rami[3].portata, 1236.3, 0.1);
}

TEST_F(PompeRitegnoBloccate, PompaSenzaRitegnoSpintaARitroso) {
    // pump 2 at 90 % and without its check valve (a gate valve in its place)
    const std::string testo =
        test::sostituisci(pompa_2_lenta(), "testo=208,414,RIT\n", "testo=208,414,SAR\n");
    const auto righe = calcola_bloccato(testo, 5);
    EXPECT_EQ(anelli_senza_equazione(), 1);
    EXPECT_EQ(nel_log("anelli senza equazione"), 1);
    EXPECT_GT(righe_no(righe), 0);
    // the flow from pump 1 back through pump 2 is in no equation: the engine leaves it at nought
    const auto s = risolvi_newton(test::problema_senza_rami_bloccati());
    ASSERT_TRUE(s.convergente) << s.messaggio;
    EXPECT_GT(s.portate_rami[4], 100);
    EXPECT_LT(s.portate_rami[2], -100);
    EXPECT_EQ(rami[4].portata, 0);
}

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
