// The symbols over the network: frame, rectangle areas, tanks and lockshield gauges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/schermo.h"
#include "cad/supercad.h"
#include "input/disegno.h"
#include "input/editazione_entita_cad.h"
#include "input/primitive_disegno.h"
#include "input/simboli_disegno.h"
#include "input/vista.h"
#include "support/dispositivo_registrato.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// The recording device with the arcs written as they are asked.
class dispositivo_archi : public test::dispositivo_registrato {
public:
    using dispositivo_registrato::dispositivo_registrato;
    // The angles are cut to whole degrees by the int cast, so the expected strings below carry
    // integers only.
    void arco(int x1, int y1, int x2, int y2, double inizio, double ampiezza) override {
        chiamate.push_back("arco " + std::to_string(x1) + "," + std::to_string(y1) + " " +
                           std::to_string(x2) + "," + std::to_string(y2) + " " +
                           std::to_string(static_cast<int>(inizio)) + " " +
                           std::to_string(static_cast<int>(ampiezza)));
    }
};

// The three recording devices are bound to canvas slots 1 (editor), 2 (result view) and 3
// (printer); the printer's page is five times wider than the screen.
class SimboliDisegno : public test::progetto_pulito<> {
protected:
    // The model is allocated before the clean project is reset, and the screen size is set before
    // the devices are bound.
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        imposta_schermo(1400, 1050);
        imposta_tela_dispositivo(1, &editor);
        imposta_tela_dispositivo(2, &vista);
        imposta_tela_dispositivo(3, &stampante);
    }
    // The slots are unbound and every global the tests set is zeroed before the base teardown, so
    // no later test draws on this fixture's devices or inherits its origin, screen, button size or
    // black-and-white flag.
    void TearDown() override {
        for (int d = 1; d <= 3; ++d) imposta_tela_dispositivo(d, nullptr);
        dispositivo_disegno = 0;
        origine_x = origine_y = 0;
        larghezza_video = altezza_video = 0;
        larghezza_pulsante = 0;
        altezza_pulsante = 0;
        stampa_bianco_nero = 0;
        progetto_pulito::TearDown();
    }
    // rfind with position 0 is a prefix test: pen and brush calls are dropped and only geometry is
    // kept, so index 1 is the first line after the opening move.
    static std::vector<std::string> senza_stato(const test::dispositivo_registrato& d) {
        std::vector<std::string> r;
        for (const auto& c : d.chiamate)
            if (c.rfind("penna", 0) != 0 && c.rfind("pennello", 0) != 0) r.push_back(c);
        return r;
    }

    dispositivo_archi editor{1400, 1050};
    dispositivo_archi vista{1400, 1050};
    dispositivo_archi stampante{7000, 5000};
};

}  // namespace

TEST_F(SimboliDisegno, SerbatoioAlCinquantaPerCento) {
    // screen 1400 wide: s = 20, h = 10; the symbol is 6 h = 60 pixels high, its level line
    // 5 h = 50 pixels above the base
    origine_x = 100;
    origine_y = 50;
    // The base is (400 - 100, 350 - 50) = (300, 300); the left wall rises 60 to y 240 and the
    // level line sits at 300 - 50 = 250.
    disegna_serbatoio(1, 50, 400, 350);
    EXPECT_EQ(editor.chiamate,
              (std::vector<std::string>{"penna #0000FF 2 0", "sposta 300,300", "linea 300,240",
                                        "linea 290,240", "sposta 300,300", "linea 330,300", "linea 330,240",
                                        "linea 340,240", "sposta 300,250", "linea 330,250"}));

    // a level outside 0..100 is held at its ends
    editor.chiamate.clear();
    // At a level of 250, h is 20, as at 100 %, so the wall rises 120 to y 180.
    disegna_serbatoio(1, 250, 400, 350);
    EXPECT_EQ(senza_stato(editor)[1], "linea 300,180");  // h = 20, as at 100 %
    editor.chiamate.clear();
    // At a level of -40, h is 0, so the wall ends on the base point itself.
    disegna_serbatoio(1, -40, 400, 350);
    EXPECT_EQ(senza_stato(editor)[1], "linea 300,300");

    // the printer: a page 7000 wide gives s = 100, a 20-pixel pen
    dispositivo_disegno = 3;
    // With s = 100 and h = 50, the wall rises 6 h = 300 from y 300 to y 0.
    disegna_serbatoio(3, 50, 400, 350);
    EXPECT_EQ(stampante.chiamate[0], "penna #0000FF 20 0");
    EXPECT_EQ(stampante.chiamate[2], "linea 300,0");  // 6 h = 300
}

TEST_F(SimboliDisegno, SerbatoioSulNodoPiuVicinoNellaVista) {
    nodi[1] = {500, 500};
    nodi[2] = {210, 190};
    num_nodi = 2;
    // Node 2 is about 14 pixels from (200, 200) and node 1 about 424, so the symbol moves to node
    // 2.
    disegna_serbatoio(2, 50, 200, 200);
    EXPECT_EQ(vista.chiamate[1], "sposta 210,190");
    // no node: the point itself
    num_nodi = 0;
    vista.chiamate.clear();
    disegna_serbatoio(2, 50, 200, 200);
    EXPECT_EQ(vista.chiamate[1], "sposta 200,200");
}

