// The quick help of the drawing editor: 14 pictures with their captions.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace idraven {

class Thelp_rapido : public QDialog {
    Q_OBJECT

public:
    explicit Thelp_rapido(QWidget* parent = nullptr);

    // Layout for a screen of the given size; page 1.
    void inizia(int larghezza, int altezza);
    void mostra_pagina_rapido();
    void successiva();
    void precedente();

    QLabel* Image1;
    QTextEdit* Memo1;
    QPushButton* BitBtn1;  // "precedente"
    QPushButton* BitBtn2;  // "successiva"
    QPushButton* BitBtn3;  // "&ESCI"
    QCheckBox* CheckBox1;

protected:
    // The check box goes back to opzioni_programma[0] and opzioni_tutte.txt is written.
    void done(int risultato) override;
};

void apri_thelp_rapido();

// A slide of the documentation folder; a missing or unreadable picture ends the action
// (errore_file).
QPixmap immagine_documentazione(const std::string& nome);

}  // namespace idraven
