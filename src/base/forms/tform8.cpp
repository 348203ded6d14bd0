/*
 * Draws the current chart into an off-screen image the size of the window's client area and paints
 * that image, and can also render the chart to a printer or to a cropped document image. The plot
 * layer draws through the global device pointers tela_finestra_grafico and tela_stampante_grafico
 * and reads the globals dispositivo_disegno and spessore_penna_grafico. su_dispositivo points one
 * of those pointers at a device for one scope. ridisegna, immagine_documento and stampa_su each
 * set the globals, call ridisegna_grafico, and let scoped objects undo the changes.
 * finestra_aperta remembers the window built last so that aperta can return it.
 */
#include "base/forms/tform8.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/schermo.h"
#include "base/utilita.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/dispositivo_qt.h"
#include "platform/qt/stampante_testo.h"

namespace idraven {

namespace {

// For the length of a drawing, the plot layer draws on this device.
class su_dispositivo {
public:
    // The pointer is bound by reference and aimed at the device at once. The destructor sets it to
    // nullptr, not back to its earlier value, so a pointer is only ever aimed at a device while
    // such an object lives.
    su_dispositivo(dispositivo_grafico*& posto, dispositivo_grafico& d) : posto_(posto) { posto_ = &d; }
    ~su_dispositivo() { posto_ = nullptr; }
    su_dispositivo(const su_dispositivo&) = delete;
    su_dispositivo& operator=(const su_dispositivo&) = delete;

private:
    dispositivo_grafico*& posto_;
};

// Set by every constructor and cleared only by the destructor of the same window, so destroying an
// older window leaves a newer one registered.
TForm8* finestra_aperta = nullptr;

}  // namespace

TForm8* TForm8::aperta() { return finestra_aperta; }

TForm8::TForm8(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm8");
    setWindowTitle("GRAFICO");
    BitBtn1 = new QPushButton("&Uscita", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn3 = new QPushButton("Stampa", this);
    BitBtn3->setObjectName("BitBtn3");
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) b->setAutoDefault(false);

    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { chiudi(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { nuovostampa(); }));
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { vai_stampa(); }));
    finestra_aperta = this;
}

TForm8::~TForm8() {
    if (finestra_aperta == this) finestra_aperta = nullptr;
}

void TForm8::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void TForm8::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The white fill covers any part of the window that the canvas does not reach.
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, tela_);
}

void TForm8::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void TForm8::inizia(int SW, int SH) {
    disponi(SW, SH);
    ridisegna();
}

void TForm8::disponi(int SW, int SH) {
    QSize cornice = frameGeometry().size() - geometry().size();
    move(0, 0);
    // the chart is drawn on the window's inside: nothing of it goes under the frame
    const int W = std::max(SW - cornice.width(), 1), H = std::max(SH - cornice.height(), 1);
    resize(W, H);
    // The image is reallocated only when the size changes. Its content is repainted by ridisegna
    // on every activation anyway.
    if (tela_.size() != QSize(W, H)) tela_ = QImage(W, H, QImage::Format_RGB32);
    spessore_penna_grafico = 2;

    // For SW = 1280, bw is about 173 and the row starts at x = 128. BitBtn2 is 3 bw wide and
    // BitBtn3 is 2 bw wide, with 5-pixel gaps, so the row ends near 0.91 SW + 10, about 1175.
    const int bh = arrotonda(0.04 * SH);
    const int bw = arrotonda(0.135 * SW);
    const int sinistra = SW / 10;
    const int alto = arrotonda(0.84 * SH);
    BitBtn1->setGeometry(sinistra, alto, bw, bh);
    BitBtn2->setGeometry(sinistra + bw + 5, alto, 3 * bw, bh);
    BitBtn3->setGeometry(sinistra + bw + 5 + 3 * bw + 5, alto, 2 * bw, bh);
    // The label is rebuilt on each layout from numero_immagini_progetto + 1, so a new activation
    // shows the current count.
    BitBtn2->setText(QString::fromStdString("aggiungi alle immagini progetto posizione=" +
                                            str_intero(numero_immagini_progetto + 1LL, 2)));
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) b->setFont(carattere_qt("times new roman", 14));
}

// A chart on the window is never drawn on the printer, whatever device another view
// left selected.
void TForm8::ridisegna() {
    tela_.fill(Qt::white);
    if (dispositivo_disegno > 2) dispositivo_disegno = 2;
    {
        // d is declared before su, so su is destroyed first. The global pointer is cleared before
        // the device it points at goes away, and both are gone before update repaints.
        dispositivo_immagine_qt d(tela_);
        su_dispositivo su(tela_finestra_grafico, d);
        ridisegna_grafico();
    }
    setWindowTitle(QString::fromStdString(didascalia_grafico));
    // update only schedules a repaint. paintEvent then copies the new tela_.
    update();
}

