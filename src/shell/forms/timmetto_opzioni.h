// The options grid: the 120 options in three columns, choosers on the archive rows, the work
// folder through the folder form; "&USCITA" writes opzioni.txt.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

class QFrame;
class QPrinter;
class QPushButton;
class QTableWidget;

namespace idraven {

class Timmetto_opzioni : public QDialog {
    Q_OBJECT

public:
    explicit Timmetto_opzioni(QWidget* parent = nullptr);

    // Layout over a screen of the given size and the rows filled from opzioni.
    void inizia(int larghezza, int altezza);
    // Mouse down on row r (1..120): caption, then the row's chooser.
    void seleziona(int r);
    // "&USCITA": the rows read back, opzioni.txt written, the form closed.
    void fine();
    // "&Stampa" on the given printer; the pages printed.
    int stampa_su(QPrinter& stampante);

    std::string cella(int r) const;
    void imposta_cella(int r, const std::string& testo);

    // The folder chooser of row 76 (the folder form by default); tests replace it.
    std::function<QString(const QString&)> scegli_cartella;

    QFrame* Panel1;
    QTableWidget* StringGrid1;
    QPushButton* BitBtn2;  // "&Stampa"
    QPushButton* BitBtn1;  // "&USCITA"
    QPushButton* BitBtn3;  // "&Help"
};

void apri_timmetto_opzioni();

}  // namespace idraven
