// The water pipe calculator form: layout for two screens, lists, criterion texts, picks,
// the operations through its buttons with the set-up after each, the error paths, and the
// menu item that opens it by name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/visore.h"
#include "components/fluidi.h"
#include "components/tubazioni.h"
#include "platform/qt/interfaccia_qt.h"
#include "shell/forms/collegamenti_forms.h"
#include "shell/forms/tprincip.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "tools/forms/ttith2o.h"

using namespace idraven;

namespace {

// SetUp reads the pipe series and pipes from the archives next to the executable, clears the
// calculator and opens the form laid out for 1024x768. TearDown deletes the form and puts back the
// pipe tables, fluid properties and calculator, because the tests change them.
class FormTubiAcqua : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        progetto_pulito::SetUp();
        const auto archivi = test::cartella_eseguibile() / "archivi";
        leggi_serietubi(archivi / "serietubi.txt");
        leggi_tubazioni(archivi / "tubazioni_nuovo.txt");
        calcolatore_tubi = tcalcolatore_tubi{};
        form = new TTITH2O();
        form->show();
        form->inizia(1024, 768);
    }
    void TearDown() override {
        // If the form has already been destroyed, the QPointer gives null and the delete does
        // nothing.
        delete form.data();
        // Puts back the copies the private members took when the fixture was built, undoing edits
        // such as the cleared pipe 700 and series 41 in the error test.
        tubi = tubi_;
        num_tubi = num_tubi_;
        serie_tubi = serie_;
        viscosita = viscosita_;
        densita = densita_;
        num_righe_pagina = 0;
        calcolatore_tubi = tcalcolatore_tubi{};
        progetto_pulito::TearDown();
    }

    // Scrolls the row into view first, so that its visual rectangle lies inside the viewport and
    // the click at its centre picks it as a user's click would.
    static void clicca_riga(QListWidget* lista, int riga) {
        QListWidgetItem* voce = lista->item(riga);
        lista->scrollToItem(voce);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(voce).center());
    }
    // Criteria are counted from 1 and the group's button ids from 0, so criterion 2 clicks button
    // 1.
    void clicca_criterio(int criterio) {
        QTest::mouseClick(form->voci_RadioGroup1->button(criterio - 1), Qt::LeftButton);
    }
    // Counts the viewer pages the recording interface logged.
    std::size_t viste() {
        std::size_t n = 0;
        for (const auto& i : ui->registro) n += i.tipo == "visore";
        return n;
    }

    test::ui_registrata ui;
    QPointer<TTITH2O> form;

private:
    // Taken when the fixture is built, before SetUp reads the archives over these globals.
    vettore<ttubo, max_tubi> tubi_ = tubi;
    std::int16_t num_tubi_ = num_tubi;
    vettore<tserie_tubi, 100, 0> serie_ = serie_tubi;
    double viscosita_ = viscosita;
    double densita_ = densita;
};

}  // namespace

TEST_F(FormTubiAcqua, DisposizionePerDueSchermi) {
    for (const QSize schermo : {QSize(1024, 768), QSize(1280, 1024)}) {
        const int SW = schermo.width();
        const int SH = schermo.height();
        form->disponi(SW, SH);
        EXPECT_EQ(form->geometry(), QRect(0, 0, SW, SH));
        // Column width is 20% of the screen and row height 5%, truncated: 204 and 38 at 1024x768,
        // 256 and 51 at 1280x1024.
        const int largo = static_cast<int>(0.2 * SW);
        const int alto = static_cast<int>(0.05 * SH);
        // labels in a column from the top left, each box to its right with the same size
        EXPECT_EQ(form->Label1->geometry(), QRect(0, 0, largo, alto));
        EXPECT_EQ(form->Edit1->geometry(), QRect(largo, 0, largo, alto));
        // Edit6 is the sixth box, so its top is five rows down.
        EXPECT_EQ(form->Edit6->geometry(), QRect(largo, 5 * alto, largo, alto));
        // the group under the last label, the buttons to its right
        EXPECT_EQ(form->RadioGroup1->geometry().topLeft(), QPoint(0, 6 * alto));
        EXPECT_EQ(form->BitBtn4->geometry().topLeft(), QPoint(largo, 6 * alto));
        // the pipe list twice a label wide and six labels high, right of the boxes
        EXPECT_EQ(form->ListBox1->geometry().size(), QSize(2 * largo, 6 * alto));
        EXPECT_EQ(form->ListBox1->x(), 2 * largo);
        EXPECT_GE(form->ListBox2->y(), form->ListBox1->geometry().bottom());
        EXPECT_GE(form->Label8->y(), form->ListBox2->geometry().bottom());
        // Every direct child must fit inside the screen rectangle for both sizes.
        for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(QRect(0, 0, SW, SH).contains(w->geometry())) << w->objectName().toStdString() << SW;
    }
}

