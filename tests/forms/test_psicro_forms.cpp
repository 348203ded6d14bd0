// The psychrometrics tool driven offscreen: the menu item and the menu form, each process
// button's fields and defaults, CALCOLA with its chart and results window, printing to
// PDF, the rich-text save and the chart window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/rtf.h"
#include "shell/forms/collegamenti_forms.h"
#include "shell/forms/tprincip.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/pagine_pdf.h"
#include "tools/assi_grafica.h"
#include "tools/diagramma_psicro.h"
#include "tools/forms/tform_grafica.h"
#include "tools/forms/tform_psicro.h"
#include "tools/forms/tpsicro_utils.h"
#include "tools/forms/tvedo_psicro.h"
#include "tools/psicro_aria.h"
#include "tools/psicro_processi.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Fixture for the psychrometrics forms. TearDown sets the process back to 4, empties the chart
// procedure and clears the chart points, so each test starts from the single-point case whatever
// the previous one computed.
class FormsPsicro : public ::testing::Test {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void TearDown() override {
        processo_psicro = 4;
        procedura_grafica = {};
        azzera_punti_grafico();
    }
    test::ui_registrata ui_;
};

// One expected input field: numero counts from one (Edit[numero - 1]), didascalia is the caption
// beside it and testo is its default text.
struct campo_atteso {
    int numero;
    const char* didascalia;
    const char* testo;
};

// One menu button and what its dialog should show. pulsante is a pointer to the button member, so
// one loop can click every button. codice and grafico are the expected process and chart codes.
// umidita and portata tell whether RadioGroup1 and RadioGroup2 are visible, and campi lists the
// visible fields in order.
struct processo_atteso {
    QPushButton* Tform_psicro::*pulsante;
    int codice;
    int grafico;
    const char* titolo;
    bool umidita, portata;
    std::vector<campo_atteso> campi;
};

// Registering adds both form names to the map. Triggering the main window's "psicro" utility
// action is recorded as a request to open Tform_psicro.
TEST_F(FormsPsicro, VoceDiMenuEFormRegistrati) {
    mappa_form forms;
    registra_forms_psicro(forms);
    EXPECT_EQ(forms.count("Tform_psicro"), 1u);
    EXPECT_EQ(forms.count("TForm_grafica"), 1u);
    Tprincip principale;
    QAction* psicro = nullptr;
    // Searched by text; if two actions shared the text, the last one found would be used.
    for (QAction* a : principale.UTILITY1->actions())
        if (a->text() == "psicro") psicro = a;
    ASSERT_NE(psicro, nullptr);
    psicro->trigger();
    EXPECT_EQ(ui_->messaggi("form"), std::vector<std::string>{"Tform_psicro"});
}

// aggiusta and then inizia lay the menu out for a 1024x768 screen. Each process button is 614x42,
// and the next one starts 9 pixels below the previous one's bottom. Opening the menu leaves the
// archives folder unchanged.
TEST_F(FormsPsicro, MenuDelloStrumento) {
    const fs::path archivi = cartella_archivi;
    auto* menu = new Tform_psicro();
    menu->aggiusta(1024, 768);
    menu->inizia(1024, 768);
    EXPECT_EQ(menu->windowTitle(), "programma ZENTOVA versione per ");
    EXPECT_EQ(menu->BitBtn3->text(), "MISCELAZIONE");
    EXPECT_EQ(menu->BitBtn2->text(), " PROPRIETA DEL PUNTO");
    EXPECT_EQ(menu->BitBtn2->width(), 614);
    EXPECT_EQ(menu->BitBtn2->height(), 42);
    EXPECT_EQ(menu->BitBtn3->y() - menu->BitBtn2->y(), 42 + 9);
    EXPECT_FALSE(menu->Image1->pixmap().isNull()) << "zentova.bmp in the pictures folder";
    EXPECT_EQ(cartella_archivi, archivi);
    // Lets pending events run before the manual button's handler, which only reports an
    // information message here.
    QTest::qWait(0);
    menu->vaidoc();
    EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{"manuale sul testo"});
    delete menu;
}

