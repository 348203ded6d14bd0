// The UNI 806 tables form: one table a page in a grid, written back to its file when the
// page is left or the form closed, with printing and saving as RTF of all eight tables.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>

#include "base/rtf.h"

class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QTableWidget;

namespace idraven {

class TUNI806 : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit TUNI806(QWidget* parent = nullptr);

    // Activation: lays the form out over the screen (or the size given) and shows page 1.
    void inizia();
    void inizia(int SW, int SH);
    // The layout for a screen of SW x SH pixels.
    void disponi(int SW, int SH);
    // Fills the grid and the label with the current page, read from its file. A page that
    // cannot be read shows empty cells that take no typing and is never written.
    void riempi_pagina();
    // Writes the grid back to the current page's file, with the text of a cell editor still
    // open; a number typed with a decimal comma is written with the point. A cell the file's
    // reader would refuse is named in an error box and nothing is written: false, the grid as
    // typed.
    bool scrivi_pagina();

    // Handlers of the controls.
    void successivo();
    void precedente();
    void stampa();
    void su_file();
    void esci();

    // The text of the eight tables in the hidden text area, on a printer already chosen.
    void stampa_su(QPrinter& stampante);
    // The text of the eight tables as an RTF document, and saved under the name given.
    documento_rtf documento_prospetti() const;
    void salva_prospetti(const std::filesystem::path& percorso) const;

    int pagina() const { return pagina_; }

    QLabel* Label1;
    QTableWidget* StringGrid1;
    QPlainTextEdit* Memo1;      // hidden: the text printed
    QPushButton* BitBtn1;       // "&Esci "
    QPushButton* BitBtn2;       // "p&rospetto successivo"
    QPushButton* BitBtn3;       // "&Prospetto precedente"
    QPushButton* SpeedButton1;  // "Stampa i prospetti"
    QPushButton* SpeedButton2;  // "prospetti su file"

    // The printer set-up dialog: false when cancelled. Tests replace it.
    std::function<bool(QPrinter&)> scegli_stampante;

    // Closing ("Esci", the close box, Esc) writes the page first, as leaving it does; when it
    // cannot be written the form asks before closing without it.
    void done(int risultato) override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void cambia_pagina(int nuova);
    void componi_testo();

    int pagina_ = 1;
};

// Opens the form modally.
void apri_tuni806();

}  // namespace idraven
