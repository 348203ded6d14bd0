// Node elevations from "@" texts: a calculated project gives its junction the elevation of
// the text; the solution holds a user's head and the inlet head at their nodes, while the
// node table shows every node's own elevation, the user's head in a column of its own, and
// the pressure as the head less the elevation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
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
#include "components/fluidi.h"
#include "components/tubazioni.h"
#include "input/disegno.h"
#include "solutore_newton.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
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

// The sloping plant of the example (inlet at 72 m, nodes @58 down to @36, one loop) carrying
// gas oil, and a glycol mixture heavier than water: every level and head is a column of the
// liquid. The engine agrees with the independent solver run at the liquid's specific weight,
// and the first junction's pressure is, by hand, 72 - 58 = 14 m of the liquid less the Darcy
// loss of the 120 m pipe that feeds it.
TEST_F(QuoteNodi, LiquidoDiversoDallAcquaColonnaDelLiquido) {
    struct liquido {
        const char* testo;
        double densita, viscosita;  // the archive's figures of the fluid
    };
    std::ifstream f(test::cartella_eseguibile() / "esempi" / "esempio_quote_nodi.rete", std::ios::binary);
    const std::string rete((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::size_t testi = rete.find("testi=26\n"), ultimo = rete.find("testo=1014,522,@40\n");
    ASSERT_NE(testi, std::string::npos);
    ASSERT_NE(ultimo, std::string::npos);
    const test::cartella_temporanea cartella;
    for (const liquido& l : {liquido{"FLU=24", 835.0, 5.5}, liquido{"FLU=20", 1061.0, 4.8}}) {
        SCOPED_TRACE(l.testo);
        // the example with one more text: the fluid
        std::string testo = rete;
        testo.insert(ultimo + 19, std::string("testo=-330,200,") + l.testo + "\n");
        testo.replace(testi, 8, "testi=27");
        cartella.scrivi("rete.rete", testo);
        calcola_rete((cartella / "rete.rete").string(), 1);
        const auto righe = test::righe_visore_scritte();
        ASSERT_EQ(densita, l.densita);
        ASSERT_EQ(viscosita, l.viscosita);
        const double pascal_per_metro = l.densita * 9.81;

        const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello(pascal_per_metro));
        ASSERT_TRUE(s.convergente) << s.messaggio;
        for (std::int32_t b = 1; b <= num_rami; ++b) {
            const double q = s.portate_rami[b];
            EXPECT_NEAR(rami[b].portata, q, std::max(0.001, 0.005 * std::fabs(q))) << "ramo " << b;
        }
        for (std::int32_t n = 1; n <= num_nodi; ++n)
            EXPECT_NEAR(pressioni_nodi[n], s.carichi[n], 0.05 * 9810) << "nodo " << n;

        const std::int32_t ingresso = reti_ingresso[1].nodoiniz;
        const std::int32_t diramazione = nodo_in(nodi[ingresso].x + 300, nodi[ingresso].y);
        ASSERT_GT(diramazione, 0);
        std::int32_t b = 1;
        while (b <= num_rami && !((rami[b].nodo_iniz == ingresso && rami[b].nodo_fin == diramazione) ||
                                  (rami[b].nodo_fin == ingresso && rami[b].nodo_iniz == diramazione)))
            ++b;
        ASSERT_LE(b, num_rami);
        const ttubo& t = tubi[rami[b].tubazione];
        ASSERT_DOUBLE_EQ(rami[b].lunghezza, 120.0);
        const double perdita = test::perdita_darcy(std::fabs(s.portate_rami[b]), t.diametro_interno, 120.0,
                                                   serie_tubi[t.serie].rugosita / (t.diametro_interno * 1000),
                                                   l.densita, l.viscosita);
        const double a_mano_bar = (14 * pascal_per_metro - perdita) / 1e5;
        const auto campi = riga_nodo(righe, diramazione);
        ASSERT_EQ(campi.size(), 4u);
        EXPECT_EQ(campi[1], "58.000");
        EXPECT_NEAR(std::stod(campi[3]), a_mano_bar, 0.002);
        // the inlet: its head, 72 m of the liquid
        const auto campi_ingresso = riga_nodo(righe, ingresso);
        ASSERT_GE(campi_ingresso.size(), 4u);
        EXPECT_NEAR(std::stod(campi_ingresso.back()), 72 * pascal_per_metro / 1e5, 0.0005);
    }
}
