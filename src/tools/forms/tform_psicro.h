// The menu of the psychrometrics tool: one button per process, the altitude to pressure
// conversion, a notice about the manual and the tool's picture.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace idraven {

class Tform_psicro : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit Tform_psicro(QWidget* parent = nullptr);

    // Layout for a screen of SW x SH pixels (on creation).
    void aggiusta(int SW, int SH);
    // Activation: covers the screen (or the size given).
    void inizia();
    void inizia(int SW, int SH);

    // The process buttons: the process code, then the input form.
    void apri_processo(std::uint8_t processo);
    void chiedialt();
    void vaidoc();

    QPushButton* BitBtn2;       // " proprieta del punto"
    QPushButton* BitBtn3;       // "miscelazione"
    QPushButton* BitBtn4;       // "RISCALDAMENTO RAFFREDDAMENTO SENSIBILE"
    QPushButton* BitBtn5;       // "UMIDIFICAZIONE"
    QPushButton* BitBtn10;      // "UMIDIFICAZIONE CON VAPORE"
    QPushButton* BitBtn6;       // "RAFFREDDAMENTO CON CONDENSAZIONE"
    QPushButton* BitBtn7;       // "ciclo estivo"
    QPushButton* BitBtn8;       // "CICLO INVERNALE"
    QPushButton* BitBtn12;      // "CICLO INVERNALE CON UMIDIFICAZIONE A VAPORE"
    QPushButton* SpeedButton1;  // "VERIFICA ESTIVA"
    QPushButton* BitBtn1;       // "&USCITA"
    QPushButton* BitBtn13;      // "ALTEZZA S.L.M."
    QPushButton* BitBtn9;       // "? INFO"
    QLabel* Image1;

protected:
    void showEvent(QShowEvent* evento) override;
};

// Creates the menu and shows it modally.
void apri_tform_psicro();

}  // namespace idraven
