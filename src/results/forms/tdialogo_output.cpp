/*
 * Builds the output-format dialog: the four output items, the three label choices of the DXF
 * scheme, the width-ratio and zone boxes, and three exclusive switches. Each show from the program
 * itself runs inizia, which fills the texts, clears every choice and lays the form over the whole
 * screen. A toggle of the output choice asks controlli_scelta_output which controls the item
 * needs, and vai_scelta2 shows only those. The run button gathers the choices into a scelta_output
 * and checks the number boxes. It then passes the choices to esegui_scelta_output with a callback
 * that retitles the form, and closes the form if it still exists.
 */
#include "results/forms/tdialogo_output.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/schermo.h"
#include "base/stato_vista.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "results/dialogo_tabulato.h"

namespace idraven {

namespace {

// A radio group: a box of exclusive items numbered from 0.
QButtonGroup* voci_gruppo(QGroupBox* box, std::initializer_list<const char*> voci) {
    // Button ids follow the order of voci, starting at 0, which is the numbering voce_scelta
    // returns. Both the group and the layout are created as children of box.
    auto* gruppo = new QButtonGroup(box);
    auto* colonna = new QVBoxLayout(box);
    int id = 0;
    for (const char* v : voci) {
        auto* b = new QRadioButton(QString::fromUtf8(v), box);
        gruppo->addButton(b, id++);
        colonna->addWidget(b);
    }
    colonna->addStretch();
    return gruppo;
}

// The whole number typed in a box, named by its label, within minimo..massimo; otherwise
// nothing and the refusal in messaggio.
std::optional<int> intero_digitato(const QLabel* etichetta, const QLineEdit* casella, int minimo, int massimo,
                                   std::string& messaggio) {
    // The label names the value in the refusal message, with trailing '=' removed; for example,
    // "Zona=" is reported as "Zona".
    QString nome = etichetta->text();
    while (nome.endsWith('=')) nome.chop(1);
    const auto v =
        valore_ammesso(nome.toStdString(), casella->text().toStdString(), minimo, massimo, messaggio, true);
    if (!v) return std::nullopt;
    // The range check is left to valore_ammesso; here the accepted value is only narrowed to int.
    return static_cast<int>(*v);
}

}  // namespace

Tdialogo_output::Tdialogo_output(QWidget* parent) : QDialog(parent) {
    setObjectName("Tdialogo_output");
    // The dialog deletes itself once closed, so the openers hold it through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);

    Label1 = new QLabel(this);
    RadioGroup2 = new QGroupBox(this);
    RadioGroup2->setObjectName("RadioGroup2");
    scelte_output =
        voci_gruppo(RadioGroup2, {"risultati in formato WORD con annessi schemi della rete selezionati",
                                  "prospetti in un file Excel", "schemi in un file DXF",
                                  "pagina web con annessi schemi grafici selezionati"});
    Label2 = new QLabel(this);
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName("RadioGroup1");
    scelte_etichette = voci_gruppo(RadioGroup1, {"ramo,diametro,lunghezza", "ramo,portata,perdita di carico",
                                                 "ramo,perdita di carico,pressione nodi"});
    Label4 = new QLabel(this);
    SpinEdit2 = new QLineEdit(this);
    SpinEdit2->setObjectName("SpinEdit2");
    RadioButton3 = new QRadioButton(this);
    RadioButton1 = new QRadioButton(this);
    RadioButton2 = new QRadioButton(this);
    interruttori = new QButtonGroup(this);
    // A QButtonGroup is exclusive by default, so at most one of the frame, most-favoured and
    // least-favoured switches is on.
    for (QRadioButton* b : {RadioButton3, RadioButton1, RadioButton2}) interruttori->addButton(b);
    Label3 = new QLabel(this);
    SpinEdit1 = new QLineEdit(this);
    SpinEdit1->setObjectName("SpinEdit1");
    BitBtn1 = new QPushButton("&Esci", this);
    SpeedButton1 = new QPushButton("E&segui opzione scelta", this);
    // With autoDefault off, pressing Enter in a number box does not press Esci or the run button.
    for (QPushButton* b : {BitBtn1, SpeedButton1}) b->setAutoDefault(false);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);

