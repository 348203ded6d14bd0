/*
 * Runs the input form for one psychrometric process. It holds ten caption and field pairs plus two
 * radio groups for the humidity and flow units. On each activation it finds the entry of
 * impostazioni whose code equals processo_psicro. From that entry it sets codice_grafico_psicro
 * and the title, then shows only that process's fields with their default text. CALCOLA reads
 * every field into a tcampi_psicro, runs calcola_processo_psicro, shows the lines left in
 * righe_psicro in a Tvedo_psicro and records the calculation. STAMPA prints that record only while
 * the process and every field still match it.
 */
#include "tools/forms/tpsicro_utils.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <initializer_list>

#include "base/errori.h"
#include "base/interfaccia_utente.h"
#include "base/schermo.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "tools/diagramma_psicro.h"
#include "tools/forms/tvedo_psicro.h"
#include "tools/psicro_aria.h"
#include "tools/psicro_processi.h"

namespace idraven {

namespace {

// numero selects StaticText and Edit at index numero - 1. When visibile is false, the field is
// hidden. A null caption keeps the label's previous text.
struct campo_processo {
    int numero;              // 1..10
    const char* didascalia;  // nullptr: the caption is hidden
    const char* testo;
    bool visibile = true;
};

// processo is matched against processo_psicro, and codice_grafico is copied into
// codice_grafico_psicro. gruppi sets how many radio groups are shown. campi lists the fields to
// show, by number.
struct impostazione_processo {
    std::uint8_t processo;
    std::uint8_t codice_grafico;
    const char* titolo;
    int gruppi;  // 0 none, 1 the humidity group, 2 both
    std::initializer_list<campo_processo> campi;
};

// One entry per process code. These are the same ten codes the menu buttons store. Numbers may be
// skipped: the summer check has no field 6, so its Edit[5] stays hidden. The text of each field is
// its starting value.
const impostazione_processo impostazioni[] = {
    {4,
     0,
     "PROPRIETA DEL PUNTO",
     1,
     {{1, "temperatura     [°C] :", "20"}, {2, "umidita             :", "50"}}},
    {1,
     1,
     "MISCELAZIONE",
     2,
     {{1, "temperatura   1[°C]:", "27"},
      {2, "umidita       1:", "50"},
      {3, "portata       1:", "8000"},
      {4, "temperatura   2[°C]:", "32"},
      {5, "umidita       2:", "60"},
      {6, "portata       2:", "3000"}}},
    {2,
     2,
     "RISCALDAMENTO-RAFFREDDAMENTO SENSIBILE",
     2,
     {{1, "temperatura      1[°C]:", "20"},
      {2, "umidita             1:", "50"},
      {3, "portata              :", "1200"},
      {4, "temperatura      2[°C]:", "45"}}},
    {3,
     10,
     "UMIDIFICAZIONE ADIABATICA",
     1,
     {{1, "temperatura iniziale    [°C] :", "30"},
      {2, "umidita     iniziale    [%] :", "30"},
      {3, "temperatura H2O         [°C] :", "20"},
      {4, "efficienza umidificazione[%]:", "75"}}},
    {13,
     10,
     "UMIDIFICAZIONE CON VAPORE",
     0,
     {{1, "temperatura iniziale[°C]:", "30"},
      {2, "umid specif iniziale[g/kg] :", "7"},
      {3, "temperatura vapore  [°C]:", "80"},
      {4, "umid specif finale  [g/kg]:", "15"}}},
    {5,
     3,
     "RAFFREDDAMENTO CON CONDENSAZIONE",
     2,
     {{1, "temperatura  aria [°C]:", "27"},
      {2, "umidita          :", "50"},
      {3, "portata              :", "1000"},
      {4, "temperatura  batteria[°C]:", "12"},
      {5, "FATTORE BYPASS       :", "0.2"},
      {6, nullptr, "2000", false}}},
    {6,
     4,
     "CICLO ESTIVO",
     0,
     {{1, "temperatura ambiente[°C]:", "27"},
      {2, "umidita     ambiente[%]:", "50"},
      {3, "temperatura esterna [°C]:", "32"},
      {4, "umidita     esterna [%]:", "60"},
      {5, "rapporto aria est/totale   :", "0.25"},
      {6, "Potenza termica sensib   [W]:", "10500"},
      {7, "Temperatura batteria     [°C]:", "10"},
      {8, "Potenza termica latente  [W]:", "4500"},
      {9, nullptr, "0.58", false}}},
    {21,
     5,
     "CICLO ESTIVO:VERIFICA",
     0,
     {{1, "temperatura ambiente[°C]:", "27"},
      {2, "umidita     ambiente[%]:", "50"},
      {3, "temperatura esterna [°C]:", "32"},
      {4, "umidita     esterna [%]:", "60"},
      {5, "rapporto aria est/totale   :", "0.25"},
      {7, "Temperatura batteria     [°C]:", "10"},
      {8, "Portata aria   [kg/h]:", "1500"},
      {9, "FATTORE DI BYPASS          :", "0.2"}}},
    {7,
     6,
     "CICLO INVERNALE",
     0,
     {{1, "temperatura ambiente [°C]:", "21"},
      {2, "umidita     ambiente [%]:", "50"},
      {3, "temperatura esterna  [°C]:", "-5"},
      {4, "umidita     esterna  [%]:", "90"},
      {5, "rapporto aria est/totale    :", "0.2"},
      {6, "Potenza sensibile ambiente[W] (+ fornita):", "5000"},
      {7, "Potenza latente ambiente  [W] (+ fornita):", "500"},
      {8, "", "0", false},
      {9, "temperatura postriscaldam [°C]:", "39"},
      {10, "EFFICIENZA % UMIDIFICAZIONE:  ", "65", false}}},
    {17,
     7,
     "CICLO INVERNALE CON UMIDIFICAZIONE CON VAPORE",
     0,
     {{1, "temperatura ambiente     [°C]:", "21"},
      {2, "umidita ambiente relativa[%]:", "50"},
      {3, "temperatura esterna      [°C]:", "-5"},
      {4, "umidita     esterna      [%]:", "90"},
      {5, "rapporto aria est/totale    :", "0.5"},
      {6, "Potenza sensib   ambiente[W] (+ fornita):", "5000"},
      {7, "Potenza latente ambiente [W] (+ fornita):", "500"},
      {8, "temperatura riscaldamento[°C]:", "35"},
      {9, "temperatura vapore       [°C]:", "80"}}},
};

// Font points depend on the screen width: exactly 800 gives 14, wider gives 16 and narrower gives
// 12. For example, 1024 gives 16.
int dimensione_caratteri_input(int SW) {
    if (SW == 800) return 14;
    return SW > 800 ? 16 : 12;
}

}  // namespace

Tpsicro_utils::Tpsicro_utils(QWidget* parent) : QDialog(parent) {
    setObjectName("Tpsicro_utils");
    setAttribute(Qt::WA_DeleteOnClose);
    // Object names count from 1 (StaticText1 .. StaticText10, Edit1 .. Edit10). Each field starts
    // out showing its own name until inizia writes a default into it.
    for (int k = 0; k < 10; ++k) {
        StaticText[k] = new QLabel(this);
        StaticText[k]->setObjectName(QString("StaticText%1").arg(k + 1));
        Edit[k] = new QLineEdit(QString("Edit%1").arg(k + 1), this);
        Edit[k]->setObjectName(QString("Edit%1").arg(k + 1));
    }
    QPalette rosso = StaticText[0]->palette();
    rosso.setColor(QPalette::WindowText, Qt::red);
    // Only the first caption is drawn in red.
    StaticText[0]->setPalette(rosso);

    // Builds a titled box with two mutually exclusive radio buttons, ids 0 and 1, and stores them
    // in voci. campi() reads button 1 as the value 1.
    auto gruppo = [this](const char* titolo, const char* voce0, const char* voce1, const char* suggerimento,
                         std::array<QRadioButton*, 2>& voci) {
        auto* g = new QGroupBox(QString::fromUtf8(titolo), this);
        g->setToolTip(QString::fromUtf8(suggerimento));
        auto* disposizione = new QVBoxLayout(g);
        auto* esclusivi = new QButtonGroup(g);
        voci[0] = new QRadioButton(QString::fromUtf8(voce0), g);
        voci[1] = new QRadioButton(QString::fromUtf8(voce1), g);
        for (int i = 0; i < 2; ++i) {
            esclusivi->addButton(voci[i], i);
            disposizione->addWidget(voci[i]);
        }
        return g;
    };
    RadioGroup1 =
        gruppo("umidita", "relativa[ %]", "specifica [g/kg]", "umidità specifica in g/kg", voci_umidita);
    RadioGroup2 = gruppo("portata", "volumetrica [mc/h]", "ponderale [kg/h]",
                         "portata volumetrica in mc/h, ponderale in kg/h", voci_portata);

    BitBtn2 = new QPushButton("CALCOLA", this);
    BitBtn3 = new QPushButton("STAMPA", this);
    BitBtn1 = new QPushButton("&USCITA", this);
    for (QPushButton* b : {BitBtn2, BitBtn3, BitBtn1}) b->setAutoDefault(false);
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { vai_calcolo(); }));
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { stampa(); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { close(); }));

    // The layout at construction uses the primary screen, or the fixed fallback size when there is
    // none.
    QScreen* s = QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    aggiusta(schermo.width(), schermo.height());
}

