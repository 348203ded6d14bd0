// The dialogs with the program's own message boxes: a refused value shows its message while
// the dialog stays open, and after the box the dialog still holds everything typed. With
// IDRAVEN_CATTURE set to a folder, each moment is saved there as a picture (the dialog with
// the message box over it) for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "cad/forms/tchiedodati.h"
#include "cad/input_dalgrafico.h"
#include "components/fluidi.h"
#include "components/parametri_scelta.h"
#include "editors/forms/tingrflu.h"
#include "input/comandi_testo.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "shell/dati_generali_tipo.h"
#include "shell/forms/tform_gen.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// Waits for the program's message box, keeps its text, saves the picture of the dialog
// under it when asked, and presses its button.
class messaggio_atteso {
public:
    // Only the first box's text is kept; later boxes are counted and answered but not recorded.
    QString testo;  // the first box
    // Never reset, not even by arma, so the count spans every click on the same object: a second
    // click that raises no box leaves it at 1.
    int scatole = 0;
    // Whether the dialog was still shown when the first box appeared, which shows the refusal did
    // not close it.
    bool dialogo_visibile = false;

    ~messaggio_atteso() { delete timer_; }

    // Must be armed before the click that raises the box: the click blocks in the modal box's
    // event loop, and this 10 ms timer fires inside that loop. Arming again replaces the previous
    // timer.
    void arma(QWidget* dialogo, const char* nome) {
        delete timer_;
        timer_ = new QTimer();
        timer_->setInterval(10);
        QObject::connect(timer_, &QTimer::timeout, [this, dialogo, nome] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks with no visible message box do nothing, so polling goes on until one appears.
            if (!box || !box->isVisible()) return;
            // any later box is answered too, so that a test never waits for a user
            if (++scatole == 1) {
                testo = box->text();
                dialogo_visibile = dialogo->isVisible();
                salva(dialogo, box, nome);
            }
            // Accepting ends the box's modal loop, which lets the blocked click return to the
            // test.
            box->accept();
        });
        timer_->start();
    }

private:
    QTimer* timer_ = nullptr;

    // Does nothing unless IDRAVEN_CATTURE names a folder; the picture is saved there under nome,
    // with its format taken from the extension.
    static void salva(QWidget* dialogo, QWidget* box, const char* nome) {
        const char* cartella = std::getenv("IDRAVEN_CATTURE");
        if (!cartella || !*cartella) return;
        QImage immagine(dialogo->size(), QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter p(&immagine);
        p.drawPixmap(0, 0, dialogo->grab());
        const QPixmap b = box->grab();
        // Centres the box on the dialog: a 400x300 dialog with a 200x100 box puts its corner at
        // (100,100).
        const QPoint angolo((dialogo->width() - b.width()) / 2, (dialogo->height() - b.height()) / 2);
        p.setPen(Qt::black);
        // The frame is grown one pixel up and left so it sits around the box's picture rather than
        // under it.
        p.drawRect(QRect(angolo, b.size()).adjusted(-1, -1, 0, 0));
        p.drawPixmap(angolo, b);
        p.end();
        immagine.save(QString::fromStdString((std::filesystem::path(cartella) / nome).string()));
    }
};

// Each test routes messages through the real Qt interface, so refusals appear as modal boxes that
// messaggio_atteso answers.
class DialoghiValoriRifiutati : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override { installa_interfaccia(&qt); }
    void TearDown() override {
        // Uninstalled first, because qt is a member destroyed after TearDown and the installed
        // pointer must not outlive it.
        installa_interfaccia(nullptr);
        azzera_campi_comando();
        progetto_pulito::TearDown();
    }
    interfaccia_qt qt;
    messaggio_atteso messaggio;
};

// A cell typed over, its editor left open as a user leaves it before pressing a button.
void digita(QTableWidget* g, int riga, const QString& testo) {
    // Column 1 holds the values; the text is selected so the typed keys replace it, and the editor
    // stays open, so the button must take the open editor's text. If no open editor is found,
    // nothing is typed.
    g->setCurrentCell(riga, 1);
    g->editItem(g->item(riga, 1));
    if (QLineEdit* e = editore_cella_aperta(g)) {
        e->selectAll();
        QTest::keyClicks(e, testo);
    }
}

}  // namespace

