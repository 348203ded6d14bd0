// Plot layer on the recording device: device set-up, world mapping, axis steps and
// labels, axes, texts, markers, sampled functions and series, segment angles. Expected
// values are worked by hand from the layer's rules (1280 x 1024 window unless said).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/errori.h"
#include "base/grafico.h"
#include "cad/supercad.h"
#include "support/dispositivo_registrato.h"

using namespace idraven;

namespace {

class Grafico : public ::testing::Test {
protected:
    test::dispositivo_registrato finestra{1280, 1024};
    test::dispositivo_registrato stampante{3508, 2480};

    void SetUp() override {
        tela_finestra_grafico = &finestra;
        tela_stampante_grafico = &stampante;
        dispositivo_disegno = 2;
        numero_assi_y = 1;
        spessore_penna_grafico = 2;
        colore_penna_grafico = 0;
        passi_funzione = 25;
        prepara_dispositivo_grafico();
        finestra.chiamate.clear();
    }
    void TearDown() override {
        tela_finestra_grafico = nullptr;
        tela_stampante_grafico = nullptr;
        dispositivo_disegno = 0;
    }

    // The recorded calls that start with the prefix.
    static std::vector<std::string> con(const test::dispositivo_registrato& d, const std::string& prefisso) {
        std::vector<std::string> r;
        for (const auto& c : d.chiamate)
            if (c.rfind(prefisso, 0) == 0) r.push_back(c);
        return r;
    }
    // Line calls (moves and lines) only.
    static std::vector<std::string> tratti(const test::dispositivo_registrato& d) {
        std::vector<std::string> r;
        for (const auto& c : d.chiamate)
            if (c.rfind("sposta", 0) == 0 || c.rfind("linea", 0) == 0) r.push_back(c);
        return r;
    }
};

}  // namespace

TEST_F(Grafico, PreparazioneDelDispositivo) {
    // Window 1280 x 1024: c = round(12.8) = 13, right margin 13, bottom margin
    // round(1024 / 9) = 114, vw = round(1216 - 13) = 1203, vh = 910, x0 = 6 c = 78,
    // y0 = round(122.88) = 123.
    const tarea_grafico& a = area_grafico;
    EXPECT_EQ(a.larghezza, 1280);
    EXPECT_EQ(a.altezza, 1024);
    EXPECT_EQ(a.carattere, 13);
    EXPECT_EQ(a.margine_destro, 13);
    EXPECT_EQ(a.margine_basso, 114);
    EXPECT_EQ(a.vw, 1203);
    EXPECT_EQ(a.vh, 910);
    EXPECT_EQ(a.x0, 78);
    EXPECT_EQ(a.y0, 123);
    EXPECT_EQ(a.cima, 845);  // vh - 5 c: the band for arrowheads, titles and legend
    EXPECT_EQ(scala_attiva, 0);

    // Printer page 3508 x 2480: c = round(35.08) = 35, bottom margin round(248) = 248,
    // vw = round(3332.6 - 35) = 3298, vh = 2232, y0 = round(297.6) = 298; the drawing goes
    // to the printer page and starts with its pen and font.
    dispositivo_disegno = 3;
    spessore_penna_grafico = 5;
    numero_assi_y = 2;
    prepara_dispositivo_grafico();
    EXPECT_EQ(a.carattere, 35);
    EXPECT_EQ(a.margine_destro, 35);
    EXPECT_EQ(a.margine_basso, 248);
    EXPECT_EQ(a.vw, 3298);
    EXPECT_EQ(a.vh, 2232);
    EXPECT_EQ(a.x0, 420);
    EXPECT_EQ(a.y0, 298);
    EXPECT_EQ(stampante.chiamate.front(), "penna #000000 5 0");
    EXPECT_EQ(stampante.chiamate.back(), "carattere times new roman 8 #000000");
    EXPECT_TRUE(finestra.chiamate.empty());
}

