// The curve editor form: the layout of each family, the sample, the heading of column 3,
// "&Accetto i dati" through the curve file, the fit and the storing, and a curve file that
// cannot be written.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "components/pompe.h"
#include "components/ventilatori.h"
#include "editors/curve_interpolazione.h"
#include "editors/forms/tgriglia_input.h"
#include "editors/griglia_input.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class FormGrigliaInput : public test::progetto_pulito<> {
protected:
    test::cartella_temporanea cartella;
    test::ui_registrata ui;
    std::filesystem::path s_archivi = cartella_archivi;
    std::filesystem::path s_base = cartella_archivi_base;
    decltype(pompe) s_pompe = pompe;
    std::int16_t s_num_pompe = num_pompe;
    tpompa s_pompa = pompa_corrente;
    QPointer<Tgriglia_input> form;

    void SetUp() override {
        progetto_pulito::SetUp();
        cartella_archivi = cartella_archivi_base = cartella.percorso();
        num_pompe = 3;
        modo_macchina = 1;
        tipo_macchina = macchina_pompa;
        form = new Tgriglia_input();
    }
    void TearDown() override {
        delete form.data();
        cartella_archivi = s_archivi;
        cartella_archivi_base = s_base;
        pompe = s_pompe;
        num_pompe = s_num_pompe;
        pompa_corrente = s_pompa;
        progetto_pulito::TearDown();
    }
    // A new form for pump 4 filled with the sample.
    void nuova_pompa_dall_esempio() {
        num_pompe = 3;
        modo_macchina = 1;
        delete form.data();
        form = new Tgriglia_input();
        form->inizia(1024, 768);
        form->show();
        QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    }
    // Pump 4 stored from the sample, then reopened to be modified: what its curve file holds.
    std::string archivia_e_riapri_pompa_4() {
        nuova_pompa_dall_esempio();
        ui->risposte_si_no.push_back(true);
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(num_pompe, 4);
        delete form.data();
        modo_macchina = 2;
        codice_macchina = 4;
        pompa_corrente = pompe[4];
        form = new Tgriglia_input();
        form->inizia(1024, 768);
        form->show();
        return cartella.leggi("pompa_  4.pom");
    }
    QString cella(int r, int c) const {
        const QTableWidgetItem* i = form->StringGrid1->item(r, c);
        return i ? i->text() : QString();
    }
};

}  // namespace

TEST_F(FormGrigliaInput, FamiglieColonneEDidascalie) {
    struct caso {
        std::uint8_t tipo;
        int righe, colonne;
        const char* didascalia;
        bool attacco, checkbox;
    };
    const caso casi[] = {
        {macchina_pompa, 11, 5, "immissione dati nuova pompa codice:  4", true, true},
        {macchina_ventilatore, 11, 4, "immissione dati nuovo ventilatore  codice:", false, true},
        {macchina_fancoil, 5, 4, "immissione dati nuovo fancoil  codice:", true, false},
        {macchina_bocchetta, 11, 5, "immissione dati nuova bocchetta codice:", false, false},
    };
    for (const caso& c : casi) {
        tipo_macchina = c.tipo;
        form->inizia(1024, 768);
        EXPECT_EQ(form->StringGrid1->rowCount(), c.righe);
        EXPECT_EQ(form->StringGrid1->columnCount(), c.colonne);
        EXPECT_TRUE(form->windowTitle().startsWith(c.didascalia)) << form->windowTitle().toStdString();
        EXPECT_EQ(!form->edit[2]->isHidden(), c.attacco);
        EXPECT_EQ(!form->CheckBox1->isHidden(), c.checkbox);
    }
    tipo_macchina = macchina_fancoil;
    form->inizia(1280, 1024);
    EXPECT_EQ(cella(0, 1), "Q% ");
    EXPECT_EQ(cella(4, 0), "  4");
    EXPECT_FALSE(form->edit[6]->isHidden());
}

TEST_F(FormGrigliaInput, EsempioEColonnaPotenzaAssorbita) {
    form->inizia(1024, 768);
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(form->edit[1]->text(), "prova");
    EXPECT_EQ(cella(8, 1), "80");
    EXPECT_EQ(cella(8, 4), "4.5");
    EXPECT_EQ(cella(0, 3), "rendim %");
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    EXPECT_EQ(cella(0, 3), "W ass[W]");
    QTest::mouseClick(form->BitBtn5, Qt::LeftButton);
    EXPECT_EQ(cella(1, 1), "");
    EXPECT_EQ(form->edit[1]->text(), "");
}

TEST_F(FormGrigliaInput, AccettoScriveFileInterpolaEArchivia) {
    form->inizia(1024, 768);
    form->show();
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    ui->risposte_si_no.push_back(true);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(cartella / "pompa_  4.pom"));
    EXPECT_EQ(num_pompe, 4);
    EXPECT_EQ(pompe[4].nome, "prova");
    EXPECT_TRUE(std::filesystem::exists(cartella / "pompe.txt"));
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

