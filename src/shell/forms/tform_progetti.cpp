/*
 * Lets the user pick a network kind from a board of pictures. tavola_progetti draws each cell's
 * picture from cella_tipo_progetto and reports mouse releases. TForm_progetti passes each release
 * point to scegli_tipo_progetto_punto and shows the returned text. The accept button closes the
 * form only when accetta_tipo_progetto returns true. tipo_progetto_scelto is reset to 0 both at
 * layout and when the user leaves without choosing.
 */
#include "shell/forms/tform_progetti.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "base/schermo.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/risorse_qt.h"
#include "shell/scelta_tipo_rete.h"

namespace idraven {

tavola_progetti::tavola_progetti(QWidget* parent) : QWidget(parent) {
    setObjectName("DrawGrid1");
    setCursor(Qt::PointingHandCursor);
}

void tavola_progetti::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int riga = 0; riga < righe_tipi_progetto; ++riga)
        for (int colonna = 0; colonna < colonne_tipi_progetto; ++colonna) {
            const tcella_progetto* cella = cella_tipo_progetto(riga, colonna);
            // Each cell names its resource image; an image that does not load leaves the cell
            // blank.
            const QImage immagine = immagine_risorsa(QString::fromUtf8(cella->immagine));
            if (!immagine.isNull())
                p.drawImage(colonna * larghezza_cella_progetto, riga * altezza_cella_progetto, immagine);
        }
}

void tavola_progetti::mouseReleaseEvent(QMouseEvent* evento) {
    // The point is in board coordinates, as scelta2 expects.
    const QPoint punto = evento->position().toPoint();
    emit rilasciato(punto.x(), punto.y());
}

TForm_progetti::TForm_progetti(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm_progetti");
    // The form deletes itself when closed, which matches the new in apri_tform_progetti.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("click sulla figura=seleziona progetto");
    DrawGrid1 = new tavola_progetti(this);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    BitBtn1 = new QPushButton("ESCI senza selezionare", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton("Accetta la selezione corrente ed ESCI", this);
    BitBtn2->setObjectName("BitBtn2");
    // With auto-default off, Enter presses neither button.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    connect(DrawGrid1, &tavola_progetti::rilasciato, this, protetta([this](int x, int y) { scelta2(x, y); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { BitBtn2Click(); }));
}

void TForm_progetti::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous shows from the window system do not redo the layout or clear the chosen kind.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void TForm_progetti::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void TForm_progetti::inizia(int SW, int SH) {
    move(5, 5);
    resize(SW, SH);
    setWindowTitle("click sulla figura=seleziona progetto");
    // the board is 10 % larger than its cells: a strip on the right and below holds nothing
    const int larghezza = static_cast<int>(1.1 * larghezza_cella_progetto * colonne_tipi_progetto);
    const int altezza = static_cast<int>(1.1 * altezza_cella_progetto * righe_tipi_progetto);
    DrawGrid1->setGeometry(5, 5, larghezza, altezza);
    const QFont carattere = carattere_qt("Arial", 19);
    Label1->setFont(carattere);
    Label1->setText("");
    // The label is one text line plus 4 pixels, placed under the board with 5-pixel gaps.
    const int altezza_etichetta = Label1->fontMetrics().height() + 4;
    Label1->setGeometry(5, 5 + altezza + 5, larghezza, altezza_etichetta);
    const int alto_pulsanti = Label1->y() + altezza_etichetta + 5;
    BitBtn1->setFont(carattere);
    BitBtn2->setFont(carattere);
    BitBtn1->setGeometry(5, alto_pulsanti, SW / 4, SH / 10);
    // The two buttons are a quarter and two fifths of the screen width, 5 pixels apart.
    BitBtn2->setGeometry(5 + SW / 4 + 5, alto_pulsanti, static_cast<int>(SW / 2.5), SH / 10);
    tipo_progetto_scelto = 0;
}

void TForm_progetti::scelta2(int x, int y) {
    const std::string testo = scegli_tipo_progetto_punto(x, y);
    // A release that yields no text keeps the previous message.
    if (!testo.empty()) Label1->setText(QString::fromStdString(testo));
}

void TForm_progetti::BitBtn1Click() {
    // Zero means no kind chosen.
    tipo_progetto_scelto = 0;
    close();
}

void TForm_progetti::BitBtn2Click() {
    // When accetta_tipo_progetto returns false, the form stays open.
    if (accetta_tipo_progetto()) close();
}

void apri_tform_progetti() {
    auto* finestra = new TForm_progetti();
    finestra->setModal(true);
    finestra->exec();
}

}  // namespace idraven