    // Only the switched-on half of a toggle is handled; switching items also emits a toggle for
    // the item turned off, and handling both would run vai_scelta2 twice. The unchecking in inizia
    // emits only switched-off toggles, so inizia calls vai_scelta2 itself.
    connect(scelte_output, &QButtonGroup::idToggled, this, protetta([this](int, bool acceso) {
                if (acceso) vai_scelta2();
            }));
    connect(SpeedButton1, &QPushButton::clicked, this, protetta([this] { esegui(); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { close(); }));
}

void Tdialogo_output::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps such a restore from clearing the user's choices and layout.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tdialogo_output::inizia() {
    // Falls back to the primary screen, and then to the stored screen size, when the widget has no
    // screen yet.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void Tdialogo_output::inizia(int SW, int SH) {
    setWindowTitle("Scelta del formato dei dati in uscita");
    Label1->setText("Opzioni output tabulato");
    Label1->setFont(carattere_qt("Times new roman", 16));
    RadioGroup2->setTitle(QString());
    RadioGroup2->setFont(carattere_qt("Times new roman", 16));
    RadioGroup2->setToolTip("scegli un formato di uscita");
    Label2->setText("Opzioni file dxf");
    RadioGroup1->setTitle("scelta");
    RadioGroup1->setFont(carattere_qt("Times new roman", 16));
    RadioGroup1->setToolTip("scegli il gruppo di  grandezze e da associare allo schema");
    Label4->setText("rapporto larghezza disegno/larghezza carattere");
    Label4->setToolTip(
        "esempio:un valore di 100 significa che la largehezza del disegna occupa la larghezza di 100 "
        "caratteri");
    SpinEdit2->setText(QString::number(rapporto_larghezza_iniziale));
    RadioButton3->setText("Incornicio i dati");
    RadioButton3->setToolTip("incornicia i dati di uscita");
    RadioButton1->setText("+favorito");
    RadioButton1->setToolTip("associa allo schema grafico i dati del caso PIU  FAVORITI");
    RadioButton2->setText("-favorito");
    RadioButton2->setToolTip("Associa allo schema grafico i dati del caso meno favoritio ");
    Label3->setText("Zona=");
    // The zone limit and box start at 1; vai_scelta2 raises the limit only when the chosen item
    // shows the zone box.
    zona_massima = 1;
    SpinEdit1->setText("1");
    Memo1->clear();
    for (const std::string& riga : note_scelta_output()) Memo1->appendPlainText(QString::fromStdString(riga));

    // no item chosen
    for (QButtonGroup* g : {scelte_output, scelte_etichette, interruttori}) {
        // An exclusive group will not uncheck its checked button, so exclusivity is lifted while
        // every button is cleared and restored afterwards.
        g->setExclusive(false);
        for (QAbstractButton* b : g->buttons()) b->setChecked(false);
        g->setExclusive(true);
    }

    // over the whole screen: the output choice on the left with the buttons under it, the
    // DXF settings on the right, the notes at the bottom
    setGeometry(0, 0, SW, SH);
    const int m = 10;
    // The screen is split into two columns, each half the width less two margins. For SW = 1280,
    // colonna is 620 and the right column starts at 650.
    const int colonna = SW / 2 - 2 * m;
    const int destra = SW / 2 + m;
    // Label and row heights are at least 4% of the screen height; for SH = 1000 that is 40, unless
    // the widget's own hint is taller.
    const int etichetta = std::max(Label1->sizeHint().height(), arrotonda(0.04 * SH));
    const int riga = std::max(SpinEdit2->sizeHint().height(), arrotonda(0.04 * SH));
    const int cima = m + etichetta + m;
    Label1->setGeometry(m, m, colonna, etichetta);
    Label2->setGeometry(destra, m, colonna, etichetta);
    const int alto_scelta = arrotonda(0.35 * SH);
    RadioGroup2->setGeometry(m, cima, colonna, alto_scelta);
    const int pulsanti = cima + alto_scelta + m;
    // The run and exit buttons share the left column, each colonna/2 - m wide. With colonna 620,
    // both are 300 wide, at x 10 and x 320.
    SpeedButton1->setGeometry(m, pulsanti, colonna / 2 - m, riga);
    BitBtn1->setGeometry(m + colonna / 2, pulsanti, colonna / 2 - m, riga);

