// The element-data dialog: its layout for two screens, the list symbol of the list rows, and
// a user who picks a hydrant, types its elevation, clicks its status and confirms, or
// leaves by "&Annulla", Esc or the close box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "base/interfaccia_utente.h"
#include "cad/forms/tchiedodati.h"
#include "cad/input_dalgrafico.h"
#include "components/erogatori.h"
#include "components/parametri_scelta.h"
#include "components/radiatori.h"
#include "input/comandi_testo.h"
#include "platform/qt/interfaccia_qt.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

class FormDatiElemento : public ::testing::Test {
protected:
    void SetUp() override {
        num_idranti_ = num_idranti;
        num_idranti = 2;
        idranti[2].des = "UNI 45 lancia 12 mm";
        azzera_campi_comando();
        scelta_annullata = 0;
    }
    void TearDown() override {
        if (form) delete form.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        num_idranti = num_idranti_;
        azzera_campi_comando();
    }
    void apri(std::uint16_t tipo) {
        tipo_elemento = tipo;
        form = new Tchiedodati();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void clicca(int riga, int colonna) {
        QTableWidget* g = form->StringGrid1;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualItemRect(g->item(riga, colonna)).center());
    }
    QString cella(int riga) const { return form->StringGrid1->item(riga, 1)->text(); }

    test::ui_registrata ui;
    QPointer<Tchiedodati> form;
    std::int16_t num_idranti_ = 0;
};

}  // namespace

