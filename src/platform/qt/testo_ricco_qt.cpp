/*
 * Converts the program's rich text (documents of paragraphs, paragraphs of styled runs) to and
 * from Qt text documents. When writing, each run becomes a character format and each paragraph a
 * block. When reading, blocks and fragments turn back into runs: neighbours with equal style
 * merge, and an empty line keeps one styled run. A "\n" inside a run travels as Qt's line
 * separator, so it never starts a new paragraph.
 */
#include "platform/qt/testo_ricco_qt.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/qt/caratteri_qt.h"

namespace idraven {

namespace {

// The name the program gives an installed family.
std::string nome_carattere(const QString& famiglia) {
    // Other families keep their installed name, with its original case and spaces.
    QString f = famiglia.trimmed().toLower();
    if (f == "liberation mono") return "Courier New";
    if (f == "liberation serif") return "Times New Roman";
    if (f == "liberation sans") return "Arial";
    return famiglia.toStdString();
}

tratto_rtf tratto_da_formato(const QTextCharFormat& formato, const QFont& predefinito) {
    tratto_rtf t;
    QStringList famiglie = formato.fontFamilies().toStringList();
    t.carattere = nome_carattere(famiglie.isEmpty() ? predefinito.family() : famiglie.front());
    // A format without its own size takes the default font's size. Any weight from Bold up counts
    // as bold.
    t.punti = formato.fontPointSize() > 0 ? formato.fontPointSize() : predefinito.pointSizeF();
    t.grassetto = formato.fontWeight() >= QFont::Bold;
    t.corsivo = formato.fontItalic();
    // Packed as 0xRRGGBB: red 255, green 128, blue 0 give 0xFF8000. With no brush set, tinta keeps
    // its default.
    if (formato.foreground().style() != Qt::NoBrush) {
        QColor c = formato.foreground().color();
        t.tinta = static_cast<colore>((c.red() << 16) | (c.green() << 8) | c.blue());
    }
    return t;
}

QString testo_qt(const std::string& testo) {
    QString t = QString::fromStdString(testo);
    t.replace('\n', QChar::LineSeparator);
    return t;
}

}  // namespace

QTextCharFormat formato_tratto(const tratto_rtf& tratto) {
    QTextCharFormat f;
    f.setFontFamilies({famiglia_carattere(tratto.carattere)});
    f.setFontPointSize(tratto.punti);
    f.setFontWeight(tratto.grassetto ? QFont::Bold : QFont::Normal);
    f.setFontItalic(tratto.corsivo);
    f.setForeground(colore_qt(tratto.tinta));
    return f;
}

void aggiungi_paragrafo_qt(QTextCursor& cursore, const paragrafo_rtf& paragrafo, bool primo) {
    // The first paragraph restyles the block already in the document instead of inserting one, so
    // the text does not open with an empty line.
    QTextCharFormat formato_blocco =
        paragrafo.empty() ? cursore.blockCharFormat() : formato_tratto(paragrafo.front());
    if (primo)
        cursore.setBlockCharFormat(formato_blocco);
    else
        cursore.insertBlock(cursore.blockFormat(), formato_blocco);
    for (const auto& tratto : paragrafo)
        if (!tratto.testo.empty()) cursore.insertText(testo_qt(tratto.testo), formato_tratto(tratto));
}

namespace {

// The paragraphs of the document added to an empty text.
void scrivi_documento_rtf(QTextDocument& testo, const documento_rtf& documento) {
    // One edit block, so the whole document is a single undo step.
    QTextCursor cursore(&testo);
    cursore.beginEditBlock();
    bool primo = true;
    for (const auto& paragrafo : documento.paragrafi) {
        aggiungi_paragrafo_qt(cursore, paragrafo, primo);
        primo = false;
    }
    cursore.endEditBlock();
}

}  // namespace

void mostra_documento_rtf(QTextEdit& area, const documento_rtf& documento) {
    area.clear();
    scrivi_documento_rtf(*area.document(), documento);
}

void mostra_documento_rtf(QPlainTextEdit& area, const documento_rtf& documento) {
    area.clear();
    scrivi_documento_rtf(*area.document(), documento);
}

documento_rtf documento_da_testo(const QTextDocument& testo) {
    documento_rtf documento;
    const QFont predefinito = testo.defaultFont();
    for (QTextBlock blocco = testo.begin(); blocco.isValid(); blocco = blocco.next()) {
        paragrafo_rtf paragrafo;
        for (auto it = blocco.begin(); !it.atEnd(); ++it) {
            QTextFragment frammento = it.fragment();
            if (!frammento.isValid()) continue;
            QString t = frammento.text();
            t.replace(QChar::LineSeparator, '\n');
            // Embedded objects are dropped, and a fragment left empty adds nothing.
            t.remove(QChar::ObjectReplacementCharacter);
            if (t.isEmpty()) continue;
            tratto_rtf tratto = tratto_da_formato(frammento.charFormat(), predefinito);
            tratto.testo = t.toStdString();
            if (!paragrafo.empty()) {
                tratto_rtf& ultimo = paragrafo.back();
                // Neighbouring runs equal in all five style fields merge into one, for example
                // fragments that differ only in a property the model does not keep.
                if (ultimo.carattere == tratto.carattere && ultimo.punti == tratto.punti &&
                    ultimo.grassetto == tratto.grassetto && ultimo.corsivo == tratto.corsivo &&
                    ultimo.tinta == tratto.tinta) {
                    ultimo.testo += tratto.testo;
                    continue;
                }
            }
            paragrafo.push_back(tratto);
        }
        // an empty line keeps its style, so that it keeps its height
        if (paragrafo.empty() && blocco.length() <= 1) {
            tratto_rtf vuoto = tratto_da_formato(blocco.charFormat(), predefinito);
            paragrafo.push_back(vuoto);
        }
        documento.paragrafi.push_back(paragrafo);
    }
    return documento;
}

}  // namespace idraven
