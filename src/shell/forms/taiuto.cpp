#include "shell/forms/taiuto.h"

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
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "shell/documentazione.h"

namespace idraven {

Taiuto::Taiuto(QWidget* parent) : QDialog(parent) {
    setObjectName("Taiuto");
    setWindowTitle("x");
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setReadOnly(true);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    BitBtn1 = new QPushButton("&Uscita", this);
    BitBtn2 = new QPushButton("&Indietro", this);
    BitBtn3 = new QPushButton("&Avanti", this);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { avanti(); }));
}

void Taiuto::inizia(int larghezza, int altezza) {
    setGeometry(0, 0, larghezza, altezza);
    // With a 1920x1080 screen the text box is 960x432 at (2,2); the picture then starts at x =
    // 961+1+5 = 967 and is 953 wide and 756 high. The buttons start at y = 433+1+10 = 444, each
    // 313 wide (960/3.1+4) and 64 high.
    RichEdit1->setGeometry(2, 2, larghezza / 2, static_cast<int>(altezza * 0.4));
    RichEdit1->setFont(carattere_qt("Courier New", 14));
    RichEdit1->clear();
    for (const std::string& riga : righe_aiuto_sprinkler()) RichEdit1->append(QString::fromStdString(riga));
    const int x = RichEdit1->geometry().right() + 1 + 5;
    Image1->setGeometry(x, 2, larghezza - x, static_cast<int>(altezza * 0.7));
    const int y = RichEdit1->geometry().bottom() + 1 + 10;
    const int w = static_cast<int>(RichEdit1->width() / 3.1 + 4), h = static_cast<int>(altezza * 0.06);
    BitBtn1->setGeometry(5, y, w, h);
    BitBtn2->setGeometry(BitBtn1->geometry().right() + 1 + 2, y, w, h);
    BitBtn3->setGeometry(BitBtn2->geometry().right() + 1 + 2, y, w, h);
    for (auto* b : {BitBtn1, BitBtn2, BitBtn3}) b->setFont(carattere_qt("Times New Roman", 16));
    mostra_immagine("aiuto_1.bmp");
}

void Taiuto::avanti() { mostra_immagine("aiuto_2.bmp"); }

void Taiuto::mostra_immagine(const char* nome) {
    // The picture is looked up through risolvi_file_dati, but the error message names the plain
    // images-folder path, not the resolved one.
    QImage immagine(QString::fromStdString(risolvi_file_dati(cartella_immagini, nome).string()));
    if (immagine.isNull())
        throw errore_file("il file=" + (cartella_immagini / nome).string() + " non esiste!");
    Image1->setPixmap(QPixmap::fromImage(immagine));
}

void apri_taiuto() {
    Taiuto form;
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    form.inizia(schermo.width(), schermo.height());
    form.exec();
}

}  // namespace idraven
