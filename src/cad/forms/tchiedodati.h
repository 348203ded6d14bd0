// The element-data dialog: the data of one user or element in a two-column table (labels,
// values), composed into the command text when confirmed.
#pragma once

#include <QDialog>

#include "cad/chiedodati.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace idraven {

class Tchiedodati : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit Tchiedodati(QWidget* parent = nullptr);

    // Activation: the rows of tipo_elemento prefilled from the command fields, the layout
    // for the screen.
    void inizia();
    // The layout for a screen of W x H pixels.
    void disponi(int W, int H);

    // Handlers: a click on a row (0-based), "conferma" (a refused value keeps the dialog
    // open), "&Annulla".
    void ESAMINA_MOUSE(int riga);
    void vai_fine();
    void vai_ABORT();

    // The value cells as they stand; an open cell editor is committed first.
    celle_elemento celle();

    QTableWidget* StringGrid1;
    QLabel* Label1;
    QPushButton* BitBtn1;  // "conferma"
    QPushButton* BitBtn2;  // "&Annulla"

protected:
    void showEvent(QShowEvent* evento) override;
    // Esc and the close box leave as "&Annulla" does.
    void done(int esito) override;

private:
    void riempi_griglia(const celle_elemento& celle);
    void scrivi_cella(int riga, const stringa& testo);

    bool risposto_ = false;
};

// Creates the dialog for tipo_elemento, shows it modally and returns when it is closed.
void apri_tchiedodati();

}  // namespace idraven
