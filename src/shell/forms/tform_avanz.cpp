/*
 * Shows calculation progress in a non-modal window. avanzamento_qt is the object the calculation
 * drives through apri, posiziona and chiudi. apri closes any earlier window, creates a fresh one
 * that deletes itself when closed, and pumps events so the window appears. posiziona moves the bar
 * and repaints it at once. chiudi closes the window and forgets it. The QPointer turns null by
 * itself if the window is deleted, so posiziona and chiudi also work after the user closes the
 * window. installa_finestra_avanzamento registers a single static instance with the calculation.
 */
#include "shell/forms/tform_avanz.h"

#include <QCoreApplication>
#include <QPainter>
#include <QProgressBar>
#include <QShowEvent>
#include <cmath>

#include "base/errori.h"

namespace idraven {

namespace {

// A still activity indicator: a ring of dots fading round.
class indicatore_attivita : public QWidget {
public:
    explicit indicatore_attivita(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // In the 64x64 indicator r = 32 and each dot has radius 6.4, so the dot centres lie on a
        // circle of radius 25.6.
        const double r = std::min(width(), height()) / 2.0;
        const double punto = r / 5;
        for (int i = 0; i < 12; ++i) {
            // Dot i sits i*30 degrees clockwise from the top, since x uses sin and y subtracts
            // cos. Its opacity rises from 0.15 for dot 0 to 1.0 for dot 11.
            double a = i * M_PI / 6;
            QColor c(0x00, 0x78, 0xD7);
            c.setAlphaF(0.15 + 0.85 * i / 11.0);
            p.setBrush(c);
            p.drawEllipse(QPointF(width() / 2.0 + (r - punto) * std::sin(a),
                                  height() / 2.0 - (r - punto) * std::cos(a)),
                          punto, punto);
        }
    }
};

}  // namespace

Tform_avanz::Tform_avanz(QWidget* parent) : QDialog(parent) {
    setObjectName("Tform_avanz");
    setWindowTitle("sto calcolando......");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    move(200, 200);
    resize(755, 503);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(0, 0, 500, 50);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ActivityIndicator1 = new indicatore_attivita(this);
    ActivityIndicator1->setGeometry(88, 80, 64, 64);
}

void Tform_avanz::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous shows come from the window system, for example when the window is restored. Only
    // the program's own show() calls reach inizia.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tform_avanz::inizia() { ProgressBar1->setVisible(true); }

void avanzamento_qt::apri() {
    if (finestra_) finestra_->close();
    finestra_ = new Tform_avanz();
    finestra_->show();
    // the calculation that follows does not service the window: let it appear first
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void avanzamento_qt::posiziona(int posizione) {
    if (!finestra_) return;
    finestra_->ProgressBar1->setValue(posizione);
    // The calculation does not return to the event loop, so a plain update() would not be drawn
    // until it ended.
    finestra_->ProgressBar1->repaint();
}

void avanzamento_qt::chiudi() {
    if (finestra_) finestra_->close();
    // The window deletes itself on close, so it is only forgotten here, never deleted.
    finestra_ = nullptr;
}

void installa_finestra_avanzamento() {
    // A static instance lives for the whole program, so the pointer handed to the calculation
    // stays valid.
    static avanzamento_qt finestra;
    installa_avanzamento_calcolo(&finestra);
}

}  // namespace idraven
