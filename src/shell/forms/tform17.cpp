/*
 * A modal software-update dialog sized to the primary screen. inizia lays out the box and two
 * buttons and reads the update list. If the list is read, it writes the list into the box through
 * esamina_aggiornamenti in mode 0, one line at a time through scrivi_riga_aggiornamento. The
 * download button runs esamina_aggiornamenti again in mode 1 with the same line writer. Afterwards
 * it stores the new version only when the last update was applied, turns the dialog into an
 * exit-only window and reports the outcome in a message.
 */
#include "shell/forms/tform17.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>

#include "base/interfaccia_utente.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "shell/web.h"

namespace idraven {

TForm17::TForm17(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm17");
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setReadOnly(true);
    BitBtn1 = new QPushButton("scarico i files di aggiornamento", this);
    BitBtn2 = new QPushButton("esco senza scaricare", this);
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { esegui_aggiornamenti(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm17::inizia(int larghezza, int altezza) {
    setGeometry(2, 2, larghezza, altezza);
    RichEdit1->setGeometry(0, 0, static_cast<int>(larghezza * 0.95), static_cast<int>(altezza * 0.8));
    RichEdit1->setFont(carattere_qt("Courier New", 12));
    const int y = RichEdit1->geometry().bottom() + 1, w = static_cast<int>(larghezza * 0.22),
              h = altezza / 12;
    BitBtn1->setGeometry(0, y, w, h);
    BitBtn2->setGeometry(BitBtn1->geometry().right() + 1 + 3, y, w, h);
    for (auto* b : {BitBtn1, BitBtn2}) b->setFont(carattere_qt("Times New Roman", 16));
    setWindowTitle("nuovi aggiornamenti software");
    RichEdit1->clear();
    // When the list cannot be read, the box stays empty but both buttons stay usable.
    if (!leggi_elenco_aggiornamenti()) return;
    esamina_aggiornamenti(0, [this](const std::string& r) { scrivi_riga_aggiornamento(r); });
}

void TForm17::scrivi_riga_aggiornamento(const std::string& riga) {
    QTextCursor cursore(RichEdit1->document());
    cursore.movePosition(QTextCursor::End);
    // A new block opens only after existing text, so the first line does not sit under an empty
    // paragraph.
    if (!RichEdit1->document()->isEmpty()) cursore.insertBlock();
    QTextCharFormat formato;
    QString testo = QString::fromStdString(riga);
    // Only the first character is treated as a mark; for example "&errore" is written as "errore"
    // in red, and "%%x" keeps one "%".
    if (riga.starts_with('%')) {
        formato.setFontWeight(QFont::Bold);
        formato.setFontItalic(true);
        formato.setFontPointSize(12);
        testo.remove(0, 1);
    } else if (riga.starts_with('&')) {
        formato.setForeground(QColor(255, 0, 0));
        formato.setFontPointSize(12);
        testo.remove(0, 1);
    }
    cursore.insertText(testo, formato);
}

void TForm17::esegui_aggiornamenti() {
    RichEdit1->clear();
    esamina_aggiornamenti(1, [this](const std::string& r) {
        scrivi_riga_aggiornamento(r);
        // The box repaints after each line while the download runs, and user input stays queued so
        // no button can be pressed in the middle.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    const bool applicato = esito_ultimo_aggiornamento.applicato;
    // The version number is written only for an applied update; a failed one leaves it unchanged
    // and ends in a warning instead of information.
    if (applicato) scrivi_nuova_versione(versione_massima);
    BitBtn2->setText("Uscita");
    BitBtn1->hide();
    ui().messaggio(applicato ? tipo_messaggio::informazione : tipo_messaggio::avvertimento,
                   messaggio_esito_aggiornamento());
}

void apri_tform17() {
    TForm17 form;
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    form.inizia(schermo.width(), schermo.height());
    form.exec();
}

}  // namespace idraven
