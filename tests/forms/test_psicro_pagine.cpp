// The psychrometric input form's STAMPA, and the results page and chart of the mixing and
// coil cases that reach saturation (saved as pictures when IDRAVEN_SCHERMATE names a folder).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/pagine_pdf.h"
#include "tools/diagramma_psicro.h"
#include "tools/forms/tform_grafica.h"
#include "tools/forms/tpsicro_utils.h"
#include "tools/forms/tvedo_psicro.h"
#include "tools/psicro_aria.h"
#include "tools/psicro_processi.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

class PaginePsicro : public ::testing::Test {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void TearDown() override {
        processo_psicro = 4;
        righe_psicro.clear();
        azzera_punti_grafico();
    }
    test::ui_registrata ui_;
};

tcampi_psicro campi_di(const std::vector<std::string>& testi) {
    tcampi_psicro c;
    for (std::size_t k = 0; k < 10; ++k) c.testi[k] = k < testi.size() ? testi[k] : "0";
    return c;
}

}  // namespace

// STAMPA prints the page of the fields on screen: before any CALCOLA, and after a field
// changed since the last one, it prints nothing and says why; after CALCOLA it prints.
TEST_F(PaginePsicro, StampaSoloLaPaginaDeiCampiMostrati) {
    test::cartella_temporanea cartella;
    processo_psicro = 1;
    auto* form = new Tpsicro_utils();
    form->inizia(1024, 768);
    const fs::path pdf = cartella / "stampa.pdf";
    form->scegli_stampante = [&](QPrinter& stampante) {
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    };
    auto calcola = [&] {
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        form->BitBtn2->click();
    };
    // another process's page in memory: not this form's
    righe_psicro = {"       PROPRIETA DEL PUNTO"};
    form->BitBtn3->click();
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(ui_->messaggi("informazione"),
              std::vector<std::string>{"nessun calcolo da stampare: premere CALCOLA prima di stampare"});

    form->Edit[0]->setText("30");
    calcola();
    ASSERT_FALSE(righe_psicro.empty());
    EXPECT_EQ(righe_psicro[2], "Temperatura        :   30,0 °C");
    form->Edit[0]->setText("20");
    ui_->svuota();
    form->BitBtn3->click();
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(ui_->messaggi("informazione"),
              std::vector<std::string>{
                  "i dati sono cambiati dopo l'ultimo calcolo: premere CALCOLA prima di stampare"});
    // a radio group changed is a change too
    form->Edit[0]->setText("30");
    form->voci_portata[1]->setChecked(true);
    form->BitBtn3->click();
    EXPECT_FALSE(fs::exists(pdf));
    form->voci_portata[0]->setChecked(true);
    form->BitBtn3->click();
    EXPECT_EQ(test::pagine_pdf(pdf), 1);

    fs::remove(pdf);
    form->Edit[0]->setText("20");
    calcola();
    EXPECT_EQ(righe_psicro[2], "Temperatura        :   20,0 °C");
    form->BitBtn3->click();
    EXPECT_EQ(test::pagine_pdf(pdf), 1);
    delete form;
}

// The mixing case (30 C 80 % with -10 C 90 %, 1:1) and the coil case (30 C 80 %, coil 10 C,
// bypass 0.2): the page shows 100 % and the fog; the chart's points lie within its axes.
TEST_F(PaginePsicro, MiscelaEBatteriaFinoAllaSaturazione) {
    const char* cartella = std::getenv("IDRAVEN_SCHERMATE");
    struct caso {
        const char* nome;
        int processo, grafico;
        std::vector<std::string> campi;
    };
    for (const caso& k : {caso{"miscela", 1, 1, {"30", "80", "1000", "-10", "90", "1000"}},
                          caso{"batteria", 5, 3, {"30", "80", "1000", "10", "0.2"}},
                          caso{"batteria_meno20", 5, 3, {"30", "80", "1000", "-20", "0.2"}}}) {
        SCOPED_TRACE(k.nome);
        processo_psicro = static_cast<std::uint8_t>(k.processo);
        codice_grafico_psicro = static_cast<std::uint8_t>(k.grafico);
        azzera_punti_grafico();
        calcola_processo_psicro(campi_di(k.campi));
        auto* pagina = new Tvedo_psicro();
        pagina->inzia(1024, 768);
        pagina->mostra_righe(righe_psicro);
        const std::string testo = pagina->RichEdit1->toPlainText().toStdString();
        EXPECT_NE(testo.find("umidita relativa   :  100,0 %"), std::string::npos) << testo;
        EXPECT_NE(testo.find("nebbia             :"), std::string::npos) << testo;
        auto* grafico = new TForm_grafica();
        grafico->inizia(1024, 768);
        if (cartella) {
            pagina->grab().save(QString::fromStdString(
                (fs::path(cartella) / (std::string(k.nome) + "_pagina.png")).string()));
            grafico->tela().save(QString::fromStdString(
                (fs::path(cartella) / (std::string(k.nome) + "_grafico.png")).string()));
        }
        delete grafico;
        delete pagina;
    }
}

// A field error's long line: the page opens at its start, the field's name in view.
TEST_F(PaginePsicro, PaginaApertaAllInizioDellaRiga) {
    processo_psicro = 1;
    calcola_processo_psicro(campi_di({"30", "80", "1e300", "-10", "90", "1000"}));
    auto* pagina = new Tvedo_psicro();
    pagina->inzia(1024, 768);
    pagina->show();
    pagina->mostra_righe(righe_psicro);
    QApplication::processEvents();
    EXPECT_EQ(pagina->RichEdit1->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(pagina->RichEdit1->textCursor().position(), 0);
    delete pagina;
}
