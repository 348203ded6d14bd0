// The examples browser as the user drives it: the 98 lines with their group icons, a click
// shows the picture (or vuota.jpg) and the explanation, "&USCITA" closes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <filesystem>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "platform/core/jpeg.h"
#include "shell/esempi.h"
#include "shell/flusso_progetto.h"
#include "shell/forms/tformexempi.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

class FormEsempi : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test::ui_registrata silenziosa;
        avvio_programma(1024, 768, test::cartella_eseguibile());
    }
    void SetUp() override {
        sistema_ = cartella_sistema;
        esempi_ = cartella_esempi;
        cartella_sistema = cartella_.percorso();
        cartella_esempi = cartella_.percorso();
        cartella_.scrivi("spiegazioni_esempi.txt",
                         "[4] radiatori\nimpianto a radiatori con RAD=3\n[5] radiatori monotubo\n");
        scrivi_file_jpeg(cartella_ / "esempio4.jpg", immagine_rgb(120, 80, 0x0000FF));
        scrivi_file_jpeg(cartella_ / "vuota.jpg", immagine_rgb(30, 20));
    }
    void TearDown() override {
        cartella_sistema = sistema_;
        cartella_esempi = esempi_;
    }
    void clic(QListWidget* l, int riga, bool doppio = false) {
        const QRect r = l->visualItemRect(l->item(riga));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        if (doppio) QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
    fs::path sistema_, esempi_;
};

}  // namespace

TEST_F(FormEsempi, ElencoClicEUscita) {
    Tformexempi form;
    form.inizia(1024, 768);
    form.show();
    EXPECT_EQ(form.windowTitle(),
              "click sull esempio per avere informazioni . Un doppio click per eseguire esempio");
    ASSERT_EQ(form.ListBox1->count(), 98);
    EXPECT_EQ(form.ListBox1->item(0)->text(), " 1-gas bassa pressione gas naturale");
    EXPECT_EQ(form.ListBox1->visualItemRect(form.ListBox1->item(0)).height(), 68);
    for (const QImage& icona : icone_categorie_esempi()) EXPECT_EQ(icona.size(), QSize(64, 64));
    EXPECT_EQ(icone_categorie_esempi().size(), 13u);
    EXPECT_FALSE(form.Label1->isVisible());
    // the picture and the box under it stay on the form
    EXPECT_LE(form.Image1->geometry().right(), form.width() - 1);

    // example 4 is at position 5 (after the four gas examples): its picture and explanation
    form.ListBox1->scrollToItem(form.ListBox1->item(4));
    clic(form.ListBox1, 4);
    EXPECT_EQ(form.immagine_mostrata(), cartella_ / "esempio4.jpg");
    ASSERT_FALSE(form.Image1->pixmap().isNull());
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(120, 80));
    EXPECT_EQ(form.RichEdit1->toPlainText().toStdString(), "[4] radiatori\nimpianto a radiatori con RAD=3");

    // example 5 has no picture: vuota.jpg; its section is the last line of the file
    clic(form.ListBox1, 5);
    EXPECT_EQ(form.immagine_mostrata(), cartella_ / "vuota.jpg");
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(30, 20));
    EXPECT_EQ(form.RichEdit1->toPlainText().toStdString(), "[5] radiatori monotubo");

    // no section: an empty box
    form.ListBox1->scrollToItem(form.ListBox1->item(0));
    clic(form.ListBox1, 0);
    EXPECT_TRUE(form.RichEdit1->toPlainText().isEmpty());
    EXPECT_TRUE(ui_->messaggi("errore").empty());

    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// A double click runs the example (here its file is missing: the calculation says so) and
// closes the browser.
TEST_F(FormEsempi, DoppioClicEsegueEChiude) {
    Tformexempi form;
    form.inizia(1024, 768);
    form.show();
    clic(form.ListBox1, 0, true);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(ui_->messaggi("informazione").empty());
    EXPECT_EQ(esecuzione_tutti_gli_esempi, 0);
}
