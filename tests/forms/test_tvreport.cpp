// The parametric study form driven offscreen: captions of the two kinds, the presets read
// into the controls, the .ese name and filter of the dialogs, a run from the button, and
// the network file chosen into the script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "input/disegno.h"
#include "platform/qt/griglia_qt.h"
#include "results/forms/tvreport.h"
#include "results/studio_parametrico.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Each test gets a new Tvreport laid out at 1024x768 with report type 1 and a fixed clock;
// TearDown deletes it and puts back the globals the tests change (report type, q_assegnata, study
// cycle), so the next test starts from the defaults.
class TvreportForm : public test::progetto_pulito<> {
protected:
    // The program is started once for the whole suite, at the same size the form is laid out with.
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        // A fixed clock keeps anything dated that the form writes the same from run to run.
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        // Set before inizia, which reads it to choose the captions: the first test switches it to
        // 2 and calls inizia again to get the .calc texts.
        tipo_report = 1;
        form_ = new Tvreport();
        form_->inizia(1024, 768);
    }
    void TearDown() override {
        delete form_;
        libera_orologio();
        tipo_report = 1;
        q_assegnata = 0;
        scegli_ciclo_studio(0);
        progetto_pulito::TearDown();
    }
    Tvreport* form_;
    // Scripted interface: each string pushed on testi answers the next file dialog, the dialog's
    // filter and folder are recorded, and messaggi returns the boxes shown of one kind.
    test::ui_registrata ui_;
};

TEST_F(TvreportForm, DidascalieDeiDueTipi) {
    EXPECT_EQ(form_->BitBtn2->text().toStdString(), "&leggi il file .ESE");
    EXPECT_EQ(form_->BitBtn3->text().toStdString(), "&salva il file .ESE");
    EXPECT_EQ(form_->RadioGroup1->title().toStdString(), "iterazione su variabile");
    EXPECT_EQ(form_->StringGrid1->item(9, 0)->text().toStdString(), "anni ammortamento]");
    EXPECT_TRUE(form_->scelte_ciclo->button(0)->isChecked());
    // 45% of a 1024 screen is 1024*45/100 = 460 in integer arithmetic; the +1 allows for rounding
    // in the layout.
    EXPECT_LE(form_->Memo1->width(), 1024 * 45 / 100 + 1);
    tipo_report = 2;
    // The same form is laid out again rather than rebuilt, so this checks that inizia alone
    // changes the captions.
    form_->inizia(1024, 768);
    EXPECT_EQ(form_->BitBtn2->text().toStdString(), "&leggi il file .calc");
    EXPECT_EQ(form_->BitBtn3->text().toStdString(), "&salva il file .calc");
    EXPECT_NE(form_->Memo3->toPlainText().toStdString().find("RINTERROGAZIONE"), std::string::npos);
    // Cleared first so the count below holds only the box raised by BitBtn7Click.
    ui_->svuota();
    form_->BitBtn7Click();
    EXPECT_EQ(ui_->messaggi("informazione").size(), 1u);
}

// A value still in the grid's cell editor when the user saves the study reaches the file:
// Alt+S from the editor ("&salva" shares its key with "&Schema rete", so the key moves to the
// button), then the space bar presses it.
TEST_F(TvreportForm, CellaInModificaPresaNelloStudio) {
    test::cartella_temporanea cartella;
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
    form_->StringGrid1->setCurrentCell(3, 1);
    form_->StringGrid1->editItem(form_->StringGrid1->item(3, 1));
    // Null here means editItem opened no line editor, and the typed value would go nowhere.
    QLineEdit* editor = editore_cella_aperta(form_->StringGrid1);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "75");
    // The shortcut below must start from the editor, or the test would not cover a value still
    // being edited.
    ASSERT_EQ(QApplication::focusWidget(), editor);

    ui_->testi.push_back((cartella / "studio").string());
    // The mnemonic of "&salva il file .ESE" is Alt+S.
    QTest::keySequence(editor, QKeySequence::mnemonic(form_->BitBtn3->text()));
    ASSERT_EQ(QApplication::focusWidget(), form_->BitBtn3);
    QTest::keyClick(form_->BitBtn3, Qt::Key_Space);

    std::ifstream salvato(cartella / "studio.ESE");
    std::vector<std::string> righe;
    for (std::string r; std::getline(salvato, r);) righe.push_back(r);
    ASSERT_GE(righe.size(), 5u);
    EXPECT_EQ(righe[4], "75");  // the file's line 1 is the network, then the grid's rows
}

