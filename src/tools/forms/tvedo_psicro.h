// The results window of the psychrometric processes: their lines in a text area, printed
// or saved as rich text.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QPrinter;
class QPushButton;
class QTextEdit;

namespace idraven {

class Tvedo_psicro : public QDialog {
    Q_OBJECT

public:
    // The window releases itself when closed.
    explicit Tvedo_psicro(QWidget* parent = nullptr);

    // Activation: covers the screen (or the size given) and lays the window out.
    void inzia();
    void inzia(int SW, int SH);

    // The lines, one paragraph each.
    void mostra_righe(const std::vector<std::string>& righe);

    void BitBtn1Click();  // "&Stampa"
    void stampa_su(QPrinter& stampante);
    void salva();  // "SALVA SU FILE WORD": rich text under the name chosen

    QTextEdit* RichEdit1;
    QPushButton* BitBtn1;  // "&Stampa"
    QPushButton* BitBtn2;  // "&Uscita"
    QPushButton* BitBtn3;  // "SALVA SU FILE WORD"

    // The printer set-up dialog: false when cancelled. Tests replace it.
    std::function<bool(QPrinter&)> scegli_stampante;

protected:
    void showEvent(QShowEvent* evento) override;
};

}  // namespace idraven
