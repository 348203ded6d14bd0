// The text input dialog: its layout, and what OK, Esc, "Esco senza modificare" and the close
// box return through the Qt interface's chiedi_testo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "base/opzioni.h"
#include "cad/forms/tform_input.h"
#include "input/comandi_testo.h"
#include "platform/qt/interfaccia_qt.h"

using namespace idraven;

namespace {

// Answers the dialog that chiedi_testo shows with the action, once it is up.
std::optional<std::string> chiedi(const std::string& titolo, const std::string& proposta,
                                  std::function<void(Tform_input&)> azione) {
    QTimer::singleShot(0, [azione] {
        auto* form = qobject_cast<Tform_input*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        azione(*form);
    });
    interfaccia_qt qt;
    return qt.chiedi_testo(titolo, titolo, proposta);
}

class FormInput : public ::testing::Test {
protected:
    void SetUp() override { testo_comando = "prima"; }
    void TearDown() override {
        testo_comando.svuota();
        opzioni_programma[1] = 0;
    }
};

}  // namespace

TEST_F(FormInput, Disposizione) {
    auto* form = new Tform_input();
    form->disponi(1024, 768);
    EXPECT_EQ(form->size(), QSize(394, 138));
    EXPECT_EQ(form->Edit1->geometry(), QRect(5, 10, 384, 46));
    EXPECT_EQ(form->btnok->geometry(), QRect(5, 59, 192, 46));
    EXPECT_EQ(form->BitBtn2->geometry(), QRect(197, 59, 192, 46));  // right edge with the edit line's
    EXPECT_EQ(form->Edit1->font().family(), "Liberation Sans");
    EXPECT_EQ(form->Edit1->font().pointSize(), 20);
    EXPECT_EQ(form->btnok->text(), "OK");
    EXPECT_EQ(form->BitBtn2->text(), "Esco senza modificare");
    delete form;
}

TEST_F(FormInput, OkEdEscConfermano) {
    // caption and initial text cut to 80 characters; Esc confirms the text as it stands
    const std::string lungo(90, 'a');
    opzioni_programma[1] = 1;
    QString titolo_visto, testo_visto;
    auto risposta = chiedi(std::string(85, 'T'), lungo, [&](Tform_input& f) {
        titolo_visto = f.windowTitle();
        testo_visto = f.Edit1->text();
        QTest::keyClick(f.Edit1, Qt::Key_Escape);
    });
    EXPECT_EQ(titolo_visto, QString(80, 'T'));
    EXPECT_EQ(testo_visto, QString(80, 'a'));
    EXPECT_EQ(risposta, std::string(80, 'a'));
    EXPECT_EQ(testo_comando, std::string(80, 'a'));
    EXPECT_EQ(opzioni_programma[1], 0);  // no on-screen keyboard

    // a value typed over the proposed one, confirmed with OK
    risposta = chiedi("quota geometrica mH2O", "1", [](Tform_input& f) {
        f.Edit1->selectAll();
        QTest::keyClicks(f.Edit1, "12.5");
        QTest::mouseClick(f.btnok, Qt::LeftButton);
    });
    EXPECT_EQ(risposta, "12.5");
    EXPECT_EQ(testo_comando, "12.5");
    EXPECT_EQ(input_annullato, 0);

    // Enter confirms as OK does
    risposta = chiedi("testo", "", [](Tform_input& f) {
        QTest::keyClicks(f.Edit1, "!BAGNO");
        QTest::keyClick(f.Edit1, Qt::Key_Return);
    });
    EXPECT_EQ(risposta, "!BAGNO");
}

TEST_F(FormInput, AnnullataOChiusa) {
    // "Esco senza modificare": nothing, whatever was typed; testo_comando untouched
    auto risposta = chiedi("testo", "QH=2", [](Tform_input& f) {
        QTest::keyClicks(f.Edit1, "5");
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    });
    EXPECT_FALSE(risposta.has_value());
    EXPECT_EQ(input_annullato, 1);
    EXPECT_EQ(testo_comando, "prima");

    // the close box confirms the text typed
    risposta = chiedi("testo", "QH=2", [](Tform_input& f) { f.close(); });
    EXPECT_EQ(risposta, "QH=2");
    EXPECT_EQ(input_annullato, 0);

    // an empty line confirmed comes back empty, so the caller can place nothing
    risposta = chiedi("testo", "QH=2", [](Tform_input& f) {
        f.Edit1->clear();
        f.close();
    });
    ASSERT_TRUE(risposta.has_value());
    EXPECT_TRUE(risposta->empty());
}
