/*
 * Runs the comparison of project files through four label/button pairs, each bound to slot k
 * (1..4) of the shared nomi_confronto. A file button fills its slot from an open dialog, and a
 * press on a label empties its slot. Each show from the program itself empties all slots and lays
 * the form out again from modo_confronto: mode 1 shows four pairs, any other mode shows the first
 * two. Run and demo call the comparison of that mode with 1 or 0, then copy the slots back into
 * the labels.
 */
#include "results/forms/tform_confronto.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <cmath>

#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "base/schermo.h"
#include "base/utilita.h"
#include "calc/acquedotto.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "results/confronto_progetti.h"

namespace idraven {

Tform_confronto::Tform_confronto(QWidget* parent) : QDialog(parent) {
    setObjectName("Tform_confronto");
    setAttribute(Qt::WA_DeleteOnClose);
    // Pointers to the members let one loop create all four pairs; k starts at 1 so that Label k
    // and BitBtn k match slot k.
    QLabel** etichette[] = {&Label1, &Label2, &Label3, &Label4};
    QPushButton** file[] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4};
    for (int k = 1; k <= 4; ++k) {
        QLabel* l = new QLabel(this);
        l->setObjectName(QString("Label%1").arg(k));
        l->setFrameShape(QFrame::Panel);
        l->setCursor(Qt::PointingHandCursor);
        // The form filters the label's mouse events, which is how a press on a label reaches
        // cancella.
        l->installEventFilter(this);
        *etichette[k - 1] = l;
        QPushButton* b = new QPushButton(this);
        b->setObjectName(QString("BitBtn%1").arg(k));
        b->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
        // k is captured by value, so each button keeps its own slot number.
        connect(b, &QPushButton::clicked, this, protetta([this, k] { scelgoilfile(k); }));
        *file[k - 1] = b;
    }
    BitBtn5 = new QPushButton(this);
    BitBtn6 = new QPushButton(this);
    BitBtn7 = new QPushButton(this);
    BitBtn8 = new QPushButton(this);
    BitBtn5->setObjectName("BitBtn5");
    BitBtn6->setObjectName("BitBtn6");
    BitBtn7->setObjectName("BitBtn7");
    BitBtn8->setObjectName("BitBtn8");
    connect(BitBtn5, &QPushButton::clicked, this, protetta([this] { close(); }));
    connect(BitBtn6, &QPushButton::clicked, this, protetta([this] { BitBtn6Click(); }));
    connect(BitBtn7, &QPushButton::clicked, this, protetta([this] { BitBtn7Click(); }));
    connect(BitBtn8, &QPushButton::clicked, this, protetta([this] { BitBtn8Click(); }));
}

QLabel* Tform_confronto::etichetta(int k) const {
    QLabel* const l[] = {Label1, Label2, Label3, Label4};
    // Any k outside 1..4 gives nullptr; every caller in the form passes only 1..4.
    return k >= 1 && k <= 4 ? l[k - 1] : nullptr;
}

QPushButton* Tform_confronto::bottone_file(int k) const {
    QPushButton* const b[] = {BitBtn1, BitBtn2, BitBtn3, BitBtn4};
    return k >= 1 && k <= 4 ? b[k - 1] : nullptr;
}

void Tform_confronto::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

