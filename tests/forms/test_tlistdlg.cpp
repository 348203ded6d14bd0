// The universal chooser driven offscreen: a click chooses and closes, the exit button and
// the close box choose nothing, the header of the recent projects keeps the list open, the
// pump connection buttons, and the chooser reached through the user interface.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "base/modello_rete.h"
#include "cad/supercad.h"
#include "components/fluidi.h"
#include "components/parametri_scelta.h"
#include "components/pompe.h"
#include "editors/forms/tlistdlg.h"
#include "input/comandi_testo.h"
#include "platform/qt/interfaccia_qt.h"
#include "shell/elencoprogetti.h"

using namespace idraven;

namespace {

// Fixture that sets up three fluids, the second with no name, and clears the choice globals and
// the command field. Every global that the tests change is saved at construction, before SetUp
// runs, and restored in TearDown.
class TListDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        num_fluidi = 3;
        fluidi[1].nome = "ACQUA";
        // An empty name gives the fluid no row, so row 0 is fluid 1 and row 1 is fluid 3.
        fluidi[2].nome = "";
        fluidi[3].nome = "GASOLIO";
        scelta_annullata = 0;
        indice_preselezionato = 0;
        campo_comando_2.svuota();
    }
    void TearDown() override {
        fluidi = s_fluidi;
        num_fluidi = s_num;
        num_pompe = s_pompe;
        dati_generali = s_dati;
        modo_cad = s_modo;
        progetti_recenti = s_recenti;
        scelta_annullata = 0;
        indice_preselezionato = 0;
        campo_comando_2.svuota();
    }
    // Clicks the centre of a row in the viewport, so the dialog's click handler runs and can close
    // it.
    static void clicca_riga(TListDlg& d, int riga) {
        QListWidgetItem* voce = d.srclist->item(riga);
        ASSERT_NE(voce, nullptr);
        QTest::mouseClick(d.srclist->viewport(), Qt::LeftButton, {},
                          d.srclist->visualItemRect(voce).center());
    }

private:
    decltype(fluidi) s_fluidi = fluidi;
    std::int16_t s_num = num_fluidi;
    std::int16_t s_pompe = num_pompe;
    tdati_generali s_dati = dati_generali;
    std::uint8_t s_modo = modo_cad;
    tprogetti_recenti s_recenti = progetti_recenti;
};

}  // namespace

TEST_F(TListDlgTest, UnClicSceglieIlRecordEChiude) {
    tipo_scelta = 1;
    TListDlg d;
    d.show();
    EXPECT_EQ(d.srclabel->text(), "Scelta fluido");
    EXPECT_EQ(d.windowTitle(), "clicca sul componente per scegliere");
    ASSERT_EQ(d.srclist->count(), 2);
    // Row 1 is fluid 3, because fluid 2 has no row.
    clicca_riga(d, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(indice_scelto, 3);  // the unnamed fluid 2 has no row
    EXPECT_EQ(scelta_annullata, 0);
}

TEST_F(TListDlgTest, UscitaEChiusuraDallaCorniceNonScelgono) {
    tipo_scelta = 1;
    // A preselected index only highlights its row; the dialog stays open until it gets a click or
    // is closed.
    indice_preselezionato = 3;
    {
        TListDlg d;
        d.show();
        EXPECT_EQ(d.srclist->currentRow(), 1);  // selected, not chosen
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        // Leaving through BitBtn1 sets the chosen index to 0 and the cancel flag to 1.
        EXPECT_EQ(indice_scelto, 0);
        EXPECT_EQ(scelta_annullata, 1);
    }
    scelta_annullata = 0;
    indice_preselezionato = 0;
    indice_scelto = 3;  // left by an earlier use
    TListDlg d;
    d.show();
    d.close();
    EXPECT_FALSE(d.isVisible());
    // Closing from the frame also clears the value left by the earlier use.
    EXPECT_EQ(indice_scelto, 0);
    EXPECT_EQ(scelta_annullata, 1);
}

TEST_F(TListDlgTest, IntestazioneDeiRecentiNonChiude) {
    progetti_recenti = {};
    // One recent project gives two rows: a header in row 0 and the project in row 1.
    imposta_progetto_recente(1, "/progetti/a", "12/12/2026 10:30:15", 2, 10);
    progetti_recenti.numero = 1;
    tipo_scelta = 101;
    TListDlg d;
    d.show();
    ASSERT_EQ(d.srclist->count(), 2);
    clicca_riga(d, 0);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(indice_scelto, 0);
    clicca_riga(d, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(indice_scelto, 1);
}

TEST_F(TListDlgTest, PompaCollegamentoDaiPulsanti) {
    num_pompe = 2;
    modo_cad = 0;
    // Choice 7 with two pumps and modo_cad 0 shows the connection radio group and BitBtn3.
    tipo_scelta = 7;
    TListDlg d;
    d.show();
    EXPECT_TRUE(d.RadioGroup1->isVisibleTo(&d));
    EXPECT_TRUE(d.BitBtn3->isVisibleTo(&d));
    EXPECT_EQ(d.collegamento(), 0);
    EXPECT_EQ(d.SpinEdit1->text(), "1");
    // Each connection button sets its own default in the spin field, 50 for button 3 and 2 for
    // button 2, and button 3 also relabels the field as a percentage.
    QTest::mouseClick(d.voci_RadioGroup1->button(3), Qt::LeftButton);
    EXPECT_EQ(d.SpinEdit1->text(), "50");
    EXPECT_EQ(d.Label1->text(), "%percentuale giri");
    QTest::mouseClick(d.voci_RadioGroup1->button(2), Qt::LeftButton);
    EXPECT_EQ(d.SpinEdit1->text(), "2");
    d.SpinEdit1->setText("3");
    // The typed value followed by "S" goes into the second command field, and clicking row 1
    // chooses pump 2.
    clicca_riga(d, 1);
    EXPECT_EQ(campo_comando_2.str(), "3S");
    EXPECT_EQ(indice_scelto, 2);
}

// Through the services: the chooser's value, and 0 when its close box shuts it.
TEST_F(TListDlgTest, SceltaDallInterfaccia) {
    interfaccia_qt qt;
    // With the Qt interface installed, ui() shows the dialog modally; it is uninstalled at the end
    // so that later tests do not reach it.
    installa_interfaccia(&qt);
    dati_generali.tipo_rete = 12;
    // The timer fires inside the modal loop; for list 100 on network type 12, row 2 stands for
    // command 19.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TListDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->srclabel->text(), "tutti i  comandi ");
        clicca_riga(*d, 2);
    });
    EXPECT_EQ(ui().scegli_da_lista(100), 19);
    QTimer::singleShot(0, [] {
        if (QWidget* d = QApplication::activeModalWidget()) d->close();
    });
    EXPECT_EQ(ui().scegli_da_lista(1), 0);
    EXPECT_EQ(scelta_annullata, 1);
    installa_interfaccia(nullptr);
}
