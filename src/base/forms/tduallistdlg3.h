// The listing pager: the main listing in pages under its three header lines (or whole),
// with printing, saving as RTF and the help page of the archive listed.
#pragma once

#include <QDialog>
#include <filesystem>

#include "base/rtf.h"
#include "base/tabelle_tabulato.h"

class QPrinter;
class QPushButton;
class QTextEdit;

namespace idraven {

class TDualListDlg3 : public QDialog {
    Q_OBJECT

public:
    // A new window frees itself when it is closed.
    explicit TDualListDlg3(QWidget* parent = nullptr);

    // Activation: lays the window out for its screen (or the size given), goes back to
    // page 1 and fills it.
    void Inizia();
    void Inizia(int SW, int SH);
    // The layout for a screen of SW x SH pixels.
    void disponi(int SW, int SH);
    // Fills the text area with the current page.
    void riempi_pagina();

    // Handlers of the controls.
    void AVANTI();
    void InDIETRO();
    void ripristina();
    void BitBtn1Click();
    void vai_stampa();
    void vai_file();
    void Esci();

    // The text area on a printer already set up, with an empty title.
    void stampa_su(QPrinter& stampante);
    // The page shown as an RTF document, and saved under the name as given.
    documento_rtf documento_pagina() const;
    void salva_pagina(const std::filesystem::path& percorso) const;

    QTextEdit* RichEdit1;
    QPushButton* BitBtn4;       // "&Al menu"
    QPushButton* BitBtn2;       // "&Indietro"
    QPushButton* BitBtn3;       // "&Avanti"
    QPushButton* BitBtn1;       // "&Info"
    QPushButton* SpeedButton1;  // "&Stampa"
    QPushButton* SpeedButton2;  // "&Testo su file"

protected:
    void showEvent(QShowEvent* evento) override;

private:
    pagina_tabulato_piena pagina_;
};

// Creates a pager on the main listing and shows it modally (the services' pager).
void apri_paginatore_tabulato();

}  // namespace idraven
