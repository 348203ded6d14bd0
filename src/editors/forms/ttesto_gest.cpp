/*
 * Edits the archive text file of kind tipo_testo as plain lines in a modal dialog. The constructor
 * builds a non-wrapping plain-text box and two buttons. Each show the program requests runs
 * inizia, which sizes the form from its screen, sets the caption and loads the file's lines.
 * Saving splits the box into lines and closes with accept only when salva_testo_gest succeeds; the
 * other button rejects.
 */
#include "editors/forms/ttesto_gest.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>

#include "base/schermo.h"
#include "editors/testo_gest.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"

namespace idraven {

Ttesto_gest::Ttesto_gest(QWidget* parent) : QDialog(parent) {
    setObjectName("Ttesto_gest");
    // The form is freed when it closes, which is why apri_ttesto_gest creates it with new and
    // never deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->setFont(carattere_qt("Times New Roman", 12));
    OKButton = new QPushButton("&Esci senza salvare", this);
    BitBtn1 = new QPushButton("&SALVA,ELABORA,ESCI", this);
    // Neither button becomes the dialog's default, so Return does not trigger saving or leaving.
    for (QPushButton* b : {OKButton, BitBtn1}) b->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, protetta([this] { vai_uscita(); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { salva_esci(); }));
}

void Ttesto_gest::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous shows come from the window system, for example restoring a minimised window;
    // skipping them keeps unsaved edits from being reloaded over.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Ttesto_gest::inizia() {
    // Screen size comes from the form's screen, then the primary screen, then the
    // larghezza_schermo and altezza_schermo values when no screen is known.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    disponi(schermo.width(), schermo.height());
    setWindowTitle(QString::fromStdString(titolo_testo_gest(tipo_testo)));
    OKButton->setText("&Esci senza salvare");
    // Kind 20 gets its caption, but no file is loaded, and the box keeps the text it already
    // holds.
    if (tipo_testo == 20) return;
    RichEdit1->clear();
    QStringList righe;
    for (const std::string& r : carica_testo_gest(tipo_testo)) righe << QString::fromStdString(r);
    RichEdit1->setPlainText(righe.join('\n'));
}

void Ttesto_gest::disponi(int SW, int SH) {
    // On a 1920x1080 screen the form is 960x756 at (768,216), the text box is 567 high, and the
    // buttons are 192x75 at y=577.
    const int w = static_cast<int>(0.5 * SW), h = static_cast<int>(0.7 * SH);
    setGeometry(static_cast<int>(0.4 * SW), static_cast<int>(0.2 * SH), w, h);
    const int ht = static_cast<int>(0.75 * h);
    RichEdit1->setGeometry(0, 0, w, ht);
    const int wb = static_cast<int>(0.2 * w), hb = static_cast<int>(0.1 * h);
    OKButton->setGeometry(0, ht + 10, wb, hb);
    BitBtn1->setGeometry(wb + 5, ht + 10, wb, hb);
}

void Ttesto_gest::vai_uscita() { reject(); }

void Ttesto_gest::salva_esci() {
    std::vector<std::string> righe;
    // A trailing newline is kept as a last empty line: "a\n" splits into "a" and "", so two lines
    // are saved.
    const QStringList testo = RichEdit1->toPlainText().split('\n');
    // an empty text is a file of no lines
    if (!(testo.size() == 1 && testo.front().isEmpty()))
        for (const QString& r : testo) righe.push_back(r.toStdString());
    // When saving fails the dialog stays open with the text as edited.
    if (salva_testo_gest(tipo_testo, righe)) accept();
}

void apri_ttesto_gest() {
    auto* form = new Ttesto_gest;
    // The call blocks until the dialog closes.
    form->exec();
}

}  // namespace idraven
