// The general data form: the grid of a kind, typing and closing, the row actions by mouse,
// the help button, the layout, and the form shown by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tipi_rete.h"
#include "calc/driver/calcola_rete.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "shell/browser_unit.h"
#include "shell/dati_generali_tipo.h"
#include "shell/forms/tform_gen.h"
#include "shell/forms/tform_progetti.h"
#include "shell/scelta_tipo_rete.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class FormDatiGenerali : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void TearDown() override {
        delete form.data();
        progetto_pulito::TearDown();
    }
    void apri(int tipo) {
        test::progetto_pulito_da_capo();
        imposta_tipo_rete(static_cast<std::uint8_t>(tipo));
        applica_preset_tipo(tipo);
        mostra();
    }
    // The form on the general data as they are.
    void mostra() {
        delete form.data();
        form = new TFORM_GEN();
        form->show();
        form->INIZIA(1024, 768);
    }
    QString cella(int riga, int colonna) const { return form->StringGrid1->item(riga - 1, colonna)->text(); }
    void scrivi(int riga, const QString& testo) {
        QTableWidget* g = form->StringGrid1;
        g->setCurrentCell(riga - 1, 1);
        g->editItem(g->item(riga - 1, 1));
        QLineEdit* editor = editore_cella_aperta(g);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, testo);  // left open: closing the form commits it
    }
    void premi(int riga, int colonna) {
        QTableWidget* g = form->StringGrid1;
        QTest::mousePress(g->viewport(), Qt::LeftButton, {},
                          g->visualItemRect(g->item(riga - 1, colonna)).center());
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {},
                            g->visualItemRect(g->item(riga - 1, colonna)).center());
    }
    // a closed form is released
    bool rilasciata() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form.isNull();
    }
    test::ui_registrata ui;
    QPointer<TFORM_GEN> form;
};

TEST_F(FormDatiGenerali, GrigliaDelRiscaldamento) {
    apri(3);
    EXPECT_EQ(form->windowTitle(), "PROGETTO RETE con radiatori");
    // the 14 rows, each with a label
    ASSERT_EQ(form->StringGrid1->rowCount(), 14);
    EXPECT_EQ(cella(4, 0), "[ 4] TEMPERATURA DI MANDATA      [°C] =");
    EXPECT_EQ(cella(14, 0), "[14]     BILANCIAMENTO GLOBALE");
    EXPECT_EQ(cella(4, 1).trimmed(), "75");
    // choice rows show the list picture, value rows do not
    EXPECT_FALSE(form->StringGrid1->item(1, 0)->icon().isNull());
    EXPECT_TRUE(form->StringGrid1->item(3, 0)->icon().isNull());
    // layout for 1024 x 768: columns 512 and 307, rows 30 high, buttons at 0.825 SH
    EXPECT_EQ(form->StringGrid1->columnWidth(0), 512);
    EXPECT_EQ(form->StringGrid1->columnWidth(1), 307);
    EXPECT_EQ(form->StringGrid1->rowHeight(0), 30);
    // the grid ends with its last row: no empty strip under it
    QTableWidget* g = form->StringGrid1;
    EXPECT_EQ(g->viewport()->height(), g->rowViewportPosition(13) + g->rowHeight(13));
    EXPECT_EQ(g->height(), 14 * 30 + 2 * g->frameWidth());
    EXPECT_EQ(form->BitBtn1->geometry(), QRect(512 - 204 - 5, 633, 204, 61));
    EXPECT_EQ(form->BitBtn2->geometry(), QRect(512, 633, 204, 61));
    EXPECT_EQ(form->Label1->y(), g->height() + 5);
}

TEST_F(FormDatiGenerali, ValoriScrittiControllatiAllaChiusura) {
    apri(3);
    scrivi(4, "82");
    scrivi(5, "2");  // below 3: refused, the form stays open with both values
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(rilasciata());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{
                  "SALTO TERMICO AMMESSO [°C]: VALORE INRODOTTO(2) MINORE DI:3! valori ammessi da 3 a 30"});
    EXPECT_EQ(cella(4, 1), "82");
    EXPECT_EQ(cella(5, 1), "2");
    EXPECT_EQ(form->StringGrid1->currentRow(), 4);  // on the value to correct
    EXPECT_DOUBLE_EQ(dati_generali.temperatura_mandata, 75.0);
    // corrected: both stored and the form closes
    scrivi(5, "12");
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(rilasciata());
    EXPECT_DOUBLE_EQ(dati_generali.temperatura_mandata, 82.0);
    EXPECT_DOUBLE_EQ(dati_generali.salto_termico, 12.0);
}

