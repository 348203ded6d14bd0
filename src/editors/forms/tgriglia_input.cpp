/*
 * The curve editor dialog for one machine family, chosen by the global tipo_macchina. It keeps a
 * tdati_griglia copy of the texts: up to seven nominal-data boxes and a grid of measured points.
 * Showing the form lays it out to the whole screen, resets the absorbed-power choice, and lets
 * inizia_griglia_curve fill the copy and give the title. Every button first reads the controls
 * into the copy with leggi_dati, hands the copy to a core function, and shows it again with
 * mostra_dati. "Accetto i dati" instead closes the form when elabora_curve leaves errore_input at
 * zero.
 */
#include "editors/forms/tgriglia_input.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>

#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/schermo.h"
#include "base/utilita.h"
#include "editors/curve_interpolazione.h"
#include "editors/forms/teditore_archivio_form.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/risorse_qt.h"

namespace idraven {

Tgriglia_input::Tgriglia_input(QWidget* parent) : QDialog(parent) {
    setObjectName("griglia_input");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("immissione dati");
    // Slot 0 is empty so that text i belongs to Label i and Edit i.
    const char* const testi[7] = {"",
                                  "Descrizione",
                                  "diametro attacco",
                                  "Portata nominale in mc/h",
                                  "Potenza nominale in W",
                                  "Prevalenza nominale in mH2O",
                                  "Contenuto acqua in  Litri"};
    // Seven boxes but only six labels: Edit7 has no label and stays hidden, yet mostra_dati and
    // leggi_dati still carry its text to and from dati.edit[7].
    for (int i = 1; i <= 7; ++i) {
        if (i <= 6) etichette[i] = new QLabel(testi[i], this);
        edit[i] = new QLineEdit(this);
        edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i));
    }
    edit[7]->hide();
    CheckBox1 = new QCheckBox("Potenza assorbita[W]", this);
    // The grid starts at the largest size the copy holds; disponi then cuts it to the rows and
    // columns of the family.
    StringGrid1 = new QTableWidget(righe_griglia_curve + 1, colonne_griglia_curve + 1, this);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setTabKeyNavigation(true);
    Label9 = new QLabel("     punti delle curve caratteristiche", this);
    Label9->setStyleSheet("color: red");
    const char* suggerimento =
        "GRIGLIA: tasti freccia per spostarsi fra i campi.<INVIO> accetta il dato digitato";
    Label8 = new QLabel(suggerimento, this);
    Label8->setStyleSheet("color: blue");
    Label10 = new QLabel(suggerimento, this);
    Label10->setStyleSheet("color: blue");
    Label10->hide();
    BitBtn1 = new QPushButton("&Uscita", this);
    BitBtn2 = new QPushButton("&Accetto i dati", this);
    BitBtn5 = new QPushButton("&Pulisci la griglia", this);
    BitBtn4 = new QPushButton("&Esempio di prova", this);
    BitBtn3 = new QPushButton("&Info", this);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5}) b->setAutoDefault(false);
    // Exit and accept are connected without protetta; processa_dati runs its core work inside
    // esegui_protetto itself.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { vai_fine(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { processa_dati(); });
    connect(BitBtn5, &QPushButton::clicked, this, protetta([this] { pulisci(); }));
    connect(BitBtn4, &QPushButton::clicked, this, protetta([this] { carica_prova(); }));
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { vai_help(); }));
    connect(CheckBox1, &QCheckBox::clicked, this, protetta([this] { modifica_w(); }));
}

void Tgriglia_input::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tgriglia_input::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void Tgriglia_input::inizia(int SW, int SH) {
    setGeometry(0, 0, SW, SH);
    disponi(SW, SH);
    CheckBox1->setChecked(false);
    // Cleared before inizia_griglia_curve, so every showing starts without absorbed power and the
    // headers show the plain power column.
    dati.potenza_assorbita = false;
    setWindowTitle(QString::fromStdString(inizia_griglia_curve(dati)));
    mostra_dati();
}

