/*
 * The editor form for discontinuity records, with two boxes and a four-row table. Its columns
 * change between the water discontinuity mode and the sprinkler mode, as modo_irrigatori tells. It
 * builds on Teditore_archivio_form, passing its own teditore_discontinuita member as the bound
 * editor. The four action buttons run through esegui, so the editor sees the typed boxes and cells
 * and its results come back into them. The table's data columns are copied by mostra_campi and
 * leggi_campi, which extend the base copies of the boxes.
 */
#include "editors/forms/tingrdisc.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "base/utilita.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/risorse_qt.h"

namespace idraven {

TINGRdisc::TINGRdisc(QWidget* parent) : Teditore_archivio_form(editore, parent) {
    setObjectName("TINGRdisc");
    setWindowTitle("IMMISSIONE discontinuita");
    Label1 = new QLabel("descrizione ", this);
    Label2 = new QLabel(this);
    // Only Edit1 and Edit2 exist here; the other slots of edit stay null and the base copies skip
    // them.
    nuovo_edit(1);
    nuovo_edit(2);
    StringGrid1 = new QTableWidget(4, 4, this);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setToolTip("scorri con le freccie per immettere i valori nei campi");
    Label3 =
        new QLabel("GRIGLIA: tasti freccia per spostarsi fra i campi.<INVIO> accetta il dato digitato", this);
    BitBtn4 = nuovo_pulsante("&Archivia", "archivia  i dati introdotti");
    BitBtn1 = nuovo_pulsante("&Dati di prova", "riempie la griglia con dati di prova");
    BitBtn5 = nuovo_pulsante("&Pulisci");
    BitBtn3 = nuovo_pulsante("&Info", "accede allla documentazione online");
    BitBtn2 = nuovo_pulsante("&USCITA", "Esco senza memorizzare i dati introdotti");
    // These handlers are not wrapped in protetta because esegui already runs each one through
    // esegui_protetto.
    connect(BitBtn4, &QPushButton::clicked, this, [this] { ACCETTOVALORI(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { datidiprova(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { pulisci(); });
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { vai_help(); }));
    connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

void TINGRdisc::disponi(int SW, int SH) {
    const int fs = dimensione_font_schermo(SW);
    const QFont f = carattere_qt("times new roman", fs);
    // Sizes follow the screen font: with a font size of 16, each row and box is 36 high.
    const int alto_riga = static_cast<int>(2.25 * fs);
    const int passo = static_cast<int>(0.075 * SH);
    const int largo = static_cast<int>(0.2 * SW);
    Label1->setFont(f);
    Label1->setGeometry(10, 10, largo, alto_riga);
    Label2->setFont(f);
    Label2->setText(QString::fromStdString(teditore_discontinuita::etichetta_valore()));
    Label2->setGeometry(10, 10 + passo, largo, alto_riga);
    edit[1]->setFont(f);
    edit[1]->setGeometry(20 + largo, 10, 2 * largo, alto_riga);
    edit[2]->setFont(f);
    edit[2]->setGeometry(20 + largo, 10 + passo, largo / 2, alto_riga);
    const bool irrigatori = modo_irrigatori();
    // Sprinkler mode adds one data column; column 0 always holds the read-only row numbers 1 to 4.
    const int colonne = irrigatori ? 4 : 3;
    StringGrid1->setColumnCount(colonne);
    QStringList intestazioni;
    const auto testi = teditore_discontinuita::intestazioni();
    for (int c = 0; c < colonne; ++c) intestazioni << QString::fromStdString(testi[c]);
    StringGrid1->setHorizontalHeaderLabels(intestazioni);
    StringGrid1->setFont(f);
    for (int r = 0; r < 4; ++r) {
        auto* numero = new QTableWidgetItem(QString::number(r + 1));
        numero->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(r, 0, numero);
        StringGrid1->setRowHeight(r, alto_riga);
    }
    const int largo_colonna = static_cast<int>(0.12 * SW);
    for (int c = 0; c < colonne; ++c) StringGrid1->setColumnWidth(c, largo_colonna);
    // With SH 800 and a font size of 16, passo is 60 and the grid starts at 166. The hint label
    // takes the row just above, from 130.
    const int cima = 10 + 2 * passo + alto_riga;
    Label3->setGeometry(10, cima - alto_riga, SW - 20, alto_riga);
    // The height leaves room for the header and the four rows.
    StringGrid1->setGeometry(10, cima, colonne * largo_colonna + 4, 5 * alto_riga + 10);
    const int alto = cima + 5 * alto_riga + 30;
    const int lb = static_cast<int>(0.15 * SW);
    const int hb = static_cast<int>(0.08 * SH);
    BitBtn1->setIcon(QPixmap::fromImage(immagine_risorsa(irrigatori ? "irrigatore" : "curva90")));
    QPushButton* pulsanti[] = {BitBtn4, BitBtn1, BitBtn5, BitBtn3, BitBtn2};
    for (int i = 0; i < 5; ++i) {
        pulsanti[i]->setFont(f);
        pulsanti[i]->setGeometry(10 + i * (lb + 5), alto, lb, hb);
    }
}

void TINGRdisc::mostra_campi() {
    Teditore_archivio_form::mostra_campi();
    // Data columns exclude the number column, so there are 3 in sprinkler mode and 2 otherwise.
    const int colonne = modo_irrigatori() ? 3 : 2;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= colonne; ++c)
            imposta_cella(StringGrid1, r - 1, c, QString::fromStdString(editore.celle[r][c]));
}

void TINGRdisc::leggi_campi() {
    // It runs on the grid before the base copy and the cell reads.
    conferma_cella_aperta(StringGrid1);
    Teditore_archivio_form::leggi_campi();
    const int colonne = modo_irrigatori() ? 3 : 2;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= colonne; ++c)
            editore.celle[r][c] = testo_cella(StringGrid1, r - 1, c).toStdString();
}

void TINGRdisc::ACCETTOVALORI() {
    // Through esegui, the typed values reach the editor before it stores them, and the form closes
    // only if the editor sets chiudi.
    esegui([this] { editore.ACCETTOVALORI(); });
}

void TINGRdisc::datidiprova() {
    esegui([this] { editore.datidiprova(); });
}

void TINGRdisc::pulisci() {
    esegui([this] { editore.pulisci(); });
}

void TINGRdisc::vai_help() {
    // The help page follows the same mode as the table's columns.
    apri_pagina_browser(
        (cartella_documentazione / (modo_irrigatori() ? "irrigatori.htm" : "discontinuita_acqua.htm"))
            .string());
}

void apri_tingrdisc() {
    // WA_DeleteOnClose, set by the base class, deletes the form on close; the QPointer then
    // becomes null instead of dangling.
    QPointer<TINGRdisc> form = new TINGRdisc();
    form->exec();
}

}  // namespace idraven
