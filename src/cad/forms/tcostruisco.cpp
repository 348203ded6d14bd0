/*
 * Lets the user set the parameters of a sprinkler grid in a full-screen two-column table, run the
 * grid construction, or open the help form. inizia lays out the table and buttons for the screen
 * and fills every value with its default, so each call discards what was typed. The outlet-code
 * row's label is rewritten from its code whenever that code changes, by typing or by the archive
 * chooser. celle reads the values back for leggi_parametri_griglia before
 * costruisci_griglia_sprinkler runs.
 */
#include "cad/forms/tcostruisco.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>

#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/risorse_qt.h"

namespace idraven {

Tcostruisco::Tcostruisco(QWidget* parent) : QDialog(parent) {
    setObjectName("Tcostruisco");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("costruisco");

    StringGrid1 = new QTableWidget(0, 2, this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                 QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    StringGrid1->setTabKeyNavigation(true);
    StringGrid1->setStyleSheet("QTableWidget { gridline-color: black; }");

    BitBtn1 = new QPushButton("&Esci", this);
    BitBtn2 = new QPushButton("&Calcola", this);
    BitBtn3 = new QPushButton("&Documentazione", this);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) b->setAutoDefault(false);

    // Only a click on the label column of the code row opens the chooser; the value column is
    // edited by typing.
    connect(StringGrid1, &QTableWidget::cellClicked, this, protetta([this](int riga, int colonna) {
                if (riga == riga_codice_sprinkler && colonna == 0) scegli_sprinkler();
            }));
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* voce) {
        // The column test keeps this handler from reacting to the label text that mostra_sprinkler
        // itself writes in column 0.
        if (voce->row() == riga_codice_sprinkler && voce->column() == 1) mostra_sprinkler();
    });
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { uscita(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { opera(); }));
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { vai_documentazione(); }));
}

void Tcostruisco::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tcostruisco::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void Tcostruisco::inizia(int W, int H) {
    // The size is kept so that opera and vai_documentazione can lay out the form again at the same
    // size.
    larghezza_ = W;
    altezza_ = H;
    // 1, 2
    file_progetto.clear();
    setGeometry(0, 0, W, H);
    // 3
    const int alto_riga = 27;
    // On a 1024-pixel screen c is 256, giving columns of 455 and 61 and a table 614 wide and 405
    // high.
    const int c = W / 4;
    StringGrid1->setFont(carattere_qt("Courier new", 12));
    StringGrid1->setRowCount(righe_parametri_griglia + 1);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(alto_riga);
    for (int r = 0; r <= righe_parametri_griglia; ++r) StringGrid1->setRowHeight(r, alto_riga);
    StringGrid1->setColumnWidth(0, static_cast<int>(1.78 * c));
    StringGrid1->setColumnWidth(1, static_cast<int>(0.24 * c));
    StringGrid1->setGeometry(10, 10, static_cast<int>(2.4 * c), 15 * alto_riga);
    StringGrid1->setLineWidth(2);
    auto fissa = [](const QString& testo) {
        auto* voce = new QTableWidgetItem(testo);
        voce->setFlags(Qt::ItemIsEnabled);
        return voce;
    };
    StringGrid1->setItem(0, 0, fissa("   opzione"));
    StringGrid1->setItem(0, 1, fissa(""));
    // Row 0 is a fixed header and row r shows parameter r-1; setItem replaces earlier items, which
    // resets every value to its default.
    for (int r = 1; r <= righe_parametri_griglia; ++r) {
        StringGrid1->setItem(r, 0, fissa(QString::fromUtf8(etichette_parametri_griglia[r - 1])));
        StringGrid1->setItem(r, 1,
                             new QTableWidgetItem(QString::fromStdString(predefinito_parametro_griglia(r))));
    }
    // the outlet row opens the archive chooser and names the outlet its code stands for
    const QImage simbolo = immagine_risorsa("crdfile1");
    if (!simbolo.isNull())
        StringGrid1->item(riga_codice_sprinkler, 0)->setIcon(QIcon(QPixmap::fromImage(simbolo)));
    StringGrid1->setIconSize(QSize(16, 16));
    // The label is refreshed here because the code cell was just replaced with its default.
    mostra_sprinkler();
    StringGrid1->setCurrentCell(1, 1);
    // 4
    const int cima = StringGrid1->geometry().bottom() + 1 + 15;
    const int alto = static_cast<int>(0.08 * H);
    const QFont carattere = carattere_qt("times new roman", 18);
    BitBtn1->setFont(carattere);
    BitBtn2->setFont(carattere);
    BitBtn3->setFont(carattere);
    BitBtn1->setGeometry(5, cima, static_cast<int>(0.1 * W), alto);
    BitBtn2->setGeometry(BitBtn1->geometry().right() + 1 + 10, cima, static_cast<int>(0.3 * W), alto);
    BitBtn3->setGeometry(BitBtn2->geometry().right() + 1 + 10, cima, static_cast<int>(0.2 * W), alto);
    // Puts back the caption that opera changes while calculating.
    BitBtn2->setText("&Calcola");
}

celle_parametri_griglia Tcostruisco::celle() {
    conferma_cella_aperta(StringGrid1);
    celle_parametri_griglia c;
    // Row r goes to c[r-1], skipping the header row.
    for (int r = 1; r <= righe_parametri_griglia && r < StringGrid1->rowCount(); ++r)
        if (const QTableWidgetItem* voce = StringGrid1->item(r, 1)) c[r - 1] = voce->text().toStdString();
    return c;
}

void Tcostruisco::mostra_sprinkler() {
    QTableWidgetItem* etichetta = StringGrid1->item(riga_codice_sprinkler, 0);
    const QTableWidgetItem* codice = StringGrid1->item(riga_codice_sprinkler, 1);
    // Before the first inizia the cells do not exist yet.
    if (!etichetta || !codice) return;
    etichetta->setText(QString::fromStdString(etichetta_codice_sprinkler(codice->text().toStdString())));
}

void Tcostruisco::scegli_sprinkler() {
    // Called only to commit an open editor, so the text read below is current.
    celle();  // an open editor first
    QTableWidgetItem* voce = StringGrid1->item(riga_codice_sprinkler, 1);
    if (!voce) return;
    std::string cella = voce->text().toStdString();
    // The cell changes only when the chooser reports a choice; the label is refreshed either way.
    if (scegli_sprinkler_griglia(cella)) voce->setText(QString::fromStdString(cella));
    mostra_sprinkler();
}

void Tcostruisco::uscita() { close(); }

void Tcostruisco::opera() {
    BitBtn2->setText("Calcolando...");
    // repaint paints at once, because the calculation holds the event loop until it returns.
    BitBtn2->repaint();
    if (leggi_parametri_griglia(celle()) && costruisci_griglia_sprinkler()) {
        // the calculation's windows have closed: the form is active again
        inizia(larghezza_, altezza_);
        return;
    }
    // refused parameters: the values typed stay for the user to correct
    BitBtn2->setText("&Calcola");
}

void Tcostruisco::vai_documentazione() {
    // After the help form closes the layout is rebuilt, which also puts every value back to its
    // default.
    ui().mostra_form("Taiuto");
    inizia(larghezza_, altezza_);
}

}  // namespace idraven
