#include "base/forms/tform6.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "base/errori.h"
#include "base/pagina.h"
#include "base/schermo.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/stampante_testo.h"

namespace idraven {

Tform6::Tform6(QWidget* parent) : QDialog(parent) {
    setObjectName("Tform6");
    setAttribute(Qt::WA_DeleteOnClose);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    BitBtn1 = new QPushButton("&ESCI", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton("stampa", this);
    BitBtn2->setObjectName("BitBtn2");
    // With auto-default off, pressing Enter in the dialog does not press whichever button has the
    // focus.
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);

    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { chiudi(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { stampa(); }));
}

void Tform6::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous shows come from the window system, for example when a minimised window is
    // restored. Only a show that the program asks for lays the window out and refills it, so
    // restoring keeps the reader's scroll position.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tform6::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void Tform6::inizia(int SW, int SH) {
    disponi(SW, SH);
    Memo1->clear();
    for (const std::string& r : righe_pagina()) Memo1->appendPlainText(QString::fromStdString(r));
    Memo1->moveCursor(QTextCursor::Start);
}

void Tform6::disponi(int SW, int SH) {
    // The decorations' size is the outer frame minus the client area. Taking it off SW x SH makes
    // the whole window, frame included, fill the screen.
    QSize cornice = frameGeometry().size() - geometry().size();
    move(0, 0);
    resize(SW - cornice.width(), SH - cornice.height());

    const int punti = dimensione_font_schermo(SW);
    Panel1->setGeometry(5, 5, static_cast<int>(0.95 * SW), static_cast<int>(0.80 * SH));
    Memo1->setGeometry(0, 0, Panel1->width(), Panel1->height());
    QFont fisso = carattere_qt("courier new", punti);
    fisso.setFixedPitch(true);
    Memo1->setFont(fisso);

    // For SW = 1920 the buttons are 274 wide: stampa runs from x = 480 to 754 and ESCI starts at
    // 960. They cannot overlap, because SW/4 + SW/7 < SW/2.
    const int larghezza = SW / 7;
    const int alto = static_cast<int>(0.85 * SH);
    const int altezza = static_cast<int>(0.06 * SH);
    BitBtn1->setGeometry(SW / 2, alto, larghezza, altezza);
    BitBtn2->setGeometry(SW / 4, alto, larghezza, altezza);
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setFont(carattere_qt("times new roman", punti));
}

std::vector<std::string> Tform6::righe_pagina() const {
    std::vector<std::string> righe;
    // Entry 0 is never shown. With num_righe_pagina at 0 or below, the page is empty.
    for (int i = 1; i <= num_righe_pagina; ++i) righe.push_back(righe_tabulato[i].str());
    return righe;
}

void Tform6::chiudi() { close(); }

void Tform6::stampa() {
    QPrinter stampante;
    stampa_su(stampante);
}

int Tform6::stampa_su(QPrinter& stampante) { return stampa_righe_testo(stampante, righe_pagina()); }

void mostra_finestra_pagina(const std::string& titolo) {
    auto* finestra = new Tform6();
    finestra->setWindowTitle(QString::fromStdString(titolo));
    finestra->exec();
}

}  // namespace idraven
