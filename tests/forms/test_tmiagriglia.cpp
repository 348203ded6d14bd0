// The grid of the drawing texts driven offscreen: layout, search by line and by word, a
// correction applied and one refused, the printout to PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "base/modello_rete.h"
#include "cad/supercad.h"
#include "input/disegno.h"
#include "input/forms/tmiagriglia.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/pagine_pdf.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// Fixture that builds a model with two lines and three texts, then opens the grid on a 1024 by 768
// screen.
class GrigliaTesti : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        // Text 1 lies near this horizontal line and texts 2 and 3 near the vertical one; the grid
        // shows them on branches 1, 2 and 2.
        linea(100, 100, 400, 100);
        linea(250, 300, 250, 140);
        // A plain number, a "QH=" text and a "T=" text, which the grid shows as length, user and
        // pipe sizing.
        testo(380, 95, "12.5");
        testo(250, 102, "QH=1.5");
        testo(260, 220, "T=5");
        form = new Tmiagriglia();
        form->inizia(1024, 768);
    }
    void TearDown() override {
        delete form.data();
        // inizia sets tastiera_attiva to 0 and only the exit button sets it back, so it is
        // restored here for tests that skip that button.
        tastiera_attiva = 1;
        progetto_pulito::TearDown();
    }
    // Appends after the current count, so the arrays are filled from index 1.
    static void linea(double x1, double y1, double x2, double y2) {
        const int i = ++num_linee;
        linee_x1[i] = x1;
        linee_y1[i] = y1;
        linee_x2[i] = x2;
        linee_y2[i] = y2;
    }
    static void testo(double x, double y, const char* t) {
        const int i = ++num_testi;
        testi_x[i] = x;
        testi_y[i] = y;
        testi[i] = t;
    }
    // Types the search into Edit1 and presses BitBtn1; the results go to RichEdit1.
    void cerca(const QString& parola) {
        form->Edit1->setText(parola);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    }
    QString risultati() const { return form->RichEdit1->toPlainText(); }

    test::ui_registrata ui;
    QPointer<Tmiagriglia> form;
};

}  // namespace

