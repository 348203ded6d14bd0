/*
 * Shows the eight UNI 806 tables one page at a time in a grid, with one table column per grid row,
 * and writes each edited page back before another page is shown or the dialog closes.
 * riempi_pagina reads page pagina_ and marks the grid "letto" only when the read succeeds.
 * scrivi_pagina checks every cell and stores the page only for a grid so marked. Printing and the
 * RTF file are built from righe_prospetti_uni806, not from the grid. inizia, run on each
 * non-spontaneous show, sets page 1 and lays out the widgets, so layout and contents wait for the
 * first show.
 */
#include "calc/forms/tuni806.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>
#include <array>
#include <string>
#include <vector>

#include "base/file_testo_archivi.h"
#include "base/interfaccia_utente.h"
#include "base/schermo.h"
#include "base/utilita.h"
#include "calc/prospetti_uni806.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/stampante_testo.h"

namespace idraven {

namespace {

constexpr int colonne_griglia = 6;  // the sixth, hidden, holds the sixth list of the file
// how a cell of a page read from its file is opened for typing
constexpr QAbstractItemView::EditTriggers modifica_celle =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;

// True when s ends with fine: for "a.rtf" and ".rtf" the last 4 of 5 characters are compared. An
// empty fine always matches, and the match is case-sensitive.
bool finisce_con(const std::string& s, const std::string& fine) {
    return s.size() >= fine.size() && s.compare(s.size() - fine.size(), fine.size(), fine) == 0;
}

}  // namespace

// Only creates and wires the widgets. Sizes, fonts and the first page come later from inizia. Each
// button's action runs through protetta.
TUNI806::TUNI806(QWidget* parent) : QDialog(parent) {
    setObjectName("TUNI806");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("prospetti norma uni 806");

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");

    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setColumnCount(colonne_griglia);
    StringGrid1->setColumnHidden(colonne_griglia - 1, true);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(carattere_qt("courier new", 12));
    Memo1->hide();

    // Buttons are not auto-default, so a focused button does not become the dialog's default for
    // Enter.
    auto pulsante = [this](const char* nome, const char* testo) {
        auto* b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        return b;
    };
    BitBtn1 = pulsante("BitBtn1", "&Esci ");
    BitBtn2 = pulsante("BitBtn2", "p&rospetto successivo");
    BitBtn3 = pulsante("BitBtn3", "&Prospetto precedente");
    SpeedButton1 = pulsante("SpeedButton1", "Stampa i prospetti");
    SpeedButton2 = pulsante("SpeedButton2", "prospetti su file");

    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { esci(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { successivo(); }));
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { precedente(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, protetta([this] { stampa(); }));
    connect(SpeedButton2, &QPushButton::clicked, this, protetta([this] { su_file(); }));

    // By default the printer is confirmed through conferma_stampante. It is kept as a replaceable
    // function so stampa only prints when it answers true.
    scegli_stampante = [this](QPrinter& stampante) { return conferma_stampante(stampante, this); };
}

void TUNI806::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, such as restoring a minimised window.
    // They must not reset the page to 1 or reread it.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void TUNI806::inizia() {
    // Falls back from the dialog's screen to the primary screen, then to the stored screen size.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void TUNI806::inizia(int SW, int SH) {
    pagina_ = 1;
    disponi(SW, SH);
    riempi_pagina();
}

void TUNI806::disponi(int SW, int SH) {
    setGeometry(0, 0, SW, SH);

    // Every size is a share of the screen. With SW=1000 and SH=750, a column is 120 px wide and a
    // row is 30 px high.
    const int largo_colonna = static_cast<int>(0.12 * SW);
    const int alto_riga = std::max(1, SH / 25);
    StringGrid1->setFont(carattere_qt("courier new", 14));
    for (int c = 0; c < colonne_griglia; ++c) StringGrid1->setColumnWidth(c, largo_colonna);
    StringGrid1->verticalHeader()->setDefaultSectionSize(alto_riga);

    const int sinistra = static_cast<int>(0.02 * SW);
    const int alto_etichetta = static_cast<int>(0.05 * SH);
    Label1->setFont(carattere_qt("times new roman", dimensione_font_schermo(SW)));
    Label1->setGeometry(sinistra, static_cast<int>(0.02 * SH), static_cast<int>(0.9 * SW), alto_etichetta);
    // room for the largest table (15 columns and the titles) and the frame
    const int cima_griglia = static_cast<int>(0.08 * SH);
    // The visible width is five columns plus 4 px of frame, since the sixth column is hidden. The
    // height is 16 rows, matching the comment above.
    StringGrid1->setGeometry(sinistra, cima_griglia, 5 * largo_colonna + 4, 16 * alto_riga + 4);
    Memo1->setGeometry(sinistra, cima_griglia, 5 * largo_colonna, 16 * alto_riga);

    const int alto_pulsanti = static_cast<int>(0.06 * SH);
    const int largo_pulsanti = static_cast<int>(0.2 * SW);
    const int x_pulsanti = sinistra + 5 * largo_colonna + static_cast<int>(0.03 * SW);
    const QFont carattere = carattere_qt("times new roman", dimensione_font_schermo(SW));
    int y = cima_griglia;
    // The buttons are stacked top to bottom in this order. Their x is clamped so a button never
    // extends past the screen's right edge.
    for (QPushButton* b : {BitBtn2, BitBtn3, SpeedButton1, SpeedButton2, BitBtn1}) {
        b->setFont(carattere);
        b->setGeometry(std::min(x_pulsanti, SW - largo_pulsanti), y, largo_pulsanti, alto_pulsanti);
        y += alto_pulsanti + static_cast<int>(0.02 * SH);
    }
}

void TUNI806::riempi_pagina() {
    // until the file is read the grid is no page of it: a reading that throws leaves it so
    StringGrid1->setProperty("letto", false);
    // nothing typed on a page that is not read could be stored: it takes no typing
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Label1->setText(QString::fromStdString(titolo_prospetto_uni806(pagina_)));
    // There are eight pages: "next" is hidden on page 8 and "previous" on page 1.
    BitBtn2->setVisible(pagina_ < 8);
    BitBtn3->setVisible(pagina_ > 1);
    const int colonne = colonne_prospetto(pagina_);
    StringGrid1->clearContents();
    // Row 0 holds the titles, so a table with n columns needs n+1 grid rows.
    StringGrid1->setRowCount(colonne + 1);
    const char* titoli[colonne_griglia] = {"carico max", "valore più alto", pagina_ == 1 ? "DN" : "Daxs",
                                           "D int [mm]", "L max[m]",        ""};
    for (int c = 0; c < colonne_griglia; ++c) {
        auto* voce = new QTableWidgetItem(QString::fromUtf8(titoli[c]));
        // Title cells cannot be typed over. scrivi_pagina reads them back to name a faulty column.
        voce->setFlags(voce->flags() & ~Qt::ItemIsEditable);
        StringGrid1->setItem(0, c, voce);
    }
    // Every data cell gets an item before reading. This makes item(r, c) non-null for the filling
    // loop and for testo in scrivi_pagina.
    for (int r = 1; r <= colonne; ++r)
        for (int c = 0; c < colonne_griglia; ++c) StringGrid1->setItem(r, c, new QTableWidgetItem());
    tprospetto_uni806 p;
    try {
        leggi_prospetto_uni806(pagina_, p);
    } catch (const errore_file_mancante& e) {
        // a missing table is said as start-up says it, a plain message; the page stays unread
        ui().messaggio(tipo_messaggio::informazione, e.what());
        // Returning here leaves "letto" false and editing off. A later scrivi_pagina then stores
        // nothing and lets navigation proceed.
        return;
    }
    for (int r = 1; r <= colonne; ++r) {
        const std::array<std::string, 6> celle = celle_colonna_uni806(p, r);
        for (int c = 0; c < colonne_griglia; ++c)
            StringGrid1->item(r, c)->setText(QString::fromStdString(celle[c]));
    }
    StringGrid1->setProperty("letto", true);
    StringGrid1->setEditTriggers(modifica_celle);
}

bool TUNI806::scrivi_pagina() {
    conferma_cella_aperta(StringGrid1);
    // An unread page has nothing to store, so true lets the page change or the close go ahead.
    if (!StringGrid1->property("letto").toBool()) return true;
    auto testo = [this](int r, int c) {
        const QTableWidgetItem* voce = StringGrid1->item(r, c);
        return voce ? voce->text().toStdString() : std::string();
    };
    // grid column c is line c + 1 of the file, grid row r its column r
    std::vector<std::array<std::string, 6>> colonne;
    for (int r = 1; r < StringGrid1->rowCount(); ++r) {
        std::array<std::string, 6> celle;
        for (int c = 0; c < colonne_griglia; ++c) {
            // Grid column c goes to file line c+1. The cell is passed through
            // campo_digitato_uni806, and a non-empty answer from difetto_campo_uni806 is the fault
            // to report.
            celle[c] = campo_digitato_uni806(c + 1, testo(r, c));
            const std::string difetto = difetto_campo_uni806(c + 1, celle[c]);
            if (difetto.empty()) continue;
            const std::string titolo = testo(0, c);
            const std::string scritto = testo(r, c);
            // For a blank or whitespace-only cell the message leaves out the quoted value.
            const std::string valore = scritto.find_first_not_of(" \t") == std::string::npos
                                           ? std::string()
                                           : " \"" + scritto + "\"";
            StringGrid1->setCurrentCell(r, c);
            ui().messaggio(tipo_messaggio::errore,
                           (titolo.empty() ? "colonna " + std::to_string(c + 1) : titolo) + " riga " +
                               std::to_string(r) + ": il valore" + valore + " " + difetto + " (si attende " +
                               campo_atteso_uni806(c + 1) + "). Prospetto non memorizzato.");
            // Stops at the first faulty cell with the cursor on it. Nothing of the page is
            // written, and the caller keeps the current page.
            return false;
        }
        colonne.push_back(celle);
    }
    // Reached only when every cell of every row has passed, so a page is written whole or not at
    // all.
    scrivi_prospetto_uni806(pagina_, colonne);
    return true;
}

void TUNI806::cambia_pagina(int nuova) {
    // Out-of-range requests from the navigation buttons are ignored. A page that fails to store
    // keeps the dialog on it.
    if (nuova < 1 || nuova > 8) return;
    if (!scrivi_pagina()) return;
    pagina_ = nuova;
    riempi_pagina();
}

void TUNI806::successivo() { cambia_pagina(pagina_ + 1); }

void TUNI806::precedente() { cambia_pagina(pagina_ - 1); }

void TUNI806::componi_testo() {
    QStringList righe;
    for (const std::string& riga : righe_prospetti_uni806()) righe << QString::fromStdString(riga);
    Memo1->setPlainText(righe.join('\n'));
}

void TUNI806::stampa() {
    QPrinter stampante;
    // No printer dialog function, or a refusal, means nothing is printed.
    if (scegli_stampante && scegli_stampante(stampante)) stampa_su(stampante);
}

void TUNI806::stampa_su(QPrinter& stampante) {
    // The hidden Memo1 serves only as the text document handed to the printer.
    componi_testo();
    stampa_documento_testo(stampante, *Memo1->document());
}

void TUNI806::su_file() {
    std::optional<std::string> nome =
        ui().chiedi_file_da_salvare("prospetti su file", "file rtf|*.rtf", "", "");
    // a cancelled dialog saves nothing
    if (!nome || nome->empty()) return;
    std::string percorso = *nome;
    // A missing extension is added: "tabelle" becomes "tabelle.rtf", and "x.RTF" becomes
    // "x.RTF.rtf".
    if (!finisce_con(percorso, ".rtf")) percorso += ".rtf";
    salva_prospetti(std::filesystem::path(percorso));
}

documento_rtf TUNI806::documento_prospetti() const {
    documento_rtf d;
    // Each table line becomes one paragraph in Courier New at 12 points.
    for (const std::string& riga : righe_prospetti_uni806()) {
        tratto_rtf t;
        t.testo = riga;
        t.carattere = "Courier New";
        t.punti = 12;
        d.paragrafi.push_back({t});
    }
    return d;
}

void TUNI806::salva_prospetti(const std::filesystem::path& percorso) const {
    salva_rtf(percorso, documento_prospetti());
}

void TUNI806::esci() { close(); }

// Every way of closing reaches done, including Esci, Escape and the window's close box. So the
// current page is stored first, and an exception thrown while storing leaves scritta false. If the
// user answers no, the dialog stays open with its edits.
void TUNI806::done(int risultato) {
    bool scritta = false;
    esegui_protetto([&] { scritta = scrivi_pagina(); });
    if (!scritta && !ui().domanda_si_no(titolo_prospetto_uni806(pagina_) +
                                        " non memorizzato: uscire perdendo le modifiche?"))
        return;
    QDialog::done(risultato);
}

void apri_tuni806() {
    // The dialog deletes itself when closed (WA_DeleteOnClose). exec blocks until then.
    auto* finestra = new TUNI806();
    finestra->setModal(true);
    finestra->exec();
}

}  // namespace idraven
