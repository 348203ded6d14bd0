/*
 * Builds a modal dialog for one radiator record, with ten labelled boxes, a three-way material
 * choice, a read-only note and two buttons. Labels and boxes share index 1..10, and disponi places
 * them in its own row order. mostra_campi and leggi_campi pass the boxes through the base class
 * and the material through the radio button ids. The accept button runs the editor's processa_rad
 * through esegui.
 */
#include "editors/forms/tinputradiat.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "base/modello_rete.h"
#include "platform/qt/caratteri_qt.h"

namespace idraven {

TINputradiat::TINputradiat(QWidget* parent) : Teditore_archivio_form(editore, parent) {
    setObjectName("TINputradiat");
    setWindowTitle("IMMISSIONE RADIATORE");
    // Entry 0 is empty so that texts 1..10 line up with edit boxes 1..10. etichette[0] is never
    // set.
    const char* const testi[11] = {"",
                                   "descrizione",
                                   "Emissione nominale [W]",
                                   "Esponente emissione",
                                   "altezza(mm)",
                                   "Peso(kg)",
                                   "contenuto acqua [kg]",
                                   "profondita (mm)",
                                   "interasse(mm)",
                                   "Larghezza(mm)",
                                   "attacco"};
    for (int i = 1; i <= 10; ++i) {
        etichette[i] = new QLabel(testi[i], this);
        nuovo_edit(i);
    }
    // contenuto acqua and peso: empty is 0
    edit[5]->setPlaceholderText("0");
    edit[6]->setPlaceholderText("0");
    RadioGroup1 = new QGroupBox("materiale", this);
    voci_RadioGroup1 = new QButtonGroup(this);
    const char* const materiali[] = {"ACCIAIO", "ALLUMINIO", "GHISA"};
    for (int i = 0; i < 3; ++i) voci_RadioGroup1->addButton(new QRadioButton(materiali[i], RadioGroup1), i);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setPlainText("la maschera \ndi \nimmissione \ndei dati del \nradiatore");
    BitBtn2 = nuovo_pulsante("&Accetta i dati");
    BitBtn1 = nuovo_pulsante("&USCITA");
    connect(BitBtn2, &QPushButton::clicked, this, [this] { processa_rad(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TINputradiat::disponi(int SW, int SH) {
    const QFont f = carattere_qt("times new roman", 14);
    // the order of the column: description, E50, exponent, the dimensions, water, weight, connection
    const int ordine[] = {1, 2, 3, 4, 8, 7, 9, 6, 5, 10};
    const int passo = static_cast<int>(0.065 * SH);
    const int largo = static_cast<int>(0.2 * SW);
    // Row k shows box ordine[k]. For example, box 8 (interasse) goes to row 4 at y = 10 + 4 *
    // passo, and box 5 (peso) goes to row 8.
    for (int k = 0; k < 10; ++k) {
        const int i = ordine[k];
        etichette[i]->setFont(f);
        etichette[i]->setGeometry(10, 10 + k * passo, largo, 30);
        edit[i]->setFont(f);
        // Only the description box is a full largo wide; the others are half of it.
        edit[i]->setGeometry(20 + largo, 10 + k * passo, i == 1 ? largo : largo / 2, 30);
    }
    RadioGroup1->setGeometry(40 + 2 * largo, 10 + 2 * passo, largo, 3 * passo);
    const auto voci = voci_RadioGroup1->buttons();
    // Each radio button is placed by its id inside the group. At SH = 768, passo = 49, so GHISA
    // (id 2) sits at y = 25 + 2 * 44 = 113.
    for (QAbstractButton* b : voci)
        b->setGeometry(10, 25 + voci_RadioGroup1->id(b) * (passo - 5), largo - 20, 28);
    Memo1->setFont(carattere_qt("times new roman", 14));
    Memo1->setGeometry(40 + 2 * largo, 20 + 5 * passo, largo, 3 * passo);
    // The note is shown only when esecuzione_esempi equals 1.
    Memo1->setVisible(esecuzione_esempi == 1);
    const int lb = static_cast<int>(0.25 * SW);
    const int hb = static_cast<int>(0.08 * SH);
    const int alto = static_cast<int>(0.77 * SH);
    BitBtn1->setFont(f);
    BitBtn2->setFont(f);
    BitBtn1->setGeometry(10, alto, lb, hb);
    BitBtn2->setGeometry(20 + lb, alto, lb, hb);
    edit[1]->setFocus();
}

void TINputradiat::mostra_campi() {
    Teditore_archivio_form::mostra_campi();
    // An out-of-range materiale_scelto matches no button, so no button gets checked.
    if (QAbstractButton* b = voci_RadioGroup1->button(editore.materiale_scelto)) b->setChecked(true);
}

void TINputradiat::leggi_campi() {
    Teditore_archivio_form::leggi_campi();
    // With no button checked, checkedId() is -1 and the material is stored as 0.
    editore.materiale_scelto = std::max(0, voci_RadioGroup1->checkedId());
}

void TINputradiat::processa_rad() {
    esegui([this] { editore.processa_rad(); });
}

void apri_tinputradiat() {
    QPointer<TINputradiat> form = new TINputradiat();
    form->exec();
}

}  // namespace idraven
