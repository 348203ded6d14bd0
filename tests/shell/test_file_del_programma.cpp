// What the program does with the user's files and folders on its own: a calculation leaves
// the drawing where it was drawn, a program folder where nothing can be saved is said at
// start, and IDRAVEN_CARTELLA names the program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "shell/cartella_programma.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

class FileDelProgramma : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void TearDown() override {
        directory_lavoro.clear();
        progetto_pulito::TearDown();
    }
    test::ui_registrata ui;
};

std::vector<double> coordinate_disegno() {
    std::vector<double> c;
    for (int i = 1; i <= num_linee; ++i)
        for (double v : {linee_x1[i], linee_y1[i], linee_x2[i], linee_y2[i]}) c.push_back(v);
    for (int i = 1; i <= num_testi; ++i)
        for (double v : {testi_x[i], testi_y[i]}) c.push_back(v);
    return c;
}

}  // namespace

// The example's first line starts at x = 0: building the network for a calculation used to
// move the whole drawing by at least 10 units, and the project was saved moved.
TEST_F(FileDelProgramma, LaCostruzioneDellaReteNonSpostaIlDisegno) {
    ASSERT_EQ(leggi_file_rete(cartella_esempi / "esempio_idro.rete"), rete_letta);
    ASSERT_DOUBLE_EQ(linee_x1[1], 0);
    ASSERT_DOUBLE_EQ(linee_y1[1], 800);
    const std::vector<double> disegnate = coordinate_disegno();
    costruisci_rete();
    ASSERT_GT(num_rami, 2);
    EXPECT_EQ(coordinate_disegno(), disegnate);
    costruisci_rete();
    EXPECT_EQ(coordinate_disegno(), disegnate);
}

TEST_F(FileDelProgramma, CartellaDoveNonSiSalvaDettaAllAvvio) {
    test::cartella_temporanea c;
    avvisa_se_cartella_non_scrivibile(c.percorso());
    EXPECT_TRUE(ui->registro.empty());
    avvisa_se_cartella_non_scrivibile(c / "manca");
    ASSERT_EQ(ui->messaggi("avvertimento").size(), 1u);
    EXPECT_NE(ui->messaggi("avvertimento")[0].find((c / "manca").string() + " non si può scrivere"),
              std::string::npos);
    EXPECT_NE(ui->messaggi("avvertimento")[0].find("non sarà salvato nulla"), std::string::npos);
}

// IDRAVEN_CARTELLA names the program folder even for an executable beside data folders.
TEST(CartellaProgramma, LaVariabileVinceSullaCartellaDellEseguibile) {
    const char* prima = std::getenv("IDRAVEN_CARTELLA");
    const std::string salvata = prima ? prima : "";
    ::setenv("IDRAVEN_CARTELLA", "/srv/idraven", 1);
    EXPECT_EQ(cartella_programma_avvio("/opt/build/bin"), fs::path("/srv/idraven"));
    ::setenv("IDRAVEN_CARTELLA", "", 1);
    EXPECT_EQ(cartella_programma_avvio("/opt/build/bin"), fs::path("/opt/build/bin"));
    ::unsetenv("IDRAVEN_CARTELLA");
    EXPECT_EQ(cartella_programma_avvio("/opt/build/bin"), fs::path("/opt/build/bin"));
    if (prima) ::setenv("IDRAVEN_CARTELLA", salvata.c_str(), 1);
}
