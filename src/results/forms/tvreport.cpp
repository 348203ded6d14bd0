/*
 * Edits and runs a parametric study, with the form and the shared model exchanging data both ways.
 * Memo1 holds the script lines, the second grid column the ten values, the radio group the loop
 * variable and the checkbox the assigned-flow flag. trasferisci_al_modello copies these into
 * script_studio, griglia_studio and q_assegnata before every read, save, run or load, and
 * mostra_dal_modello copies them back after a file or preset is read. tipo_report, which
 * apri_tvreport sets to 1 or 2, picks the captions and the documentation file held in the hidden
 * Memo3. Each show from the program itself resets the study state and every control.
 */
#include "results/forms/tvreport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "base/schermo.h"
#include "base/stato_vista.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/griglia_qt.h"
#include "results/file_ese.h"
#include "results/studio_parametrico.h"

namespace idraven {

namespace {

// Seven presets; the row clicked at index i loads parametrico_(i+1).ese from the examples folder.
const char* const preset_studi[] = {"parametri",      "parametrico con pompa", "parametrico bloccato",
                                    "parametri QAss", "parametri qass pompa",  "parametri W+",
                                    "parametri Y+"};

// The filter uses the "description|patterns" form taken by the ui file dialogs.
const char* const filtro_ese = "files ESE (*.ese *.ESE)|*.ese *.ESE";

}  // namespace

Tvreport::Tvreport(QWidget* parent) : QDialog(parent) {
    setObjectName("Tvreport");
    setAttribute(Qt::WA_DeleteOnClose);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    Memo3 = new QPlainTextEdit(this);
    Memo3->setObjectName("Memo3");
    Memo3->setReadOnly(true);
    // Memo3 is never shown; it only holds the documentation text that BitBtn7Click displays.
    Memo3->hide();
    // Ten rows, in two columns: the read-only labels and the editable values.
    StringGrid1 = new QTableWidget(10, 2, this);
    StringGrid1->setObjectName("StringGrid1");
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName("RadioGroup1");
    scelte_ciclo = new QButtonGroup(this);
    auto* disposizione = new QVBoxLayout(RadioGroup1);
    const char* const voci[] = {"nessun ciclo", "Y+", "Z+", "W+"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(voci[i], RadioGroup1);
        disposizione->addWidget(r);
        // The button ids 0..3 are the loop index given to scegli_ciclo_studio and read back from
        // ciclo_studio_scelto.
        scelte_ciclo->addButton(r, i);
    }
    // idClicked fires only on clicks, so the setChecked calls in inizia and mostra_dal_modello do
    // not call scegli_ciclo_studio again.
    connect(scelte_ciclo, &QButtonGroup::idClicked, this,
            [this](int i) { esegui_protetto([this, i] { scelgo_iterazione(i); }); });
    CheckBox1 = new QCheckBox("Qassegnata", this);
    CheckBox1->setObjectName("CheckBox1");
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    for (const char* p : preset_studi) ListBox1->addItem(p);
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* v) {
        esegui_protetto([this, v] { seleziona_parametrico(ListBox1->row(v)); });
    });
    QPushButton** bottoni[] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5, &BitBtn6, &BitBtn7};
    for (int k = 1; k <= 7; ++k) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("BitBtn%1").arg(k));
        *bottoni[k - 1] = b;
    }
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { close(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] { registrafile(); }));
    connect(BitBtn4, &QPushButton::clicked, this, protetta([this] { BitBtn4Click(); }));
    connect(BitBtn5, &QPushButton::clicked, this, protetta([this] { BitBtn5Click(); }));
    connect(BitBtn6, &QPushButton::clicked, this, protetta([this] { BitBtn6Click(); }));
    connect(BitBtn7, &QPushButton::clicked, this, protetta([this] { BitBtn7Click(); }));
}