TEST_F(FormDatiElemento, DisposizionePerDueSchermi) {
    apri(1);
    struct caso {
        int W, H;
        int colonna0, colonna1, riga, bottone_w, bottone_h, carattere_aiuto;
    };
    const caso casi[] = {
        {1024, 768, 307, 204, 38, 153, 57, 12},
        {1280, 1024, 384, 256, 51, 192, 76, 14},
    };
    for (const caso& c : casi) {
        form->disponi(c.W, c.H);
        QTableWidget* g = form->StringGrid1;
        EXPECT_EQ(g->columnWidth(0), c.colonna0) << c.W;
        EXPECT_EQ(g->columnWidth(1), c.colonna1) << c.W;
        for (int r = 0; r < 4; ++r) EXPECT_EQ(g->rowHeight(r), c.riga) << c.W;
        const int alto_griglia = 4 * c.riga + 20;
        EXPECT_EQ(g->geometry(), QRect(1, 1, c.colonna0 + c.colonna1, alto_griglia)) << c.W;
        EXPECT_EQ(form->Label1->y(), 1 + alto_griglia + 5);
        EXPECT_EQ(form->Label1->font().pointSize(), c.carattere_aiuto);
        EXPECT_EQ(form->BitBtn1->geometry(),
                  QRect(1, form->Label1->geometry().bottom() + 6, c.bottone_w, c.bottone_h));
        EXPECT_EQ(form->BitBtn2->geometry(), form->BitBtn1->geometry().translated(c.bottone_w + 5, 0));
        EXPECT_EQ(form->size(), QSize(c.colonna0 + c.colonna1 + 10,
                                      alto_griglia + c.bottone_h + static_cast<int>(1.9 * c.bottone_h)));
        EXPECT_LE(form->BitBtn1->geometry().bottom(), form->height());
    }
    EXPECT_EQ(form->StringGrid1->font().family(), "Liberation Serif");
    EXPECT_EQ(form->StringGrid1->font().pointSize(), 14);
    EXPECT_EQ(form->BitBtn1->text(), "conferma");
    EXPECT_EQ(form->BitBtn2->text(), "&Annulla");
    EXPECT_EQ(form->windowTitle(),
              "nella riga dove compare il simbolo di lista cliccare sulla colonna di sinistra per variare");

    // labels in column 0; the list symbol on the radiator row only
    QStringList etichette;
    for (int r = 0; r < 4; ++r) etichette << form->StringGrid1->item(r, 0)->text();
    EXPECT_EQ(etichette, QStringList({"FABBISOGNO TERMICO[W]", "      RADIATORE", "FATTORE CORREZIONE",
                                      "TEMPERATURA AMBIENTE"}));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(form->StringGrid1->item(r, 0)->icon().isNull(), r != 1) << r;
    EXPECT_FALSE(form->StringGrid1->item(1, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(form->StringGrid1->item(0, 1)->flags() & Qt::ItemIsEditable);
}

TEST_F(FormDatiElemento, IdranteSceltoEConfermato) {
    campo_comando_2 = "1.5";
    apri(6);
    ASSERT_EQ(form->StringGrid1->rowCount(), 3);
    EXPECT_EQ(cella(2), "SI");
    EXPECT_FALSE(form->StringGrid1->item(2, 0)->icon().isNull());

    ui->scelte = {2};
    clicca(0, 0);  // the hydrant row: the chooser of the hydrants
    EXPECT_EQ(ui->messaggi("scelta"), std::vector<std::string>{"26"});
    EXPECT_EQ(cella(0), "UNI 45 lancia 12 mm");
    clicca(2, 1);  // the status: SI -> NO
    EXPECT_EQ(cella(2), "NO");

    // the elevation typed in its cell, still being edited when "conferma" is pressed
    form->StringGrid1->setCurrentCell(1, 1);
    form->StringGrid1->editItem(form->StringGrid1->item(1, 1));
    QWidget* editore = QApplication::focusWidget();
    ASSERT_NE(editore, nullptr);
    QTest::keyClick(editore, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editore, "3.5");
    form->vai_fine();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(testo_comando, "IDR=2,3.5,NO");
    EXPECT_EQ(scelta_annullata, 0);
}

TEST_F(FormDatiElemento, AnnullaEscEChiusura) {
    const std::function<void(Tchiedodati&)> uscite[] = {
        [](Tchiedodati& f) { QTest::mouseClick(f.BitBtn2, Qt::LeftButton); },
        [](Tchiedodati& f) { QTest::keyClick(&f, Qt::Key_Escape); },
        [](Tchiedodati& f) { f.close(); },
    };
    for (const auto& esci : uscite) {
        testo_comando = "FT=1";
        scelta_annullata = 0;
        apri(91);
        form->StringGrid1->item(0, 1)->setText("100");
        esci(*form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(form.isNull());
        EXPECT_EQ(scelta_annullata, 1);
        EXPECT_EQ(testo_comando, "FT=1");
    }
}

TEST_F(FormDatiElemento, MostratoPerNomeDallInterfaccia) {
    // the Qt interface shows it by name; the dialog is answered as soon as it is up
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<Tchiedodati*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->StringGrid1->item(0, 1)->setText("50");
        f->StringGrid1->item(1, 1)->setText("30");
        f->vai_fine();
    });
    interfaccia_qt qt;
    installa_interfaccia(&qt);
    const bool ok = chiedi_dati_elemento(91, 1);
    installa_interfaccia(&*ui);
    EXPECT_TRUE(ok);
    EXPECT_EQ(testo_comando, "ITER=50,30");
}

// An optional archive code holding a word (a drawing text "FT=1500,abc" edited again) is refused
// in the dialog naming its row, the way the command check refuses it; an empty one composes
// nothing and a number is written as it stands.
TEST_F(FormDatiElemento, CodiceFacoltativoConUnaParolaRifiutato) {
    // radiator 7 stands in the archive: a code the archive lacks is refused as well
    const auto radiatori = num_radiatori;
    num_radiatori = 9;
    const struct {
        std::uint16_t tipo;
        int riga;              // the archive row, 1-based
        const char* codice;    // what the command's field holds
        const char* rifiuto;   // the row the error names; nullptr: composed
        const char* composto;  // the values after the command's keyword
    } casi[] = {
        {1, 2, "abc", "RADIATORE", nullptr}, {3, 3, "lavabo", "utenza", nullptr},
        {8, 3, "x", "utenza", nullptr},      {1, 2, "", nullptr, "1500"},
        {1, 2, "7", nullptr, "1500,7"},      {3, 3, "", nullptr, "1500"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.codice) + " " + std::to_string(c.tipo));
        azzera_campi_comando();
        (c.riga == 2 ? campo_comando_2 : campo_comando_3) = c.codice;
        testo_comando = "prima";
        ui->svuota();
        apri(c.tipo);
        form->StringGrid1->item(0, 1)->setText("1500");
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.rifiuto) {
            ASSERT_FALSE(form.isNull());  // the dialog stays for the correction
            const auto errori = ui->messaggi("errore");
            ASSERT_EQ(errori.size(), 1u);
            EXPECT_EQ(errori[0].rfind(c.rifiuto, 0), 0u) << errori[0];
            EXPECT_NE(errori[0].find(c.codice), std::string::npos) << errori[0];
            EXPECT_EQ(testo_comando, "prima");
            delete form.data();
        } else {
            EXPECT_TRUE(form.isNull());
            EXPECT_TRUE(ui->messaggi("errore").empty());
            const std::string t = testo_comando.str();
            EXPECT_EQ(t.substr(t.find('=') + 1), c.composto) << t;
        }
    }
    num_radiatori = radiatori;
}