TEST_F(TvreportForm, PresetNeiControlliEdEsecuzione) {
    form_->seleziona_parametrico(5);  // "parametri W+"
    EXPECT_EQ(form_->Memo1->toPlainText().toStdString(), "FILE=parametrico_cross.rete\nW=30");
    EXPECT_EQ(form_->StringGrid1->item(3, 1)->text().toStdString(), "60");
    EXPECT_TRUE(form_->CheckBox1->isChecked());
    EXPECT_TRUE(form_->scelte_ciclo->button(3)->isChecked());
    // The preset also sets the global ciclo_w, matching the fourth cycle button checked above.
    EXPECT_EQ(ciclo_w, 1);

    form_->seleziona_parametrico(0);  // "parametri": free cases
    ui_->svuota();
    form_->BitBtn4->click();
    EXPECT_TRUE(ui_->messaggi("errore").empty());
    // The free-cases preset yields 4 cases, and in_studio is back at 0 once the run is over.
    EXPECT_EQ(studio_parametrico.num_casi, 4);
    EXPECT_EQ(studio_corrente.in_studio, 0);
    const auto righe = test::righe_visore_scritte();
    EXPECT_NE(std::find(righe.begin(), righe.end(), "FILE=parametrico_cross.rete"), righe.end());
}

TEST_F(TvreportForm, DialoghiDeiFileEseERete) {
    // The process id in the folder name keeps parallel runs from sharing files.
    const fs::path cartella = fs::temp_directory_path() / ("idraven_tvreport_" + std::to_string(::getpid()));
    fs::create_directories(cartella);
    form_->Memo1->setPlainText("FILE=a.rete\nESE");
    ui_->testi.push_back((cartella / "studio").string());
    // The name answered has no extension; the save adds ".ESE", checked below.
    form_->BitBtn3->click();
    EXPECT_EQ(ui_->filtro_file, "files ESE (*.ese *.ESE)|*.ese *.ESE");
    EXPECT_EQ(ui_->cartella_file, cartella_esempi.string());
    EXPECT_TRUE(fs::exists(cartella / "studio.ESE"));

    // Laying out the form again clears it, so Memo1's text after the load can only come from the
    // file.
    form_->inizia(1024, 768);
    ui_->testi.push_back((cartella / "studio.ESE").string());
    form_->BitBtn2->click();
    EXPECT_EQ(form_->Memo1->toPlainText().toStdString(), "FILE=a.rete\nESE");

    const std::string rete = (cartella_esempi / "parametrico_pompa.rete").string();
    ui_->testi.push_back(rete);
    // Choosing a network replaces only the FILE= line with the full path, keeps the rest of the
    // script, and shows the network file in Memo2.
    form_->BitBtn5->click();
    EXPECT_EQ(form_->Memo1->toPlainText().toStdString(), "FILE=" + rete + "\nESE");
    EXPECT_TRUE(form_->Memo2->toPlainText().startsWith("GENERICO"));
    ui_->svuota();
    // A missing network file returns false and raises exactly one information box.
    EXPECT_FALSE(form_->mostra_file_rete_studio((cartella / "manca.rete").string()));
    EXPECT_EQ(ui_->messaggi("informazione").size(), 1u);
    fs::remove_all(cartella);
}

}  // namespace