TEST_F(FormsPsicro, OgniPulsanteMostraISuoiCampi) {
    const std::vector<processo_atteso> attesi = {
        {&Tform_psicro::BitBtn2,
         4,
         0,
         "PROPRIETA DEL PUNTO",
         true,
         false,
         {{1, "temperatura     [C] :", "20"}, {2, "umidita             :", "50"}}},
        {&Tform_psicro::BitBtn3,
         1,
         1,
         "MISCELAZIONE",
         true,
         true,
         {{1, "temperatura   1[C]:", "27"},
          {2, "umidita       1:", "50"},
          {3, "portata       1:", "8000"},
          {4, "temperatura   2[C]:", "32"},
          {5, "umidita       2:", "60"},
          {6, "portata       2:", "3000"}}},
        {&Tform_psicro::BitBtn4,
         2,
         2,
         "RISCALDAMENTO-RAFFREDDAMENTO SENSIBILE",
         true,
         true,
         {{1, "temperatura      1[C]:", "20"},
          {2, "umidita             1:", "50"},
          {3, "portata              :", "1200"},
          {4, "temperatura      2[C]:", "45"}}},
        {&Tform_psicro::BitBtn5,
         3,
         10,
         "UMIDIFICAZIONE ADIABATICA",
         true,
         false,
         {{1, "temperatura iniziale    [C] :", "30"},
          {2, "umidita     iniziale    [%] :", "30"},
          {3, "temperatura H2O         [C] :", "20"},
          {4, "efficienza umidificazione[%]:", "75"}}},
        {&Tform_psicro::BitBtn10,
         13,
         10,
         "UMIDIFICAZIONE CON VAPORE",
         false,
         false,
         {{1, "temperatura iniziale[C]:", "30"},
          {2, "umid specif iniziale[g/kg] :", "7"},
          {3, "temperatura vapore  [C]:", "80"},
          {4, "umid specif finale  [g/kg]:", "15"}}},
        {&Tform_psicro::BitBtn6,
         5,
         3,
         "RAFFREDDAMENTO CON CONDENSAZIONE",
         true,
         true,
         {{1, "temperatura  aria [C]:", "27"},
          {2, "umidita          :", "50"},
          {3, "portata              :", "1000"},
          {4, "temperatura  batteria[C]:", "12"},
          {5, "FATTORE BYPASS       :", "0.2"}}},
        {&Tform_psicro::BitBtn7,
         6,
         4,
         "CICLO ESTIVO",
         false,
         false,
         {{1, "temperatura ambiente[C]:", "27"},
          {2, "umidita     ambiente[%]:", "50"},
          {3, "temperatura esterna [C]:", "32"},
          {4, "umidita     esterna [%]:", "60"},
          {5, "rapporto aria est/totale   :", "0.25"},
          {6, "Potenza termica sensib   [w]:", "10500"},
          {7, "Temperatura batteria     [C]:", "10"},
          {8, "Potenza termica latente  [w]:", "4500"}}},
        {&Tform_psicro::SpeedButton1,
         21,
         5,
         "CICLO ESTIVO:VERIFICA",
         false,
         false,
         {{1, "temperatura ambiente[C]:", "27"},
          {2, "umidita     ambiente[%]:", "50"},
          {3, "temperatura esterna [C]:", "32"},
          {4, "umidita     esterna [%]:", "60"},
          {5, "rapporto aria est/totale   :", "0.25"},
          {7, "Temperatura batteria     [C]:", "10"},
          {8, "Portata aria   [kg/h]:", "1500"},
          {9, "FATTORE DI BYPASS          :", "0.2"}}},
        {&Tform_psicro::BitBtn8,
         7,
         6,
         "CICLO INVERNALE",
         false,
         false,
         {{1, "temperatura ambiente [C]:", "21"},
          {2, "umidita     ambiente [%]:", "50"},
          {3, "temperatura esterna  [C]:", "-5"},
          {4, "umidita     esterna  [%]:", "90"},
          {5, "rapporto aria est/totale    :", "0.2"},
          {6, "Potenza sensibile ambiente[w] (+ fornita):", "5000"},
          {7, "Potenza latente ambiente  [w] (+ fornita):", "500"},
          {9, "temperatura postriscaldam [C]:", "39"}}},
        {&Tform_psicro::BitBtn12,
         17,
         7,
         "CICLO INVERNALE CON UMIDIFICAZIONE CON VAPORE",
         false,
         false,
         {{1, "temperatura ambiente     [C]:", "21"},
          {2, "umidita ambiente relativa[%]:", "50"},
          {3, "temperatura esterna      [C]:", "-5"},
          {4, "umidita     esterna      [%]:", "90"},
          {5, "rapporto aria est/totale    :", "0.5"},
          {6, "Potenza sensib   ambiente[w] (+ fornita):", "5000"},
          {7, "Potenza latente ambiente [w] (+ fornita):", "500"},
          {8, "temperatura riscaldamento[C]:", "35"},
          {9, "temperatura vapore       [C]:", "80"}}},
    };
    // One menu serves every case in the table and is deleted at the end.
    auto* menu = new Tform_psicro();
    for (const processo_atteso& p : attesi) {
        SCOPED_TRACE(p.titolo);
        Tpsicro_utils* visto = nullptr;
        std::vector<int> campi_visibili;
        std::map<int, std::pair<std::string, std::string>> campi;
        bool umidita = false, portata = false;
        QString titolo;
        // Each button opens a modal dialog that blocks click(). The zero timer fires inside the
        // dialog's event loop, reads the active modal widget and closes it so click() returns. The
        // values it captures by reference are checked afterwards.
        QTimer::singleShot(0, [&] {
            visto = qobject_cast<Tpsicro_utils*>(QApplication::activeModalWidget());
            // A failed assertion here returns only from the lambda; the assertion after click() is
            // what stops the case when no dialog was seen.
            ASSERT_NE(visto, nullptr);
            titolo = visto->windowTitle();
            // Only the fields visible to the dialog are recorded, under their one-based number
            // with caption and text.
            for (int k = 0; k < 10; ++k)
                if (visto->Edit[k]->isVisibleTo(visto)) {
                    campi_visibili.push_back(k + 1);
                    campi[k + 1] = {visto->StaticText[k]->text().toStdString(),
                                    visto->Edit[k]->text().toStdString()};
                }
            umidita = visto->RadioGroup1->isVisibleTo(visto);
            portata = visto->RadioGroup2->isVisibleTo(visto);
            // Every process opens with the first humidity choice selected.
            EXPECT_TRUE(visto->voci_umidita[0]->isChecked());
            visto->close();
        });
        (menu->*p.pulsante)->click();
        ASSERT_NE(visto, nullptr);
        EXPECT_EQ(processo_psicro, p.codice);
        EXPECT_EQ(codice_grafico_psicro, p.grafico);
        EXPECT_EQ(titolo.toStdString(), p.titolo);
        EXPECT_EQ(umidita, p.umidita);
        EXPECT_EQ(portata, p.portata);
        std::vector<int> attesi_visibili;
        for (const campo_atteso& c : p.campi) {
            attesi_visibili.push_back(c.numero);
            // Map indexing inserts an empty pair for a number the dialog did not show, so a
            // missing field fails the comparison instead of crashing. For example, CICLO
            // ESTIVO:VERIFICA expects fields 1 to 5 and 7 to 9, with field 6 hidden.
            EXPECT_EQ(campi[c.numero], (std::pair<std::string, std::string>{c.didascalia, c.testo}))
                << c.numero;
        }
        // Compares both which fields are visible and their order against the table.
        EXPECT_EQ(campi_visibili, attesi_visibili);
    }
    delete menu;
}

