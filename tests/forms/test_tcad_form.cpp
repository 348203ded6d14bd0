// The drawing editor form driven by synthetic events on a shipped example, as the project
// flow opens it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "cad/forms/tcad_form.h"
#include "cad/supercad.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "input/vista.h"
#include "platform/qt/interfaccia_qt.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/pagine_pdf.h"

using namespace idraven;

namespace {

// The Qt interface with the boxes, the listing viewer and the save dialog scripted.
class interfaccia_editor : public interfaccia_qt {
public:
    // Each message text shown by the editor is collected here in order, instead of opening a box.
    std::vector<std::string> messaggi;
    // Counts the calls to mostra_tabulato; the popup's coordinate listing is expected to raise it
    // to exactly 1.
    int tabulati = 0;
    std::string file_da_salvare;
    void messaggio(tipo_messaggio, const std::string& testo) override { messaggi.push_back(testo); }
    // Every yes/no question is answered yes.
    bool domanda_si_no(const std::string&) override { return true; }
    void mostra_tabulato() override { ++tabulati; }
    // Returns the path the test stored; the test sets it without extension and expects the project
    // to end up saved as that path plus ".rete".
    std::optional<std::string> chiedi_file_da_salvare(const std::string&, const std::string&,
                                                      const std::string&, const std::string&) override {
        return file_da_salvare;
    }
};

// Types the answer into the modal text box that the next action opens, and confirms it.
void rispondi_dopo(const QString& risposta) {
    // The 50 ms timer runs inside the event loop of the modal box, because the action that opens
    // the box blocks until the box closes.
    QTimer::singleShot(50, [risposta] {
        QWidget* finestra = QApplication::activeModalWidget();
        // While no modal box is up, or the modal widget is the editor itself, it arms another 50
        // ms wait, so it keeps retrying until the text box appears.
        if (!finestra || finestra->objectName() == "Tcad_form") return rispondi_dopo(risposta);
        // ASSERT_NE inside this void lambda only returns from the lambda on failure.
        auto* riga = finestra->findChild<QLineEdit*>();
        ASSERT_NE(riga, nullptr);
        // Selecting first makes the typed answer replace any text the box already holds.
        riga->selectAll();
        QTest::keyClicks(riga, risposta);
        // An OK button is preferred, compared with mnemonic '&' removed and case ignored, so "&Ok"
        // matches; with none, Return is pressed in the line.
        for (QPushButton* b : finestra->findChildren<QPushButton*>())
            if (b->text().remove('&').compare("OK", Qt::CaseInsensitive) == 0) return b->click();
        QTest::keyClick(riga, Qt::Key_Return);
    });
}

class FormEditor : public ::testing::Test {
protected:
    // The program starts once for the whole suite, sized to the primary screen, so the editor lays
    // out as on the real display.
    static void SetUpTestSuite() {
        const QSize s = QGuiApplication::primaryScreen()->size();
        avvio_programma(s.width(), s.height(), test::cartella_eseguibile());
    }
    void SetUp() override { installa_interfaccia(&ui_); }
    void TearDown() override { installa_interfaccia(nullptr); }

    static void tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // the editor is active again once its own dialogs have closed
        if (!QApplication::activeWindow()) QApplication::setActiveWindow(&Tcad_form::istanza());
        // Keys go to the focused widget, else to the active window, following Qt's focus as a
        // user's keys would.
        QWidget* bersaglio =
            QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(bersaglio, nullptr);
        QTest::keyClick(bersaglio, k, m);
    }
    static void clic(Tcad_form& e, int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(&e, b, Qt::NoModifier, QPoint(x, y));
    }
    static QAction* voce(Tcad_form& e, const QString& testo) {
        for (QAction* a : e.PopupMenu1->actions())
            if (a->text() == testo) return a;
        return nullptr;
    }

    interfaccia_editor ui_;
};

}  // namespace

