// The usage guide: 15 pictures, "Avanti" and "Indietro".
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace idraven {

class TForm_GUIDA : public QDialog {
    Q_OBJECT

public:
    explicit TForm_GUIDA(QWidget* parent = nullptr);

    // Layout for a screen of the given size; page 1.
    void inizia(int larghezza, int altezza);
    void mostra_pagina_guida();
    void avanti();
    void indietro();

    QLabel* Image1;
    QPushButton* BitBtn1;  // "Uscita"
    QPushButton* BitBtn2;  // "Avanti"
    QPushButton* BitBtn3;  // "Indietro"
};

void apri_tform_guida();

}  // namespace idraven
