// Users that get less than the flow they ask: the share each one gets is judged against the
// flows of the test tree's Newton solver, not against the engine's own. A user below 99 % of
// its flow is named with its share and counted in the verdict; every other user is not named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/calcola_rete.h"
#include "input/utenze_testo.h"
#include "solutore_newton.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class ServiteInParte : public test::calcolo_orologio_fisso<::testing::TestWithParam<const char*>> {
protected:
    test::ui_registrata ui_;
};

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

// Looped and branched generic and aqueduct networks, with users served whole, served at
// 90-96 % and just under the 99 % line (97.6-98.6 %).
INSTANTIATE_TEST_SUITE_P(Esempi, ServiteInParte,
                         ::testing::Values("esempio_cross.rete", "fate2.rete", "esempio_acquedotti.rete",
                                           "solcatino.rete", "catena_maglie.rete",
                                           "esempio_acquedotto_senza.rete", "tre_ingressi_griglia.rete"));

TEST_P(ServiteInParte, ComeLaSoluzioneEsatta) {
    calcola_rete((test::cartella_eseguibile() / "esempi" / GetParam()).string(), 1);
    std::vector<std::string> righe = test::righe_visore_scritte();
    ASSERT_EQ(calcolo_convergente, 1);
    ASSERT_TRUE(rete_generica() || rete_acquedotto());
    test::problema_rete p = test::problema_dal_modello();
    // a user marked not active draws nothing
    for (std::int32_t u = 1; u <= num_utenze; ++u)
        if (utenze[u].stato == 2) p.utenze[static_cast<std::size_t>(u - 1)].domanda = 0;
    const test::soluzione_rete s = test::risolvi_newton(p);
    ASSERT_TRUE(s.convergente) << s.messaggio;

    int in_parte = 0;
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        const tutenza& x = utenze[u];
        if (x.ramo == 0 || x.stato == 2 || seconda_meta_erogatore(u) || x.comando < 1 ||
            x.comando > num_utenze_testo)
            continue;
        const double chiesta = utenze_testo[x.comando].portata;
        if (!(chiesta > 0)) continue;
        // the outlet's flow in the exact solution: its halves together
        double esatta = 0;
        for (std::int32_t v = 1; v <= num_utenze; ++v)
            if (v == u || (utenze[v].nodo == x.nodo && utenze[v].comando == x.comando))
                esatta += s.portate_utenze[static_cast<std::size_t>(v)];
        const double quota = esatta / chiesta;
        ASSERT_GT(std::fabs(quota - 0.99), 0.002) << "utenza " << u << ": caso non deciso";
        const std::string riga = "@utenza" + str_intero(u, 4) + " nodo" + str_intero(x.nodo, 5) +
                                 " Q=" + str_reale(portata_erogatore(u), 1, 3) + " di " +
                                 str_reale(chiesta, 1, 3) + " (";
        const bool nominata = std::any_of(righe.begin(), righe.end(), [&](const std::string& r) {
            return r.starts_with(riga) && r.ends_with("%): servita in parte");
        });
        EXPECT_EQ(nominata, quota < 0.99) << "utenza " << u << " " << 100 * quota << "%";
        if (quota >= 0.99) continue;
        ++in_parte;
        // the share named agrees with the exact one
        const std::string nome = "@utenza" + str_intero(u, 4);
        for (const auto& r : righe)
            if (r.starts_with(nome) && r.ends_with("servita in parte")) {
                const double detta = std::stod(r.substr(r.find(" (") + 2));
                EXPECT_NEAR(detta, 100 * quota, 0.15) << r;
            }
    }
    // the other failed check these examples can carry: an hourly demand that fixed flows ignore
    const auto altre = std::count_if(righe.begin(), righe.end(), [](const std::string& r) {
        return r.starts_with("@domanda variabile non applicata alle utenze");
    });
    EXPECT_EQ(num_log_errori, in_parte + altre);
    EXPECT_EQ(contiene(righe, "%Il calcolo iterativo è OK"), in_parte + altre == 0);
    if (in_parte > 0) {
        EXPECT_TRUE(contiene(righe, "@Il calcolo converge ma " + str_intero(in_parte + altre) +
                                        " verifiche non superate: vedi report errori"));
    }
}

}  // namespace