void Tgriglia_input::disponi(int SW, int SH) {
    const std::uint8_t tipo = tipo_macchina;
    const QFont f = carattere_qt("times new roman", 16);
    const int alto_edit = static_cast<int>(0.05 * SH);
    // the controls of the family
    const bool visibili[8] = {false,
                              true,
                              tipo == macchina_pompa || tipo == macchina_fancoil,
                              tipo == macchina_fancoil || tipo == macchina_bocchetta,
                              tipo == macchina_fancoil,
                              tipo == macchina_fancoil,
                              tipo == macchina_fancoil,
                              false};
    // The flow unit depends on the family: litres per hour for fan-coils, cubic metres per hour
    // for every other family.
    etichette[3]->setText(tipo == macchina_fancoil ? "Portata nominale in L/h" : "Portata nominale in mc/h");
    int y = 5;
    const int largo_etichetta = static_cast<int>(0.2 * SW);
    for (int i = 1; i <= 6; ++i) {
        etichette[i]->setVisible(visibili[i]);
        edit[i]->setVisible(visibili[i]);
        if (!visibili[i]) continue;
        etichette[i]->setFont(f);
        etichette[i]->setGeometry(5, y, largo_etichetta, alto_edit);
        edit[i]->setFont(f);
        // The description box is 0.25 of the screen wide and the other boxes are 0.1. With SW 1000
        // that is 250 and 100, placed after a 200-wide label.
        edit[i]->setGeometry(10 + largo_etichetta, y, static_cast<int>((i == 1 ? 0.25 : 0.1) * SW),
                             alto_edit);
        // Only visible rows move y. For a pump with SH 1000, alto_edit is 50 and two rows are
        // shown, so y goes from 5 to 113.
        y += alto_edit + 4;
    }
    CheckBox1->setVisible(tipo == macchina_pompa || tipo == macchina_ventilatore);
    CheckBox1->setFont(f);
    CheckBox1->setGeometry(5, y, static_cast<int>(0.3 * SW), alto_edit);
    // The check box row is kept even when the box is hidden, which is every family except pumps
    // and fans, so the grid sits at the same place below it.
    y += alto_edit + 4;

    Label9->setFont(carattere_qt("times new roman", 16));
    Label9->setGeometry(5, y, static_cast<int>(0.5 * SW), alto_edit);
    y += alto_edit;
    // One extra row holds the headers and one extra column holds the point numbers.
    const int righe = righe_punti_famiglia(tipo) + 1;
    const int colonne = colonne_dati_famiglia(tipo) + 1;
    const int alto_riga = static_cast<int>(0.04 * SH);
    const int largo_colonna = static_cast<int>(0.11 * SW);
    StringGrid1->setRowCount(righe);
    StringGrid1->setColumnCount(colonne);
    StringGrid1->setFont(f);
    for (int r = 0; r < righe; ++r) StringGrid1->setRowHeight(r, alto_riga);
    for (int c = 0; c < colonne; ++c) StringGrid1->setColumnWidth(c, largo_colonna);
    // The grid is 10% wider and 1.25 rows taller than its cells, leaving room for the frame and
    // scroll bars. With SW 1000 and three data columns, it is 484 wide.
    StringGrid1->setGeometry(5, y, static_cast<int>(1.1 * largo_colonna * colonne),
                             static_cast<int>((righe + 1.25) * alto_riga));
    y += static_cast<int>((righe + 1.25) * alto_riga) + 4;
    Label8->setGeometry(5, y, SW - 10, alto_edit / 2 + 6);
    y += alto_edit / 2 + 10;

    // Five buttons with 5 pixels between them. With SW 1000 each is 196 wide, at x 0, 201, 402,
    // 603 and 804.
    const int largo_pulsante = (SW - 20) / 5;
    const int alto_pulsante = static_cast<int>(0.07 * SH);
    BitBtn1->setFont(carattere_qt("TIMES new roman", 18));
    BitBtn2->setFont(carattere_qt("TIMES new roman", 18));
    BitBtn5->setFont(carattere_qt("times new roman", 12));
    BitBtn4->setFont(carattere_qt("times new roman", 12));
    BitBtn3->setFont(carattere_qt("times new roman", 16));
    static const char* const immagini[] = {"", "pompa", "fan", "fancoil", "", "bocchetta"};
    // The sample button's picture is chosen by family. tipo_macchina is unsigned, and any value
    // above 5 takes the same empty name as 0 and 4.
    BitBtn4->setIcon(QPixmap::fromImage(immagine_risorsa(tipo <= 5 ? immagini[tipo] : "")));
    int x = 0;
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn5, BitBtn4, BitBtn3}) {
        b->setGeometry(x, y, largo_pulsante, alto_pulsante);
        x += largo_pulsante + 5;
    }
}

