// The valve editor form.
#pragma once

#include "editors/editore_valvola.h"
#include "editors/forms/teditore_archivio_form.h"

// Declares the valve form over Teditore_archivio_form, which owns its teditore_valvola editor,
// eight labels, a diameter list, a series list and three buttons, with actions for accepting data,
// the two lists and help. apri_tinpvalv opens it.
class QLabel;
class QListWidget;

namespace idraven {

class TINpvalv : public Teditore_archivio_form {
public:
    explicit TINpvalv(QWidget* parent = nullptr);

    void disponi(int SW, int SH) override;
    void processa_dati();
    void aggdiametri();
    void scelgo_serie();
    void vaihelp();

    teditore_valvola editore;
    QLabel* Label1;
    QLabel* Serie;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
};

void apri_tinpvalv();

}  // namespace idraven
