// The page window of the text pages and the text window, driven offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "base/avvio_programma.h"
#include "base/forms/tform6.h"
#include "base/forms/tutil_form.h"
#include "base/pagina.h"
#include "base/tabulato.h"
#include "base/utility_form.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/pagine_pdf.h"

using namespace idraven;

// mostra_pagina_testo is expected to run an event loop while the page is open, so this zero-delay
// timer fires with the Tform6 as the active modal widget. The timer copies the title and the
// lines, then clicks BitBtn1 to close the form. The captured values are read only after the call
// returns.
TEST(PaginaTesto, PaginaDiProgettiInUnaFinestraModaleCheSiLibera) {
    leggi_progetti_txt(test::cartella_eseguibile() / "sistema" / "progetti.txt");
    QPointer<QWidget> vista;
    QString titolo;
    QStringList righe;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<Tform6*>(QApplication::activeModalWidget());
        vista = f;
        // With no modal Tform6 the lambda does nothing, so the title and line-count checks fail
        // instead of clicking into a null form.
        if (!f) return;
        titolo = f->windowTitle();
        righe = f->Memo1->toPlainText().split('\n');
        f->BitBtn1->click();
    });
    mostra_pagina_testo(1);
    // Runs pending deferred deletions, so a form released with deleteLater is destroyed now and
    // the QPointer below reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(titolo, "NOTE ALLA TABELLA TUBAZIONI DI SCARICO");
    // Splitting on '\n' gives one entry per text line. The notes for page 1 hold exactly 25 lines,
    // the first and last checked next.
    ASSERT_EQ(righe.size(), 25);
    EXPECT_EQ(righe.front(), "tipo: coll = collettore, colo = colonna");
    EXPECT_EQ(righe.back(), "WC (utenza con almeno le unità di un WC).");
    EXPECT_FALSE(vista);
}

TEST(PaginaTesto, DisposizioneEStampaDiTutteLeRighe) {
    // Both num_righe_pagina and righe_tabulato are globals that the form reads. righe_tabulato is
    // filled from index 1, so 200 entries fill 1..200.
    num_righe_pagina = 200;  // more lines than the area shows
    for (int i = 1; i <= 200; ++i) righe_tabulato[i] = "riga " + std::to_string(i);
    QPointer<Tform6> f = new Tform6();
    f->inizia(1024, 768);
    EXPECT_EQ(f->pos(), QPoint(0, 0));
    // The panel is 95 % of 1024 (972.8, truncated to 972) by 80 % of 768 (614.4, truncated to
    // 614), at a 5-pixel margin.
    EXPECT_EQ(f->Panel1->geometry(), QRect(5, 5, 972, 614));  // 95 % x 80 %
    EXPECT_EQ(f->Memo1->geometry(), QRect(0, 0, 972, 614));
    EXPECT_TRUE(f->Memo1->isReadOnly());
    EXPECT_EQ(f->Memo1->font().family(), "Liberation Mono");
    EXPECT_EQ(f->Memo1->font().pointSize(), 12);
    EXPECT_EQ(f->BitBtn1->text(), "&ESCI");
    EXPECT_EQ(f->BitBtn1->geometry(), QRect(512, 652, 146, 46));
    EXPECT_EQ(f->BitBtn2->text(), "stampa");
    EXPECT_EQ(f->BitBtn2->geometry(), QRect(256, 652, 146, 46));
    // One block per tabulato line: the form puts each of the 200 lines in its own paragraph.
    EXPECT_EQ(f->Memo1->blockCount(), 200);

    test::cartella_temporanea c;
    QPrinter stampante;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(QString::fromStdString((c / "pagina.pdf").string()));
    // stampa_su returns the pages it printed. The PDF's own page count must agree with that
    // number.
    const int pagine = f->stampa_su(stampante);
    EXPECT_GE(pagine, 2);
    EXPECT_EQ(test::pagine_pdf(c / "pagina.pdf"), pagine);

    // Memo1 still holds 200 blocks, yet one page is expected. The printed length therefore follows
    // num_righe_pagina, not the memo's contents.
    num_righe_pagina = 14;
    stampante.setOutputFileName(QString::fromStdString((c / "breve.pdf").string()));
    EXPECT_EQ(f->stampa_su(stampante), 1);
    EXPECT_EQ(test::pagine_pdf(c / "breve.pdf"), 1);
    delete f.data();
    // The global is reset so later tests start with an empty page.
    num_righe_pagina = 0;
}

TEST(FinestraTesto, DisposizioneRigheEStampa) {
    Tutil_form f;
    f.disponi(1024, 768);
    // The edit takes the full width and 75 % of 768 (576) pixels of height.
    EXPECT_EQ(f.RichEdit1->geometry(), QRect(0, 0, 1024, 576));
    EXPECT_EQ(f.RichEdit1->font().family(), "Liberation Mono");
    EXPECT_EQ(f.RichEdit1->font().pointSize(), 12);
    // Buttons start 10 pixels below the edit (586). Each is 204 wide (20 % of 1024 is 204.8) and
    // 76 high (10 % of 768 is 76.8). The second starts at 204 + 10 = 214.
    EXPECT_EQ(f.BitBtn1->geometry(), QRect(0, 586, 204, 76));
    EXPECT_EQ(f.BitBtn2->geometry(), QRect(214, 586, 204, 76));

    // The free function reaches f without being passed it. Lines are joined by '\n' with no
    // trailing newline.
    scrivi_riga_finestra_testo("prima riga");
    scrivi_riga_finestra_testo("seconda riga");
    EXPECT_EQ(f.RichEdit1->toPlainText(), "prima riga\nseconda riga");

    test::cartella_temporanea c;
    QPrinter stampante;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(QString::fromStdString((c / "testo.pdf").string()));
    // Two short lines print on a single page.
    f.stampa_su(stampante);
    EXPECT_EQ(test::pagine_pdf(c / "testo.pdf"), 1);
}
