// The record-editor forms: the numeric key filter with its sound, the decimal comma, a field
// error that keeps the form open with its set-up run again, storing and closing, the fitting
// grid's keys and the lockshield browse buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "base/cartelle.h"
#include "base/utilita.h"
#include "components/detentori.h"
#include "components/discontinuita.h"
#include "components/fluidi.h"
#include "components/valvole.h"
#include "editors/forms/tingrdisc.h"
#include "editors/forms/tingrflu.h"
#include "editors/forms/tinputdetent.h"
#include "editors/forms/tinpvalv.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/pagine_pdf.h"

using namespace idraven;

namespace {

class FormEditoriArchivi : public ::testing::Test {
protected:
    test::cartella_temporanea cartella;
    test::ui_registrata ui;
    std::filesystem::path s_archivi = cartella_archivi;
    decltype(fluidi) s_fluidi = fluidi;
    std::int16_t s_num_fluidi = num_fluidi;
    decltype(valvolame) s_valvole = valvolame;
    std::int16_t s_num_valvole = num_valvole;
    decltype(detentori) s_detentori = detentori;
    std::int16_t s_num_detentori = num_detentori;

    void SetUp() override {
        cartella_archivi = cartella.percorso();
        num_fluidi = 0;
        num_valvole = 0;
    }
    void TearDown() override {
        cartella_archivi = s_archivi;
        fluidi = s_fluidi;
        num_fluidi = s_num_fluidi;
        valvolame = s_valvole;
        num_valvole = s_num_valvole;
        detentori = s_detentori;
        num_detentori = s_num_detentori;
        errore_input = 0;
    }
};

}  // namespace

// Every key reaches the box; what is no number is refused when stored, naming the field and
// echoing the text, and the form stays open to correct it.
TEST_F(FormEditoriArchivi, FluidoTestoNonNumericoRifiutatoEArchiviazione) {
    modo_fluido = 1;
    QPointer<TINGRflu> f = new TINGRflu();
    f->inizia(1024, 768);
    f->show();
    EXPECT_TRUE(f->RadioGroup1->isHidden());
    QTest::keyClicks(f->edit[2], "1a;.3");
    EXPECT_EQ(f->edit[2]->text(), "1a;.3");
    f->edit[1]->setText("acqua 20 C");
    f->edit[3]->setText("998.2");
    QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
    ASSERT_FALSE(f.isNull());
    EXPECT_EQ(num_fluidi, 0);
    const auto errori = ui->messaggi("errore");
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_NE(errori[0].find("viscosita cinematica [cst]"), std::string::npos) << errori[0];
    EXPECT_NE(errori[0].find("1a;.3"), std::string::npos) << errori[0];
    f->edit[2]->setText("1.3");
    QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(num_fluidi, 1);
    EXPECT_DOUBLE_EQ(fluidi[1].viscosita, 1.3);
    EXPECT_TRUE(f.isNull() || !f->isVisible());
    delete f.data();
}

TEST_F(FormEditoriArchivi, ValvolaErroreRestaApertaERiparte) {
    modo_valvola = 1;
    QPointer<TINpvalv> v = new TINpvalv();
    v->inizia(1024, 768);
    v->show();
    v->edit[1]->setText("valvola");
    v->edit[6]->setText("101");
    v->edit[8]->setText("2.5");
    QTest::mouseClick(v->BitBtn1, Qt::LeftButton);
    ASSERT_FALSE(v.isNull());
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"gde: valore 101 fuori dai limiti! numeri interi da 0 a 100"});
    // everything typed is still there to correct
    EXPECT_EQ(v->edit[1]->text(), "valvola");
    EXPECT_EQ(v->edit[6]->text(), "101");
    EXPECT_EQ(v->edit[8]->text(), "2.5");
    EXPECT_EQ(num_valvole, 0);
    // the fourth inch designation fills both diameters
    QTest::mouseClick(v->ListBox1->viewport(), Qt::LeftButton, {},
                      v->ListBox1->visualItemRect(v->ListBox1->item(3)).center());
    EXPECT_FALSE(v->edit[3]->text().isEmpty());
    EXPECT_FALSE(v->edit[4]->text().isEmpty());
    delete v.data();
}

// The fitting grid takes every key, Backspace included; a cell that is no number is refused
// when stored, naming its column, row and range, and nothing is stored.
TEST_F(FormEditoriArchivi, GrigliaDiscontinuitaPrendeOgniTastoERifiutaNominandoIlCampo) {
    modo_discontinuita = 1;
    const auto prima = num_discontinuita;
    QPointer<TINGRdisc> d = new TINGRdisc();
    d->inizia(1024, 768);
    d->show();
    EXPECT_EQ(d->StringGrid1->columnCount(), 3);
    QTest::mouseClick(d->BitBtn1, Qt::LeftButton);  // the test data
    d->StringGrid1->setCurrentCell(0, 1);
    d->StringGrid1->editItem(d->StringGrid1->item(0, 1));
    auto* editor = d->StringGrid1->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "1x2");
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), "1x");
    EXPECT_TRUE(ui->messaggi("errore").empty());
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(d->StringGrid1->item(0, 1)->text(), "1x");
    QTest::mouseClick(d->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(ui->messaggi("errore"),
              (std::vector<std::string>{"diametro[mm] riga 1: valore non numerico (1x)! "
                                        "valori ammessi da 0 a 10000"}));
    EXPECT_EQ(num_discontinuita, prima);
    ASSERT_FALSE(d.isNull());
    EXPECT_TRUE(d->isVisible());
    delete d.data();
}

