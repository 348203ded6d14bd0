/*
 * Builds a frameless splash window holding one centred label, blue text on the info background,
 * with a wait cursor, and lays it out the first time the program itself shows it. showEvent runs
 * inizia through esegui_protetto; inizia takes the window's screen, else the primary one, else
 * 1024 x 768. disponi_splash derives the position and the label's size from that width and height.
 */
#include "shell/forms/tsplashscreen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

#include "base/colori.h"
#include "base/errori.h"
#include "platform/qt/caratteri_qt.h"

namespace idraven {

namespace {
// The gap in pixels between the label and each edge of the window.
const int bordo = 3;
}

Tsplashscreen::Tsplashscreen(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("Tsplashscreen");
    setWindowTitle("inizio programma");
    setCursor(Qt::WaitCursor);
    StaticText1 = new QLabel(this);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setAutoFillBackground(true);
    QPalette p = StaticText1->palette();
    p.setColor(QPalette::Window, colore_qt(colori::sfondo_info));
    p.setColor(QPalette::WindowText, colore_qt(colori::blu));
    StaticText1->setPalette(p);
    QFont f = carattere_qt("Times New Roman", 0, true);
    f.setPixelSize(31);
    StaticText1->setFont(f);
}

void Tsplashscreen::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Shows that come from the window system, such as a restore, leave the layout as it is.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tsplashscreen::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize schermo = s ? s->size() : QSize(1024, 768);
    disponi_splash(schermo.width(), schermo.height());
}

void Tsplashscreen::disponi_splash(int SW, int SH) {
    // For a 1920 x 1080 screen the window goes to (213, 540), the label is 1344 x 192 and the
    // window 1350 x 198.
    move(SW / 9, SH / 2);
    StaticText1->setGeometry(bordo, bordo, static_cast<int>(0.7 * SW), static_cast<int>(0.1 * SW));
    StaticText1->setText("IDRAVEN carico gli archivi..");
    // the window takes the size of its text and its border
    resize(StaticText1->width() + 2 * bordo, StaticText1->height() + 2 * bordo);
}

}  // namespace idraven
