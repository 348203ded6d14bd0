/*
 * Builds the text window: a rich text area in a fixed-pitch font above a close and a print button,
 * laid out to fill the screen each time the program shows it. The constructor records the window
 * as the one aperta() returns. The destructor clears that record only while it still points to
 * this window, so a newer window is not forgotten when an older one is destroyed. The print button
 * reaches stampa_su only after stampa has found a usable printer.
 */
#include "base/forms/tutil_form.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>

#include "base/errori.h"
#include "base/schermo.h"
#include "base/utility_form.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/stampante_testo.h"

namespace idraven {

namespace {

// The last window constructed and not yet destroyed; Tutil_form::aperta returns it.
Tutil_form* finestra_aperta = nullptr;

}  // namespace

Tutil_form* Tutil_form::aperta() { return finestra_aperta; }

Tutil_form::Tutil_form(QWidget* parent) : QDialog(parent) {
    setObjectName("Tutil_form");
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setFont(carattere_qt("courier new", 12));
    BitBtn1 = new QPushButton("&Chiudi", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton("&Stampa", this);
    BitBtn2->setObjectName("BitBtn2");
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);

    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { chiudi(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { stampa(); }));
    finestra_aperta = this;
}

Tutil_form::~Tutil_form() {
    if (finestra_aperta == this) finestra_aperta = nullptr;
}

void Tutil_form::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Only shows that the program requests re-lay the window; spontaneous ones sent by the window
    // system keep the current layout. Layout errors go through esegui_protetto.
    if (!evento->spontaneous()) esegui_protetto([this] { FormActivate(); });
}

void Tutil_form::FormActivate() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the stored screen size is used.
    QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    disponi(schermo.width(), schermo.height());
}

void Tutil_form::disponi(int SW, int SH) {
    // The frame's thickness is subtracted so that the outer frame, not the client area, fills SW x
    // SH.
    QSize cornice = frameGeometry().size() - geometry().size();
    move(0, 0);
    resize(SW - cornice.width(), SH - cornice.height());
    // Example: SH 1000, SW 1280 gives a text area 750 tall, and buttons 256 wide and 100 tall with
    // their tops at 760.
    const int alto_testo = static_cast<int>(0.75 * SH);
    RichEdit1->setGeometry(0, 0, SW, alto_testo);
    RichEdit1->setFont(carattere_qt("courier new", 12));
    const int larghezza = SW / 5;
    const int altezza = static_cast<int>(0.10 * SH);
    BitBtn1->setGeometry(0, alto_testo + 10, larghezza, altezza);
    BitBtn2->setGeometry(larghezza + 10, alto_testo + 10, larghezza, altezza);
}

void Tutil_form::scrivi_riga(const QString& riga) { RichEdit1->append(riga); }

void Tutil_form::chiudi() { close(); }

void Tutil_form::stampa() {
    QPrinter stampante;
    // With no valid default printer, this throws errore_file and prints nothing.
    if (!stampante.isValid()) throw errore_file("nessuna stampante disponibile");
    stampa_su(stampante);
}

void Tutil_form::stampa_su(QPrinter& stampante) {
    stampante.setDocName(QString());
    stampa_documento_testo(stampante, *RichEdit1->document());
}

}  // namespace idraven