// Process 1 is the mixing case, which has six fields, so Edit[9] stays hidden. vai_calcolo opens
// the results as a modal window, read and closed by the timer, and also asks for the chart form.
TEST_F(FormsPsicro, CalcolaMostraGraficoERisultati) {
    processo_psicro = 1;
    auto* form = new Tpsicro_utils();
    form->inizia(1024, 768);
    form->Edit[0]->setText("26");
    QString testo;
    QTimer::singleShot(0, [&] {
        auto* risultati = qobject_cast<Tvedo_psicro*>(QApplication::activeModalWidget());
        ASSERT_NE(risultati, nullptr);
        testo = risultati->RichEdit1->toPlainText();
        EXPECT_EQ(risultati->windowTitle(), "dati di calcolo");
        EXPECT_FALSE(form->Edit[9]->isVisibleTo(form));
        risultati->close();
    });
    form->vai_calcolo();
    // Results print with a decimal comma: the typed 26 appears as "26,0".
    EXPECT_TRUE(testo.startsWith("       MISCELAZIONE\n        punto 1\nTemperatura        :   26,0 C"));
    EXPECT_EQ(ui_->messaggi("form"), std::vector<std::string>{"TForm_grafica"});
    // what the user typed stays, and so do the choices of the radio groups
    EXPECT_EQ(form->Edit[0]->text(), "26");
    // A second CALCOLA after changing a radio choice and a field must keep both. campi() still
    // reports the first field's text as typed.
    form->voci_portata[1]->setChecked(true);
    form->Edit[2]->setText("900");
    QTimer::singleShot(0, [&] { QApplication::activeModalWidget()->close(); });
    form->vai_calcolo();
    EXPECT_EQ(form->Edit[2]->text(), "900");
    EXPECT_TRUE(form->voci_portata[1]->isChecked());
    EXPECT_EQ(form->campi().testi[0], "26");

    // a field that is no number: its caption in the message, an empty results window
    form->Edit[2]->setText("ottomila");
    // Preset to a non-empty value, so reading back an empty text proves the results window was
    // opened and read.
    testo = "x";
    QTimer::singleShot(0, [&] {
        auto* risultati = qobject_cast<Tvedo_psicro*>(QApplication::activeModalWidget());
        ASSERT_NE(risultati, nullptr);
        testo = risultati->RichEdit1->toPlainText();
        risultati->close();
    });
    form->vai_calcolo();
    EXPECT_EQ(testo, "");
    // The error names the third field by its caption ("portata       1:"), followed by ":valore:",
    // the bad text and "illegale!".
    EXPECT_EQ(ui_->messaggi("errore"),
              std::vector<std::string>{"portata       1: :valore:ottomila illegale!"});
    delete form;
}

