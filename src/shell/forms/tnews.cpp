/*
 * Lists the blog's news and shows the text of one news on click. inizia lays out the widgets, then
 * loads the list through the free carica_elenco_news into news_, so list line k maps to
 * news_[k-1]. clic_riga fetches the text of that entry by its indice. Connection failures are
 * reported with their reason. When the list cannot be read, inizia returns false and apri_tnews
 * does not run the dialog. "&Nuovo commento" opens the comment page in the documentation browser.
 */
#include "shell/forms/tnews.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include "base/interfaccia_utente.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "shell/browser_unit.h"

namespace idraven {

namespace {
// Window title once the list is loaded and after each news is read.
const char* const titolo_blog = "blog sul software idraven clicca sulle righe di sinistra per visualizzare";
}

Tnews::Tnews(QWidget* parent) : QDialog(parent) {
    setObjectName("Tnews");
    Label1 = new QLabel(etichetta_news, this);
    ListBox1 = new QListWidget(this);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setReadOnly(true);
    BitBtn1 = new QPushButton("&Uscita", this);
    BitBtn2 = new QPushButton("indice news", this);
    BitBtn3 = new QPushButton("&Nuovo commento", this);
    // "indice news" is laid out like the others but stays hidden and has no action.
    BitBtn2->hide();
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { nuovo_commento(); }));
    connect(ListBox1, &QListWidget::itemClicked, this,
            protetta([this](QListWidgetItem* voce) { clic_riga(ListBox1->row(voce) + 1); }));
}

bool Tnews::inizia(int larghezza, int altezza) {
    setGeometry(0, 0, larghezza, altezza);
    const QFont courier = carattere_qt("Courier New", 10);
    Label1->setGeometry(0, 0, larghezza / 2, static_cast<int>(altezza * 0.08));
    Label1->setFont(courier);
    const int y = Label1->geometry().bottom() + 1 + 2;
    ListBox1->setGeometry(0, y, static_cast<int>(larghezza * 0.38), static_cast<int>(altezza * 0.8));
    ListBox1->setFont(courier);
    const int x = ListBox1->geometry().right() + 1 + 5;
    RichEdit1->setGeometry(x, y, larghezza - x - 5, static_cast<int>(altezza * 0.8));
    RichEdit1->setFont(carattere_qt("Times New Roman", 12));
    const int by = static_cast<int>(altezza * 0.85), bw = larghezza / 8, bh = altezza / 20;
    BitBtn1->setGeometry(10, by, bw, bh);
    BitBtn2->setGeometry(BitBtn1->geometry().right() + 1 + 10, by, bw, bh);
    BitBtn3->setGeometry(BitBtn2->geometry().right() + 1 + 10, by, bw, bh);
    for (auto* b : {BitBtn1, BitBtn2, BitBtn3}) b->setFont(carattere_qt("Times New Roman", 12));
    // This title stays until the list call returns; the blog title replaces it whether the list
    // was read or not.
    setWindowTitle("collegamento con il server ..");
    const bool letto = carica_elenco_news();
    setWindowTitle(titolo_blog);
    return letto;
}

bool Tnews::carica_elenco_news() {
    // Both panels are emptied first, so a failed load leaves no stale lines.
    ListBox1->clear();
    RichEdit1->clear();
    std::string motivo;
    // The qualified name calls the free function of the same name, not this member.
    if (!idraven::carica_elenco_news(news_, &motivo)) {
        ui().messaggio(tipo_messaggio::informazione,
                       "nessuna connessione! impossibile accedere al BLOG\n" + motivo);
        return false;
    }
    // Entries are added in news_ order, keeping the line-to-entry mapping.
    for (const notizia& n : news_) ListBox1->addItem(QString::fromStdString(riga_news(n)));
    return true;
}

void Tnews::clic_riga(int k) {
    // Lines outside news_, including any click on an empty list, are ignored.
    if (k < 1 || k > static_cast<int>(news_.size())) return;
    RichEdit1->setPlainText("collegamento al server...");
    setWindowTitle("collegamento al server...");
    std::string testo, motivo;
    const bool letto = leggi_news(news_[static_cast<std::size_t>(k - 1)].indice, testo, &motivo);
    // After a failure the message is shown, and the panel then shows whatever text came back,
    // replacing the connection notice.
    if (!letto) ui().messaggio(tipo_messaggio::informazione, "nessuna connessione!\n" + motivo);
    RichEdit1->setPlainText(QString::fromStdString(testo));
    setWindowTitle(titolo_blog);
}

void Tnews::nuovo_commento() {
    // pagina_assoluta is set to 1 for this call only and put back to 0 after it returns.
    pagina_assoluta = 1;
    apri_pagina_browser(indirizzo_commento());
    pagina_assoluta = 0;
}

void apri_tnews() {
    Tnews form;
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    // a list that could not be read leaves no empty window
    if (form.inizia(schermo.width(), schermo.height())) form.exec();
}

}  // namespace idraven
