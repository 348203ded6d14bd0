// The sprinkler grid builder's form: twelve parameters in a two-column grid, "&Esci",
// "&Calcola" and "&Documentazione".
#pragma once

#include <QDialog>

#include "cad/griglia_sprinkler.h"

class QPushButton;
class QTableWidget;

namespace idraven {

class Tcostruisco : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit Tcostruisco(QWidget* parent = nullptr);

    // Activation: file_progetto emptied, the grid back to its defaults, the layout for the
    // screen the form is on.
    void inizia();
    // The same for a screen of W x H pixels.
    void inizia(int W, int H);

    // Handlers of "&Esci", "&Calcola" and "&Documentazione".
    void uscita();
    void opera();
    void vai_documentazione();
    // A click on the label of the outlet row: the archive chooser for its code.
    void scegli_sprinkler();

    // Column 1 of rows 1..12 as it stands; an open cell editor is committed first.
    celle_parametri_griglia celle();

    QTableWidget* StringGrid1;
    QPushButton* BitBtn1;  // "&Esci"
    QPushButton* BitBtn2;  // "&Calcola"
    QPushButton* BitBtn3;  // "&Documentazione"

protected:
    void showEvent(QShowEvent* evento) override;

private:
    // The outlet row's label with the description of the outlet its code names.
    void mostra_sprinkler();
    int larghezza_ = 1024;
    int altezza_ = 768;
};

}  // namespace idraven