TEST_F(SimboliDisegno, AperturaDetentore) {
    // red is the opening times 360 degrees, counter-clockwise from the top; blue the rest
    struct caso {
        double apertura;
        std::vector<std::string> archi;
    };
    // The box around (200, 100) runs from 170,70 to 231,131 for a radius of 30. At 25 %, blue
    // covers 270 degrees from 180, then red covers 90 degrees from 90. At 0 or below only a full
    // blue circle is drawn, and at 100 or above only a full red one.
    const caso casi[] = {
        {0, {"penna #0000FF 10 0", "arco 170,70 231,131 90 360"}},
        {25,
         {"penna #0000FF 10 0", "arco 170,70 231,131 180 270", "penna #FF0000 10 0",
          "arco 170,70 231,131 90 90"}},
        {50,
         {"penna #0000FF 10 0", "arco 170,70 231,131 270 180", "penna #FF0000 10 0",
          "arco 170,70 231,131 90 180"}},
        {100, {"penna #FF0000 10 0", "arco 170,70 231,131 90 360"}},
        {130, {"penna #FF0000 10 0", "arco 170,70 231,131 90 360"}},
        {-5, {"penna #0000FF 10 0", "arco 170,70 231,131 90 360"}},
    };
    dispositivo_disegno = 2;
    for (const caso& c : casi) {
        vista.chiamate.clear();
        disegna_apertura_detentore(200, 100, c.apertura);
        EXPECT_EQ(vista.chiamate, c.archi) << c.apertura;
    }
    // nothing on the editor
    dispositivo_disegno = 1;
    // With the editor selected, no pen is set and no arc is drawn.
    disegna_apertura_detentore(200, 100, 50);
    EXPECT_TRUE(editor.chiamate.empty());
    // the printer: r = 7000 x 30 / 1400 = 150
    dispositivo_disegno = 4;
    // Device 4 is recorded on the printer: the radius of 150 gives a box from 1000 - 150 to 1000 +
    // 151.
    disegna_apertura_detentore(1000, 1000, 0);
    EXPECT_EQ(stampante.chiamate.back(), "arco 850,850 1151,1151 90 360");
}

TEST_F(SimboliDisegno, CornicePerDispositivo) {
    larghezza_video = 1400;
    altezza_video = 1050;
    larghezza_pulsante = 126;
    altezza_pulsante = 44;
    // editor: to (1400 - 126, 23 x 44 - trunc(1050 x 0.047) + 7) = (1274, 970)
    disegna_cornice(1);
    EXPECT_EQ(editor.chiamate, (std::vector<std::string>{"penna #FF0000 4 0", "pennello #FFFFFF 0",
                                                         "rettangolo 3,1 1274,970"}));
    // result view: m = trunc(1050 x 0.04) = 42, or 30 on a screen 1024 high
    disegna_cornice(2);
    // With m = 42 the frame ends at 1050 - 42 = 1008, inset 4 on the other sides and 1400 - 8
    // wide.
    EXPECT_EQ(vista.chiamate.back(), "rettangolo 4,4 1392,1008");
    altezza_video = 1024;
    // On a screen 1024 high, m is 30 and the frame ends at 1024 - 30 = 994.
    disegna_cornice(2);
    EXPECT_EQ(vista.chiamate.back(), "rettangolo 4,4 1392,994");
    // printer: the page
    disegna_cornice(4);
    EXPECT_EQ(stampante.chiamate.back(), "rettangolo 0,0 7000,5000");
    // the editor on a screen narrower than 1024: no frame
    editor.chiamate.clear();
    larghezza_video = 800;
    // An 800-wide screen is below the editor's 1024 limit, so no calls at all are made.
    disegna_cornice(1);
    EXPECT_TRUE(editor.chiamate.empty());
}

TEST_F(SimboliDisegno, AreeRettangolari) {
    aggiungi_area(100, 200, 300, 400, 1);
    aggiungi_area(500, 600, 700, 800, 2);
    aggiungi_area(10, 20, 30, 40, 3);
    origine_x = 50;
    // Each area takes its colour from its last argument: 1 gives red and 2 green, both with fill
    // style 7, and 3 gives black with style 1. Only x is shifted by origine_x, so 100 becomes 50
    // and 10 becomes -40. The brush is reset to white at the end.
    disegna_aree(0);
    EXPECT_EQ(vista.chiamate,
              (std::vector<std::string>{
                  "penna #FF0000 1 0", "pennello #FF0000 7", "rettangolo 50,200 250,400", "penna #008000 1 0",
                  "pennello #008000 7", "rettangolo 450,600 650,800", "penna #000000 1 0",
                  "pennello #000000 1", "rettangolo -40,20 -20,40", "pennello #FFFFFF 0"}));
    disegna_aree(1);
    // Argument 1 sends the same ten calls to the editor.
    EXPECT_EQ(editor.chiamate.size(), 10u);
}
