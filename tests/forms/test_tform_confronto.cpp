// The project comparison form driven offscreen: captions and layout of the two modes, the
// slots filled and emptied from its controls, and its comparisons run from the buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "calc/acquedotto.h"
#include "input/disegno.h"
#include "results/confronto_progetti.h"
#include "results/forms/tform_confronto.h"
#include "shell/browser_unit.h"
#include "shell/forms/tprincip.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/cartella_temporanea.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

// The viewer's lines, each within a listing line, as one text: a line naming a file whole
// is found in it however the listing continued it.
std::string testo_visore() {
    // The lines are joined with nothing between them, so a path that the listing carried over onto
    // the next line reads whole again. Each line is also held to at most 80 UTF-8 characters, so a
    // long path must have been continued rather than written past that width.
    std::string testo;
    for (const std::string& r : test::righe_visore_scritte()) {
        EXPECT_LE(utf8_lunghezza(r), 80u) << r;
        testo += r;
    }
    return testo;
}

// Each test gets a fresh form on a clean project with the clock fixed. TearDown deletes the form
// before freeing the clock and cleaning the project, and sets modo_confronto back to 1 because
// some tests leave it at 2.
class TformConfronto : public test::progetto_pulito<> {
protected:
    // The program starts once for the whole suite at 1024 x 768, the same size every test passes
    // to inizia.
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        // A fixed date and time, so any timestamp the comparison writes into its report is the
        // same on every run.
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        form_ = new Tform_confronto();
    }
    void TearDown() override {
        delete form_;
        libera_orologio();
        modo_confronto = 1;
        progetto_pulito::TearDown();
    }
    // Path of a shipped example file, taken from cartella_esempi as set up by avvio_programma.
    static std::string esempio(const char* nome) { return (cartella_esempi / nome).string(); }

    Tform_confronto* form_;
    // Records the messages shown and answers file choices from its testi queue, in order.
    test::ui_registrata ui_;
};

TEST_F(TformConfronto, DidascalieEDisposizioneNeiDueModi) {
    nomi_confronto[5] = "vecchio";
    for (const int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        modo_confronto = static_cast<std::uint8_t>(modo);
        form_->inizia(1024, 768);
        // inizia empties slot 5 of nomi_confronto in both modes, so the name set before the loop
        // does not survive.
        EXPECT_EQ(nomi_confronto[5].str(), "");
        EXPECT_EQ(form_->windowTitle().toStdString(),
                  modo == 1
                      ? "Scegli i file  dal  disco cliccando sui bottoni a destra(max 4) per cancellare "
                        "clicca sul nome del file"
                      : "Scegli i file  dal  disco cliccando sui bottoni a destra, per cancellare clicca "
                        "sul nome del file");
        EXPECT_EQ(form_->Label1->text(), "1");
        EXPECT_EQ(form_->Label1->width(), 563);  // 55 % of 1024
        EXPECT_EQ(form_->Label1->height(), 38);  // 5 % of 768
        EXPECT_EQ(form_->BitBtn1->width(), 188);
        // Label2 starts below Label1's last pixel row, so the slots do not overlap.
        EXPECT_GT(form_->Label2->y(), form_->Label1->y() + form_->Label1->height() - 1);
        EXPECT_EQ(form_->BitBtn3->text(), " file 3");
        // Mode 2 hides slot 3's label and button; mode 1 shows them.
        EXPECT_EQ(form_->Label3->isVisibleTo(form_), modo == 1);
        EXPECT_EQ(form_->BitBtn4->isVisibleTo(form_), modo == 1);
        EXPECT_EQ(form_->BitBtn6->text(), "Es&egui");
        EXPECT_EQ(form_->BitBtn8->text(), "D&ocumentazione");
        EXPECT_GT(form_->BitBtn5->y(), form_->Label4->y());
    }
}

