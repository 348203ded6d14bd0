// The tank and user chart chooser "scelta grafici": the users and the inlets of the
// calculated network; a click opens the charts of the chosen one over the time steps.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace idraven {

class Tmio_dialogo : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit Tmio_dialogo(QWidget* parent = nullptr);

    // Activation: caption, labels, layout for the screen, both lists filled.
    void inizia();
    void inizia(int SW, int SH);

    // Handlers of the controls.
    void scelta_utenza();       // the level chart of the chosen tank, then its flow chart
    void list_ingressiClick();  // the flow chart of the chosen inlet
    void ripristina();          // the default arrow cursor

    QLabel* SrcLabel;  // "utenze"
    QLabel* DstLabel;  // "ingressi"
    QListWidget* list_utenze;
    QListWidget* list_ingressi;
    QPushButton* BitBtn1;  // "&Uscita"

protected:
    void showEvent(QShowEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    void riattiva();
};

// Creates the chooser, shows it modally and returns when it is closed.
void apri_tmio_dialogo();

}  // namespace idraven
