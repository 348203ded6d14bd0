// The output choice of the result viewer "Scelta del formato dei dati in uscita": the
// listing as a Word document, the tables as a workbook, the scheme as a DXF file or the
// listing as an HTML page, with the settings of the DXF scheme.
#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace idraven {

class Tdialogo_output : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit Tdialogo_output(QWidget* parent = nullptr);

    // Activation: caption, texts and layout over the whole screen; no item chosen, the DXF
    // controls hidden.
    void inizia();
    void inizia(int SW, int SH);

    // Handlers of the controls.
    void vai_scelta2();  // a click on the output choice: the DXF controls of item 2
    // stores the settings, runs the chosen output, closes the form; a typed number its box
    // cannot take is refused naming the box, and the form stays open
    void esegui();

    // The item chosen in a radio group, -1 for none.
    static int voce_scelta(const QButtonGroup* gruppo);

    QLabel* Label1;  // "Opzioni output tabulato"
    QGroupBox* RadioGroup2;
    QButtonGroup* scelte_output;     // items 0..3 of RadioGroup2
    QLabel* Label2;                  // "Opzioni file dxf"
    QGroupBox* RadioGroup1;          // "scelta"
    QButtonGroup* scelte_etichette;  // items 0..2 of RadioGroup1
    QLabel* Label4;                  // "rapporto larghezza disegno/larghezza carattere"
    QLineEdit* SpinEdit2;            // 50..200, typed
    QRadioButton* RadioButton3;      // "Incornicio i dati"
    QRadioButton* RadioButton1;      // "+favorito"
    QRadioButton* RadioButton2;      // "-favorito"
    QButtonGroup* interruttori;      // the three switches, at most one on
    QLabel* Label3;                  // "Zona="
    QLineEdit* SpinEdit1;            // 1..zona_massima, typed
    int zona_massima = 1;            // the zones of the project
    QPushButton* BitBtn1;            // "&Esci"
    QPushButton* SpeedButton1;       // "E&segui opzione scelta"
    QPlainTextEdit* Memo1;

protected:
    void showEvent(QShowEvent* evento) override;
};

// Creates the form, shows it modally and returns when it is closed.
void apri_tdialogo_output();

}  // namespace idraven