QImage TForm8::immagine_documento() {
    constexpr int W = 616, H = 462, margine = 12;
    // fattore scales the 640-pixel-wide page (616 plus two margins of 12) to
    // larghezza_immagine_documento. With the 3.75 the header gives, the page is 2400 x 1822.
    constexpr double fattore = static_cast<double>(larghezza_immagine_documento) / (W + 2 * margine);
    QImage pagina(larghezza_immagine_documento, static_cast<int>((H + 2 * margine) * fattore),
                  QImage::Format_RGB32);
    // 3780 dots per metre is about 96 dots per inch.
    pagina.setDotsPerMeterX(3780);
    pagina.setDotsPerMeterY(3780);
    pagina.fill(Qt::white);
    // ripristino captures both globals before anything changes them and puts them back on every
    // exit from the function, including an exception from ridisegna_grafico. It is declared
    // outside the inner block, so it runs after su has cleared the pointer.
    struct ripristino {
        std::uint16_t dispositivo = dispositivo_disegno;
        int spessore = spessore_penna_grafico;
        ~ripristino() {
            dispositivo_disegno = dispositivo;
            spessore_penna_grafico = spessore;
        }
    } dopo;
    {
        dispositivo_immagine_fine_qt d(pagina, fattore, margine);
        su_dispositivo su(tela_finestra_grafico, d);
        // The cap comes after ripristino has saved the caller's value, so the value the caller had
        // is restored afterwards.
        if (dispositivo_disegno > 2) dispositivo_disegno = 2;
        spessore_penna_grafico = 2;
        ridisegna_grafico();
    }
    // the band the window keeps for its buttons left out: the page ends a margin below the
    // chart
    int ultima = pagina.height() - 1;
    const auto bianca = [&](int y) {
        // The mask ignores the alpha byte, so only the colour decides whether a pixel counts as
        // white.
        const QRgb* riga = reinterpret_cast<const QRgb*>(pagina.constScanLine(y));
        for (int x = 0; x < pagina.width(); ++x)
            if ((riga[x] & 0xFFFFFF) != 0xFFFFFF) return false;
        return true;
    };
    while (ultima > 0 && bianca(ultima)) --ultima;
    // Example: last ink on row 1500 with fattore 3.75 gives a margin of 45 rows, so alta = 1546,
    // capped at the page height.
    const int alta = std::min(pagina.height(), ultima + 1 + static_cast<int>(margine * fattore));
    // The image is cropped only when it gets shorter, and always keeps at least one row.
    return alta < pagina.height() ? pagina.copy(0, 0, pagina.width(), std::max(alta, 1)) : pagina;
}

void TForm8::chiudi() { close(); }

void TForm8::vai_stampa() {
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPageOrientation(QPageLayout::Landscape);
    // Whether the print is confirmed or cancelled, inizia lays the window out and redraws its
    // canvas afterwards.
    if (conferma_stampante(stampante, this)) esegui_protetto([&] { stampa_su(stampante); });
    inizia();
}

void TForm8::stampa_su(QPrinter& stampante) {
    QPainter pittore;
    // The failure is thrown before any global is touched, so there is nothing to restore yet.
    if (!pittore.begin(&stampante)) throw errore_file("Impossibile aprire la stampante");
    dispositivo_qt d(pittore);
    // Back to the window after the page, also when the painter fails.
    struct dopo_la_stampa {
        // Declared before su, so su clears tela_stampante_grafico before this destructor sets the
        // device back to 2 and restores the saved pen width.
        int spessore = spessore_penna_grafico;
        ~dopo_la_stampa() {
            dispositivo_disegno = 2;
            spessore_penna_grafico = spessore;
        }
    } dopo;
    su_dispositivo su(tela_stampante_grafico, d);
    // Thicker pen and device 3 hold only while the chart is drawn on the printer.
    spessore_penna_grafico = 5;
    dispositivo_disegno = 3;
    ridisegna_grafico();
    // If ridisegna_grafico throws, this line is skipped and the QPainter destructor ends the
    // painting instead.
    pittore.end();
}

void TForm8::nuovostampa() {
    esegui_protetto([] { aggiungi_immagine_progetto(); });
    // inizia runs disponi again, which rebuilds BitBtn2's label from numero_immagini_progetto, and
    // then redraws the chart.
    inizia();
}

}  // namespace idraven
