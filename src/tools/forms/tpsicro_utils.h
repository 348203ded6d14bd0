// The input form of the psychrometric processes: the fields of the process chosen in the
// menu with their captions and default texts, the two radio groups of how humidity and
// flow are typed, and CALCOLA.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/psicro_processi.h"

class QButtonGroup;
class QPrinter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace idraven {

class Tpsicro_utils : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit Tpsicro_utils(QWidget* parent = nullptr);

    // Layout for a screen of SW x SH pixels (on creation).
    void aggiusta(int SW, int SH);
    // Set-up of the process: chart table emptied, radio groups, fields, captions and
    // defaults. Run when the form is shown; a calculation keeps what was typed.
    void inizia();
    void inizia(int SW, int SH);
    // CALCOLA: the process, its chart, then its results window.
    void vai_calcolo();
    // STAMPA: the results page of the last calculation to the printer chosen, only while
    // the process and the fields are those it was computed from; otherwise a message and
    // nothing printed.
    void stampa();
    // The printer dialog of STAMPA (tests choose a PDF file); false: cancelled.
    std::function<bool(QPrinter&)> scegli_stampante;

    // What the fields and radio groups hold.
    tcampi_psicro campi() const;

    std::array<QLineEdit*, 10> Edit;     // Edit1 .. Edit10
    std::array<QLabel*, 10> StaticText;  // StaticText1 .. StaticText10
    QGroupBox* RadioGroup1;              // "umidita"
    QGroupBox* RadioGroup2;              // "portata"
    std::array<QRadioButton*, 2> voci_umidita;
    std::array<QRadioButton*, 2> voci_portata;
    QPushButton* BitBtn2;  // "CALCOLA"
    QPushButton* BitBtn3;  // "STAMPA"
    QPushButton* BitBtn1;  // "&USCITA"

protected:
    void showEvent(QShowEvent* evento) override;

private:
    // The last calculation: its process, the fields it read and the page it wrote.
    struct calcolo_fatto {
        int processo;
        tcampi_psicro campi;
        std::vector<std::string> righe;
    };
    std::optional<calcolo_fatto> ultimo_calcolo_;
};

}  // namespace idraven
