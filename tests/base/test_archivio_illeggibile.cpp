// An archive that ends inside a record: named with its line, and start-up goes on with the
// shipped copy while the user's file is kept aside.
#include <gtest/gtest.h>

#include <fstream>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/file_testo_archivi.h"
#include "base/tabulato.h"
#include "components/pompe.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

class ArchivioIlleggibile : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
        fs::create_directories(cartella / ".distribuiti" / "archivi");
        fs::copy_file(cartella / "archivi" / "pompe.txt",
                      cartella / ".distribuiti" / "archivi" / "pompe.txt");
        originale = cartella.leggi("archivi/pompe.txt");
        rotto = originale + "\n";
        cartella.scrivi("archivi/pompe.txt", rotto);
        stop_calcolo = 0;
    }
    void TearDown() override { stop_calcolo = 0; }

    std::size_t righe(const std::string& t) const {
        return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n'));
    }

    test::cartella_temporanea cartella;
    test::ui_registrata ui;
    test::fine_programma_intercettata fine;
    std::string originale;
    std::string rotto;
};

}  // namespace

TEST_F(ArchivioIlleggibile, UnaRigaVuotaInFondoNominaRigaEPartiConLaCopiaDistribuita) {
    ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
    const auto avvisi = ui->messaggi("avvertimento");
    ASSERT_EQ(avvisi.size(), 1u);
    const std::string riga = std::to_string(righe(rotto));
    EXPECT_NE(avvisi[0].find((cartella / "archivi" / "pompe.txt").string()), std::string::npos) << avvisi[0];
    EXPECT_NE(avvisi[0].find("alla riga " + riga + " (una riga vuota)"), std::string::npos) << avvisi[0];
    EXPECT_NE(avvisi[0].find("copia distribuita di pompe.txt"), std::string::npos) << avvisi[0];
    // the user's file aside as it was, the shipped copy in its place and read whole
    EXPECT_EQ(cartella.leggi("archivi/pompe.txt.illeggibile"), rotto);
    EXPECT_EQ(cartella.leggi("archivi/pompe.txt"), originale);
    EXPECT_EQ(static_cast<std::size_t>(num_pompe) * 31u, righe(originale));
}

TEST_F(ArchivioIlleggibile, CartellaNonScrivibileLeggeLaCopiaDistribuitaDoveSta) {
    fs::permissions(cartella / "archivi", fs::perms::owner_write, fs::perm_options::remove);
    if (std::ofstream(cartella / "archivi" / "prova").good()) GTEST_SKIP() << "the folder stays writable";
    ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
    fs::permissions(cartella / "archivi", fs::perms::owner_write, fs::perm_options::add);
    const auto avvisi = ui->messaggi("avvertimento");
    ASSERT_FALSE(avvisi.empty());
    EXPECT_NE(avvisi.back().find("resta com'è"), std::string::npos) << avvisi.back();
    EXPECT_EQ(cartella.leggi("archivi/pompe.txt"), rotto);
    EXPECT_EQ(static_cast<std::size_t>(num_pompe) * 31u, righe(originale));
}

TEST_F(ArchivioIlleggibile, SenzaCopiaDistribuitaLaLetturaSiFermaNominandoLaRiga) {
    fs::remove_all(cartella / ".distribuiti");
    try {
        leggi_pompe(cartella / "archivi" / "pompe.txt");
        FAIL() << "read whole";
    } catch (const errore_fine_file& e) {
        EXPECT_NE(std::string(e.what()).find("finisce alla riga " + std::to_string(righe(rotto))),
                  std::string::npos)
            << e.what();
    }
}