TEST_F(Grafico, DalMondoAiPixel) {
    // World 0..110 x 0..55 over x0..vw = 78..1203 and y0..cima = 123..845 (vh less the
    // top band of 5 c): sx = 1125 / 110, sy = 722 / 55.
    imposta_area_grafico(0, 110, 0, 55);
    scala_attiva = 1;
    EXPECT_EQ(punto_dispositivo(0, 0), (punto_grafico{78, 787}));
    EXPECT_EQ(punto_dispositivo(110, 55), (punto_grafico{1203, 65}));
    EXPECT_EQ(punto_dispositivo(22, 11), (punto_grafico{303, 643}));  // 910 - (144.4 + 123) = 642.6
    // Device pixels counted upwards from the bottom margin line.
    scala_attiva = 0;
    EXPECT_EQ(punto_dispositivo(100, 200), (punto_grafico{100, 710}));
    // A range that is not positive keeps the previous scales.
    const double sx = area_grafico.sx;
    imposta_finestra_grafico(5, 5, 0, 10);
    EXPECT_EQ(area_grafico.sx, sx);
    // Far outside the 32-bit range: held at its ends, no abort.
    scala_attiva = 1;
    imposta_area_grafico(0, 110, 0, 55);
    EXPECT_EQ(punto_dispositivo(1e30, -1e30), (punto_grafico{INT_MAX, INT_MAX}));
    EXPECT_EQ(punto_dispositivo(-1e30, 1e30), (punto_grafico{INT_MIN, INT_MIN}));
    EXPECT_NO_THROW(traccia_segmento(0, 0, 1e300, 1e300));
    EXPECT_EQ(finestra.chiamate.back(), "linea " + std::to_string(INT_MAX) + "," + std::to_string(INT_MIN));
}

TEST_F(Grafico, PassoDegliAssi) {
    struct caso {
        double a, b, passo, da, fino;
    };
    // Step: the next 1-2-5 value above the range, over 20; ends rounded outwards.
    const caso casi[] = {
        {0, 100, 10, 0, 110},            // 100 <= R < 200
        {0, 7, 0.5, 0, 7.5},             // 5 <= R < 10
        {0, 24, 2.5, 0, 25},             // 20 <= R < 50
        {1234, 5678, 250, 1000, 5750},   // R = 4444: 5000 / 20
        {-50, -10, 2.5, -52.5, -10},     // a negative upper end already on a step stays
        {-7, 3, 1, -8, 4},               // a negative lower end on a step moves out
        {-0.3, 0.3, 0.05, -0.35, 0.35},  // R = 0.6: 1 / 20
        {0, 1e-6, 1e-6, 0, 2e-6},        // below the first table entry
        {0, 1e8, 1e7, 0, 1.1e8},         // beyond the table: the sequence goes on
        {0, 3e9, 2.5e8, 0, 3.25e9},
    };
    for (const caso& c : casi) {
        double a = c.a, b = c.b, passo = 0;
        passo_asse(a, b, passo);
        EXPECT_NEAR(passo, c.passo, c.passo * 1e-12) << c.a << ".." << c.b;
        EXPECT_NEAR(a, c.da, c.passo * 1e-9) << c.a << ".." << c.b;
        EXPECT_NEAR(b, c.fino, c.passo * 1e-9) << c.a << ".." << c.b;
    }
    EXPECT_EQ(tabella_passi[1], 1e-5);
    EXPECT_EQ(tabella_passi[39], 5e7);
    EXPECT_EQ(tabella_passi[40], 1e8);
}

TEST_F(Grafico, EtichetteDegliAssi) {
    struct caso {
        double valore, passo;
        const char* testo;
    };
    const caso casi[] = {
        {0, 0.5, "0"},
        {2.5, 0.5, "2.5"},
        {3, 0.5, "3"},
        {7.5, 2.5, "7.5"},
        {12.5, 2.5, "12.5"},
        {-52.5, 2.5, "-52.5"},
        {1250, 250, "1250"},
        {0.1 + 0.2, 0.1, "0.3"},
        {0.35, 0.05, "0.35"},
        {0.00015, 5e-5, "0.00015"},
        {2e-6, 1e-6, "0.000002"},
        {1000000.5, 0.5, "1000000.5"},
        {3.25e9, 2.5e8, "3250000000"},
        {5.5e-17, 0.1, "0"},
    };
    for (const caso& c : casi) EXPECT_EQ(formatta_etichetta_asse(c.valore, c.passo), c.testo) << c.valore;
}

