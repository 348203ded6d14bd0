// Printing the listings: the font is sized from the page so that 80 columns fit the
// printable width on any paper; the pager and the result viewer print that way.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>
#include <string>

#include "base/forms/tduallistdlg3.h"
#include "base/forms/toutput_rtf.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/visore.h"
#include "platform/qt/stampante_testo.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/pagine_pdf.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// "Courier New" and Liberation Mono, metric-compatible with it, advance every character
// by 600/1000 of the size.
constexpr double avanzamento_courier = 0.6;
constexpr double punti_per_mm = 72 / 25.4;

// A listing line of exactly 80 columns, figures up to the last one.
const std::string riga_80 = [] {
    std::string s;
    for (int i = 0; i < 8; ++i) s += "1234567890";
    return s;
}();

std::unique_ptr<QPrinter> stampante_pdf(QPageSize::PageSizeId foglio, QPageLayout::Orientation verso,
                                        QPrinter::PrinterMode modo, const std::filesystem::path& file) {
    auto p = std::make_unique<QPrinter>(modo);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(QString::fromStdString(file.string()));
    p->setPageSize(QPageSize(foglio));
    p->setPageOrientation(verso);
    return p;
}

// Every line of the printed layout within the page width; the number of lines of each block.
std::vector<int> righe_per_blocco(const QTextDocument& d, double larghezza) {
    std::vector<int> righe;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        for (int i = 0; i < l->lineCount(); ++i)
            EXPECT_LE(l->lineAt(i).naturalTextWidth(), larghezza + 0.01) << b.text().toStdString();
        righe.push_back(l->lineCount());
    }
    return righe;
}

}  // namespace

TEST(StampaTabulati, OttantaColonneNellaLarghezzaStampabileDiOgniFoglio) {
    struct caso {
        QPageSize::PageSizeId foglio;
        QPageLayout::Orientation verso;
        double larghezza_mm;  // of the paper
        double margine_mm;
    };
    const caso casi[] = {
        {QPageSize::A4, QPageLayout::Portrait, 210, 15},
        {QPageSize::A4, QPageLayout::Portrait, 210, 25},
        {QPageSize::A4, QPageLayout::Landscape, 297, 15},
        {QPageSize::A5, QPageLayout::Portrait, 148, 10},
        {QPageSize::Letter, QPageLayout::Portrait, 215.9, 15},
    };
    test::cartella_temporanea c;
    for (QPrinter::PrinterMode modo : {QPrinter::HighResolution, QPrinter::ScreenResolution})
        for (const caso& k : casi) {
            auto p = stampante_pdf(k.foglio, k.verso, modo, c / "prova.pdf");
            const QMarginsF margini(k.margine_mm, 10, k.margine_mm, 10);
            p->setPageMargins(margini, QPageLayout::Millimeter);
            for (double massimo : {10.0, 12.0, 16.0}) {
                const QFont f = carattere_stampa(*p, massimo);
                const std::string dove = std::to_string(static_cast<int>(k.larghezza_mm)) + " mm, margini " +
                                         std::to_string(static_cast<int>(k.margine_mm)) + ", massimo " +
                                         std::to_string(massimo) +
                                         (modo == QPrinter::HighResolution ? " hr" : "");
                EXPECT_EQ(f.family(), "Liberation Mono");
                const double larghezza = p->pageRect(QPrinter::DevicePixel).width();
                EXPECT_LE(QFontMetricsF(f, p.get()).horizontalAdvance(QString::fromStdString(riga_80)),
                          larghezza)
                    << dove;
                // the size from the paper and the font's advance, as large as fits (at screen
                // resolution the sizes are rounded to whole pixels, so only the fit holds)
                if (modo == QPrinter::HighResolution) {
                    const double punti_disponibili = (k.larghezza_mm - 2 * k.margine_mm) * punti_per_mm;
                    const double adatto = std::min(massimo, punti_disponibili / (80 * avanzamento_courier));
                    EXPECT_LE(f.pointSizeF(), adatto + 1e-9) << dove;
                    EXPECT_GT(f.pointSizeF(), adatto - 0.5) << dove;
                }
            }
        }
}

