// Two shipped examples calculated end to end and compared line by line with listings that
// were checked by hand: a block of flats' cold water and a house's radiator circuits.
// The lines that depend on the machine (date, time, paths, file size, calculation time)
// are masked. IDRAVEN_SCRIVI_RIFERIMENTI=1 rewrites the reference files instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "input/disegno.h"
#include "shell/fishino.h"
#include "solutore_newton.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/interfaccia_registrata.h"
#include "support/righe_mascherate.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

std::vector<std::string> leggi_righe(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    std::vector<std::string> r;
    for (std::string s; std::getline(f, s);) r.push_back(s);
    return r;
}

class TabulatiDiRiferimento : public test::calcolo_orologio_fisso<::testing::TestWithParam<const char*>> {
protected:
    test::ui_registrata ui_;
};

TEST_P(TabulatiDiRiferimento, TabulatoIntero) {
    const std::string nome = GetParam();
    ui_->svuota();
    calcola_rete((test::cartella_eseguibile() / "esempi" / (nome + ".rete")).string(), 1);
    const std::vector<std::string> righe = test::righe_mascherate(test::righe_visore_scritte());
    ASSERT_GT(righe.size(), 20u);

    const auto riferimento = std::filesystem::path(IDRAVEN_FIXTURES) / ("golden_" + nome + ".txt");
    if (const char* s = std::getenv("IDRAVEN_SCRIVI_RIFERIMENTI"); s && std::string(s) == "1") {
        std::ofstream f(riferimento, std::ios::binary);
        for (const auto& r : righe) f << r << '\n';
        GTEST_SKIP() << "riscritto " << riferimento;
    }
    const auto attese = leggi_righe(riferimento);
    ASSERT_FALSE(attese.empty()) << "manca " << riferimento;
    const std::size_t n = std::min(righe.size(), attese.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (righe[i] != attese[i]) {
            std::ostringstream contesto;
            for (std::size_t j = i >= 3 ? i - 3 : 0; j < i; ++j) contesto << "    " << attese[j] << '\n';
            FAIL() << "prima riga diversa: " << i + 1 << " di " << riferimento.filename().string() << '\n'
                   << contesto.str() << "attesa:  " << attese[i] << '\n'
                   << "ottenuta:" << righe[i];
        }
    }
    EXPECT_EQ(righe.size(), attese.size())
        << "righe in più o in meno dopo la riga " << n << ": "
        << (righe.size() > n ? "ottenuta " + righe[n] : "attesa " + attese[n]);
}

INSTANTIATE_TEST_SUITE_P(Esempi, TabulatiDiRiferimento,
                         ::testing::Values("esempio_idro", "esempio_radiatori"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param).substr(8);
                         });

// The figures of the radiator listing from outside the engine: each radiator's design flow is
// its power over the temperature drop (P / (10 K x 1.163) L/h), and the real flows are those
// of an independent Newton solution of the same circuits with the pump's curve.
TEST_F(TabulatiDiRiferimento, RadiatoriPortateDiProgettoEReali) {
    ui_->svuota();
    calcola_rete((test::cartella_eseguibile() / "esempi" / "esempio_radiatori.rete").string(), 1);
    ASSERT_EQ(num_utenze, 6);
    const double watt[] = {1500, 900, 1100, 1000, 800, 700};  // FT= texts, users 1..6
    for (int u = 1; u <= num_utenze; ++u)
        EXPECT_NEAR(rami[utenze[u].ramo].portata_nominale_salvata, watt[u - 1] / (10 * 1.163) / 1000, 5e-5)
            << "utenza " << u;

    const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
    ASSERT_TRUE(s.convergente) << s.messaggio;
    // the iteration stops at 150 Pa per path: about a litre an hour here
    for (int b = 1; b <= num_rami; ++b)
        EXPECT_NEAR(rami[b].portata, s.portate_rami[b], 0.002) << "ramo " << b;
    EXPECT_NEAR(rami[1].portata, 0.712, 0.002);  // pump flow of the reference listing
}

}  // namespace