void Tvreport::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Tvreport::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void Tvreport::inizia(int SW, int SH) {
    // The shared study state is cleared before the controls are reset, so both start empty and
    // agree on "no loop".
    azzera_studio_parametrico();
    scegli_ciclo_studio(0);
    script_studio.clear();
    griglia_studio = {};
    setWindowTitle(tipo_report == 2 ? "rinterrogazione" : "report variabili");
    BitBtn1->setText("&Esci");
    BitBtn2->setText(tipo_report == 2 ? "&leggi il file .calc" : "&leggi il file .ESE");
    BitBtn3->setText(tipo_report == 2 ? "&salva il file .calc" : "&salva il file .ESE");
    BitBtn4->setText("&Esegui ");
    BitBtn5->setText("&Leggi il file .RETE");
    BitBtn6->setText("&Schema rete");
    BitBtn7->setText("&Documentazione");
    RadioGroup1->setTitle("iterazione su variabile");
    // Checking "nessun ciclo" matches the scegli_ciclo_studio(0) call above.
    scelte_ciclo->button(0)->setChecked(true);
    CheckBox1->setChecked(false);
    Memo1->clear();
    Memo2->clear();
    for (QPlainTextEdit* m : {Memo1, Memo2}) m->setFont(carattere_qt("times new roman", 14));
    for (int r = 0; r < 10; ++r) {
        // setItem deletes the item a cell held before, so refilling on each show does not pile up
        // items.
        auto* etichetta = new QTableWidgetItem(etichette_griglia_studio[static_cast<std::size_t>(r)]);
        etichetta->setFlags(etichetta->flags() & ~Qt::ItemIsEditable);
        StringGrid1->setItem(r, 0, etichetta);
        StringGrid1->setItem(r, 1, new QTableWidgetItem(""));
    }
    // the notes of the form, shown by "&Documentazione"
    Memo3->clear();
    std::ifstream note(cartella_esempi /
                       (tipo_report == 2 ? "documentazione_2.txt" : "documentazione_1.txt"));
    // A missing notes file leaves Memo3 empty, which BitBtn7Click then reports as a missing file.
    if (note) {
        std::stringstream testo;
        testo << note.rdbuf();
        Memo3->setPlainText(QString::fromStdString(testo.str()));
    }

    // For SW = 1000 and SH = 800: margin 10, memos 450 wide and 304 high, with the right column
    // starting at 470 and 520 wide.
    const int margine = arrotonda(SW * 0.01);
    const int larghezza = arrotonda(SW * 0.45);
    const int altezza_memo = arrotonda(SH * 0.38);
    Memo1->setGeometry(margine, margine, larghezza, altezza_memo);
    Memo2->setGeometry(margine, margine * 2 + altezza_memo, larghezza, altezza_memo);
    const int destra = margine * 2 + larghezza;
    const int colonna = SW - destra - margine;
    StringGrid1->setGeometry(destra, margine, colonna, arrotonda(SH * 0.4));
    StringGrid1->setColumnWidth(0, arrotonda(colonna * 0.6));
    StringGrid1->setColumnWidth(1, arrotonda(colonna * 0.35));
    const int sotto = margine * 2 + arrotonda(SH * 0.4);
    RadioGroup1->setGeometry(destra, sotto, arrotonda(colonna * 0.45), arrotonda(SH * 0.2));
    CheckBox1->setGeometry(destra + arrotonda(colonna * 0.5), sotto, arrotonda(colonna * 0.45),
                           arrotonda(SH * 0.04));
    ListBox1->setGeometry(destra + arrotonda(colonna * 0.5), sotto + arrotonda(SH * 0.05),
                          arrotonda(colonna * 0.45), arrotonda(SH * 0.2));
    // The command row lies under both memos, at 30 + 608 = 638 in the example. Seven steps of
    // about 141 fit in 990, with Esci placed last.
    const int riga = margine * 3 + altezza_memo * 2;
    const int altezza = arrotonda(SH * 0.05);
    const int passo = arrotonda((SW - margine) / 7.0);
    QPushButton* const comandi[] = {BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn1};
    for (int i = 0; i < 7; ++i) comandi[i]->setGeometry(margine + i * passo, riga, passo - margine, altezza);
    // The height is clamped to the screen when the button row would end below it.
    resize(SW, std::min(SH, riga + altezza + margine));
}

void Tvreport::trasferisci_al_modello() {
    conferma_cella_aperta(StringGrid1);
    script_studio.clear();
    const QStringList righe = Memo1->toPlainText().split('\n');
    for (const QString& r : righe) script_studio.push_back(r.toStdString());
    while (!script_studio.empty() && script_studio.back().empty()) script_studio.pop_back();
    for (int r = 0; r < 10; ++r) {
        const QTableWidgetItem* v = StringGrid1->item(r, 1);
        // A cell with no item gives an empty value.
        griglia_studio[static_cast<std::size_t>(r)] = v ? v->text().trimmed().toStdString() : "";
    }
    q_assegnata = CheckBox1->isChecked() ? 1 : 0;
}

