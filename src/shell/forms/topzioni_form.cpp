/*
 * Edits the first three entries of opzioni_programma as ticks in a list. inizia ticks each item
 * whose entry is 1, and done writes every tick back as 1 or 0, whichever way the dialog closes.
 * Item i matches opzioni_programma[i] by position, so the order of the three labels fixes which
 * option each tick controls. No file is written here.
 */
#include "shell/forms/topzioni_form.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "base/opzioni.h"
#include "platform/qt/caratteri_qt.h"

namespace idraven {

Topzioni_form::Topzioni_form(QWidget* parent) : QDialog(parent) {
    setObjectName("Topzioni_form");
    setWindowTitle("Opzioni del software");
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    for (const char* voce :
         {"help all avvio ambiente grafico", "tastiera su video", "documentazione sul web/disco"}) {
        auto* v = new QListWidgetItem(QString::fromUtf8(voce), CheckListBox1);
        // The items are checkable only; they still cannot be edited as text.
        v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
        v->setCheckState(Qt::Unchecked);
    }
    BitBtn1 = new QPushButton("Esci", this);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void Topzioni_form::inizia(int larghezza, int altezza) {
    setWindowTitle("Opzioni del software");
    setGeometry(0, 0, larghezza, altezza);
    const QFont carattere = carattere_qt("Times New Roman", 18);
    CheckListBox1->setFont(carattere);
    BitBtn1->setFont(carattere);
    CheckListBox1->setGeometry(larghezza / 8, altezza / 10, larghezza / 3, altezza / 8);
    BitBtn1->setGeometry(larghezza / 8, CheckListBox1->geometry().bottom() + 1 + 10, larghezza / 3,
                         altezza / 20);
    // Any value other than 1 shows unticked, and done then writes 0, so a 2, for example, becomes
    // 0 on close.
    for (int i = 0; i <= 2; ++i)
        CheckListBox1->item(i)->setCheckState(opzioni_programma[i] == 1 ? Qt::Checked : Qt::Unchecked);
}

void Topzioni_form::done(int risultato) {
    for (int i = 0; i <= 2; ++i)
        opzioni_programma[i] = CheckListBox1->item(i)->checkState() == Qt::Checked ? 1 : 0;
    QDialog::done(risultato);
}

void apri_topzioni_form() {
    Topzioni_form form;
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    form.inizia(schermo.width(), schermo.height());
    form.exec();
}

}  // namespace idraven
