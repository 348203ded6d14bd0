// Rich text documents (paragraphs of styled runs) in a Qt text area, and back.
#pragma once

#include <QTextCharFormat>
#include <QTextCursor>

#include "base/rtf.h"

class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

namespace idraven {

// The character format of a run: font, size, bold, italic and colour.
QTextCharFormat formato_tratto(const tratto_rtf& tratto);
// Adds a paragraph at the cursor: in the cursor's block when primo, else in a new block.
// A paragraph of one empty run keeps its style on the empty line.
void aggiungi_paragrafo_qt(QTextCursor& cursore, const paragrafo_rtf& paragrafo, bool primo);
// Replaces the text of the area with the document.
void mostra_documento_rtf(QTextEdit& area, const documento_rtf& documento);
void mostra_documento_rtf(QPlainTextEdit& area, const documento_rtf& documento);
// The text of a Qt document as paragraphs of runs; font families are given back by the
// names the program uses ("Courier New" for Liberation Mono ...).
documento_rtf documento_da_testo(const QTextDocument& testo);

}  // namespace idraven