void Tvreport::mostra_dal_modello() {
    QStringList righe;
    for (const std::string& r : script_studio) righe << QString::fromStdString(r);
    Memo1->setPlainText(righe.join('\n'));
    for (int r = 0; r < 10; ++r)
        StringGrid1->setItem(
            r, 1, new QTableWidgetItem(QString::fromStdString(griglia_studio[static_cast<std::size_t>(r)])));
    CheckBox1->setChecked(q_assegnata != 0);
    scelte_ciclo->button(ciclo_studio_scelto())->setChecked(true);
}

void Tvreport::BitBtn2Click() {
    const auto nome =
        ui().chiedi_file_da_aprire(BitBtn2->text().toStdString(), filtro_ese, cartella_esempi.string());
    if (!nome || nome->empty()) return;
    // The form's contents reach the model before the read, and the model is shown back only if
    // leggi_file_ese succeeds.
    trasferisci_al_modello();
    if (leggi_file_ese(*nome)) mostra_dal_modello();
}

void Tvreport::registrafile() {
    const auto nome =
        ui().chiedi_file_da_salvare(BitBtn3->text().toStdString(), filtro_ese, cartella_esempi.string(), "");
    if (!nome || nome->empty()) return;
    // The form's current contents are stored in the model before the file is written.
    trasferisci_al_modello();
    scrivi_file_ese(nome_file_ese(*nome));
}

void Tvreport::BitBtn4Click() {
    trasferisci_al_modello();
    esegui_studio_parametrico();
}

void Tvreport::BitBtn5Click() {
    const auto nome = ui().chiedi_file_da_aprire("leggi il file .rete", "files RETE (*.rete)|*.rete",
                                                 cartella_esempi.string());
    if (!nome || nome->empty()) return;
    trasferisci_al_modello();
    // The first script line holds FILE= and the network path; it is replaced, or added when the
    // script is empty.
    if (script_studio.empty())
        script_studio.push_back("FILE=" + *nome);
    else
        script_studio.front() = "FILE=" + *nome;
    mostra_dal_modello();
    // Memo2 shows the text of the chosen network file.
    mostra_file_rete_studio(*nome);
}

void Tvreport::BitBtn6Click() {
    modo_uscita = 0;
    vista_corrente = 2;
    // modo_uscita and vista_corrente are set before "Tcad_form1" is opened by name through the ui.
    ui().mostra_form("Tcad_form1");
}

void Tvreport::BitBtn7Click() {
    // An empty Memo3 means the notes file was not found or has no text.
    if (Memo3->toPlainText().isEmpty()) {
        ui().messaggio(
            tipo_messaggio::informazione,
            "il file " +
                (cartella_esempi / (tipo_report == 2 ? "documentazione_2.txt" : "documentazione_1.txt"))
                    .string() +
                " non esiste!");
        return;
    }
    ui().messaggio(tipo_messaggio::informazione, Memo3->toPlainText().toStdString());
}

void Tvreport::seleziona_parametrico(int voce) {
    // Only indexes 0..6 match the seven presets in ListBox1.
    if (voce < 0 || voce > 6) return;
    trasferisci_al_modello();
    if (leggi_file_ese((cartella_esempi / ("parametrico_" + std::to_string(voce + 1) + ".ese")).string()))
        mostra_dal_modello();
}

void Tvreport::scelgo_iterazione(int voce) { scegli_ciclo_studio(voce); }

bool Tvreport::mostra_file_rete_studio(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        ui().messaggio(tipo_messaggio::informazione, "il file+" + file + " non esiste!");
        return false;
    }
    std::stringstream testo;
    testo << in.rdbuf();
    Memo2->setPlainText(QString::fromStdString(testo.str()));
    return true;
}

void apri_tvreport(int tipo) {
    // Any value other than 2 opens the form as kind 1.
    tipo_report = static_cast<std::uint8_t>(tipo == 2 ? 2 : 1);
    QPointer<Tvreport> form = new Tvreport();
    form->exec();
}

}  // namespace idraven
