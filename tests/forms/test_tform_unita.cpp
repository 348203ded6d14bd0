// The pressure-unit form: layout for two screens, choosing a group and its unit, saving
// and closing, and a save that fails.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "base/cartelle.h"
#include "base/forms/tform_unita.h"
#include "base/unita_pressione.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Before each test the seven groups get known units and the system folder points to a temporary
// folder, so saving writes there. Both globals are restored afterwards.
class FormUnita : public ::testing::Test {
protected:
    void SetUp() override {
        // The values are one per group, from group 1 to group 7. A value is the unit button's
        // index plus one: 1 is Pa, 3 is bar, 5 is mH2O.
        const std::uint8_t voci[] = {1, 3, 3, 3, 3, 5, 3};
        // unita_gruppi is indexed from 1, so element 0 is left as it was.
        for (int g = 1; g <= 7; ++g) unita_gruppi[g] = voci[g - 1];
        cartella_sistema = cartella.percorso();
        form = new Tform_unita();
    }
    void TearDown() override {
        // If the form has already released itself, data() is null and the delete does nothing.
        delete form.data();
        unita_gruppi = gruppi_salvati;
        cartella_sistema = sistema_salvato;
    }

    void clicca_gruppo(int g) {
        // The list's rows start at 0 while the groups start at 1.
        QListWidgetItem* voce = form->ListBox1->item(g - 1);
        // The click goes to the centre of the row's rectangle, in the viewport's coordinates,
        // because the items are drawn in the list's viewport.
        QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {},
                          form->ListBox1->visualItemRect(voce).center());
    }
    QStringList righe_memo() const { return form->Memo1->toPlainText().split('\n'); }

    // These members are initialised when the fixture is built, before SetUp changes the globals,
    // so they hold the values to restore.
    vettore<std::uint8_t, numero_gruppi_unita> gruppi_salvati = unita_gruppi;
    fs::path sistema_salvato = cartella_sistema;
    test::cartella_temporanea cartella;
    test::ui_registrata ui;
    QPointer<Tform_unita> form;
};

}  // namespace

TEST_F(FormUnita, DisposizionePerDueSchermi) {
    struct caso {
        int SW, SH;
        int liste_w, liste_h, memo_w, bottone_w, bottone_h;
    };
    // lists 30 % x 25 % of the screen; the memo 1.45 times a list, cut at the screen's right
    // edge (445 and 556 would pass it); the button 15 % x 8 %
    const caso casi[] = {
        {1024, 768, 307, 192, 410, 153, 61},
        {1280, 1024, 384, 256, 512, 192, 81},
    };
    // For 1024 x 768 the lists are 307 x 192 (30 % and 25 %). The memo would be 1.45 * 307 = 445,
    // but only 1024 - 2 * 307 = 410 remain. For 1280 the memo is cut the same way to 1280 - 768 =
    // 512.
    for (const caso& c : casi) {
        form->disponi_form_unita(c.SW, c.SH);
        EXPECT_EQ(form->geometry(), QRect(0, 0, c.SW, c.SH));
        // Geometry bottoms are inclusive, so the lists start on the row after the label.
        const int cima = form->Label1->geometry().bottom() + 1;
        EXPECT_EQ(form->ListBox1->geometry(), QRect(0, cima, c.liste_w, c.liste_h)) << c.SW;
        EXPECT_EQ(form->RadioGroup1->geometry(), QRect(c.liste_w, cima, c.liste_w, c.liste_h)) << c.SW;
        EXPECT_EQ(form->Memo1->geometry(), QRect(2 * c.liste_w, cima, c.memo_w, c.liste_h)) << c.SW;
        EXPECT_EQ(form->BitBtn1->size(), QSize(c.bottone_w, c.bottone_h)) << c.SW;
        // The button lies below the lists' last row, cima + liste_h - 1.
        EXPECT_GT(form->BitBtn1->y(), cima + c.liste_h - 1);
    }
    EXPECT_EQ(form->windowTitle(),
              "Scelta unità di misura della pressione da abbinare al tipo di progetto [clicca sul tipo di "
              "progetto e seleziona unità di misura da abbinare]");
    EXPECT_EQ(form->Label1->text(), "Tipo progetto");
    EXPECT_EQ(form->RadioGroup1->title(), "unità di misura");
    EXPECT_EQ(form->BitBtn1->text(), "&Uscita");
    EXPECT_EQ(form->BitBtn1->font().pointSize(), 16);
    EXPECT_EQ(form->Memo1->font().family(), "Liberation Mono");
    EXPECT_EQ(form->Memo1->font().pointSize(), 14);
    ASSERT_EQ(form->ListBox1->count(), 7);
    EXPECT_EQ(form->ListBox1->item(0)->text(), "Gas bassa pressione");
    EXPECT_EQ(form->ListBox1->item(6)->text(), "irrigatori");
    QStringList unita;
    for (int i = 0; i < 5; ++i) unita << form->voci_RadioGroup1->button(i)->text();
    EXPECT_EQ(unita, QStringList({"Pa", "kPa", "bar", "mmH2O", "mH2O"}));
}

TEST_F(FormUnita, SceltaDelGruppoEDellUnita) {
    form->show();
    // There is one memo line per group: the name padded to 20 characters, then the unit padded to
    // 10.
    ASSERT_EQ(righe_memo().size(), 7);
    EXPECT_EQ(righe_memo()[0], "Gas bassa pressione Pa        ");
    EXPECT_EQ(righe_memo()[5], "acquedotti          mH2O      ");

    // a unit clicked before any group changes nothing
    form->voci_RadioGroup1->button(0)->click();
    EXPECT_EQ(unita_gruppi[1], 1);
    EXPECT_EQ(unita_gruppi[3], 3);

    clicca_gruppo(3);
    EXPECT_EQ(form->indice_unita(), 2);  // Bar
    form->voci_RadioGroup1->button(1)->click();
    EXPECT_EQ(unita_gruppi[3], 2);
    EXPECT_EQ(righe_memo()[2], "riscaldamento       kPa       ");

    clicca_gruppo(6);
    EXPECT_EQ(form->indice_unita(), 4);  // mH2O
    // A value of 0 would be button -1, so no button is checked and no message is shown.
    unita_gruppi[7] = 0;                 // a group without a valid unit checks nothing
    clicca_gruppo(7);
    EXPECT_EQ(form->indice_unita(), -1);
    EXPECT_TRUE(ui->registro.empty());
}

// Button 4 gives group 5 the value 5. The file then holds one line per group, 1 to 7.
TEST_F(FormUnita, UscitaSalvaEChiude) {
    form->show();
    clicca_gruppo(5);
    form->voci_RadioGroup1->button(4)->click();
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    // The form deletes itself through a posted event; delivering it now lets the QPointer turn
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);  // released
    EXPECT_EQ(cartella.leggi("unita_pressione.txt"), "1\n3\n3\n3\n5\n5\n3\n");
}

TEST_F(FormUnita, SalvataggioImpossibileLasciaIlFormAperto) {
    form->show();
    // Saving into a folder that does not exist fails: the form stays open and the error message
    // names the file.
    cartella_sistema = cartella / "manca";
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("unita_pressione.txt"), std::string::npos);
}

TEST_F(FormUnita, IlMouseRipristinaIlCursore) {
    form->show();
    // A mouse move on the form removes the override cursor, so Qt reports none left on its stack.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QMouseEvent mossa(QEvent::MouseMove, QPointF(form->width() - 5, form->height() - 5),
                      form->mapToGlobal(QPointF(form->width() - 5, form->height() - 5)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form, &mossa);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
