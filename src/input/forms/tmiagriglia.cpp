/*
 * A dialog listing the drawing's texts in a four-column grid (number, text, category, line) in
 * which only the text column can be edited. A non-spontaneous show lays the dialog over the whole
 * screen and fills the grid from elenca_testi_griglia. Cerca lists in the panel the texts starting
 * with the typed word or, when the word reads as a number, the texts of that line, found through
 * the grid's line column. The correction button appends the differences between grid and drawing
 * and writes the texts only after a yes; Stampa prints the grid rows. tastiera_attiva is 0 from
 * filling until USCITA sets it back to 1.
 */
#include "input/forms/tmiagriglia.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/schermo.h"
#include "base/testo.h"
#include "input/disegno.h"
#include "input/elenchi_disegno.h"
#include "input/stato_editor.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/stampante_testo.h"

namespace idraven {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Column widths in pixels, summing to larghezza_griglia: 50 + 200 + 275 + 100 = 625.
constexpr int larghezze_colonne[] = {50, 200, 275, 100};
constexpr int larghezza_griglia = 625;

}  // namespace

// Only builds the widgets; their places and sizes depend on the screen and are set by disponi when
// the dialog is shown.
Tmiagriglia::Tmiagriglia(QWidget* parent) : QDialog(parent) {
    setObjectName("Tmiagriglia");
    // The dialog is deleted once closed, so no pointer to it may be used after fine.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("TUBAZIONI");

    Label2 = new QLabel("prog   testo           tipo              ramo", this);
    Label2->setObjectName("Label2");
    Label2->setFont(carattere_qt("courier new", 12));
    Label2->setStyleSheet("color: #0000FF");
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setColumnCount(4);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(22);
    // Any key starts editing, but the items of every column except column 1 are made read-only
    // when the grid is filled.
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    StringGrid1->setToolTip("puoi modificare solo la seconda colonna:TESTO");
    for (int c = 0; c < 4; ++c) StringGrid1->setColumnWidth(c, larghezze_colonne[c]);

    auto pulsante = [this](const char* nome, const char* testo) {
        auto* b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(nome);
        // Not auto-default, so Enter while editing a cell or the search field does not press a
        // button.
        b->setAutoDefault(false);
        return b;
    };
    BitBtn2 = pulsante("BitBtn2", "&USCITA");
    Label1 = new QLabel("Cerca:i testi appartenenti al ramo oppure cerca il testo digitato", this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Edit1 = new QLineEdit("1", this);
    Edit1->setObjectName("Edit1");
    BitBtn1 = pulsante("BitBtn1", "Cerca");
    BitBtn1->setToolTip("cerca i testi appartenenti al ramo digitato oppure cerca il testo digitato");
    BitBtn4 = pulsante("BitBtn4", "esegui modifiche ai testi");
    BitBtn4->setToolTip(
        "esegui le correzione dei testi effettuate entrando nella griglia e modificando il testo");
    BitBtn3 = pulsante("BitBtn3", "Stampa");
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setFont(carattere_qt("courier new", 12));
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->setAcceptRichText(false);

    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { cercaparola(); }));
    connect(BitBtn4, &QPushButton::clicked, this, protetta([this] { esegui_correzione(); }));
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { vai_stampa(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { fine(); }));
}

void Tmiagriglia::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous shows come from the window system, such as a restore after minimizing; refilling
    // only on the program's own show keeps unsaved cell edits.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tmiagriglia::inizia() {
    // Falls back to the primary screen, then to larghezza_schermo by altezza_schermo when no
    // screen is known.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void Tmiagriglia::inizia(int SW, int SH) {
    tastiera_attiva = 0;
    disponi(SW, SH);
    setWindowTitle(q("Visualizzazione testi= " + str_intero(num_testi, 4)));

    const std::vector<triga_griglia_testi> righe = elenca_testi_griglia();
    // Old items are removed before the row count is set, so no row of a previous filling survives.
    StringGrid1->clearContents();
    StringGrid1->setRowCount(static_cast<int>(righe.size()));
    const QFont carattere = carattere_qt("courier new", 10);
    for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
        const triga_griglia_testi& riga = righe[static_cast<std::size_t>(r)];
        const std::string celle[4] = {riga.numero, riga.testo, riga.categoria, riga.linea};
        for (int c = 0; c < 4; ++c) {
            auto* voce = new QTableWidgetItem(q(celle[c]));
            voce->setFont(carattere);
            // only the text column is edited; the number column is the fixed one
            if (c != 1) voce->setFlags(voce->flags() & ~Qt::ItemIsEditable);
            // The number column gets the button colour, marking it as the fixed one.
            if (c == 0) voce->setBackground(palette().button());
            StringGrid1->setItem(r, c, voce);
        }
    }
    RichEdit1->clear();
}

