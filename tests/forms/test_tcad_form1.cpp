// The result view form on a calculated fire-fighting example, driven by synthetic events.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPrinter>
#include <QTest>
#include <QWheelEvent>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/stato_vista.h"
#include "base/tabulato.h"
#include "cad/forms/tcad_form1.h"
#include "cad/supercad.h"
#include "cad/vista_comandi.h"
#include "cad/vista_risultati.h"
#include "calc/driver/calcola_rete.h"
#include "input/vista.h"
#include "platform/qt/interfaccia_qt.h"
#include "shell/forms/collegamenti_forms.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/pagine_pdf.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// Yes/no questions are answered no, list choosers return 0, and the viewer opens nothing.
class interfaccia_vista : public interfaccia_qt {
public:
    std::vector<std::string> messaggi;
    int tabulati = 0;
    void messaggio(tipo_messaggio, const std::string& testo) override { messaggi.push_back(testo); }
    void mostra_tabulato() override { ++tabulati; }
    void mostra_visore(int) override {}
    bool domanda_si_no(const std::string&) override { return false; }
    int scegli_da_lista(int) override { return 0; }  // choosers choose nothing
};

// Pixels of the picture that are neither white nor the frame's red.
int pixel_disegnati(const QImage& tela) {
    // Samples every second pixel in both directions, starting at y 40 and x 10 and leaving out the
    // right 200 columns; alpha is masked so only RGB is compared.
    int n = 0;
    for (int y = 40; y < tela.height(); y += 2)
        for (int x = 10; x < tela.width() - 200; x += 2) {
            const QRgb c = tela.pixel(x, y) & 0xFFFFFF;
            if (c != 0xFFFFFF && c != 0xFF0000) ++n;
        }
    return n;
}

// progetto_pulito's TearDown runs last, after the form is hidden and the interface removed.
class FormVista : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        installa_interfaccia(&ui_);
        // Each test starts from the calculated example, then shows the result form at 1024x768
        // with focus so synthetic keys reach it.
        calcola_rete((cartella_esempi / "semplice_idranti_rett.rete").string(), 1);
        ASSERT_GT(num_rami, 0);
        vista_iniziale = 1;
        Tcad_form1& f = Tcad_form1::istanza();
        f.vai_attivazione(1024, 768);
        f.show();
        QApplication::setActiveWindow(&f);
        f.setFocus();
    }
    void TearDown() override {
        Tcad_form1::istanza().hide();
        installa_interfaccia(nullptr);
        progetto_pulito::TearDown();
    }
    static void tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // The form is made active again before each key, since an earlier step may have activated
        // another window.
        QApplication::setActiveWindow(&Tcad_form1::istanza());
        QTest::keyClick(&Tcad_form1::istanza(), k, m);
    }

    interfaccia_vista ui_;
};

}  // namespace

TEST_F(FormVista, RegistrataEAttivata) {
    mappa_form forms;
    registra_forms_vista_cad(forms);
    EXPECT_EQ(forms.count("Tcad_form1"), 1u);
    Tcad_form1& f = Tcad_form1::istanza();
    EXPECT_EQ(f.pos(), QPoint(0, 0));
    // the whole screen: the picture is the window's inside, the screen less the frame
    EXPECT_EQ(f.tela().size(), f.size());
    EXPECT_GE(f.tela().width(), 1000);
    EXPECT_GE(f.tela().height(), 740);
    EXPECT_EQ(vista_corrente, 1);
    EXPECT_TRUE(f.windowTitle().startsWith("ESC=Uscita"));
    // More than 50 sampled pixels that are neither white nor red show the network was drawn.
    EXPECT_GT(pixel_disegnati(f.tela()), 50) << "the network drawn";
    QStringList voci;
    for (QAction* a : f.PopupMenu1->actions()) voci << a->text();
    EXPECT_EQ(voci, (QStringList{"portate", "schema bifilare"}));
}

TEST_F(FormVista, TastiPanoramicaERotella) {
    // D selects view 4 and Q view 2.
    tasto(Qt::Key_D);
    EXPECT_EQ(vista_corrente, 4);
    tasto(Qt::Key_Q);
    EXPECT_EQ(vista_corrente, 2);
    // the arrows pan through the editor's key route
    const std::int32_t x0 = origine_x, y0 = origine_y;
    tasto(Qt::Key_Right);
    EXPECT_EQ(origine_x, x0 + passo_vista_x);
    // the wheel turned down pans down, opposite to the editor
    Tcad_form1& f = Tcad_form1::istanza();
    // An angle delta of -120 is one wheel notch down; it is expected to raise origine_y by one
    // passo_vista_y.
    QWheelEvent giu(QPointF(100, 100), f.mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&f, &giu);
    EXPECT_EQ(origine_y, y0 + passo_vista_y);
    const double scala = scala_zoom_vista;
    tasto(Qt::Key_Plus, Qt::KeypadModifier);
    // Here keypad plus zooms by 1.1, not the editor's 1.05.
    EXPECT_DOUBLE_EQ(scala_zoom_vista, scala * 1.1);
}

TEST_F(FormVista, StampaF10SuPdf) {
    test::cartella_temporanea cartella;
    const std::string pdf = (cartella / "vista.pdf").string();
    Tcad_form1& f = Tcad_form1::istanza();
    // The original is restored after F10 so later tests print as before.
    auto originale = f.prepara_stampante;
    f.prepara_stampante = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf));
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    tasto(Qt::Key_F10);
    f.prepara_stampante = originale;
    EXPECT_EQ(test::pagine_pdf(pdf), 1);
    // After printing, dispositivo_disegno is expected to be 2.
    EXPECT_EQ(dispositivo_disegno, 2);
}

TEST_F(FormVista, ClicSulRamoMostraIlRapporto) {
    Tcad_form1& f = Tcad_form1::istanza();
    const tramo& r = rami[1];
    // The midpoint of branch 1 is taken from its end nodes and used directly as widget pixels.
    const int x = static_cast<int>((nodi[r.nodo_iniz].x + nodi[r.nodo_fin].x) / 2);
    const int y = static_cast<int>((nodi[r.nodo_iniz].y + nodi[r.nodo_fin].y) / 2);
    QTest::mouseClick(&f, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    EXPECT_EQ(ui_.tabulati, 1);
    // The listing's first row names the clicked branch.
    EXPECT_EQ(righe_tabulato[1].str().substr(0, 8), "ramo:  1");
}
