// A project session from the menu: a new project through the kind picker and the general
// data, a saved one, a recent one; the drawing editor and the calculation that follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/dialoghi_file.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "shell/comandi_menu.h"
#include "shell/flusso_progetto.h"
#include "shell/scelta_tipo_rete.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

class FlussoNuovoProgetto : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        // the editor, as the user leaves it: the save dialog cancelled
        ui_->azione_form = [this](const std::string& nome) {
            if (nome == "Tcad_form") {
                linee_nell_editor = num_linee;
                file_progetto = "";
            }
            if (nome == "TForm_progetti" && clic_sul_tabellone) clic_sul_tabellone();
            return true;
        };
    }
    void TearDown() override {
        esecuzione_esempi = 0;
        esecuzione_tutti_gli_esempi = 0;
        progetto_pulito::TearDown();
    }
    std::vector<std::string> forms() { return ui_->messaggi("form"); }
    std::size_t calcoli() { return ui_->messaggi("visore").size(); }

    test::ui_registrata ui_;
    std::function<void()> clic_sul_tabellone;
    int linee_nell_editor = -1;
};

// NUOVO: always the picker, the chosen kind's presets, the general data, an empty drawing;
// nothing drawn means nothing calculated.
TEST_F(FlussoNuovoProgetto, NuovoMostraIlTabelloneApplicaIPresetESvuotaIlDisegno) {
    ASSERT_EQ(leggi_file_rete(cartella_esempi / "esempio_cross.rete"), rete_letta);
    ASSERT_GT(num_linee, 0);
    esecuzione_esempi = 1;
    esecuzione_tutti_gli_esempi = 1;
    dati_generali.serie_progetto = 1;
    clic_sul_tabellone = [] { scegli_tipo_progetto_punto(200, 170); };  // fire fighting
    comando_nuovo();
    EXPECT_EQ(forms(), (std::vector<std::string>{"TForm_progetti", "TFORM_GEN", "Tcad_form"}));
    EXPECT_EQ(dati_generali.tipo_rete, 8);
    EXPECT_EQ(dati_generali.serie_progetto, 16);
    EXPECT_DOUBLE_EQ(dati_generali.perdita_ammessa, 300.0);
    EXPECT_EQ(linee_nell_editor, 0);
    EXPECT_EQ(calcoli(), 0u);
    EXPECT_EQ(esecuzione_esempi, 0);
    EXPECT_EQ(esecuzione_tutti_gli_esempi, 0);

    // no kind chosen: the flow stops at the picker
    ui_->svuota();
    clic_sul_tabellone = nullptr;
    comando_nuovo();
    EXPECT_EQ(forms(), std::vector<std::string>{"TForm_progetti"});
}

// APRI: a file of an unrecognised kind (the kind left at 0) shows the picker first.
TEST_F(FlussoNuovoProgetto, ApriDiTipoZeroMostraIlTabellone) {
    test::cartella_temporanea cartella;
    const fs::path file = cartella.percorso() / "sconosciuto.rete";
    {
        std::ifstream in(cartella_esempi / "esempio_cross.rete");
        std::ofstream out(file);
        std::string riga;
        std::getline(in, riga);
        out << "TIPO_SCONOSCIUTO\n" << in.rdbuf();
    }
    dati_generali.tipo_rete = 0;
    ui_->testi.push_back(file.string());
    clic_sul_tabellone = [] { scegli_tipo_progetto_punto(10, 10); };
    comando_apri();
    ASSERT_GE(forms().size(), 1u);
    EXPECT_EQ(forms()[0], "TForm_progetti");
    EXPECT_NE(dati_generali.tipo_rete, 0);
}

// APRI of a recognised kind goes straight to the general data; leaving the editor with the
// save cancelled still calculates the drawing in memory.
TEST_F(FlussoNuovoProgetto, ApriDiTipoNotoSaltaIlTabelloneECalcolaIlDisegno) {
    esecuzione_esempi = 1;
    ui_->testi.push_back((cartella_esempi / "esempio_cross.rete").string());
    comando_apri();
    EXPECT_EQ(forms(), (std::vector<std::string>{"TFORM_GEN", "Tcad_form"}));
    EXPECT_GT(linee_nell_editor, 0);
    EXPECT_EQ(calcoli(), 1u);
    EXPECT_EQ(esecuzione_esempi, 0);

    // the open dialog cancelled: nothing more, the project in memory discarded
    ui_->svuota();
    comando_apri();
    EXPECT_TRUE(forms().empty());
    EXPECT_EQ(num_linee, 0);
}

