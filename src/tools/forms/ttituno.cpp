/*
 * Builds the air duct calculator dialog and hands its box texts, list pick and radio choices to
 * the duct calculator's global functions. Box defaults come from a default-constructed
 * tcaselle_canali and the roughness text from the calculator. Every button, list click and radio
 * click is wired to a handler wrapped by protetta. Each show requested by the program runs inizia,
 * which lays out the form, refills the duct list, calls imposta_calcolatore_canali, refreshes
 * roughness and checks the allowable-loss criterion and the circular family again. Design and
 * verification read the boxes through caselle().
 */
#include "tools/forms/ttituno.h"

#include <QAbstractButton>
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
#include "components/canali.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "tools/forms/perdite_forms.h"

namespace idraven {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TTITUNO::TTITUNO(QWidget* parent) : QDialog(parent) {
    setObjectName("TTITUNO");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("CALCOLO tubi acqua");

    auto etichetta = [this](const char* nome, const char* testo) {
        auto* l = new QLabel(QString::fromUtf8(testo), this);
        l->setObjectName(nome);
        return l;
    };
    auto casella = [this](const char* nome, const std::string& testo) {
        auto* e = new QLineEdit(q(testo), this);
        e->setObjectName(nome);
        return e;
    };
    // Taking every starting text from one default tcaselle_canali keeps the form's defaults equal
    // to that struct's.
    const tcaselle_canali iniziali;
    Label1 = etichetta("Label1", etichetta_temperatura_aria);
    Label3 = etichetta("Label3", etichetta_portata_canali);
    Label2 = etichetta("Label2", "PERD AMM [Pa/m]");
    Label4 = etichetta("Label4", etichetta_k_canali);
    Label5 = etichetta("Label5", etichetta_lunghezza_canali);
    Label6 = etichetta("Label6", etichetta_rugosita_canali);
    Label9 = etichetta("Label9", etichetta_tolleranza_canali);
    Label10 = etichetta("Label10", etichetta_quota_canali);
    Edit1 = casella("Edit1", iniziali.temperatura);
    Edit3 = casella("Edit3", iniziali.portata);
    Edit2 = casella("Edit2", iniziali.ammissibile);
    Edit4 = casella("Edit4", iniziali.k);
    Edit5 = casella("Edit5", iniziali.lunghezza);
    // The roughness box stays editable here, and caselle() reads its text back as rugosita.
    Edit6 = casella("Edit6", testo_rugosita_canali());
    Edit7 = casella("Edit7", iniziali.tolleranza);
    Edit8 = casella("Edit8", iniziali.quota);

    Label7 = etichetta("Label7", "canali");
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");

    // Ids run 0, 1, 2 in the order of testi and the new button group is returned through voci;
    // criterio() and famiglia() add 1 to the checked id.
    auto gruppo = [this](const char* nome, const char* titolo, QButtonGroup*& voci,
                         std::initializer_list<const char*> testi) {
        auto* g = new QGroupBox(titolo, this);
        g->setObjectName(nome);
        voci = new QButtonGroup(this);
        voci->setExclusive(true);
        int indice = 0;
        for (const char* testo : testi) voci->addButton(new QRadioButton(testo, g), indice++);
        return g;
    };
    RadioGroup1 = gruppo("RadioGroup1", "scelta progetto", voci_RadioGroup1,
                         {"perdita ammissibile", "velocita ammissibile", "recupero statica"});
    RadioGroup2 = gruppo("RadioGroup2", "scelta serie", voci_RadioGroup2,
                         {"circolari lam zincata", "rettangolari lam zincata"});

    auto pulsante = [this](const char* nome, const char* testo) {
        auto* b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        return b;
    };
    BitBtn4 = pulsante("BitBtn4", "progetto");
    SpeedButton1 = pulsante("SpeedButton1", "verifica");
    SpeedButton2 = pulsante("SpeedButton2", "GRAFICO ");
    BitBtn1 = pulsante("BitBtn1", "ARCHIVIO");
    BitBtn5 = pulsante("BitBtn5", "&Help");
    BitBtn2 = pulsante("BitBtn2", "&FINE");

