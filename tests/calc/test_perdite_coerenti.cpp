// One loss per branch in the whole listing: the looped generic example calculated end to end,
// its branch loss table, loss detail table and Darcy table read back and compared branch by
// branch, and the node table's inlet row.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "input/disegno.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class PerditeCoerenti : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    // The rows after the last line that starts with `titolo` (the real calculation's table)
    // and its two heading lines: the first number of a row keys the row's numbers.
    static std::map<int, std::vector<double>> tabella(const std::vector<std::string>& righe,
                                                      const std::string& titolo, std::size_t n) {
        std::map<int, std::vector<double>> t;
        for (std::size_t i = righe.size(); i-- > 0;) {
            if (!righe[i].starts_with(titolo)) continue;
            for (std::size_t j = i + 3; j < righe.size() && t.size() < n; ++j) {
                std::istringstream s(righe[j]);
                int chiave = 0;
                if (!(s >> chiave)) break;
                std::vector<double> v;
                for (std::string parola; s >> parola;) {
                    try {
                        v.push_back(std::stod(parola));
                    } catch (...) {
                        v.push_back(NAN);  // a pipe name
                    }
                }
                t[chiave] = v;
            }
            break;
        }
        return t;
    }
    test::ui_registrata ui_;
};

// The Darcy table once took Colebrook's factor while the calculation used the explicit one:
// 0.2204 against 0.221 bar on branch 1, 0.1776 against 0.180 on branch 6.
TEST_F(PerditeCoerenti, EsempioCrossUnaPerditaPerRamo) {
    calcola_rete((test::cartella_eseguibile() / "esempi" / "esempio_cross.rete").string(), 1);
    const auto righe = test::righe_visore_scritte();
    ASSERT_EQ(num_rami, 8);
    const auto rami_t = tabella(righe, "%Perdite di carico rami", 8);
    const auto dettagli = tabella(righe, "%DETTAGLI PERDITE TUBAZIONI", 8);
    const auto darcy = tabella(righe, "%Perdite continue: DARCY-WEISBACH", 8);
    ASSERT_EQ(rami_t.size(), 8u);
    ASSERT_EQ(dettagli.size(), 8u);
    ASSERT_EQ(darcy.size(), 8u);
    for (int b = 1; b <= 8; ++b) {
        SCOPED_TRACE(b);
        const double modello = std::fabs(rami[b].perdita) / 1e5;  // bar
        const double darcy_bar = darcy.at(b).back() / 1e5;
        EXPECT_NEAR(darcy_bar, modello, 1e-5 + 1e-4 * modello);                // the table's Pa are whole
        EXPECT_NEAR(dettagli.at(b).at(1), modello, 5e-4);                      // Pdis, 3 decimals
        EXPECT_NEAR(dettagli.at(b).at(6), modello, 5e-4);                      // Ptot
        EXPECT_NEAR(rami_t.at(b).at(rami_t.at(b).size() - 2), modello, 5e-4);  // Pt
    }
}

// The inlet's row shows its elevation, not its head: the 45 m inlet of the example stands at 0,
// with its whole head as pressure.
TEST_F(PerditeCoerenti, NodoDiIngressoConLaSuaQuota) {
    calcola_rete((test::cartella_eseguibile() / "esempi" / "esempio_cross.rete").string(), 1);
    const auto nodi_t = tabella(test::righe_visore_scritte(), "%Pressioni ai nodi", 8);
    ASSERT_EQ(nodi_t.size(), 8u);
    ASSERT_EQ(nodi_t.at(1).size(), 3u);
    EXPECT_EQ(nodi_t.at(1)[0], 0.0);
    EXPECT_NEAR(nodi_t.at(1)[1], 45 * 9810 / 1e5, 5e-4);
    EXPECT_EQ(nodi_t.at(1)[2], nodi_t.at(1)[1]);
}

}  // namespace