TEST_F(Grafico, AssiConTaccheEdEtichette) {
    disegna_assi_grafico("mc/h", "m h2o", 2, 0, 0, 100, 7);
    const tarea_grafico& a = area_grafico;
    EXPECT_EQ(a.xmax, 110);
    EXPECT_EQ(a.ymax, 7.5);
    EXPECT_EQ(a.passo_x, 10);
    EXPECT_EQ(a.passo_y, 0.5);
    EXPECT_EQ(scala_attiva, 0);
    // The x axis in the colour given, along the baseline, with its closed arrowhead
    // 1.5 c long and 2 c wide (tip at vw).
    EXPECT_EQ(finestra.chiamate[0], "penna #008000 2 0");
    EXPECT_EQ(finestra.chiamate[1], "sposta 78,787");
    EXPECT_EQ(finestra.chiamate[2], "linea 1203,787");
    EXPECT_EQ(con(finestra, "poligono")[0], "poligono 1203,787 1184,774 1184,800");
    // x labels 0..90 (the tick of 100 lies beyond vw - 9 c = 1086), the x title at
    // (vw - 6 c, h + 1.25 c below the baseline), the y labels 0..7, the y title beside the
    // arrowhead, clear of it; every label at its tick (EtichetteAlleLoroTacche).
    const auto testi = con(finestra, "testo");
    EXPECT_EQ(testi[0], "testo 66,803  0");  // "0" centred under x0 = 78, 1.25 c below
    EXPECT_EQ(testi[9].substr(testi[9].find("  ")), "  90");
    EXPECT_EQ(testi[10], "testo 1125,811  mc/h");
    EXPECT_EQ(testi[11], "testo 45,779  0");  // its middle at the baseline 787
    EXPECT_EQ(testi[25].substr(testi[25].find("  ")), "  7");
    EXPECT_EQ(testi[26], "testo 94,39  m h2o");  // right of the arrowhead (x 65..91), clear of it
    EXPECT_EQ(testi.size(), 27u);
    // After a text the pen is black: the ticks are black.
    EXPECT_EQ(finestra.chiamate.back(), "penna #000000 2 0");
    // The y axis line from the baseline up two characters past its top tick (device 65),
    // with its arrowhead: the whole frame inside the device.
    EXPECT_EQ(con(finestra, "poligono")[1], "poligono 78,39 65,52 91,52");
    EXPECT_EQ(test::fuori_dal_disegno(finestra), std::vector<std::string>{});
}

TEST_F(Grafico, IntervalliNulliEGrandiHannoUnAsse) {
    disegna_assi_grafico("x", "y", 0, 0, 0, 0, 0);  // 0 to 1 on both: step 0.1, 0 to 1.1
    EXPECT_NEAR(area_grafico.xmax, 1.1, 1e-12);
    EXPECT_NEAR(area_grafico.ymax, 1.1, 1e-12);
    EXPECT_GT(area_grafico.sx, 0);
    EXPECT_GT(area_grafico.sy, 0);
    EXPECT_EQ(con(finestra, "testo")[1].substr(5), " 160,803  0.1");

    finestra.chiamate.clear();
    disegna_assi_grafico("x", "y", 0, 0, 10, 3e9, 10);  // y 10 and 10: 5 to 15 first
    EXPECT_EQ(area_grafico.ymin, 5);
    EXPECT_EQ(area_grafico.ymax, 16);
    EXPECT_EQ(area_grafico.passo_x, 2.5e8);
    EXPECT_EQ(con(finestra, "testo")[1], "testo 121,803  250000000");  // 72 wide, centred at 197
}

