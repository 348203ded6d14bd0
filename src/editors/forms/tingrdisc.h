// The fitting and irrigator editor form.
#pragma once

#include "editors/editore_discontinuita.h"
#include "editors/forms/teditore_archivio_form.h"

// Declares a form over Teditore_archivio_form that owns its teditore_discontinuita editor, three
// labels, a table and five buttons, and overrides layout, field display and field reading;
// apri_tingrdisc is the free function that opens it.
class QLabel;
class QTableWidget;

namespace idraven {

class TINGRdisc : public Teditore_archivio_form {
public:
    explicit TINGRdisc(QWidget* parent = nullptr);

    void disponi(int SW, int SH) override;
    void mostra_campi() override;
    void leggi_campi() override;

    void ACCETTOVALORI();
    void datidiprova();
    void pulisci();
    void vai_help();

    teditore_discontinuita editore;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QTableWidget* StringGrid1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
};

void apri_tingrdisc();

}  // namespace idraven
