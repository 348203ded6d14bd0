// The program's main block.
#include <QLabel>
#include <QMainWindow>

#include "platform/qt/interfaccia_qt.h"

int main(int argc, char** argv) {
    idraven::applicazione app(argc, argv);
    idraven::applicazione::setApplicationDisplayName("PROGRAMMA  IDRAVEN");
    idraven::interfaccia_qt interfaccia;
    idraven::installa_interfaccia(&interfaccia);

    QMainWindow finestra;
    finestra.setWindowTitle("PROGRAMMA  IDRAVEN");
    finestra.setCentralWidget(new QLabel("IDRAVEN"));
    finestra.resize(800, 600);
    finestra.show();
    int esito = app.exec();
    idraven::installa_interfaccia(nullptr);
    return esito;
}
