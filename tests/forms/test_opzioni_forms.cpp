// The options grid as the user drives it (typed cells, choosers, the folder row, USCITA,
// the printout), the software switches and the folder form.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/utilita.h"
#include "components/discontinuita.h"
#include "shell/forms/tform_directory.h"
#include "shell/forms/timmetto_opzioni.h"
#include "shell/forms/topzioni_form.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/pagine_pdf.h"

using namespace idraven;

namespace {

// Fixture for the options forms. SetUp copies the option table, the work folder and the archives
// folder, then points the archives folder at a fresh temporary folder. Any saved options file
// therefore lands where a test can look for it, and TearDown puts all three values back.
class FormOpzioni : public ::testing::Test {
protected:
    // Runs once for the whole suite. It starts the program at 1024x768 with the executable's
    // folder before any form is built.
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        salvate_ = opzioni;
        cartella_salvata_ = directory_lavoro;
        archivi_ = cartella_archivi;
        // Redirecting here is what lets the grid test check for opzioni.txt inside tmp_. It
        // expects the file to be missing after a refused save and present after an accepted one.
        cartella_archivi = tmp_.percorso();
    }
    void TearDown() override {
        opzioni = salvate_;
        directory_lavoro = cartella_salvata_;
        cartella_archivi = archivi_;
    }
    // Recorded user interface: the tests queue answers into it (scelte, testi) and read back the
    // messages it received by kind.
    test::ui_registrata ui_;
    test::cartella_temporanea tmp_;
    // decltype keeps the backup the same type as the global table, so the whole table is restored
    // in one assignment.
    decltype(opzioni) salvate_;
    std::string cartella_salvata_;
    std::filesystem::path archivi_;
};

}  // namespace

