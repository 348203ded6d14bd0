// The archive table grid: one small archive table of kind tipo_tabella as a grid of text
// cells, saved back to memory and to its file by "&Esco e salvo".
#pragma once

#include <QDialog>

#include "editors/tabelle_archivio.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace idraven {

class Timmettonodi : public QDialog {
    Q_OBJECT

public:
    explicit Timmettonodi(QWidget* parent = nullptr);

    // Set-up: layout for the screen and the kind, then the fill.
    void inizia();
    void disponi(int SW, int SH);
    void riempi_griglia();
    // The cells as the user left them.
    celle_griglia celle();

    // Handlers.
    void fine();          // "&Esco e salvo"
    void BitBtn3Click();  // "E&sco senza salvare le modifiche"
    void vai_help();      // "&Info"
    void faiattenzione(int riga, int colonna);
    void ripristina();

    const griglia_archivio& griglia() const { return griglia_; }

    QTableWidget* StringGrid1;
    QLabel* Label1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

protected:
    void showEvent(QShowEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    // After a modal child of the form closes: the layout again, the typed cells kept.
    void dopo_finestra_figlia();
    griglia_archivio griglia_;
    bool riempimento_ = false;
};

// The openers, one per kind: a new form for that kind, shown modally.
void apri_tabella_idranti();
void apri_tabella_utenze_generiche();
void apri_tabella_tubazioni();
void apri_tabella_serie_tubi();
void apri_tabella_serie_valvole();
void apri_tabella_serie_detentori();
void apri_tabella_diametri_antincendio();
void apri_tabella_kantincendio();
void apri_tabella_accidentalita_aria();
void apri_tabella_acquedotto();
void apri_tabella_curva_domanda();
void apri_tabella_lunghezze_antincendio();
void apri_tabella_lunghezze_aria_compressa();
// The inch diameters (kind 31) on the one form kept for the whole run.
void mostra_tabella_diametri_pollici();
// The grid of the current tipo_tabella on a new form.
void apri_timmettonodi();

}  // namespace idraven