TEST_F(GrigliaTesti, DisposizioneERighe) {
    // The count is padded to five characters.
    EXPECT_EQ(form->windowTitle(), "Visualizzazione testi=    3");
    EXPECT_EQ(tastiera_attiva, 0);
    EXPECT_EQ(form->Label2->geometry(), QRect(2, 2, 600, 76));
    EXPECT_EQ(form->Label2->text(), "prog   testo           tipo              ramo");
    // 95 % of the screen would pass the bottom of the form: held inside it
    EXPECT_EQ(form->StringGrid1->geometry(), QRect(2, 80, 625, 686));
    EXPECT_EQ(form->BitBtn2->geometry(), QRect(637, 80, 128, 40));
    EXPECT_EQ(form->Label1->geometry(), QRect(637, 125, 128, 40));
    EXPECT_EQ(form->Edit1->geometry(), QRect(637, 170, 128, 40));
    EXPECT_EQ(form->Edit1->text(), "1");
    EXPECT_EQ(form->BitBtn1->geometry(), QRect(637, 215, 128, 40));
    // on a screen 1024 wide each of the other two buttons starts a row of its own
    EXPECT_EQ(form->BitBtn4->geometry(), QRect(637, 260, 256, 40));
    EXPECT_EQ(form->BitBtn3->geometry(), QRect(637, 305, 128, 40));
    // 637 + 382 = 1019, five pixels short of the right edge.
    EXPECT_EQ(form->RichEdit1->geometry(), QRect(637, 350, 382, 320));

    // At 1280 by 1024 the buttons grow to 160 by 51, and BitBtn4 fits on BitBtn1's row at 637 +
    // 160 + 5 = 802; BitBtn3 moves down to 274 + 51 + 5 = 330.
    form->inizia(1280, 1024);
    EXPECT_EQ(form->StringGrid1->geometry(), QRect(2, 106, 625, 916));
    EXPECT_EQ(form->BitBtn1->geometry(), QRect(637, 274, 160, 51));
    EXPECT_EQ(form->BitBtn4->geometry(), QRect(802, 274, 320, 51));
    EXPECT_EQ(form->BitBtn3->geometry(), QRect(637, 330, 160, 51));
    EXPECT_EQ(form->RichEdit1->geometry(), QRect(637, 386, 638, 408));
    form->inizia(1920, 1080);
    // At 1920 wide BitBtn3 also joins the row: 882 + 480 + 5 = 1367.
    EXPECT_EQ(form->BitBtn4->geometry(), QRect(882, 355, 480, 76));
    EXPECT_EQ(form->BitBtn3->geometry(), QRect(1367, 355, 240, 76));

    const QTableWidget* g = form->StringGrid1;
    ASSERT_EQ(g->rowCount(), 3);
    ASSERT_EQ(g->columnCount(), 4);
    EXPECT_EQ(g->columnWidth(0), 50);
    EXPECT_EQ(g->columnWidth(3), 100);
    const QStringList attesa[] = {{" 1  ", "12.5", "lunghezza", "   1"},
                                  {" 2  ", "QH=1.5", "utenza", "   2"},
                                  {" 3  ", "T=5", "dimensionamento tubi", "   2"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(g->item(r, c)->text(), attesa[r][c]) << r << "," << c;
    // Only the text column can be edited; the number and branch columns are not.
    EXPECT_TRUE(g->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(g->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(g->item(0, 3)->flags() & Qt::ItemIsEditable);
}

TEST_F(GrigliaTesti, RicercaPerLineaEPerParola) {
    // A number selects the texts on that branch: texts 2 and 3 lie on branch 2.
    cerca("2");
    EXPECT_EQ(risultati(), "<   2> QH=1.5\n<   3> T=5");
    cerca("1.9");  // truncated to line 1
    EXPECT_EQ(risultati(), "<   1> 12.5");
    // Words match without regard to case; an empty search lists every text, and a branch that does
    // not exist or a number out of range lists nothing.
    cerca("qh");
    EXPECT_EQ(risultati(), "<   2> QH=1.5");
    cerca("");
    EXPECT_EQ(risultati(), "<   1> 12.5\n<   2> QH=1.5\n<   3> T=5");
    cerca("9");
    EXPECT_EQ(risultati(), "");
    cerca("1e12");
    EXPECT_EQ(risultati(), "");
}

TEST_F(GrigliaTesti, CorrezioneApplicataERifiutata) {
    // typed into the grid's text column
    form->show();
    QTableWidgetItem* voce = form->StringGrid1->item(1, 1);
    form->StringGrid1->editItem(voce);
    auto* editor = form->StringGrid1->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "qh=2.5");
    QTest::keyClick(editor, Qt::Key_Return);
    // Without this the item would still hold the old text.
    QCoreApplication::processEvents();  // the delegate commits on a queued call
    EXPECT_EQ(voce->text(), "qh=2.5");

    // refused: the differences listed, the texts unchanged
    ui->risposte_si_no = {false};
    // BitBtn4 compares each text with its upper-cased cell, lists the differences and asks; "no"
    // leaves the texts unchanged.
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(risultati(), "modifico:\nprogr=   2:QH=1.5 ->QH=2.5");
    EXPECT_EQ(ui->registro, (std::vector<test::interazione>{{"domanda", "Eseguo le modifiche?"}}));
    EXPECT_EQ(testi[2].str(), "QH=1.5");

    // applied: every text is its cell upper-cased; the grid keeps what was typed
    ui->risposte_si_no = {true};
    // Text 3 is lower-cased behind the grid's back; applying the cell "T=5" restores it, although
    // it was not listed as a difference.
    testi[3] = "t=5";
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(testi[2].str(), "QH=2.5");
    EXPECT_EQ(testi[3].str(), "T=5");
    EXPECT_EQ(testi[1].str(), "12.5");
    EXPECT_EQ(voce->text(), "qh=2.5");
    EXPECT_TRUE(risultati().endsWith("modifico:\nprogr=   2:QH=1.5 ->QH=2.5"));
}

TEST_F(GrigliaTesti, StampaInPdfEUscita) {
    test::cartella_temporanea c;
    QPrinter stampante;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(QString::fromStdString((c / "testi.pdf").string()));
    // stampa_su returns the number of pages printed; three texts fit on one page.
    EXPECT_EQ(form->stampa_su(stampante), 1);
    EXPECT_EQ(test::pagine_pdf(c / "testi.pdf"), 1);

    // many texts: several pages
    for (int i = 4; i <= 150; ++i) testo(10, 10, "COMMENTO");
    // inizia reloads the grid, so the 147 extra texts are printed.
    form->inizia(1024, 768);
    stampante.setOutputFileName(QString::fromStdString((c / "molti.pdf").string()));
    const int pagine = form->stampa_su(stampante);
    EXPECT_GE(pagine, 2);
    EXPECT_EQ(test::pagine_pdf(c / "molti.pdf"), pagine);

    // Leaving sets tastiera_attiva back to 1 and schedules the form's deletion, which runs when
    // the posted events are sent.
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(tastiera_attiva, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}
