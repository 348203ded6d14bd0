// The documentation browser: the local HTML pages (or an address) with "Esci", "Indietro"
// and "stampa".
#pragma once

#include <QDialog>

class QPrinter;
class QPushButton;
class QTextBrowser;

namespace idraven {

class Tmiobrowser : public QDialog {
    Q_OBJECT

public:
    explicit Tmiobrowser(QWidget* parent = nullptr);

    // Layout for a screen of the given size; opens pagina_browser at its address.
    void inizia(int larghezza, int altezza);
    // "Indietro": back in the history; "non ammesso" when there is nothing to go back to.
    void indietro();
    // Prints the page shown on the printer.
    void stampa_su(QPrinter& stampante);

    QTextBrowser* WebBrowser1;
    QPushButton* BitBtn1;  // "Esci"
    QPushButton* BitBtn2;  // "Indietro"
    QPushButton* BitBtn3;  // "stampa"
};

void apri_tmiobrowser();

}  // namespace idraven
