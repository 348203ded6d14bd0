/*
 * Builds a modal dialog for one fluid record with four labelled edit boxes, a hidden group of six
 * loss formulas and three buttons. mostra_campi fills the widgets from the editor through the base
 * class and checks the stored formula. leggi_campi copies the boxes back and stores the checked
 * formula. The accept button hands the work to the editor's processo_dati through esegui. disponi
 * sizes everything from the screen width and height it is given.
 */
#include "editors/forms/tingrflu.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"

namespace idraven {

TINGRflu::TINGRflu(QWidget* parent) : Teditore_archivio_form(editore, parent) {
    setObjectName("TINGRflu");
    setWindowTitle("Immissione fluido");
    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::Box);
    Label1 = new QLabel("descrizione", this);
    Label2 = new QLabel("viscosità cinematica[cst]", this);
    Label3 = new QLabel("massa volumica[kg/mc]", this);
    Label4 = new QLabel("Pci[kJ/mc]", this);
    nuovo_edit(1);
    nuovo_edit(2);
    nuovo_edit(3);
    // The fourth box, the heating value, is the only one with a tooltip.
    nuovo_edit(4)->setToolTip("solo per i gas");
    edit[4]->setPlaceholderText("0");  // empty: no heating value
    RadioGroup1 = new QGroupBox("formula perdite di carico", this);
    voci_RadioGroup1 = new QButtonGroup(this);
    const char* const voci[] = {"darcy_weisbach",         "renouardt(gas)",      "hazen williams-ghisa",
                                "hazen williams-acciaio", "hazen williams-inox", "hazen williams-plastica"};
    // Each radio button's id is its index in voci, so formula_scelta 0 is the first entry and 5
    // the last.
    for (int i = 0; i < 6; ++i) voci_RadioGroup1->addButton(new QRadioButton(voci[i], RadioGroup1), i);
    BitBtn1 = nuovo_pulsante("&USCITA", "Esco senza memorizzare i dati introdotti");
    BitBtn4 = nuovo_pulsante("&Accetto i dati", "memorizzo i dati introdotti");
    BitBtn2 = nuovo_pulsante("&HELP", "accede alla documentazione online");
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { processo_dati(); });
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { vai_help(); }));
}

void TINGRflu::disponi(int SW, int SH) {
    const QFont f = carattere_qt("times new roman", 16);
    const int largo = static_cast<int>(0.16 * SW);
    const int passo = static_cast<int>(0.075 * SH);
    // The two largo terms cancel, leaving about 0.105 * SW + 10. At SW = 1280 this is 134 + 10 =
    // 144, below largo = 204, so the max below picks largo and the boxes start at x = 214.
    // sinistra_box only wins for widths under about 180.
    const int sinistra_box = largo + static_cast<int>(0.105 * SW) - largo + 10;
    Bevel1->setGeometry(5, 5, static_cast<int>(0.6 * SW), static_cast<int>(0.35 * SH));
    QLabel* etichette[] = {Label1, Label2, Label3, Label4};
    for (int i = 0; i < 4; ++i) {
        etichette[i]->setFont(f);
        etichette[i]->setGeometry(10, 10 + i * passo, largo, 36);
        edit[i + 1]->setFont(f);
        // The description box is twice largo wide; the three numeric boxes are half of largo.
        edit[i + 1]->setGeometry(10 + std::max(sinistra_box, largo), 10 + i * passo,
                                 i == 0 ? 2 * largo : largo / 2, 36);
    }
    RadioGroup1->setGeometry(static_cast<int>(0.62 * SW), 10, static_cast<int>(0.3 * SW),
                             static_cast<int>(0.3 * SH));
    RadioGroup1->hide();  // the loss formula is never shown
    // The buttons sit 10 pixels under the bevel, which starts at y = 5 and is 0.35 * SH tall.
    const int alto = 5 + static_cast<int>(0.35 * SH) + 10;
    const int lb = static_cast<int>(0.15 * SW);
    const int hb = static_cast<int>(0.08 * SH);
    QPushButton* pulsanti[] = {BitBtn1, BitBtn4, BitBtn2};
    for (int i = 0; i < 3; ++i) {
        pulsanti[i]->setFont(f);
        pulsanti[i]->setGeometry(i * lb, alto, lb, hb);
    }
}

void TINGRflu::mostra_campi() {
    Teditore_archivio_form::mostra_campi();
    // button() gives null for an id that was never added, so a formula_scelta outside 0..5 leaves
    // every radio button as it was.
    if (QAbstractButton* b = voci_RadioGroup1->button(editore.formula_scelta)) b->setChecked(true);
    edit[1]->setFocus();
}

void TINGRflu::leggi_campi() {
    Teditore_archivio_form::leggi_campi();
    // checkedId() is -1 when no button is checked; the max turns that into formula 0.
    editore.formula_scelta = std::max(0, voci_RadioGroup1->checkedId());
}

void TINGRflu::processo_dati() {
    esegui([this] { editore.processo_dati(); });
}

void TINGRflu::vai_help() { apri_pagina_browser((cartella_documentazione / "fluidi.htm").string()); }

void apri_tingrflu() {
    // exec() blocks until the dialog closes.
    QPointer<TINGRflu> form = new TINGRflu();
    form->exec();
}

}  // namespace idraven
