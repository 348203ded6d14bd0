// The project reader against files far larger than any project, and against a valid
// project followed by lines of something else.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class FileReteLimiti : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        dati_generali.tipo_rete = 4;
        modo_batch = 0;
        num_linee = 1;
        linee_x1[1] = 10;
        linee_y1[1] = 20;
        linee_x2[1] = 110;
        linee_y2[1] = 20;
    }
    void TearDown() override { azzera_disegno(); }

    test::cartella_temporanea cartella;
    test::ui_registrata ui;
};

// 100 MB of empty lines, and a valid project followed by as much: refused before anything
// is read (it used to take minutes and gigabytes), the size in the message, the drawing
// unchanged; merging is refused the same way.
TEST_F(FileReteLimiti, ProgettoTroppoGrandeRifiutatoSubito) {
    cartella.scrivi("vuoto.rete", "");
    std::filesystem::resize_file(cartella / "vuoto.rete", 100u * 1024u * 1024u);
    scrivi_file_rete(cartella / "coda.rete");
    std::filesystem::resize_file(cartella / "coda.rete", 21u * 1024u * 1024u);
    for (const char* nome : {"vuoto.rete", "coda.rete"}) {
        SCOPED_TRACE(nome);
        ui->svuota();
        const std::string mb = std::string(nome) == "vuoto.rete" ? "100.0" : "21.0";
        const std::vector<std::string> atteso{"il file=" + (cartella / nome).string() + " è troppo grande (" +
                                              mb + " MB): il massimo è 20 MB, il file non è stato letto"};
        EXPECT_EQ(leggi_file_rete(cartella / nome), rete_mancante);
        EXPECT_EQ(ui->messaggi("errore"), atteso);
        EXPECT_EQ(num_linee, 1);
        EXPECT_EQ(linee_x2[1], 110);
        ui->svuota();
        EXPECT_EQ(unisci_file_rete(cartella / nome, 0, 0), 0);
        EXPECT_EQ(ui->messaggi("errore"), atteso);
        EXPECT_EQ(num_linee, 1);
    }
}

// Lines with text after the project's end: the project is read, and a warning says how
// many lines were left and where they begin; blank lines after the end say nothing.
TEST_F(FileReteLimiti, RigheDopoLaFineSegnalate) {
    scrivi_file_rete(cartella / "p.rete");
    const std::string progetto = cartella.leggi("p.rete");
    const std::size_t righe_progetto =
        static_cast<std::size_t>(std::count(progetto.begin(), progetto.end(), '\n'));
    cartella.scrivi("bianche.rete", progetto + "\n  \n\n");
    cartella.scrivi("altro.rete", progetto + "\nramo=1,2,3,4\n\nspazzatura\n");

    azzera_disegno();
    EXPECT_EQ(leggi_file_rete(cartella / "bianche.rete"), rete_letta);
    EXPECT_TRUE(ui->registro.empty());

    azzera_disegno();
    EXPECT_EQ(leggi_file_rete(cartella / "altro.rete"), rete_letta);
    EXPECT_EQ(num_linee, 1);
    const std::vector<std::string> atteso{"il file=" + (cartella / "altro.rete").string() +
                                          " contiene 2 righe dopo la fine del progetto (dalla riga " +
                                          std::to_string(righe_progetto + 2) + "): non sono state lette"};
    EXPECT_EQ(ui->messaggi("avvertimento"), atteso);

    ui->svuota();
    EXPECT_EQ(unisci_file_rete(cartella / "altro.rete", 0, 0), 1);
    EXPECT_EQ(num_linee, 2);
    EXPECT_EQ(ui->messaggi("avvertimento"), atteso);
}

}  // namespace