// A recent project whose file was deleted stops after the reader's message; a recent
// project is opened after an example run as a normal one.
TEST_F(FlussoNuovoProgetto, ProgettoRecenteCancellatoSiFermaDopoIlMessaggio) {
    test::cartella_temporanea cartella;
    const fs::path salvata = cartella_archivi_base;
    cartella_archivi_base = cartella.percorso();
    const fs::path mancante = cartella.percorso() / "cancellato";
    {
        std::ofstream out(cartella.percorso() / "recenti.txt");
        out << mancante.string() << "\n2\n10\n12/12/2026 10:00\n";
    }
    ui_->scelte = {1};
    esecuzione_esempi = 1;
    esecuzione_tutti_gli_esempi = 1;
    comando_progetti_recenti();
    cartella_archivi_base = salvata;
    EXPECT_EQ(ui_->messaggi("scelta").size(), 1u);
    EXPECT_EQ(ui_->messaggi("errore"),
              std::vector<std::string>{"il file=" + mancante.string() + ".rete non esiste!"});
    EXPECT_TRUE(forms().empty());
    EXPECT_EQ(calcoli(), 0u);
    EXPECT_EQ(esecuzione_esempi, 0);
    EXPECT_EQ(esecuzione_tutti_gli_esempi, 0);
}

// The save dialog is shared: each type sets only its own settings, so a project save starts
// in the work folder whatever came before, and the open dialog keeps the examples folder.
TEST_F(FlussoNuovoProgetto, DialoghiFileCondivisi) {
    const std::string lavoro_salvato = directory_lavoro;
    directory_lavoro = "/tmp/lavoro";
    std::uint8_t ok = 0;
    std::string nome;
    ui_->testi = {std::string("/tmp/lavoro/a.rete"), std::string("/tmp/altrove/b.rtf"), std::nullopt,
                  std::nullopt, std::nullopt};
    chiedi_file_da_salvare(3, ok, "proposto.rete", nome);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(nome, "/tmp/lavoro/a.rete");
    EXPECT_EQ(ui_->filtro_file, "files progetti|*.rete");
    EXPECT_EQ(ui_->nome_proposto_file, "proposto.rete");

    // an RTF save leaves the folder as it was, with its own filter; cancelled: nome unchanged
    chiedi_file_da_salvare(2, ok, "", nome);
    EXPECT_EQ(ui_->filtro_file, "documento|*.rtf");
    EXPECT_EQ(ui_->cartella_file, "/tmp/lavoro");
    chiedi_file_da_salvare(4, ok, "", nome);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(nome, "/tmp/altrove/b.rtf");
    EXPECT_EQ(ui_->filtro_file, "file excel|*.xlsx");
    chiedi_file_da_salvare(3, ok, "", nome);
    EXPECT_EQ(ui_->cartella_file, "/tmp/lavoro");

    chiedi_file_da_leggere(3, nome, ok);  // a project opens where projects are saved
    EXPECT_EQ(ui_->cartella_file, "/tmp/lavoro");
    EXPECT_EQ(ui_->filtro_file, "files |*.rete");

    // a shipped example is saved by default as a copy in the projects folder, never over itself
    chiedi_file_da_salvare(3, ok, (cartella_esempi / "esempio_cross.rete").string(), nome);
    EXPECT_EQ(ui_->nome_proposto_file, "esempio_cross.rete");
    EXPECT_EQ(ui_->cartella_file, cartella_progetti.string());
    directory_lavoro = cartella_esempi.string();
    chiedi_file_da_salvare(3, ok, "", nome);
    EXPECT_EQ(ui_->cartella_file, cartella_progetti.string());
    directory_lavoro = lavoro_salvato;
}

}  // namespace
