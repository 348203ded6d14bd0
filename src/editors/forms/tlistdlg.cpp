/*
 * Implements a modal choice dialog. apri_tlistdlg stores the requested kind in tipo_scelta, runs
 * the dialog and returns indice_scelto. Each show that is not spontaneous runs inizia, which
 * builds the list from prepara_elenco_scelta, shows the controls that elenco_.controlli asks for,
 * lays out the window and preselects a row. A row picked by click, double click or selection goes
 * to selezione, which checks the number box and then calls scelta_riga; on success it sets scelto_
 * and accepts. The close box, Esc and the exit button call scelta_nessuna when no choice was made,
 * and scelto_ keeps that from happening twice. riempimento_ and rifiutato_ stop selection changes
 * made while filling, and input already refused, from counting as new choices.
 */
#include "editors/forms/tlistdlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <limits>

#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "base/schermo.h"
#include "base/tabulato.h"
#include "base/valori_ammessi.h"
#include "components/parametri_scelta.h"
#include "input/linguaggio_comandi.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"

namespace idraven {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

void imposta_punti(QWidget* w, const char* famiglia, int punti) { w->setFont(carattere_qt(famiglia, punti)); }

}  // namespace

TListDlg::TListDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TListDlg");
    setWindowTitle("Choices Dialog");

    srclabel = new QLabel(this);
    srclist = new QListWidget(this);
    srclist->setFont(carattere_qt("courier new", 12));
    srclist->setSelectionMode(QAbstractItemView::SingleSelection);
    // rows are drawn in black whatever their state
    QPalette p = srclist->palette();
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0xC0, 0xC0, 0xC0));
    srclist->setPalette(p);

    Label1 = new QLabel(this);
    // The number box is a plain line edit. Its text is checked only when it is read.
    SpinEdit1 = new QLineEdit("1", this);
    RadioGroup1 = new QGroupBox("collegamento/tipo", this);
    voci_RadioGroup1 = new QButtonGroup(this);
    voci_RadioGroup1->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        // The button ids 0..3 follow the order of voci_collegamento; collegamento() returns these
        // ids.
        auto* voce = new QRadioButton(QString::fromUtf8(voci_collegamento[i]), RadioGroup1);
        voce->move(10, 22 + 24 * i);
        voci_RadioGroup1->addButton(voce, i);
    }
    Label3 = new QLabel(etichette_caselle_canale[0], this);
    Label4 = new QLabel(etichette_caselle_canale[1], this);
    Label5 = new QLabel(etichette_caselle_canale[2], this);
    Edit1 = new QLineEdit("1", this);
    Edit2 = new QLineEdit("0.5", this);
    Edit3 = new QLineEdit("0.5", this);
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->setMaxLength(10);
    Label2 = new QLabel("numero", this);
    BitBtn1 = new QPushButton("&Esci nessuna scelta", this);
    BitBtn2 = new QPushButton(this);
    BitBtn3 = new QPushButton("&Help", this);
    // In a QDialog, auto-default buttons take the Enter key. Turning this off keeps Enter in a box
    // from pressing the exit button.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) b->setAutoDefault(false);
    Memo1 = new QPlainTextEdit(this);
    BitBtn2->hide();
    Memo1->hide();

    // a row selected by a click or a key is the choice (the current row that the list takes
    // on receiving the focus selects nothing)
    connect(srclist, &QListWidget::itemSelectionChanged, this, protetta([this] {
                // inizia sets riempimento_ while it clears, fills and preselects, so those
                // selection changes are ignored.
                if (!riempimento_) selezione();
            }));
    // Clicking the row that is already selected changes no selection, so the click signal is
    // needed to choose it again.
    connect(srclist, &QListWidget::itemClicked, this, protetta([this] { selezione(); }));
    connect(srclist, &QListWidget::itemDoubleClicked, this, protetta([this] { srclistDblClick(); }));
    connect(voci_RadioGroup1, &QButtonGroup::idClicked, this, protetta([this] { RadioGroup1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { annullato(); }));
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { vai_help(); }));
}

void TListDlg::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, for example when the window is
    // restored. Only a show started by the program rebuilds the dialog.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

// The close box chooses nothing, like the exit button.
void TListDlg::closeEvent(QCloseEvent* evento) {
    // If the choice is already settled, no "nothing chosen" is recorded on close.
    if (!scelto_) scelta_nessuna();
    QDialog::closeEvent(evento);
}