// The whole editing session runs from a zero timer that fires inside the event loop of mostra_form
// at the end, since that call blocks while the editor is shown.
TEST_F(FormEditor, DisegnoCompletoDalFlussoDiProgetto) {
    test::cartella_temporanea cartella;
    nuovo_progetto();
    azzera_disegno();
    ASSERT_EQ(leggi_file_rete(cartella_esempi / "esempio_gas_bassa_pressione.rete"), rete_letta);
    // The example's own counts are kept so the new lines and texts are checked relative to them.
    const int linee_iniziali = num_linee;
    const int testi_iniziali = num_testi;
    ui_.file_da_salvare = (cartella / "disegnato").string();
    const std::string pdf = (cartella / "stampa.pdf").string();

    bool completato = false;
    QTimer::singleShot(0, [&] {
        Tcad_form& e = Tcad_form::istanza();
        e.activateWindow();
        QApplication::setActiveWindow(&e);
        e.setFocus();
        ASSERT_EQ(QApplication::activeWindow(), &e);
        EXPECT_EQ(pulsante_cad(1).didascalia, "ESCI");
        EXPECT_EQ(e.pulsante(22)->text(), "N=");  // the kind's first data button
        // two lines
        clic(e, 100, 100);
        clic(e, 300, 100);
        clic(e, 300, 100);
        clic(e, 300, 250);
        ASSERT_EQ(num_linee, linee_iniziali + 2);
        EXPECT_EQ(linee_x2[linee_iniziali + 1], 300);
        // a text: F2, a click, the typed text
        tasto(Qt::Key_F2);
        EXPECT_EQ(comando_cad, 1);
        // The answer is armed before the click, because the click opens the modal text box and
        // blocks.
        rispondi_dopo("%NOTA DI PROVA");
        clic(e, 150, 220);
        ASSERT_EQ(num_testi, testi_iniziali + 1);
        // The newest text sits at index num_testi.
        EXPECT_EQ(testi[num_testi].str(), "%NOTA DI PROVA");
        // F5: the first data command of low-pressure gas, a numeric entry
        tasto(Qt::Key_F5);
        EXPECT_EQ(comando_pulsante, 22);
        EXPECT_TRUE(e.windowTitle().contains("Inserisco Comando="));
        rispondi_dopo("12");
        clic(e, 320, 180);
        ASSERT_EQ(num_testi, testi_iniziali + 2);
        EXPECT_EQ(testi[num_testi].str(), "N=12");
        // ORTHO, zoom with the numeric +, a pan to the right
        tasto(Qt::Key_F8);
        EXPECT_EQ(ortho, 1);
        EXPECT_EQ(e.pulsante(26)->text(), "ORTHO ON");
        // Keypad plus zooms by 1.05: the second line's end x of 300 becomes 315.
        tasto(Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_DOUBLE_EQ(linee_x2[linee_iniziali + 1], 300 * 1.05);
        tasto(Qt::Key_Right);
        // One right arrow shifts origine_x by one passo_vista_x; the check expects the origin to
        // start at 0.
        EXPECT_EQ(origine_x, passo_vista_x);
        // select the first new line and move it 40 right, 30 down
        const int nuova = linee_iniziali + 1;
        const double x1 = linee_x1[nuova], y1 = linee_y1[nuova];
        tasto(Qt::Key_F3);  // back to the line command: a data command allows no selection
        e.pulsante(16)->click();
        // 200*1.05 = 210 is the zoomed midpoint of the first line (x 100 to 300 at y 100), shifted
        // left by the pan's origine_x; y is 105 plus one pixel.
        clic(e, static_cast<int>(200 * 1.05) - origine_x, static_cast<int>(100 * 1.05) + 1);
        EXPECT_EQ(linee_marcate[nuova], 1);
        // Esc ends the selection and enters the move phase.
        tasto(Qt::Key_Escape);
        EXPECT_EQ(fase_spostamento, 1);
        // Base point (400,400) and target (440,430) give a displacement of 40 right and 30 down.
        clic(e, 400, 400);
        QTest::mouseMove(&e, QPoint(420, 410));
        clic(e, 440, 430);
        EXPECT_DOUBLE_EQ(linee_x1[nuova], x1 + 40);
        EXPECT_DOUBLE_EQ(linee_y1[nuova], y1 + 30);
        // the popup and its coordinate listing
        clic(e, 500, 300, Qt::RightButton);
        EXPECT_TRUE(e.PopupMenu1->isVisible());
        EXPECT_EQ(e.PopupMenu1->actions().size(), 11);
        voce(e, QString::fromUtf8("entità inserite con le coordinate"))->trigger();
        e.PopupMenu1->hide();
        EXPECT_EQ(ui_.tabulati, 1);
        // printing to a PDF file
        e.prepara_stampante_cad = [&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(QString::fromStdString(pdf));
            p.setPageOrientation(QPageLayout::Landscape);
            return true;
        };
        voce(e, "STAMPA")->trigger();
        EXPECT_EQ(test::pagine_pdf(pdf), 1);
        // the picture of the screen for the user's check
        if (const char* schermata = std::getenv("IDRAVEN_SCHERMATA_EDITOR")) {
            QTest::mouseMove(&e, QPoint(640, 400));
            QApplication::processEvents();
            e.grab().save(QString::fromLocal8Bit(schermata));
            QFile didascalia(QString::fromLocal8Bit(schermata) + ".txt");
            if (didascalia.open(QIODevice::WriteOnly)) didascalia.write(e.windowTitle().toUtf8());
        }
        // Set before ESCI, because that click closes the editor and mostra_form returns.
        completato = true;
        e.pulsante(1)->click();  // ESCI saves and closes
    });
    ASSERT_TRUE(ui().mostra_form("Tcad_form"));
    ASSERT_TRUE(completato);
    const std::string salvato = (cartella / "disegnato.rete").string();
    EXPECT_EQ(file_progetto, salvato);
    // the saved project reads back with the new items
    const int linee = num_linee, testi_n = num_testi;
    nuovo_progetto();
    azzera_disegno();
    ASSERT_EQ(leggi_file_rete(salvato), rete_letta);
    EXPECT_EQ(num_linee, linee);
    EXPECT_EQ(num_testi, testi_n);
    // The two added texts keep their order at testi_iniziali + 1 and + 2.
    EXPECT_EQ(testi[testi_iniziali + 1].str(), "%NOTA DI PROVA");
    EXPECT_EQ(testi[testi_iniziali + 2].str(), "N=12");
}

TEST_F(FormEditor, ChiusuraSenzaSalvareETastiAltrove) {
    nuovo_progetto();
    azzera_disegno();
    // A path set here must survive closing without saving.
    file_progetto = "/tmp/non_toccato.rete";
    QTimer::singleShot(0, [&] {
        Tcad_form& e = Tcad_form::istanza();
        QApplication::setActiveWindow(&e);
        clic(e, 100, 100);
        clic(e, 200, 100);
        // reject closes as the window's close box does, without saving.
        e.reject();  // the close box
    });
    ui().mostra_form("Tcad_form");
    // After azzera_disegno the two clicks give exactly one line.
    EXPECT_EQ(num_linee, 1);
    EXPECT_EQ(file_progetto, "/tmp/non_toccato.rete");
    // with another window active the editor's keys do nothing
    QWidget altra;
    altra.setObjectName("altra");
    altra.show();
    QApplication::setActiveWindow(&altra);
    altra.setFocus();
    const double prima = linee_x2[1];
    // Keypad plus sent to another active window must leave the editor's line unzoomed.
    QTest::keyClick(&altra, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(linee_x2[1], prima);
}

TEST_F(FormEditor, SchermoStrettoEAiuto) {
    Tcad_form& e = Tcad_form::istanza();
    nuovo_progetto();
    azzera_disegno();
    // A narrow 800x600 layout gives the data buttons a width of 128.
    e.inizia(800, 600);
    EXPECT_EQ(e.pulsante(22)->width(), 128);
    EXPECT_EQ(e.tela().pixel(10, 10), qRgb(255, 255, 255));
    // The help picture is shown once the flag is set and aggiorna_controlli runs; azzera_stato_cad
    // hides it again.
    aiuto_grafico_visibile = 1;
    e.aggiorna_controlli();
    EXPECT_FALSE(e.Image1->isHidden());
    EXPECT_EQ(e.Image1->geometry(), QRect(100, 100, 400, 300));
    azzera_stato_cad();
    EXPECT_TRUE(e.Image1->isHidden());
}