// Each tick label stands at its tick: on the x axis its figures (after the blank the text
// routine puts in front; 8 pixels a character on the recording device) are centred under
// the tick; on a y axis, first or further, the label's middle is at the tick's height and
// the label ends left of the longest tick. Labels of up to nine figures.
TEST_F(Grafico, EtichetteAlleLoroTacche) {
    numero_assi_y = 3;
    prepara_dispositivo_grafico();
    disegna_assi_grafico("mc/h", "m h2o", 2, 0, -2.5, 3e9, 7);
    disegna_asse_y(2, "REND %", 4, 10, 80);
    disegna_asse_y(3, "NPSH[m]", 1, 0, 0.35);
    struct etichetta {
        int x, y;
        std::string testo;
    };
    int sull_asse_x = 0, sugli_assi_y = 0;
    const auto& c = finestra.chiamate;
    for (std::size_t i = 0; i < c.size(); ++i) {
        int x = 0, y = 0, n = 0;
        if (std::sscanf(c[i].c_str(), "testo %d,%d%n", &x, &y, &n) != 2) continue;
        const std::string scritto = c[i].substr(n + 1);  // the blank in front, then the label
        ASSERT_EQ(scritto[0], ' ');
        const std::string testo = scritto.substr(1);
        if (testo.find_first_not_of("-0123456789.") != std::string::npos) continue;  // a title
        // the tick drawn right after the label
        std::size_t k = i + 1;
        while (k < c.size() && c[k].rfind("sposta", 0) != 0) ++k;
        ASSERT_LT(k + 1, c.size()) << testo;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_EQ(std::sscanf(c[k].c_str(), "sposta %d,%d", &x1, &y1), 2);
        ASSERT_EQ(std::sscanf(c[k + 1].c_str(), "linea %d,%d", &x2, &y2), 2);
        const int larga = 8 * static_cast<int>(testo.size());
        if (x1 == x2) {  // a tick of the x axis, downwards
            ++sull_asse_x;
            EXPECT_NEAR(x + 8 + larga / 2.0, x1, 1.0) << testo;
            EXPECT_GT(y, std::max(y1, y2)) << testo;
        } else {  // a tick of a y axis, to the left
            ASSERT_EQ(y1, y2) << testo;
            ++sugli_assi_y;
            EXPECT_NEAR(y + 16 / 2.0, y1, 1.0) << testo;
            EXPECT_LT(x + 8 + larga, std::min(x1, x2)) << testo;
        }
    }
    // x from 0 by 2.5e8 up to vw - 9 c; y -3 .. 7.5 by 0.5, 10 .. 85 by 5, 0 .. 0.375 by
    // 0.025, the top tick of each without a label
    EXPECT_EQ(sull_asse_x, 12);
    EXPECT_EQ(sugli_assi_y, 21 + 15 + 15);
    // three y axes with their arrowheads and titles: all of it inside the device
    EXPECT_EQ(test::fuori_dal_disegno(finestra), std::vector<std::string>{});
}

TEST_F(Grafico, SecondoAsseY) {
    numero_assi_y = 2;
    disegna_assi_grafico("Q", "H", 0, 0, 0, 100, 50);
    finestra.chiamate.clear();
    disegna_asse_y(2, "REND", 4, 0, 80);
    // x range kept, y 0..80 with step 5 to 85; the axis 6 c left of x0 = 156: at 78.
    EXPECT_EQ(area_grafico.xmax, 110);
    EXPECT_EQ(area_grafico.ymax, 85);
    EXPECT_EQ(finestra.chiamate[0], "penna #FF0000 2 0");
    EXPECT_EQ(finestra.chiamate[1], "sposta 78,787");
    EXPECT_EQ(finestra.chiamate[2], "linea 78,64");
    EXPECT_EQ(con(finestra, "testo").back(), "testo 13,39  REND");
    EXPECT_EQ(con(finestra, "testo").size(), 17u + 1u);  // labels 0..80, the title
}