void TListDlg::reject() {
    // Esc reaches this path. It records "nothing chosen" only when nothing has been chosen or
    // cancelled yet.
    if (!scelto_) scelta_nessuna();
    QDialog::reject();
}

// Returns -1 when no radio button is checked.
int TListDlg::collegamento() const { return voci_RadioGroup1->checkedId(); }

std::optional<int> TListDlg::numero_digitato_casella(std::string& messaggio) const {
    // pumps: the ranges of the pump command's mode; a count fits numero_scelto
    double minimo = 0, massimo = std::numeric_limits<std::uint16_t>::max();
    // The field name passed to valore_ammesso comes from Label2. The pump and number layouts show
    // Label1 instead, so they use its text.
    QString nome = Label2->text();
    if (elenco_.controlli == controlli_scelta::pompa || elenco_.controlli == controlli_scelta::numero)
        nome = Label1->text();
    if (elenco_.controlli == controlli_scelta::pompa) {
        // In pump mode, a missing mode (-1) or mode 0 counts as 0 without validating the box.
        if (collegamento() <= 0) return 0;  // no mode: the box is not read
        // Mode 3 takes the speed range; modes 1 and 2 take the range for the count of connected
        // pumps.
        const campo_comando& campo = collegamento() == 3 ? velocita_pompa : pompe_collegate;
        minimo = campo.minimo;
        massimo = campo.massimo;
    }
    while (nome.endsWith(':')) nome.chop(1);
    // Trailing colons are dropped first, so a label "numero:" is reported as "numero". The
    // accepted value is truncated to int.
    const auto v =
        valore_ammesso(nome.toStdString(), SpinEdit1->text().toStdString(), minimo, massimo, messaggio, true);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

parametri_scelta TListDlg::parametri() const {
    parametri_scelta p;
    std::string messaggio;
    // An invalid number becomes 0 here, and its message is discarded. selezione checks the box on
    // its own before calling this.
    p.numero = numero_digitato_casella(messaggio).value_or(0);
    p.collegamento = collegamento();
    p.etichetta_numero = Label1->text().toStdString();
    p.testo1 = Edit1->text().toStdString();
    p.testo2 = Edit2->text().toStdString();
    p.testo3 = Edit3->text().toStdString();
    return p;
}

void TListDlg::inizia() {
    // Clears the choice and refusal state from an earlier showing, because the dialog can be shown
    // more than once.
    scelto_ = false;
    rifiutato_.clear();
    elenco_ = prepara_elenco_scelta(tipo_scelta);

    riempimento_ = true;
    srclist->clear();
    // Every optional control is hidden first. The switch below shows again only the set for this
    // list.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, SpinEdit1, RadioGroup1, Label3, Label4, Label5,
                                                      Edit1, Edit2, Edit3, Label2, BitBtn3})
        w->hide();
    srclabel->setText(q(elenco_.titolo));
    for (const std::string& r : elenco_.righe) srclist->addItem(q(r));

    const parametri_scelta p = prepara_parametri_scelta(elenco_);
    SpinEdit1->setText(QString::number(p.numero));
    Label1->setText(q(p.etichetta_numero));
    // A negative mode means no radio button should be checked.
    if (p.collegamento >= 0) {
        if (QAbstractButton* b = voci_RadioGroup1->button(p.collegamento)) b->setChecked(true);
    } else {
        // An exclusive group will not uncheck its checked button, so exclusivity is turned off
        // while all buttons are cleared and then turned back on.
        voci_RadioGroup1->setExclusive(false);
        for (QAbstractButton* b : voci_RadioGroup1->buttons()) b->setChecked(false);
        voci_RadioGroup1->setExclusive(true);
    }
    switch (elenco_.controlli) {
        case controlli_scelta::pompa:
            for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(SpinEdit1),
                               static_cast<QWidget*>(RadioGroup1), static_cast<QWidget*>(BitBtn3)})
                w->show();
            break;
        case controlli_scelta::parametri:
            for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, Label5, Edit1, Edit2, Edit3})
                w->show();
            break;
        case controlli_scelta::conteggio:
            Label2->show();
            SpinEdit1->show();
            break;
        case controlli_scelta::numero:
            Label1->show();
            SpinEdit1->show();
            break;
        case controlli_scelta::nessuno:
            break;
    }
    // A list without parameters gets the single-choice caption; otherwise the parameters caption
    // is used.
    if (!elenco_.parametri())
        setWindowTitle(didascalia_una_scelta);
    else
        setWindowTitle(didascalia_parametri);

    // Falls back to the primary screen, and then to the stored screen size, when no screen is
    // known.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    disponi(schermo.width(), schermo.height());

    // the preselected record, without treating it as a choice
    if (indice_preselezionato > 0)
        for (std::size_t r = 0; r < elenco_.valori.size(); ++r)
            if (elenco_.valori[r] == indice_preselezionato && !(elenco_.intestazione && r == 0)) {
                // The preselected row becomes current while riempimento_ is still set, so it is
                // not taken as a choice. On a list with a header, row 0 is never preselected.
                srclist->setCurrentRow(static_cast<int>(r));
                break;
            }
    // From here on, selection changes count as choices.
    riempimento_ = false;
}

