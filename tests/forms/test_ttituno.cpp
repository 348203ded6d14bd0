// The air duct calculator form: layout for two screens, the duct list, the roughness box,
// the criterion texts, the operations through its buttons with the set-up after each, and
// the error paths.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/visore.h"
#include "components/canali.h"
#include "components/fluidi.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "tools/forms/ttituno.h"

using namespace idraven;

namespace {

// SetUp reads the ducts from sistema/wcanali.txt next to the executable, clears the duct
// calculator and opens the form laid out for 1024x768. TearDown deletes the form and puts back the
// duct table, altitude, fluid properties and calculator, which the tests change.
class FormCanaliAria : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        progetto_pulito::SetUp();
        leggi_wcanali(test::cartella_eseguibile() / "sistema" / "wcanali.txt");
        calcolatore_canali = tcalcolatore_canali{};
        form = new TTITUNO();
        form->show();
        form->inizia(1024, 768);
    }
    void TearDown() override {
        // If the form has already been destroyed, the QPointer gives null and the delete does
        // nothing.
        delete form.data();
        canali = canali_;
        num_canali = num_canali_;
        quota_aria = quota_;
        viscosita = viscosita_;
        densita = densita_;
        num_righe_pagina = 0;
        calcolatore_canali = tcalcolatore_canali{};
        progetto_pulito::TearDown();
    }

    // Scrolls the row into view first, so the click at the centre of its visual rectangle lands
    // inside the viewport.
    static void clicca_riga(QListWidget* lista, int riga) {
        QListWidgetItem* voce = lista->item(riga);
        lista->scrollToItem(voce);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(voce).center());
    }
    // Items are counted from 1 and the group's button ids from 0, so item 2 clicks button 1.
    void clicca(QButtonGroup* gruppo, int voce) {
        QTest::mouseClick(gruppo->button(voce - 1), Qt::LeftButton);
    }
    std::size_t viste() {
        std::size_t n = 0;
        for (const auto& i : ui->registro) n += i.tipo == "visore";
        return n;
    }

    test::ui_registrata ui;
    QPointer<TTITUNO> form;

private:
    // Taken when the fixture is built, before SetUp reads wcanali.txt over these globals.
    vettore<tcanale, max_canali> canali_ = canali;
    std::int16_t num_canali_ = num_canali;
    double quota_ = quota_aria;
    double viscosita_ = viscosita;
    double densita_ = densita;
};

}  // namespace

TEST_F(FormCanaliAria, DisposizionePerDueSchermi) {
    for (const QSize schermo : {QSize(1024, 768), QSize(1280, 1024)}) {
        const int SW = schermo.width();
        const int SH = schermo.height();
        form->disponi(SW, SH);
        EXPECT_EQ(form->geometry(), QRect(0, 0, SW, SH));
        const QRect tutto(0, 0, SW, SH);
        // Every direct child must fit inside the screen rectangle for both sizes.
        for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(tutto.contains(w->geometry())) << w->objectName().toStdString() << SW;
        // boxes, groups, buttons and the list do not cover one another
        const QWidget* zone[] = {form->Edit8, form->RadioGroup1, form->RadioGroup2, form->BitBtn2,
                                 form->ListBox1};
        // Every ordered pair of different zones is tested, so five zones give 20 checks.
        for (const QWidget* a : zone)
            for (const QWidget* b : zone)
                if (a != b) {
                    EXPECT_FALSE(a->geometry().intersects(b->geometry())) << SW;
                }
        // Button geometry is relative to the group box, so it is compared with the group's own
        // rect and not with its geometry.
        for (QAbstractButton* voce : form->voci_RadioGroup1->buttons())
            EXPECT_TRUE(form->RadioGroup1->rect().contains(voce->geometry())) << SW;
    }
}

TEST_F(FormCanaliAria, ImpostazioneElencoECriteri) {
    EXPECT_EQ(form->windowTitle(), "CALCOLO tubi acqua");
    // The duct file gives 631 entries; row 13 is the round duct D=250.
    ASSERT_EQ(form->ListBox1->count(), 631);
    EXPECT_EQ(form->ListBox1->item(13)->text(), "D=250");
    EXPECT_EQ(form->Edit6->text(), "     250.0");
    EXPECT_EQ(form->Label2->text(), "Perd amm[Pa/m]");
    EXPECT_EQ(form->Edit2->text(), "0.8");
    EXPECT_EQ(form->criterio(), 1);
    EXPECT_EQ(form->famiglia(), 1);
    // At set-up the chosen duct code is 10.
    EXPECT_EQ(calcolatore_canali.canale_scelto, 10);

    clicca(form->voci_RadioGroup1, 2);
    EXPECT_EQ(form->Label2->text(), "vel amm[m/s]");
    EXPECT_EQ(form->Edit2->text(), "1");
    // the static regain keeps the label and the value
    form->Edit2->setText("12");
    clicca(form->voci_RadioGroup1, 3);
    EXPECT_EQ(form->Label2->text(), "vel amm[m/s]");
    EXPECT_EQ(form->Edit2->text(), "12");
    EXPECT_EQ(calcolatore_canali.criterio, 3);
    // Going back to criterion 1 restores the 0.8 Pa/m default.
    clicca(form->voci_RadioGroup1, 1);
    EXPECT_EQ(form->Label2->text(), "Perd amm[Pa/m]");
    EXPECT_EQ(form->Edit2->text(), "0.8");
    clicca(form->voci_RadioGroup2, 2);
    EXPECT_EQ(calcolatore_canali.famiglia, 2);

    // a pick: row + 1, and the roughness box shows the calculator's again
    form->Edit6->setText("abc");
    clicca_riga(form->ListBox1, 13);
    EXPECT_EQ(calcolatore_canali.canale_scelto, 14);
    EXPECT_EQ(form->Edit6->text(), "     250.0");

    clicca(form->voci_RadioGroup1, 2);
    form->inizia(1280, 1024);
    EXPECT_EQ(form->criterio(), 1);
    EXPECT_EQ(form->Edit2->text(), "0.8");
    EXPECT_EQ(form->famiglia(), 1);
    EXPECT_EQ(calcolatore_canali.canale_scelto, 10);
}