void Tpsicro_utils::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tpsicro_utils::aggiusta(int SW, int SH) {
    const int punti = dimensione_caratteri_input(SW);
    // Captions are 48 % of the width, fields 40 % of a caption, and rows SH / 20 high with 2 px
    // between rows. For 1024 x 768: captions 491, fields 196 and rows 38, so the ten rows end near
    // y = 410.
    const int largo = static_cast<int>(0.48 * SW), alto = SH / 20;
    const int largo_campo = static_cast<int>(0.4 * largo);
    int y = 10;
    for (int k = 0; k < 10; ++k) {
        StaticText[k]->setGeometry(2, y, largo, alto);
        StaticText[k]->setFont(carattere_qt("Times New Roman", punti));
        Edit[k]->setGeometry(2 + largo + 5, y, largo_campo, alto);
        Edit[k]->setFont(carattere_qt("Times New Roman", punti));
        y += alto + 2;
    }
    const int bw = static_cast<int>(0.18 * SW), bh = static_cast<int>(0.08 * SH);
    // The button row sits at 70 % of the height left after reserving 1.95 button heights. For 768:
    // bh = 61 and by = 0.7 × (768 − 119.8) = 453.
    const int by = static_cast<int>(0.7 * (SH - 1.95 * 0.08 * SH));
    int x = 2;
    for (QPushButton* b : {BitBtn2, BitBtn3, BitBtn1}) {
        b->setGeometry(x, by, bw, bh);
        b->setText(b->text().toUpper());
        b->setFont(carattere_qt("Times New Roman", punti));
        // After the loop, x is just past the third button. For SW = 1024 the buttons are at 2, 189
        // and 376, and x ends at 563, where the radio groups begin.
        x += bw + 3;
    }
    // The humidity box is 1.1 button widths, and the flow box is 1.15 times that. With bw = 184
    // these are 202 and 232. Both are 1.6 button heights tall.
    const int g1 = static_cast<int>(1.1 * bw), g2 = static_cast<int>(1.15 * g1);
    RadioGroup1->setGeometry(x, by, g1, static_cast<int>(1.6 * bh));
    RadioGroup2->setGeometry(x + g1 + 3, by, g2, static_cast<int>(1.6 * bh));
    // The group captions and items use a font three points smaller than the fields.
    for (QGroupBox* g : {RadioGroup1, RadioGroup2}) g->setFont(carattere_qt("Times New Roman", punti - 3));
}