    connect(BitBtn4, &QPushButton::clicked, this, protetta([this] { progettotubi(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, protetta([this] { calcola(); }));
    connect(SpeedButton2, &QPushButton::clicked, this, protetta([this] { GRAFICO(); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { VEDOTUBAZIONI(); }));
    connect(BitBtn5, &QPushButton::clicked, this, protetta([this] { vai_aiuto(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { uscita(); }));
    connect(ListBox1, &QListWidget::itemClicked, this, protetta([this] { aggiornatubi(); }));
    connect(voci_RadioGroup1, &QButtonGroup::idClicked, this, protetta([this] { varia_progetto(); }));
    connect(voci_RadioGroup2, &QButtonGroup::idClicked, this, protetta([this] { cambiatipo(); }));
}

void TTITUNO::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void TTITUNO::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void TTITUNO::inizia(int SW, int SH) {
    unsetCursor();
    disponi(SW, SH);
    ListBox1->clear();
    // The list is cleared first so repeated activations do not stack rows; row i is duct i+1 for
    // the calculator.
    for (const std::string& riga : elenco_canali_calcolatore()) ListBox1->addItem(q(riga));
    imposta_calcolatore_canali();
    // Any roughness typed before is replaced by the calculator's text.
    Edit6->setText(q(testo_rugosita_canali()));
    // back to the allowable loss: its label and value when another criterion was checked
    if (criterio() != criterio_canali_perdita) {
        // setChecked emits no idClicked, so varia_progetto is called by hand to update the
        // calculator, the caption and the value.
        voci_RadioGroup1->button(criterio_canali_perdita - 1)->setChecked(true);
        varia_progetto();
    }
    // This check emits no idClicked either, so cambiatipo does not run and imposta_famiglia_canali
    // is not called here.
    voci_RadioGroup2->button(famiglia_canali_circolari - 1)->setChecked(true);
}

void TTITUNO::disponi(int SW, int SH) {
    setGeometry(0, 0, SW, SH);
    // With SW=1000 and SH=800, columns are 200 wide and rows 40 high; the eight caption and box
    // rows fill y 0..320, the three-item criterion group 320..480, the family group 480..600, the
    // six buttons the second column from 320 to 560, and the duct list sits at x=400, 400 wide,
    // from y 40 to 600.
    const int largo = static_cast<int>(0.2 * SW);
    const int alto = static_cast<int>(0.05 * SH);
    setFont(carattere_qt("times new roman", dimensione_font_schermo(SW)));

    // Index i of the two arrays is one row, so this order puts flow second and the allowable value
    // third.
    QLabel* etichette[] = {Label1, Label3, Label2, Label4, Label5, Label6, Label9, Label10};
    QLineEdit* caselle_[] = {Edit1, Edit3, Edit2, Edit4, Edit5, Edit6, Edit7, Edit8};
    for (int i = 0; i < 8; ++i) {
        etichette[i]->setGeometry(0, i * alto, largo, alto);
        caselle_[i]->setGeometry(largo, i * alto, largo, alto);
    }
    const int sotto = 8 * alto;
    RadioGroup1->setGeometry(0, sotto, largo, 4 * alto);
    disponi_voci(RadioGroup1, voci_RadioGroup1, alto);
    RadioGroup2->setGeometry(0, sotto + 4 * alto, largo, 3 * alto);
    disponi_voci(RadioGroup2, voci_RadioGroup2, alto);
    int y = sotto;
    for (QPushButton* b : {BitBtn4, SpeedButton1, SpeedButton2, BitBtn1, BitBtn5, BitBtn2}) {
        b->setGeometry(largo, y, largo, alto);
        y += alto;
    }

    const int x_lista = 2 * largo;
    Label7->setGeometry(x_lista, 0, 2 * largo, alto);
    ListBox1->setGeometry(x_lista, alto, 2 * largo, 14 * alto);
}

tcaselle_canali TTITUNO::caselle() const {
    tcaselle_canali c;
    c.temperatura = Edit1->text().toStdString();
    c.portata = Edit3->text().toStdString();
    c.ammissibile = Edit2->text().toStdString();
    c.k = Edit4->text().toStdString();
    c.lunghezza = Edit5->text().toStdString();
    c.rugosita = Edit6->text().toStdString();
    c.tolleranza = Edit7->text().toStdString();
    c.quota = Edit8->text().toStdString();
    // The allowable caption goes with the values because it changes with the criterion.
    c.etichetta_ammissibile = Label2->text().toStdString();
    return c;
}

// checkedId() is -1 when nothing is checked, giving 0; otherwise 1 to 3 for the criterion and 1 or
// 2 for the family.
int TTITUNO::criterio() const { return voci_RadioGroup1->checkedId() + 1; }

int TTITUNO::famiglia() const { return voci_RadioGroup2->checkedId() + 1; }

void TTITUNO::calcola() {
    con_riattivazione(*this, [this] { verifica_canale(caselle()); });
}

void TTITUNO::progettotubi() {
    con_riattivazione(*this, [this] { progetta_canali(caselle()); });
}

void TTITUNO::aggiornatubi() {
    const int riga = ListBox1->currentRow();
    // No current row (-1) does nothing; row 0 selects duct 1.
    if (riga < 0) return;
    scegli_canale_calcolatore(riga + 1);
    // Picking a duct rewrites the roughness box, replacing a typed value.
    Edit6->setText(q(testo_rugosita_canali()));
}

void TTITUNO::varia_progetto() {
    const int c = criterio();
    if (c < 1) return;
    imposta_criterio_canali(c);
    // A null caption or value from the calculator keeps the current text of Label2 or Edit2.
    if (const char* etichetta = etichetta_criterio_canali(c)) Label2->setText(etichetta);
    if (const char* testo = testo_criterio_canali(c)) Edit2->setText(testo);
}

void TTITUNO::cambiatipo() {
    const int f = famiglia();
    // With no family checked the calculator's family stays as it was.
    if (f >= 1) imposta_famiglia_canali(f);
}

void TTITUNO::VEDOTUBAZIONI() {
    con_riattivazione(*this, [] { mostra_archivio_canali(); });
}

void TTITUNO::GRAFICO() {
    con_riattivazione(*this, [] { grafico_canale_calcolatore(); });
}

void TTITUNO::vai_aiuto() {}

// close() also deletes the form because of WA_DeleteOnClose.
void TTITUNO::uscita() { close(); }

// The window has no parent and deletes itself on close; exec blocks until it closes.
void apri_ttituno() {
    auto* finestra = new TTITUNO();
    finestra->setModal(true);
    finestra->exec();
}

}  // namespace idraven
