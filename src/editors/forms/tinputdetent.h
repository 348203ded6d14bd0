// The lockshield valve editor form: add, modify and browse, and the print of the archive.
#pragma once

#include "editors/editore_detentore.h"
#include "editors/forms/teditore_archivio_form.h"

class QLabel;
class QListWidget;
class QPrinter;
class QTableWidget;
class QTextEdit;
class QToolButton;

namespace idraven {

class tinputdetent : public Teditore_archivio_form {
public:
    explicit tinputdetent(QWidget* parent = nullptr);

    void disponi(int SW, int SH) override;
    void mostra_campi() override;
    void leggi_campi() override;

    void archivioildetentore();
    void gestdiam();
    void scelgo_serie_valv();
    void Vai_avanti();
    void Vai_indietro();
    void BitBtn5Click();
    // The archive's printout on a printer already set up.
    void stampa_su(QPrinter& stampante);
    void Vaihelpdetentori();

    teditore_detentore editore;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QTableWidget* StringGrid1;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QToolButton* SpeedButton1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QTextEdit* RichEdit1;
};

void apri_tinputdetent();

}  // namespace idraven
