// The listing pager driven offscreen: layout, pages and buttons, help page, RTF and
// printing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>

#include "base/cartelle.h"
#include "base/forms/tduallistdlg3.h"
#include "base/rtf.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "platform/qt/interfaccia_qt.h"
#include "shell/browser_unit.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/pagine_pdf.h"

using namespace idraven;

namespace {

// Fixture for the listing window. SetUp clears the listing and zeroes the viewer row count, the
// batch mode and the archive list type. TearDown deletes the window, which is a no-op when the
// QPointer is already null, then clears the listing again.
class Paginatore : public ::testing::Test {
protected:
    void SetUp() override {
        azzera_tabulato(0);
        num_righe_visore = 0;
        modo_batch = 0;
        tipo_elenco_archivio = 0;
    }
    void TearDown() override {
        delete finestra.data();
        azzera_tabulato(0);
    }

    // A table of n rows shown directly, as an archive listing writes it.
    void tabella_diretta(int n) {
        // Rows are written for indices 1 to n: 31 rows give "pompa 1" to "pompa 31". The second
        // callback fills the title, the column line and the units line, which make up the three
        // header lines.
        scrivi_tabella(
            "pompe", static_cast<std::uint16_t>(n),
            [](std::uint16_t i, stringa& r) { r = "pompa " + std::to_string(i); },
            [n](stringa& t, stringa& c, stringa& u) {
                t = "ARCHIVIO POMPE numero:" + std::to_string(n);
                c = "prog  DESCRIZIONE";
                u = "      mc/h";
            });
        // Drops what writing the table recorded, so tests see only the window's own interactions.
        ui->svuota();
    }
    // The window is kept in a QPointer, so a deletion anywhere else leaves it null.
    TDualListDlg3* apri(int SW, int SH) {
        finestra = new TDualListDlg3();
        finestra->Inizia(SW, SH);
        return finestra;
    }
    // The shown page as plain lines, one per text block.
    QStringList righe() const { return finestra->RichEdit1->toPlainText().split('\n'); }

    test::ui_registrata ui;
    QPointer<TDualListDlg3> finestra;
};

}  // namespace

TEST_F(Paginatore, DisposizioneSulloSchermo) {
    struct caso {
        int SW, SH;
        QRect testo;
        int alto, larghezza, altezza, punti;
    };
    // text area 99 % x 85 % at 1, 1; buttons 3 pixels below it, 15 % x 6 %, gaps of 5
    const caso casi[] = {
        {1024, 768, QRect(1, 1, 1013, 652), 656, 153, 46, 12},
        {1280, 1024, QRect(1, 1, 1267, 870), 874, 192, 61, 16},
    };
    // Three rows are enough here, since only the layout is checked.
    tabella_diretta(3);
    for (const caso& c : casi) {
        apri(c.SW, c.SH);
        EXPECT_EQ(finestra->pos(), QPoint(0, 0));
        EXPECT_EQ(finestra->RichEdit1->geometry(), c.testo);
        EXPECT_EQ(finestra->RichEdit1->font().family(), "Liberation Mono");
        EXPECT_EQ(finestra->RichEdit1->font().pointSize(), 12);
        QPushButton* ordine[] = {finestra->BitBtn4, finestra->BitBtn2,      finestra->BitBtn3,
                                 finestra->BitBtn1, finestra->SpeedButton1, finestra->SpeedButton2};
        const char* testi[] = {"&Al menu", "&Indietro", "&Avanti", "&Info", "&Stampa", "&Testo su file"};
        for (int k = 0; k < 6; ++k) {
            // Button k starts at 5 + k * (width + 5). At 1024 the sixth button starts at 5 + 5 *
            // 158 = 795.
            EXPECT_EQ(ordine[k]->geometry(), QRect(5 + k * (c.larghezza + 5), c.alto, c.larghezza, c.altezza))
                << c.SW << " " << k;
            EXPECT_EQ(ordine[k]->text(), testi[k]);
            EXPECT_EQ(ordine[k]->font().pointSize(), c.punti);
        }
        // Deleted before the next case opens a new window.
        delete finestra.data();
    }
}

