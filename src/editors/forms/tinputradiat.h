// The radiator editor form.
#pragma once

#include <array>

#include "editors/editore_radiatore.h"
#include "editors/forms/teditore_archivio_form.h"

// Declares the radiator form over Teditore_archivio_form, which owns its teditore_radiatore
// editor, an 11-slot label array indexed like the edit boxes, a material radio group with its
// button group, two buttons and a note area. apri_tinputradiat opens it.
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;

namespace idraven {

class TINputradiat : public Teditore_archivio_form {
public:
    explicit TINputradiat(QWidget* parent = nullptr);

    void disponi(int SW, int SH) override;
    void mostra_campi() override;
    void leggi_campi() override;
    void processa_rad();

    teditore_radiatore editore;
    std::array<QLabel*, 11> etichette{};  // the label of each box
    QGroupBox* RadioGroup1;
    QButtonGroup* voci_RadioGroup1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPlainTextEdit* Memo1;
};

void apri_tinputradiat();

}  // namespace idraven
