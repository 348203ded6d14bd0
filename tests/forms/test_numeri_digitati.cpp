// One rule for a typed number in every form and grid that takes numbers: "1e-2" and "-0,5"
// typed key by key read as 0.01 and -0.5, where the field's range takes them; what the field
// cannot take is refused naming the field (and its range where the range is what excludes it),
// never dropped and never stored.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <optional>
#include <string>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/pagina.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "cad/forms/tchiedodati.h"
#include "cad/dxf_import.h"
#include "cad/forms/tcostruisco.h"
#include "cad/forms/tform_input.h"
#include "cad/griglia_sprinkler.h"
#include "cad/input_dalgrafico.h"
#include "components/accidentalita.h"
#include "components/detentori.h"
#include "components/discontinuita.h"
#include "components/fluidi.h"
#include "components/parametri_scelta.h"
#include "components/pompe.h"
#include "components/radiatori.h"
#include "components/valvole.h"
#include "editors/curve_interpolazione.h"
#include "editors/editore_radiatore.h"
#include "editors/forms/tgriglia_input.h"
#include "editors/forms/tinputdetent.h"
#include "editors/forms/tingrdisc.h"
#include "editors/forms/tingrflu.h"
#include "editors/forms/timmettonodi.h"
#include "editors/forms/tinpvalv.h"
#include "editors/forms/tinputradiat.h"
#include "editors/forms/tlistdlg.h"
#include "editors/tabelle_archivio.h"
#include "input/comandi_testo.h"
#include "input/disegno.h"
#include "input/linguaggio_comandi.h"
#include "input/forms/tmiagriglia.h"
#include "input/stato_editor.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "results/forms/tvreport.h"
#include "results/riserva_piezometrica.h"
#include "results/studio_parametrico.h"
#include "shell/dati_generali_tipo.h"
#include "shell/forms/timmetto_opzioni.h"
#include "shell/forms/tform_gen.h"
#include "support/ambiente_test.h"
#include "tools/calcolo_canali.h"
#include "tools/calcolo_tubi.h"
#include "tools/psicro_aria.h"
#include "tools/psicro_processi.h"
#include "tools/assi_grafica.h"
#include "tools/forms/tform_psicro.h"
#include "tools/forms/tpsicro_utils.h"
#include "tools/forms/ttith2o.h"
#include "tools/forms/ttituno.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// What a form made of a typed text: the value it stored, or nothing.
using prova = std::function<std::optional<double>(const char* tasti)>;

struct caso {
    const char* form;
    const char* campo;      // the refusal names it
    const char* intervallo;  // the refusal of "-0,5" names it; nullptr: the field takes -0.5
    prova digita;
};

// Set while a case leaves every grid cell's editor open and presses the button by its key.
bool editore_lasciato_aperto = false;

// A grid cell typed over key by key, then committed with Return, or left open as a user leaves
// it before pressing the dialog's button.
void digita_cella(QTableWidget* g, int riga, int colonna, const char* tasti, bool invio = true) {
    g->setCurrentCell(riga, colonna);
    g->editItem(g->item(riga, colonna));
    QLineEdit* editor = editore_cella_aperta(g);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, tasti);
    if (!invio || editore_lasciato_aperto) return;
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor gives its text to the cell
}

// The dialog's button clicked, or, with the editor left open, pressed as a user does from the
// editor: by its Alt key, which leaves the focus in the editor; a button with no Alt key
// clicked with the mouse (a tool button takes no focus and the editor stays open; a push
// button takes the focus, and the editor gives its text to the cell on the way).
void premi(QAbstractButton* pulsante) {
    if (!editore_lasciato_aperto) {
        QTest::mouseClick(pulsante, Qt::LeftButton);
        return;
    }
    QWidget* finestra = pulsante->window();
    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    auto* editore = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editore, nullptr) << "no cell editor open";
    const QKeySequence tasto = QKeySequence::mnemonic(pulsante->text());
    if (tasto.isEmpty()) {
        QTest::mouseClick(pulsante, Qt::LeftButton);
        return;
    }
    bool premuto = false;
    const auto connessione = QObject::connect(pulsante, &QAbstractButton::clicked, [&] { premuto = true; });
    QTest::keySequence(editore, tasto);
    EXPECT_TRUE(QTest::qWaitFor([&] { return premuto; }, 2000)) << pulsante->text().toStdString();
    QObject::disconnect(connessione);
}

class NumeriDigitati : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        progetto_pulito::SetUp();
        cartella_archivi = cartella.percorso();
        directory_lavoro = cartella.percorso().string();
    }
    void TearDown() override {
        editore_lasciato_aperto = false;
        cartella_archivi = archivi_;
        directory_lavoro = lavoro_;
        fluidi = fluidi_;
        num_fluidi = num_fluidi_;
        valvolame = valvole_;
        num_valvole = num_valvole_;
        opzioni = opzioni_;
        accidentalita = accidentalita_;
        discontinuita = discontinuita_;
        num_discontinuita = num_discontinuita_;
        detentori = detentori_;
        num_detentori = num_detentori_;
        calcolatore_canali = tcalcolatore_canali{};
        calcolatore_tubi = tcalcolatore_tubi{};
        num_righe_pagina = 0;
        parametri_griglia = tparametri_griglia{};
        azzera_campi_comando();
        azzera_disegno();
        progetto_pulito::TearDown();
    }

    test::ui_registrata ui;
    test::cartella_temporanea cartella;

