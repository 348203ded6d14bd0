/*
 * Shows the program options as a grid of righe_griglia_opzioni rows, each with a number, a label
 * and a value column, filled by inizia from the option helpers. A mouse press on a row goes
 * through seleziona to that row's chooser. The work-folder row uses the replaceable
 * scegli_cartella, the other rows use scegli_riga_opzione, and either one writes its answer into
 * the value cell. "&USCITA" hands every value cell to fine_opzioni and closes only when that
 * accepts them; "&Stampa" prints the option listing. Option rows count from 1 and grid rows from
 * 0; cella and imposta_cella translate between them.
 */
#include "shell/forms/timmetto_opzioni.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <vector>

#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/stampante_testo.h"
#include "shell/forms/tform_directory.h"
#include "shell/opzioni_griglia.h"

namespace idraven {

Timmetto_opzioni::Timmetto_opzioni(QWidget* parent) : QDialog(parent) {
    setObjectName("Timmetto_opzioni");
    setWindowTitle("OPZIONI");
    Panel1 = new QFrame(this);
    // Every cell gets an item below, so the later item(r, c) calls on any valid row and column
    // always find one.
    StringGrid1 = new QTableWidget(righe_griglia_opzioni, 3, Panel1);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setFont(carattere_qt("Verdana", 12));
    StringGrid1->setStyleSheet("QTableWidget { gridline-color: gray; }");
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int r = 0; r < righe_griglia_opzioni; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* voce = new QTableWidgetItem();
            // Only the third column can be edited by typing; the number and label cells lose the
            // editable flag.
            if (c < 2) voce->setFlags(voce->flags() & ~Qt::ItemIsEditable);
            StringGrid1->setItem(r, c, voce);
        }

    const QFont pulsanti = carattere_qt("Times New Roman", 16);
    BitBtn2 = new QPushButton("&Stampa", this);
    BitBtn1 = new QPushButton("&USCITA", this);
    BitBtn3 = new QPushButton("&Help", this);  // no action
    for (auto* b : {BitBtn2, BitBtn1, BitBtn3}) b->setFont(pulsanti);

    // The default chooser opens the folder form with this dialog as its parent. A caller can
    // assign another function before any row is pressed.
    scegli_cartella = [this](const QString& iniziale) { return scegli_cartella_lavoro(iniziale, this); };

