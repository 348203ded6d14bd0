/*
 * Steps through the usage guide pictures. inizia lays out the form for a screen and shows page 1.
 * avanti and indietro keep pagina_guida within 1..pagine_guida, then mostra_pagina_guida loads
 * that page's picture and hides whichever button would leave the range.
 */
#include "shell/forms/tform_guida.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "shell/documentazione.h"
#include "shell/forms/thelp_rapido.h"

namespace idraven {

TForm_GUIDA::TForm_GUIDA(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm_GUIDA");
    setWindowTitle("BREVE GUIDA USO");
    Image1 = new QLabel(this);
    // The picture is stretched to the label's size.
    Image1->setScaledContents(true);
    BitBtn1 = new QPushButton("Uscita", this);
    BitBtn2 = new QPushButton("Avanti", this);
    BitBtn3 = new QPushButton("Indietro", this);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { avanti(); }));
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { indietro(); }));
}

void TForm_GUIDA::inizia(int larghezza, int altezza) {
    setWindowTitle("BREVE GUIDA USO");
    setGeometry(0, 0, larghezza, altezza);
    const int w = larghezza, h = altezza;
    // The picture fills 95 % of the width and 72.5 % of the height, with a 1 % margin. On 1920 x
    // 1080 that is 1824 x 783 at (19, 10).
    Image1->setGeometry(w / 100, h / 100, static_cast<int>(w * 0.95), static_cast<int>(h * 0.725));
    const QFont carattere = carattere_qt("Times New Roman", 16);
    const int y = static_cast<int>(h * 0.875);
    BitBtn1->setGeometry(Image1->x(), y, w / 5, static_cast<int>(h * 0.06));
    // Each button is a fifth of the width, with 20 pixels between buttons. The exit button is
    // slightly shorter: 6 % of the height against 7 %.
    BitBtn2->setGeometry(BitBtn1->geometry().right() + 1 + 20, y, w / 5, static_cast<int>(h * 0.07));
    BitBtn3->setGeometry(BitBtn2->geometry().right() + 1 + 20, y, w / 5, static_cast<int>(h * 0.07));
    for (auto* b : {BitBtn1, BitBtn2, BitBtn3}) b->setFont(carattere);
    pagina_guida = 1;
    mostra_pagina_guida();
}

void TForm_GUIDA::mostra_pagina_guida() {
    // Avanti is hidden on the last page and Indietro on the first, so neither can be clicked past
    // the ends.
    BitBtn2->setVisible(pagina_guida != pagine_guida);
    BitBtn3->setVisible(pagina_guida != 1);
    Image1->setPixmap(immagine_documentazione(immagine_pagina_guida(pagina_guida)));
}

void TForm_GUIDA::avanti() {
    // The bound check keeps the page in range even when this is called directly.
    if (pagina_guida < pagine_guida) ++pagina_guida;
    mostra_pagina_guida();
}

void TForm_GUIDA::indietro() {
    if (pagina_guida > 1) --pagina_guida;
    mostra_pagina_guida();
}

void apri_tform_guida() {
    TForm_GUIDA form;
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    form.inizia(schermo.width(), schermo.height());
    form.exec();
}

}  // namespace idraven
