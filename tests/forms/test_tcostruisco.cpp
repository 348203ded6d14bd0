// The sprinkler grid builder's form: its layout on a 1024x768 screen, the defaults it
// returns to at every activation, a typed grid built and calculated, and refused values
// that stay for the user to correct.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "cad/forms/tcostruisco.h"
#include "input/disegno.h"
#include "platform/qt/griglia_qt.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// Each test gets a new form laid out for 1024x768. TearDown deletes it only if the QPointer still
// holds it, empties file_progetto and sets tipo_rete back to 12, since a calculation leaves it at
// 8.
class FormCostruisco : public test::progetto_pulito<> {
protected:
    // The program is started once for the whole suite, with the 1024x768 screen and the
    // executable's folder.
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        progetto_pulito::SetUp();
        form = new Tcostruisco();
        form->inizia(1024, 768);
    }
    void TearDown() override {
        if (form) delete form.data();
        file_progetto.clear();
        dati_generali.tipo_rete = 12;
        progetto_pulito::TearDown();
    }
    // Column 1 holds the values and column 0 the labels. An item must already exist at the cell,
    // because its text is read without a check.
    QString cella(int riga, int colonna = 1) const { return form->StringGrid1->item(riga, colonna)->text(); }
    // Writes the value straight into the item, with no editor opened.
    void scrivi(int riga, const char* testo) { form->StringGrid1->item(riga, 1)->setText(testo); }

    // A recording interface: tests queue answers in testi and scelte, then read back registro,
    // messaggi and the proposed file name.
    test::ui_registrata ui;
    // Receives the .rete file that a calculation saves.
    test::cartella_temporanea cartella;
    QPointer<Tcostruisco> form;
};

TEST_F(FormCostruisco, DisposizioneEPredefiniti) {
    EXPECT_EQ(form->geometry(), QRect(0, 0, 1024, 768));
    QTableWidget* g = form->StringGrid1;
    EXPECT_EQ(g->rowCount(), 13);
    EXPECT_EQ(g->columnCount(), 2);
    EXPECT_EQ(g->geometry(), QRect(10, 10, 614, 405));  // 2.4 c, 15 rows of 27; c = 256
    EXPECT_EQ(g->columnWidth(0), 455);
    EXPECT_EQ(g->columnWidth(1), 61);
    EXPECT_EQ(g->rowHeight(5), 27);
    EXPECT_EQ(cella(0, 0), "   opzione");
    EXPECT_EQ(cella(1, 0), "numero erogatori in orizzontale");
    EXPECT_EQ(cella(12, 0), "quota geometrica sprinkler[m]");
    // the outlet: the archive's first sprinkler (record 1 is a hose reel), named in its label
    const std::string sprinkler = std::to_string(codice_primo_sprinkler());
    ASSERT_NE(sprinkler, "1");
    // rfind with position 0 matches only at the start, so this checks that the description begins
    // with "Sprinkler".
    ASSERT_EQ(descrizione_erogatore(codice_primo_sprinkler()).rfind("Sprinkler", 0), 0u);
    // Expected defaults for rows 1 to 12, indexed by r - 1; row 11 holds the archive's first
    // sprinkler code.
    const char* attesi[] = {"3", "3", "4", "4", "1", "15", "1", "100", "25", "0", sprinkler.c_str(), "5"};
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(cella(r), attesi[r - 1]) << r;
    EXPECT_EQ(cella(11, 0).toStdString(),
              "codice sprinkler: " + descrizione_erogatore(codice_primo_sprinkler()));
    EXPECT_FALSE(g->item(11, 0)->icon().isNull());
    // Buttons run left to right with 10-pixel gaps: 5 + 102 + 10 = 117, and 117 + 307 + 10 = 434.
    EXPECT_EQ(form->BitBtn1->geometry(), QRect(5, 430, 102, 61));
    EXPECT_EQ(form->BitBtn2->geometry(), QRect(117, 430, 307, 61));
    EXPECT_EQ(form->BitBtn3->geometry(), QRect(434, 430, 204, 61));
    EXPECT_EQ(form->BitBtn1->text(), "&Esci");
    EXPECT_EQ(form->BitBtn2->text(), "&Calcola");
    EXPECT_EQ(form->BitBtn3->text(), "&Documentazione");

    // a new activation: defaults back, file_progetto emptied
    scrivi(1, "7");
    file_progetto = "vecchio.rete";
    // A second inizia on the same form resets what the user typed, so the defaults hold again.
    form->inizia(1024, 768);
    EXPECT_EQ(cella(1), "3");
    EXPECT_EQ(file_progetto, "");
}

