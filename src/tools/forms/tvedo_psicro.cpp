/*
 * Shows the lines of a psychrometric calculation in a fixed-width text area and lets them be
 * printed or saved as rich text. mostra_righe fills the area, and both the print and the save
 * button work from its QTextDocument, so they output what is on screen. inzia, run on each show
 * requested by the program, sizes the window to the screen and places the area with a row of three
 * buttons under it.
 */
#include "tools/forms/tvedo_psicro.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <filesystem>

#include "base/interfaccia_utente.h"
#include "base/rtf.h"
#include "base/schermo.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/stampante_testo.h"
#include "platform/qt/testo_ricco_qt.h"

namespace idraven {

Tvedo_psicro::Tvedo_psicro(QWidget* parent) : QDialog(parent) {
    setObjectName("Tvedo_psicro");
    setAttribute(Qt::WA_DeleteOnClose);
    RichEdit1 = new QTextEdit(this);
    // No wrapping and a fixed-width font keep tabulated columns aligned; long lines scroll
    // sideways instead.
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->setFont(carattere_qt("Courier New", 12));
    BitBtn1 = new QPushButton("&Stampa", this);
    BitBtn2 = new QPushButton("&Uscita", this);
    BitBtn3 = new QPushButton("SALVA SU FILE WORD", this);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) b->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { close(); }));
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { salva(); }));
    // By default the printer is chosen through conferma_stampante, and BitBtn1Click prints only
    // when that returns true.
    scegli_stampante = [this](QPrinter& stampante) { return conferma_stampante(stampante, this); };
}

void Tvedo_psicro::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inzia(); });
}

void Tvedo_psicro::inzia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inzia(schermo.width(), schermo.height());
}

void Tvedo_psicro::inzia(int SW, int SH) {
    setGeometry(0, 0, SW, SH);
    setWindowTitle("dati di calcolo");
    // screens narrower than 800 take the sizes of 800
    const int base = SW > 800 ? 12 : 10;
    RichEdit1->setGeometry(2, static_cast<int>(0.01 * SH), static_cast<int>(0.95 * SW),
                           static_cast<int>(0.75 * SH));
    QFont f = RichEdit1->font();
    // The text area gets base+5 points, 17 or 15, while the buttons get base; the font family set
    // in the constructor is kept.
    f.setPointSize(base + 5);
    RichEdit1->setFont(f);
    // Buttons are a quarter of the width, start at 12% of it and sit 5 pixels apart, 3 pixels
    // under the area: with SW=1000 they are at x=120, 375 and 630, the last ending at 880.
    const int bw = static_cast<int>(0.25 * SW), bh = static_cast<int>(0.05 * SH);
    const int y = RichEdit1->y() + RichEdit1->height() + 3;
    int x = static_cast<int>(0.12 * SW);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) {
        b->setGeometry(x, y, bw, bh);
        b->setFont(carattere_qt("Times New Roman", base));
        x += bw + 5;
    }
}

void Tvedo_psicro::mostra_righe(const std::vector<std::string>& righe) {
    RichEdit1->clear();
    // a line the calculation cannot stand behind ("@") in red
    QTextCursor cursore(RichEdit1->document());
    QTextCharFormat normale, rosso;
    rosso.setForeground(Qt::red);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        // After clear the document already holds one empty block, so a block is added only before
        // the second and later lines: n lines give n paragraphs.
        if (i > 0) cursore.insertBlock();
        const bool avviso = !righe[i].empty() && righe[i].front() == '@';
        cursore.insertText(QString::fromStdString(righe[i]), avviso ? rosso : normale);
    }
    // the page opens at its first line and column: a long message shows its start
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit1->ensureCursorVisible();
}

void Tvedo_psicro::BitBtn1Click() {
    QPrinter stampante(QPrinter::HighResolution);
    // An unset chooser prints nothing, and so does a cancelled one.
    if (scegli_stampante && scegli_stampante(stampante)) stampa_su(stampante);
}

void Tvedo_psicro::stampa_su(QPrinter& stampante) {
    stampante.setDocName(QString());
    stampa_documento_testo(stampante, *RichEdit1->document());
}

void Tvedo_psicro::salva() {
    const auto nome = ui().chiedi_file_da_salvare("", "rtf (*.rtf)|*.rtf", "", "");
    // No name, or an empty one, saves nothing.
    if (!nome || nome->empty()) return;
    salva_rtf(std::filesystem::path(*nome), documento_da_testo(*RichEdit1->document()));
}

}  // namespace idraven
