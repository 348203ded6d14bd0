/*
 * Lets the user pick a .bmp picture from cartella_immagini. inizia lists the folder's files and
 * lays the form out by the screen's size. A click on a name loads the picture into the stretched
 * preview and into the companion view at its own size, and stores the name in immagine_scelta. The
 * confirm button leaves that name in place; the other button and any rejection empty it. Every
 * closing runs through done, which on its first call also closes the view.
 */
#include "cad/forms/timageform.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "base/cartelle.h"
#include "base/schermo.h"
#include "base/tabulato.h"
#include "cad/forms/tviewform.h"
#include "cad/supercad.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"

namespace idraven {

namespace {

QString cartella() { return QString::fromStdString(cartella_immagini.string()); }

}  // namespace

TImageForm::TImageForm(TViewForm* vista_immagine, QWidget* parent) : QDialog(parent), vista(vista_immagine) {
    setObjectName("TImageForm");
    setAttribute(Qt::WA_DeleteOnClose);

    FileListBox1 = new QListWidget(this);
    FileListBox1->setFont(carattere_qt("verdana", 16));
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    Label1 = new QLabel("anteprima", this);
    Label4 = new QLabel("immagini", this);
    Label4->setFont(carattere_qt("verdana", 14));
    Label5 = new QLabel(this);
    Label5->setFont(carattere_qt("verdana", 12));
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BitBtn1 = new QPushButton("&Esci senza confermare", this);
    BitBtn2 = new QPushButton("&Conferma la scelta ed Esci", this);
    BitBtn1->setFont(carattere_qt("verdana", 16));
    BitBtn2->setFont(carattere_qt("verdana", 16));
    // Neither button becomes the default, so Enter presses none of them.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);

    connect(FileListBox1, &QListWidget::itemClicked, this, protetta([this] { Vedo(); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { BitBtn2Click(); }));
}

void TImageForm::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void TImageForm::inizia() {
    setWindowTitle(cartella());
    Label5->setText("immagini bmp sulla cartella predefinita [immagini]");
    elenca_immagini();
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    disponi(schermo.width(), schermo.height());
}

void TImageForm::disponi(int W, int H) {
    setGeometry(0, 0, W, H);
    // the reference: a label at (10, 5) of 13 % x 7 % of the screen
    const int largo_rif = static_cast<int>(0.13 * W);
    const int alto_rif = static_cast<int>(0.07 * H);
    const int cima_lista = 7 + alto_rif;
    const int largo_lista = static_cast<int>(0.23 * W);
    const int alto_lista = static_cast<int>(0.7 * H);
    FileListBox1->setGeometry(10, cima_lista, largo_lista, alto_lista);
    Label4->setGeometry(largo_rif + 6, 5, largo_rif, alto_rif);
    const int sinistra_anteprima = 10 + largo_lista + 15;
    const int largo_anteprima = static_cast<int>(0.36 * W);
    Image1->setGeometry(sinistra_anteprima, cima_lista, largo_anteprima, static_cast<int>(0.36 * H));
    Label1->setGeometry(sinistra_anteprima, 5, largo_rif, alto_rif);
    Label5->setGeometry(sinistra_anteprima + largo_anteprima + 16, 5, largo_rif, alto_rif);
    // Example for 1920 x 1080: the list at (10, 82), 441 x 756; the preview at x = 466, 691 x 388;
    // the picture note at x = 1173; the buttons at y = 943, 75 high, 661 and 991 wide, the second
    // from x = 681.
    const int cima_bottoni = cima_lista + alto_lista + static_cast<int>(0.12 * alto_lista) + 15;
    const int largo1 = static_cast<int>(1.5 * largo_lista);
    const int alto_bottoni = static_cast<int>(0.1 * alto_lista);
    BitBtn1->setGeometry(10, cima_bottoni, largo1, alto_bottoni);
    BitBtn2->setGeometry(10 + largo1 + 10, cima_bottoni, static_cast<int>(1.5 * largo1), alto_bottoni);
}

void TImageForm::elenca_immagini() {
    FileListBox1->clear();
    QStringList nomi;
    const QDir dir(cartella());
    // Hidden files are listed too; directories never are.
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Hidden))
        if (nome.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) nomi << nome;
    std::sort(nomi.begin(), nomi.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        // Names equal but for case are ordered by code units, so the order is total: "A.bmp" comes
        // before "a.bmp".
        return c != 0 ? c < 0 : a < b;
    });
    FileListBox1->addItems(nomi);
}

void TImageForm::Vedo() {
    const QListWidgetItem* voce = FileListBox1->currentItem();
    if (!voce) return;
    const QString nome = voce->text();
    QImage immagine;
    // On a failed load the message shows, and the previous preview, choice and view stay as they
    // were.
    if (!immagine.load(QDir(cartella()).filePath(nome))) {
        mostra_errore("Immagine non valida: " + nome.toStdString());
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(immagine));
    // The choice is recorded at each preview; confirming only keeps it.
    immagine_scelta = nome.toStdString();
    Label5->setText(QStringLiteral("%1 (%2 x %3)").arg(nome).arg(immagine.width()).arg(immagine.height()));
    // vista is a QPointer, so it is null once the view has been deleted.
    if (vista) {
        vista->mostra_immagine(immagine, "cartella immagini");
        // beside the preview, under the picture's name
        if (!vista->isVisible()) vista->move(mapToGlobal(QPoint(Label5->x(), Image1->y())));
        vista->show();
    }
}

void TImageForm::BitBtn1Click() {
    immagine_scelta.svuota();
    accept();
}

void TImageForm::BitBtn2Click() { accept(); }

// Esc and the close box leave without confirming.
void TImageForm::done(int esito) {
    // Only the first call clears a rejected choice and closes the view; later calls go straight to
    // QDialog::done.
    if (!risposto_) {
        risposto_ = true;
        // Esc and the close box arrive here as Rejected.
        if (esito == QDialog::Rejected) immagine_scelta.svuota();
        // The view deletes itself on close, which makes vista null.
        if (vista) vista->close();
    }
    QDialog::done(esito);
}

void apri_timageform() {
    QPointer<TImageForm> form = new TImageForm();
    // Parented to the form but a window of its own (Qt::Window), so it is destroyed with the form
    // at the latest.
    form->vista = new TViewForm(form);
    form->exec();
}

}  // namespace idraven
