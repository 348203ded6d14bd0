// The sprinkler-builder help: a fixed text and two pictures.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace idraven {

class Taiuto : public QDialog {
    Q_OBJECT

public:
    explicit Taiuto(QWidget* parent = nullptr);

    // Layout for a screen of the given size, the text and the first picture.
    void inizia(int larghezza, int altezza);
    // "&Avanti": the second picture.
    void avanti();

    QTextEdit* RichEdit1;
    QLabel* Image1;
    QPushButton* BitBtn1;  // "&Uscita"
    QPushButton* BitBtn2;  // "&Indietro" (no action)
    QPushButton* BitBtn3;  // "&Avanti"

private:
    void mostra_immagine(const char* nome);
};

void apri_taiuto();

}  // namespace idraven
