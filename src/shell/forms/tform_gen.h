// The general data form: the project's general data as a grid of labelled rows, one layout
// per network kind; typed values are checked when the form closes.
#pragma once

#include <QDialog>

#include "shell/dati_generali_tipo.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace idraven {

class TFORM_GEN : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit TFORM_GEN(QWidget* parent = nullptr);

    // Activation: the layout for the screen and the grid of the network kind.
    void INIZIA();
    void INIZIA(int SW, int SH);

    // Mouse press on a grid row (0-based, as the grid counts; only the rows with a label are
    // shown): the row action.
    void VAI_SCELTE_MOUSE(int riga);
    void vai_help();

    const griglia_generali& griglia() const { return griglia_; }

    QTableWidget* StringGrid1;
    QPushButton* BitBtn1;  // "&Uscita"
    QPushButton* BitBtn2;  // "&Info"
    QLabel* Label1;

    // Closing runs the checks of the kind, whatever closes the form; a refused value keeps
    // the form open with the user's values.
    void done(int risultato) override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    griglia_generali griglia_;
    bool scrittura_ = false;  // the grid is being filled by the form
    bool chiuso_ = false;
    void mostra_griglia();
    // The grid row (1-based) shown on a form row (0-based), and back (-1 when not shown).
    int riga_griglia(int riga_form) const;
    int riga_form(int riga) const;
    void mostra_riga(int riga);
    void leggi_celle();
};

// Shows the form modally (the form "TFORM_GEN").
void apri_tform_gen();

}  // namespace idraven
