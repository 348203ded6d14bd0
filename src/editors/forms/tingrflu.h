// The fluid editor form.
#pragma once

#include "editors/editore_fluido.h"
#include "editors/forms/teditore_archivio_form.h"

// Declares the fluid form over Teditore_archivio_form, which owns its teditore_fluido editor, four
// labels, a formula radio group with its button group, three buttons and a bevel frame.
// apri_tingrflu opens it.
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;

namespace idraven {

class TINGRflu : public Teditore_archivio_form {
public:
    explicit TINGRflu(QWidget* parent = nullptr);

    void disponi(int SW, int SH) override;
    void mostra_campi() override;
    void leggi_campi() override;

    void processo_dati();
    void vai_help();

    teditore_fluido editore;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QGroupBox* RadioGroup1;
    QButtonGroup* voci_RadioGroup1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn4;
    QPushButton* BitBtn2;
    QFrame* Bevel1;
};

void apri_tingrflu();

}  // namespace idraven