TEST_F(FormCanaliAria, OperazioniDaiPulsanti) {
    // The roughness is typed again after the pick, because the pick writes the calculator's value
    // into the box; the second "250,0" is the one the verification reads.
    form->Edit3->setText("1000");
    form->Edit6->setText("250,0");
    clicca_riga(form->ListBox1, 13);
    form->Edit6->setText("250,0");
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(viste(), 1u);
    EXPECT_EQ(righe_visore[14].str(), "PERDITA DI CARICO TOTALE[Pa]     :    17.203");
    // The page prints the roughness as typed, with its comma.
    EXPECT_EQ(righe_visore[11].str(), "RUGOSITA ASSOLUTA          :250,0");
    // the set-up followed: the box shows the roughness read, 10 wide
    EXPECT_EQ(form->Edit6->text(), "     250.0");
    // The set-up after the viewer brings back duct 10.
    EXPECT_EQ(calcolatore_canali.canale_scelto, 10);
    EXPECT_TRUE(form->isVisible());

    // the velocity design with the defaults: the first viewer empty, then the page
    ui->svuota();
    form->Edit3->setText("6000");
    clicca(form->voci_RadioGroup1, 2);
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    // The velocity design at 6000 m³/h opens the viewer twice; the page checked is the last one,
    // with duct D=1600.
    EXPECT_EQ(viste(), 2u);
    EXPECT_EQ(righe_visore[1].str(), "TUBAZIONE selezionata =D=1600");
    EXPECT_EQ(righe_visore[14].str(), "velocita assegnata[m/s]=     1.000");
    // After the design the set-up puts criterion 1 back.
    EXPECT_EQ(form->criterio(), 1);

    // the rectangular candidates: 20 lines and no error
    ui->svuota();
    // Family 2 gives one viewer page of 20 lines and no message of either kind.
    clicca(form->voci_RadioGroup2, 2);
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(viste(), 1u);
    EXPECT_EQ(num_righe_visore, 20);
    EXPECT_TRUE(ui->messaggi("errore").empty());
    EXPECT_TRUE(ui->messaggi("informazione").empty());
}

TEST_F(FormCanaliAria, ErroriConIlFormAperto) {
    struct caso {
        const char* nome;
        QLineEdit* casella;
        const char* testo;
        QPushButton* pulsante;
        const char* tipo;
        const char* messaggio;
    };
    // Every case types into a box, so the loop sets the box with no null check.
    const caso casi[] = {
        {"portata", form->Edit3, "6000 mc", form->SpeedButton1, "errore",
         "portata mc/h :valore:6000 mc illegale!"},
        {"tolleranza", form->Edit7, "trenta", form->BitBtn4, "errore",
         "tolleranza % :valore:trenta illegale!"},
        // out of range: the field and its range named
        {"aria a -250 C", form->Edit1, "-250", form->SpeedButton1, "errore",
         "valore fuori intervallo nel campo \"temperatura aria['C]\": -250; intervallo ammesso: da -50 a 60. "
         "Nessun calcolo eseguito."},
        {"lunghezza 0", form->Edit5, "0", form->BitBtn4, "errore",
         "valore fuori intervallo nel campo \"LUNGHEZZA[M]\": 0; intervallo ammesso: da 0 (escluso) a "
         "100000. Nessun "
         "calcolo eseguito."},
        {"tolleranza 0", form->Edit7, "0", form->BitBtn4, "errore",
         "valore fuori intervallo nel campo \"tolleranza %\": 0; intervallo ammesso: da 0 (escluso) a 100. "
         "Nessun calcolo eseguito."},
    };
    for (const caso& c : casi) {
        // Each case starts from a fresh set-up with valid temperature 20, flow 6000, length 10 and
        // tolerance 30, and then breaks one box.
        form->inizia(1024, 768);
        form->Edit1->setText("20");
        form->Edit3->setText("6000");
        form->Edit5->setText("10");
        form->Edit7->setText("30");
        c.casella->setText(c.testo);
        ui->svuota();
        QTest::mouseClick(c.pulsante, Qt::LeftButton);
        // Exactly one message of the expected kind, and the form is still shown.
        EXPECT_EQ(ui->messaggi(c.tipo), std::vector<std::string>{c.messaggio}) << c.nome;
        EXPECT_TRUE(form->isVisible()) << c.nome;
        // the typed text stays in its box
        EXPECT_EQ(c.casella->text(), c.testo) << c.nome;
    }
}