void Tmiagriglia::disponi(int SW, int SH) {
    // The frame's extra size is taken off so the window with its decorations fills the screen;
    // with SH 1080 and a 30-pixel frame the form is 1050 high.
    const QSize cornice = frameGeometry().size() - geometry().size();
    move(0, 0);
    resize(SW - cornice.width(), SH - cornice.height());
    const int alto_form = SH - cornice.height();

    Label2->setGeometry(2, 2, 600, static_cast<int>(0.10 * SH));
    // bottom() is top + height - 1, hence + 1, then a 2-pixel gap; with SH 1080 the label is 108
    // high from y 2, bottom 109, so cima = 112.
    const int cima = Label2->geometry().bottom() + 1 + 2;
    // 95 % of the screen as asked, but never past the bottom of the form
    const int alto_griglia = std::min(static_cast<int>(0.95 * SH), alto_form - cima - 2);
    StringGrid1->setGeometry(2, cima, larghezza_griglia, alto_griglia);
    StringGrid1->setFont(carattere_qt("courier new", 10));

    // The controls start 10 pixels right of the grid, at x 637; with SW 1920 each is 240 wide (w)
    // and 76 high (h).
    const int x = 2 + larghezza_griglia + 10;
    const int w = SW / 8;
    const int h = SW / 25;
    const QFont grande = carattere_qt("TIMES NEW ROMAN", 16);
    const QFont medio = carattere_qt("TIMES NEW ROMAN", 14);
    BitBtn2->setGeometry(x, cima, w, h);
    BitBtn2->setFont(grande);
    Label1->setGeometry(x, cima + h + 5, w, h);
    Label1->setFont(medio);
    Edit1->setGeometry(x, cima + 2 * (h + 5), w, h);
    Edit1->setFont(grande);
    int y = cima + 3 * (h + 5);
    BitBtn1->setGeometry(x, y, w, h);
    BitBtn1->setFont(grande);
    // the two other buttons follow on the same row; one that would pass the right edge of the
    // screen starts a row below
    int x_riga = x + w + 5;
    // With SW 1920, x_riga starts at 882, BitBtn4 (480 wide) ends at 1362 and BitBtn3 at 1607, one
    // row; with SW 1024 (w 128, h 40), BitBtn4 from 770 would end at 1026 > 1024, so it moves to x
    // 637 one row lower, 45 pixels down.
    auto posa = [&](QPushButton* b, int larghezza) {
        if (x_riga + larghezza > SW) {
            x_riga = x;
            y += h + 5;
        }
        b->setGeometry(x_riga, y, larghezza, h);
        x_riga += larghezza + 5;
    };
    posa(BitBtn4, 2 * w);
    BitBtn4->setFont(medio);
    posa(BitBtn3, w);
    BitBtn3->setFont(grande);
    // The panel sits under the last button row, 8 button heights tall, as wide as 60 % of the
    // screen unless that would pass the right edge less 5 pixels.
    RichEdit1->setGeometry(x, y + h + 5, std::min(static_cast<int>(0.6 * SW), SW - x - 5), 8 * h);
    RichEdit1->clear();
}

std::string Tmiagriglia::cella(int riga, int colonna) const {
    const QTableWidgetItem* voce = StringGrid1->item(riga, colonna);
    // A cell without an item reads as an empty string.
    return voce ? voce->text().toStdString() : std::string();
}

std::vector<std::string> Tmiagriglia::celle_testi() {
    conferma_cella_aperta(StringGrid1);
    std::vector<std::string> celle;
    // One string per row in grid order, unedited rows included, so the list lines up row for row
    // with the drawing's texts.
    for (int r = 0; r < StringGrid1->rowCount(); ++r) celle.push_back(cella(r, 1));
    return celle;
}

// Plain lines (a text such as "<b>" is never taken as markup).
void Tmiagriglia::mostra_righe(const std::vector<std::string>& righe, bool aggiungi) {
    // With aggiungi the new lines follow what the panel already holds.
    if (!aggiungi) RichEdit1->clear();
    QTextCursor cursore(RichEdit1->document());
    cursore.movePosition(QTextCursor::End);
    for (const std::string& r : righe) {
        // A new block only when the panel already has text, so the first line does not leave an
        // empty line above it.
        if (!RichEdit1->document()->isEmpty()) cursore.insertBlock();
        cursore.insertText(q(r));
    }
}

void Tmiagriglia::cercaparola() {
    const std::string parola = stringa(Edit1->text().toStdString()).str();
    const std::optional<double> numero = leggi_reale(parola);
    if (!numero) {
        mostra_righe(elenca_testi_con_prefisso(parola), false);
        return;
    }
    std::vector<std::string> linee;
    // The line of each row is taken as the grid shows it, so the search works on the listed texts.
    for (int r = 0; r < StringGrid1->rowCount(); ++r) linee.push_back(cella(r, 3));
    const double linea = std::trunc(*numero);
    // a line number beyond any line finds nothing
    const bool valida = linea >= 0 && linea <= max_linee;
    mostra_righe(valida ? elenca_testi_della_linea(static_cast<std::int32_t>(linea), linee)
                        : std::vector<std::string>{},
                 false);
}

void Tmiagriglia::esegui_correzione() { applica_correzioni_testi(); }

void Tmiagriglia::applica_correzioni_testi() {
    const std::vector<std::string> celle = celle_testi();
    // The differences are appended below the last search result; a no leaves the drawing unchanged
    // and the grid edits in place.
    mostra_righe(differenze_testi_griglia(celle), true);
    if (!ui().domanda_si_no("Eseguo le modifiche?")) return;
    scrivi_testi_griglia(celle);
}

void Tmiagriglia::vai_stampa() {
    QPrinter stampante;
    // A default QPrinter; the count returned by stampa_su is not used here.
    stampa_su(stampante);
}

int Tmiagriglia::stampa_su(QPrinter& stampante) {
    conferma_cella_aperta(StringGrid1);
    std::vector<std::vector<std::string>> righe;
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        righe.push_back({cella(r, 0), cella(r, 1), cella(r, 2), cella(r, 3)});
    return stampa_righe_testo(stampante, righe_stampa_griglia(righe));
}

void Tmiagriglia::fine() {
    tastiera_attiva = 1;
    close();
}

}  // namespace idraven
