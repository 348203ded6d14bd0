/*
 * Builds the web examples dialog. The constructor creates the list and the exit button, and inizia
 * sizes both for a screen and fills the list with the names that scarica_elenco_web returns. A
 * double click passes the chosen line's text to carica_esempio_web. apri_tform_elenco runs this
 * sequence modally on the primary screen.
 */
#include "shell/forms/tform_elenco.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "shell/web.h"

namespace idraven {

Tform_elenco::Tform_elenco(QWidget* parent) : QDialog(parent) {
    setObjectName("Tform_elenco");
    ListBox1 = new QListWidget(this);
    BitBtn1 = new QPushButton("&USCITA", this);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    // The list's row is 0-based; adding 1 gives doppio_clic the 1-based line number it expects.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this,
            protetta([this](QListWidgetItem* voce) { doppio_clic(ListBox1->row(voce) + 1); }));
}

void Tform_elenco::inizia(int larghezza, int altezza) {
    setWindowTitle("seleziona esempio con doppio clik");
    // The form takes 97.5 % of the screen height. On a 1024-pixel screen h is 998, so the button
    // is h / 20 = 49 pixels tall.
    const int h = static_cast<int>(altezza * 0.975);
    setGeometry(0, 0, larghezza, h);
    ListBox1->setGeometry(2, 2, static_cast<int>(larghezza * 0.45), static_cast<int>(altezza * 0.75));
    ListBox1->setFont(carattere_qt("Courier New", 14));
    // bottom() is the list's last pixel row, so + 1 is the first row under it and + 3 leaves a
    // small gap.
    BitBtn1->setGeometry(2, ListBox1->geometry().bottom() + 1 + 3, ListBox1->width(), h / 20);
    BitBtn1->setFont(carattere_qt("Times New Roman", 16));
    ListBox1->clear();
    // Each line is one and a half times the font height tall.
    const int alto = QFontMetrics(ListBox1->font()).height() * 3 / 2;
    for (const std::string& nome : scarica_elenco_web()) {
        auto* voce = new QListWidgetItem(QString::fromStdString(nome), ListBox1);
        voce->setSizeHint(QSize(0, alto));
    }
}

void Tform_elenco::doppio_clic(int k) {
    // Numbers outside 1..count are ignored, so a stale line number does nothing.
    if (k < 1 || k > ListBox1->count()) return;
    carica_esempio_web(ListBox1->item(k - 1)->text().toStdString());
}

void apri_tform_elenco() {
    Tform_elenco form;
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    form.inizia(schermo.width(), schermo.height());
    form.exec();
}

}  // namespace idraven
