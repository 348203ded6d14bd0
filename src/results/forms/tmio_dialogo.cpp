/*
 * Lists the users and inlets of the tank results in two side-by-side lists under their labels. A
 * click passes the 1-based row to scelta_utenza_serbatoio or scelta_ingresso_serbatoio. It then
 * schedules inizia on the event loop, which lays the form out again and refills both lists. Mouse
 * movement over the form pops every override cursor, so a cursor set by the charts does not stay.
 */
#include "results/forms/tmio_dialogo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "base/schermo.h"
#include "base/utilita.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "results/dialogo_serbatoi.h"

namespace idraven {

namespace {

void riempi(QListWidget* lista, const std::vector<std::string>& voci) {
    // Clearing first keeps the refill from riattiva from adding the entries a second time.
    lista->clear();
    for (const std::string& v : voci) lista->addItem(QString::fromStdString(v));
}

}  // namespace

Tmio_dialogo::Tmio_dialogo(QWidget* parent) : QDialog(parent) {
    setObjectName("Tmio_dialogo");
    setAttribute(Qt::WA_DeleteOnClose);
    // Mouse tracking makes moves without a pressed button reach mouseMoveEvent as well.
    setMouseTracking(true);

    SrcLabel = new QLabel(this);
    DstLabel = new QLabel(this);
    list_utenze = new QListWidget(this);
    list_utenze->setObjectName("list_utenze");
    list_ingressi = new QListWidget(this);
    list_ingressi->setObjectName("list_ingressi");
    BitBtn1 = new QPushButton("&Uscita", this);
    BitBtn1->setAutoDefault(false);

    connect(list_utenze, &QListWidget::itemClicked, this, protetta([this] { scelta_utenza(); }));
    connect(list_ingressi, &QListWidget::itemClicked, this, protetta([this] { list_ingressiClick(); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { close(); }));
}

void Tmio_dialogo::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tmio_dialogo::mouseMoveEvent(QMouseEvent* evento) {
    QDialog::mouseMoveEvent(evento);
    // Runs on every move event, so any override cursor left active is dropped as soon as the
    // pointer moves over the form.
    esegui_protetto([this] { ripristina(); });
}

void Tmio_dialogo::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void Tmio_dialogo::inizia(int SW, int SH) {
    setWindowTitle("scelta grafici");
    SrcLabel->setText("utenze");
    DstLabel->setText("ingressi");
    for (QLabel* l : {SrcLabel, DstLabel}) l->setFont(carattere_qt("Times new roman", 16));
    for (QListWidget* l : {list_utenze, list_ingressi}) l->setFont(carattere_qt("Times new roman", 12));
    BitBtn1->setFont(carattere_qt("Times new roman", 12));

    // top left corner, half the screen wide; the two lists side by side under their labels
    const int largo = arrotonda(SW / 2.0);
    // For SW = 1000 and SH = 800, the form is 500x480 and each list column is (500 - 15) / 2 = 242
    // wide.
    const int alto = arrotonda(0.6 * SH);
    setGeometry(0, 0, largo, alto);
    const int margine = 5;
    const int colonna = (largo - 3 * margine) / 2;
    const int etichetta = SrcLabel->sizeHint().height();
    const int pulsante = std::max(BitBtn1->sizeHint().height(), arrotonda(0.05 * SH));
    const int cima = margine + etichetta + margine;
    // The list height is whatever remains under the labels after the button and margins. It is
    // kept at least 1 so that a very small screen never gives a zero or negative height.
    const int lista = std::max(1, alto - cima - 2 * margine - pulsante);
    SrcLabel->setGeometry(margine, margine, colonna, etichetta);
    DstLabel->setGeometry(2 * margine + colonna, margine, colonna, etichetta);
    list_utenze->setGeometry(margine, cima, colonna, lista);
    list_ingressi->setGeometry(2 * margine + colonna, cima, colonna, lista);
    // The exit button sits under the left list, at 15% of the screen width.
    BitBtn1->setGeometry(margine, cima + lista + margine, arrotonda(0.15 * SW), pulsante);

    riempi(list_utenze, voci_utenze_serbatoi());
    riempi(list_ingressi, voci_ingressi_serbatoi());
}

// The charts are modal: when they close the form is activated again, once the click that
// opened them has been handled (the lists are filled anew).
void Tmio_dialogo::scelta_utenza() {
    // currentRow is 0-based, while the tank functions take the entry counted from 1.
    scelta_utenza_serbatoio(list_utenze->currentRow() + 1);
    riattiva();
}

void Tmio_dialogo::list_ingressiClick() {
    scelta_ingresso_serbatoio(list_ingressi->currentRow() + 1);
    riattiva();
}

void Tmio_dialogo::riattiva() {
    // A zero-delay single shot runs inizia only after the click handler has returned to the event
    // loop, not inside it.
    QTimer::singleShot(0, this, protetta([this] { inizia(); }));
}

void Tmio_dialogo::ripristina() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void apri_tmio_dialogo() {
    QPointer<Tmio_dialogo> form = new Tmio_dialogo();
    form->exec();
}

}  // namespace idraven