TEST_F(FormTubiAcqua, ImpostazioneElenchiECriterio) {
    EXPECT_EQ(form->windowTitle(), "CALCOLO tubi acqua");
    // The archives list 700 pipes and 42 series.
    ASSERT_EQ(form->ListBox1->count(), 700);
    EXPECT_EQ(form->ListBox1->item(60)->text(), "Acciaio nero EN 10255 serie me  diam=DN25 33,7x3,2  ");
    ASSERT_EQ(form->ListBox2->count(), 42);
    // The series list is off by one: row 7 shows serie_tubi[8], so row r is series r + 1.
    EXPECT_EQ(form->ListBox2->item(7)->text(), QString::fromStdString(serie_tubi[8].nome.str()));
    // the roughness of the pipe the verification computes with; the box is not typed into
    ASSERT_GT(calcolatore_tubi.tubo_scelto, 0);
    // The box holds the roughness of the chosen pipe's series, written 10 wide with one decimal.
    EXPECT_EQ(form->Edit6->text().toStdString(),
              str_reale(serie_tubi[tubi[calcolatore_tubi.tubo_scelto].serie].rugosita, 10, 1));
    EXPECT_TRUE(form->Edit6->isReadOnly());
    EXPECT_EQ(form->criterio(), 1);
    EXPECT_EQ(form->Label2->text(), "Perd amm[Pa/m]");
    EXPECT_EQ(form->Edit2->text(), "300");

    clicca_criterio(2);
    EXPECT_EQ(form->Label2->text(), "vel amm[m/s]");
    EXPECT_EQ(form->Edit2->text(), "1");
    // The calculator takes the value the velocity criterion puts in the box.
    EXPECT_EQ(calcolatore_tubi.ammissibile, 1);
    clicca_criterio(1);
    EXPECT_EQ(form->Label2->text(), "Perd amm[Pa/m]");
    EXPECT_EQ(form->Edit2->text(), "300");

    // picks: row + 1 is the code; the roughness of the pick's series
    clicca_riga(form->ListBox1, 99);
    EXPECT_EQ(calcolatore_tubi.tubo_scelto, 100);
    // Pipe 100 belongs to a series with roughness 150, pipe 61 to one with 45.
    EXPECT_EQ(form->Edit6->text(), "     150.0");
    clicca_riga(form->ListBox1, 60);
    EXPECT_EQ(calcolatore_tubi.tubo_scelto, 61);
    EXPECT_EQ(form->Edit6->text(), "      45.0");
    // a series picked for the design leaves the roughness VERIFICA uses in the box
    clicca_riga(form->ListBox2, 8);
    EXPECT_EQ(calcolatore_tubi.serie_scelta, 9);
    EXPECT_EQ(form->Edit6->text(), "      45.0");

    // the set-up puts the criterion back, with its value
    clicca_criterio(2);
    // inizia restores criterion 1 with 300 Pa/m, pipe 100 and series 8, whatever was picked
    // before.
    form->inizia(1280, 1024);
    EXPECT_EQ(form->criterio(), 1);
    EXPECT_EQ(form->Edit2->text(), "300");
    EXPECT_EQ(calcolatore_tubi.tubo_scelto, 100);
    EXPECT_EQ(calcolatore_tubi.serie_scelta, 8);
}