TEST(StampaTabulati, MarginiDoveLaStampanteNonNeHa) {
    test::cartella_temporanea c;
    auto p = stampante_pdf(QPageSize::A4, QPageLayout::Portrait, QPrinter::HighResolution, c / "m.pdf");
    p->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    imposta_margini_stampa(*p);
    EXPECT_EQ(p->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
    p->setPageMargins(QMarginsF(5, 8, 5, 8), QPageLayout::Millimeter);
    imposta_margini_stampa(*p);  // the user's margins stay
    EXPECT_EQ(p->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(5, 8, 5, 8));
}

class StampaFinestre : public test::progetto_pulito<> {
protected:
    test::ui_registrata ui;
    test::cartella_temporanea cartella;

    void SetUp() override {
        progetto_pulito::SetUp();
        azzera_tabulato(0);
    }
    void TearDown() override {
        azzera_tabulato(0);
        progetto_pulito::TearDown();
    }
};

// The pager's page of an 80-column table on A4 portrait: each line printed whole on one
// line of the sheet (at 12 points, the screen's size, the figures ran off the paper).
TEST_F(StampaFinestre, PaginatoreSuA4Verticale) {
    scrivi_tabella(
        "tubi", 3, [](std::uint16_t, stringa& r) { r = riga_80; },
        [](stringa& t, stringa& c, stringa& u) {
            t = "ARCHIVIO TUBAZIONI";
            c = riga_80;
            u = "      mm";
        });
    QPointer<TDualListDlg3> f = new TDualListDlg3();
    f->Inizia(1024, 768);
    ASSERT_EQ(f->RichEdit1->document()->blockCount(), 6);

    auto p = stampante_pdf(QPageSize::A4, QPageLayout::Portrait, QPrinter::HighResolution,
                           cartella / "pagina.pdf");
    p->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    std::unique_ptr<QTextDocument> d = documento_per_stampa(*p, *f->RichEdit1->document());
    EXPECT_EQ(righe_per_blocco(*d, p->width()), std::vector<int>(6, 1));
    const QFont corpo = d->lastBlock().begin().fragment().charFormat().font();
    EXPECT_LT(corpo.pointSizeF(), 12);
    EXPECT_GE(corpo.pointSizeF(), 10);
    // headings keep their style
    EXPECT_TRUE(d->firstBlock().begin().fragment().charFormat().font().bold());

    f->stampa_su(*p);
    EXPECT_EQ(test::pagine_pdf(cartella / "pagina.pdf"), 1);
    delete f.data();
}

// The viewer: the 80-column body fits; the larger styles keep their proportion to it and a
// long title wraps instead of running off the sheet.
TEST_F(StampaFinestre, VisoreSuA4Verticale) {
    const std::string titolo_lungo = "$" + std::string(79, 'T');
    const std::vector<std::string> righe = {"$CALCOLO RETE IDRICA", "%" + riga_80.substr(1), riga_80,
                                            "@" + riga_80.substr(1), titolo_lungo};
    tabulato_secondario = 1;
    num_righe_visore = 0;
    for (const auto& r : righe) righe_visore[++num_righe_visore] = r;
    QPointer<Toutput_rtf> f = new Toutput_rtf();
    f->inizia(1024, 768);

    int richieste = 0;
    f->scegli_stampante = [&](QPrinter& p) {
        ++richieste;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString((cartella / "visore.pdf").string()));
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
    f->vai_stampa();
    EXPECT_EQ(richieste, 1);
    EXPECT_EQ(test::pagine_pdf(cartella / "visore.pdf"), 1);

    auto p =
        stampante_pdf(QPageSize::A4, QPageLayout::Portrait, QPrinter::HighResolution, cartella / "v.pdf");
    std::unique_ptr<QTextDocument> d = documento_per_stampa(*p, *f->RichEdit1->document());
    EXPECT_EQ(righe_per_blocco(*d, p->width()), (std::vector<int>{1, 1, 1, 1, 2}));
    const double titolo = d->firstBlock().begin().fragment().charFormat().fontPointSize();
    const double corpo = d->findBlockByNumber(2).begin().fragment().charFormat().fontPointSize();
    EXPECT_NEAR(titolo / corpo, 18.0 / 12.0, 1e-6);
    delete f.data();
}