TEST_F(DialoghiValoriRifiutati, DatiElementoPotenzaNonNumerica) {
    azzera_campi_comando();
    tipo_elemento = 1;
    QPointer<Tchiedodati> form = new Tchiedodati();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    form->disponi(1024, 768);
    // A comma and a trailing letter make the value non-numeric.
    digita(form->StringGrid1, 0, "12,5x");
    messaggio.arma(form, "chiedodati_potenza_rifiutata.png");
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(messaggio.testo.startsWith("FABBISOGNO TERMICO[W]: valore non numerico (12,5x)!"))
        << messaggio.testo.toStdString();
    EXPECT_TRUE(messaggio.testo.contains("valori ammessi sopra 0 fino a 1000000"));
    EXPECT_TRUE(messaggio.dialogo_visibile);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->StringGrid1->item(0, 1)->text(), "12,5x");
    // A refused value composes no command.
    EXPECT_TRUE(testo_comando.vuoto());
    // corrected, the dialog composes and closes
    form->StringGrid1->item(0, 1)->setText("12.5");
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(messaggio.scatole, 1);
    EXPECT_EQ(testo_comando, "FT=12.5");
    EXPECT_EQ(scelta_annullata, 0);
    // An accepted dialog schedules its own deletion; flushing deferred deletes makes the QPointer
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST_F(DialoghiValoriRifiutati, DatiGeneraliFuoriLimite) {
    nuovo_progetto();
    imposta_tipo_rete(3);
    applica_preset_tipo(3);
    QPointer<TFORM_GEN> form = new TFORM_GEN();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    form->INIZIA(1024, 768);
    // Row 3 is the supply temperature, above its limit of 99.
    digita(form->StringGrid1, 3, "200");
    messaggio.arma(form, "dati_generali_fuori_limite.png");
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(
        messaggio.testo.toStdString(),
        "TEMPERATURA DI MANDATA [°C]: VALORE INTRODOTTO(200) MAGGIORE DI:99! valori ammessi da 30 a 99");
    EXPECT_TRUE(messaggio.dialogo_visibile);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->StringGrid1->item(3, 1)->text(), "200");
    // The preset's 75 is still stored: the refused 200 was not written.
    EXPECT_DOUBLE_EQ(dati_generali.temperatura_mandata, 75.0);
    // The refused dialog stays open, so the test deletes it.
    delete form.data();
}

TEST_F(DialoghiValoriRifiutati, FluidoMassaVolumicaZero) {
    test::cartella_temporanea cartella;
    const auto archivi = cartella_archivi;
    const auto salvati = fluidi;
    const auto num = num_fluidi;
    // Points the archives at a scratch folder so that nothing can be written to the real archive;
    // the globals kept above are restored at the end.
    cartella_archivi = cartella.percorso();
    modo_fluido = 1;
    QPointer<TINGRflu> form = new TINGRflu();
    form->inizia(1024, 768);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    form->edit[1]->setText("glicole 30%");
    form->edit[2]->setText("3.5");
    form->edit[3]->setText("0");
    messaggio.arma(form, "fluido_massa_volumica_zero.png");
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(messaggio.testo.toStdString(),
              "massa volumica [kg/mc]: valore 0 fuori dai limiti! valori ammessi da 0.01 a 30000");
    EXPECT_TRUE(messaggio.dialogo_visibile);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->edit[1]->text(), "glicole 30%");
    EXPECT_EQ(form->edit[2]->text(), "3.5");
    EXPECT_EQ(form->edit[3]->text(), "0");
    // Nothing was added to the fluids.
    EXPECT_EQ(num_fluidi, num);
    delete form.data();
    cartella_archivi = archivi;
    fluidi = salvati;
    num_fluidi = num;
}
