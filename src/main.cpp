// The program's main block.
#include <QLabel>
#include <QMainWindow>
#include <QScreen>

#include "base/modello_rete.h"
#include "base/schermo.h"
#include "platform/qt/interfaccia_qt.h"

int main(int argc, char** argv) {
    idraven::applicazione app(argc, argv);
    idraven::applicazione::setApplicationDisplayName("PROGRAMMA  IDRAVEN");
    idraven::interfaccia_qt interfaccia;
    idraven::installa_interfaccia(&interfaccia);

    QSize schermo = app.primaryScreen() ? app.primaryScreen()->size() : QSize(1024, 768);
    idraven::imposta_schermo(schermo.width(), schermo.height());
    idraven::alloca_modello();
    idraven::nuovo_progetto();

    QMainWindow finestra;
    finestra.setWindowTitle("PROGRAMMA  IDRAVEN");
    finestra.setCentralWidget(new QLabel("IDRAVEN"));
    finestra.resize(schermo.width() * 3 / 4, schermo.height() * 3 / 4);
    finestra.show();
    int esito = app.exec();
    idraven::installa_interfaccia(nullptr);
    return esito;
}