private:
    std::filesystem::path archivi_ = cartella_archivi;
    std::string lavoro_ = directory_lavoro;
    decltype(fluidi) fluidi_ = fluidi;
    std::int16_t num_fluidi_ = num_fluidi;
    decltype(valvolame) valvole_ = valvolame;
    std::int16_t num_valvole_ = num_valvole;
    decltype(opzioni) opzioni_ = opzioni;
    decltype(accidentalita) accidentalita_ = accidentalita;
    decltype(discontinuita) discontinuita_ = discontinuita;
    std::int32_t num_discontinuita_ = num_discontinuita;
    decltype(detentori) detentori_ = detentori;
    std::int16_t num_detentori_ = num_detentori;
};

// --- each form, one numeric field ----------------------------------------------------

using caselle = std::initializer_list<std::pair<int, const char*>>;

// A new record of an archive form: the given boxes set, one box typed key by key, then the
// form's button pressed.
template <class form>
void digita_record(caselle date, int digitata, const char* tasti, QPushButton* form::*pulsante) {
    errore_input = 0;
    QPointer<form> f = new form();
    f->inizia(1024, 768);
    f->show();
    for (const auto& [casella, testo] : date) f->edit[casella]->setText(testo);
    f->edit[digitata]->clear();
    QTest::keyClicks(f->edit[digitata], tasti);
    QTest::mouseClick(f.data()->*pulsante, Qt::LeftButton);
    delete f.data();
}

// The fluid form's record stored, or nothing.
std::optional<tfluido> digita_fluido(caselle date, int digitata, const char* tasti) {
    num_fluidi = 0;
    modo_fluido = 1;
    digita_record(date, digitata, tasti, &TINGRflu::BitBtn4);
    if (num_fluidi != 1) return std::nullopt;
    return fluidi[1];
}

// The same for the valve form.
std::optional<tvalvola> digita_valvola(caselle date, int digitata, const char* tasti) {
    num_valvole = 0;
    modo_valvola = 1;
    digita_record(date, digitata, tasti, &TINpvalv::BitBtn1);
    if (num_valvole != 1) return std::nullopt;
    return valvolame[1];
}

std::optional<double> digita_viscosita_fluido(const char* tasti) {
    const auto f = digita_fluido({{1, "olio"}, {3, "870"}}, 2, tasti);
    return f ? std::optional<double>(f->viscosita) : std::nullopt;
}

// The valve's K, with an exponent that lets it take 0 and no less.
std::optional<double> digita_k_valvola(const char* tasti) {
    const auto v = digita_valvola({{1, "valvola"}, {7, "-0.5"}}, 8, tasti);
    return v ? std::optional<double>(v->k) : std::nullopt;
}

// The valve's exponent M: an empty box is 0 (a Kv law), so letters dropped would read as 0.
std::optional<double> digita_m_valvola(const char* tasti) {
    const auto v = digita_valvola({{1, "valvola"}, {8, "2"}}, 7, tasti);
    return v ? std::optional<double>(v->m) : std::nullopt;
}

// The fluid's Pci: an empty box is 0 (no heating value).
std::optional<double> digita_pci_fluido(const char* tasti) {
    const auto f = digita_fluido({{1, "metano"}, {2, "15"}, {3, "0,7"}}, 4, tasti);
    return f ? std::optional<double>(f->pci) : std::nullopt;
}

// A new radiator: its weight box typed key by key, the data accepted; the weight stored, or
// nothing.
std::optional<double> digita_peso_radiatore(const char* tasti) {
    const auto archivio = archivio_radiatori;
    const std::int16_t num = num_radiatori;
    num_radiatori = 0;
    modo_radiatore = 1;
    digita_record(
        {{1, "radiatore"}, {2, "120"}, {3, "1,3"}, {4, "600"}, {6, "1"}, {7, "80"}, {8, "500"}, {9, "80"}}, 5,
        tasti, &TINputradiat::BitBtn2);
    const bool archiviato = num_radiatori == 1;
    const double peso = archivio_radiatori[1].peso;
    archivio_radiatori = archivio;
    num_radiatori = num;
    if (!archiviato) return std::nullopt;
    return peso;
}

