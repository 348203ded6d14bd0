// The text-file editor driven offscreen: the file's lines without blanks, saving and
// closing, leaving without saving.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "base/cartelle.h"
#include "editors/forms/ttesto_gest.h"
#include "editors/testo_gest.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

class TtestoGestTest : public ::testing::Test {
protected:
    void SetUp() override { cartella_archivi = cartella.percorso(); }
    void TearDown() override { cartella_archivi = archivi_; }
    test::cartella_temporanea cartella;
    test::ui_registrata ui;

private:
    std::filesystem::path archivi_ = cartella_archivi;
};

}  // namespace

TEST_F(TtestoGestTest, CaricaSalvaEChiude) {
    cartella.scrivi("IDRANTI.txt", "UNI 45\n\n120\n\n80\n");
    tipo_testo = 13;
    QPointer<Ttesto_gest> form = new Ttesto_gest;
    form->show();
    EXPECT_EQ(form->windowTitle().toStdString(), "file:" + (cartella / "IDRANTI.txt").string());
    EXPECT_EQ(form->RichEdit1->toPlainText(), "UNI 45\n120\n80");
    EXPECT_EQ(form->OKButton->text(), "&Esci senza salvare");
    form->RichEdit1->setPlainText("UNI 45\n130\n80");
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());  // closed and released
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
    EXPECT_EQ(cartella.leggi("radiatori.txt"), "A\n\nB\n");
}