TEST_F(FormTubiAcqua, OperazioniDaiPulsanti) {
    form->Edit1->setText("40");
    form->Edit3->setText("1");
    form->Edit5->setText("5");
    // A decimal comma is typed here and is accepted.
    form->Edit4->setText("1,5");
    clicca_riga(form->ListBox1, 60);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(viste(), 1u);
    EXPECT_EQ(righe_visore[17].str(), "PERDITA DI CARICO TOTALE IN Pa=     771.7");
    // the set-up followed the viewer
    EXPECT_EQ(calcolatore_tubi.tubo_scelto, 100);
    EXPECT_TRUE(form->isVisible());

    // design along series 6 within 1 m/s
    ui->svuota();
    clicca_criterio(2);
    // Row 5 is series 6.
    clicca_riga(form->ListBox2, 5);
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(viste(), 1u);
    // DN20 runs at 0.751 m/s
    EXPECT_EQ(righe_visore[1].str(), "TUBAZIONE selezionata    =DN20 26,9x2,6  ");
    EXPECT_EQ(righe_visore[15].str(), "velocita assegnata[m/s]    =       1.0");
    // The set-up after the design also puts back criterion 1 and its label.
    EXPECT_EQ(form->criterio(), 1);
    EXPECT_EQ(form->Label2->text(), "Perd amm[Pa/m]");
}

// Whatever was clicked last, the box shows the roughness the verification page prints.
TEST_F(FormTubiAcqua, RugositaDellaCasellaEQuellaDellaVerifica) {
    form->Edit1->setText("20");
    form->Edit3->setText("1");
    form->Edit5->setText("5");
    // Pipe 61 is picked before each series, so the box must read 45.0 whichever series row was
    // clicked after it.
    for (const int riga_serie : {8, 0, 20}) {
        clicca_riga(form->ListBox1, 60);
        clicca_riga(form->ListBox2, riga_serie);
        const std::string casella = form->Edit6->text().trimmed().toStdString();
        EXPECT_EQ(casella, "45.0") << riga_serie;
        ui->svuota();
        QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        ASSERT_EQ(viste(), 1u);
        std::string pagina;
        for (int i = 1; i <= num_righe_visore; ++i) {
            const std::string r = righe_visore[i].str();
            // "RUGOSITA ASSOLUTA=" is 18 characters long, so substr(18) keeps only the value; if
            // the line appears more than once the last one wins.
            if (r.starts_with("RUGOSITA ASSOLUTA=")) pagina = r.substr(18);
        }
        ASSERT_FALSE(pagina.empty());
        // Compared as numbers, because the page and the box pad the value differently.
        EXPECT_DOUBLE_EQ(std::stod(pagina), std::stod(casella)) << riga_serie;
    }
}

