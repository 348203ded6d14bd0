// The documentation browser, the help document window and the slide shows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

#include "base/cartelle.h"
#include "base/opzioni.h"
#include "shell/browser_unit.h"
#include "shell/documentazione.h"
#include "shell/forms/taiuto.h"
#include "shell/forms/tform_guida.h"
#include "shell/forms/tform_help_rtf.h"
#include "shell/forms/thelp_rapido.h"
#include "shell/forms/tmiobrowser.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

// Fixture shared by every test in the file; the browser globals and option 2 are reset after each
// test so one test's page or flag does not carry into the next.
class FormDocumentazione : public ::testing::Test {
protected:
    // Runs once before the suite, so every test finds its documents in the folders set from the
    // test executable's folder.
    static void SetUpTestSuite() { imposta_cartelle(test::cartella_eseguibile()); }
    void TearDown() override {
        pagina_browser.clear();
        pagina_assoluta = 0;
        opzioni_programma[2] = 0;
    }
    // Records the messages the forms show, so tests can count them by kind, such as "informazione"
    // or "errore".
    test::ui_registrata ui_;
};

}  // namespace

// A complete address of the index opens the local index; "Indietro" with no history says
// "non ammesso"; after following a link it goes back.
TEST_F(FormDocumentazione, BrowserSullIndiceLocale) {
    opzioni_programma[2] = 0;
    // An address on another host that ends in the index path; starting the form is expected to
    // rewrite it into the local index file's path.
    pagina_browser = "http://www.altro.example/documentazione_idraven/indice.htm";
    Tmiobrowser form;
    form.inizia(1024, 768);
    const std::string locale = (cartella_documentazione / "indice.htm").string();
    EXPECT_EQ(pagina_browser, locale);
    EXPECT_EQ(form.windowTitle().toStdString(), locale);
    EXPECT_TRUE(form.WebBrowser1->toPlainText().contains("valvole.htm") ||
                form.WebBrowser1->toPlainText().contains("Valvole"));

    // With no page visited yet there is nothing to go back to, so exactly one "non ammesso"
    // message is expected.
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{"non ammesso"});

    // Following a link puts the index in the history, so the next click returns there and adds no
    // second message.
    form.WebBrowser1->setSource(
        QUrl::fromLocalFile(QString::fromStdString((cartella_documentazione / "valvole.htm").string())));
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(form.WebBrowser1->source().toLocalFile().toStdString(), locale);
    EXPECT_EQ(ui_->messaggi("informazione").size(), 1u);
}

TEST_F(FormDocumentazione, DocumentoDiAiuto) {
    Tform_help_rtf form;
    ASSERT_TRUE(form.carica(cartella_documentazione / "help_datigen_Aria.rtf"));
    form.inizia(1024, 768);
    EXPECT_TRUE(form.RichEdit1->isReadOnly());
    EXPECT_TRUE(form.RichEdit1->toPlainText().contains("aria"));
    test::cartella_temporanea tmp;
    // A file whose content is not RTF makes carica return false and show one error.
    tmp.scrivi("rotto.rtf", "non rtf");
    EXPECT_FALSE(form.carica(tmp / "rotto.rtf"));
    EXPECT_EQ(ui_->messaggi("errore").size(), 1u);
}

// Quick help: input picture 1 on page 4, 11 on page 14 where "successiva" hides; the
// check box keeps the flag when the form closes unchanged.
TEST_F(FormDocumentazione, HelpRapido) {
    test::cartella_temporanea tmp;
    const auto base = cartella_archivi_base;
    // The options file is written under this folder while the form is open, so the test can read
    // it back afterwards.
    cartella_archivi_base = tmp.percorso();
    const auto flag = opzioni_programma[0];
    opzioni_programma[0] = 1;
    {
        Thelp_rapido form;
        form.inizia(1024, 768);
        // On the first page the button checked here is hidden.
        EXPECT_FALSE(form.BitBtn1->isVisibleTo(&form));
        EXPECT_TRUE(form.CheckBox1->isChecked());
        for (int i = 0; i < 3; ++i) form.successiva();
        EXPECT_EQ(pagina_rapido, 4);
        EXPECT_EQ(form.Memo1->toPlainText(), "Nuovo progetto:scelta tipologia");
        // Far more steps than pages, to check that paging stops at the last page, 14.
        for (int i = 0; i < 20; ++i) form.successiva();
        EXPECT_EQ(pagina_rapido, 14);
        EXPECT_FALSE(form.BitBtn2->isVisibleTo(&form));
        EXPECT_TRUE(form.BitBtn1->isVisibleTo(&form));
        EXPECT_FALSE(form.Image1->pixmap().isNull());
        // Closing with the box left as it was keeps the flag at 1.
        QTest::mouseClick(form.BitBtn3, Qt::LeftButton);
    }
    EXPECT_EQ(opzioni_programma[0], 1);
    EXPECT_EQ(tmp.leggi("opzioni_tutte.txt").substr(0, 2), "NO");
    opzioni_programma[0] = flag;
    cartella_archivi_base = base;
}

TEST_F(FormDocumentazione, GuidaNonEsceDallePagine) {
    TForm_GUIDA form;
    form.inizia(1024, 768);
    EXPECT_EQ(form.windowTitle(), "BREVE GUIDA USO");
    form.indietro();
    EXPECT_EQ(pagina_guida, 1);
    EXPECT_FALSE(form.BitBtn3->isVisibleTo(&form));
    // As with the quick help, extra steps must stop at the last page, 15, with the forward button
    // hidden.
    for (int i = 0; i < 20; ++i) form.avanti();
    EXPECT_EQ(pagina_guida, 15);
    EXPECT_FALSE(form.BitBtn2->isVisibleTo(&form));
    EXPECT_FALSE(form.Image1->pixmap().isNull());
}

TEST_F(FormDocumentazione, AiutoSprinkler) {
    Taiuto form;
    form.inizia(1024, 768);
    EXPECT_EQ(form.windowTitle(), "x");
    EXPECT_TRUE(form.RichEdit1->toPlainText().startsWith("Costruisce una rete da 1 a 3 anelli"));
    EXPECT_FALSE(form.Image1->pixmap().isNull());
    // The picture must still be set after this click.
    QTest::mouseClick(form.BitBtn3, Qt::LeftButton);
    EXPECT_FALSE(form.Image1->pixmap().isNull());
}
