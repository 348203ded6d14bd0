// The .ese file of a parametric study: its layout, the round trip, long lines, the name
// and the lines that do not read.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "results/file_ese.h"
#include "results/studio_parametrico.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh folder, a ten-value grid, q_assegnata 1 and cycle choice 2; TearDown sets
// q_assegnata and the choice back to 0 so that the next test does not inherit them.
class FileEse : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folders.
        cartella_ = fs::temp_directory_path() / ("idraven_ese_" + std::to_string(::getpid()));
        fs::create_directories(cartella_);
        script_studio.clear();
        griglia_studio = {"0", "100", "2", "30", "1", "5", "3", "0.2", "2000", "10"};
        q_assegnata = 1;
        // The round trip reads this choice back as ciclo_z 1, with ciclo_y and ciclo_w both 0.
        scegli_ciclo_studio(2);
    }
    void TearDown() override {
        fs::remove_all(cartella_);
        q_assegnata = 0;
        scegli_ciclo_studio(0);
    }

    // getline drops each '\n', so a final empty line appears as "" only if the file holds a blank
    // line there. A file that does not open gives an empty vector.
    static std::vector<std::string> righe(const fs::path& f) {
        std::ifstream in(f);
        std::vector<std::string> r;
        for (std::string l; std::getline(in, l);) r.push_back(l);
        return r;
    }

    fs::path cartella_;
    test::ui_registrata ui_;
};

TEST_F(FileEse, DueRigheDiScriptScrivonoQuindiciRigheERileggonoLoStesso) {
    // 6 + 114 + 5 = 125 characters, well past 80, to show that no line is cut.
    const std::string lungo = "FILE=/" + std::string(114, 'p') + ".rete";
    ASSERT_EQ(lungo.size(), 125u);
    script_studio = {lungo, "Esegui"};
    const fs::path f = cartella_ / "prova.ESE";
    ASSERT_TRUE(scrivi_file_ese(f.string()));
    const auto r = righe(f);
    // Traced layout: the first script line, the ten grid values (r[1]..r[10]), q_assegnata
    // (r[11]), the cycle choice (r[12]), the other script line, then an empty line, for 1 + 10 + 1
    // + 1 + 1 + 1 = 15.
    ASSERT_EQ(r.size(), 15u);
    EXPECT_EQ(r[0], lungo);  // whole, not cut at 80
    EXPECT_EQ(r[1], "0");
    EXPECT_EQ(r[10], "10");
    EXPECT_EQ(r[11], "1");
    EXPECT_EQ(r[12], "2");
    EXPECT_EQ(r[13], "Esegui");
    EXPECT_EQ(r[14], "");

    // The state is kept and then scrambled, so that each value checked below must come from the
    // file.
    const auto script = script_studio;
    const auto griglia = griglia_studio;
    script_studio = {"altro"};
    griglia_studio = {};
    q_assegnata = 0;
    scegli_ciclo_studio(0);
    ASSERT_TRUE(leggi_file_ese(f.string()));
    EXPECT_EQ(script_studio, script);
    EXPECT_EQ(griglia_studio, griglia);
    EXPECT_EQ(q_assegnata, 1);
    EXPECT_EQ(ciclo_z, 1);
    EXPECT_EQ(ciclo_y + ciclo_w, 0);
    EXPECT_EQ(studio_parametrico.num_cicli, 3);
    EXPECT_EQ(studio_parametrico.anni_ammortamento, 10);
    interpreta_script_ese();
    // substr(5) drops "FILE=", leaving the 120-character path.
    EXPECT_EQ(studio_parametrico.file_studio, lungo.substr(5));
    EXPECT_TRUE(ui_->registro.empty());
}

TEST_F(FileEse, NomeConEstensione) {
    // Any case of ".ese" is kept as it is; any other name, a bare "ese" included, gets ".ESE"
    // appended.
    for (const auto& [nome, atteso] :
         std::vector<std::pair<std::string, std::string>>{{"studio", "studio.ESE"},
                                                          {"studio.ese", "studio.ese"},
                                                          {"studio.Ese", "studio.Ese"},
                                                          {"studio.ESE", "studio.ESE"},
                                                          {"studio.rete", "studio.rete.ESE"},
                                                          {"ese", "ese.ESE"}})
        EXPECT_EQ(nome_file_ese(nome), atteso) << nome;
}