TEST_F(FormTubiAcqua, ErroriConIlFormAperto) {
    // Each case types one box, optionally picks a pipe row and a series row, presses one button,
    // and names the kind and text of the one message expected.
    struct caso {
        const char* nome;
        QLineEdit* casella;
        const char* testo;
        int riga_tubo;   // -1: none picked
        int riga_serie;  // -1: none picked
        QPushButton* pulsante;
        const char* tipo;
        const char* messaggio;
    };
    // Series 41 (row 40) gets no first pipe for the "limiti" case, and pipe 700 (row 699) is
    // cleared for the "tubo libero" case.
    serie_tubi[41].primo_tubo = 0;
    tubi[700] = ttubo{};
    const caso casi[] = {
        {"casella", form->Edit3, "uno", -1, -1, form->SpeedButton1, "errore",
         "portata mc/h :valore:uno illegale!"},
        {"temperatura", form->Edit1, "", -1, -1, form->BitBtn4, "errore",
         "temperatura acqua['C] :valore: illegale!"},
        {"tubo libero", nullptr, "", 699, -1, form->SpeedButton1, "informazione", "tubazione non definita!"},
        {"limiti", nullptr, "", -1, 40, form->BitBtn4, "informazione", "limiti non trovati!"},
        {"nessun tubo", form->Edit2, "0.0001", -1, 5, form->BitBtn4, "informazione",
         "nessuna tubazione secondo i criteri assegnati!"},
    };
    for (const caso& c : casi) {
        // Each case starts from a fresh set-up with valid temperature and flow, so only its own
        // box or pick is wrong.
        form->inizia(1024, 768);
        form->Edit1->setText("20");
        form->Edit3->setText("0.5");
        if (c.casella) c.casella->setText(c.testo);
        if (c.riga_tubo >= 0) clicca_riga(form->ListBox1, c.riga_tubo);
        if (c.riga_serie >= 0) clicca_riga(form->ListBox2, c.riga_serie);
        ui->svuota();
        QTest::mouseClick(c.pulsante, Qt::LeftButton);
        // Exactly one message of the expected kind, no viewer page, and the form still shown.
        EXPECT_EQ(ui->messaggi(c.tipo), std::vector<std::string>{c.messaggio}) << c.nome;
        EXPECT_EQ(viste(), 0u) << c.nome;
        EXPECT_TRUE(form->isVisible()) << c.nome;
        // the typed text stays in its box
        if (c.casella && c.casella != form->Edit2) {
            EXPECT_EQ(c.casella->text(), c.testo) << c.nome;
        }
    }
}

TEST_F(FormTubiAcqua, VoceDiMenuEFormPerNome) {
    // registra_forms_perdite registers both calculators under their class names.
    mappa_form forms;
    registra_forms_perdite(forms);
    EXPECT_EQ(forms.count("TTITH2O"), 1u);
    EXPECT_EQ(forms.count("TTITUNO"), 1u);

    Tprincip principale;
    // the two calculators come before the runs of the examples, in this order
    const QList<QAction*> utility = principale.UTILITY1->actions();
    // Gives the index of the first action with that text, or -1 when there is none.
    auto posizione = [&utility](const QString& testo) {
        for (qsizetype i = 0; i < utility.size(); ++i)
            if (utility[i]->text() == testo) return i;
        return qsizetype{-1};
    };
    const qsizetype acqua = posizione("Perdite di carico");
    ASSERT_GE(acqua, 0);
    EXPECT_EQ(posizione("perdite di carico canali"), acqua + 1);
    // The second calculator also comes before the extended examples item.
    EXPECT_LT(acqua + 1, utility.indexOf(principale.ESEMPI_ESTESI1));
    for (const char* voce : {"Perdite di carico", "perdite di carico canali"}) {
        QAction* azione = nullptr;
        for (QAction* a : principale.UTILITY1->actions())
            if (a->text() == voce) azione = a;
        ASSERT_NE(azione, nullptr) << voce;
        ui->svuota();
        azione->trigger();
        // Through the recording interface, triggering the item logs one "form" entry with the name
        // of the form it opens.
        EXPECT_EQ(ui->messaggi("form"),
                  std::vector<std::string>{std::string(voce) == "Perdite di carico" ? "TTITH2O" : "TTITUNO"});
    }

    // through the program's interface the name opens the form itself, modally
    interfaccia_qt qt;
    installa_interfaccia(&qt);
    QString aperto;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            aperto = w->objectName();
            w->close();
        }
    });
    EXPECT_TRUE(qt.mostra_form("TTITH2O"));
    // Puts the recording interface back before the checks, for the rest of the fixture.
    installa_interfaccia(&*ui);
    EXPECT_EQ(aperto, "TTITH2O");
}