// Row 9 of the heating general data: the boiler volume.
std::optional<double> digita_volume_caldaia(const char* tasti) {
    test::progetto_pulito_da_capo();
    imposta_tipo_rete(3);
    applica_preset_tipo(3);
    dati_generali.volume_caldaia = 150;
    QPointer<TFORM_GEN> f = new TFORM_GEN();
    f->show();
    f->INIZIA(1024, 768);
    digita_cella(f->StringGrid1, 8, 1, tasti);
    premi(f->BitBtn1);
    const bool chiuso = f.isNull() || !f->isVisible();
    delete f.data();
    if (!chiuso || dati_generali.volume_caldaia == 150) return std::nullopt;
    return dati_generali.volume_caldaia;
}

// The element dialog of a radiator: its heat demand, composed into the command.
std::optional<double> digita_fabbisogno_elemento(const char* tasti) {
    azzera_campi_comando();
    scelta_annullata = 0;
    tipo_elemento = 1;
    QPointer<Tchiedodati> f = new Tchiedodati();
    f->show();
    if (!QTest::qWaitForWindowExposed(f)) return std::nullopt;
    f->disponi(1024, 768);
    digita_cella(f->StringGrid1, 0, 1, tasti, false);
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete f.data();
    const std::string comando = testo_comando.str();
    if (comando.rfind("FT=", 0) != 0) return std::nullopt;
    return std::stod(comando.substr(3));
}

// Option 55 of the options grid, a real number option.
std::optional<double> digita_opzione_55(const char* tasti) {
    errore_input = 0;
    opzioni[55] = 25;
    Timmetto_opzioni f;
    f.inizia(1024, 768);
    f.show();
    digita_cella(f.StringGrid1, 54, 2, tasti);
    premi(f.BitBtn1);
    errore_input = 0;
    if (opzioni[55] == 25) return std::nullopt;
    return opzioni[55];
}

// The fitting grid: the K of row 1 of a new fitting, stored with "&Archivia".
std::optional<double> digita_k_discontinuita(const char* tasti) {
    num_discontinuita = 0;
    errore_input = 0;
    modo_discontinuita = 1;
    QPointer<TINGRdisc> f = new TINGRdisc();
    f->inizia(1024, 768);
    f->show();
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);  // the test data
    digita_cella(f->StringGrid1, 0, 2, tasti);
    premi(f->BitBtn4);
    delete f.data();
    if (num_discontinuita != 1) return std::nullopt;
    return discontinuita[1].valori[1];
}

// The pump curve grid: the head of row 1 of the sample, the data accepted and the pump not
// stored; nothing when the grid refused it.
std::optional<double> digita_prevalenza_curva(const char* tasti) {
    const tpompa pompa = pompa_corrente;
    tipo_macchina = macchina_pompa;
    modo_macchina = 1;
    righe_punti.clear();
    QPointer<Tgriglia_input> f = new Tgriglia_input();
    f->inizia(1024, 768);
    f->show();
    QTest::mouseClick(f->BitBtn4, Qt::LeftButton);  // the sample
    digita_cella(f->StringGrid1, 1, 2, tasti);
    premi(f->BitBtn2);
    delete f.data();
    pompa_corrente = pompa;
    if (errore_input || righe_punti.empty() || righe_punti.front() != 1) return std::nullopt;
    return punti_prevalenza[1];
}

// Row 3 of the sprinkler builder, the horizontal spacing, as the form reads its grid.
std::optional<double> digita_interasse_sprinkler(const char* tasti) {
    parametri_griglia = tparametri_griglia{};
    parametri_griglia.interasse_orizzontale = 7;
    QPointer<Tcostruisco> f = new Tcostruisco();
    f->inizia(1024, 768);
    f->show();
    digita_cella(f->StringGrid1, 3, 1, tasti);
    const bool letti = leggi_parametri_griglia(f->celle());
    delete f.data();
    if (!letti) return std::nullopt;
    return parametri_griglia.interasse_orizzontale;
}

// An archive grid: the K of air fitting 13, saved with "Esco e salvo".
std::optional<double> digita_k_accidentalita(const char* tasti) {
    tipo_tabella = 59;
    accidentalita[13].k = 7;
    Timmettonodi f;
    f.show();
    digita_cella(f.StringGrid1, 13, 2, tasti);
    premi(f.BitBtn2);
    if (f.isVisible() || accidentalita[13].k == 7) return std::nullopt;
    return accidentalita[13].k;
}

// A new lockshield valve: the KV of its second position, stored with "Archivio il detentore".
std::optional<double> digita_kv_detentore(const char* tasti) {
    num_detentori = 0;
    errore_input = 0;
    modo_detentore = 1;
    QPointer<tinputdetent> f = new tinputdetent();
    f->inizia(1024, 768);
    f->show();
    f->edit[1]->setText("detentore di prova");
    f->edit[2]->setText("10");
    f->edit[3]->setText("15");
    f->edit[4]->setText("1");
    digita_cella(f->StringGrid1, 0, 1, "1");
    digita_cella(f->StringGrid1, 0, 2, "0,8");
    digita_cella(f->StringGrid1, 1, 1, "2");
    digita_cella(f->StringGrid1, 1, 2, tasti);
    premi(f->SpeedButton1);
    delete f.data();
    if (num_detentori != 1) return std::nullopt;
    return detentori[1].kv[2];
}

