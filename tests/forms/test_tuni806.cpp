// The UNI 806 tables form driven offscreen: paging with write-back, the RTF file and
// printing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/opzioni.h"
#include "base/rtf.h"
#include "calc/forms/tuni806.h"
#include "calc/prospetti_uni806.h"
#include "platform/qt/griglia_qt.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/pagine_pdf.h"

using namespace idraven;

namespace {

class FormUni806 : public ::testing::Test {
protected:
    void SetUp() override {
        const auto origine = test::cartella_eseguibile() / "sistema";
        for (int n = 1; n <= 8; ++n) {
            const std::string nome = "prospetto" + std::to_string(n) + ".txt";
            std::filesystem::copy_file(origine / nome, cartella / nome);
        }
        precedente_ = cartella_sistema;
        cartella_sistema = cartella.percorso();
        leggi_uni806(origine / "uni806.txt");
        prospetti_uni806 = {};
        leggi_prospetti_uni806();
        finestra = new TUNI806();
        finestra->inizia(1280, 1024);
    }
    void TearDown() override {
        delete finestra.data();
        cartella_sistema = precedente_;
    }
    std::string cella(int r, int c) const { return finestra->StringGrid1->item(r, c)->text().toStdString(); }

    test::cartella_temporanea cartella;
    test::ui_registrata ui;
    QPointer<TUNI806> finestra;
    std::filesystem::path precedente_;
};

}  // namespace

TEST_F(FormUni806, PaginaDalFileConTitoli) {
    EXPECT_EQ(finestra->pagina(), 1);
    EXPECT_EQ(finestra->StringGrid1->rowCount(), 8);  // titles and 7 columns of galvanised steel
    EXPECT_EQ(cella(0, 0), "carico max");
    EXPECT_EQ(cella(0, 2), "DN");
    EXPECT_EQ(cella(1, 0), "6");
    EXPECT_EQ(cella(3, 1), "");  // no single-load limit
    EXPECT_EQ(cella(1, 3), "16.0");
    EXPECT_EQ(cella(3, 4), "");  // no length limit
    EXPECT_EQ(finestra->Label1->text().toStdString(), "norme UNI EN 806 Prospetto 3.1:Acciaio zincato");
    EXPECT_TRUE(finestra->BitBtn3->isHidden());
    EXPECT_EQ(finestra->StringGrid1->columnWidth(0), static_cast<int>(0.12 * 1280));
    EXPECT_TRUE(finestra->StringGrid1->isColumnHidden(5));
}

TEST_F(FormUni806, CambioPaginaRiscriveIlFileMostrato) {
    finestra->StringGrid1->item(1, 3)->setText("16.04");
    finestra->StringGrid1->item(2, 0)->setText("17");
    finestra->BitBtn2->click();
    EXPECT_EQ(finestra->pagina(), 2);
    EXPECT_EQ(cella(0, 2), "Daxs");
    EXPECT_EQ(finestra->StringGrid1->rowCount(), 14);
    const std::string scritto = cartella.leggi("prospetto1.txt");
    EXPECT_EQ(scritto,
              "6;17;40;160;300;600;1600;\n"
              "4;15;;;;;;\n"
              "15;20;25;32;40;50;65;\n"
              "16.04;21.6;27.2;35.9;41.8;53.0;68.8;\n"
              "10;6;;;;;;\n"
              "21;27;34;42;48;60;76;\n");
    // back: page 2 is written as shown, with its diameters at one decimal
    finestra->BitBtn3->click();
    EXPECT_EQ(finestra->pagina(), 1);
    EXPECT_EQ(cartella.leggi("prospetto2.txt"),
              "1;2;3;3;4;6;10;20;50;165;430;1050;2100;\n"
              ";;;;;;4;5;8;15;;;;\n"
              "10x1;10x1;10x1;12x1;12x1;12x1;15x1;18x1;22x1;28x1.5;35x1.5;42x1.5;54x2;\n"
              "8.0;8.0;8.0;10.0;10.0;10.0;13.0;16.0;20.0;25.0;32.0;39.0;50.0;\n"
              "20;7;5;15;9;7;;;;;;;;\n"
              "10;10;10;12;12;12;15;18;22;28;35;42;54;\n");
    EXPECT_EQ(cella(1, 3), "16.0");  // the page reread from its file
    // the sizing keeps the tables read at start-up
    EXPECT_EQ(prospetti_uni806[1].carico_max[2], 16);
}

