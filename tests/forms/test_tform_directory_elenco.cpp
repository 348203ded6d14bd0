// The project list of a folder as the user drives it: the tree's folder gives the table, a
// line chosen there is opened, calculated, added to the favourites; the table is saved.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "input/disegno.h"
#include "shell/forms/tform_directory.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// The archive and example folders are pointed at a temporary data folder for each test and
// restored afterwards. progetti_ holds the one project the table lists.
class FormElencoProgetti : public ::testing::Test {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        archivi_ = cartella_archivi;
        esempi_ = cartella_esempi;
        cartella_archivi = dati_.percorso();
        cartella_esempi = dati_.percorso();
        // A minimal project file: its rami=4 and testi=1 are the two counts that show up in the
        // table line.
        progetti_.scrivi("b_idro.rete", "IDRO\nrami=4\ntesti=1\nimmagini=0\nrettangoli=0\n");
    }
    void TearDown() override {
        cartella_archivi = archivi_;
        cartella_esempi = esempi_;
    }
    static std::vector<std::string> righe(const QListWidget* l) {
        std::vector<std::string> r;
        for (int i = 0; i < l->count(); ++i) r.push_back(l->item(i)->text().toStdString());
        return r;
    }
    // Clicks the centre of the row's rectangle in the viewport, as a user would, so the form's
    // selection handling runs.
    static void clic_riga(QListWidget* l, int riga) {
        const QRect r = l->visualItemRect(l->item(riga));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    QString cartella() const { return QString::fromStdString(progetti_.percorso().string()); }

    test::ui_registrata ui_;
    test::cartella_temporanea dati_, progetti_;
    fs::path archivi_, esempi_;
};

}  // namespace

TEST_F(FormElencoProgetti, TabellaScelteEPreferiti) {
    Tform_directory form(1, cartella());
    form.inizia(1024, 768);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Elenco progetti sul disco");
    EXPECT_TRUE(form.ListBox1->isVisible());
    EXPECT_TRUE(form.BitBtn5->isVisible());
    // Before any folder is chosen, the list holds only two hint lines.
    EXPECT_EQ(righe(form.ListBox1),
              (std::vector<std::string>{"doppio clic sulla directory per visualizzare",
                                        "doppio click sulla cartella per visualizzare elenco progetti"}));

    // nothing chosen: "Esegui", "Aggiungi a preferiti" and "Apri" do nothing
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    // With no project chosen, these buttons show no message, write no favourites file and leave
    // the form open.
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    QTest::mouseClick(form.BitBtn4, Qt::LeftButton);
    EXPECT_TRUE(ui_->registro.empty());
    EXPECT_FALSE(fs::exists(dati_ / "elenco_file.txt"));
    EXPECT_TRUE(form.isVisible());

    // These are set before reading the folder and checked afterwards: filling the table from the
    // projects leaves the loaded network as it was.
    dati_generali.tipo_rete = 8;
    num_linee = 0;
    ASSERT_TRUE(form.vai_cartella(cartella()));
    EXPECT_EQ(form.windowTitle(), "cartella selezionata:" + cartella());
    const std::vector<std::string> tabella = righe(form.ListBox1);
    // Three rows: the summary, the column heading and one line for the single project.
    ASSERT_EQ(tabella.size(), 3u);
    EXPECT_EQ(tabella[0], "trovati :   1 progetti su:" + progetti_.percorso().string());
    // The name is padded to 41 characters; from column 53 the line holds the kind, 4 branches and
    // 1 text.
    EXPECT_EQ(tabella[2].substr(0, 41), "b_idro.rete" + std::string(30, ' '));
    EXPECT_EQ(tabella[2].substr(53), "idrosanitaria     4      1   ");
    EXPECT_EQ(dati_generali.tipo_rete, 8);
    EXPECT_EQ(num_linee, 0);

    // the heading chooses nothing; the project line does
    clic_riga(form.ListBox1, 1);
    EXPECT_TRUE(form.progetto_selezionato.empty());
    clic_riga(form.ListBox1, 2);
    const std::string progetto = (progetti_ / "b_idro.rete").string();
    EXPECT_EQ(form.progetto_selezionato, progetto);
    EXPECT_EQ(form.windowTitle().toStdString(), progetto);
    // Two clicks append the same path twice, so the favourites file keeps duplicates.
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(dati_.leggi("elenco_file.txt"), progetto + "\n" + progetto + "\n");

    // the table saved as it is shown
    QTest::mouseClick(form.BitBtn5, Qt::LeftButton);
    const std::string salvata = dati_.leggi("elenco_esempi.txt");
    EXPECT_EQ(salvata, tabella[0] + "\n" + tabella[1] + "\n" + tabella[2] + "\n");

    // "Apri" closes the form with the project to open
    QTest::mouseClick(form.BitBtn4, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.progetto_da_aprire(), progetto);
}

// "Esegui" calculates the chosen file: one that vanished meanwhile is reported.
TEST_F(FormElencoProgetti, EseguiCalcolaIlProgettoScelto) {
    Tform_directory form(1, cartella());
    form.inizia(1024, 768);
    form.show();
    ASSERT_TRUE(form.vai_cartella(cartella()));
    clic_riga(form.ListBox1, 2);
    // The file is removed after it was chosen, so Esegui meets a file that no longer exists and
    // must name it in a message.
    fs::remove(progetti_ / "b_idro.rete");
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(ui_->registro.empty());
    bool citato = false;
    for (const auto& m : ui_->registro) citato |= m.testo.find("b_idro.rete") != std::string::npos;
    EXPECT_TRUE(citato);
}

// A folder without projects gives an empty table; folder mode shows no table at all.
TEST_F(FormElencoProgetti, CartellaVuotaEModoCartella) {
    test::cartella_temporanea vuota;
    Tform_directory form(1, cartella());
    form.inizia(1024, 768);
    // An empty folder is still accepted, but the table then has no rows at all, not even the
    // summary.
    ASSERT_TRUE(form.vai_cartella(QString::fromStdString(vuota.percorso().string())));
    EXPECT_EQ(form.ListBox1->count(), 0);

    // Mode 2 hides the table and its save button, and cartella() gives back the folder passed to
    // the constructor.
    Tform_directory cartelle(2, cartella());
    cartelle.inizia(1024, 768);
    cartelle.show();
    EXPECT_FALSE(cartelle.ListBox1->isVisible());
    EXPECT_FALSE(cartelle.BitBtn5->isVisible());
    EXPECT_EQ(cartelle.cartella(), cartella());
}
