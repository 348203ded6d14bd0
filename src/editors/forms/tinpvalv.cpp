/*
 * Builds a modal dialog for one valve record, with seven labelled edit boxes, a diameter list, a
 * series list and three buttons. A click on a list passes the current row to the editor's
 * aggdiametri or scelgo_serie through esegui, and the accept button runs the editor's
 * processa_dati the same way. Field display and reading are left to the base class.
 */
#include "editors/forms/tinpvalv.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"

namespace idraven {

TINpvalv::TINpvalv(QWidget* parent) : Teditore_archivio_form(editore, parent) {
    setObjectName("TINpvalv");
    setWindowTitle("Immissione valvola");
    Label1 = new QLabel("descrizione", this);
    Serie = new QLabel("SERIE", this);
    Label3 = new QLabel("Diametro min[mm]", this);
    Label4 = new QLabel("Diametro max[mm]", this);
    Label8 = new QLabel("GDE", this);
    Label9 = new QLabel("Esponente M", this);
    Label10 = new QLabel("COSTANTE K(KV):", this);
    Label11 = new QLabel("Diametro", this);
    nuovo_edit(1)->setObjectName("edit1");
    // The series box is disabled, so its content is not typed.
    nuovo_edit(2)->setEnabled(false);
    nuovo_edit(3);
    nuovo_edit(4);
    nuovo_edit(6)->setToolTip("solo per valvole monotubo");
    edit[6]->setPlaceholderText("0");
    nuovo_edit(7)->setPlaceholderText("0 (legge Kv)");
    nuovo_edit(8);
    // The diameter list is filled once here. The series list is refilled on each layout call
    // instead.
    ListBox1 = new QListWidget(this);
    for (const std::string& v : teditore_valvola::voci_diametri())
        ListBox1->addItem(QString::fromStdString(v));
    ListBox2 = new QListWidget(this);
    BitBtn1 = nuovo_pulsante("&Accetto i dati", "Archiviazione dei dati introdotti");
    BitBtn3 = nuovo_pulsante("&USCITA", "Esco senza memorizzare i dati introdotti");
    BitBtn4 = nuovo_pulsante("In&fo", "accede alla documentazione online");
    connect(BitBtn1, &QPushButton::clicked, this, [this] { processa_dati(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { close(); });
    connect(BitBtn4, &QPushButton::clicked, this, protetta([this] { vaihelp(); }));
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { aggdiametri(); });
    connect(ListBox2, &QListWidget::itemClicked, this, [this] { scelgo_serie(); });
}

void TINpvalv::disponi(int SW, int SH) {
    const QFont f = carattere_qt("times new roman", 14);
    const int largo = static_cast<int>(0.15 * SW);
    const int passo = static_cast<int>(0.075 * SH);
    // The label at row i pairs with edit box box[i], so the last three labels sit beside boxes 6,
    // 7 and 8.
    QLabel* etichette[] = {Label1, Serie, Label3, Label4, Label8, Label9, Label10};
    const int box[] = {1, 2, 3, 4, 6, 7, 8};
    for (int i = 0; i < 7; ++i) {
        etichette[i]->setFont(f);
        etichette[i]->setGeometry(10, 10 + i * passo, largo, 36);
        edit[box[i]]->setFont(f);
        edit[box[i]]->setGeometry(20 + largo, 10 + i * passo, i == 0 ? 2 * largo : largo / 2, 36);
    }
    const int x = 40 + 3 * largo;
    Label11->setGeometry(x, 10, largo, 30);
    ListBox1->setGeometry(x, 45, largo, static_cast<int>(0.45 * SH));
    ListBox2->setGeometry(x + largo + 10, 45, largo + 80, static_cast<int>(0.45 * SH));
    // Clearing first keeps repeated layouts from duplicating the series entries.
    ListBox2->clear();
    for (const std::string& v : teditore_valvola::voci_serie()) ListBox2->addItem(QString::fromStdString(v));
    const int cornice = x + 2 * largo + 90;
    // The three buttons split the frame width. At SW = 1280, largo = 192, x = 616 and cornice =
    // 1090, so lb = 353 and the buttons start at x = 10, 373 and 736.
    const int lb = cornice / 3 - 10;
    const int hb = static_cast<int>(0.08 * SH);
    // The buttons sit just under the seven rows of boxes.
    const int alto = 20 + 7 * passo;
    QPushButton* pulsanti[] = {BitBtn1, BitBtn3, BitBtn4};
    for (int i = 0; i < 3; ++i) {
        pulsanti[i]->setFont(f);
        pulsanti[i]->setGeometry(10 + i * (lb + 10), alto, lb, hb);
    }
}

void TINpvalv::processa_dati() {
    esegui([this] { editore.processa_dati(); });
}

void TINpvalv::aggdiametri() {
    // currentRow() is -1 if nothing is current. The row is captured before the call.
    const int voce = ListBox1->currentRow();
    esegui([this, voce] { editore.aggdiametri(voce); });
}

void TINpvalv::scelgo_serie() {
    const int voce = ListBox2->currentRow();
    esegui([this, voce] { editore.scelgo_serie(voce); });
}

void TINpvalv::vaihelp() { apri_pagina_browser((cartella_documentazione / "valvole.htm").string()); }

void apri_tinpvalv() {
    QPointer<TINpvalv> form = new TINpvalv();
    form->exec();
}

}  // namespace idraven