// The grid of the drawing texts: a length text typed over, the corrections applied and
// confirmed; the number the drawing's text now holds.
std::optional<double> digita_testo_lunghezza(const char* tasti) {
    test::progetto_pulito_da_capo();
    num_linee = 1;
    linee_x1[1] = 100;
    linee_y1[1] = 100;
    linee_x2[1] = 400;
    linee_y2[1] = 100;
    num_testi = 1;
    testi_x[1] = 380;
    testi_y[1] = 95;
    testi[1] = "12.5";
    QPointer<Tmiagriglia> f = new Tmiagriglia();
    f->inizia(1024, 768);
    f->show();
    digita_cella(f->StringGrid1, 0, 1, tasti);
    auto* registrata = dynamic_cast<test::interfaccia_registrata*>(&ui());
    if (!registrata) return std::nullopt;
    registrata->risposte_si_no = {true};  // "Eseguo le modifiche?"
    premi(f->BitBtn4);
    delete f.data();
    if (testi[1].str() == "12.5") return std::nullopt;
    return numero_digitato(testi[1].str());
}

// The two loss calculators: the k of the concentrated losses, read by "verifica".
template <class form_calcolatore, class calcolatore>
std::optional<double> digita_k_calcolatore(const char* tasti, calcolatore& letto) {
    letto = calcolatore{};
    letto.k = 7;
    QPointer<form_calcolatore> f = new form_calcolatore();
    f->show();
    f->inizia(1024, 768);
    f->Edit4->clear();
    QTest::keyClicks(f->Edit4, tasti);
    QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
    delete f.data();
    if (letto.k == 7) return std::nullopt;
    return letto.k;
}

std::optional<double> digita_k_canali(const char* tasti) {
    return digita_k_calcolatore<TTITUNO>(tasti, calcolatore_canali);
}

std::optional<double> digita_k_tubi(const char* tasti) {
    return digita_k_calcolatore<TTITH2O>(tasti, calcolatore_tubi);
}

// The real scale box of the DXF import; its errors passed on to the recording interface.
class interfaccia_scala : public interfaccia_qt {
public:
    std::vector<std::string> errori;
    void messaggio(tipo_messaggio tipo, const std::string& testo) override {
        if (tipo == tipo_messaggio::errore) errori.push_back(testo);
    }
    void mostra_visore(int) override {}
    int scegli_da_lista(int) override { return 0; }  // the chooser that may follow: nothing chosen
};

// What azione asks in the real input box, typed key by key and confirmed; the box's errors
// passed on to the recording interface.
void digita_nel_riquadro(const char* tasti, const std::function<void()>& azione) {
    interfaccia_utente& registrata = ui();
    interfaccia_scala qt;
    installa_interfaccia(&qt);
    bool chiesto = false;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<Tform_input*>(QApplication::activeModalWidget());
        if (!box) return;
        chiesto = true;
        box->Edit1->selectAll();
        QTest::keyClicks(box->Edit1, tasti);
        box->btnok->click();
    });
    azione();
    installa_interfaccia(&registrata);
    EXPECT_TRUE(chiesto);
    for (const std::string& e : qt.errori) ui().messaggio(tipo_messaggio::errore, e);
}

// A plan of 1000 x 500 units imported at the typed scale: the factor read back from the
// imported length.
std::optional<double> digita_scala_dxf(const char* tasti) {
    test::cartella_temporanea cartella;
    cartella.scrivi("pianta.dxf",
                    "  0\nSECTION\n  2\nENTITIES\n"
                    "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1000\n 21\n0\n"
                    "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n0\n 21\n500\n"
                    "  0\nENDSEC\n  0\nEOF\n");
    azzera_disegno();
    digita_nel_riquadro(tasti, [&] { leggi_file_dxf(cartella / "pianta.dxf"); });
    if (num_linee != 2) return std::nullopt;
    return (linee_x2[1] - linee_x1[1]) / 1000;
}

// The psychrometric form, the point's properties: one field typed key by key (the humidity
// typed as specific when asked), CALCOLA, the results window closed; the point given to the
// chart, or nothing when the form refused the field.
std::optional<tpunto_psicro> digita_punto_psicro(int campo, bool specifica, const char* tasti) {
    processo_psicro = 4;
    azzera_punti_grafico();
    righe_psicro.clear();
    QPointer<Tpsicro_utils> f = new Tpsicro_utils();
    f->show();
    f->inizia(1024, 768);
    if (specifica) {
        f->voci_umidita[1]->setChecked(true);
        f->Edit[1]->setText("7");
    }
    f->Edit[static_cast<std::size_t>(campo - 1)]->clear();
    QTest::keyClicks(f->Edit[static_cast<std::size_t>(campo - 1)], tasti);
    QTimer::singleShot(0, [] {
        if (QWidget* risultati = QApplication::activeModalWidget()) risultati->close();
    });
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    delete f.data();
    procedura_grafica = {};
    const tpunto_psicro p = punti_grafico_psicro[1];
    azzera_punti_grafico();
    if (righe_psicro.empty() || righe_psicro.front().rfind("@", 0) == 0) return std::nullopt;
    return p;
}

