/*
 * Steps through the quick-help slides. Each page pairs a picture from the documentation folder
 * with its caption lines, both looked up by the page number held in pagina_rapido. inizia lays the
 * form out for the screen and starts at page 1. "precedente" and "successiva" keep the page within
 * 1..pagine_help_rapido and show only the buttons that still lead somewhere. However the form
 * closes, done stores the check box into opzioni_programma[0] and writes the options file.
 */
#include "shell/forms/thelp_rapido.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_dati.h"
#include "base/opzioni.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "shell/documentazione.h"

namespace idraven {

QPixmap immagine_documentazione(const std::string& nome) {
    // The file is looked up by risolvi_file_dati within the documentation base folder. The error
    // text names the plain folder/name join, so it points at where the picture was expected.
    const auto percorso = risolvi_file_dati(cartella_documentazione_base, nome);
    QImage immagine(QString::fromStdString(percorso.string()));
    // QImage is null both when the file is absent and when it cannot be decoded, so either case
    // raises errore_file and ends the action that asked for the slide.
    if (immagine.isNull())
        throw errore_file("il file=" + (cartella_documentazione_base / nome).string() + " non esiste!");
    return QPixmap::fromImage(immagine);
}

Thelp_rapido::Thelp_rapido(QWidget* parent) : QDialog(parent) {
    setObjectName("Thelp_rapido");
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    Memo1 = new QTextEdit(this);
    Memo1->setReadOnly(true);
    BitBtn1 = new QPushButton("precedente", this);
    BitBtn2 = new QPushButton("successiva", this);
    BitBtn3 = new QPushButton("&ESCI", this);
    CheckBox1 =
        new QCheckBox(QString::fromUtf8("Non mostrare più questa videata all avvio ambiente grafico(puoi "
                                        "comunque richiamarla dal menu Utility)"),
                      this);
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { precedente(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { successiva(); }));
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::accept);
}

void Thelp_rapido::inizia(int larghezza, int altezza) {
    pagina_rapido = 1;
    setGeometry(0, 0, larghezza, altezza);
    // The picture is at most 1024 wide and 16:9 in shape, never over 576 high. On a 1280-wide
    // screen wi = 1024 and hi = 576; on an 800-wide screen wi = 800 and hi = 450.
    const int wi = std::min(1024, larghezza), hi = std::min(576, wi * 9 / 16);
    Image1->setGeometry(0, 0, wi, hi);
    Memo1->setGeometry(0, hi + 5, wi, static_cast<int>(altezza * 0.085));
    Memo1->setFont(carattere_qt("Times New Roman", 14));
    // QRect::bottom() is top + height - 1, so the +1 reaches the first row under the caption and
    // the +5 is the gap before the buttons.
    const int y = Memo1->geometry().bottom() + 1 + 5;
    const int wb = static_cast<int>(larghezza * 0.15), hb = static_cast<int>(altezza * 0.06);
    // Only a screen exactly 1024 wide gets the smaller button font; every other width gets 18.
    const QFont pulsanti = carattere_qt("Times New Roman", larghezza == 1024 ? 14 : 18);
    BitBtn1->setGeometry(0, y, wb, hb);
    BitBtn2->setGeometry(BitBtn1->geometry().right() + 1 + 2, y, wb, hb);
    BitBtn3->setGeometry(BitBtn2->geometry().right() + 1 + 2, y, wb, hb);
    for (auto* b : {BitBtn1, BitBtn2, BitBtn3}) b->setFont(pulsanti);
    CheckBox1->setGeometry(BitBtn3->geometry().right() + 1 + 2, y, 6 * wb, hb);
    CheckBox1->setFont(carattere_qt("Times New Roman", larghezza == 1024 ? 10 : 12));
    // Ticked when the flag says "not shown": the box stores itself back, so closing the form
    // without a change keeps the flag.
    CheckBox1->setChecked(opzioni_programma[0] == 1);
    // Page 1 has nothing before it, so "precedente" starts hidden.
    BitBtn1->setVisible(false);
    BitBtn2->setVisible(true);
    mostra_pagina_rapido();
}

void Thelp_rapido::mostra_pagina_rapido() {
    Image1->setPixmap(immagine_documentazione(immagine_pagina_rapido(pagina_rapido)));
    Memo1->clear();
    for (const std::string& riga : didascalia_pagina_rapido(pagina_rapido))
        Memo1->append(QString::fromStdString(riga));
}

void Thelp_rapido::successiva() {
    // At the last page the counter stays put and the same page is drawn again.
    if (pagina_rapido < pagine_help_rapido) ++pagina_rapido;
    // Visibility is recomputed after the move. With 14 pages, going from 13 to 14 hides
    // "successiva"; going back to 1 hides "precedente".
    BitBtn1->setVisible(pagina_rapido != 1);
    BitBtn2->setVisible(pagina_rapido != pagine_help_rapido);
    mostra_pagina_rapido();
}

void Thelp_rapido::precedente() {
    if (pagina_rapido > 1) --pagina_rapido;
    BitBtn1->setVisible(pagina_rapido != 1);
    BitBtn2->setVisible(pagina_rapido != pagine_help_rapido);
    mostra_pagina_rapido();
}

void Thelp_rapido::done(int risultato) {
    // accept, reject and the close box all reach done, so the tick is stored on every way out. The
    // options file is written before the dialog actually closes.
    opzioni_programma[0] = CheckBox1->isChecked() ? 1 : 0;
    esegui_protetto([] { scrivi_opzioni_tutte(); });
    QDialog::done(risultato);
}

void apri_thelp_rapido() {
    // A modal dialog sized to the whole primary screen.
    Thelp_rapido form;
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    form.inizia(schermo.width(), schermo.height());
    form.exec();
}

}  // namespace idraven
