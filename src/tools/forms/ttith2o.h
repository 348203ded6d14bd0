// The water pipe loss calculator form: the boxes of the stretch, the pipe and series lists,
// the design criterion, and the design, verification and chart buttons.
#pragma once

#include <QDialog>

#include "tools/calcolo_tubi.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace idraven {

class TTITH2O : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit TTITH2O(QWidget* parent = nullptr);

    // Activation: on showing, and again when the viewer, the chart or a message box closes.
    void inizia();
    void inizia(int SW, int SH);
    // The layout for a screen of SW x SH pixels.
    void disponi(int SW, int SH);

    // Handlers of the controls.
    void progettotubi();
    void calcola();
    void aggiornatubi();
    void aggiornaserie();
    void varia_progetto();
    void GRAFICO();
    void uscita();
    void ripristina();

    // The texts of the boxes as the calculator reads them.
    tcaselle_tubi caselle() const;
    // The checked criterion, 1-based (0 none).
    int criterio() const;

    QLabel* Label1;  // temperature
    QLabel* Label2;  // allowable value: its text follows the criterion
    QLabel* Label3;  // flow
    QLabel* Label4;  // k
    QLabel* Label5;  // length
    QLabel* Label6;  // roughness
    QLabel* Label7;  // "tubazioni"
    QLabel* Label8;
    QLabel* Label11;  // "SERIE TUBI"
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;  // shows the roughness of the chosen series
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QGroupBox* RadioGroup1;
    QButtonGroup* voci_RadioGroup1;
    QPushButton* BitBtn4;       // "progetto"
    QPushButton* SpeedButton1;  // "verifica"
    QPushButton* SpeedButton2;  // "&Grafico"
    QPushButton* BitBtn2;       // "&Uscita"

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void seleziona_criterio(int criterio);
};

// Opens the form modally.
void apri_ttith2o();

}  // namespace idraven