// Computes the single-point case straight into righe_psicro without the input form. The results
// window's font follows the screen size given to inzia: 17 points at 1024x768 and 15 at 640x480.
TEST_F(FormsPsicro, RisultatiStampatiESalvati) {
    test::cartella_temporanea cartella;
    processo_psicro = 4;
    tcampi_psicro c;
    c.testi[0] = "20";
    c.testi[1] = "50";
    calcola_processo_psicro(c);
    auto* risultati = new Tvedo_psicro();
    risultati->inzia(1024, 768);
    risultati->mostra_righe(righe_psicro);
    EXPECT_EQ(risultati->RichEdit1->font().pointSize(), 17);
    risultati->inzia(640, 480);
    EXPECT_EQ(risultati->RichEdit1->font().pointSize(), 15) << "narrower screens take the sizes of 800";

    // The printer dialog is replaced by a function that sends the print to a PDF; returning true
    // lets the print go ahead.
    risultati->scegli_stampante = [&](QPrinter& stampante) {
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(QString::fromStdString((cartella / "risultati.pdf").string()));
        return true;
    };
    risultati->BitBtn1Click();
    EXPECT_EQ(test::pagine_pdf(cartella / "risultati.pdf"), 1);

    // the save keeps the name as given and reopens with the lines
    ui_->testi.push_back((cartella / "punto").string());
    risultati->salva();
    EXPECT_EQ(ui_->filtro_file, "rtf (*.rtf)|*.rtf");
    const auto documento = carica_rtf(cartella / "punto");
    ASSERT_TRUE(documento.has_value());
    std::vector<std::string> righe;
    // Each paragraph's runs are joined into one line, and trailing empty paragraphs are dropped,
    // so the saved file must hold exactly righe_psicro.
    for (const paragrafo_rtf& p : documento->paragrafi) {
        std::string r;
        for (const tratto_rtf& t : p) r += t.testo;
        righe.push_back(r);
    }
    while (!righe.empty() && righe.back().empty()) righe.pop_back();
    EXPECT_EQ(righe, righe_psicro);

    // a case that cannot be computed: its line in red, the others as they were
    processo_psicro = 6;
    tcampi_psicro estivo;
    const char* testi_estivo[] = {"27", "50", "32", "60", "0", "10500", "10", "4500"};
    for (int k = 0; k < 8; ++k) estivo.testi[k] = testi_estivo[k];
    calcola_processo_psicro(estivo);
    ASSERT_EQ(righe_psicro.back().rfind("@ NON CALCOLABILE", 0), 0u);
    risultati->mostra_righe(righe_psicro);
    const QTextBlock ultimo = risultati->RichEdit1->document()->lastBlock();
    // The shown line keeps its leading marker and is coloured red, while the first line is not
    // red.
    EXPECT_EQ(ultimo.text().toStdString(), righe_psicro.back());
    EXPECT_EQ(ultimo.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_NE(
        risultati->RichEdit1->document()->firstBlock().begin().fragment().charFormat().foreground().color(),
        QColor(Qt::red));
    // cancelled: nothing saved
    ui_->testi.push_back(std::nullopt);
    risultati->salva();
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella.percorso()), fs::directory_iterator()), 2);
    delete risultati;
}

