// The curve editor form of pumps, fans, fan-coils and air diffusers: description, nominal
// data and measured points; "&Accetto i dati" writes the curve file, fits the curves, shows
// the listing and the chart and offers to store the machine.
#pragma once

#include <QDialog>
#include <array>

#include "editors/griglia_input.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace idraven {

class Tgriglia_input : public QDialog {
public:
    explicit Tgriglia_input(QWidget* parent = nullptr);

    // Activation: the layout for the screen (or the size given), then the set-up.
    void inizia();
    void inizia(int SW, int SH);
    void disponi(int SW, int SH);
    // The form's contents to and from the core's copy.
    void mostra_dati();
    void leggi_dati();

    void vai_fine();
    void processa_dati();
    void pulisci();
    void carica_prova();
    void vai_help();
    void modifica_w();

    tdati_griglia dati;
    std::array<QLabel*, 8> etichette{};  // Label1..Label6 of Edit1..Edit6
    std::array<QLineEdit*, 8> edit{};    // Edit1..Edit7
    QCheckBox* CheckBox1;
    QTableWidget* StringGrid1;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;

protected:
    void showEvent(QShowEvent* evento) override;
};

void apri_tgriglia_input();

}  // namespace idraven