bool Tform_confronto::eventFilter(QObject* oggetto, QEvent* evento) {
    // Both press and double-click empty the slot; emptying twice gives the same result. Returning
    // true keeps the event from the label itself.
    if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick) {
        for (int k = 1; k <= 4; ++k)
            if (oggetto == etichetta(k)) {
                esegui_protetto([this, k] { cancella(k); });
                return true;
            }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void Tform_confronto::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void Tform_confronto::inizia(int SW, int SH) {
    // Slots are emptied before the layout, so a form shown again starts with no files.
    svuota_nomi_confronto();
    setWindowTitle(modo_confronto == 1
                       ? "Scegli i file  dal  disco cliccando sui bottoni a destra(max 4) per "
                         "cancellare clicca sul nome del file"
                       : "Scegli i file  dal  disco cliccando sui bottoni a destra, per cancellare "
                         "clicca sul nome del file");
    // For SW = 1000 and SH = 800: margin 20, label width 550, row height 40, button width about
    // 183; row k then starts at y = 20 + (k - 1) * 50.
    const int margine = arrotonda(SW * 0.02);
    const int larghezza = arrotonda(SW * 0.55);
    const int altezza = arrotonda(SH * 0.05);
    const int bottone = arrotonda(larghezza / 3.0);
    for (int k = 1; k <= 4; ++k) {
        QLabel* l = etichetta(k);
        l->setText(QString::number(k));
        l->setFont(carattere_qt("Times new roman", 14));
        // Rows are spaced by their height plus half a margin, whether or not rows 3 and 4 are
        // visible.
        l->setGeometry(margine, margine + (k - 1) * (altezza + margine / 2), larghezza, altezza);
        QPushButton* b = bottone_file(k);
        b->setText(QString(" file %1").arg(k));
        b->setGeometry(margine * 2 + larghezza, l->y(), bottone, altezza);
        const bool visibile = modo_confronto == 1 || k <= 2;
        l->setVisible(visibile);
        b->setVisible(visibile);
    }
    BitBtn5->setText("&Esci");
    BitBtn6->setText("Es&egui");
    BitBtn7->setText("D&emo");
    BitBtn8->setText("D&ocumentazione");
    // The command row is placed below four rows even in mode 2, where rows 3 and 4 are hidden: 20
    // + 4*50 + 10 = 230 in the example.
    const int riga = margine + 4 * (altezza + margine / 2) + margine / 2;
    // The four commands share the width of the labels, margin and file buttons: (550 + 20 + 183) /
    // 4 is about 188 per step.
    const int passo = arrotonda((larghezza + margine + bottone) / 4.0);
    QPushButton* const comandi[] = {BitBtn5, BitBtn6, BitBtn7, BitBtn8};
    for (int i = 0; i < 4; ++i)
        comandi[i]->setGeometry(margine + i * passo, riga, passo - margine / 2, altezza);
    // In the example the form is 60 + 550 + 183 = 793 wide and 230 + 40 + 20 = 290 high.
    resize(margine * 3 + larghezza + bottone, riga + altezza + margine);
}

void Tform_confronto::scelgoilfile(int k) {
    const auto nome = ui().chiedi_file_da_aprire("", "", "");
    // A cancelled dialog or an empty name leaves both the slot and its label unchanged.
    if (!nome || nome->empty()) return;
    etichetta(k)->setText(QString::fromStdString(*nome));
    nomi_confronto[k] = *nome;
}

void Tform_confronto::cancella(int k) {
    etichetta(k)->setText(QString::number(k));
    // An empty slot is what mostra_nomi turns back into the bare number.
    nomi_confronto[k] = "";
}

void Tform_confronto::BitBtn6Click() {
    // The argument is 1 for the chosen files (Esegui) and 0 for the example files (Demo), as
    // BitBtn7Click shows.
    if (modo_confronto == 1)
        confronta_stessa_geometria(1);
    else
        confronta_rami_bloccati(1);
    mostra_nomi();
}

void Tform_confronto::BitBtn7Click() {
    if (modo_confronto == 1)
        confronta_stessa_geometria(0);
    else
        confronta_rami_bloccati(0);
    mostra_nomi();
}

// The labels show the slots as the comparison left them (renumbered, or the examples), so
// that a click on a label empties the slot of the name it shows.
void Tform_confronto::mostra_nomi() {
    for (int k = 1; k <= 4; ++k) {
        const std::string& nome = nomi_confronto[k].str();
        etichetta(k)->setText(nome.empty() ? QString::number(k) : QString::fromStdString(nome));
    }
}

void Tform_confronto::BitBtn8Click() {
    // Opens the comparison page from the documentation folder in the browser.
    apri_pagina_browser((cartella_documentazione / "confronto_reti.htm").string());
}

void apri_tform_confronto() {
    QPointer<Tform_confronto> form = new Tform_confronto();
    form->exec();
}

}  // namespace idraven