TEST_F(Paginatore, PagineEPulsantiSottoLIntestazione) {
    struct caso {
        int righe, SH;
        bool avanti, indietro;
        // Header plus the rows that fit: 30 + 3 = 33 at 768 with 31 rows, 31 + 3 = 34 at 1024, and
        // 21 + 3 = 24.
        int righe_prima_pagina;  // lines shown on page 1
    };
    const caso casi[] = {
        {30, 768, false, false, 33},   // L = 33, P = 30: one page
        {31, 768, true, false, 33},    // L = 34, P = 30: two pages
        {31, 1024, false, false, 34},  // L = 34, P = 44: one page
        {21, 768, false, false, 24},   // L = 24: no paging buttons
    };
    for (const caso& c : casi) {
        // The fixture's SetUp runs once per test, so it is called again to clear the listing
        // between cases.
        SetUp();
        tabella_diretta(c.righe);
        apri(1280, c.SH);
        // The page length follows the screen height: 30 rows at 768 and 44 at 1024.
        EXPECT_EQ(righe_pagina, c.SH == 1024 ? 44 : 30);
        EXPECT_EQ(finestra->windowTitle(), "ARCHIVIO POMPE numero:" + QString::number(c.righe));
        EXPECT_EQ(righe().size(), c.righe_prima_pagina) << c.righe;
        EXPECT_EQ(finestra->BitBtn3->isHidden(), !c.avanti) << c.righe;
        EXPECT_EQ(finestra->BitBtn2->isHidden(), !c.indietro) << c.righe;
        // Focus starts on "&Al menu".
        EXPECT_EQ(finestra->focusWidget(), finestra->BitBtn4);
        delete finestra.data();
    }

    // two pages of 30: "&Avanti" leads to row 31 under the header, "&Indietro" back
    SetUp();
    tabella_diretta(31);
    apri(1024, 768);
    const QTextBlock primo = finestra->RichEdit1->document()->firstBlock();
    EXPECT_EQ(primo.text(), "ARCHIVIO POMPE numero:31");
    EXPECT_TRUE(primo.begin().fragment().charFormat().font().bold());
    EXPECT_TRUE(primo.begin().fragment().charFormat().font().italic());
    // Three blocks past the title (title, column line, units line) is the first data row.
    const QTextBlock riga1 = primo.next().next().next();
    EXPECT_EQ(riga1.text(), "pompa 1");
    EXPECT_FALSE(riga1.begin().fragment().charFormat().font().bold());

    // Page 2 repeats the three header lines before row 31.
    QTest::mouseClick(finestra->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(pagina_tabulato, 2);
    EXPECT_EQ(righe(),
              (QStringList{"ARCHIVIO POMPE numero:31", "prog  DESCRIZIONE", "      mc/h", "pompa 31"}));
    EXPECT_TRUE(finestra->BitBtn3->isHidden());
    EXPECT_FALSE(finestra->BitBtn2->isHidden());
    QTest::mouseClick(finestra->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(pagina_tabulato, 1);
    EXPECT_EQ(righe().size(), 33);
}

TEST_F(Paginatore, TabulatoInteroSenzaPagine) {
    azzera_tabulato(1);
    // The leading % is dropped from the shown text, as the check on the first line proves.
    scrivi_riga_tabulato("%Dati dei rami");
    for (int i = 1; i <= 33; ++i) scrivi_riga_tabulato(i == 10 ? "" : "ramo " + std::to_string(i));
    mostra_tabulato(1);
    apri(1280, 1024);  // L = 34, P = 44: (34 - 3) / 44 = 0, so "&Avanti" shows and does nothing
    EXPECT_EQ(finestra->windowTitle(), "");
    QStringList r = righe();
    // 34 lines are written, and the empty tenth one is not shown.
    EXPECT_EQ(r.size(), 33);  // the empty line is left out
    EXPECT_EQ(r.front(), "Dati dei rami");
    EXPECT_FALSE(finestra->BitBtn3->isHidden());
    EXPECT_TRUE(finestra->BitBtn2->isHidden());
    // The page stays 1 and the text is unchanged.
    QTest::mouseClick(finestra->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(pagina_tabulato, 1);
    EXPECT_EQ(righe(), r);
}

TEST_F(Paginatore, InfoApreLaPaginaDellArchivioETornaAllaPrimaPagina) {
    // Points the help to the shipped documentation folder.
    cartella_documentazione = test::cartella_eseguibile() / "documentazione";
    tabella_diretta(31);
    apri(1024, 768);
    QTest::mouseClick(finestra->BitBtn3, Qt::LeftButton);
    ASSERT_EQ(pagina_tabulato, 2);

    tipo_elenco_archivio = 20;  // an aqueduct table: no page
    QTest::mouseClick(finestra->BitBtn1, Qt::LeftButton);
    // No page is opened and the listing stays on page 2.
    EXPECT_TRUE(ui->registro.empty());
    EXPECT_EQ(pagina_tabulato, 2);

    tipo_elenco_archivio = 10;
    // Type 10 opens pompe.htm in the browser form, and the listing returns to page 1 afterwards.
    QTest::mouseClick(finestra->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(ui->registro.size(), 1u);
    EXPECT_EQ(ui->registro[0], (test::interazione{"form", "Tmiobrowser"}));
    EXPECT_EQ(pagina_browser, (cartella_documentazione / "pompe.htm").string());
    EXPECT_TRUE(std::filesystem::exists(pagina_browser));
    EXPECT_EQ(pagina_tabulato, 1);  // activated again when the help closed

    // no browser yet: a notice instead of nothing
    ui->svuota();
    // The interface now refuses to show the form, so the window falls back to an information
    // notice.
    ui->azione_form = [](const std::string&) { return false; };
    QTest::mouseClick(finestra->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(ui->messaggi("informazione"), std::vector<std::string>{"Funzione non ancora disponibile"});
    // The folder is a global, so it is cleared for the tests that follow.
    cartella_documentazione.clear();
}

TEST_F(Paginatore, PaginaSalvataInRtfColNomeComeScritto) {
    test::cartella_temporanea c;
    tabella_diretta(31);
    apri(1024, 768);
    QTest::mouseClick(finestra->BitBtn3, Qt::LeftButton);

    const std::filesystem::path nome = c / "pagina2";  // no extension is added
    // The name the save dialog returns.
    ui->testi.push_back(nome.string());
    QTest::mouseClick(finestra->SpeedButton2, Qt::LeftButton);
    ASSERT_EQ(ui->registro.size(), 1u);
    EXPECT_EQ(ui->registro[0], (test::interazione{"salva", "scrivi il file rtf"}));
    EXPECT_EQ(c.numero_voci(), 1u);
    std::optional<documento_rtf> letto = carica_rtf(nome);
    ASSERT_TRUE(letto);
    ASSERT_EQ(letto->paragrafi.size(), 4u);  // the page shown: header and row 31
    const tratto_rtf& titolo = letto->paragrafi[0].at(0);
    EXPECT_EQ(titolo.testo, "ARCHIVIO POMPE numero:31");
    EXPECT_TRUE(titolo.grassetto);
    EXPECT_TRUE(titolo.corsivo);
    // 12 points, the same size as the window's font.
    EXPECT_EQ(titolo.punti, 12);
    const tratto_rtf& riga = letto->paragrafi[3].at(0);
    EXPECT_EQ(riga.testo, "pompa 31");
    EXPECT_FALSE(riga.grassetto);
    EXPECT_EQ(riga.tinta, colori::nero);

    // a cancelled dialog writes nothing
    QTest::mouseClick(finestra->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(c.numero_voci(), 1u);
}

TEST_F(Paginatore, StampaSuFilePdf) {
    test::cartella_temporanea c;
    tabella_diretta(31);
    apri(1024, 768);
    // Printing goes to a PDF file, so the number of sheets can be counted.
    QPrinter stampante;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(QString::fromStdString((c / "pagina.pdf").string()));
    finestra->stampa_su(stampante);
    EXPECT_EQ(test::pagine_pdf(c / "pagina.pdf"), 1);  // the 33 lines of page 1
    delete finestra.data();

    // the whole listing of mode 1 runs over several sheets
    azzera_tabulato(1);
    for (int i = 1; i <= 200; ++i) scrivi_riga_tabulato("riga " + std::to_string(i));
    apri(1024, 768);
    stampante.setOutputFileName(QString::fromStdString((c / "tutto.pdf").string()));
    finestra->stampa_su(stampante);
    // 200 lines print on at least 3 sheets.
    EXPECT_GE(test::pagine_pdf(c / "tutto.pdf"), 3);
}

// The services' pager: a new modal window on the main listing, freed when closed.
TEST_F(Paginatore, MostraTabulatoApreUnaFinestraModaleCheSiLibera) {
    interfaccia_qt qt;
    installa_interfaccia(&qt);
    QPointer<QWidget> vista;
    QString titolo;
    // The timer fires inside the modal loop that the Qt interface opens. There it reads the modal
    // window's title and presses "&Al menu" to close it.
    QTimer::singleShot(0, [&] {
        vista = QApplication::activeModalWidget();
        if (!vista) return;
        titolo = vista->windowTitle();
        static_cast<TDualListDlg3*>(vista.data())->BitBtn4->click();
    });
    // Blocks until the timer above closes the window.
    tabella_diretta(5);
    // Runs the pending deletions, so the QPointer is null if the window was freed with
    // deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Puts the recording interface back for the checks and the TearDown.
    installa_interfaccia(&*ui);
    EXPECT_EQ(titolo, "ARCHIVIO POMPE numero:5");
    EXPECT_FALSE(vista);
}
