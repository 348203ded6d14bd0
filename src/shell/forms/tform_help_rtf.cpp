/*
 * Shows an RTF help file read-only. carica reads and displays the file, or reports an error box
 * and returns false. inizia then places the window over the screen. apri_tform_help_rtf shows
 * nothing when loading fails.
 */
#include "shell/forms/tform_help_rtf.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/interfaccia_utente.h"
#include "base/rtf.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/testo_ricco_qt.h"
#include "shell/documentazione.h"

namespace idraven {

Tform_help_rtf::Tform_help_rtf(QWidget* parent) : QDialog(parent) {
    setObjectName("Tform_help_rtf");
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    BitBtn1 = new QPushButton("Esci", this);
    BitBtn1->setFont(carattere_qt("Times New Roman", 14));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

bool Tform_help_rtf::carica(const std::filesystem::path& percorso) {
    auto documento = carica_rtf(percorso);
    if (!documento) {
        ui().messaggio(tipo_messaggio::errore, "il file=" + percorso.string() + " non si legge!");
        return false;
    }
    mostra_documento_rtf(*RichEdit1, *documento);
    // The window title shows the full path of the loaded file.
    setWindowTitle(QString::fromStdString(" file:" + percorso.string()));
    return true;
}

void Tform_help_rtf::inizia(int larghezza, int altezza) {
    // The window covers the middle 80 % of the screen with a 10 % margin on each side. On 1920 x
    // 1080 it is 1536 x 864 at (192, 108).
    setGeometry(larghezza / 10, altezza / 10, larghezza * 8 / 10, altezza * 8 / 10);
    // The text box keeps 5 pixels around it and 60 at the bottom, where the 45-pixel button sits.
    RichEdit1->setGeometry(5, 5, width() - 10, height() - 60);
    BitBtn1->setGeometry(5, height() - 50, width() / 5, 45);
}

void apri_tform_help_rtf() {
    Tform_help_rtf form;
    // Loading runs before the layout, so an unreadable file returns without the form ever
    // appearing.
    if (!form.carica(risolvi_file_dati(cartella_documentazione, file_help))) return;
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    form.inizia(schermo.width(), schermo.height());
    form.exec();
}

}  // namespace idraven
