// The rows of the network check vouch for their path only when every loop and every pair of
// joined inlets has its equation: with a blocked branch leaving one without, no row says "OK".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "support/esempi_modificati.h"

using namespace idraven;

namespace {

class VerificaReteNonAttendibile : public test::calcolo_esempi {
protected:
    // The last word of each row of the network check table.
    static std::vector<std::string> esiti(const std::vector<std::string>& righe) {
        std::vector<std::string> r;
        bool dentro = false;
        for (const std::string& riga : righe) {
            if (riga.find("%Verifica della rete idraulica") != std::string::npos) dentro = true;
            if (riga.find("I percorsi idraulici sono verificati") != std::string::npos) break;
            const bool percorso =
                riga.find("chiuso") != std::string::npos || riga.find("aperto") != std::string::npos;
            if (!dentro || riga.empty() || riga[0] == '%' || !percorso) continue;
            r.push_back(riga.substr(riga.find_last_of(' ') + 1));
        }
        return r;
    }
};

// A ring between two inlets at fixed heads, a tank on branch 14: with branch 14 blocked no path
// joins the inlets and the flow between them is in no equation.
TEST_F(VerificaReteNonAttendibile, IngressiSenzaEquazione) {
    std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / "anello_due_ingressi_serbatoio.rete");
    std::stringstream testo;
    testo << f.rdbuf();
    for (const int ramo : {0, 14}) {
        SCOPED_TRACE(ramo);
        studio_corrente = tparametri{};
        studio_corrente.in_studio = ramo != 0 ? 1 : 0;
        studio_corrente.ramo_bloccato = static_cast<std::int16_t>(ramo);
        const auto e = esiti(calcola(testo.str()));
        studio_corrente = tparametri{};
        ramo_bloccato_studio = 0;
        ASSERT_FALSE(e.empty());
        for (const std::string& x : e) EXPECT_EQ(x, ramo == 0 ? "OK" : "No");
    }
}

}  // namespace
