// The project flow of the main window: opening a project file and building its network,
// the direct run and the extended run of the examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "input/disegno.h"
#include "shell/esempi.h"
#include "shell/flusso_progetto.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class FlussoProgetto : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        modo_batch = 0;
    }
    void TearDown() override {
        libera_orologio();
        esecuzione_esempi = 0;
        progetto_pulito::TearDown();
    }
    std::vector<std::string> tipi(const std::string& tipo) {
        std::vector<std::string> r;
        for (const auto& i : ui_->registro)
            if (i.tipo == tipo) r.push_back(i.testo);
        return r;
    }
    test::ui_registrata ui_;
};

TEST_F(FlussoProgetto, ApreECostruisceLaRete) {
    // cancelled: nothing read, no message
    EXPECT_FALSE(apri_e_costruisci_rete());
    EXPECT_EQ(tipi("apri"), std::vector<std::string>{"leggi il file rete"});
    EXPECT_EQ(ui_->cartella_file, cartella_progetti.string());  // no work folder set
    EXPECT_TRUE(ui_->messaggi("informazione").empty());

    // a project: read and built
    ui_->svuota();
    const auto esempio = cartella_esempi / "esempio_cross.rete";
    ui_->testi.push_back(esempio.string());
    EXPECT_TRUE(apri_e_costruisci_rete());
    EXPECT_EQ(file_progetto, esempio.string());
    EXPECT_GT(num_rami, 0);

    // a project without lines
    ui_->svuota();
    ui_->testi.push_back(std::string(IDRAVEN_FIXTURES) + "/senza_linee.rete");
    EXPECT_FALSE(apri_e_costruisci_rete());
    EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{"NESSUN RAMO!"});

    // a missing file: the reader says so, nothing is built
    ui_->svuota();
    ui_->testi.push_back((cartella_esempi / "non_esiste.rete").string());
    EXPECT_FALSE(apri_e_costruisci_rete());
    EXPECT_EQ(num_rami, 0);
}

// The direct run starts a normal session (no example run, no batch); a missing file is said
// once, by the reader, and nothing is calculated.
TEST_F(FlussoProgetto, EsecuzioneDirettaDiUnFileMancante) {
    esecuzione_esempi = 1;
    modo_batch = 1;
    const auto file = cartella_esempi / "non_esiste.rete";
    ui_->testi.push_back(file.string());
    esecuzione_diretta();
    EXPECT_EQ(esecuzione_esempi, 0);
    EXPECT_EQ(modo_batch, 0);
    EXPECT_EQ(ui_->messaggi("errore"), std::vector<std::string>{"il file=" + file.string() + " non esiste!"});
    EXPECT_TRUE(ui_->messaggi("informazione").empty());
    EXPECT_TRUE(tipi("visore").empty());
}

TEST_F(FlussoProgetto, EsecuzioneEstesaDegliOttoEsempi) {
    esecuzione_estesa_esempi();
    EXPECT_EQ(esecuzione_esempi, 0);
    EXPECT_EQ(tipi("visore").size(), esempi_esecuzione_estesa.size());
    EXPECT_TRUE(tipi("apri").empty());
    EXPECT_EQ(file_progetto, (cartella_esempi / esempi_esecuzione_estesa.back()).string());
}

}  // namespace