TEST_F(FormCostruisco, CalcolaCostruisceEPoiTornaAiPredefiniti) {
    scrivi(1, "4");
    scrivi(2, "3");
    scrivi(7, "2");
    // The queued path answers the save dialog that the calculation opens.
    ui->testi.push_back((cartella / "griglia.rete").string());
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(ui->nome_proposto_file, "spr_4X3X2.rete");
    EXPECT_TRUE(std::filesystem::exists(cartella / "griglia.rete"));
    // 1 + 2 + 2 + 12 + 30 = 47 lines for the 4x3 grid with 2 in row 7.
    EXPECT_EQ(num_linee, 1 + 2 + 2 + 3 * 4 + 3 * 5 * 2);
    EXPECT_EQ(dati_generali.tipo_rete, 8);
    // the calculation's windows closed: the form is active again, as new
    EXPECT_EQ(cella(1), "3");
    EXPECT_EQ(cella(7), "1");
    EXPECT_EQ(form->BitBtn2->text(), "&Calcola");
    EXPECT_EQ(file_progetto, "");
}

// A value still inside an open cell editor must reach the calculation without being committed
// first.
TEST_F(FormCostruisco, CellaInModificaPresaAlCalcolo) {
    form->show();
    // The form must be shown and exposed so that the item delegate can open a real editor.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    scrivi(2, "3");
    scrivi(7, "2");
    // the first value typed and left in its editor: the button pressed by its key
    QTableWidget* g = form->StringGrid1;
    g->setCurrentCell(1, 1);
    g->editItem(g->item(1, 1));
    QLineEdit* editore = editore_cella_aperta(g);
    ASSERT_NE(editore, nullptr);
    // The text stays in the editor; the item itself still holds the default "3".
    editore->setText("4");
    ui->testi.push_back((cartella / "griglia.rete").string());
    form->BitBtn2->click();
    // The 4 in the proposed name shows that the editor's text was read.
    EXPECT_EQ(ui->nome_proposto_file, "spr_4X3X2.rete");
    EXPECT_EQ(num_linee, 1 + 2 + 2 + 3 * 4 + 3 * 5 * 2);
}

TEST_F(FormCostruisco, ValoriRifiutatiRestanoDaCorreggere) {
    // Two refused values, yet only one message comes back, and it names row 7.
    scrivi(7, "0");
    scrivi(3, "4.5");
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("riga 7"), std::string::npos);
    // Nothing is built when a value is refused.
    EXPECT_EQ(num_linee, 0);
    EXPECT_EQ(cella(7), "0");
    EXPECT_EQ(cella(3), "4.5");
    EXPECT_EQ(form->BitBtn2->text(), "&Calcola");
}

}  // namespace

TEST_F(FormCostruisco, SprinklerSceltoDallArchivio) {
    const std::string predefinito = cella(11).toStdString();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    form->inizia(1024, 768);
    // The queued answer that the archive list returns when the click opens it.
    ui->scelte = {20};
    // Clicking the label cell of row 11, at its centre, opens the choice.
    QTest::mouseClick(form->StringGrid1->viewport(), Qt::LeftButton, {},
                      form->StringGrid1->visualItemRect(form->StringGrid1->item(11, 0)).center());
    EXPECT_EQ(ui->registro, (std::vector<test::interazione>{{"scelta", "26"}}));
    EXPECT_EQ(cella(11), "20");
    EXPECT_EQ(cella(11, 0).toStdString(), "codice sprinkler: " + descrizione_erogatore(20));
    // leaving the list keeps the code; a code outside the archive is named so
    form->scegli_sprinkler();
    EXPECT_EQ(cella(11), "20");
    // The label follows the cell as it changes, with no new activation.
    scrivi(11, "999");
    EXPECT_EQ(cella(11, 0), "codice sprinkler (non in archivio)");
    // Guards the test's meaning: a default of 20 would make the check above prove nothing.
    EXPECT_NE(predefinito, "20");
}