// The safety valve setting is in bar, as the expansion vessel reads it, up to 10 bar: a value
// typed in metres of water is refused and the setting kept; the fire outlets' minimum
// pressure is in bar too.
TEST_F(FormDatiGenerali, ValvolaDiSicurezzaEPressioneMinimaInBar) {
    apri(3);
    EXPECT_EQ(cella(11, 0), "[11] PRESSIONE SCARICO VALV SICUR [bar] =");
    dati_generali.pressione_valvola_sicurezza = 3;
    scrivi(11, "30");
    if (const char* schermata = std::getenv("IDRAVEN_SCHERMATA_DATI_GENERALI")) {
        QApplication::processEvents();
        form->grab().save(QString::fromLocal8Bit(schermata));
    }
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(rilasciata());
    EXPECT_DOUBLE_EQ(dati_generali.pressione_valvola_sicurezza, 3.0);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"PRESSIONE SCARICO VALV SICUR [bar]: VALORE INTRODOTTO(30) MAGGIORE "
                                       "DI:10! valori ammessi da 0 a 10"});
    scrivi(11, "3");
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(rilasciata());

    apri(8);
    EXPECT_EQ(cella(3, 0), "[ 3] pressione minima agli erogatori    [bar]");
}

// Every radiator project is kind 4 once its drawing is analysed: only the one-pipe flag
// makes it a one-pipe one.
TEST_F(FormDatiGenerali, TitoloBituboOMonotubo) {
    for (const int monotubo : {0, 1}) {
        apri(4);
        dati_generali.monotubo = static_cast<std::uint8_t>(monotubo);
        form->INIZIA(1024, 768);
        EXPECT_EQ(form->windowTitle(),
                  monotubo == 1 ? "PROGETTO RETE con radiatori monotubo" : "PROGETTO RETE con radiatori");
        form->close();
        EXPECT_TRUE(rilasciata());
    }
}

TEST_F(FormDatiGenerali, FormNonToccataNonCambiaNulla) {
    apri(1);
    dati_generali.pressione_gas = 0.7;
    form->INIZIA(1280, 1024);
    EXPECT_EQ(form->StringGrid1->columnWidth(0), 928);  // gas: 0.725 and 0.25 of the width
    EXPECT_EQ(cella(4, 1), " 0.7");
    const tdati_generali prima = dati_generali;
    form->close();
    EXPECT_TRUE(rilasciata());
    EXPECT_DOUBLE_EQ(dati_generali.pressione_gas, prima.pressione_gas);
    EXPECT_DOUBLE_EQ(dati_generali.perdita_ammessa, prima.perdita_ammessa);
    EXPECT_TRUE(ui->registro.empty());
}

TEST_F(FormDatiGenerali, ClicSulleRigheDiScelta) {
    apri(3);
    ui->scelte = {0};
    premi(8, 1);  // whichever column: the lockshield series list
    EXPECT_EQ(ui->registro, (std::vector<test::interazione>{{"scelta", "130"}}));
    EXPECT_EQ(cella(8, 1), "");
    premi(14, 0);
    EXPECT_EQ(dati_generali.bilanciamento_globale, 1);
    EXPECT_EQ(cella(14, 1), "SI");
    ui->svuota();
    premi(4, 0);  // a value row has no action
    EXPECT_TRUE(ui->registro.empty());
}

TEST_F(FormDatiGenerali, AiutoDelTipo) {
    apri(12);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(ui->registro, (std::vector<test::interazione>{{"form", "Tmiobrowser"}}));
    EXPECT_EQ(pagina_browser, (cartella_documentazione / "reti_scarico.htm").string());
}

TEST_F(FormDatiGenerali, MostrataPerNome) {
    // the Qt services know both forms of the group by name
    interfaccia_qt qt;
    installa_interfaccia(&qt);
    nuovo_progetto();
    imposta_tipo_rete(8);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TFORM_GEN*>(w); f && f->isVisible()) f->close();
    });
    const bool mostrata = mostra_dati_generali();
    installa_interfaccia(&*ui);
    EXPECT_TRUE(mostrata);
    EXPECT_EQ(dati_generali.tempo_funzionamento, 1);  // closed unedited: the kind's value stays

    installa_interfaccia(&qt);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TForm_progetti*>(w); f && f->isVisible()) {
                f->scelta2(200, 170);
                f->BitBtn2Click();
            }
    });
    const int tipo = scegli_tipo_rete_nuovo_progetto();
    installa_interfaccia(&*ui);
    EXPECT_EQ(tipo, 8);
}