std::optional<double> digita_temperatura_psicro(const char* tasti) {
    const auto p = digita_punto_psicro(1, false, tasti);
    return p ? std::optional<double>(p->t_punto) : std::nullopt;
}

std::optional<double> digita_umidita_specifica_psicro(const char* tasti) {
    const auto p = digita_punto_psicro(2, true, tasti);
    return p ? std::optional<double>(p->x_punto) : std::nullopt;
}

// The psychrometric menu's altitude, typed in the real input box; the pressure's file
// written in a folder of the test.
std::optional<double> digita_quota_psicro(const char* tasti) {
    test::cartella_temporanea cartella;
    const auto base = cartella_archivi_base;
    const double pressione = pressione_psicro;
    cartella_archivi_base = cartella / "archivi";
    quota_psicro.reset();
    QPointer<Tform_psicro> menu = new Tform_psicro();
    digita_nel_riquadro(tasti, [&] { QTest::mouseClick(menu->BitBtn13, Qt::LeftButton); });
    delete menu.data();
    cartella_archivi_base = base;
    pressione_psicro = pressione;
    const auto quota = quota_psicro;
    quota_psicro.reset();
    return quota;
}

// A row of the chooser clicked as a user clicks it.
void clicca_riga(TListDlg& d, int riga) {
    QListWidgetItem* voce = d.srclist->item(riga);
    ASSERT_NE(voce, nullptr);
    QTest::mouseClick(d.srclist->viewport(), Qt::LeftButton, {}, d.srclist->visualItemRect(voce).center());
}

// The air-duct fittings chooser: the first parameter typed key by key over the previous pick's
// 1.5, row 19 clicked; the parameter the drawn fitting takes, or nothing when nothing was chosen.
std::optional<double> digita_parametro_raccordo(const char* tasti) {
    const auto tipo_rete = dati_generali.tipo_rete;
    const auto accidentalita_in_archivio = num_accidentalita;
    dati_generali.tipo_rete = 10;
    num_accidentalita = 40;
    tipo_scelta = 20;
    parametro_discontinuita_1 = 1.5;
    indice_scelto = 0;
    {
        TListDlg d;
        d.show();
        d.Edit1->clear();
        QTest::keyClicks(d.Edit1, tasti);
        clicca_riga(d, 18);
    }
    dati_generali.tipo_rete = tipo_rete;
    num_accidentalita = accidentalita_in_archivio;
    if (indice_scelto == 0) return std::nullopt;
    return parametro_discontinuita_1;
}

// The pump chooser at variable speed: the speed % typed key by key, a pump clicked; the speed
// of the composed mode ("75V"), or nothing when nothing was chosen.
std::optional<double> digita_giri_pompa(const char* tasti) {
    const auto pompe_in_archivio = num_pompe;
    const auto modo = modo_cad;
    num_pompe = 2;
    modo_cad = 0;
    tipo_scelta = 7;
    indice_scelto = 0;
    campo_comando_2.svuota();
    {
        TListDlg d;
        d.show();
        QTest::mouseClick(d.voci_RadioGroup1->button(3), Qt::LeftButton);
        d.SpinEdit1->clear();
        QTest::keyClicks(d.SpinEdit1, tasti);
        clicca_riga(d, 1);
    }
    num_pompe = pompe_in_archivio;
    modo_cad = modo;
    const std::string m = campo_comando_2.str();
    if (indice_scelto == 0 || m.empty() || m.back() != 'V') return std::nullopt;
    return std::stod(m.substr(0, m.size() - 1));
}

// The drawing view's search box for a branch of 20: the branch it looks for, or nothing.
std::optional<double> digita_ramo_da_cercare(const char* tasti) {
    std::int32_t n = 0;
    digita_nel_riquadro(tasti, [&] { chiedi_intero("ramo da cercare=", 20, n); });
    if (n == 0) return std::nullopt;
    return n;
}

// The piezometric chart's box over 20 paths of one branch each: the branch read, from the path
// offered for it, or nothing.
std::optional<double> digita_ramo_piezometrica(const char* tasti) {
    num_rami = num_percorsi = 20;
    for (int p = 1; p <= 20; ++p) {
        percorsi[p].num_rami = 1;
        percorsi[p].rami[1] = static_cast<std::uint16_t>(p);
    }
    voci_scelta_percorso[1] = "";
    digita_nel_riquadro(tasti, [] { mostra_piezometrica(); });
    num_rami = num_percorsi = 0;
    const std::string voce = voci_scelta_percorso[1].str();
    if (voce.rfind("P=", 0) != 0) return std::nullopt;
    return std::stoi(voce.substr(2));
}