void TListDlg::disponi(int SW, int SH) {
    // A width of exactly 1024 selects the smaller font sizes for Label1 and the buttons.
    const bool stretto = SW == 1024;
    setGeometry(0, 0, SW, SH);
    // The counting layout is compact. It has only the list, the number box and the exit button,
    // and it resizes the window at the end.
    const bool piccolo = elenco_.controlli == controlli_scelta::conteggio;
    imposta_punti(srclabel, "Times new roman", 12);
    const int h_titolo = static_cast<int>(0.025 * SH) + 6;
    srclabel->setGeometry(5, 5, SW - 10, h_titolo);

    if (piccolo) {
        // List type 37 gets a list 40 percent of the screen width; other types get 20 percent.
        const int lw = static_cast<int>((elenco_.tipo == 37 ? 0.4 : 0.2) * SW);
        const int lh = static_cast<int>(0.2 * SH);
        srclist->setGeometry(5, 5 + h_titolo + 5, lw, lh);
        imposta_punti(Label2, "Times new roman", 14);
        Label2->adjustSize();
        Label2->move(srclist->x() + lw + 10, srclist->y());
        SpinEdit1->setGeometry(Label2->x() + Label2->width() + 10, srclist->y(), static_cast<int>(0.05 * SW),
                               static_cast<int>(0.05 * SH));
        BitBtn1->setGeometry(srclist->x(), srclist->y() + lh + 10, static_cast<int>(0.18 * SW),
                             static_cast<int>(0.07 * SH));
        // The window shrinks to at least twice the list width and 1.5 times its height. At 1280 x
        // 1024 that is 512 x 306, or larger if the controls reach further.
        resize(std::max(2 * lw, SpinEdit1->x() + SpinEdit1->width() + 10),
               std::max(static_cast<int>(1.5 * lh), BitBtn1->y() + BitBtn1->height() + 10));
        return;
    }

    // The list width is a percentage chosen by the list. For example, 60 on a 1280-wide screen
    // gives 768 pixels.
    const int lw = static_cast<int>(SW * elenco_.larghezza_lista_percento / 100.0);
    const int lh = static_cast<int>(0.8 * SH);
    srclist->setGeometry(5, 5 + h_titolo + 5, lw, lh);
    const int x = srclist->x() + lw + 5;
    int y = srclist->y();
    imposta_punti(Label1, "Times new roman", stretto ? 10 : 14);
    Label1->setGeometry(x, y, SW - x - 5, Label1->fontMetrics().height() + 4);
    y += Label1->height() + 2;
    imposta_punti(SpinEdit1, "Times new roman", 14);
    SpinEdit1->setGeometry(x, y, static_cast<int>(0.05 * SW), static_cast<int>(0.05 * SH));
    y += SpinEdit1->height() + 2;
    imposta_punti(RadioGroup1, "Times new roman", 14);
    RadioGroup1->setGeometry(x, y, static_cast<int>(0.2 * SW), static_cast<int>(0.24 * SH));
    // The radio spacing is at least 24 pixels. At SH = 768 the group is 184 tall, so the step is
    // (184 - 24) / 4 = 40.
    const int passo = std::max(24, (RadioGroup1->height() - 24) / 4);
    int i = 0;
    for (QAbstractButton* b : voci_RadioGroup1->buttons()) {
        b->adjustSize();
        b->move(10, 22 + passo * i++);
    }
    y += RadioGroup1->height() + 5;
    const int we = static_cast<int>(0.06 * SW), he = static_cast<int>(0.04 * SH);
    // All three parameter boxes are right-aligned 10 pixels from the window edge.
    const int xe = SW - 10 - we;
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) imposta_punti(e, "Times new roman", 14);
    imposta_punti(Label3, "Times new roman", 12);
    imposta_punti(Label4, "Times new roman", 12);
    imposta_punti(Label5, "Times new roman", 12);
    QLabel* etichette[3] = {Label3, Label4, Label5};
    QLineEdit* campi[3] = {Edit1, Edit2, Edit3};
    for (int k = 0; k < 3; ++k) {
        // The first label is 0.2 * SW wide. The other two stretch up to their box, with a minimum
        // width of 10.
        etichette[k]->setGeometry(x, y, k == 0 ? static_cast<int>(0.2 * SW) : std::max(10, xe - x - 5), he);
        campi[k]->setGeometry(xe, y, we, he);
        y += he + 5;
    }
    imposta_punti(BitBtn1, "Times new roman", stretto ? 12 : 16);
    imposta_punti(BitBtn3, "Times new roman", stretto ? 12 : 16);
    const int wb = static_cast<int>(0.18 * SW), hb = static_cast<int>(0.07 * SH);
    y += 10;
    // For list type 60 the exit button is lifted to the top of the list.
    if (elenco_.tipo == 60)
        BitBtn1->setGeometry(x, srclist->y(), wb, hb);
    else
        BitBtn1->setGeometry(x, y, wb, hb);
    // BitBtn2 and BitBtn3 are stacked under BitBtn1, wherever BitBtn1 was placed.
    BitBtn2->setGeometry(BitBtn1->x(), BitBtn1->y() + hb + 5, wb, hb);
    BitBtn3->setGeometry(BitBtn1->x(), BitBtn2->y() + hb + 5, wb, hb);
}

