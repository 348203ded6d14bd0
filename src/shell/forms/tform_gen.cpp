/*
 * Shows the general data held in griglia_ as a two-column table, with fixed labels on the left and
 * values on the right. Only the rows listed in griglia_.righe_mostrate appear, and riga_griglia
 * and riga_form map between a table position and a 1-based grid row. Typed values are copied into
 * griglia_.valori as they change, and list rows change on a mouse press through griglia_.clic.
 * When the dialog closes, every cell is read back and griglia_.chiudi checks the values. Layout
 * and grid construction run on the first show the program requests.
 */
#include "shell/forms/tform_gen.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>

#include "base/modello_rete.h"
#include "base/schermo.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/risorse_qt.h"

namespace idraven {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TFORM_GEN::TFORM_GEN(QWidget* parent) : QDialog(parent) {
    setObjectName("TFORM_GEN");
    // The dialog deletes itself on close, so apri_tform_gen allocates it with new and never
    // deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("DATI GENERALI");
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setColumnCount(2);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    BitBtn1 = new QPushButton("&Uscita", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton("&Info", this);
    BitBtn2->setObjectName("BitBtn2");
    // With auto-default off and no default button, Enter pressed in the dialog clicks neither
    // button.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);

    connect(StringGrid1, &QTableWidget::cellPressed, this,
            protetta([this](int riga, int) { VAI_SCELTE_MOUSE(riga); }));
    // scrittura_ marks writes made by the form itself, so filling the table does not copy texts
    // back. Only edits in the value column reach griglia_.valori.
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (scrittura_ || item->column() != 1) return;
        // riga_griglia returns 0 for an unmapped position, which fails the range check below.
        const int r = riga_griglia(item->row());
        if (r >= 1 && r <= griglia_.num_righe())
            griglia_.valori[static_cast<std::size_t>(r - 1)] = item->text().toStdString();
    });
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { close(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { vai_help(); }));
}

void TFORM_GEN::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only the show the program asks for rebuilds the layout and the grid.
    if (!evento->spontaneous()) esegui_protetto([this] { INIZIA(); });
}

void TFORM_GEN::INIZIA() {
    // The form may have no screen yet. The primary screen is the first fallback, and the stored
    // larghezza_schermo / altezza_schermo the second.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    INIZIA(schermo.width(), schermo.height());
}

void TFORM_GEN::INIZIA(int SW, int SH) {
    unsetCursor();
    move(0, 0);
    resize(SW, SH);
    setWindowTitle("DATI GENERALI");
    griglia_.costruisci();
    // For tipo_rete 1 the columns take 72.5 % and 25 % of the width at 12 points. Otherwise they
    // take 50 % and 30 %, at 16 points on a 1280-pixel-wide screen and 14 points elsewhere.
    const bool gas = dati_generali.tipo_rete == 1;
    const int colonna0 = static_cast<int>((gas ? 0.725 : 0.5) * SW);
    const int colonna1 = static_cast<int>((gas ? 0.25 : 0.3) * SW);
    // On a 1000-pixel-high screen each row is 40 pixels tall and the icon 36.
    const int altezza_riga = SH / 25;
    const int punti = gas ? 12 : (SW == 1280 ? 16 : 14);
    StringGrid1->setFont(carattere_qt("Courier New", punti));
    StringGrid1->viewport()->setFont(StringGrid1->font());  // the cell editor's font too
    StringGrid1->setColumnWidth(0, colonna0);
    StringGrid1->setColumnWidth(1, colonna1);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(altezza_riga);
    // The icon keeps a 2-pixel margin above and below; rows of 4 pixels or less get no margin.
    const int icona = altezza_riga > 4 ? altezza_riga - 4 : altezza_riga;
    StringGrid1->setIconSize(QSize(icona, icona));
    mostra_griglia();
    setWindowTitle(q(griglia_.titolo));
    // The table is exactly as wide as its two columns plus its frame. For example, at 1280 wide a
    // non-gas kind gives 640 + 384 plus twice the frame.
    const int larghezza = colonna0 + colonna1 + 2 * StringGrid1->frameWidth();
    // the rows and the frame, with no empty strip under the last row
    const int altezza = StringGrid1->rowCount() * altezza_riga + 2 * StringGrid1->frameWidth();
    StringGrid1->setGeometry(0, 0, larghezza, altezza);

    const QFont pulsanti = carattere_qt("Arial", 18);
    const int larghezza_pulsante = static_cast<int>(0.2 * SW);
    const int alto = static_cast<int>(0.825 * SH);
    const int altezza_pulsante = static_cast<int>(0.08 * SH);
    BitBtn1->setFont(pulsanti);
    BitBtn2->setFont(pulsanti);
    // The exit button ends 5 pixels left of the form's middle and the info button starts at the
    // middle. Both sit at 82.5 % of the height.
    BitBtn1->setGeometry(SW / 2 - larghezza_pulsante - 5, alto, larghezza_pulsante, altezza_pulsante);
    BitBtn2->setGeometry(BitBtn1->x() + larghezza_pulsante + 5, alto, larghezza_pulsante, altezza_pulsante);

    // The hint sits 5 pixels under the table, whose height grows with the number of rows shown.
    Label1->setGeometry(0, altezza + 5, larghezza, SH / 20);
    Label1->setFont(carattere_qt("Arial", 16));
    Label1->setStyleSheet("color: #0000FF;");
    Label1->setText(
        "Nella riga dove compare il simbolo di lista clicca sulla colonna di sinistra  per scegliere");
}