// The pump report's hours and yearly energy lines of the listing just written.
std::vector<std::string> righe_energia() {
    std::vector<std::string> r;
    for (const std::string& x : test::righe_visore_scritte())
        if (x.starts_with("Ore annue funzionamento=") || x.find("consumo annuo[kWh]=") != std::string::npos)
            r.push_back(x);
    return r;
}

// Every heating kind shows the hours in its row 13 (empty before: the report used a datum no
// form showed, 100 hours); a new project's preset is the heating season, 183 days x 14 hours.
// A typed value is stored on closing; one out of its range is refused and named.
TEST_F(FormDatiGenerali, OreAnnueRigaDelModuloConLaStagioneDiRiscaldamento) {
    for (const int tipo : {3, 4, 5}) {
        SCOPED_TRACE(tipo);
        apri(tipo);
        EXPECT_DOUBLE_EQ(dati_generali.riempimento, 2562.0);
        ASSERT_EQ(form->StringGrid1->rowCount(), 14);
        EXPECT_EQ(cella(13, 0), "[13] ORE ANNUE FUNZIONAMENTO [h] =");
        EXPECT_EQ(cella(13, 1), "   2562");
        EXPECT_EQ(cella(14, 0), "[14]     BILANCIAMENTO GLOBALE");

        scrivi(13, "100001");
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        ASSERT_FALSE(rilasciata());
        EXPECT_EQ(ui->messaggi("errore"),
                  std::vector<std::string>{
                      "ORE ANNUE FUNZIONAMENTO [h]: VALORE INTRODOTTO(100001) MAGGIORE DI:100000! "
                      "valori ammessi da 0 a 100000"});
        EXPECT_DOUBLE_EQ(dati_generali.riempimento, 2562.0);
        ui->svuota();
        scrivi(13, "3000");
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(rilasciata());
        EXPECT_DOUBLE_EQ(dati_generali.riempimento, 3000.0);
    }
}

// The shipped fan-coil example runs its pumps through the heating season. A stored project
// that holds 100 hours keeps them: shown, kept when the form closes untouched, and used by its
// pump's report; the hours typed in the row are those the report computes the yearly energy
// from.
TEST_F(FormDatiGenerali, OreAnnueProgettoSalvatoConservaLeSueOreELeOreDelModuloArrivanoAllaPompa) {
    const std::filesystem::path esempio = test::cartella_eseguibile() / "esempi" / "esempio_fancoil.rete";
    calcola_rete(esempio.string(), 1);
    ASSERT_EQ(dati_generali.tipo_rete, 5);
    EXPECT_DOUBLE_EQ(dati_generali.riempimento, 2562.0);
    EXPECT_EQ(righe_energia().at(0), "Ore annue funzionamento=2562");

    std::ifstream f(esempio, std::ios::binary);
    const std::string testo{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    test::cartella_temporanea cartella;
    cartella.scrivi("cento_ore.rete", test::sostituisci(testo, "\n2562\n", "\n100.000\n"));
    calcola_rete((cartella / "cento_ore.rete").string(), 1);
    EXPECT_DOUBLE_EQ(dati_generali.riempimento, 100.0);
    const auto prima = righe_energia();
    ASSERT_EQ(prima.size(), 4u);
    EXPECT_EQ(prima[0], "Ore annue funzionamento= 100");
    mostra();
    EXPECT_EQ(cella(13, 1), "    100");
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    ASSERT_TRUE(rilasciata());
    EXPECT_DOUBLE_EQ(dati_generali.riempimento, 100.0);

    mostra();
    scrivi(13, "2562");
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    ASSERT_TRUE(rilasciata());
    calcola_rete("", 0);
    const auto dopo = righe_energia();
    ASSERT_EQ(dopo.size(), 4u);
    for (std::size_t i = 0; i < dopo.size(); i += 2) {
        EXPECT_EQ(dopo[i], "Ore annue funzionamento=2562");
        // the yearly energy is the absorbed power over the hours typed
        const std::string& r = dopo[i + 1];
        const auto w = r.find("potenza assorbita [W]=");
        const auto e = r.find("consumo annuo[kWh]=");
        ASSERT_NE(w, std::string::npos);
        ASSERT_NE(e, std::string::npos);
        const double potenza = std::stod(r.substr(w + 22, e - w - 23));
        const double energia = std::stod(r.substr(e + 19));
        EXPECT_NEAR(energia, potenza * 2562 / 1000, 0.5 + 0.05 * 2562 / 1000) << r;
        EXPECT_EQ(dopo[i + 1].substr(0, w), prima[i + 1].substr(0, w));  // the same duty point
    }
}

}  // namespace
