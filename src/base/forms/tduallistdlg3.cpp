/*
 * Shows the main listing one page at a time in a read-only text area, with buttons to page, print,
 * save as RTF, open help and leave. Each non-spontaneous show runs Inizia, which removes any
 * override cursor, lays the window over the screen, restarts the listing with inizia_tabulato and
 * fills the page. Paging calls avanti_tabulato or indietro_tabulato and refills only when they
 * report a move. pagina_ holds the page on screen: the text, the paging buttons and the RTF export
 * all come from it, while printing takes the text area's document.
 */
#include "base/forms/tduallistdlg3.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/interfaccia_utente.h"
#include "base/schermo.h"
#include "base/utilita.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "platform/qt/stampante_testo.h"

namespace idraven {

TDualListDlg3::TDualListDlg3(QWidget* parent) : QDialog(parent) {
    setObjectName("TDualListDlg3");
    // With this flag close() deletes the dialog, which is why apri_paginatore_tabulato never
    // deletes what it creates.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    // what is printed and saved is the page as filled
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);

    auto pulsante = [this](const char* nome, const char* testo) {
        auto* b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(nome);
        // Without auto-default, focusing a button does not make it the dialog's default for Enter.
        b->setAutoDefault(false);
        return b;
    };
    BitBtn4 = pulsante("BitBtn4", "&Al menu");
    BitBtn2 = pulsante("BitBtn2", "&Indietro");
    BitBtn3 = pulsante("BitBtn3", "&Avanti");
    BitBtn1 = pulsante("BitBtn1", "&Info");
    SpeedButton1 = pulsante("SpeedButton1", "&Stampa");
    SpeedButton2 = pulsante("SpeedButton2", "&Testo su file");

    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { AVANTI(); }));
    // Releasing Avanti also removes any override cursor that is still set after the click.
    connect(BitBtn3, &QPushButton::released, this, protetta([this] { ripristina(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { InDIETRO(); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { BitBtn1Click(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, protetta([this] { vai_stampa(); }));
    connect(SpeedButton2, &QPushButton::clicked, this, protetta([this] { vai_file(); }));
    connect(BitBtn4, &QPushButton::clicked, this, protetta([this] { Esci(); }));
}

void TDualListDlg3::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous shows come from the window system, such as restoring a minimised window, so only
    // an explicit show or exec restarts the listing.
    if (!evento->spontaneous()) esegui_protetto([this] { Inizia(); });
}

void TDualListDlg3::Inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // The size falls back to the primary screen, then to larghezza_schermo by altezza_schermo when
    // no screen is available.
    QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    Inizia(schermo.width(), schermo.height());
}

void TDualListDlg3::Inizia(int SW, int SH) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    disponi(SW, SH);
    inizia_tabulato(SH);
    riempi_pagina();
    BitBtn4->setFocus();
}

void TDualListDlg3::disponi(int SW, int SH) {
    // Subtracting the frame size makes the outer window, borders included, cover exactly SW by SH.
    QSize cornice = frameGeometry().size() - geometry().size();
    move(0, 0);
    resize(SW - cornice.width(), SH - cornice.height());

    RichEdit1->setFont(carattere_qt("COURIER NEW", 12));
    // For a 1024 by 768 screen the text area is 1013 by 652 at (1,1), and the buttons are 153 by
    // 46 at y 656, stepping 158 pixels from x 5, so the sixth ends at 948.
    const int alto_testo = static_cast<int>(0.85 * SH);
    RichEdit1->setGeometry(1, 1, static_cast<int>(0.99 * SW), alto_testo);

    const int alto = 1 + alto_testo + 3;
    const int altezza = static_cast<int>(0.06 * SH);
    const int larghezza = static_cast<int>(0.15 * SW);
    const QFont carattere = carattere_qt("TIMES NEW ROMAN", dimensione_font_schermo(SW));
    int sinistra = 5;
    for (QPushButton* b : {BitBtn4, BitBtn2, BitBtn3, BitBtn1, SpeedButton1, SpeedButton2}) {
        b->setGeometry(sinistra, alto, larghezza, altezza);
        b->setFont(carattere);
        sinistra += larghezza + 5;
    }
}

void TDualListDlg3::riempi_pagina() {
    pagina_ = riempi_pagina_tabulato();
    RichEdit1->clear();
    if (pagina_.titolo) setWindowTitle(QString::fromStdString(*pagina_.titolo));

    QTextCursor cursore(RichEdit1->document());
    bool prima = true;
    for (const riga_pagina_tabulato& r : pagina_.righe) {
        QTextCharFormat formato;
        // The same header flag is passed in both trailing arguments, mirroring documento_pagina,
        // which sets grassetto and corsivo from it.
        formato.setFont(carattere_qt("COURIER NEW", 12, r.intestazione, r.intestazione));
        formato.setForeground(Qt::black);
        // A block is opened only before the second and later lines, giving one block per line and
        // no empty trailing block.
        if (!prima) cursore.insertBlock();
        cursore.setCharFormat(formato);
        cursore.insertText(QString::fromStdString(r.testo), formato);
        prima = false;
    }
    RichEdit1->moveCursor(QTextCursor::Start);

    // A paging button is hidden when the page reports no neighbour in that direction.
    BitBtn3->setVisible(pagina_.avanti);
    BitBtn2->setVisible(pagina_.indietro);
}

void TDualListDlg3::AVANTI() {
    // The page is refilled only when the listing actually moved.
    if (avanti_tabulato()) riempi_pagina();
}

void TDualListDlg3::InDIETRO() {
    if (indietro_tabulato()) riempi_pagina();
}

void TDualListDlg3::ripristina() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void TDualListDlg3::BitBtn1Click() {
    const std::string pagina = pagina_aiuto_elenco(tipo_elenco_archivio);
    // Listings without a help page ignore the click.
    if (pagina.empty()) return;
    // the pager becomes active again when the help closes
    if (apri_pagina_browser((cartella_documentazione / pagina).string()))
        Inizia();
    else
        funzione_non_disponibile();
}

void TDualListDlg3::vai_stampa() {
    QPrinter stampante;
    // Printing happens only when conferma_stampante returns true.
    if (conferma_stampante(stampante, this)) stampa_su(stampante);
}

void TDualListDlg3::stampa_su(QPrinter& stampante) {
    stampante.setDocName(QString());
    stampa_documento_testo(stampante, *RichEdit1->document());
}

void TDualListDlg3::vai_file() {
    std::optional<std::string> nome =
        ui().chiedi_file_da_salvare("scrivi il file rtf", "output progetti|*.rtf", "", "");
    // Cancelling or giving an empty name writes nothing.
    if (!nome || nome->empty()) return;
    salva_pagina(std::filesystem::path(*nome));
}

documento_rtf TDualListDlg3::documento_pagina() const {
    documento_rtf d;
    // Each listing line becomes one paragraph with a single Courier New 12 run, matching the fonts
    // used on screen.
    for (const riga_pagina_tabulato& r : pagina_.righe) {
        tratto_rtf t;
        t.testo = r.testo;
        t.carattere = "Courier New";
        t.punti = 12;
        t.grassetto = r.intestazione;
        t.corsivo = r.intestazione;
        d.paragrafi.push_back({t});
    }
    return d;
}

void TDualListDlg3::salva_pagina(const std::filesystem::path& percorso) const {
    salva_rtf(percorso, documento_pagina());
}

void TDualListDlg3::Esci() { close(); }

void apri_paginatore_tabulato() {
    auto* finestra = new TDualListDlg3();
    // exec blocks until the pager closes; the parentless dialog frees itself when closed.
    finestra->exec();
}

}  // namespace idraven
