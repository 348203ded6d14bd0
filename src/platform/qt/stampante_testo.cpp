/*
 * Prints listings and text windows. For a listing, it sizes Courier New so that a number of
 * columns fits the printable width, then draws the lines page by page. For a text window, it
 * clones the document and scales every font size by one factor taken from its most used font. It
 * then lays the copy out on the printer's page, leaving room for a page number at the foot, and
 * paints the chosen page range. Both paths first set default margins, and both raise errore_file
 * when the printer cannot be opened.
 */
#include "platform/qt/stampante_testo.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "base/errori.h"
#include "platform/qt/caratteri_qt.h"

namespace idraven {

// The dialog writes the user's choices, page range included, into the printer.
bool conferma_stampante(QPrinter& stampante, QWidget* padre) {
    QPrintDialog dialogo(&stampante, padre);
    return dialogo.exec() == QDialog::Accepted;
}

namespace {

// The width of the printable area in device pixels.
double larghezza_stampabile(QPrinter& stampante) { return stampante.pageRect(QPrinter::DevicePixel).width(); }

// Measured on the printer as the device, so the result is in the same pixels as the width it is
// compared with.
double larghezza_colonne(QPrinter& stampante, QFont carattere, double punti, int colonne) {
    carattere.setPointSizeF(punti);
    return QFontMetricsF(carattere, &stampante).horizontalAdvance(QString(colonne, QLatin1Char('0')));
}

// The font of a run as it is drawn: what its format leaves unset comes from the document.
QFont carattere_effettivo(const QTextCharFormat& formato, const QFont& predefinito) {
    return formato.font().resolve(predefinito);
}

// The body text of a document: the font that most of its characters use.
QFont carattere_prevalente(const QTextDocument& documento) {
    // Characters are counted per (family, size) pair. On a tie, max_element keeps the first pair
    // in map order. A document without fragments falls back to its default font.
    std::map<std::pair<QString, double>, long> caratteri;
    std::map<std::pair<QString, double>, QFont> fonti;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QFont c = carattere_effettivo(f.charFormat(), documento.defaultFont());
            const std::pair<QString, double> chiave{c.family(), c.pointSizeF()};
            caratteri[chiave] += f.length();
            fonti.emplace(chiave, c);
        }
    if (caratteri.empty()) return documento.defaultFont();
    auto prevalente = std::max_element(caratteri.begin(), caratteri.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return fonti.at(prevalente->first);
}

// Only the size is set, so merging this format keeps family, weight and colour. A font with no
// point size (pointSizeF not positive) gets an empty format and stays as it is.
QTextCharFormat formato_scalato(const QFont& effettivo, double fattore) {
    QTextCharFormat f;
    if (effettivo.pointSizeF() > 0) f.setFontPointSize(effettivo.pointSizeF() * fattore);
    return f;
}

}  // namespace

// Margins that the printer or the user has set are kept.
void imposta_margini_stampa(QPrinter& stampante) {
    const QMarginsF m = stampante.pageLayout().margins(QPageLayout::Millimeter);
    if (m.left() == 0 && m.right() == 0 && m.top() == 0 && m.bottom() == 0)
        stampante.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

double punti_per_colonne(QPrinter& stampante, const QFont& carattere, double larghezza, double punti_massimi,
                         int colonne) {
    double punti = punti_massimi;
    const double alla_massima = larghezza_colonne(stampante, carattere, punti, colonne);
    if (alla_massima <= larghezza) return punti;
    // Example: a 10 pt maximum, a width of 3000 px, and 4000 px measured at 10 pt give
    // floor(2·10·3000/4000)/2 = 7.5 pt. The size never goes below 0.5 pt.
    punti = std::max(0.5, std::floor(2 * punti_massimi * larghezza / alla_massima) / 2);
    // hinting can round the widths up: half a point less until the columns fit
    while (punti > 0.5 && larghezza_colonne(stampante, carattere, punti, colonne) > larghezza) punti -= 0.5;
    return punti;
}

QFont carattere_stampa(QPrinter& stampante, double punti_massimi, int colonne) {
    QFont c = carattere_qt("courier new", 0);
    c.setPointSizeF(punti_per_colonne(stampante, c, larghezza_stampabile(stampante), punti_massimi, colonne));
    return c;
}

int stampa_righe_testo(QPrinter& stampante, const std::vector<std::string>& righe) {
    imposta_margini_stampa(stampante);
    const QFont carattere = carattere_stampa(stampante, 10);
    QPainter pittore;
    if (!pittore.begin(&stampante)) throw errore_file("impossibile aprire la stampante");
    pittore.setFont(carattere);
    const QFontMetrics misure = pittore.fontMetrics();
    const int passo = misure.lineSpacing();
    const int altezza = pittore.viewport().height();
    int pagine = 1;
    int y = 0;
    for (const std::string& riga : righe) {
        // A new page starts only after something is on the current one, so a line taller than the
        // page never produces empty pages.
        if (y > 0 && y + passo > altezza) {
            stampante.newPage();
            ++pagine;
            y = 0;
        }
        pittore.drawText(0, y + misure.ascent(), QString::fromStdString(riga));
        y += passo;
    }
    pittore.end();
    return pagine;
}

std::unique_ptr<QTextDocument> documento_per_stampa(QPrinter& stampante, const QTextDocument& documento,
                                                    int colonne) {
    imposta_margini_stampa(stampante);
    // The caller's document is left untouched. The copy is laid out on the printer, with no
    // document or frame margin, so that the whole page size is used for text.
    std::unique_ptr<QTextDocument> copia(documento.clone());
    copia->setDefaultFont(documento.defaultFont());
    copia->documentLayout()->setPaintDevice(&stampante);
    copia->setDocumentMargin(0);
    QTextFrameFormat cornice = copia->rootFrame()->frameFormat();
    cornice.setMargin(0);
    copia->rootFrame()->setFrameFormat(cornice);
    QTextOption opzioni = copia->defaultTextOption();
    // A word longer than the line breaks instead of running off the page.
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copia->setDefaultTextOption(opzioni);

    // one factor for every size, from the body text
    const QFont corpo = carattere_prevalente(*copia);
    const double larghezza = stampante.width();
    double fattore = 1;
    // Example: a 12 pt body that fits only at 9 pt gives a factor of 0.75.
    if (corpo.pointSizeF() > 0)
        fattore =
            punti_per_colonne(stampante, corpo, larghezza, corpo.pointSizeF(), colonne) / corpo.pointSizeF();

    if (fattore != 1) {
        const QFont predefinito = copia->defaultFont();
        struct tratto {
            int inizio, fine;
            QTextCharFormat formato;
        };
        // Formats are collected in one pass and merged in a second, so the iteration never walks a
        // document that is being edited.
        std::vector<tratto> tratti;
        std::vector<std::pair<int, QTextCharFormat>> blocchi;
        for (QTextBlock b = copia->begin(); b.isValid(); b = b.next()) {
            // The block's char format is scaled too, so an empty line shrinks with its neighbours.
            blocchi.emplace_back(b.position(),
                                 formato_scalato(carattere_effettivo(b.charFormat(), predefinito), fattore));
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                tratti.push_back(
                    {f.position(), f.position() + f.length(),
                     formato_scalato(carattere_effettivo(f.charFormat(), predefinito), fattore)});
            }
        }
        QTextCursor cursore(copia.get());
        cursore.beginEditBlock();
        for (const auto& [posizione, formato] : blocchi) {
            cursore.setPosition(posizione);
            cursore.mergeBlockCharFormat(formato);
        }
        for (const tratto& t : tratti) {
            cursore.setPosition(t.inizio);
            cursore.setPosition(t.fine, QTextCursor::KeepAnchor);
            cursore.mergeCharFormat(t.formato);
        }
        cursore.endEditBlock();
        // The default font is scaled as well; it governs text without a size of its own and the
        // page number.
        QFont scalato = predefinito;
        if (predefinito.pointSizeF() > 0) scalato.setPointSizeF(predefinito.pointSizeF() * fattore);
        copia->setDefaultFont(scalato);
    }

    // the foot of the page holds its number
    const double piede = 2 * QFontMetricsF(copia->defaultFont(), &stampante).lineSpacing();
    copia->setPageSize(QSizeF(larghezza, std::max(1.0, stampante.height() - piede)));
    return copia;
}

int stampa_documento_testo(QPrinter& stampante, const QTextDocument& documento) {
    std::unique_ptr<QTextDocument> copia = documento_per_stampa(stampante, documento);
    const QSizeF pagina = copia->pageSize();
    // With no range chosen (fromPage 0) all pages print. Otherwise the range is clamped: for 10
    // pages and a range of 8–15, pages 8 to 10 print. toPage 0 means up to the end.
    const int totale = std::max(1, copia->pageCount());
    int primo = 1;
    int ultimo = totale;
    if (stampante.fromPage() > 0) {
        primo = std::clamp(stampante.fromPage(), 1, totale);
        ultimo = std::clamp(stampante.toPage() > 0 ? stampante.toPage() : totale, primo, totale);
    }

    QPainter pittore;
    if (!pittore.begin(&stampante)) throw errore_file("impossibile aprire la stampante");
    pittore.setFont(copia->defaultFont());
    const QFontMetricsF misure(copia->defaultFont(), &stampante);
    for (int p = primo; p <= ultimo; ++p) {
        if (p > primo) stampante.newPage();
        // The layout is one tall strip of pages. Page p is the band that starts at (p-1) times the
        // page height, moved to the top and clipped to itself.
        const QRectF area(0, (p - 1) * pagina.height(), pagina.width(), pagina.height());
        pittore.save();
        pittore.translate(0, -area.top());
        pittore.setClipRect(area);
        QAbstractTextDocumentLayout::PaintContext contesto;
        contesto.clip = area;
        // Text without a colour of its own prints black, whatever the screen palette.
        contesto.palette.setColor(QPalette::Text, Qt::black);
        copia->documentLayout()->draw(&pittore, contesto);
        pittore.restore();
        const QString numero = QString::number(p);
        // Right-aligned, one descent above the bottom, inside the space reserved by piede.
        pittore.drawText(
            QPointF(pagina.width() - misure.horizontalAdvance(numero), stampante.height() - misure.descent()),
            numero);
    }
    pittore.end();
    return ultimo - primo + 1;
}

}  // namespace idraven
