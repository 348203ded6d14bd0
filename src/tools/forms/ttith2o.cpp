/*
 * Builds the water pipe calculator dialog and passes its box texts and list choices to the pipe
 * calculator's global functions. The constructor creates every control with its starting text and
 * wires each button, list click and criterion click to a handler wrapped by protetta. On each show
 * requested by the program, inizia lays the form out for the screen, refills both lists from the
 * calculator, calls imposta_calcolatore_tubi, refreshes the roughness box and returns the
 * criterion to allowable loss. The design and verification buttons hand caselle(), a snapshot of
 * the box texts plus the allowable caption, to the calculator.
 */
#include "tools/forms/ttith2o.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>

#include "base/schermo.h"
#include "base/utilita.h"
#include "components/tubazioni.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "tools/forms/perdite_forms.h"

namespace idraven {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TTITH2O::TTITH2O(QWidget* parent) : QDialog(parent) {
    setObjectName("TTITH2O");
    // With this attribute the dialog is deleted when it closes, which is how the heap window made
    // by apri_ttith2o is released.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("CALCOLO tubi acqua");

    // Both helpers parent the new widget to the form, so Qt deletes it with the form, and they
    // decode the caption or text as UTF-8.
    auto etichetta = [this](const char* nome, const char* testo) {
        auto* l = new QLabel(QString::fromUtf8(testo), this);
        l->setObjectName(nome);
        return l;
    };
    auto casella = [this](const char* nome, const char* testo) {
        auto* e = new QLineEdit(QString::fromUtf8(testo), this);
        e->setObjectName(nome);
        return e;
    };
    Label1 = etichetta("Label1", etichetta_temperatura_acqua);
    Label3 = etichetta("Label3", etichetta_portata_tubi);
    Label2 = etichetta("Label2", "PERD AMM [Pa/m]");
    Label4 = etichetta("Label4", etichetta_k_tubi);
    Label5 = etichetta("Label5", etichetta_lunghezza_tubi);
    Label6 = etichetta("Label6", "rugosita[micron]");
    Edit1 = casella("Edit1", "20");
    Edit3 = casella("Edit3", "0.5");
    Edit2 = casella("Edit2", "300");
    Edit4 = casella("Edit4", "0");
    Edit5 = casella("Edit5", "1");
    Edit6 = casella("Edit6", "");
    // the roughness is the chosen series', shown only
    Edit6->setReadOnly(true);

    Label7 = etichetta("Label7", "tubazioni");
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    Label11 = etichetta("Label11", "SERIE TUBI");
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName("ListBox2");
    Label8 = etichetta(
        "Label8",
        "clicca sulla serie per effettuare il Progetto o sulla tubazione per effettuare la Verifica");
    Label8->setWordWrap(true);

    RadioGroup1 = new QGroupBox("scelta progetto", this);
    RadioGroup1->setObjectName("RadioGroup1");
    // The button group, not the group box, holds the radio ids: 0 for allowable loss and 1 for
    // allowable velocity, which criterio() turns into 1 and 2.
    voci_RadioGroup1 = new QButtonGroup(this);
    voci_RadioGroup1->setExclusive(true);
    int indice = 0;
    for (const char* voce : {"perdita ammissibile", "velocita ammissibile"})
        voci_RadioGroup1->addButton(new QRadioButton(voce, RadioGroup1), indice++);

    auto pulsante = [this](const char* nome, const char* testo) {
        auto* b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(nome);
        // In a QDialog an auto-default push button can be clicked by Enter typed in a box; turning
        // it off keeps Enter in the boxes.
        b->setAutoDefault(false);
        return b;
    };
    BitBtn4 = pulsante("BitBtn4", "progetto");
    SpeedButton1 = pulsante("SpeedButton1", "verifica");
    SpeedButton2 = pulsante("SpeedButton2", "&Grafico");
    BitBtn2 = pulsante("BitBtn2", "&Uscita");