int TFORM_GEN::riga_griglia(int riga_form) const {
    const auto& r = griglia_.righe_mostrate;
    // Positions outside the list map to 0, which every caller treats as no row.
    return riga_form >= 0 && riga_form < static_cast<int>(r.size()) ? r[static_cast<std::size_t>(riga_form)]
                                                                    : 0;
}

int TFORM_GEN::riga_form(int riga) const {
    const auto& r = griglia_.righe_mostrate;
    // This is a linear search. A grid row missing from righe_mostrate gives -1, and callers skip
    // it.
    for (std::size_t p = 0; p < r.size(); ++p)
        if (r[p] == riga) return static_cast<int>(p);
    return -1;
}

void TFORM_GEN::mostra_griglia() {
    // scrittura_ is raised around the reset, so change signals from the table are not copied into
    // griglia_.
    scrittura_ = true;
    StringGrid1->clearContents();
    StringGrid1->setRowCount(static_cast<int>(griglia_.righe_mostrate.size()));
    scrittura_ = false;
    for (int r : griglia_.righe_mostrate) mostra_riga(r);
}

void TFORM_GEN::mostra_riga(int riga) {
    const int p = riga_form(riga);
    if (p < 0) return;
    // The griglia_ vectors are 0-based while grid rows count from 1, hence riga - 1.
    const auto i = static_cast<std::size_t>(riga - 1);
    scrittura_ = true;
    auto* etichetta = new QTableWidgetItem(q(griglia_.etichette[i]));
    etichetta->setFlags(Qt::ItemIsEnabled);  // the label column is fixed
    etichetta->setBackground(QColor(0xC0, 0xC0, 0xC0));
    // Rows with a list get the crdfile1 icon, when that resource loads. This is the symbol the
    // hint under the table refers to.
    if (griglia_.con_lista[i]) {
        const QImage lista = immagine_risorsa("crdfile1");
        if (!lista.isNull()) etichetta->setIcon(QIcon(QPixmap::fromImage(lista)));
    }
    StringGrid1->setItem(p, 0, etichetta);
    auto* valore = new QTableWidgetItem(q(griglia_.valori[i]));
    // a choice or switch row changes at the click: its value is not typed
    valore->setFlags(griglia_.con_lista[i] ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                           : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    StringGrid1->setItem(p, 1, valore);
    scrittura_ = false;
}

void TFORM_GEN::leggi_celle() {
    // Every shown row's value cell is copied into griglia_.valori. The grid therefore holds what
    // the table shows before the checks run, even for a change not yet copied by itemChanged.
    conferma_cella_aperta(StringGrid1);
    StringGrid1->setCurrentItem(nullptr);
    for (int p = 0; p < StringGrid1->rowCount(); ++p) {
        const int r = riga_griglia(p);
        if (r < 1 || r > griglia_.num_righe()) continue;
        if (const QTableWidgetItem* item = StringGrid1->item(p, 1))
            griglia_.valori[static_cast<std::size_t>(r - 1)] = item->text().toStdString();
    }
}

void TFORM_GEN::VAI_SCELTE_MOUSE(int riga) {
    const int r = riga_griglia(riga);
    if (r < 1 || r > griglia_.num_righe()) return;
    // Only list rows react to the press; other rows are typed in their cell.
    if (!griglia_.con_lista[static_cast<std::size_t>(r - 1)]) return;
    griglia_.clic(r);
    // After griglia_.clic, only that row's two cells are rebuilt from the grid.
    mostra_riga(r);
}

void TFORM_GEN::vai_help() { griglia_.vai_help(); }

void TFORM_GEN::done(int risultato) {
    // chiuso_ makes the checks run once. After a close that passed, a later done goes straight to
    // QDialog::done.
    if (!chiuso_) {
        // accettati starts true and changes only through the result of griglia_.chiudi.
        bool accettati = true;
        esegui_protetto([&] {
            leggi_celle();
            accettati = griglia_.chiudi();
        });
        if (!accettati) {
            // a refused value: the form stays open with what was typed, on the row to correct
            const int p = riga_form(griglia_.riga_rifiutata);
            if (p >= 0) StringGrid1->setCurrentCell(p, 1);
            StringGrid1->setFocus();
            return;
        }
        chiuso_ = true;
    }
    QDialog::done(risultato);
}

void apri_tform_gen() {
    // The dialog has no parent and frees itself on close, so finestra is not used after exec.
    auto* finestra = new TFORM_GEN();
    finestra->setModal(true);
    finestra->exec();
}

}  // namespace idraven