// The parametric study grid: "minimo valore X" typed key by key, the grid read as the study
// reads it.
std::optional<double> digita_minimo_studio(const char* tasti) {
    Tvreport f;
    f.inizia(1024, 768);
    f.show();
    digita_cella(f.StringGrid1, 0, 1, tasti);
    f.trasferisci_al_modello();
    studio_parametrico.x_minimo = 77;
    std::string errore;
    if (!leggi_valore_griglia(0, griglia_studio[0], errore)) {
        ui().messaggio(tipo_messaggio::errore, errore);
        return std::nullopt;
    }
    return studio_parametrico.x_minimo;
}

}  // namespace

TEST_F(NumeriDigitati, OgniFormLeggeSegnoVirgolaEdEsponenteERifiutaCioCheNonPrende) {
    const caso casi[] = {
        {"fluido", "viscosita cinematica [cst]", "valori ammessi da 0.01 a 1000", digita_viscosita_fluido},
        {"valvola", "k: ", "valori ammessi da 0 a 1000000000", digita_k_valvola},
        {"valvola M", "m: ", nullptr, digita_m_valvola},
        {"radiatore", "peso [kg]", "valori ammessi da 0.001 a 1000", digita_peso_radiatore},
        {"fluido Pci", "Pci [kJ/mc]", "valori ammessi da 0 a 1000000", digita_pci_fluido},
        {"dati generali", "VOLUME ACQUA CALDAIA [litri]", "valori ammessi da 0 a 99999",
         digita_volume_caldaia},
        {"dialogo elemento", "FABBISOGNO TERMICO[W]", "valori ammessi sopra 0 fino a 1000000",
         digita_fabbisogno_elemento},
        {"opzioni", "opzione nr: 55", nullptr, digita_opzione_55},
        {"griglia discontinuità", "k riga 1", "valori ammessi da 0 a 1000", digita_k_discontinuita},
        {"griglia detentori", "kv posiz 2", "valori ammessi da 0 a 10000000", digita_kv_detentore},
        {"griglia curve pompa", "H[mH2O] riga 1", "valori ammessi da 0 a 10000", digita_prevalenza_curva},
        {"tabella accidentalità aria", "riga 13, colonna 2", "valori ammessi da 0", digita_k_accidentalita},
        {"calcolatore canali", "k(perdite concentrate)", "intervallo ammesso: da 0 a", digita_k_canali},
        {"calcolatore tubi", "k(perdite concentrate)", "intervallo ammesso: da 0 a", digita_k_tubi},
        {"scala dxf", "fattore moltiplicativo", "deve essere maggiore di 0", digita_scala_dxf},
        {"costruttore sprinkler", "riga 3 (", "valori ammessi da 0.01 a 1000", digita_interasse_sprinkler},
        {"psicrometria temperatura", "temperatura", nullptr, digita_temperatura_psicro},
        {"psicrometria umidità specifica", "umidita", "intervallo ammesso: da 0 a",
         digita_umidita_specifica_psicro},
        {"psicrometria quota", "ALTEZZA S.L.M.", nullptr, digita_quota_psicro},
        {"scelta raccordo canali", "R/D[A1/A2][angolo][area%]", "valori ammessi da 0 a 1000000000",
         digita_parametro_raccordo},
        {"griglia studio parametrico", "minimo valore X", nullptr, digita_minimo_studio},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.form);
        const auto rifiuto = [&] {
            const auto errori = ui->messaggi("errore");
            return errori.empty() ? std::string() : errori.front();
        };

        ui->svuota();
        const auto centesimo = c.digita("1e-2");
        ASSERT_TRUE(centesimo.has_value()) << rifiuto();
        EXPECT_DOUBLE_EQ(*centesimo, 0.01);
        EXPECT_EQ(rifiuto(), "");

        ui->svuota();
        const auto negativo = c.digita("-0,5");
        if (c.intervallo) {
            EXPECT_FALSE(negativo.has_value()) << *negativo;
            EXPECT_NE(rifiuto().find(c.campo), std::string::npos) << rifiuto();
            EXPECT_NE(rifiuto().find(c.intervallo), std::string::npos) << rifiuto();
        } else {
            ASSERT_TRUE(negativo.has_value()) << rifiuto();
            EXPECT_DOUBLE_EQ(*negativo, -0.5);
            EXPECT_EQ(rifiuto(), "");
        }

        ui->svuota();
        const auto lettere = c.digita("abc");
        EXPECT_FALSE(lettere.has_value()) << *lettere;
        EXPECT_NE(rifiuto().find(c.campo), std::string::npos) << rifiuto();
        // the record forms take every key and echo what was typed
        if (std::string(c.form).rfind("fluido", 0) == 0 || std::string(c.form).rfind("valvola", 0) == 0) {
            EXPECT_NE(rifiuto().find("abc"), std::string::npos) << rifiuto();
        }
    }
}

