// Node elevations from "@" texts: a calculated project gives its junction the elevation of
// the text; the solution holds a user's head and the inlet head at their nodes, while the
// node table shows every node's own elevation, the user's head in a column of its own, and
// the pressure as the head less the elevation.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "input/disegno.h"
#include "solutore_newton.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class QuoteNodi : public test::calcolo_orologio_fisso<::testing::Test> {
protected:

    test::ui_registrata ui_;
};

std::int32_t nodo_in(double x, double y) {
    for (std::int32_t n = 1; n <= num_nodi; ++n)
        if (nodi[n].x == x && nodi[n].y == y) return n;
    return 0;
}

// The blank-separated fields of the node table's row of node n.
std::vector<std::string> riga_nodo(const std::vector<std::string>& righe, std::int32_t n) {
    std::size_t k = 0;
    while (k < righe.size() && righe[k] != "%Pressioni ai nodi") ++k;
    for (k += 3; k < righe.size() && !righe[k].starts_with("QG="); ++k) {
        std::istringstream in(righe[k]);
        std::vector<std::string> campi;
        for (std::string c; in >> c;) campi.push_back(c);
        if (!campi.empty() && campi[0] == std::to_string(n)) return campi;
    }
    return {};
}

}  // namespace

// Inlet at 72 m -> junction "@58" -> two users with their heads (QH=6,55.3 and QH=4,60.3);
// the first user's node stands at "@50": the calculation holds 55.3 m at its outlet, the
// table shows 50 as its elevation.
TEST_F(QuoteNodi, QuotaDaTestoAlNodoEPressioneDiCaricoMenoQuota) {
    calcola_rete(std::string(IDRAVEN_FIXTURES) + "/quota_nodo_testo.rete", 1);
    const auto righe = test::righe_visore_scritte();
    ASSERT_EQ(num_rami, 3);
    ASSERT_EQ(num_ingressi, 1);
    // the reader moves the drawing: the nodes by their place from the inlet
    const std::int32_t ingresso = reti_ingresso[1].nodoiniz;
    ASSERT_GE(ingresso, 1);
    const double x0 = nodi[ingresso].x, y0 = nodi[ingresso].y;
    const std::int32_t diramazione = nodo_in(x0 + 300, y0);
    const std::int32_t utenza = nodo_in(x0 + 800, y0);
    ASSERT_GT(diramazione, 0);
    ASSERT_GT(utenza, 0);
    EXPECT_DOUBLE_EQ(nodi[diramazione].quota, 58.0);
    EXPECT_DOUBLE_EQ(nodi[utenza].quota, 55.3);
    EXPECT_DOUBLE_EQ(nodi[ingresso].quota, 72.0);

    // the junction's head from the independent solver of the same network
    const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
    ASSERT_TRUE(s.convergente) << s.messaggio;
    const double carico_bar = s.carichi[diramazione] / 1e5;
    const double quota_bar = 58.0 * 9810 / 1e5;
    // above the junction, below the inlet: the pipe to it loses head
    ASSERT_GT(carico_bar, quota_bar);
    ASSERT_LT(carico_bar, 72.0 * 9810 / 1e5);

    const auto tabella = std::find(righe.begin(), righe.end(), "%Pressioni ai nodi");
    ASSERT_LT(tabella + 2, righe.end());
    ASSERT_NE((tabella + 2)->find("bar"), std::string::npos) << *(tabella + 2);
    const auto campi = riga_nodo(righe, diramazione);
    ASSERT_EQ(campi.size(), 4u);  // no user here: the column of the users' heads is blank
    EXPECT_EQ(campi[1], "58.000");
    EXPECT_NEAR(std::stod(campi[2]), carico_bar, 0.005);
    EXPECT_NEAR(std::stod(campi[3]), carico_bar - quota_bar, 0.005);
    // node, elevation, the user's head, head, pressure: the head from the independent solver
    const auto campi_utenza = riga_nodo(righe, utenza);
    ASSERT_EQ(campi_utenza.size(), 5u);
    EXPECT_EQ(campi_utenza[1], "50.000");
    EXPECT_EQ(campi_utenza[2], "55.300");
    const double carico_utenza_bar = s.carichi[utenza] / 1e5;
    EXPECT_NEAR(std::stod(campi_utenza[3]), carico_utenza_bar, 0.005);
    EXPECT_NEAR(std::stod(campi_utenza[4]), carico_utenza_bar - 50.0 * 9810 / 1e5, 0.005);
    // the other user has no "@": its elevation is 0, as at any node without one
    const std::int32_t altra = nodo_in(x0 + 300, y0 - 250);
    ASSERT_GT(altra, 0);
    const auto campi_altra = riga_nodo(righe, altra);
    ASSERT_EQ(campi_altra.size(), 5u);
    EXPECT_EQ(campi_altra[1], "0.000");
    EXPECT_EQ(campi_altra[2], "60.300");
    EXPECT_EQ(campi_altra[3], campi_altra[4]);
}
