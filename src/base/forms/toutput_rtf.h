// The result viewer: the second listing buffer shown styled and read-only over the whole
// screen, with printing, RTF saving, copying and the buttons that lead on from a calculation.
#pragma once

#include <QDialog>
#include <functional>

class QAction;
class QMenu;
class QMouseEvent;
class QPrinter;
class QPlainTextEdit;
class QPushButton;

namespace idraven {

class Toutput_rtf : public QDialog {
    Q_OBJECT

public:
    explicit Toutput_rtf(QWidget* parent = nullptr);

    // Activation: run when the window is shown and again after a window opened from it
    // closes. Lays the window out for the screen it is on and shows the stored listing.
    void inizia();
    // The activation for a screen of SW x SH pixels.
    void inizia(int SW, int SH);
    // The reduced viewer: hides the buttons that need a calculated network.
    void nascondi_pulsanti_rete();

    // Handlers of the controls.
    void vai_fine();
    // Printing and saving refuse an empty text with a message.
    void vai_stampa();
    void vai_salva();
    void DISEGNO();
    void vai_grafici_pompe();
    void vai_opzioni();
    void BitBtn2Click();
    void vai_piezometrica();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void gestisci_menu();
    void vai_taglia();
    void vai_copia();
    void vai_incolla();
    void ripristina();

    // Prints the whole text on a printer already chosen.
    void stampa_su(QPrinter& stampante);

    // laid out a screen at a time: a long listing shows at once
    QPlainTextEdit* RichEdit1;
    QPushButton* BitBtn1;       // "&Esci"
    QPushButton* SpeedButton1;  // "Stam&pa"
    QPushButton* SpeedButton2;  // "&Salva come testo"
    QPushButton* SpeedButton3;  // "&Schemi"
    QPushButton* SpeedButton5;  // "&Curve pompe"
    QPushButton* SpeedButton4;  // "&Opzioni export"
    QPushButton* BitBtn2;       // "&Piezometrica"
    QPushButton* SpeedButton6;  // "&Torna al progetto"
    QPushButton* SpeedButton8;  // "&grafici serbatoi"
    QPushButton* SpeedButton7;  // second piezometric button, under the text area
    QMenu* PopupMenu1;
    QAction* taglia1;
    QAction* copia1;
    QAction* incolla1;

    // The printer set-up dialog: false when cancelled. Tests replace it.
    std::function<bool(QPrinter&)> scegli_stampante;

protected:
    void showEvent(QShowEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QPushButton* pulsante(const QString& testo, bool velocita);
    void riattiva(bool mostrato);
};

// Creates a viewer, shows it modally and returns when it is closed (the window frees
// itself). Mode 10 is the reduced viewer.
void apri_toutput_rtf(int modo);

}  // namespace idraven