TEST_F(Grafico, TestiConMarcheDiStile) {
    scrivi_testo_grafico("#Q", 100, 200);
    scrivi_testo_grafico("&blu", 0, 0);
    scrivi_testo_grafico("$rosso", 0, 0);
    scrivi_testo_grafico("nero", 0, 0);
    scrivi_testo_grafico("", 0, 0);
    EXPECT_EQ(finestra.chiamate,
              (std::vector<std::string>{
                  "carattere times new roman 12 #FF0000", "testo 100,710  Q", "penna #000000 2 0",
                  "carattere times new roman 10 #0000FF", "testo 0,910  blu", "penna #000000 2 0",
                  "carattere times new roman 10 #FF0000", "testo 0,910  rosso", "penna #000000 2 0",
                  "carattere times new roman 10 #000000", "testo 0,910  nero", "penna #000000 2 0"}));
    // The title: 5 characters right of x0, on the row below the x labels (1.55 characters and
    // a text height below y0), scala_attiva kept.
    finestra.chiamate.clear();
    scala_attiva = 1;
    scrivi_titolo_grafico("pompa");
    EXPECT_EQ(con(finestra, "testo")[0], "testo 143,823  pompa");
    EXPECT_EQ(scala_attiva, 1);
}

TEST_F(Grafico, ColoriDellaPenna) {
    const std::pair<int, colore> casi[] = {{1, 0x0000FF}, {2, 0x008000}, {3, 0x00FFFF}, {4, 0xFF0000},
                                           {5, 0xFF00FF}, {6, 0x800000}, {7, 0x808080}, {14, 0x808000},
                                           {0, 0x000000}, {8, 0x000000}};
    for (auto [codice, atteso] : casi) EXPECT_EQ(colore_codice(static_cast<std::int16_t>(codice)), atteso);
}

TEST_F(Grafico, SimboliECerchiTagliati) {
    imposta_area_grafico(0, 450, 0, 100);  // s = xmax / 450 = 1 world unit
    scala_attiva = 0;
    disegna_simbolo(5, 225, 50);  // square and cross
    EXPECT_EQ(scala_attiva, 1);
    EXPECT_EQ(tratti(finestra).size(), 1u + 5u + 4u);
    EXPECT_EQ(con(finestra, "ellisse").size(), 0u);
    finestra.chiamate.clear();
    disegna_simbolo(1, 225, 50);  // circle of round(1280 / 160) = 8 pixels
    const punto_grafico p = punto_dispositivo(225, 50);
    EXPECT_EQ(con(finestra, "ellisse")[0], "ellisse " + std::to_string(p.x - 8) + "," +
                                               std::to_string(p.y - 8) + " " + std::to_string(p.x + 8) + "," +
                                               std::to_string(p.y + 8));
    // Circles whose centre leaves the device are left out: on the window beyond its width,
    // on the printer page only beyond the page's.
    finestra.chiamate.clear();
    scala_attiva = 0;
    disegna_cerchio(5, 2000, 500);
    disegna_cerchio(5, 5, 500);
    disegna_cerchio(5, 500, 920);  // above the top
    disegna_cerchio(5, 500, 30);   // below H - 50 = 974: y = 880 is inside
    EXPECT_EQ(con(finestra, "ellisse"), std::vector<std::string>{"ellisse 495,875 505,885"});
    dispositivo_disegno = 3;
    prepara_dispositivo_grafico();
    scala_attiva = 0;
    disegna_cerchio(5, 2000, 500);
    EXPECT_EQ(con(stampante, "ellisse").size(), 1u);
}