void Tpsicro_utils::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void Tpsicro_utils::inizia(int SW, int SH) {
    // Runs first on every activation, before any field is set up.
    azzera_punti_grafico();
    setGeometry(0, 0, SW, SH);
    // Each activation resets the units to the first choices: relative humidity and volumetric
    // flow.
    voci_umidita[0]->setChecked(true);
    voci_portata[0]->setChecked(true);
    RadioGroup1->show();
    RadioGroup2->show();
    // Every entry is scanned and only those matching processo_psicro are applied. If no entry
    // matches, the fields, the title and codice_grafico_psicro keep their previous state.
    for (const impostazione_processo& p : impostazioni) {
        if (p.processo != processo_psicro) continue;
        codice_grafico_psicro = p.codice_grafico;
        setWindowTitle(QString::fromUtf8(p.titolo));
        // the fields of the process and no others
        for (int k = 0; k < 10; ++k) {
            StaticText[k]->hide();
            Edit[k]->hide();
        }
        for (const campo_processo& c : p.campi) {
            QLabel* didascalia = StaticText[c.numero - 1];
            QLineEdit* campo = Edit[c.numero - 1];
            if (c.didascalia) didascalia->setText(QString::fromUtf8(c.didascalia));
            campo->setText(QString::fromUtf8(c.testo));
            campo->setVisible(c.visibile);
            // A hidden field's caption stays visible only when its caption is an empty, non-null
            // string. In the winter cycle, field 8 keeps its empty caption shown and field 10
            // hides its caption. Field 6 of cooling, whose caption is null, hides both.
            didascalia->setVisible(c.visibile || (c.didascalia && !*c.didascalia));
        }
        // gruppi 0 hides both boxes, 1 shows only the humidity box, and 2 shows both.
        RadioGroup1->setVisible(p.gruppi >= 1);
        RadioGroup2->setVisible(p.gruppi >= 2);
    }
    // The first four fields are enabled again on every activation, whatever process is chosen.
    for (int k = 0; k < 4; ++k) Edit[k]->setEnabled(true);
}