    const int alto_etichette = arrotonda(0.22 * SH);
    RadioGroup1->setGeometry(destra, cima, colonna, alto_etichette);
    int y = cima + alto_etichette + m;
    // The ratio label takes three quarters of the right column and the box takes the rest less a
    // margin: 465 and 145 for a 620 column.
    const int testo = colonna * 3 / 4;
    Label4->setGeometry(destra, y, testo, riga);
    SpinEdit2->setGeometry(destra + testo + m, y, colonna - testo - m, riga);
    y += riga + m;
    for (QRadioButton* b : {RadioButton3, RadioButton1, RadioButton2}) {
        b->setGeometry(destra, y, colonna, riga);
        y += riga + m / 2;
    }
    // The zone row sits half a margin below the last switch and reuses a third of the label width.
    Label3->setGeometry(destra, y + m / 2, testo / 3, riga);
    SpinEdit1->setGeometry(destra + testo / 3 + m, y + m / 2, colonna / 4, riga);

    const int alto_note = arrotonda(0.2 * SH);
    // The notes are pinned to the bottom edge, spanning the full width less the margins.
    Memo1->setGeometry(m, SH - alto_note - m, SW - 2 * m, alto_note);

    // the DXF controls wait for the DXF item
    vai_scelta2();
}

// checkedId returns -1 when no button in the group is checked.
int Tdialogo_output::voce_scelta(const QButtonGroup* gruppo) { return gruppo->checkedId(); }

void Tdialogo_output::vai_scelta2() {
    const controlli_output c = controlli_scelta_output(voce_scelta(scelte_output));
    // the DXF heading and its label choice belong to the DXF item alone
    Label2->setVisible(c.rapporto);
    RadioGroup1->setVisible(c.rapporto);
    Label4->setVisible(c.rapporto);
    SpinEdit2->setVisible(c.rapporto);
    RadioButton3->setVisible(c.cornice);
    Label3->setVisible(c.zona);
    SpinEdit1->setVisible(c.zona);
    // The zone limit is taken only when the zone box is shown; otherwise the previous limit stays.
    if (c.zona) zona_massima = c.zona_massima;
    RadioButton1->setVisible(c.casi);
    RadioButton2->setVisible(c.casi);
}

void Tdialogo_output::esegui() {
    scelta_output s;
    s.voce = voce_scelta(scelte_output);
    s.etichette = voce_scelta(scelte_etichette);
    s.piu_favorito = RadioButton1->isChecked();
    s.meno_favorito = RadioButton2->isChecked();
    s.cornice = RadioButton3->isChecked();
    // a box is read as typed; one the chosen item shows is refused naming it, the form left
    // open, where a hidden one leaves its setting as stored
    std::string messaggio;
    // The stored settings are the starting values, so a box that is not read successfully leaves
    // its field at the stored setting.
    s.rapporto_larghezza = dxf_rapporto_larghezza;
    s.zona = zona_scelta;
    auto leggi = [&](const QLabel* etichetta, const QLineEdit* casella, int minimo, int massimo,
                     int& valore) {
        const auto v = intero_digitato(etichetta, casella, minimo, massimo, messaggio);
        if (v) valore = *v;
        // A box passes if its text is accepted or if it is hidden, so a hidden box never blocks
        // the run; an accepted text in a hidden box is still taken.
        return v || !casella->isVisibleTo(this);
    };
    // The checks short-circuit: if the width ratio is refused, the zone box is not read, and
    // messaggio names only the width.
    if (!leggi(Label4, SpinEdit2, rapporto_larghezza_minimo, rapporto_larghezza_massimo,
               s.rapporto_larghezza) ||
        !leggi(Label3, SpinEdit1, 1, zona_massima, s.zona))
        return mostra_errore(messaggio);
    // The guard lets both the title callback and the final close skip the form if it has been
    // deleted while the output runs.
    QPointer<Tdialogo_output> form(this);
    esegui_scelta_output(s, [form](const std::string& t) {
        if (form) form->setWindowTitle(QString::fromStdString(t));
    });
    if (form) close();
}

void apri_tdialogo_output() {
    // exec blocks until the dialog closes; the dialog then deletes itself.
    QPointer<Tdialogo_output> form = new Tdialogo_output();
    form->exec();
}

}  // namespace idraven
