/*
 * A dialog that edits one archive table as a grid of text cells; its kind comes from the global
 * tipo_tabella when the form is shown. On each program-requested show, inizia loads a
 * griglia_archivio for that kind, sizes the grid and buttons to the screen, and fills the cells.
 * Row 0 and the first colonne_fisse columns are grey and read-only, and a delegate caps each typed
 * cell at its field's length. Moving onto a row that cella_non_modificabile names brings up a
 * notice. "Esco e salvo" hands the cells to salva_tabella and closes only when it returns true.
 * After each modal box the layout is redone and the typed cells are kept.
 */
#include "editors/forms/timmettonodi.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "base/interfaccia_utente.h"
#include "base/schermo.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/griglia_qt.h"

namespace idraven {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The editor of a cell holds as many characters as the cell's field.
class delegato_celle : public QStyledItemDelegate {
public:
    // The form is the delegate's parent and owner, and griglia() is read each time an editor
    // opens, so the limit follows the kind loaded at that time.
    explicit delegato_celle(Timmettonodi* form) : QStyledItemDelegate(form), form_(form) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opzioni,
                          const QModelIndex& indice) const override {
        QWidget* w = QStyledItemDelegate::createEditor(parent, opzioni, indice);
        // Only line-edit editors get the limit; any other editor widget is returned unchanged.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setMaxLength(lunghezza_cella(form_->griglia().tipo, indice.column()));
        return w;
    }

private:
    Timmettonodi* form_;
};

}  // namespace

Timmettonodi::Timmettonodi(QWidget* parent) : QDialog(parent) {
    setObjectName("Timmettonodi");
    setMouseTracking(true);
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setItemDelegate(new delegato_celle(this));
    StringGrid1->setTabKeyNavigation(true);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // typing replaces the cell, the arrows move between cells, Enter accepts
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    Label1 = new QLabel(this);
    BitBtn2 = new QPushButton("&Esco e salvo", this);
    BitBtn1 = new QPushButton("&Info", this);
    BitBtn3 = new QPushButton("E&sco senza salvare le modifiche", this);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) b->setAutoDefault(false);

    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { fine(); }));
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { BitBtn3Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { vai_help(); }));
    // riempi_griglia's setItem and setCurrentCell emit this signal too, so riempimento_ keeps the
    // fill from raising notices.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, protetta([this](int r, int c, int, int) {
                if (!riempimento_) faiattenzione(r, c);
            }));
}

void Timmettonodi::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Timmettonodi::mouseMoveEvent(QMouseEvent* evento) {
    QDialog::mouseMoveEvent(evento);
    ripristina();
}

void Timmettonodi::ripristina() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void Timmettonodi::inizia() {
    // Qualified with the namespace to call the free loader; it must run before disponi, which
    // reads the rows, columns and widths of griglia_.
    griglia_ = idraven::riempi_griglia(tipo_tabella);
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    disponi(schermo.width(), schermo.height());
    riempi_griglia();
}

void Timmettonodi::dopo_finestra_figlia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    // Only the layout is redone, with no fill, so cells typed before a notice or help page are not
    // lost.
    disponi(schermo.width(), schermo.height());
}

void Timmettonodi::disponi(int SW, int SH) {
    const griglia_archivio& g = griglia_;
    StringGrid1->setToolTip(q(g.suggerimento));
    const int u = SW / 10;
    setGeometry(0, 0, SW, SH);
    setWindowTitle(q(g.titolo));
    StringGrid1->setFont(carattere_qt("Courier new", 12));
    StringGrid1->verticalHeader()->setDefaultSectionSize(25);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StringGrid1->setColumnCount(g.colonne);
    StringGrid1->setRowCount(g.righe);
    StringGrid1->setShowGrid(true);
    int larghezza = 0;
    for (int c = 0; c < g.colonne; ++c) {
        // Widths are in tenths of the screen: with SW 1280, u is 128, and a width of 1.5 gives 192
        // pixels.
        const int w = static_cast<int>(g.larghezze[static_cast<std::size_t>(c)] * u);
        StringGrid1->setColumnWidth(c, w);
        larghezza += w;
    }
    if (g.tipo == 41) larghezza = static_cast<int>(larghezza * 1.05);
    int altezza = static_cast<int>(0.75 * SH);
    const int righe = (g.righe + 3) * 25;
    // The grid is as tall as its rows plus three, at the 25-pixel row height set above, but no
    // more than 0.75 of the screen. With 10 rows and SH 1000, it is 325.
    if (righe < altezza) altezza = righe;
    larghezza = static_cast<int>(larghezza * 1.1) + 4;
    // Widened by 10% and 4 pixels for the frame, but never wider than the screen less the margins.
    StringGrid1->setGeometry(10, 10, std::min(larghezza, SW - 20), altezza);

    Label1->setFont(carattere_qt("Times new roman", 14));
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(p);
    Label1->setWordWrap(true);
    Label1->setText("GRIGLIA: tasti freccia per spostarsi fra i campi.<INVIO> accetta il dato digitato");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(10, StringGrid1->y() + altezza + 5, static_cast<int>(0.6 * SW),
                        static_cast<int>(0.07 * SH));

    const int alto = StringGrid1->y() + altezza + Label1->height() + 5;
    const int hb = static_cast<int>(0.06 * SH);
    const int wb = static_cast<int>(SW / 3.5);
    // Kinds 99 and 201 get smaller button text; every other kind uses 18 points.
    const QFont carattere = carattere_qt("times new roman", g.tipo == 99 || g.tipo == 201 ? 14 : 18);
    BitBtn2->setGeometry(10, alto, wb, hb);
    BitBtn1->setGeometry(BitBtn2->x() + wb + 5, alto, wb, hb);
    BitBtn3->setGeometry(BitBtn1->x() + wb + 5, alto, static_cast<int>(1.2 * wb), hb);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) b->setFont(carattere);
}