TEST_F(NumeriDigitati, GrigliePrendonoLaCellaLasciataApertaAlTastoDelPulsante) {
    const std::pair<const char*, prova> casi[] = {
        {"dati generali", digita_volume_caldaia},
        {"opzioni", digita_opzione_55},
        {"griglia discontinuità", digita_k_discontinuita},
        {"griglia curve pompa", digita_prevalenza_curva},
        {"tabella accidentalità aria", digita_k_accidentalita},
        {"griglia detentori", digita_kv_detentore},
        {"griglia testi", digita_testo_lunghezza},
    };
    editore_lasciato_aperto = true;
    for (const auto& [form, digita] : casi) {
        SCOPED_TRACE(form);
        ui->svuota();
        const auto letto = digita("2,5");
        EXPECT_EQ(letto, std::optional<double>(2.5))
            << (ui->messaggi("errore").empty() ? "" : ui->messaggi("errore").front());
    }
}

// A box that takes a whole number reads it by the same rule ("1e1", "2,0"), and refuses a
// fraction, a number out of its range and a word, naming the box and what it takes.
TEST_F(NumeriDigitati, CaselleDiNumeriInteriLeggonoLaStessaRegola) {
    const caso casi[] = {
        {"scelta pompa, giri %", "%percentuale giri", "numeri interi da 1 a 255", digita_giri_pompa},
        {"ricerca ramo", "ramo da cercare=", "numeri interi da 1 a 20", digita_ramo_da_cercare},
        {"piezometrica", "ramo del percorso", "numeri interi da 1 a 20", digita_ramo_piezometrica},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.form);
        for (const auto& [tasti, letto] : {std::pair{"1e1", 10.0}, std::pair{"2,0", 2.0}}) {
            ui->svuota();
            EXPECT_EQ(c.digita(tasti), std::optional<double>(letto)) << tasti;
            EXPECT_TRUE(ui->messaggi("errore").empty()) << tasti;
        }
        for (const char* tasti : {"1e-2", "-0,5", "abc", "300"}) {
            ui->svuota();
            const auto letto = c.digita(tasti);
            EXPECT_FALSE(letto.has_value()) << tasti << " -> " << *letto;
            const auto errori = ui->messaggi("errore");
            ASSERT_FALSE(errori.empty()) << tasti;
            EXPECT_NE(errori.front().find(c.campo), std::string::npos) << errori.front();
            EXPECT_NE(errori.front().find(c.intervallo), std::string::npos) << errori.front();
        }
    }
}

// The parametric study's branch and count rows refuse as every form does: a fraction within
// the range is not a whole number (not "out of the limits"); a whole number is kept.
TEST_F(NumeriDigitati, RigheInterneDelloStudioLeggonoLaStessaRegola) {
    const struct {
        int riga;
        const char* testo;
        const char* errore;
    } casi[] = {
        {6, "2.5",
         "riga \"iterazioni(max 20)\": valore 2.5 non è un numero intero! numeri interi da 0 a 65535"},
        {2, "3,5", "riga \"ramo\": valore 3,5 non è un numero intero! numeri interi da 0 a 4000"},
        {8, "-1", "riga \"ore annue funzionamento\": valore -1 fuori dai limiti! numeri interi da 0 a 65535"},
        {2, "4001", "riga \"ramo\": valore 4001 fuori dai limiti! numeri interi da 0 a 4000"},
    };
    for (const auto& c : casi) {
        studio_parametrico.num_cicli = 7;
        studio_parametrico.ramo_obiettivo = 7;
        studio_parametrico.ore_annue = 7;
        std::string errore;
        EXPECT_FALSE(leggi_valore_griglia(c.riga, c.testo, errore)) << c.testo;
        EXPECT_EQ(errore, c.errore);
        EXPECT_EQ(
            studio_parametrico.num_cicli + studio_parametrico.ramo_obiettivo + studio_parametrico.ore_annue,
            21)
            << c.testo;
    }
    std::string errore;
    ASSERT_TRUE(leggi_valore_griglia(6, "1e1", errore)) << errore;
    EXPECT_EQ(studio_parametrico.num_cicli, 10);
}

