// The board of network kinds: its layout, the pictures of the cells, a click on a picture,
// the strip without pictures, accepting with no choice and leaving.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "platform/qt/risorse_qt.h"
#include "shell/forms/tform_progetti.h"
#include "shell/scelta_tipo_rete.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// Each test starts from a clean project with the board shown and laid out for a 1024 x 768 screen.
// The form is held by a QPointer, so a form that deletes itself on closing leaves the pointer null
// instead of dangling.
class FormProgetti : public test::progetto_pulito<> {
protected:
    // The program is started once for the whole suite, before any form is built.
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        test::progetto_pulito_da_capo();
        form = new TForm_progetti();
        form->show();
        form->inizia(1024, 768);
    }
    void TearDown() override {
        // If the form has already released itself, data() is null and the delete does nothing.
        delete form.data();
        progetto_pulito::TearDown();
    }
    // The point is in the grid's own coordinates, not the form's.
    void clicca(int x, int y) { QTest::mouseClick(form->DrawGrid1, Qt::LeftButton, {}, QPoint(x, y)); }
    // a closed form is released
    bool rilasciata() {
        // A closing form is deleted through a posted DeferredDelete event. Delivering the pending
        // ones now makes the QPointer null if the form was deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form.isNull();
    }
    test::ui_registrata ui;
    QPointer<TForm_progetti> form;
};

TEST_F(FormProgetti, Disposizione) {
    EXPECT_EQ(form->windowTitle(), "click sulla figura=seleziona progetto");
    EXPECT_EQ(form->DrawGrid1->geometry(), QRect(5, 5, 866, 528));
    EXPECT_EQ(form->Label1->x(), 5);
    EXPECT_EQ(form->Label1->y(), 5 + 528 + 5);
    // The buttons sit 6 pixels below the label. The second starts at 266 = 5 + 256 + 5, after the
    // first and a 5-pixel gap.
    EXPECT_EQ(form->BitBtn1->geometry(), QRect(5, form->Label1->geometry().bottom() + 6, 256, 76));
    EXPECT_EQ(form->BitBtn2->geometry(), QRect(266, form->BitBtn1->y(), 409, 76));
    EXPECT_EQ(form->BitBtn1->text(), "ESCI senza selezionare");
    EXPECT_EQ(form->BitBtn2->text(), "Accetta la selezione corrente ed ESCI");
    EXPECT_EQ(tipo_progetto_scelto, 0);
}

TEST_F(FormProgetti, OgniCellaHaLaSuaFigura) {
    // every picture is 197 x 160 and they are twelve different drawings
    std::vector<QImage> viste;
    // Each picture is compared with all the earlier ones, so the twelve are pairwise different.
    // SCOPED_TRACE names the picture in any failure.
    for (int r = 0; r < righe_tipi_progetto; ++r)
        for (int c = 0; c < colonne_tipi_progetto; ++c) {
            const QImage img = immagine_risorsa(cella_tipo_progetto(r, c)->immagine);
            SCOPED_TRACE(cella_tipo_progetto(r, c)->immagine);
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(img.size(), QSize(197, 160));
            for (const QImage& altra : viste) EXPECT_NE(img, altra);
            viste.push_back(img);
        }
    // the board shows the radiator picture in its cell
    const QImage tavola = form->DrawGrid1->grab().toImage();
    // The resource is converted to the grab's format so that the pixel values can be compared. The
    // radiator cell is column 2 of row 0, starting at x = 2 * 197.
    const QImage radiatore = immagine_risorsa("radiatore_grande").convertToFormat(tavola.format());
    EXPECT_EQ(tavola.copy(2 * 197, 0, 197, 160).pixel(100, 60), radiatore.pixel(100, 60));
}

TEST_F(FormProgetti, ClicSceglieIlTipo) {
    // With cells of 197 x 160, (200, 170) falls in column 1 (197..393) of row 1 (160..319). The
    // click sets both the chosen kind and the network's tipo_rete.
    clicca(200, 170);
    EXPECT_EQ(tipo_progetto_scelto, 8);
    EXPECT_EQ(dati_generali.tipo_rete, 8);
    EXPECT_EQ(form->Label1->text(), "hai scelto:rete antincendio idranti/sprinklers");
    // a second picture replaces the first
    clicca(400, 20);
    EXPECT_EQ(tipo_progetto_scelto, 3);
    EXPECT_EQ(form->Label1->text(), "hai scelto:rete riscaldamento con radiatori");
    // the strips without pictures choose nothing and leave the label
    for (const QPoint p : {QPoint(800, 10), QPoint(10, 500)}) {
        clicca(p.x(), p.y());
        EXPECT_EQ(tipo_progetto_scelto, 0);
        EXPECT_EQ(form->Label1->text(), "hai scelto:rete riscaldamento con radiatori");
    }
}

TEST_F(FormProgetti, AccettaEdEsci) {
    // With nothing chosen, accepting only gives an informational message and leaves the form open.
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(ui->messaggi("informazione"), std::vector<std::string>{"Non hai selezionato nessun progetto!"});
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());

    // (10, 10) is the first cell, kind 1; accepting now closes and releases the form.
    clicca(10, 10);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(rilasciata());
    EXPECT_EQ(tipo_progetto_scelto, 1);
}

TEST_F(FormProgetti, EsciSenzaSelezionare) {
    // (10, 330) is row 2, column 0, kind 12. Leaving without selecting clears tipo_progetto_scelto
    // but not the kind already written to dati_generali.
    clicca(10, 330);
    EXPECT_EQ(tipo_progetto_scelto, 12);
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(rilasciata());
    EXPECT_EQ(tipo_progetto_scelto, 0);
    EXPECT_EQ(dati_generali.tipo_rete, 12);  // the click had already set the kind
}

TEST_F(FormProgetti, ChiusuraDopoUnClicTieneLaScelta) {
    // (600, 170) is column 3 of row 1. Closing the window keeps the kind chosen, 20, unlike the
    // leave button.
    clicca(600, 170);
    form->close();
    EXPECT_TRUE(rilasciata());
    EXPECT_EQ(tipo_progetto_scelto, 20);
}

}  // namespace