// A cell the file's reader would refuse is named; nothing is written and the page keeps what
// was typed. A valid edit then goes to the file and comes back.
TEST_F(FormUni806, CellaRifiutataNonScriveIlFile) {
    const std::string prima = cartella.leggi("prospetto1.txt");
    struct caso {
        int riga, colonna;
        const char* testo;
        const char* messaggio;
    } casi[] = {
        {2, 0, "",
         "carico max riga 2: il valore è vuoto (si attende un numero intero da 0 a 32767). "
         "Prospetto non memorizzato."},
        {2, 4, "7.5",
         "L max[m] riga 2: il valore \"7.5\" non è intero (si attende un numero intero da -32768 a "
         "32767 o nulla). Prospetto non memorizzato."},
        {1, 2, " ",
         "DN riga 1: il valore è vuoto (si attende una sigla di diametro di al massimo 10 caratteri). "
         "Prospetto non memorizzato."},
        {1, 2, "28x1.5 PN16",
         "DN riga 1: il valore \"28x1.5 PN16\" è più lungo di 10 caratteri (si attende una sigla di "
         "diametro di al massimo 10 caratteri). Prospetto non memorizzato."},
        {3, 3, "27;2",
         "D int [mm] riga 3: il valore \"27;2\" contiene \";\" o un a capo (si attende un numero da 0 a "
         "10000 o nulla). "
         "Prospetto non memorizzato."},
        {3, 3, "27,2,1",
         "D int [mm] riga 3: il valore \"27,2,1\" non è un numero (si attende un numero da 0 a 10000 o "
         "nulla). "
         "Prospetto non memorizzato."},
        {4, 0, "60;5",
         "carico max riga 4: il valore \"60;5\" contiene \";\" o un a capo (si attende un numero intero "
         "da 0 a 32767). Prospetto non memorizzato."},
        {5, 1, "40000",
         "valore più alto riga 5: il valore \"40000\" è fuori dai limiti (si attende un numero intero "
         "da 0 a 32767 o nulla). Prospetto non memorizzato."},
    };
    for (const caso& c : casi) {
        ui->svuota();
        const QString mostrato = finestra->StringGrid1->item(c.riga, c.colonna)->text();
        finestra->StringGrid1->item(c.riga, c.colonna)->setText(QString::fromUtf8(c.testo));
        finestra->BitBtn2->click();
        EXPECT_EQ(finestra->pagina(), 1) << c.messaggio;
        EXPECT_EQ(cella(c.riga, c.colonna), c.testo);
        EXPECT_EQ(cartella.leggi("prospetto1.txt"), prima) << c.messaggio;
        EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{c.messaggio});
        finestra->StringGrid1->item(c.riga, c.colonna)->setText(mostrato);
    }

    // the file as it was but for the cells edited: line 1 and line 5, second column, and line
    // 4, third column, typed with a decimal comma and written with the point; a label of 10
    // characters is whole
    ASSERT_EQ(prima.substr(0, 7), "6;16;40");
    ASSERT_NE(prima.find("\n10;6;;"), std::string::npos);
    ASSERT_NE(prima.find(";21.6;27.2;"), std::string::npos);
    ASSERT_NE(prima.find("\n15;20;25;"), std::string::npos);
    std::string atteso = prima;
    atteso.replace(0, 7, "6;17;40");
    atteso.replace(atteso.find("\n10;6;;"), 7, "\n10;8;;");
    atteso.replace(atteso.find(";21.6;27.2;"), 11, ";21.6;27.3;");
    atteso.replace(atteso.find("\n15;20;25;"), 10, "\n15;20;Ø 28x1,5é;");
    ui->svuota();
    finestra->StringGrid1->item(2, 0)->setText("17");
    finestra->StringGrid1->item(2, 4)->setText("8");
    finestra->StringGrid1->item(3, 3)->setText("27,3");
    finestra->StringGrid1->item(3, 2)->setText("Ø 28x1,5é");
    finestra->BitBtn2->click();
    EXPECT_EQ(finestra->pagina(), 2);
    EXPECT_EQ(cartella.leggi("prospetto1.txt"), atteso);
    finestra->BitBtn3->click();
    EXPECT_EQ(cella(2, 0), "17");
    EXPECT_EQ(cella(2, 4), "8");
    EXPECT_EQ(cella(3, 3), "27.3");
    EXPECT_EQ(cella(3, 2), "Ø 28x1,5é");
    EXPECT_TRUE(ui->messaggi("errore").empty());
}