// The air-duct fitting chooser's R/W and H/W boxes (type 21) read by the one rule: what they
// cannot take is refused naming the box and its range, and no fitting is chosen.
TEST_F(NumeriDigitati, SceltaRaccordoCanaliRifiutaNominandoLaCasella) {
    const auto tipo_rete = dati_generali.tipo_rete;
    const auto accidentalita_in_archivio = num_accidentalita;
    dati_generali.tipo_rete = 10;
    num_accidentalita = 40;
    struct caso {
        const char *rw, *hw;
        std::optional<std::pair<double, double>> letti;
        const char* rifiuto;
    };
    const caso casi[] = {
        {"1e-2", "0,5", std::pair{0.01, 0.5}, ""},
        {"0", "0.75", std::pair{0.0, 0.75}, ""},
        {"-5", "0.5", std::nullopt, "R/W: valore -5 fuori dai limiti! valori ammessi da 0 a 1000000000"},
        {"abc", "0.5", std::nullopt, "R/W: valore non numerico (abc)! valori ammessi da 0 a 1000000000"},
        {"1", "-0,5", std::nullopt, "H/W: valore -0,5 fuori dai limiti! valori ammessi da 0 a 1000000000"},
        {"1", "", std::nullopt, "H/W: valore mancante! valori ammessi da 0 a 1000000000"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::string(c.rw) + " " + c.hw);
        ui->svuota();
        tipo_scelta = 20;
        indice_scelto = 0;
        parametro_discontinuita_1 = 9;
        parametro_discontinuita_2 = 9;
        {
            TListDlg d;
            d.show();
            d.Edit2->clear();
            QTest::keyClicks(d.Edit2, c.rw);
            d.Edit3->clear();
            QTest::keyClicks(d.Edit3, c.hw);
            clicca_riga(d, 20);
        }
        const auto errori = ui->messaggi("errore");
        if (c.letti) {
            EXPECT_EQ(indice_scelto, 21);
            EXPECT_DOUBLE_EQ(parametro_discontinuita_1, c.letti->first);
            EXPECT_DOUBLE_EQ(parametro_discontinuita_2, c.letti->second);
            EXPECT_TRUE(errori.empty()) << errori.front();
        } else {
            EXPECT_EQ(indice_scelto, 0);
            EXPECT_EQ(parametro_discontinuita_1, 9);
            EXPECT_EQ(errori, std::vector<std::string>{c.rifiuto});
        }
    }
    dati_generali.tipo_rete = tipo_rete;
    num_accidentalita = accidentalita_in_archivio;
}

// The pump chooser takes a count or a speed exactly when the pump command takes the mode it
// composes: its check, not a copy of its ranges, is the judge.
TEST_F(NumeriDigitati, SceltaPompaPrendeCioCheIlComandoPrende) {
    const auto pompe_in_archivio = num_pompe;
    const auto modo = modo_cad;
    num_pompe = 2;
    modo_cad = 0;
    const auto senza_parametri = [](char) { return -999.0; };
    for (const auto& [pulsante, lettera] : {std::pair{1, 'P'}, std::pair{2, 'S'}, std::pair{3, 'V'}}) {
        for (const char* tasti : {"0", "1", "9", "10", "255", "256"}) {
            SCOPED_TRACE(std::string(tasti) + lettera);
            ui->svuota();
            tipo_scelta = 7;
            indice_scelto = 0;
            campo_comando_2.svuota();
            {
                TListDlg d;
                d.show();
                QTest::mouseClick(d.voci_RadioGroup1->button(pulsante), Qt::LeftButton);
                d.SpinEdit1->clear();
                QTest::keyClicks(d.SpinEdit1, tasti);
                clicca_riga(d, 1);
            }
            std::string perche;
            const std::string modo = std::string("1,") + tasti + lettera;
            const bool ammesso = valori_ammessi(riga_di(parola_chiave::P), modo, senza_parametri, perche);
            EXPECT_EQ(indice_scelto != 0, ammesso) << perche;
            EXPECT_EQ(ui->messaggi("errore").empty(), ammesso);
            if (ammesso) {
                EXPECT_EQ(campo_comando_2.str(), std::string(tasti) + lettera);
            }
        }
    }
    num_pompe = pompe_in_archivio;
    modo_cad = modo;
}

// An element edited from its text keeps the optional code the text holds: the dialog composes
// it only when it is a code of the archive, and otherwise refuses it naming it.
TEST_F(NumeriDigitati, CodiceFacoltativoDelDialogoElementoSoloSeInArchivio) {
    const auto radiatori = num_radiatori;
    num_radiatori = 9;
    const auto componi = [&](const char* codice) {
        azzera_campi_comando();
        testo_comando = "";
        scelta_annullata = 0;
        tipo_elemento = 1;
        campo_comando_2 = codice;
        QPointer<Tchiedodati> f = new Tchiedodati();
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        f->disponi(1024, 768);
        digita_cella(f->StringGrid1, 0, 1, "1500", false);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete f.data();
        return testo_comando.str();
    };
    ui->svuota();
    EXPECT_EQ(componi("7"), "FT=1500,7");
    EXPECT_TRUE(ui->messaggi("errore").empty());
    const std::pair<const char*, const char*> rifiuti[] = {
        {"-3", "RADIATORE: codice -3 non valido"},
        {"999", "RADIATORE: codice 999 non valido (non presente in archivio)"},
        {"70000", "RADIATORE: codice 70000 non valido"},
        {"abc", "RADIATORE: codice abc non valido"},
        {"1e-2", "RADIATORE: codice non intero"},
        {"-0,5", "RADIATORE: numero non valido"},
    };
    for (const auto& [codice, motivo] : rifiuti) {
        SCOPED_TRACE(codice);
        ui->svuota();
        EXPECT_EQ(componi(codice).rfind("FT=", 0), std::string::npos);
        const auto errori = ui->messaggi("errore");
        ASSERT_FALSE(errori.empty());
        EXPECT_EQ(errori.front().rfind(motivo, 0), 0u) << errori.front();
    }
    num_radiatori = radiatori;
}