// Files chosen in slots 2 and 4 only, then one emptied and chosen again: compared as files 1
// and 2, the labels showing the names where the comparison put them.
TEST_F(TformConfronto, FileScelti2E4ConfrontatiComeFile1E2) {
    modo_confronto = 1;
    form_->inizia(1024, 768);
    // the files in a folder whose path alone passes a listing line
    test::cartella_temporanea cartella;
    // A folder name of 150 characters makes each file path longer than an 80-character listing
    // line, so the searches below depend on testo_visore joining the lines.
    const auto profonda = cartella / std::string(150, 'c');
    std::filesystem::create_directories(profonda);
    for (const char* nome : {"confronto_1.rete", "confronto_2.rete"})
        std::filesystem::copy_file(esempio(nome), profonda / nome);
    const std::string f1 = (profonda / "confronto_1.rete").string(),
                      f2 = (profonda / "confronto_2.rete").string();
    // One answer per click in order: f1 for slot 2, f2 for slot 3, and nullopt, a cancelled
    // choice, for slot 4.
    ui_->testi = {f1, f2, std::nullopt};
    QTest::mouseClick(form_->BitBtn2, Qt::LeftButton);
    QTest::mouseClick(form_->BitBtn3, Qt::LeftButton);
    QTest::mouseClick(form_->BitBtn4, Qt::LeftButton);  // cancelled: nothing changes
    EXPECT_EQ(form_->Label2->text().toStdString(), f1);
    EXPECT_EQ(form_->Label3->text().toStdString(), f2);
    EXPECT_EQ(form_->Label4->text(), "4");
    // Clicking a filled label empties its slot: the caption goes back to the slot number and the
    // name to empty.
    QTest::mouseClick(form_->Label3, Qt::LeftButton);
    EXPECT_EQ(form_->Label3->text(), "3");
    EXPECT_EQ(nomi_confronto[3].str(), "");
    ui_->testi = {f2};
    QTest::mouseClick(form_->BitBtn4, Qt::LeftButton);
    ASSERT_EQ(nomi_confronto[4].str(), f2);

    // The log is cleared so that the checks below see only what the comparison produced.
    ui_->svuota();
    QTest::mouseClick(form_->BitBtn6, Qt::LeftButton);
    EXPECT_TRUE(ui_->messaggi("errore").empty());
    EXPECT_EQ(ui_->messaggi("visore").size(), 1u);
    const std::string testo = testo_visore();
    EXPECT_NE(testo.find("file=1 " + f1), std::string::npos);
    EXPECT_NE(testo.find("file=2 " + f2), std::string::npos);
    EXPECT_EQ(testo.find("@file="), std::string::npos) << "both calculated";
    // After the run, the files chosen in slots 2 and 4 show as 1 and 2, while Label4 is back to
    // its number.
    EXPECT_EQ(form_->Label1->text().toStdString(), f1);
    EXPECT_EQ(form_->Label2->text().toStdString(), f2);
    EXPECT_EQ(form_->Label4->text(), "4");
}

TEST_F(TformConfronto, DemoEDocumentazione) {
    modo_confronto = 2;
    form_->inizia(1024, 768);
    ui_->svuota();
    // In mode 2, BitBtn7 runs the demo comparison of the examples bloccato1 and bloccato2 without
    // any file being chosen.
    QTest::mouseClick(form_->BitBtn7, Qt::LeftButton);
    const std::vector<std::string> righe = test::righe_visore_scritte();
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(righe[0], "%Report confronto delle portate fra i due file");
    const std::string testo = testo_visore();
    EXPECT_NE(testo.find("file=1 " + esempio("bloccato1.rete") + "file=2 " + esempio("bloccato2.rete")),
              std::string::npos);
    EXPECT_EQ(form_->Label2->text().toStdString(), esempio("bloccato2.rete"));

    ui_->svuota();
    QTest::mouseClick(form_->BitBtn8, Qt::LeftButton);
    // BitBtn8 opens the browser form on the comparison page, which must exist in the documentation
    // folder.
    EXPECT_EQ(ui_->registro.at(0), (test::interazione{"form", "Tmiobrowser"}));
    EXPECT_EQ(pagina_browser, (cartella_documentazione / "confronto_reti.htm").string());
    EXPECT_TRUE(std::filesystem::exists(pagina_browser));
}

// The two FILE menu items open the form in their mode.
TEST_F(TformConfronto, VociDelMenuFileApronoIlFormNelLoroModo) {
    Tprincip w;
    for (const int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        bool visto = false, terzo_visibile = false;
        // trigger() shows the form modally and blocks, so the check runs 50 ms later inside the
        // modal loop. The form is closed there so that trigger() can return.
        QTimer::singleShot(50, [&] {
            if (auto* f = qobject_cast<Tform_confronto*>(QApplication::activeModalWidget())) {
                visto = true;
                terzo_visibile = f->Label3->isVisible();
                f->close();
            }
        });
        // Index 4 + modo picks the fifth and sixth items of the FILE menu for modes 1 and 2.
        w.FILE1->actions()[4 + modo]->trigger();  // after NUOVO, APRI, recent, direct run, sprinklers
        EXPECT_TRUE(visto);
        EXPECT_EQ(modo_confronto, modo);
        EXPECT_EQ(terzo_visibile, modo == 1);
    }
}

}  // namespace
