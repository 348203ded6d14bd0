// Past a capacity the calculation says which one and stops: no line that follows it may
// speak of a network that was never analysed or read whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "reti_generate.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class Capacita : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    test::ui_registrata ui_;
};

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

// A sanitary comb of 1560 users, each on a branch of its own: more open derivations than the
// table's 1500. One red line names the table; the users past it are not called "senza ramo".
TEST_F(Capacita, TabellaDerivazioniPiena) {
    test::dati_di("esempio_idro.rete");
    test::testo_in(-30, 2982, "H=60");
    for (int i = 0; i < 1560; ++i) {
        const double x = 40.0 * i;
        test::linea(x, 3000, x + 40, 3000);
        test::linea(x + 40, 3000, x + 40, 2960);
        test::testo_in(x + 44, 2956, "UC=1");
    }
    ui_->svuota();
    calcola_rete("", 0);
    const auto righe = test::righe_visore_scritte();
    EXPECT_EQ(test::righe_rosse_scritte(),
              std::vector<std::string>{"@tabella derivazioni piena: oltre 1500, calcolo interrotto"});
    EXPECT_TRUE(std::any_of(
        righe.begin(), righe.end(),
        [](const std::string& r) {
            return r.starts_with("[") &&
                   r.ends_with("] analisi della rete interrotta a una capacità: calcolo non eseguito");
        }))
        << testing::PrintToString(
               std::vector<std::string>(righe.end() - std::min<std::size_t>(righe.size(), 6), righe.end()));
    EXPECT_FALSE(contiene(righe, "%-----------Computi-----------"));
    // nothing false after the stop: no user called misplaced or missing, no summary of the cut
    // network, no drawn length called missing
    for (const std::string& r : righe) {
        EXPECT_EQ(r.find("andrebbero collocati"), std::string::npos) << r;
        EXPECT_EQ(r.find("nessuna utenza definita"), std::string::npos) << r;
        EXPECT_EQ(r.find("lunghezza non definita"), std::string::npos) << r;
        EXPECT_FALSE(r.starts_with("%Riepilogo utenze")) << r;
    }
}

// An 11 x 11 grid: a group of touching loops of 121 nodes, past the sub-network's 100. Its red
// line is the last word on the paths: none is listed or called a wrong inlet branch.
TEST_F(Capacita, SottoretePiena) {
    test::disegna_acquedotto(1, 11);
    ui_->svuota();
    calcola_rete("", 0);
    const auto righe = test::righe_visore_scritte();
    const auto rosse = test::righe_rosse_scritte();
    ASSERT_EQ(rosse.size(), 1u) << testing::PrintToString(rosse);
    EXPECT_TRUE(rosse[0].starts_with("@sottorete con oltre 100 ")) << rosse[0];
    EXPECT_TRUE(rosse[0].ends_with(", calcolo interrotto")) << rosse[0];
    for (const std::string& r : righe) {
        EXPECT_FALSE(r.starts_with("percorso=")) << r;
        EXPECT_FALSE(r.starts_with("percorsi totali trovati=")) << r;
        EXPECT_EQ(r.find("nessuna utenza definita"), std::string::npos) << r;
    }
    EXPECT_FALSE(contiene(righe, "%-----------Computi-----------"));
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
}

// A project file with more lines than the drawing holds is read up to the capacity: the cut
// network is not calculated, and the listing says why.
TEST_F(Capacita, FileConPiuLineeDelDisegno) {
    std::ifstream f(test::cartella_eseguibile() / "esempi" / "esempio_cross.rete", std::ios::binary);
    std::string testo{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    const auto p = testo.find("rami=8\n");
    ASSERT_NE(p, std::string::npos);
    testo.replace(p, 7, "rami=5008\n");
    std::string altre;
    for (int i = 0; i < 5000; ++i)
        altre += "ramo=" + std::to_string(2000 + 40 * i) + ",900," + std::to_string(2040 + 40 * i) + ",900\n";
    const auto q = testo.find("testo=");
    ASSERT_NE(q, std::string::npos);
    testo.insert(q, altre);
    test::cartella_temporanea cartella;
    cartella.scrivi("grande.rete", testo);
    ui_->svuota();
    calcola_rete((cartella / "grande.rete").string(), 1);
    const auto righe = test::righe_visore_scritte();
    EXPECT_EQ(
        test::righe_rosse_scritte(),
        std::vector<std::string>{"@il file ha 5008 linee, il disegno ne tiene 5000: calcolo non eseguito"});
    EXPECT_GT(num_log_errori, 0);
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    EXPECT_FALSE(contiene(righe, "%-----------Computi-----------"));
}

}  // namespace
