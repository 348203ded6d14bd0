/*
 * A modal one-line text dialog that is fed and read through globals. chiedi_testo_tform_input
 * writes the caption, the initial text and the question, runs the dialog, then reads
 * input_annullato and the answer saved in ultima_risposta. showEvent calls inizia, which fills the
 * widgets from those globals and lays them out by the screen's size. Every way out ends in done,
 * which saves the edit line's text before the self-deleting dialog goes. Only the cancel button
 * sets input_annullato, after emptying the line.
 */
#include "cad/forms/tform_input.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "base/opzioni.h"
#include "base/schermo.h"
#include "input/comandi_testo.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"

namespace idraven {

stringa titolo_input;
stringa testo_input;
std::uint8_t input_annullato = 0;
std::string domanda_input;

namespace {

// Outlives the dialog, which deletes itself on close, so the answer can still be read after exec
// returns.
stringa ultima_risposta;

QString q(const stringa& s) { return QString::fromStdString(s.str()); }

}  // namespace

Tform_input::Tform_input(QWidget* parent) : QDialog(parent) {
    setObjectName("Tform_input");
    setAttribute(Qt::WA_DeleteOnClose);

    Domanda = new QLabel(this);
    Domanda->setFont(carattere_qt("verdana", 11));
    Domanda->setWordWrap(true);
    Domanda->hide();

    Edit1 = new QLineEdit(this);
    Edit1->setFont(carattere_qt("verdana", 20));
    Edit1->setMaxLength(80);

    btnok = new QPushButton("OK", this);
    BitBtn2 = new QPushButton("Esco senza modificare", this);
    btnok->setFont(carattere_qt("verdana", 12));
    BitBtn2->setFont(carattere_qt("verdana", 12));
    // Enter confirms too
    btnok->setDefault(true);
    // Keeps the cancel button from becoming the default when it has the focus, so Enter still
    // means OK.
    BitBtn2->setAutoDefault(false);

    connect(btnok, &QPushButton::clicked, this, protetta([this] { finisci(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { chefaccio(); }));
}

void Tform_input::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tform_input::inizia() {
    input_annullato = 0;
    setWindowTitle(q(titolo_input));
    Domanda->setText(QString::fromStdString(domanda_input));
    // Must come before disponi, which gives the question room only when it is set visible.
    Domanda->setVisible(!domanda_input.empty());
    Edit1->setText(q(testo_input));
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    disponi(schermo.width(), schermo.height());
    Edit1->setFocus();
}

void Tform_input::disponi(int W, int H) {
    const int largo = static_cast<int>(0.375 * W);
    const int alto = static_cast<int>(0.06 * H);
    // With W = 1920, H = 1080 and no question: largo 720, alto 64, the dialog 739 x 194, the
    // buttons 360 wide at y = 77, the second at x = 365.
    const int alto_domanda = Domanda->isVisibleTo(this) ? Domanda->heightForWidth(largo) + 6 : 0;
    setFixedSize(static_cast<int>(0.385 * W), static_cast<int>(0.18 * H) + alto_domanda);
    move(50, 50);
    if (alto_domanda > 0) Domanda->setGeometry(5, 10, largo, alto_domanda - 6);
    Edit1->setGeometry(5, 10 + alto_domanda, largo, alto);
    const int cima = 10 + alto_domanda + alto + 3;
    const int largo_bottone = largo / 2;
    btnok->setGeometry(5, cima, largo_bottone, alto);
    BitBtn2->setGeometry(5 + largo - largo_bottone, cima, largo_bottone, alto);
}

void Tform_input::finisci() {
    testo_comando = Edit1->text().toStdString();
    accept();
}

void Tform_input::chefaccio() {
    Edit1->clear();
    input_annullato = 1;
    accept();
}

void Tform_input::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        // Esc presses OK instead of rejecting, so it confirms the text.
        btnok->click();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// The close box accepts without finisci: ultima_risposta gets the text through done, while
// testo_comando stays as it was.
void Tform_input::reject() { accept(); }

void Tform_input::done(int esito) {
    ultima_risposta = Edit1->text().toStdString();
    QDialog::done(esito);
}

stringa Tform_input::risposta() { return ultima_risposta; }

std::optional<std::string> chiedi_testo_tform_input(const std::string& titolo, const std::string& proposta,
                                                    const std::string& richiesta) {
    titolo_input = titolo;
    testo_input = proposta;
    domanda_input = richiesta == titolo ? std::string() : richiesta;
    opzioni_programma[1] = 0;
    // Emptied first so an answer left by an earlier dialog is never returned.
    ultima_risposta.svuota();
    QPointer<Tform_input> form = new Tform_input();
    form->exec();
    // Nothing only after the cancel button; OK, Esc and the close box return the text, even when
    // it is empty.
    if (input_annullato == 1) return std::nullopt;
    return ultima_risposta.str();
}

}  // namespace idraven