    connect(BitBtn4, &QPushButton::clicked, this, protetta([this] { progettotubi(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, protetta([this] { calcola(); }));
    connect(SpeedButton2, &QPushButton::clicked, this, protetta([this] { GRAFICO(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { uscita(); }));
    connect(ListBox1, &QListWidget::itemClicked, this, protetta([this] { aggiornatubi(); }));
    connect(ListBox2, &QListWidget::itemClicked, this, protetta([this] { aggiornaserie(); }));
    connect(voci_RadioGroup1, &QButtonGroup::idClicked, this, protetta([this] { varia_progetto(); }));
}

namespace {

// The roughness VERIFICA computes with: the series of the pipe in use, whatever series the
// design list has picked.
void mostra_rugosita_verifica(QLineEdit* casella) {
    // The pipe already chosen in the calculator is selected again before the series of
    // tubo_corrente is read.
    scegli_tubo_calcolatore(calcolatore_tubi.tubo_scelto);
    casella->setText(q(testo_rugosita_serie(tubo_corrente.serie)));
}

}  // namespace

void TTITH2O::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Only shows requested by the program rerun the set-up; spontaneous ones, such as a restore
    // from minimised, leave typed values alone.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void TTITH2O::inizia() {
    // Falls back to the primary screen, and with no screen at all to larghezza_schermo x
    // altezza_schermo.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void TTITH2O::inizia(int SW, int SH) {
    ripristina();
    disponi(SW, SH);
    ListBox1->clear();
    // Each list is cleared before filling, so repeated activations never stack rows; row i of a
    // list is number i+1 for the calculator.
    for (const std::string& riga : elenco_tubi_calcolatore()) ListBox1->addItem(q(riga));
    ListBox2->clear();
    for (const std::string& riga : elenco_serie_calcolatore()) ListBox2->addItem(q(riga));
    imposta_calcolatore_tubi();
    mostra_rugosita_verifica(Edit6);
    // back to the allowable loss: its label and value when another criterion was checked
    if (criterio() != criterio_perdita_ammissibile) seleziona_criterio(criterio_perdita_ammissibile);
}

void TTITH2O::disponi(int SW, int SH) {
    setGeometry(0, 0, SW, SH);
    // Every size is a fraction of the screen: a column is a fifth of SW and a row a twentieth of
    // SH. With SW=1000 and SH=800, columns are 200 wide and rows 40 high; the six captions and
    // boxes fill y 0..240, the criterion group 240..360, the four buttons the second column from
    // 240 to 400, and the lists start at x=400, 400 wide: ListBox1 at 40..280, ListBox2 at
    // 320..560, Label8 at 560..640.
    const int largo = static_cast<int>(0.2 * SW);
    const int alto = static_cast<int>(0.05 * SH);
    const QFont carattere = carattere_qt("times new roman", dimensione_font_schermo(SW));
    setFont(carattere);

    // Index i of the two arrays is one row, so this order, not the names, puts flow in row two and
    // the allowable value in row three.
    QLabel* etichette[] = {Label1, Label3, Label2, Label4, Label5, Label6};
    QLineEdit* caselle_[] = {Edit1, Edit3, Edit2, Edit4, Edit5, Edit6};
    for (int i = 0; i < 6; ++i) {
        etichette[i]->setGeometry(0, i * alto, largo, alto);
        caselle_[i]->setGeometry(largo, i * alto, largo, alto);
    }
    const int sotto = 6 * alto;
    RadioGroup1->setGeometry(0, sotto, largo, 3 * alto);
    disponi_voci(RadioGroup1, voci_RadioGroup1, alto);
    int y = sotto;
    for (QPushButton* b : {BitBtn4, SpeedButton1, SpeedButton2, BitBtn2}) {
        b->setGeometry(largo, y, largo, alto);
        y += alto;
    }

    const int x_liste = 2 * largo;
    Label7->setGeometry(x_liste, 0, 2 * largo, alto);
    ListBox1->setGeometry(x_liste, alto, 2 * largo, 6 * alto);
    Label11->setGeometry(x_liste, 7 * alto, 2 * largo, alto);
    ListBox2->setGeometry(x_liste, 8 * alto, 2 * largo, 6 * alto);
    Label8->setGeometry(x_liste, 14 * alto, 2 * largo, 2 * alto);
}

tcaselle_tubi TTITH2O::caselle() const {
    tcaselle_tubi c;
    c.temperatura = Edit1->text().toStdString();
    c.portata = Edit3->text().toStdString();
    c.ammissibile = Edit2->text().toStdString();
    c.k = Edit4->text().toStdString();
    c.lunghezza = Edit5->text().toStdString();
    // The caption travels with the values because varia_progetto changes it with the criterion, so
    // the calculator gets the caption that matches the number in Edit2.
    c.etichetta_ammissibile = Label2->text().toStdString();
    return c;
}

// checkedId() is -1 with no radio checked, so the result is 0 then and 1 or 2 otherwise.
int TTITH2O::criterio() const { return voci_RadioGroup1->checkedId() + 1; }

void TTITH2O::seleziona_criterio(int criterio) {
    // setChecked emits no idClicked, so varia_progetto is called directly; an id with no button
    // leaves the check unchanged.
    if (QAbstractButton* voce = voci_RadioGroup1->button(criterio - 1)) voce->setChecked(true);
    varia_progetto();
}

void TTITH2O::progettotubi() {
    con_riattivazione(*this, [this] { progetta_tubi(caselle()); });
}

void TTITH2O::calcola() {
    con_riattivazione(*this, [this] { verifica_tubo(caselle()); });
}

void TTITH2O::aggiornatubi() {
    // currentRow is -1 when no row is current; row 0 picks pipe 1.
    const int riga = ListBox1->currentRow();
    if (riga < 0) return;
    scegli_tubo_calcolatore(riga + 1);
    mostra_rugosita_verifica(Edit6);
}

void TTITH2O::aggiornaserie() {
    const int riga = ListBox2->currentRow();
    if (riga < 0) return;
    scegli_serie_calcolatore(riga + 1);
    mostra_rugosita_verifica(Edit6);
}

void TTITH2O::varia_progetto() {
    const int c = criterio();
    // With nothing checked the calculator, the caption and the value are all left as they are.
    if (c < 1) return;
    imposta_criterio_tubi(c);
    Label2->setText(etichetta_criterio_tubi(c));
    // Edit2 takes this criterion's default text, replacing whatever was typed.
    Edit2->setText(testo_criterio_tubi(c));
}

void TTITH2O::GRAFICO() {
    con_riattivazione(*this, [] { grafico_tubo_calcolatore(); });
}

// close() also deletes the form because of WA_DeleteOnClose.
void TTITH2O::uscita() { close(); }

void TTITH2O::ripristina() { unsetCursor(); }

// The window has no parent and deletes itself on close; exec blocks until it closes.
void apri_ttith2o() {
    auto* finestra = new TTITH2O();
    finestra->setModal(true);
    finestra->exec();
}

}  // namespace idraven