    connect(StringGrid1, &QTableWidget::cellPressed, this,
            protetta([this](int riga, int) { seleziona(riga + 1); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { fine(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] {
                QPrinter stampante;
                // When conferma_stampante returns false, nothing is printed.
                if (conferma_stampante(stampante, this)) stampa_su(stampante);
            }));
}

void Timmetto_opzioni::inizia(int larghezza, int altezza) {
    setWindowTitle("OPZIONI");
    setGeometry(0, 0, larghezza, altezza);
    const int w = larghezza, h = altezza;
    Panel1->setGeometry(2, 2, static_cast<int>(w * 0.98), static_cast<int>(h * 0.75));
    StringGrid1->setGeometry(0, 0, Panel1->width() - 1, Panel1->height() + 1);
    // The columns take 5%, 48% and 46% of the screen width. On a 1920-wide screen that is 96, 921
    // and 883 pixels.
    StringGrid1->setColumnWidth(0, w * 5 / 100);
    StringGrid1->setColumnWidth(1, w * 48 / 100);
    StringGrid1->setColumnWidth(2, w * 46 / 100);
    // Row height lets about 21 rows fit in the panel; max(1, ...) keeps the size positive on a
    // very short panel.
    StringGrid1->verticalHeader()->setDefaultSectionSize(std::max(1, Panel1->height() / 21));

    // The buttons share a height of h/16, and their widths are multiples of a seventh of the
    // screen. With w = 1400, w7 = 200, which gives widths of 320, 650 and 340.
    const int h16 = h / 16, w7 = w / 7;
    const int y = Panel1->geometry().bottom() + 1 + 5;
    BitBtn2->setGeometry(5, y, static_cast<int>(1.6 * w7), h16);
    BitBtn1->setGeometry(BitBtn2->geometry().right() + 1 + 10, y, static_cast<int>(3.25 * w7), h16);
    BitBtn3->setGeometry(BitBtn1->geometry().right() + 1 + 10, y, static_cast<int>(1.7 * w7), h16);

    for (int r = 1; r <= righe_griglia_opzioni; ++r) {
        StringGrid1->item(r - 1, 0)->setText(QString::fromStdString(str_intero(r, 3)));
        StringGrid1->item(r - 1, 1)->setText(QString::fromStdString(etichetta_riga_opzione(r)));
        StringGrid1->item(r - 1, 2)->setText(QString::fromStdString(valore_riga_opzione(r)));
    }
}

void Timmetto_opzioni::seleziona(int r) {
    // Rows outside 1..righe_griglia_opzioni are ignored.
    if (r < 1 || r > righe_griglia_opzioni) return;
    // The window title shows the row's caption before its chooser opens.
    setWindowTitle(QString::fromStdString(titolo_riga_opzione(r)));
    if (r == riga_cartella_lavoro) {
        const QString cartella = scegli_cartella(QString::fromStdString(cella(r)));
        // An empty answer leaves both directory_lavoro and the cell as they were.
        if (cartella.isEmpty()) return;
        // The global work folder changes at once, before fine runs, so it keeps the new folder
        // even if fine_opzioni later refuses the grid.
        directory_lavoro = cartella.toStdString();
        imposta_cella(r, cartella.toStdString());
        return;
    }
    // An empty result from the chooser leaves the cell unchanged.
    if (auto testo = scegli_riga_opzione(r)) imposta_cella(r, *testo);
}

void Timmetto_opzioni::fine() {
    conferma_cella_aperta(StringGrid1);
    std::vector<std::string> celle;
    // Cells are collected in row order, so celle[0] holds row 1.
    for (int r = 1; r <= righe_griglia_opzioni; ++r) celle.push_back(cella(r));
    if (!fine_opzioni(celle)) return;  // refused: the grid stays open
    accept();
}

int Timmetto_opzioni::stampa_su(QPrinter& stampante) {
    QPainter p;
    // A printer that cannot be opened ends the action with errore_file, before any page is
    // counted.
    if (!p.begin(&stampante)) throw errore_file("impossibile aprire la stampante");
    const QFont carattere = carattere_qt("Courier New", 11);
    p.setFont(carattere);
    // The line step is the font's line spacing, but at least 50 dots per 600 dpi. At 1200 dpi that
    // means at least 100 dots.
    const int passo = std::max(p.fontMetrics().lineSpacing(), 50 * stampante.resolution() / 600);
    const int altezza = p.viewport().height();
    int pagine = 1, y = 0;
    for (const std::string& riga : righe_stampa_opzioni()) {
        // A new page starts once y passes 100 units plus one step above the viewport bottom. With
        // a height of 6000 and a step of 100, the break comes when y exceeds 5800.
        if (y > altezza - 100 - passo) {
            stampante.newPage();
            ++pagine;
            y = 0;
        }
        // drawText places text by its baseline, so the ascent is added to keep the line's top at
        // y.
        p.drawText(10, y + p.fontMetrics().ascent(), QString::fromStdString(riga));
        y += passo;
    }
    p.end();
    modo_uscita = 0;
    return pagine;
}

// Option row r is grid row r - 1, third column.
std::string Timmetto_opzioni::cella(int r) const { return StringGrid1->item(r - 1, 2)->text().toStdString(); }

void Timmetto_opzioni::imposta_cella(int r, const std::string& testo) {
    StringGrid1->item(r - 1, 2)->setText(QString::fromStdString(testo));
}

void apri_timmetto_opzioni() {
    Timmetto_opzioni form;
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    form.inizia(schermo.width(), schermo.height());
    form.exec();
}

}  // namespace idraven
