/*
 * Shows the chart by drawing the current painter into an off-screen image the size of the screen,
 * which paintEvent then copies onto the window. A program-issued show event calls inizia, which
 * sizes the window, places the buttons, makes a new image and calls ridisegna. Printing and the
 * DXF export both end with a redraw. Each button's slot is wrapped by protetta.
 */
#include "tools/forms/tform_grafica.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "base/errori.h"
#include "base/schermo.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/dispositivo_qt.h"
#include "platform/qt/stampante_testo.h"
#include "tools/assi_grafica.h"

namespace idraven {

TForm_grafica::TForm_grafica(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm_grafica");
    // Closing deletes the window, which is why apri_tform_grafica holds it through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowTitle("  ");
    setFont(carattere_qt("Times New Roman", 10, true, true));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    Button1 = new QPushButton("continua", this);
    BitBtn2 = new QPushButton("STAMPA", this);
    BitBtn1 = new QPushButton("dxf", this);
    for (QPushButton* b : {Button1, BitBtn2, BitBtn1}) b->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, protetta([this] { termina(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { stampagrafico(); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { vai_dxf(); }));

    // By default the printer dialog decides. A false result skips printing in stampagrafico.
    scegli_stampante = [this](QPrinter& stampante) { return conferma_stampante(stampante, this); };
}

void TForm_grafica::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Only show events issued by the program, such as exec(), rerun the layout. Spontaneous ones
    // coming from the window system leave the current image alone.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void TForm_grafica::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, tela_);
}

void TForm_grafica::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // If the window has no screen, the primary screen is used. If there is no screen at all, the
    // fixed fallback size is used.
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void TForm_grafica::inizia(int SW, int SH) {
    setGeometry(0, 0, SW, SH);
    // Each button is an eighth of the width, with 10 px between buttons, 53 px above the bottom
    // edge. With SW = 1024 the buttons are 128 wide at x = 10, 148 and 286.
    const int bw = SW / 8, bh = 30;
    int x = 10;
    for (QPushButton* b : {Button1, BitBtn2, BitBtn1}) {
        b->show();
        b->setGeometry(x, SH - 53, bw, bh);
        x += bw + 10;
    }
    // A fresh image on each activation keeps the canvas the size of the window. The old drawing is
    // discarded.
    tela_ = QImage(SW, SH, QImage::Format_RGB32);
    ridisegna();
}

void TForm_grafica::ridisegna() {
    tela_.fill(Qt::white);
    {
        dispositivo_immagine_qt d(tela_);
        disegna_su_finestra_grafica(d);
    }
    update();
}

void TForm_grafica::termina() { close(); }

void TForm_grafica::stampagrafico() {
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPageOrientation(QPageLayout::Landscape);
    // Prints only when a chooser is set and it accepts. The redraw runs either way.
    if (scegli_stampante && scegli_stampante(stampante)) stampa_su(stampante);
    ridisegna();
}

void TForm_grafica::stampa_su(QPrinter& stampante) {
    QPainter pittore;
    // A printer that cannot start painting becomes an exception, which the button's protetta
    // wrapper receives.
    if (!pittore.begin(&stampante)) throw errore_file("Impossibile aprire la stampante");
    {
        dispositivo_qt d(pittore);
        stampa_grafica(d);
    }
    pittore.end();
}

void TForm_grafica::vai_dxf() {
    faidxf();
    ridisegna();
}

void apri_tform_grafica() {
    // The QPointer tracks the window, which deletes itself when closed.
    QPointer<TForm_grafica> form = new TForm_grafica();
    form->exec();
}

}  // namespace idraven
