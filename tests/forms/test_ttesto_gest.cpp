// The text-file editor driven offscreen: the file's lines without blanks, saving and
// closing, leaving without saving.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "base/cartelle.h"
#include "components/discontinuita.h"
#include "editors/forms/ttesto_gest.h"
#include "editors/testo_gest.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

// Each test gets its own temporary folder as the global archive folder, so the editor opened by
// the test reads and writes only files the test wrote there.
class TtestoGestTest : public ::testing::Test {
protected:
    // SetUp points the global cartella_archivi at the temporary folder; TearDown puts back the
    // path held in archivi_.
    void SetUp() override { cartella_archivi = cartella.percorso(); }
    void TearDown() override { cartella_archivi = archivi_; }
    test::cartella_temporanea cartella;
    test::ui_registrata ui;

private:
    // Initialised when the fixture is built, before SetUp runs, so it holds the folder the test
    // found and not the temporary one.
    std::filesystem::path archivi_ = cartella_archivi;
};

}  // namespace

TEST_F(TtestoGestTest, CaricaSalvaEChiude) {
    cartella.scrivi("IDRANTI.txt", "UNI 45\n\n120\n\n80\n");
    // tipo_testo chooses the file the editor opens; with 13 it is IDRANTI.txt, as the window title
    // checked below shows.
    tipo_testo = 13;
    QPointer<Ttesto_gest> form = new Ttesto_gest;
    form->show();
    EXPECT_EQ(form->windowTitle().toStdString(), "file:" + (cartella / "IDRANTI.txt").string());
    // Blank lines are dropped on loading: "UNI 45\n\n120\n\n80\n" is shown as three lines with no
    // final newline.
    EXPECT_EQ(form->RichEdit1->toPlainText(), "UNI 45\n120\n80");
    EXPECT_EQ(form->OKButton->text(), "&Esci senza salvare");
    form->RichEdit1->setPlainText("UNI 45\n130\n80");
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    // Runs the pending deferred deletions, so a form that closed itself with deleteLater is
    // destroyed here and the QPointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());  // closed and released
    // The saved file ends each line with a newline, the last one included.
    EXPECT_EQ(cartella.leggi("IDRANTI.txt"), "UNI 45\n130\n80\n");
}

TEST_F(TtestoGestTest, EsciSenzaSalvareLasciaIlFile) {
    cartella.scrivi("radiatori.txt", "A\n\nB\n");
    tipo_testo = 11;
    QPointer<Ttesto_gest> form = new Ttesto_gest;
    form->show();
    form->RichEdit1->setPlainText("cambiato");
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    // The blank lines are still in the file, because leaving without saving writes nothing.
    EXPECT_EQ(cartella.leggi("radiatori.txt"), "A\n\nB\n");
}

// A user fittings file that cannot be read: the text is saved as typed, the error names the
// file and the line, nothing of it enters the archive, and the editor stays open.
TEST_F(TtestoGestTest, ConcentrateUtenteIlleggibiliNominateConLaRiga) {
    // The count before the save, to show that the unreadable file adds nothing to the archive.
    const std::int32_t prima = num_discontinuita;
    cartella.scrivi("concentr_utente.txt", "");
    tipo_testo = 2;
    QPointer<Ttesto_gest> form = new Ttesto_gest;
    form->show();
    // The third line is the one the error must name.
    const char* const testo = "NUOVO\nFiltro\n15,2.2;25,1.6;50,1.1;100,0.8;150,0.75;200,0.7";
    form->RichEdit1->setPlainText(testo);
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    const auto errori = ui->messaggi("errore");
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_NE(errori[0].find((cartella / "concentr_utente.txt").string() + " non si legge: alla riga 3"),
              std::string::npos)
        << errori[0];
    EXPECT_EQ(cartella.leggi("concentr_utente.txt"), std::string(testo) + "\n");
    EXPECT_EQ(num_discontinuita, prima);
    // The form stayed open, so the test deletes it itself.
    delete form.data();
}