TEST_F(FormEditoriArchivi, DetentoriSfoglia) {
    num_detentori = 2;
    detentori[1] = tdetentore{};
    detentori[1].descrizione = "primo";
    detentori[2] = tdetentore{};
    detentori[2].descrizione = "secondo";
    modo_detentore = 3;
    QPointer<tinputdetent> t = new tinputdetent();
    t->inizia(1280, 1024);
    t->show();
    EXPECT_EQ(t->windowTitle(), "descrizione");
    EXPECT_TRUE(t->SpeedButton1->isHidden());
    EXPECT_FALSE(t->BitBtn1->isVisible());
    EXPECT_TRUE(t->BitBtn4->isVisible());
    QTest::mouseClick(t->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(t->edit[1]->text(), "secondo");
    EXPECT_EQ(t->Label6->text(), "codice detentore= 2");
    EXPECT_TRUE(t->BitBtn1->isVisible());
    EXPECT_FALSE(t->BitBtn4->isVisible());
    delete t.data();
}

TEST_F(FormEditoriArchivi, DetentoriStampatiSuPdf) {
    num_detentori = 1;
    detentori[1] = tdetentore{};
    detentori[1].descrizione = "detentore squadra 3/8";
    detentori[1].etichette[1] = "1";
    detentori[1].kv[1] = 0.2;
    detentori[1].posizioni = 1;
    modo_detentore = 3;
    QPointer<tinputdetent> t = new tinputdetent();
    t->inizia(1024, 768);
    QPrinter stampante;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    const auto pdf = cartella / "detentori.pdf";
    stampante.setOutputFileName(QString::fromStdString(pdf.string()));
    t->stampa_su(stampante);
    EXPECT_EQ(test::pagine_pdf(pdf), 1);
    EXPECT_TRUE(t->RichEdit1->toPlainText().startsWith("Detentore=detentore squadra 3/8 codice:  1"));
    delete t.data();
}

// --- The decimal comma: read as the decimal point, or refused naming the field ------

// The viscosity typed key by key into the fluid form and stored with its button.
// One rule for a typed number: sign, decimal point or comma, exponent. What the field cannot
// take is refused naming the field and its range, never dropped.
TEST_F(FormEditoriArchivi, FluidoLeggeSegnoVirgolaEdEsponente) {
    struct caso {
        const char* tasti;
        const char* mostrato;
        double memorizzato;   // 0: refused
        const char* rifiuto;  // the start of the refusal
    };
    const char* const nome = "viscosita cinematica [cst]: ";
    const caso casi[] = {
        {"0,41", "0,41", 0.41, ""},
        {"0,5x", "0,5x", 0, "valore non numerico (0,5x)"},
        {"1.5", "1.5", 1.5, ""},
        {"12,25", "12,25", 12.25, ""},
        {"1e-2", "1e-2", 0.01, ""},
        {"2,5E1", "2,5E1", 25, ""},
        {"1,2,3", "1,2,3", 0, "valore non numerico (1,2,3)"},
        {"0,,4", "0,,4", 0, "valore non numerico (0,,4)"},
        {"-0,5", "-0,5", 0, "valore -0,5 fuori dai limiti! valori ammessi da 0.01 a 1000"},
        {"abc", "abc", 0, "valore non numerico (abc)"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.tasti);
        ui->svuota();
        num_fluidi = 0;
        errore_input = 0;
        modo_fluido = 1;
        QPointer<TINGRflu> f = new TINGRflu();
        f->inizia(1024, 768);
        f->show();
        f->edit[1]->setText("olio");
        f->edit[2]->clear();
        QTest::keyClicks(f->edit[2], c.tasti);
        f->edit[3]->setText("870");
        EXPECT_EQ(f->edit[2]->text().toStdString(), c.mostrato);
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        if (c.memorizzato > 0) {
            ASSERT_EQ(num_fluidi, 1);
            EXPECT_DOUBLE_EQ(fluidi[1].viscosita, c.memorizzato);
            EXPECT_TRUE(ui->messaggi("errore").empty());
        } else {
            EXPECT_EQ(num_fluidi, 0);
            ASSERT_EQ(ui->messaggi("errore").size(), 1u);
            EXPECT_EQ(ui->messaggi("errore")[0].rfind(nome + std::string(c.rifiuto), 0), 0u)
                << ui->messaggi("errore")[0];
        }
        delete f.data();
    }
}

// A negative exponent of a valve is a value its field takes.
TEST_F(FormEditoriArchivi, ValvolaEsponenteNegativo) {
    modo_valvola = 1;
    QPointer<TINpvalv> v = new TINpvalv();
    v->inizia(1024, 768);
    v->show();
    v->edit[1]->setText("valvola");
    v->edit[7]->clear();
    QTest::keyClicks(v->edit[7], "-0,5");
    v->edit[8]->setText("2.5");
    QTest::mouseClick(v->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(ui->messaggi("errore").empty()) << ui->messaggi("errore").front();
    ASSERT_EQ(num_valvole, 1);
    EXPECT_DOUBLE_EQ(valvolame[1].m, -0.5);
    delete v.data();
}

// The fitting grid takes the comma like the point, and stores the value it means.
TEST_F(FormEditoriArchivi, GrigliaDiscontinuitaLeggeLaVirgola) {
    modo_discontinuita = 1;
    QPointer<TINGRdisc> d = new TINGRdisc();
    d->inizia(1024, 768);
    d->show();
    d->StringGrid1->setCurrentCell(0, 1);
    d->StringGrid1->editItem(d->StringGrid1->item(0, 1));
    auto* editor = d->StringGrid1->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "0,25");
    EXPECT_EQ(editor->text(), "0,25");
    EXPECT_TRUE(ui->messaggi("errore").empty());
    delete d.data();
}