TEST_F(FileEse, RigheNonValideSegnalateELetturaProsegue) {
    const fs::path f = cartella_ / "guasto.ese";
    std::ofstream(f) << "FILE=a.rete\r\n0\n100\n2\n30\n1\n5\n70000\n0.2\nmolte\n10\n0\n9\nX=3\n\nESE\n";
    ASSERT_TRUE(leggi_file_ese(f.string()));
    const auto avvisi = ui_->messaggi("avvertimento");
    ASSERT_EQ(avvisi.size(), 3u);
    EXPECT_NE(avvisi[0].find("riga 8"), std::string::npos) << avvisi[0];
    EXPECT_NE(avvisi[0].find("iterazioni(max 20)"), std::string::npos);
    EXPECT_NE(avvisi[1].find("ore annue funzionamento"), std::string::npos) << avvisi[1];
    EXPECT_NE(avvisi[2].find("riga 13"), std::string::npos) << avvisi[2];
    // the lines after them are read
    EXPECT_EQ(script_studio, (std::vector<std::string>{"FILE=a.rete", "X=3", "ESE"}));
    EXPECT_EQ(studio_parametrico.anni_ammortamento, 10);
    EXPECT_EQ(q_assegnata, 0);
    EXPECT_EQ(ciclo_z, 1);  // an invalid choice leaves it

    ui_->svuota();
    // A missing file fails with exactly one error and no exception.
    EXPECT_FALSE(leggi_file_ese((cartella_ / "manca.ese").string()));
    EXPECT_EQ(ui_->messaggi("errore").size(), 1u);
}

// A disk that fills up while the script is saved (a file size limit of 64 bytes): the save
// is refused with a message and the old script stays whole, with no temporary left beside
// it. (Written in place, the old script used to be lost.)
TEST_F(FileEse, DiscoPienoLasciaLoScriptDiPrima) {
    script_studio = {"FILE=/progetti/vecchio.rete", "Esegui"};
    const fs::path f = cartella_ / "studio.ESE";
    ASSERT_TRUE(scrivi_file_ese(f.string()));
    const auto prima = righe(f);
    ASSERT_GT(fs::file_size(f), 64u);

    script_studio = {"FILE=/progetti/nuovo.rete", "Esegui", "Esegui ancora"};
    // The old limit is saved so it can be put back right after the call.
    rlimit limite{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of killing the
    // test process.
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    rlimit piccolo = limite;
    piccolo.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &piccolo), 0);
    const bool scritto = scrivi_file_ese(f.string());
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, segnale);

    EXPECT_FALSE(scritto);
    EXPECT_EQ(righe(f), prima);
    // Only studio.ESE remains in the folder: no temporary file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella_), fs::directory_iterator{}), 1);
    EXPECT_EQ(ui_->messaggi("errore"), std::vector<std::string>{"il file " + f.string() + " non si scrive"});
}

// A script above the size limit is refused at once, its size in the message; nothing of the
// study changes.
TEST_F(FileEse, ScriptTroppoGrandeRifiutato) {
    const fs::path f = cartella_ / "enorme.ESE";
    std::ofstream(f) << "FILE=x\n";
    // 30 × 1024 × 1024 bytes, shown as "30.0 MB" against the 20 MB maximum.
    fs::resize_file(f, 30u * 1024u * 1024u);
    script_studio = {"prima"};
    EXPECT_FALSE(leggi_file_ese(f.string()));
    EXPECT_EQ(script_studio, std::vector<std::string>{"prima"});
    EXPECT_EQ(ui_->messaggi("errore"),
              std::vector<std::string>{
                  "il file=" + f.string() +
                  " è troppo grande (30.0 MB): il massimo è 20 MB, il file non è stato letto"});
}

}  // namespace
