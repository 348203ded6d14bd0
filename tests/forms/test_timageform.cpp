// The picture picker and its picture view: the BMP files of the pictures folder whatever
// the case of ".bmp", the preview with the picture's size, a file that is no picture, and
// the two ways out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "base/cartelle.h"
#include "cad/forms/timageform.h"
#include "cad/forms/tviewform.h"
#include "cad/supercad.h"
#include "platform/qt/interfaccia_qt.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

// Fixture that points the global pictures folder at a temporary folder holding pictures of known
// sizes, named with three spellings of ".bmp", beside a JPEG, a ".bmp" that cannot be loaded and a
// text file. It puts the folder back and empties the chosen picture after each test.
class ScegliImmagine : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept so that TearDown can restore the folder that the rest of the run uses.
        immagini_prima_ = cartella_immagini;
        cartella_immagini = cartella_.percorso();
        // Each picture has its own size, so every preview can be matched to its file by the size
        // shown in its label, for example "valvola.bmp (320 x 200)".
        salva("valvola.bmp", 320, 200);
        salva("POMPA.BMP", 64, 48);
        salva("Curva.Bmp", 40, 40);
        // A real image with another extension, which the list must leave out.
        salva("foto.jpg", 20, 20);
        // The name ends in ".bmp" but no image reader can load the content; this drives the error
        // path on a click.
        cartella_.scrivi("rotta.bmp", "BM questa non è una bitmap");
        cartella_.scrivi("elenco.txt", "valvola.bmp\n");
        // A choice made earlier, so each exit can show whether it keeps the choice or clears it.
        immagine_scelta = "prima.bmp";
    }
    void TearDown() override {
        // QPointer is null when the form has already deleted itself, so the check avoids a second
        // delete.
        if (form) delete form.data();
        // Runs pending deleteLater calls, so widgets closed during the test are gone before the
        // next one starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cartella_immagini = immagini_prima_;
        immagine_scelta.svuota();
    }
    // Writes a white RGB32 image of w by h pixels; QImage::save picks the format from the file's
    // suffix.
    void salva(const char* nome, int w, int h) {
        QImage im(w, h, QImage::Format_RGB32);
        im.fill(Qt::white);
        ASSERT_TRUE(im.save(QString::fromStdString((cartella_ / nome).string())));
    }
    // Builds the picker and its view, passing the picker to the view's constructor, and links the
    // two. It then waits until the picker is exposed, so clicks land on laid-out rows.
    void apri() {
        form = new TImageForm();
        vista = new TViewForm(form);
        form->vista = vista;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    // Clicks the centre of the single row whose text matches exactly. The click goes to the
    // viewport, so the form's own click handling runs as it would for a user.
    void clicca(const QString& nome) {
        const auto voci = form->FileListBox1->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(voci.size(), 1) << nome.toStdString();
        QTest::mouseClick(form->FileListBox1->viewport(), Qt::LeftButton, {},
                          form->FileListBox1->visualItemRect(voci.front()).center());
    }

    test::cartella_temporanea cartella_;
    std::filesystem::path immagini_prima_;
    test::ui_registrata ui;
    // Both pointers become null once their widget is deleted; the tests use this to see which
    // exits destroy them.
    QPointer<TImageForm> form;
    QPointer<TViewForm> vista;
};

}  // namespace

TEST_F(ScegliImmagine, ElencoEAnteprima) {
    apri();
    EXPECT_EQ(form->windowTitle(), QString::fromStdString(cartella_immagini.string()));
    QStringList nomi;
    for (int i = 0; i < form->FileListBox1->count(); ++i) nomi << form->FileListBox1->item(i)->text();
    // Sorted by name. foto.jpg and elenco.txt are left out, while rotta.bmp is listed because only
    // the extension is checked at this stage.
    EXPECT_EQ(nomi, QStringList({"Curva.Bmp", "POMPA.BMP", "rotta.bmp", "valvola.bmp"}));
    EXPECT_EQ(form->Label5->text(), "immagini bmp sulla cartella predefinita [immagini]");

    clicca("valvola.bmp");
    EXPECT_EQ(form->Label5->text(), "valvola.bmp (320 x 200)");
    EXPECT_EQ(immagine_scelta, "valvola.bmp");
    EXPECT_EQ(form->Image1->pixmap().size(), QSize(320, 200));
    ASSERT_FALSE(vista.isNull());
    EXPECT_TRUE(vista->isVisible());
    EXPECT_EQ(vista->windowTitle(), "cartella immagini");
    // The view takes the size of the picture.
    EXPECT_EQ(vista->size(), QSize(320, 200));

    // a file that is no picture: an error, and the previous choice stays
    clicca("rotta.bmp");
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_EQ(immagine_scelta, "valvola.bmp");
    EXPECT_EQ(form->Label5->text(), "valvola.bmp (320 x 200)");

    clicca("POMPA.BMP");
    EXPECT_EQ(form->Label5->text(), "POMPA.BMP (64 x 48)");
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);  // "&Conferma la scelta ed Esci"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(vista.isNull());  // closed with the picker
    EXPECT_EQ(immagine_scelta, "POMPA.BMP");
}

// Rows are clicked before each exit, so an exit that does not confirm is seen to clear the choice
// rather than take the clicked file.
TEST_F(ScegliImmagine, UsciteSenzaConferma) {
    // "&Esci senza confermare" after a click: nothing chosen
    apri();
    clicca("Curva.Bmp");
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    // Emptied, not left at "prima.bmp": an exit without confirming clears even an earlier choice.
    EXPECT_TRUE(immagine_scelta.vuoto());

    // the close box leaves without confirming as well
    apri();
    clicca("Curva.Bmp");
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(immagine_scelta.vuoto());

    // confirming without a click keeps the earlier choice
    immagine_scelta = "prima.bmp";
    apri();
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(immagine_scelta, "prima.bmp");
}

TEST_F(ScegliImmagine, Disposizione) {
    apri();
    // Lays the form out for a 1024 by 768 screen; the rectangles below are the expected results
    // for that size.
    form->disponi(1024, 768);
    EXPECT_EQ(form->geometry().size(), QSize(1024, 768));
    EXPECT_EQ(form->FileListBox1->geometry(), QRect(10, 60, 235, 537));
    EXPECT_EQ(form->Label4->geometry(), QRect(139, 5, 133, 53));
    EXPECT_EQ(form->Image1->geometry(), QRect(260, 60, 368, 276));
    EXPECT_EQ(form->Label5->geometry(), QRect(644, 5, 133, 53));
    EXPECT_EQ(form->BitBtn1->geometry(), QRect(10, 676, 352, 53));
    EXPECT_EQ(form->BitBtn2->geometry(), QRect(372, 676, 528, 53));
    EXPECT_EQ(form->BitBtn1->text(), "&Esci senza confermare");
    EXPECT_EQ(form->BitBtn2->text(), "&Conferma la scelta ed Esci");
}

// mostra_form opens the picker modally. The zero-delay timer fires inside that modal loop, finds
// the picker as the active modal widget, previews a row and confirms, which ends the loop. A
// failed ASSERT only leaves the lambda.
TEST_F(ScegliImmagine, MostratoPerNome) {
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<TImageForm*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        const auto voci = f->FileListBox1->findItems("valvola.bmp", Qt::MatchExactly);
        ASSERT_EQ(voci.size(), 1);
        f->FileListBox1->setCurrentItem(voci.front());
        f->Vedo();
        f->BitBtn2Click();
    });
    interfaccia_qt qt;
    EXPECT_TRUE(qt.mostra_form("TImageForm"));
    EXPECT_EQ(immagine_scelta, "valvola.bmp");
}
