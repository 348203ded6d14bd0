// The look-ups of the network build against a plain scan written here: jittered line ends
// that snap within the 15-unit tolerance, ends on the cell borders, chains of ends each
// within reach of the next, repeated and reversed lines, ends that are not finite and ends
// far out. Every node and branch must come out numbered as the scan numbers them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "base/modello_rete.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

struct rete_attesa {
    std::vector<std::pair<double, double>> nodi;
    std::vector<std::pair<int, int>> rami;
};

// The build by scans: the first node within the tolerance, the first branch on the pair.
rete_attesa costruzione_per_scansione() {
    rete_attesa r;
    const auto nodo = [&](double x, double y) {
        for (std::size_t i = 0; i < r.nodi.size(); ++i)
            if (std::fabs(r.nodi[i].first - x) < 15 && std::fabs(r.nodi[i].second - y) < 15)
                return static_cast<int>(i) + 1;
        r.nodi.emplace_back(x, y);
        return static_cast<int>(r.nodi.size());
    };
    for (int i = 1; i <= num_linee; ++i) {
        if (linee_x1[i] == linee_x2[i] && linee_y1[i] == linee_y2[i]) continue;
        const int a = nodo(linee_x1[i], linee_y1[i]);
        const int b = nodo(linee_x2[i], linee_y2[i]);
        bool doppio = false;
        for (const auto& [p, q] : r.rami) doppio = doppio || (p == a && q == b) || (p == b && q == a);
        if (!doppio) r.rami.emplace_back(a, b);
    }
    return r;
}

void linea(double x1, double y1, double x2, double y2) {
    const int i = ++num_linee;
    linee_x1[i] = x1;
    linee_y1[i] = y1;
    linee_x2[i] = x2;
    linee_y2[i] = y2;
}

TEST(CostruzioneCelle, NodiERamiComeLaScansione) {
    test::ui_registrata ui;
    alloca_modello();
    std::mt19937 caso(48);
    std::uniform_real_distribution<double> scarto(-14.0, 14.0);
    std::uniform_int_distribution<int> punto(0, 30);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int prova = 0; prova < 4; ++prova) {
        nuovo_progetto();
        azzera_disegno();
        // a drawing already in place (no end under 10) is not moved by the build
        for (int i = 0; i < 600; ++i) {
            const double x1 = 100 + 60.0 * punto(caso), y1 = 100 + 60.0 * punto(caso);
            const double x2 = 100 + 60.0 * punto(caso), y2 = 100 + 60.0 * punto(caso);
            switch (i % 6) {
                case 0:  // ends on cell borders, within reach of each other
                    linea(15.0 * punto(caso) + 150, 15.0 * punto(caso) + 150, 15.0 * punto(caso) + 165,
                          15.0 * punto(caso) + 150);
                    break;
                case 1:  // a chain of ends 14.9 apart
                    linea(300 + 14.9 * (i % 40), 2500, 300 + 14.9 * (i % 40 + 1), 2500);
                    break;
                case 2:
                    linea(x2, y2, x1, y1);  // reversed and repeated ends
                    linea(x1, y1, x2, y2);
                    break;
                default:
                    linea(x1 + scarto(caso), y1 + scarto(caso), x2 + scarto(caso), y2 + scarto(caso));
            }
        }
        if (prova == 1) linea(nan, 200, 300, 300);           // an end that is not finite
        if (prova == 2) linea(3e13, 200, 300, 300);          // an end far out: the rest is scanned
        if (prova == 3) linea(200, 200, std::numeric_limits<double>::infinity(), 200);
        const rete_attesa attesa = costruzione_per_scansione();
        costruisci_rete();
        ASSERT_EQ(num_nodi, static_cast<int>(attesa.nodi.size())) << "prova " << prova;
        ASSERT_EQ(num_rami, static_cast<int>(attesa.rami.size())) << "prova " << prova;
        for (int j = 1; j <= num_nodi; ++j) {
            const auto [x, y] = attesa.nodi[j - 1];
            if (std::isnan(x)) {
                EXPECT_TRUE(std::isnan(nodi[j].x)) << "nodo " << j;
                continue;
            }
            EXPECT_EQ(nodi[j].x, x) << "nodo " << j;
            EXPECT_EQ(nodi[j].y, y) << "nodo " << j;
        }
        for (int k = 1; k <= num_rami; ++k) {
            EXPECT_EQ(rami[k].nodo_iniz, attesa.rami[k - 1].first) << "ramo " << k;
            EXPECT_EQ(rami[k].nodo_fin, attesa.rami[k - 1].second) << "ramo " << k;
        }
    }
    nuovo_progetto();
    azzera_disegno();
}

}  // namespace