void TListDlg::selezione() {
    if (scelto_) return;
    const int riga = srclist->currentRow();
    if (riga < 0) return;
    // The key joins the row and every box text. An identical retry after a refusal is ignored, so
    // a single click, which fires both the selection and click signals, shows the error only once.
    const QString digitato = QString::number(riga) + '\n' + SpinEdit1->text() + '\n' + Edit1->text() + '\n' +
                             Edit2->text() + '\n' + Edit3->text();
    if (digitato == rifiutato_) return;
    // The number is validated only when its box is shown for the current layout.
    if (SpinEdit1->isVisibleTo(this)) {
        std::string messaggio;
        if (!numero_digitato_casella(messaggio)) {
            rifiutato_ = digitato;
            mostra_errore(messaggio);
            return;
        }
    }
    // A refused row leaves the dialog open. Only the parameters layout remembers the refusal; in
    // the other layouts the same row can be retried at once.
    if (!scelta_riga(elenco_, riga, parametri())) {
        if (elenco_.controlli == controlli_scelta::parametri) rifiutato_ = digitato;
        return;
    }
    // scelto_ is set before accept so that the later close or reject paths do not record "nothing
    // chosen".
    scelto_ = true;
    accept();
}

void TListDlg::srclistDblClick() { selezione(); }

void TListDlg::RadioGroup1Click() {
    // cambia_collegamento adjusts the current parameters to the new mode. The number box is
    // updated only for modes above 0, while the label is always updated.
    parametri_scelta p = parametri();
    cambia_collegamento(p, collegamento());
    if (collegamento() > 0) SpinEdit1->setText(QString::number(p.numero));
    Label1->setText(q(p.etichetta_numero));
}

void TListDlg::annullato() {
    scelta_nessuna();
    scelto_ = true;  // already settled
    QDialog::reject();
}

void TListDlg::vai_help() { apri_pagina_browser((cartella_documentazione / "pompe.htm").string()); }

int apri_tlistdlg(int tipo) {
    // The kind is narrowed to 8 bits, so 300 would be stored as 44.
    tipo_scelta = static_cast<std::uint8_t>(tipo);
    TListDlg finestra;
    finestra.exec();
    return indice_scelto;
}

}  // namespace idraven