void Timmettonodi::riempi_griglia() {
    riempimento_ = true;
    const griglia_archivio& g = griglia_;
    StringGrid1->clearContents();
    // A read-only table still gets its cells but cannot be touched at all.
    StringGrid1->setEnabled(!g.sola_lettura);
    for (int r = 0; r < g.righe; ++r)
        for (int c = 0; c < g.colonne; ++c) {
            auto* cella =
                new QTableWidgetItem(q(g.celle[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            // Cells before colonne_fisse and in row 0 only get the enabled flag, so they cannot be
            // edited or selected.
            const bool fissa = r == 0 || c < g.colonne_fisse;
            if (fissa) {
                cella->setFlags(Qt::ItemIsEnabled);
                cella->setBackground(QColor(0xC0, 0xC0, 0xC0));
            }
            StringGrid1->setItem(r, c, cella);
        }
    // The cursor starts on the first editable cell. With 5 columns of which 2 are fixed, that is
    // (1, 2); a grid without such a cell falls back to row or column 0.
    StringGrid1->setCurrentCell(g.righe > 1 ? 1 : 0, g.colonne > g.colonne_fisse ? g.colonne_fisse : 0);
    riempimento_ = false;
}

celle_griglia Timmettonodi::celle() {
    // It runs on the grid before any cell is read.
    conferma_cella_aperta(StringGrid1);
    celle_griglia c(static_cast<std::size_t>(StringGrid1->rowCount()),
                    std::vector<std::string>(static_cast<std::size_t>(StringGrid1->columnCount())));
    // Cells without an item stay empty strings in the result, which always has the grid's rows and
    // columns.
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int k = 0; k < StringGrid1->columnCount(); ++k)
            if (const QTableWidgetItem* i = StringGrid1->item(r, k))
                c[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = i->text().toStdString();
    return c;
}

void Timmettonodi::fine() {
    const bool chiudi = salva_tabella(griglia_, celle());
    // A false result from salva_tabella keeps the form open with the user's cells, only laid out
    // again.
    if (chiudi)
        accept();
    else
        dopo_finestra_figlia();
}

// Rejecting closes without calling salva_tabella, so nothing is written.
void Timmettonodi::BitBtn3Click() { reject(); }

void Timmettonodi::vai_help() {
    apri_info_tabella(griglia_.tipo);
    dopo_finestra_figlia();
}

void Timmettonodi::faiattenzione(int riga, int colonna) {
    (void)colonna;
    // The column plays no part; the rule is by kind and row only.
    if (!cella_non_modificabile(griglia_.tipo, riga)) return;
    ui().messaggio(tipo_messaggio::informazione, "valore non modificabile!");
    dopo_finestra_figlia();
}

namespace {

void apri_tipo(int tipo) {
    // The kind must be set before the form is shown, because inizia reads tipo_tabella on show;
    // the form lives on the stack and is destroyed when exec returns.
    tipo_tabella = static_cast<std::uint8_t>(tipo);
    Timmettonodi form;
    form.exec();
}

}  // namespace

// Passes the current kind back in, so tipo_tabella is left as it was.
void apri_timmettonodi() { apri_tipo(tipo_tabella); }
void apri_tabella_idranti() { apri_tipo(21); }
void apri_tabella_utenze_generiche() { apri_tipo(221); }
void apri_tabella_tubazioni() { apri_tipo(121); }
void apri_tabella_serie_tubi() { apri_tipo(23); }
void apri_tabella_serie_valvole() { apri_tipo(88); }
void apri_tabella_serie_detentori() { apri_tipo(89); }
void apri_tabella_diametri_antincendio() { apri_tipo(42); }
void apri_tabella_kantincendio() { apri_tipo(99); }
void apri_tabella_accidentalita_aria() { apri_tipo(59); }
void apri_tabella_acquedotto() { apri_tipo(200); }
void apri_tabella_curva_domanda() { apri_tipo(201); }
void apri_tabella_lunghezze_antincendio() { apri_tipo(41); }
void apri_tabella_lunghezze_aria_compressa() { apri_tipo(43); }

void mostra_tabella_diametri_pollici() {
    // The form is created on the first call and reused by every later call, never deleted.
    static Timmettonodi* immettonodi = nullptr;  // kept for the whole run
    if (!immettonodi) immettonodi = new Timmettonodi;
    // Set before each exec, so the program-requested show reloads kind 31 even if another table
    // changed tipo_tabella in between.
    tipo_tabella = 31;
    immettonodi->exec();
}

}  // namespace idraven