// Takes a snapshot of all ten fields and captions, hidden ones included, and of both unit choices.
// The choices are 0 for the first button and 1 for the second. The same snapshot is both the
// calculation's input and what stampa compares against.
tcampi_psicro Tpsicro_utils::campi() const {
    tcampi_psicro c;
    for (int k = 0; k < 10; ++k) {
        c.testi[k] = Edit[k]->text().toStdString();
        c.didascalie[k] = StaticText[k]->text().toStdString();
    }
    c.umidita = voci_umidita[1]->isChecked() ? 1 : 0;
    c.portata = voci_portata[1]->isChecked() ? 1 : 0;
    return c;
}

void Tpsicro_utils::stampa() {
    // the page printed is the one of the fields on screen, never an older one
    if (!ultimo_calcolo_ || ultimo_calcolo_->processo != processo_psicro ||
        ultimo_calcolo_->campi != campi()) {
        ui().messaggio(tipo_messaggio::informazione,
                       ultimo_calcolo_
                           ? "i dati sono cambiati dopo l'ultimo calcolo: premere CALCOLA prima di "
                             "stampare"
                           : "nessun calcolo da stampare: premere CALCOLA prima di stampare");
        return;
    }
    // The page lives on the stack, so delete-on-close is turned off. Otherwise closing it would
    // delete a stack object.
    Tvedo_psicro pagina(this);
    pagina.setAttribute(Qt::WA_DeleteOnClose, false);
    // A chooser set on this form is handed to the page. Without one, the page keeps its own.
    if (scegli_stampante) pagina.scegli_stampante = scegli_stampante;
    pagina.mostra_righe(ultimo_calcolo_->righe);
    // Hands the recorded lines, not righe_psicro, to the page's BitBtn1Click.
    pagina.BitBtn1Click();
}

void Tpsicro_utils::vai_calcolo() {
    QPointer<Tvedo_psicro> risultati = new Tvedo_psicro(this);
    // Field 10 is hidden before reading, but campi() still reads its text.
    Edit[9]->hide();
    const tcampi_psicro letti = campi();
    // The old record is dropped first. If the calculation throws or yields no lines, STAMPA then
    // reports that there is nothing to print.
    ultimo_calcolo_.reset();
    calcola_processo_psicro(letti);
    // The result lines are read from righe_psicro after the call. They are recorded together with
    // the process and the snapshot only when there is at least one line.
    if (!righe_psicro.empty()) ultimo_calcolo_ = calcolo_fatto{processo_psicro, letti, righe_psicro};
    risultati->mostra_righe(righe_psicro);
    // The viewer is modal. The fields are not reset afterwards.
    risultati->exec();
    // what the user typed stays in the fields for the next calculation
}

}  // namespace idraven
