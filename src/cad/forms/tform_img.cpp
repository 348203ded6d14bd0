/*
 * Shows the double-line schema of the project's .exp file in a borderless full-screen window. The
 * schema is drawn into the off-screen image tela, and paintEvent only copies that image. A show
 * the program asks for runs inizia, which reads and fits the file and draws it. Each key becomes a
 * virtual key, and the outcome of schema.sposta_sx picks closing, printing, redrawing or nothing.
 * Mouse moves write the pointer position into tela, and every handler's work runs inside
 * esegui_protetto.
 */
#include "cad/forms/tform_img.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>

#include "base/errori.h"
#include "base/modello_rete.h"
#include "base/tasti_virtuali.h"
#include "cad/file_exp.h"
#include "platform/qt/dispositivo_qt.h"
#include "platform/qt/stampante_testo.h"

namespace idraven {

TForm_img::TForm_img(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
    setObjectName("TForm_img");
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TForm_img::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A show that comes from the window system, such as a restore, keeps the picture. Only a show
    // the program asks for reads the file again and redraws.
    if (evento->spontaneous()) return;
    esegui_protetto([this] {
        QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        const QSize schermo = s ? s->size() : QSize(1024, 768);
        inizia(schermo.width(), schermo.height());
    });
}

void TForm_img::inizia(int W, int H) {
    schema.modo_etichette = 1;
    setGeometry(0, 0, W, H);
    setWindowTitle(QString::fromUtf8(titolo_tform_img));
    tela = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
    tela.fill(Qt::white);
    // The schema is fitted to the window only when the file was read.
    if (schema.leggi_file_exp(nome_file_exp(file_progetto))) schema.adatta_finestra(W, H);
    disegna();
}

void TForm_img::disegna() {
    // Before inizia the canvas is null and there is nothing to draw on.
    if (tela.isNull()) return;
    tela.fill(Qt::white);  // a new label set or a move replaces the picture
    {
        dispositivo_immagine_qt d(tela);
        schema.disegna_schema(d);
    }
    update();
}

void TForm_img::sposta_sx(int tasto) {
    switch (schema.sposta_sx(tasto, tela.width(), tela.height())) {
        case esito_tasto_schema::chiudi:
            close();
            return;
        case esito_tasto_schema::stampa: {
            QPrinter stampante;
            if (conferma_stampante(stampante, this)) stampa_su(stampante);
            return;
        }
        case esito_tasto_schema::ridisegna:
            disegna();
            return;
        case esito_tasto_schema::niente:
            return;
    }
}

void TForm_img::stampa_su(QPrinter& stampante) {
    QPainter p;
    if (!p.begin(&stampante)) return;
    dispositivo_qt d(p);
    // Screen-to-page factors: a 1920-pixel canvas on a page 4800 units wide gives fx = 2.5, and an
    // empty canvas keeps factor 1.
    const double fx = tela.width() > 0 ? static_cast<double>(d.larghezza()) / tela.width() : 1;
    const double fy = tela.height() > 0 ? static_cast<double>(d.altezza()) / tela.height() : 1;
    schema.disegna_schema(d, true, fx, fy);
    p.end();
}

void TForm_img::FormMouseMove(int x, int y) {
    if (tela.isNull()) return;
    {
        dispositivo_immagine_qt d(tela);
        schema.scrivi_posizione(d, x, y);
    }
    // Only the top-left 200 x 30 pixels are repainted; anything written outside them shows at the
    // next full repaint.
    update(0, 0, 200, 30);
}

void TForm_img::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!tela.isNull())
        p.drawImage(0, 0, tela);
    else
        p.fillRect(rect(), Qt::white);
}

void TForm_img::keyPressEvent(QKeyEvent* evento) {
    const int chiave = evento->key();
    int vk = tasto::da_qt(chiave, (evento->modifiers() & Qt::KeypadModifier) != 0);
    // Letters without a virtual key pass as Qt's code, which for A..Z is the capital's character
    // code: Q gives 81.
    if (vk == 0 && chiave >= Qt::Key_A && chiave <= Qt::Key_Z) vk = chiave;
    esegui_protetto([this, vk] { sposta_sx(vk); });
}

void TForm_img::mouseMoveEvent(QMouseEvent* evento) {
    const QPoint p = evento->position().toPoint();
    esegui_protetto([this, p] { FormMouseMove(p.x(), p.y()); });
}

void apri_tform_img() {
    QPointer<TForm_img> form = new TForm_img();
    form->exec();
}

}  // namespace idraven