// Grid rows are numbered from zero while options are numbered from one. Row 12 shows " 13", and
// row 75's caption is "directory lavoro", which cella() and seleziona() call option 76.
TEST_F(FormOpzioni, GrigliaScrittaELasciataConUscita) {
    opzioni[5] = 1;
    opzioni[13] = 25;
    // Option 62 at 0 is shown in its cell as "NO"; typing "si" later turns it into 1.
    opzioni[62] = 0;
    Timmetto_opzioni form;
    form.inizia(1024, 768);
    EXPECT_EQ(form.windowTitle(), "OPZIONI");
    EXPECT_EQ(form.StringGrid1->item(12, 0)->text(), " 13");
    EXPECT_EQ(form.cella(62), "NO");
    EXPECT_EQ(form.StringGrid1->item(75, 1)->text(), "directory lavoro");
    // Column 1 holds the captions and cannot be edited; only the value column takes typing.
    EXPECT_FALSE(form.StringGrid1->item(12, 1)->flags() & Qt::ItemIsEditable);

    // A mouse down on a chooser row: the caption, then the chooser, stored at once.
    ui_->scelte = {2};
    // Row 4, column 2 is option 5's value cell. The queued answer 2 is taken by its chooser, so
    // opzioni[5] changes before any OK and the title names the option.
    QTest::mousePress(form.StringGrid1->viewport(), Qt::LeftButton, {},
                      form.StringGrid1->visualItemRect(form.StringGrid1->item(4, 2)).center());
    EXPECT_EQ(form.windowTitle(), " opzione nr:  5");
    EXPECT_EQ(opzioni[5], 2);
    EXPECT_EQ(form.cella(5), nome_disc_archivio(2));

    // All three cells are typed before the press. After the later accepted save, opzioni[5] is
    // still 2, so the "7" typed over the chooser row does not replace the chosen value.
    form.imposta_cella(62, "si");
    form.imposta_cella(5, "7");
    form.imposta_cella(13, "abc");
    // a number cell that is no number: refused, the grid stays open and nothing is saved
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    // Exactly one error is reported, for the bad number cell only. Options 62 and 13 keep their
    // old values, which shows no cell is stored when any one is refused.
    ASSERT_EQ(ui_->messaggi("errore").size(), 1u);
    EXPECT_NE(ui_->messaggi("errore")[0].find(":valore:abc illegale!"), std::string::npos);
    EXPECT_EQ(opzioni[62], 0);
    EXPECT_EQ(opzioni[13], 25);
    EXPECT_FALSE(std::filesystem::exists(tmp_ / "opzioni.txt"));
    EXPECT_NE(form.result(), QDialog::Accepted);
    // Clears the global input error flag left by the refused value, so the second press of BitBtn1
    // starts without it.
    errore_input = 0;

    form.imposta_cella(13, "12");
    // The comma is taken as a decimal separator: "2,5" is stored as 2.5.
    form.imposta_cella(55, "2,5");
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(opzioni[13], 12);
    EXPECT_EQ(opzioni[55], 2.5);
    EXPECT_EQ(opzioni[62], 1);
    EXPECT_EQ(opzioni[5], 2);
    // Only an accepted grid writes opzioni.txt into the redirected archives folder and ends the
    // dialog as Accepted.
    EXPECT_TRUE(std::filesystem::exists(tmp_ / "opzioni.txt"));
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// Opening the grid leaves the project's terminal kind (radiators, fan-coils) as it is.
TEST_F(FormOpzioni, AperturaNonToccaIlProgetto) {
    // The fixture does not restore the project data, so the terminal kind is saved and put back by
    // hand.
    const auto salvato = dati_generali.tipo_terminali;
    dati_generali.tipo_terminali = 2;
    Timmetto_opzioni form;
    form.inizia(1024, 768);
    EXPECT_EQ(dati_generali.tipo_terminali, 2);
    dati_generali.tipo_terminali = salvato;
}

// Row 76: the folder the folder form gives goes into the cell and the work folder.
TEST_F(FormOpzioni, CartellaDiLavoro) {
    Timmetto_opzioni form;
    form.inizia(1024, 768);
    QString proposta;
    // The folder dialog is replaced by a function that returns the temporary folder, so nothing
    // waits for the user.
    form.scegli_cartella = [&](const QString& iniziale) {
        proposta = iniziale;
        return QString::fromStdString(tmp_.percorso().string());
    };
    // The work folder is emptied first, so the check below can only pass if choosing row 76 sets
    // it.
    directory_lavoro = "";
    form.seleziona(76);
    EXPECT_EQ(form.cella(76), tmp_.percorso().string());
    EXPECT_EQ(directory_lavoro, tmp_.percorso().string());
}

// The printout on a PDF: every option on its lines, over more than one page.
TEST_F(FormOpzioni, StampaSuPdf) {
    Timmetto_opzioni form;
    form.inizia(1024, 768);
    QPrinter stampante;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(QString::fromStdString((tmp_ / "opzioni.pdf").string()));
    // stampa_su returns the number of pages it printed. That number is compared with the page
    // count read back from the PDF itself.
    const int pagine = form.stampa_su(stampante);
    EXPECT_GE(pagine, 2);
    EXPECT_EQ(test::pagine_pdf(tmp_ / "opzioni.pdf"), pagine);
}

// Each list item k shows opzioni_programma[k] as its check state. Pressing BitBtn1 writes the
// flipped states back, and they are checked after the form's block has destroyed it.
TEST_F(FormOpzioni, OpzioniDelSoftware) {
    const auto salvate = opzioni_programma;
    opzioni_programma[0] = 0;
    opzioni_programma[1] = 1;
    opzioni_programma[2] = 0;
    {
        Topzioni_form form;
        form.inizia(1024, 768);
        EXPECT_EQ(form.windowTitle(), "Opzioni del software");
        EXPECT_EQ(form.CheckListBox1->item(1)->checkState(), Qt::Checked);
        EXPECT_EQ(form.CheckListBox1->item(2)->checkState(), Qt::Unchecked);
        form.CheckListBox1->item(2)->setCheckState(Qt::Checked);
        form.CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    }
    EXPECT_EQ(opzioni_programma[0], 0);
    EXPECT_EQ(opzioni_programma[1], 0);
    EXPECT_EQ(opzioni_programma[2], 1);
    opzioni_programma = salvate;
}

TEST_F(FormOpzioni, CartellaScelta) {
    // Built with a starting folder: cartella() returns it, and the title is "cartella
    // selezionata:" followed by that path.
    Tform_directory form(2, QString::fromStdString(tmp_.percorso().string()));
    form.inizia(1024, 768);
    EXPECT_EQ(form.cartella().toStdString(), tmp_.percorso().string());
    EXPECT_EQ(form.windowTitle().toStdString(), "cartella selezionata:" + tmp_.percorso().string());
    std::filesystem::create_directory(tmp_ / "sotto");
    // vai_cartella moves to an existing folder and returns true. For a missing folder it returns
    // false and leaves the current folder as it was.
    EXPECT_TRUE(form.vai_cartella(QString::fromStdString((tmp_ / "sotto").string())));
    EXPECT_EQ(form.cartella().toStdString(), (tmp_ / "sotto").string());
    EXPECT_FALSE(form.vai_cartella(QString::fromStdString((tmp_ / "manca").string())));
    EXPECT_EQ(form.cartella().toStdString(), (tmp_ / "sotto").string());
}