// A value typed in a cell editor still open (no Enter) when the page is left by its key or
// the form closed: checked and written, or refused, as a cell typed and confirmed.
TEST_F(FormUni806, EditorApertoConfermatoUscendo) {
    const std::string prima = cartella.leggi("prospetto1.txt");
    ASSERT_EQ(prima.substr(0, 8), "6;16;40;");
    const struct {
        const char* come;
        const char* testo;
        const char* inizio_file;  // nullptr: refused, the file as it was
    } casi[] = {
        {"successivo", "41", "6;16;41;"},
        {"esci", "42", "6;16;42;"},
        {"chiudi", "43", "6;16;43;"},
        {"esci", "7.5", nullptr},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.come) + " " + c.testo);
        delete finestra.data();
        finestra = new TUNI806();
        finestra->show();
        ui->svuota();
        ui->risposte_si_no.push_back(false);
        QTableWidget* g = finestra->StringGrid1;
        g->setCurrentCell(3, 0);
        g->editItem(g->item(3, 0));
        QLineEdit* editore = editore_cella_aperta(g);
        ASSERT_NE(editore, nullptr);
        editore->setText(c.testo);
        if (std::string(c.come) == "successivo")
            finestra->BitBtn2->click();
        else if (std::string(c.come) == "esci")
            finestra->BitBtn1->click();
        else
            finestra->close();
        if (c.inizio_file) {
            EXPECT_EQ(cartella.leggi("prospetto1.txt").substr(0, 8), c.inizio_file);
            EXPECT_TRUE(ui->messaggi("errore").empty());
        } else {
            EXPECT_EQ(cartella.leggi("prospetto1.txt"), prima);
            EXPECT_EQ(ui->messaggi("errore").size(), 1u);
            EXPECT_EQ(ui->messaggi("domanda").size(), 1u);
            EXPECT_TRUE(finestra->isVisible());
            EXPECT_EQ(cella(3, 0), "7.5");
        }
        cartella.scrivi("prospetto1.txt", prima);
    }
}