// The chart is built from the mixing case computed with the default fields. Button1 sits 53 pixels
// above the bottom of the 768-pixel screen.
TEST_F(FormsPsicro, FinestraDelGrafico) {
    test::cartella_temporanea cartella;
    processo_psicro = 1;
    codice_grafico_psicro = 1;
    tcampi_psicro c;
    const char* testi[] = {"27", "50", "8000", "32", "60", "3000"};
    for (int k = 0; k < 6; ++k) c.testi[k] = testi[k];
    calcola_processo_psicro(c);
    auto* grafico = new TForm_grafica();
    grafico->inizia(1024, 768);
    EXPECT_TRUE(grafico->BitBtn1->isVisibleTo(grafico)) << "the dxf button is shown";
    EXPECT_EQ(grafico->Button1->y(), 768 - 53);
    // something drawn: blue of the saturation curve, red of point E
    bool blu = false, rosso = false;
    // Every row and every second column of the drawn canvas is scanned for pure blue and pure red
    // pixels.
    for (int y = 0; y < grafico->tela().height(); y += 1)
        for (int x = 0; x < grafico->tela().width(); x += 2) {
            const QRgb p = grafico->tela().pixel(x, y);
            blu = blu || p == qRgb(0, 0, 255);
            rosso = rosso || p == qRgb(255, 0, 0);
        }
    EXPECT_TRUE(blu);
    EXPECT_TRUE(rosso);

    grafico->scegli_stampante = [&](QPrinter& stampante) {
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(QString::fromStdString((cartella / "grafico.pdf").string()));
        return true;
    };
    grafico->stampagrafico();
    EXPECT_EQ(test::pagine_pdf(cartella / "grafico.pdf"), 1);
    // After printing the chart, dispositivo_grafica is 0 again.
    EXPECT_EQ(dispositivo_grafica, 0);

    // The answered name has no extension, and the written file is grafico.DXF.
    ui_->testi.push_back((cartella / "grafico").string());
    grafico->vai_dxf();
    EXPECT_TRUE(fs::exists(cartella / "grafico.DXF"));
    delete grafico;
}

}  // namespace
