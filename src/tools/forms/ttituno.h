// The air duct loss calculator form: the boxes of the stretch and of the air, the duct
// list, the design criterion and the duct family, and the design, verification, chart and
// duct-table buttons.
#pragma once

#include <QDialog>

#include "tools/calcolo_canali.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace idraven {

class TTITUNO : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit TTITUNO(QWidget* parent = nullptr);

    // Activation: on showing, and again when the viewer, the chart or a message box closes.
    void inizia();
    void inizia(int SW, int SH);
    // The layout for a screen of SW x SH pixels.
    void disponi(int SW, int SH);

    // Handlers of the controls.
    void calcola();
    void progettotubi();
    void aggiornatubi();
    void varia_progetto();
    void cambiatipo();
    void VEDOTUBAZIONI();
    void GRAFICO();
    void vai_aiuto();
    void uscita();

    // The texts of the boxes as the calculator reads them.
    tcaselle_canali caselle() const;
    // The checked criterion and family, 1-based (0 none).
    int criterio() const;
    int famiglia() const;

    QLabel* Label1;   // temperature
    QLabel* Label2;   // allowable value: its text follows the criterion
    QLabel* Label3;   // flow
    QLabel* Label4;   // k
    QLabel* Label5;   // length
    QLabel* Label6;   // roughness
    QLabel* Label7;   // "canali"
    QLabel* Label9;   // tolerance
    QLabel* Label10;  // altitude
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QListWidget* ListBox1;
    QGroupBox* RadioGroup1;
    QButtonGroup* voci_RadioGroup1;
    QGroupBox* RadioGroup2;
    QButtonGroup* voci_RadioGroup2;
    QPushButton* BitBtn4;       // "progetto"
    QPushButton* SpeedButton1;  // "verifica"
    QPushButton* SpeedButton2;  // "GRAFICO "
    QPushButton* BitBtn1;       // "ARCHIVIO"
    QPushButton* BitBtn5;       // help
    QPushButton* BitBtn2;       // "&FINE"

protected:
    void showEvent(QShowEvent* evento) override;

private:
};

// Opens the form modally.
void apri_ttituno();

}  // namespace idraven