TEST_F(FormGrigliaInput, FileNonScrivibileLasciaApertaLaForm) {
    form->inizia(1024, 768);
    form->show();
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    cartella_archivi = cartella / "manca";
    ui->risposte_si_no.push_back(true);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->edit[1]->text(), "prova");
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_EQ(num_pompe, 3);
}

// A cell that is no number, accepted through the form (file written, then the fit): one box
// names its column and row, no store question follows, and the form stays open with it.
TEST_F(FormGrigliaInput, CellaNonNumericaNominataUnaVolta) {
    form->inizia(1024, 768);
    form->show();
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    form->StringGrid1->item(3, 3)->setText("abc");
    ui->risposte_si_no.push_back(true);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    std::vector<std::string> sulla_riga;
    for (const auto& m : ui->registro)
        if (m.testo.find("riga 3") != std::string::npos || m.testo.find("riga= 3") != std::string::npos)
            sulla_riga.push_back(m.tipo + ": " + m.testo);
    EXPECT_EQ(sulla_riga, std::vector<std::string>{"errore: rendim % riga 3: valore non numerico (abc)! "
                                                   "valori ammessi da 0 a 100"});
    EXPECT_TRUE(ui->messaggi("domanda").empty());
    EXPECT_EQ(num_pompe, 3);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->StringGrid1->item(3, 3)->text(), "abc");
}

// The curve file holds the points of the stored pump: a grid refused, or not stored, leaves
// the file as it was, and reopening the pump shows the stored points; a grid stored replaces
// them.
TEST_F(FormGrigliaInput, FileDelleCurveSoloConLaPompaArchiviata) {
    const struct {
        const char* caso;
        const char* cella_3_3;
        bool archivia;
        const char* riletta;  // row 3 column 3 when the pump is reopened
    } casi[] = {
        {"cella rifiutata", "abc", true, "60"},
        {"rendimento fuori dai limiti", "600", true, "60"},
        {"archiviazione rifiutata", "61", false, "60"},
        {"archiviata", "61", true, "61"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // pump 4 stored from the sample, reopened, one cell changed, accepted
        const std::string stored = archivia_e_riapri_pompa_4();
        ASSERT_EQ(cella(3, 3), "60");
        form->StringGrid1->item(3, 3)->setText(c.cella_3_3);
        ui->risposte_si_no.push_back(c.archivia);
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        if (std::string(c.riletta) == "60") {
            EXPECT_EQ(cartella.leggi("pompa_  4.pom"), stored);
        }

        delete form.data();
        pompa_corrente = pompe[4];
        form = new Tgriglia_input();
        form->inizia(1024, 768);
        EXPECT_EQ(cella(3, 3), c.riletta);
        ui->risposte_si_no.clear();
    }
}

// The archive cannot be written after "Yes": the error is shown, the form stays open with
// what was typed, and the curve file is as it was before (a new pump's one is removed).
TEST_F(FormGrigliaInput, ArchivioNonScrivibileLasciaLaFormEIlFileDelleCurveComeEra) {
    for (const bool nuova : {true, false}) {
        SCOPED_TRACE(nuova ? "pompa nuova" : "pompa modificata");
        std::filesystem::remove_all(cartella / "pompe.txt");
        std::filesystem::remove(cartella / "pompa_  4.pom");
        std::string prima;
        if (nuova) {
            nuova_pompa_dall_esempio();
        } else {
            prima = archivia_e_riapri_pompa_4();
            ASSERT_EQ(num_pompe, 4);
        }
        const auto pompe_prima = num_pompe;
        form->StringGrid1->item(3, 3)->setText("61");
        ui->registro.clear();
        // the archive cannot be replaced
        std::filesystem::remove(cartella / "pompe.txt");
        std::filesystem::create_directory(cartella / "pompe.txt");
        ui->risposte_si_no.push_back(true);
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);

        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(cella(3, 3), "61");
        EXPECT_EQ(ui->messaggi("errore").size(), 1u);
        EXPECT_EQ(num_pompe, pompe_prima);
        if (nuova)
            EXPECT_FALSE(std::filesystem::exists(cartella / "pompa_  4.pom"));
        else
            EXPECT_EQ(cartella.leggi("pompa_  4.pom"), prima);
    }
}

// A curve file that is there but cannot be read could not be put back: nothing is stored,
// the file is left as it is and the form stays open with what was typed.
TEST_F(FormGrigliaInput, FileDelleCurveIlleggibileNonToccato) {
    archivia_e_riapri_pompa_4();
    const std::string archivio = cartella.leggi("pompe.txt");
    std::filesystem::remove(cartella / "pompa_  4.pom");
    std::filesystem::create_directory(cartella / "pompa_  4.pom");
    form->StringGrid1->item(3, 3)->setText("61");
    ui->registro.clear();
    ui->risposte_si_no.push_back(true);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);

    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(cella(3, 3), "61");
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("pompa_  4.pom"), std::string::npos)
        << ui->messaggi("errore")[0];
    EXPECT_TRUE(std::filesystem::is_directory(cartella / "pompa_  4.pom"));
    EXPECT_EQ(cartella.leggi("pompe.txt"), archivio);
}
