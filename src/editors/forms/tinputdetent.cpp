/*
 * Builds a modal dialog for one lockshield record, with four labelled boxes, a 10 by 3 grid, a
 * diameter list and a series list, an archive button, five push buttons and a hidden text area
 * used only for printing. Each widget action reads what it needs, such as the clicked list row,
 * and passes it to the matching teditore_detentore method through esegui. mostra_campi fills the
 * widgets from the editor's cells and labels, and leggi_campi copies them back. modo_detentore
 * decides which set of widgets disponi and mostra_campi show. When it equals 3, the back, forward
 * and print buttons and two text labels take the place of the lists and the archive button.
 */
#include "editors/forms/tinputdetent.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "base/utilita.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/stampante_testo.h"

namespace idraven {

tinputdetent::tinputdetent(QWidget* parent) : Teditore_archivio_form(editore, parent) {
    setObjectName("tinputdetent");
    setWindowTitle("IMMISSIONE DETENTORE");
    Label1 = new QLabel("descrizione", this);
    Label2 = new QLabel("Diametro min(mm)", this);
    Label3 = new QLabel("Diametro max(mm):", this);
    Label4 = new QLabel("Serie", this);
    nuovo_edit(1);
    nuovo_edit(2);
    nuovo_edit(3);
    // The series box is not editable by the user.
    nuovo_edit(4)->setEnabled(false);
    // Column 0 holds the fixed row numbers. Columns 1 and 2 map to the editor's celle[r][c] for c
    // = 1 and 2.
    StringGrid1 = new QTableWidget(10, 3, this);
    StringGrid1->setHorizontalHeaderLabels({"progr", "descr", "KV"});
    StringGrid1->verticalHeader()->hide();
    for (int r = 0; r < 10; ++r) {
        // The numbers are padded to two characters, so row 0 shows " 1" and row 9 shows "10".
        auto* numero = new QTableWidgetItem(QString::number(r + 1).rightJustified(2));
        // With only ItemIsEnabled set, the number cells can be neither edited nor selected.
        numero->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(r, 0, numero);
    }
    Label7 =
        new QLabel("GRIGLIA: tasti freccia per spostarsi fra i campi.<INVIO> accetta il dato digitato", this);
    Label7->setStyleSheet("color: blue");
    Label5 = new QLabel("Diametro", this);
    Label5->setStyleSheet("color: red");
    Label5->setFont(carattere_qt("times new roman", 12));
    ListBox1 = new QListWidget(this);
    Label8 = new QLabel("Serie", this);
    ListBox2 = new QListWidget(this);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText("Archivio il detentore");
    SpeedButton1->setToolTip("archiviazione dei dati introdotti");
    BitBtn2 = nuovo_pulsante("&Uscita", "Uscita dalla maschera");
    BitBtn3 = nuovo_pulsante("&Documentazione", "Accesso alla documentazione online");
    BitBtn1 = nuovo_pulsante("&Indietro");
    BitBtn4 = nuovo_pulsante("&Avanti");
    BitBtn5 = nuovo_pulsante("&Stampa");
    Label6 = new QLabel(this);
    Label9 = new QLabel(this);
    // The text area stays hidden. It only receives the printout text in stampa_su.
    RichEdit1 = new QTextEdit(this);
    RichEdit1->hide();

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { archivioildetentore(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { gestdiam(); });
    connect(ListBox2, &QListWidget::itemClicked, this, [this] { scelgo_serie_valv(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { Vai_avanti(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Vai_indietro(); });
    connect(BitBtn5, &QPushButton::clicked, this, protetta([this] { BitBtn5Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { Vaihelpdetentori(); }));
    connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

void tinputdetent::disponi(int SW, int SH) {
    const int fs = dimensione_font_schermo(SW);
    const QFont f = carattere_qt("times new roman", fs);
    const int passo = static_cast<int>(0.07 * SH);
    const int largo = static_cast<int>(0.16 * SW);
    QLabel* etichette[] = {Label1, Label2, Label3, Label4};
    for (int i = 0; i < 4; ++i) {
        etichette[i]->setFont(f);
        etichette[i]->setGeometry(10, 10 + i * passo, largo, 30);
        edit[i + 1]->setFont(f);
        edit[i + 1]->setGeometry(20 + largo, 10 + i * passo, i == 0 ? 2 * largo : largo / 2, 30);
    }
    // The grid starts below the four rows of boxes. At SH = 768, passo = 53 and cima_griglia = 10
    // + 212 + 30 = 252, with the hint label 28 pixels above it.
    const int cima_griglia = 10 + 4 * passo + 30;
    Label7->setGeometry(10, cima_griglia - 28, SW - 20, 26);
    StringGrid1->setFont(f);
    StringGrid1->setGeometry(10, cima_griglia, 3 * largo, static_cast<int>(0.4 * SH));
    for (int c = 0; c < 3; ++c) StringGrid1->setColumnWidth(c, largo - 10);
    const int x_liste = 40 + 3 * largo;
    Label5->setGeometry(x_liste, 10, largo, 26);
    ListBox1->setGeometry(x_liste, 40, largo, static_cast<int>(0.3 * SH));
    Label8->setGeometry(x_liste + largo + 10, 10, largo, 26);
    ListBox2->setGeometry(x_liste + largo + 10, 40, largo + 60, static_cast<int>(0.3 * SH));
    // Label6 and Label9 take the space of ListBox1. The visibility rules below never show them
    // together with the lists.
    Label6->setGeometry(x_liste, 40, 2 * largo, 30);
    Label9->setGeometry(x_liste, 80, 2 * largo, 30);
    const int cornice = x_liste + 2 * largo + 70;
    // The button width is a quarter of the frame width, with a floor of 60. At SW = 1280, largo =
    // 204 and x_liste = 652, so cornice = 1130 and lb = 272.
    const int lb = std::max(60, cornice / 4 - 10);
    const int hb = static_cast<int>(0.08 * SH);
    const int alto = cima_griglia + static_cast<int>(0.4 * SH) + 10;
    SpeedButton1->setGeometry(10, alto, lb, hb);
    QPushButton* pulsanti[] = {BitBtn1, BitBtn4, BitBtn5, BitBtn3, BitBtn2};
    // The archive button takes the first slot. The five push buttons follow it left to right, each
    // lb + 10 apart.
    int x = 20 + lb;
    for (QPushButton* b : pulsanti) {
        b->setFont(f);
        b->setGeometry(x, alto, lb, hb);
        x += lb + 10;
    }
    // Clearing before refilling keeps a repeated layout call from duplicating the list entries.
    ListBox1->clear();
    for (const std::string& v : teditore_detentore::voci_diametri())
        ListBox1->addItem(QString::fromStdString(v));
    ListBox2->clear();
    for (const std::string& v : teditore_detentore::voci_serie())
        ListBox2->addItem(QString::fromStdString(v));
    // In mode 3 the archive button, both lists and their captions are hidden. The two labels and
    // the print button are shown instead.
    const bool sfoglia = modo_detentore == 3;
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, ListBox1, ListBox2, Label5, Label8})
        w->setVisible(!sfoglia);
    Label6->setVisible(sfoglia);
    Label9->setVisible(sfoglia);
    BitBtn5->setVisible(sfoglia);
    edit[1]->setFocus();
}

void tinputdetent::mostra_campi() {
    Teditore_archivio_form::mostra_campi();
    // Editor rows 1..10 go to grid rows 0..9, and only columns 1 and 2 are copied, so the number
    // column is never overwritten.
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 2; ++c)
            imposta_cella(StringGrid1, r - 1, c, QString::fromStdString(editore.celle[r][c]));
    Label6->setText(QString::fromStdString(editore.etichetta_posizione));
    Label9->setText(QString::fromStdString(editore.etichetta_serie));
    const bool sfoglia = modo_detentore == 3;
    // The back and forward buttons appear only in mode 3, and each one also needs the editor's
    // flag.
    BitBtn1->setVisible(sfoglia && editore.indietro_visibile);
    BitBtn4->setVisible(sfoglia && editore.avanti_visibile);
}

void tinputdetent::leggi_campi() {
    // This runs on the grid before any cell is read back.
    conferma_cella_aperta(StringGrid1);
    Teditore_archivio_form::leggi_campi();
    // Mirrors mostra_campi: grid row r - 1 and column c go to celle[r][c].
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 2; ++c) editore.celle[r][c] = testo_cella(StringGrid1, r - 1, c).toStdString();
}

void tinputdetent::archivioildetentore() {
    esegui([this] { editore.archivioildetentore(); });
}

void tinputdetent::gestdiam() {
    // The row is read before the call and captured by value. It is -1 when the list has no current
    // row.
    const int voce = ListBox1->currentRow();
    esegui([this, voce] { editore.gestdiam(voce); });
}

void tinputdetent::scelgo_serie_valv() {
    const int voce = ListBox2->currentRow();
    esegui([this, voce] { editore.scelgo_serie_valv(voce); });
}

void tinputdetent::Vai_avanti() {
    esegui([this] { editore.vai_avanti(); });
}

void tinputdetent::Vai_indietro() {
    esegui([this] { editore.vai_indietro(); });
}

void tinputdetent::stampa_su(QPrinter& stampante) {
    QStringList righe;
    for (const std::string& r : teditore_detentore::righe_stampa_detentori())
        righe << QString::fromStdString(r);
    RichEdit1->clear();
    // The text is put in a 12-point monospace font, and the document's default font is set to it
    // too, so the whole printout uses that font.
    RichEdit1->setCurrentFont(carattere_qt("courier new", 12));
    RichEdit1->setPlainText(righe.join('\n'));
    RichEdit1->document()->setDefaultFont(carattere_qt("courier new", 12));
    RichEdit1->print(&stampante);
}

void tinputdetent::BitBtn5Click() {
    QPrinter stampante;
    // If the printer is not confirmed, nothing is printed.
    if (!conferma_stampante(stampante, this)) return;
    stampa_su(stampante);
}

void tinputdetent::Vaihelpdetentori() {
    apri_pagina_browser((cartella_documentazione / "detentori.htm").string());
}

void apri_tinputdetent() {
    QPointer<tinputdetent> form = new tinputdetent();
    form->exec();
}

}  // namespace idraven