TEST_F(Grafico, FunzioneCampionataConCampioniFuoriFinestra) {
    disegna_assi_grafico("x", "y", 0, 0, 0, 10, 10);  // 0..11 on both
    finestra.chiamate.clear();
    // 26 samples at 0, 0.4, ... 10; those at 4.0 .. 5.6 lie above ymax.
    traccia_funzione([](double x) { return x >= 3.9 && x < 5.9 ? 20.0 : x; }, 1, 0, 10);
    const auto t = tratti(finestra);
    ASSERT_EQ(t.size(), 21u);
    EXPECT_EQ(scala_attiva, 0);
    EXPECT_EQ(finestra.chiamate[0], "penna #0000FF 2 0");
    EXPECT_EQ(t[0], "sposta 78,787");
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(t[i].rfind("linea", 0), 0u) << i;
    // The first sample back inside (x = 6) starts a new stroke.
    const punto_grafico sei = [] {
        scala_attiva = 1;
        return punto_dispositivo(6, 6);
    }();
    EXPECT_EQ(t[10], "sposta " + std::to_string(sei.x) + "," + std::to_string(sei.y));
    EXPECT_EQ(t[11].rfind("linea", 0), 0u);

    // A single sample out of the window breaks the curve there; NaN is out too.
    finestra.chiamate.clear();
    traccia_funzione([](double x) { return x == 2.0 ? NAN : 1.0; }, 0, 0, 10);
    EXPECT_EQ(con(finestra, "sposta").size(), 2u);

    // At most 40 samples whatever the step count.
    passi_funzione = 100;
    finestra.chiamate.clear();
    traccia_funzione([](double) { return 5.0; }, 0, 0, 10);
    EXPECT_EQ(tratti(finestra).size(), 40u);
}

TEST_F(Grafico, SerieDiPunti) {
    disegna_assi_grafico("x", "y", 0, 0, 0, 450, 10);
    vettore<double, 24> x{}, y{};
    for (int i = 1; i <= 3; ++i) {
        x[i] = 100.0 * i;
        y[i] = i;
    }
    finestra.chiamate.clear();
    traccia_serie_24(3, x, y, true, true, 3, 4);
    EXPECT_EQ(finestra.chiamate[0], "penna #FF0000 2 0");
    // Per point: the move of the marker, two strokes of the cross; then the joining segment.
    EXPECT_EQ(tratti(finestra).size(), 3u * 5u + 2u * 2u);
    EXPECT_EQ(scala_attiva, 1);
    // More than 24 points: refused before anything is drawn.
    finestra.chiamate.clear();
    EXPECT_THROW(traccia_serie_24(25, x, y, true, true, 1, 0), errore_intervallo);
    EXPECT_EQ(tratti(finestra).size(), 0u);
    vettore<double, 60> x60{}, y60{};
    EXPECT_NO_THROW(traccia_serie_60(60, x60, y60, true, false, 0, 0));
}

TEST_F(Grafico, MinimoDellaSerie) {
    vettore<double, 24> v{};
    v[1] = 5;
    v[2] = -3;
    v[3] = 7;
    EXPECT_EQ(minimo_serie(v, 3), -3);
    EXPECT_EQ(minimo_serie(v, 1), 5);
    EXPECT_EQ(minimo_serie(v, 0), 5);
    EXPECT_THROW(minimo_serie(v, 25), errore_intervallo);
}

TEST_F(Grafico, AngoloDelSegmento) {
    struct caso {
        double x1, y1, x2, y2, lunghezza, angolo;
    };
    // Off the axes: |atan(dy/dx)| x 57.29 by quadrant (atan 1 = 0.785398..., 44.99546).
    const caso casi[] = {
        {0, 0, 0, -5, 5, 270},
        {0, 0, 0, 5, 5, 90},
        {0, 0, 3, 0, 3, 0},
        {0, 0, -3, 0, 3, 180},
        {2, 2, 2, 2, 0, 0},
        {0, 0, -1, 1, 1.41421356, 135.00454},
        {0, 0, 1, 1, 1.41421356, 44.99546},
        {0, 0, -1, -1, 1.41421356, 224.99546},
        {0, 0, 1, -1, 1.41421356, 315.00454},
        {1, 1, 4, 5, 5, 53.12474},  // atan(4/3) = 0.927295
    };
    for (const caso& c : casi) {
        double l = -1, a = -1;
        angolo_segmento(l, a, c.x1, c.y1, c.x2, c.y2);
        EXPECT_NEAR(l, c.lunghezza, 1e-6);
        EXPECT_NEAR(a, c.angolo, 1e-4) << c.x2 << "," << c.y2;
    }
}