// A page whose file cannot be read shows empty cells under its own title and is never
// written over its file, whatever button leaves it. A damaged file is an error; a missing
// one is said plainly, as start-up says it, and stays missing.
TEST_F(FormUni806, PaginaIlleggibileNonVieneScritta) {
    const struct {
        const char* guasto;  // nullptr: the file removed
        const char* tipo;
    } casi[] = {{"1;2;\n", "errore"}, {nullptr, "informazione"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        if (c.guasto)
            cartella.scrivi("prospetto2.txt", c.guasto);
        else
            std::filesystem::remove(cartella / "prospetto2.txt");
        delete finestra.data();
        finestra = new TUNI806();
        finestra->inizia(1280, 1024);
        ui->svuota();
        finestra->BitBtn2->click();
        ASSERT_EQ(ui->registro.size(), 1u);
        EXPECT_EQ(ui->registro[0].tipo, c.tipo);
        if (!c.guasto) {
            EXPECT_EQ(ui->registro[0].testo,
                      "il file:" + (cartella / "prospetto2.txt").string() + " non esiste!");
        }
        EXPECT_EQ(finestra->pagina(), 2);
        EXPECT_EQ(finestra->Label1->text().toStdString(), "norme UNI EN 806 Prospetto 3.2:Rame");
        EXPECT_EQ(finestra->StringGrid1->rowCount(), 14);
        EXPECT_EQ(cella(1, 0), "");
        // what would be typed there could not be stored: the cells take no typing
        EXPECT_EQ(finestra->StringGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
        finestra->StringGrid1->item(1, 0)->setText("3");
        finestra->BitBtn2->click();
        EXPECT_EQ(finestra->pagina(), 3);
        finestra->BitBtn3->click();
        finestra->BitBtn3->click();
        EXPECT_EQ(finestra->pagina(), 1);
        EXPECT_NE(finestra->StringGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
        if (c.guasto) {
            EXPECT_EQ(cartella.leggi("prospetto2.txt"), c.guasto);
        } else {
            EXPECT_FALSE(std::filesystem::exists(cartella / "prospetto2.txt"));
        }
    }
}

// "Esci" writes the page as leaving it does; a page it cannot write is kept open unless the
// user answers that its edits go.
TEST_F(FormUni806, EsciScriveLaPaginaOChiede) {
    finestra->show();
    finestra->StringGrid1->item(2, 0)->setText("");
    finestra->BitBtn1->click();
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_EQ(ui->messaggi("domanda"),
              std::vector<std::string>{"norme UNI EN 806 Prospetto 3.1:Acciaio zincato non memorizzato: "
                                       "uscire perdendo le modifiche?"});
    EXPECT_EQ(cella(2, 0), "");

    finestra->StringGrid1->item(2, 0)->setText("18");
    finestra->BitBtn1->click();
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(cartella.leggi("prospetto1.txt").substr(0, 7), "6;18;40");

    // answered yes: closed, the file as it was
    delete finestra.data();
    finestra = new TUNI806();
    finestra->show();
    ui->svuota();
    ui->risposte_si_no.push_back(true);
    finestra->StringGrid1->item(2, 0)->setText("7.5");
    finestra->BitBtn1->click();
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(ui->messaggi("domanda").size(), 1u);
    EXPECT_EQ(cartella.leggi("prospetto1.txt").substr(0, 7), "6;18;40");
}

TEST_F(FormUni806, UltimaPaginaSenzaSuccessivo) {
    for (int i = 0; i < 10; ++i) finestra->successivo();
    EXPECT_EQ(finestra->pagina(), 8);
    EXPECT_TRUE(finestra->BitBtn2->isHidden());
    EXPECT_FALSE(finestra->BitBtn3->isHidden());
}

TEST_F(FormUni806, SalvataggioRtf) {
    // cancelled: nothing is written
    const auto voci = cartella.numero_voci();
    finestra->SpeedButton2->click();
    EXPECT_EQ(cartella.numero_voci(), voci);
    ui->testi.push_back(std::string());
    finestra->SpeedButton2->click();
    EXPECT_EQ(cartella.numero_voci(), voci);
    EXPECT_FALSE(std::filesystem::exists(cartella / ".rtf"));

    ui->testi.push_back((cartella / "prospetti").string());
    finestra->SpeedButton2->click();
    const auto documento = carica_rtf(cartella / "prospetti.rtf");
    ASSERT_TRUE(documento);
    const auto& p = documento->paragrafi;
    ASSERT_GE(p.size(), 4u + 7u);
    EXPECT_EQ(p[0][0].testo, std::string(69, '-'));
    EXPECT_EQ(p[1][0].testo, "norme UNI EN 806 Prospetto 3.1:Acciaio zincato");
    EXPECT_EQ(p[2][0].testo, "carico     UC        DN        Dint      L max     ");
    // five cells of 10 characters: load, single load, label, inner diameter, length
    EXPECT_EQ(p[4][0].testo,
              std::string("    6     ") + "    4     " + "15        " + " 16.0     " + "   10     ");
    EXPECT_EQ(p[6][0].testo,
              std::string("   40     ") + "          " + "25        " + " 27.2     " + "          ");
    EXPECT_EQ(p.size(), static_cast<std::size_t>(8 * 4 + 7 + 13 + 10 + 11 + 12 + 12 + 9 + 10));

    // a name ending in .rtf is kept
    ui->testi.push_back((cartella / "copia.rtf").string());
    finestra->SpeedButton2->click();
    EXPECT_TRUE(std::filesystem::exists(cartella / "copia.rtf"));
    EXPECT_FALSE(std::filesystem::exists(cartella / "copia.rtf.rtf"));
}

TEST_F(FormUni806, StampaDeiProspetti) {
    QPrinter stampante;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(QString::fromStdString((cartella / "stampa.pdf").string()));
    finestra->scegli_stampante = [](QPrinter&) { return true; };
    finestra->stampa_su(stampante);
    EXPECT_GE(test::pagine_pdf(cartella / "stampa.pdf"), 2);
    EXPECT_TRUE(finestra->Memo1->toPlainText().startsWith(QString(69, '-')));

    // a cancelled printer dialog prints nothing
    bool chiesto = false;
    finestra->scegli_stampante = [&](QPrinter&) { return chiesto = true, false; };
    finestra->SpeedButton1->click();
    EXPECT_TRUE(chiesto);
}
