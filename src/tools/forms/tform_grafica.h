// The chart window of the psychrometric chart: the current painter drawn over the whole
// screen, printed, or written as a DXF file.
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>

class QPrinter;
class QPushButton;

namespace idraven {

class TForm_grafica : public QDialog {
    Q_OBJECT

public:
    // The window releases itself when closed.
    explicit TForm_grafica(QWidget* parent = nullptr);

    // Activation: covers the screen (or the size given), places the buttons and redraws.
    void inizia();
    void inizia(int SW, int SH);
    void ridisegna();

    void termina();        // "continua"
    void stampagrafico();  // "STAMPA"
    void stampa_su(QPrinter& stampante);
    void vai_dxf();  // "dxf"

    const QImage& tela() const { return tela_; }

    QPushButton* Button1;  // "continua"
    QPushButton* BitBtn2;  // "STAMPA"
    QPushButton* BitBtn1;  // "dxf"

    // The printer set-up dialog: false when cancelled. Tests replace it.
    std::function<bool(QPrinter&)> scegli_stampante;

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    QImage tela_;
};

// Creates the window and shows it modally.
void apri_tform_grafica();

}  // namespace idraven
