/*
 * Shows the psychrometrics menu, built from one table that pairs each process button with its
 * label and process code. A click stores the code in processo_psicro and opens the input form
 * Tpsicro_utils modally over the menu. The layout is computed once in the constructor from the
 * primary screen. Each program-issued show then makes the menu cover the screen through inizia.
 * The remaining buttons close the menu, run the altitude conversion or show a notice.
 */
#include "tools/forms/tform_psicro.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/interfaccia_utente.h"
#include "base/schermo.h"
#include "platform/qt/azione_protetta.h"
#include "tools/forms/tpsicro_utils.h"
#include "tools/psicro_processi.h"

namespace idraven {

namespace {

// Changes only the point size and keeps the widget's other font settings.
void imposta_punti(QWidget* w, int punti) {
    QFont f = w->font();
    f.setPointSize(punti);
    w->setFont(f);
}

}  // namespace

Tform_psicro::Tform_psicro(QWidget* parent) : QDialog(parent) {
    setObjectName("Tform_psicro");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("zentova");
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    // Each entry gives the member to fill, the label and the process code. Tpsicro_utils::inizia
    // matches these codes against its own settings table.
    const std::pair<QPushButton**, std::pair<const char*, std::uint8_t>> processi[] = {
        {&BitBtn2, {" proprieta del punto", 4}},
        {&BitBtn3, {"miscelazione", 1}},
        {&BitBtn4, {"RISCALDAMENTO RAFFREDDAMENTO SENSIBILE", 2}},
        {&BitBtn5, {"UMIDIFICAZIONE", 3}},
        {&BitBtn10, {"UMIDIFICAZIONE CON VAPORE", 13}},
        {&BitBtn6, {"RAFFREDDAMENTO CON CONDENSAZIONE", 5}},
        {&BitBtn7, {"ciclo estivo", 6}},
        {&BitBtn8, {"CICLO INVERNALE", 7}},
        {&BitBtn12, {"CICLO INVERNALE CON UMIDIFICAZIONE A VAPORE", 17}},
        {&SpeedButton1, {"VERIFICA ESTIVA", 21}},
    };
    for (const auto& [pulsante, voce] : processi) {
        *pulsante = new QPushButton(QString::fromUtf8(voce.first), this);
        (*pulsante)->setAutoDefault(false);
        const std::uint8_t codice = voce.second;
        // The code is captured by value, so each button's slot keeps its own code after the loop.
        connect(*pulsante, &QPushButton::clicked, this, protetta([this, codice] { apri_processo(codice); }));
    }
    BitBtn1 = new QPushButton("&USCITA", this);
    BitBtn13 = new QPushButton("ALTEZZA S.L.M.", this);
    BitBtn9 = new QPushButton("? INFO", this);
    for (QPushButton* b : {BitBtn1, BitBtn13, BitBtn9}) b->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { close(); }));
    connect(BitBtn13, &QPushButton::clicked, this, protetta([this] { chiedialt(); }));
    connect(BitBtn9, &QPushButton::clicked, this, protetta([this] { vaidoc(); }));

    // The layout at construction uses the primary screen, or the fixed fallback size when there is
    // none.
    QScreen* s = QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    aggiusta(schermo.width(), schermo.height());
}

void Tform_psicro::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tform_psicro::aggiusta(int SW, int SH) {
    // Process buttons are 60 % of the width and 5.5 % of the height, with a gap of bh / 4.5. For
    // 1024 x 768: bw = 614, bh = 42, gap = 9.
    const int bw = static_cast<int>(0.6 * SW), bh = static_cast<int>(0.055 * SH);
    const int gap = static_cast<int>(bh / 4.5);
    const int largo_immagine = static_cast<int>(0.9 * SW);
    // The picture is 90 % wide, centred, 80 % high and 1 px from the top. For 1024 x 768 it sits
    // at x = 51 and is 921 x 614.
    Image1->setGeometry((SW - largo_immagine) / 2, 1, largo_immagine, static_cast<int>(0.8 * SH));
    const std::filesystem::path immagine = risolvi_file_dati(cartella_immagini, "zentova.bmp");
    // A missing picture file leaves the label without a pixmap and raises no error.
    if (std::filesystem::exists(immagine))
        Image1->setPixmap(QPixmap(QString::fromStdString(immagine.string())));
    const int x = (SW - bw) / 2;
    // The process column starts at the picture's top edge, so the buttons stand over the picture.
    int y = Image1->y();
    for (QPushButton* b :
         {BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn10, BitBtn6, BitBtn7, BitBtn8, BitBtn12, SpeedButton1}) {
        b->setGeometry(x, y, bw, bh);
        // Upper-casing is repeated on every layout but gives the same text each time.
        b->setText(b->text().toUpper());
        imposta_punti(b, 10);
        y += bh + gap;
    }
    // The side column begins a tenth of bw to the right of the process column. Its buttons are a
    // quarter of bw wide and 1.6 bh high.
    const int xd = x + bw + bw / 10, wd = static_cast<int>(0.25 * bw), hd = static_cast<int>(1.6 * bh);
    // The side buttons start a fifth of the way down the screen, spaced by the same gap.
    int yd = SH / 5;
    for (QPushButton* b : {BitBtn1, BitBtn13, BitBtn9}) {
        b->setGeometry(xd, yd, wd, hd);
        imposta_punti(b, 10);
        yd += hd + gap;
    }
}

void Tform_psicro::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void Tform_psicro::inizia(int SW, int SH) {
    setGeometry(0, 0, SW, SH);
    // The title is set again on each activation.
    setWindowTitle("programma ZENTOVA versione per ");
}

void Tform_psicro::apri_processo(std::uint8_t processo) {
    // The code must be stored before the form is created and shown, because its inizia reads
    // processo_psicro to choose its fields.
    processo_psicro = processo;
    // The QPointer tracks the input form, which deletes itself when closed.
    QPointer<Tpsicro_utils> form = new Tpsicro_utils(this);
    form->exec();
}

// Delegates the altitude question entirely to converti_altezza_psicro.
void Tform_psicro::chiedialt() { converti_altezza_psicro(); }

// Shows only an information message naming the manual.
void Tform_psicro::vaidoc() { ui().messaggio(tipo_messaggio::informazione, "manuale sul testo"); }

void apri_tform_psicro() {
    QPointer<Tform_psicro> form = new Tform_psicro();
    form->exec();
}

}  // namespace idraven