void Tgriglia_input::mostra_dati() {
    for (int i = 1; i <= 7; ++i) edit[i]->setText(QString::fromStdString(dati.edit[i]));
    const int righe = StringGrid1->rowCount();
    const int colonne = StringGrid1->columnCount();
    for (int c = 1; c < colonne; ++c) {
        imposta_cella(
            StringGrid1, 0, c,
            QString::fromStdString(intestazione_colonna_curve(tipo_macchina, c, CheckBox1->isChecked())));
        // Header and number cells are only enabled, so they can be neither edited nor selected;
        // the item is never null because imposta_cella created it.
        StringGrid1->item(0, c)->setFlags(Qt::ItemIsEnabled);
    }
    for (int r = 1; r < righe; ++r) {
        imposta_cella(StringGrid1, r, 0, QString::fromStdString(str_intero(r, 3)));
        StringGrid1->item(r, 0)->setFlags(Qt::ItemIsEnabled);
        StringGrid1->item(r, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int c = 1; c < colonne; ++c)
            imposta_cella(StringGrid1, r, c, QString::fromStdString(dati.cella(r, c)));
    }
}

void Tgriglia_input::leggi_dati() {
    conferma_cella_aperta(StringGrid1);
    for (int i = 1; i <= 7; ++i) dati.edit[i] = edit[i]->text().toStdString();
    const int righe = StringGrid1->rowCount();
    const int colonne = StringGrid1->columnCount();
    // The bounds also stop at righe_griglia_curve and colonne_griglia_curve, so a grid larger than
    // the copy's storage never writes past it.
    for (int r = 1; r < righe && r <= righe_griglia_curve; ++r)
        for (int c = 1; c < colonne && c <= colonne_griglia_curve; ++c)
            dati.cella(r, c) = testo_cella(StringGrid1, r, c).trimmed().toStdString();
    dati.potenza_assorbita = CheckBox1->isChecked();
}

void Tgriglia_input::vai_fine() { close(); }

void Tgriglia_input::processa_dati() {
    leggi_dati();
    bool chiudi = false;
    esegui_protetto([&] {
        elabora_curve(dati);  // writes the curve file with the record it stores
        // chiudi stays false unless the handler reaches its end with errore_input at zero, so on a
        // rejected input the form stays open with the user's data.
        chiudi = errore_input == 0;
    });
    if (chiudi) close();
}

void Tgriglia_input::pulisci() {
    // The controls are read first so that the boxes' texts are kept through the clearing and shown
    // again by mostra_dati.
    leggi_dati();
    pulisci_griglia_curve(dati);
    mostra_dati();
}

void Tgriglia_input::carica_prova() {
    leggi_dati();
    // Qualified with the namespace so that it calls the free function of the same name rather than
    // this member.
    idraven::carica_prova(dati);
    mostra_dati();
}

void Tgriglia_input::vai_help() {
    // Indexed by tipo_macchina like the pictures in disponi; 0, 4 and values above 5 join an empty
    // name to the folder.
    static const char* const pagine[] = {"", "pompe.htm",    "ventilatori.htm", "fancoil.htm",
                                         "", "bocchette.htm"};
    apri_pagina_browser(
        (cartella_documentazione / (tipo_macchina <= 5 ? pagine[tipo_macchina] : "")).string());
}

void Tgriglia_input::modifica_w() {
    // Only the header of column 3 changes when the box is toggled; the cell values stay as typed.
    imposta_cella(
        StringGrid1, 0, 3,
        QString::fromStdString(intestazione_colonna_curve(tipo_macchina, 3, CheckBox1->isChecked())));
}

void apri_tgriglia_input() {
    // The form deletes itself on close, so it is held by a QPointer, which becomes null after that
    // deletion instead of dangling.
    QPointer<Tgriglia_input> form = new Tgriglia_input();
    form->exec();
}

}  // namespace idraven
