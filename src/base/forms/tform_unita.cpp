/*
 * Lets the user choose, for each group listed in nomi_gruppi_unita, one of the pressure units in
 * nomi_voci_unita. The choice is kept in unita_gruppi, which is indexed from 1 by group and holds
 * unit numbers from 1, while list rows and radio ids count from 0. Clicking a group checks its
 * stored unit. Clicking a unit stores it for the selected group and rewrites the memo from
 * righe_unita_gruppi. The exit button writes the table to unita_pressione.txt in cartella_sistema
 * and then closes the form, which frees itself.
 */
#include "base/forms/tform_unita.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "base/cartelle.h"
#include "base/schermo.h"
#include "base/unita_pressione.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"

namespace idraven {

namespace {

const char* const titolo_form_unita =
    "Scelta unità di misura della pressione da abbinare al tipo di progetto [clicca sul tipo di progetto e "
    "seleziona unità di misura da abbinare]";

}  // namespace

Tform_unita::Tform_unita(QWidget* parent) : QDialog(parent) {
    setObjectName("Tform_unita");
    setAttribute(Qt::WA_DeleteOnClose);
    // Mouse tracking makes mouseMoveEvent fire without a button held. Each move then clears every
    // override cursor through ripristina.
    setMouseTracking(true);

    Label1 = new QLabel("Tipo progetto", this);

    ListBox1 = new QListWidget(this);
    for (const char* nome : nomi_gruppi_unita) ListBox1->addItem(QString::fromUtf8(nome));

    RadioGroup1 = new QGroupBox("unità di misura", this);
    voci_RadioGroup1 = new QButtonGroup(this);
    voci_RadioGroup1->setExclusive(true);
    for (int i = 0; i < numero_voci_unita; ++i) {
        auto* voce = new QRadioButton(QString::fromUtf8(nomi_voci_unita[i]), RadioGroup1);
        // Each button's id is its index in nomi_voci_unita, so checkedId maps straight back to a
        // unit.
        voci_RadioGroup1->addButton(voce, i);
    }

    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(carattere_qt("courier new", 14));

    BitBtn1 = new QPushButton("&Uscita", this);
    BitBtn1->setFont(carattere_qt("times new roman", 16));

    connect(ListBox1, &QListWidget::itemClicked, this, protetta([this] { scelgosx(); }));
    // idClicked fires only on user clicks, not on setChecked. The check that scelgosx makes
    // therefore never runs scelgodx or changes the table.
    connect(voci_RadioGroup1, &QButtonGroup::idClicked, this, protetta([this] { scelgodx(); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { BitBtn1Click(); }));
}

void Tform_unita::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tform_unita::mouseMoveEvent(QMouseEvent* evento) {
    QDialog::mouseMoveEvent(evento);
    esegui_protetto([this] { ripristina(); });
}

void Tform_unita::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    disponi_form_unita(schermo.width(), schermo.height());
    mostra_unita_gruppi();
}

void Tform_unita::disponi_form_unita(int SW, int SH) {
    setGeometry(0, 0, SW, SH);
    setWindowTitle(QString::fromUtf8(titolo_form_unita));

    const int alto_liste = static_cast<int>(0.25 * SH);
    const int largo_liste = static_cast<int>(0.3 * SW);
    // The caption's height comes from its own size hint, and the lists start right below it.
    const int alto_etichetta = Label1->sizeHint().height();
    Label1->setGeometry(0, 0, largo_liste, alto_etichetta);
    const int cima = alto_etichetta;

    ListBox1->setGeometry(0, cima, largo_liste, alto_liste);
    RadioGroup1->setGeometry(largo_liste, cima, largo_liste, alto_liste);
    // the items of the unit list, one under the other below its caption
    const int margine = 8;
    const int titolo = RadioGroup1->fontMetrics().height() + margine;
    // Example: SH = 1080 gives lists 270 high. With a 16-pixel caption font the title band is 24,
    // so with four units each row is (270 - 24 - 8) / 4 = 59. The max keeps the step at 1 or more.
    const int passo = std::max(1, (alto_liste - titolo - margine) / numero_voci_unita);
    const auto voci = voci_RadioGroup1->buttons();
    for (QAbstractButton* voce : voci)
        voce->setGeometry(margine, titolo + voci_RadioGroup1->id(voce) * passo, largo_liste - 2 * margine,
                          passo);

    // 1.45 times the unit list, but never beyond the right edge of the screen
    const int sinistra_memo = 2 * largo_liste;
    // For SW = 1920: the lists are 576 wide and the memo starts at 1152. 1.45 x 576 is 835, but
    // only 768 remain, so the memo is 768 wide.
    const int largo_memo = std::min(static_cast<int>(1.45 * largo_liste), SW - sinistra_memo);
    Memo1->setGeometry(sinistra_memo, cima, largo_memo, alto_liste);

    // The exit button sits one margin below the lists, at the left edge.
    BitBtn1->setGeometry(0, cima + alto_liste + margine, static_cast<int>(0.15 * SW),
                         static_cast<int>(0.08 * SH));
}

void Tform_unita::mostra_unita_gruppi() {
    QStringList righe;
    for (const std::string& riga : righe_unita_gruppi()) righe << QString::fromStdString(riga);
    // The whole text is replaced each time, so the memo always matches unita_gruppi.
    Memo1->setPlainText(righe.join('\n'));
}

// QButtonGroup::checkedId gives -1 when no unit is checked.
int Tform_unita::indice_unita() const { return voci_RadioGroup1->checkedId(); }

void Tform_unita::imposta_indice_unita(int indice) {
    if (QAbstractButton* voce = voci_RadioGroup1->button(indice)) {
        voce->setChecked(true);
        return;
    }
    // no item: every item unchecked
    voci_RadioGroup1->setExclusive(false);
    for (QAbstractButton* voce : voci_RadioGroup1->buttons()) voce->setChecked(false);
    voci_RadioGroup1->setExclusive(true);
}

void Tform_unita::scelgosx() {
    const int g = ListBox1->currentRow() + 1;
    // With no row selected, currentRow is -1, so g is 0 and nothing happens.
    if (g < 1 || g > numero_gruppi_unita) return;
    // A stored unit of 0, or one past the last unit, has no button, so every item ends up
    // unchecked.
    imposta_indice_unita(unita_gruppi[g] - 1);
}

void Tform_unita::scelgodx() {
    const int g = ListBox1->currentRow() + 1;
    const int voce = indice_unita() + 1;
    if (g < 1 || g > numero_gruppi_unita || voce < 1 || voce > numero_voci_unita) return;
    // The radio id is turned back into a unit counted from 1 before it is stored.
    unita_gruppi[g] = static_cast<std::uint8_t>(voce);
    mostra_unita_gruppi();
}

void Tform_unita::BitBtn1Click() {
    // The form closes only if the write returns.
    scrivi_unita_pressione(cartella_sistema / "unita_pressione.txt");
    close();
}

void Tform_unita::ripristina() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void apri_form_unita() {
    QPointer<Tform_unita> form = new Tform_unita();
    form->exec();
}

}  // namespace idraven
