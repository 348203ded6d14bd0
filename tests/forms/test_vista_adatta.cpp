// The result view over the whole screen: the key that fits the network, the zoom about the
// middle of the view, and a pan that leaves no trace of the last picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/stato_vista.h"
#include "cad/forms/tcad_form1.h"
#include "cad/vista_risultati.h"
#include "calc/driver/calcola_rete.h"
#include "input/primitive_disegno.h"
#include "input/vista.h"
#include "platform/qt/dispositivo_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "support/ambiente_test.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class interfaccia_muta : public interfaccia_qt {
public:
    void messaggio(tipo_messaggio, const std::string&) override {}
    void mostra_tabulato() override {}
    void mostra_visore(int) override {}
    bool domanda_si_no(const std::string&) override { return false; }
    int scegli_da_lista(int) override { return 0; }
};

class VistaAdatta : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        installa_interfaccia(&ui_);
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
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
        libera_orologio();
        progetto_pulito::TearDown();
    }
    static void tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QApplication::setActiveWindow(&Tcad_form1::istanza());
        QTest::keyClick(&Tcad_form1::istanza(), k, m);
    }
    static double schermo_x(double x) { return (x - origine_x) * scala_zoom_vista; }
    static double schermo_y(double y) { return (y - origine_y) * scala_zoom_vista; }

    // The view in its state now, drawn on a white canvas of the form's size.
    static QImage disegno_fresco() {
        QImage nuova(Tcad_form1::istanza().tela().size(), QImage::Format_RGB32);
        nuova.fill(Qt::white);
        {
            dispositivo_immagine_qt d(nuova);
            imposta_tela_dispositivo(2, &d);
            disegna_vista(2);
            imposta_tela_dispositivo(2, nullptr);
        }
        return nuova;
    }

    interfaccia_muta ui_;
};

TEST_F(VistaAdatta, InizioAdattaLaReteAllaFinestra) {
    const QImage& tela = Tcad_form1::istanza().tela();
    const double W = tela.width(), H = tela.height();
    ASSERT_GE(W, 1000);
    ASSERT_GE(H, 740);
    // the network drawn far off the view, then fitted
    origine_x = 50000;
    origine_y = -30000;
    tasto(Qt::Key_Home);
    double xmin = 1e18, xmax = -1e18, ymin = 1e18, ymax = -1e18;
    for (int n = 1; n <= num_nodi; ++n) {
        xmin = std::min(xmin, schermo_x(nodi[n].x));
        xmax = std::max(xmax, schermo_x(nodi[n].x));
        ymin = std::min(ymin, schermo_y(nodi[n].y));
        ymax = std::max(ymax, schermo_y(nodi[n].y));
    }
    EXPECT_GE(xmin, 0.05 * W);
    EXPECT_LE(xmax, 0.95 * W);
    EXPECT_GE(ymin, 0.09 * H) << "below the titles";
    EXPECT_LE(ymax, 0.95 * H);
    // it fills the view one way or the other
    EXPECT_TRUE(xmax - xmin > 0.8 * W || ymax - ymin > 0.75 * H);
    EXPECT_DOUBLE_EQ(fattore_zoom_vista, 1);
}

TEST_F(VistaAdatta, ZoomAttornoAlCentroEPanoramicaSenzaTracce) {
    tasto(Qt::Key_Home);
    // after a pan the picture is the view drawn afresh on a clean canvas: nothing of the
    // last one is left
    tasto(Qt::Key_Right);
    tasto(Qt::Key_Down);
    EXPECT_TRUE(Tcad_form1::istanza().tela() == disegno_fresco());

    const double s0 = scala_zoom_vista;
    const double mx = Tcad_form1::istanza().tela().width() / 2.0,
                 my = Tcad_form1::istanza().tela().height() / 2.0;
    const double cx = mx / s0 + origine_x, cy = my / s0 + origine_y;
    for (const Qt::Key k : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus}) {
        tasto(k, Qt::KeypadModifier);
        EXPECT_NEAR(schermo_x(cx), mx, 1.5);
        EXPECT_NEAR(schermo_y(cy), my, 1.5);
    }
    EXPECT_NEAR(scala_zoom_vista, s0 * 1.1 * 1.1 * 0.9, 1e-9);
}

}  // namespace
