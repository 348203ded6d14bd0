// The rows of the network check vouch for their path only when every loop and every pair of
// joined inlets has its equation: with a blocked branch leaving one without, no row says "OK".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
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

// A ring between two inlets at fixed heads, a tank (or a user) on branch 14: with branch 14
// blocked no path joins the inlets and the flow between them is in no equation. The rows, the
// count under the table and the verdict say the same.
TEST_F(VerificaReteNonAttendibile, IngressiSenzaEquazione) {
    std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / "anello_due_ingressi_serbatoio.rete");
    std::stringstream letto;
    letto << f.rdbuf();
    std::string con_utenza = letto.str();
    const std::string serbatoio = "SER=13,130,0";
    con_utenza.replace(con_utenza.find(serbatoio), serbatoio.size(), "QH=13,80");
    const std::string tutte = "%Tutte le equazioni di equilibrio idraulico dei percorsi sono soddisfatte";
    for (const std::string& testo : {letto.str(), con_utenza}) {
        for (const int ramo : {0, 14}) {
            SCOPED_TRACE(testo.substr(testo.find("testo=1916,16,") + 14, 3) + " ramo " +
                         std::to_string(ramo));
            studio_corrente = tparametri{};
            studio_corrente.in_studio = ramo != 0 ? 1 : 0;
            studio_corrente.ramo_bloccato = static_cast<std::int16_t>(ramo);
            const auto righe = calcola(testo);
            studio_corrente = tparametri{};
            ramo_bloccato_studio = 0;
            const auto e = esiti(righe);
            ASSERT_FALSE(e.empty());
            for (const std::string& x : e) EXPECT_EQ(x, ramo == 0 ? "OK" : "No");
            const auto ha = [&](const std::string& t) {
                return std::ranges::any_of(righe, [&](const std::string& r) { return r.find(t) != r.npos; });
            };
            EXPECT_EQ(ha(tutte), ramo == 0);
            EXPECT_EQ(ha("percorsi che non rispettano le equazioni di equilibrio"), ramo != 0);
            EXPECT_EQ(ha("Il calcolo iterativo è OK"), ramo == 0);
            // the missing equation is one failed check, named once in the error report
            int anelli = 0, percorsi_no = 0;
            for (int i = 1; i <= num_log_errori; ++i) {
                anelli += log_errori[i].str().find("anelli senza equazione") != std::string::npos;
                percorsi_no += log_errori[i].str().find("non rispettano") != std::string::npos;
            }
            EXPECT_EQ(anelli, ramo != 0 ? 1 : 0);
            EXPECT_EQ(percorsi_no, 0);
        }
    }
}

}  // namespace
