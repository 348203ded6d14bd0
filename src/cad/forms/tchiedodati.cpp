/*
 * Shows one element's data as label and value rows built from forma_elemento_tipo(tipo_elemento),
 * with starting values from inizia_dati_elemento, each time the program shows the form. A click on
 * a row hands all current values to esamina_riga_elemento, which may rewrite that row; "conferma"
 * hands them to conferma_dati_elemento and closes only when they are accepted. Every rejection
 * route ends in done, which records the cancel in scelta_annullata, and the form deletes itself
 * when closed.
 */
#include "cad/forms/tchiedodati.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>

#include "base/schermo.h"
#include "cad/input_dalgrafico.h"
#include "components/parametri_scelta.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/risorse_qt.h"

namespace idraven {

namespace {

const char* const titolo_chiedodati =
    "nella riga dove compare il simbolo di lista cliccare sulla colonna di sinistra per variare";
const char* const aiuto_chiedodati =
    "Nella riga dove compare il simbolo di lista clicca sulla colonna di sinistra  per scegliere";

// The dialog's colour ("money green").
const QColor verde_denaro(0xC0, 0xDC, 0xC0);

QString q(const stringa& s) { return QString::fromStdString(s.str()); }

}  // namespace

Tchiedodati::Tchiedodati(QWidget* parent) : QDialog(parent) {
    setObjectName("Tchiedodati");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(titolo_chiedodati));
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, verde_denaro);
    setPalette(tavolozza);
    setAutoFillBackground(true);

    StringGrid1 = new QTableWidget(0, 2, this);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key pressed on the current cell starts editing it, so the user can type over a value
    // directly.
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                 QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    StringGrid1->setIconSize(QSize(16, 16));

    Label1 = new QLabel(QString::fromUtf8(aiuto_chiedodati), this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    BitBtn1 = new QPushButton("conferma", this);
    BitBtn2 = new QPushButton("&Annulla", this);
    // With auto-default off, Enter does not press whichever button last had focus.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);

    connect(StringGrid1, &QTableWidget::cellClicked, this,
            protetta([this](int riga, int) { ESAMINA_MOUSE(riga); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { vai_fine(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { vai_ABORT(); }));
}

void Tchiedodati::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous shows come from the window system, such as restoring a minimised window; only
    // shows made by the program rebuild the rows.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tchiedodati::inizia() {
    riempi_griglia(inizia_dati_elemento(tipo_elemento));
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    disponi(schermo.width(), schermo.height());
}

void Tchiedodati::riempi_griglia(const celle_elemento& celle) {
    const forma_elemento& forma = forma_elemento_tipo(tipo_elemento);
    StringGrid1->clearContents();
    StringGrid1->setRowCount(forma.righe);
    const QImage simbolo = immagine_risorsa("crdfile1");
    // A missing resource gives an empty icon rather than an error.
    const QIcon icona_lista = simbolo.isNull() ? QIcon() : QIcon(QPixmap::fromImage(simbolo));
    for (int r = 0; r < forma.righe; ++r) {
        const riga_elemento& riga = forma.riga[r];
        auto* etichetta = new QTableWidgetItem(QString::fromUtf8(riga.etichetta));
        // Labels can be selected but not edited; the list icon marks rows that offer a choice when
        // clicked.
        etichetta->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (riga.lista != riga_lista::nessuna) etichetta->setIcon(icona_lista);
        StringGrid1->setItem(r, 0, etichetta);
        auto* valore = new QTableWidgetItem(q(celle[r]));
        // an archive row shows the record's name: it changes only through its chooser
        if (riga.lista == riga_lista::archivio) valore->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        StringGrid1->setItem(r, 1, valore);
    }
    // typing goes to the first value
    if (forma.righe > 0) StringGrid1->setCurrentCell(0, 1);
}

void Tchiedodati::disponi(int W, int H) {
    const int righe = StringGrid1->rowCount();
    // For 1024 x 768 the columns are 307 and 204 pixels and rows 38 high, so 10 rows make a 511 x
    // 400 table.
    const int colonna0 = static_cast<int>(0.3 * W);
    const int colonna1 = static_cast<int>(0.2 * W);
    const int alto_riga = static_cast<int>(0.05 * H);
    StringGrid1->setFont(carattere_qt("times new roman", 14));
    StringGrid1->setColumnWidth(0, colonna0);
    StringGrid1->setColumnWidth(1, colonna1);
    // The minimum section size is lowered so a short row height from a small screen is not raised
    // to the style's minimum.
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(alto_riga);
    for (int r = 0; r < righe; ++r) StringGrid1->setRowHeight(r, alto_riga);
    const int largo_griglia = colonna0 + colonna1;
    const int alto_griglia = righe * alto_riga + 20;
    StringGrid1->setGeometry(1, 1, largo_griglia, alto_griglia);

    const int largo_bottone = static_cast<int>(0.15 * W);
    const int alto_bottone = static_cast<int>(0.075 * H);
    // the help text runs under the whole table, so that it can be read in full
    Label1->setFont(carattere_qt("times new roman", W == 1024 ? 12 : 14));
    Label1->setGeometry(1, 1 + alto_griglia + 5, largo_griglia, alto_bottone);
    // bottom() is top plus height minus 1, hence the +1; for 1024 x 768 with 10 rows the buttons
    // start at 468.
    const int cima_bottoni = Label1->geometry().bottom() + 1 + 5;
    BitBtn1->setFont(carattere_qt("times new roman", 16));
    BitBtn2->setFont(carattere_qt("times new roman", 16));
    BitBtn1->setGeometry(1, cima_bottoni, largo_bottone, alto_bottone);
    BitBtn2->setGeometry(1 + largo_bottone + 5, cima_bottoni, largo_bottone, alto_bottone);

    // Same example: 400 + 57 + 108 gives a fixed form of 521 x 565.
    const int alto_form = alto_griglia + alto_bottone + static_cast<int>(1.9 * alto_bottone);
    setFixedSize(largo_griglia + 10, alto_form);
    move(0, 0);
}

void Tchiedodati::scrivi_cella(int riga, const stringa& testo) {
    if (QTableWidgetItem* voce = StringGrid1->item(riga, 1)) voce->setText(q(testo));
}

celle_elemento Tchiedodati::celle() {
    // The open editor is committed first, otherwise the text being typed would be missed.
    conferma_cella_aperta(StringGrid1);
    // Rows past rowCount or max_righe_elemento keep their value-initialised entry.
    celle_elemento c{};
    for (int r = 0; r < StringGrid1->rowCount() && r < max_righe_elemento; ++r)
        if (const QTableWidgetItem* voce = StringGrid1->item(r, 1)) c[r] = voce->text().toStdString();
    return c;
}

void Tchiedodati::ESAMINA_MOUSE(int riga) {
    celle_elemento c = celle();
    // The grid's 0-based row becomes the 1-based row expected here; only that row's cell is
    // written back.
    if (esamina_riga_elemento(tipo_elemento, riga + 1, c)) scrivi_cella(riga, c[riga]);
}

void Tchiedodati::vai_fine() {
    int riga = 0;
    // On refusal riga holds the 1-based row at fault; a value outside the table leaves the current
    // cell where it is.
    if (!conferma_dati_elemento(tipo_elemento, celle(), riga)) {
        // the dialog stays open on the value to correct
        if (riga >= 1 && riga <= StringGrid1->rowCount()) StringGrid1->setCurrentCell(riga - 1, 1);
        StringGrid1->setFocus();
        return;
    }
    accept();
}

void Tchiedodati::vai_ABORT() { reject(); }

void Tchiedodati::done(int esito) {
    // Only the first result counts; a rejection by Esc, close box or "&Annulla" sets
    // scelta_annullata to 1, while acceptance leaves it untouched.
    if (!risposto_) {
        risposto_ = true;
        if (esito == QDialog::Rejected) scelta_annullata = 1;
    }
    QDialog::done(esito);
}

void apri_tchiedodati() {
    // The QPointer becomes null once the form deletes itself on close; the form has no parent.
    QPointer<Tchiedodati> form = new Tchiedodati();
    form->exec();
}

}  // namespace idraven
