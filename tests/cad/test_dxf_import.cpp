// DXF import: the report of a hand-written file line by line, files of a common writer in
// two versions, the number reader, the store's capacity, the scale box and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/file_testo_archivi.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "cad/dxf_import.h"
#include "input/disegno.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

const std::filesystem::path fixtures = IDRAVEN_FIXTURES;
const std::string richiesta_scala =
    "immetti il fattore moltiplicativo( se minore di 1 riduci le dimensioni originarie,maggiore di1 aumenti)";

std::vector<std::string> righe_listato() {
    std::vector<std::string> r;
    for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
    return r;
}

bool contiene_riga(const std::string& riga) {
    for (int i = 1; i <= num_righe_visore; ++i)
        if (righe_visore[i] == riga) return true;
    return false;
}

bool riga_che_inizia(const std::string& inizio) {
    for (int i = 1; i <= num_righe_visore; ++i)
        if (righe_visore[i].str().starts_with(inizio)) return true;
    return false;
}

// An entity group by group, the code right-aligned in 3 as common writers do.
std::string gruppo(int codice, const std::string& valore) {
    std::string c = std::to_string(codice);
    return std::string(3 - std::min<std::size_t>(3, c.size()), ' ') + c + "\n" + valore + "\n";
}
std::string linea_dxf(double x1, double y1, double x2, double y2) {
    return gruppo(0, "LINE") + gruppo(8, "0") + gruppo(10, std::to_string(x1)) +
           gruppo(20, std::to_string(y1)) + gruppo(11, std::to_string(x2)) + gruppo(21, std::to_string(y2));
}
std::string testo_dxf(double x, double y, const std::string& t) {
    return gruppo(0, "TEXT") + gruppo(10, std::to_string(x)) + gruppo(20, std::to_string(y)) +
           gruppo(40, "2.5") + gruppo(1, t);
}
std::string file_dxf(const std::string& entita) {
    return gruppo(0, "SECTION") + gruppo(2, "ENTITIES") + entita + gruppo(0, "ENDSEC") + gruppo(0, "EOF");
}

class ImportaDxf : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        progetto_pulito::SetUp();
        imposta_schermo(1024, 768);
        file_progetto.clear();
    }
    void TearDown() override {
        imposta_schermo(1024, 768);
        progetto_pulito::TearDown();
    }
    // Imports the text as a file, the scale box answered (nothing: left).
    void importa(const std::string& contenuto, std::optional<std::string> scala = "1") {
        cartella_.scrivi("in.dxf", contenuto);
        ui_->testi.push_back(scala);
        leggi_file_dxf(cartella_ / "in.dxf");
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

TEST(NumeroDxf, CifreSegnoPuntoEdEsponente) {
    const struct {
        const char* riga;
        double valore;
    } casi[] = {
        {"1.5E+03", 1500}, {"1.5e-1", 0.15}, {"2E3", 2000},       {"1.5 E 3", 1500},  // exponent (mended)
        {"-2", -2},        {"3,75", 3},      {"1 250.5", 1250.5},                     // the reader's own ways
        {"  7", 7},        {"12abc", 12},    {"2.5E", 2.5},       {"2.5E+", 2.5},    {"abc", 0},
        {"", 0},           {"-", 0},         {"1-2", 0},          {"1.2.3", 0},      {"1E-999", 0},
    };
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(leggi_numero_dxf(c.riga), c.valore) << c.riga;
    EXPECT_EQ(leggi_numero_dxf("1E999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(leggi_numero_dxf(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(leggi_numero_dxf("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
}

// The hand-written file (CR LF, UTF-8): the stored items, both lists, the summary, the
// comma fix and the fit lines; the scale box answered 1.
TEST_F(ImportaDxf, FileScrittoAManoRigaPerRiga) {
    ui_->testi.push_back("1");
    const std::filesystem::path file = fixtures / "manuale.dxf";
    leggi_file_dxf(file);

    // moved by (-10.7, -20.2) to the origin of the extent; 1.5E+03 read with its exponent;
    // (5,5)-(5,5) dropped; then y := 1.1 * 379.8 - y; the line ends rounded last
    ASSERT_EQ(num_linee, 2);
    const double attese_linee[2][4] = {{0, 418, 20, 418}, {20, 418, 1489, 38}};
    for (int i = 1; i <= 2; ++i) {
        EXPECT_DOUBLE_EQ(linee_x1[i], attese_linee[i - 1][0]) << i;
        EXPECT_DOUBLE_EQ(linee_y1[i], attese_linee[i - 1][1]) << i;
        EXPECT_DOUBLE_EQ(linee_x2[i], attese_linee[i - 1][2]) << i;
        EXPECT_DOUBLE_EQ(linee_y2[i], attese_linee[i - 1][3]) << i;
    }
    // the text at (0, 0) is dropped; the MTEXT loses its paragraph code; only a text
    // beginning with a digit gets its comma mended
    ASSERT_EQ(num_testi, 3);
    EXPECT_EQ(testi[1], "2.50");
    EXPECT_NEAR(testi_x[1], 89.8, 1e-9);
    EXPECT_NEAR(testi_y[1], 387.73, 1e-9);
    EXPECT_EQ(testi[2], "L=2,5");
    EXPECT_NEAR(testi_y[2], 137.98, 1e-9);
    EXPECT_EQ(testi[3], "QH=1,5;più");
    EXPECT_NEAR(testi_x[3], 1239.8, 1e-9);
    EXPECT_NEAR(testi_y[3], 357.98, 1e-9);

    std::vector<std::string> attese = {
        "%rami prima",
        "linea[   1] x1=   0.000 y1=   0.000 x2=  20.200 y2=   0.000 L= 20.200",
        "linea[   2] x1=  20.200 y1=   0.000 x2=1489.300 y2= 379.800 L=1517.400",
        "%testi",
        "testo[   1] x1=  89.800 y1=  30.050 testo=2,50",
        "testo[   2] x1= 189.300 y1= 279.800 testo=L=2,5",
        "testo[   3] x1=1239.800 y1=  59.800 testo=QH=1,5;più",
        "%rami ",
        "linea[   1] x1=   0.000 y1= 417.780 x2=  20.200 y2= 417.780 L= 20.200",
        "linea[   2] x1=  20.200 y1= 417.780 x2=1489.300 y2=  37.980 L=1517.400",
        "%testi",
        "testo[   1] x1=  89.800 y1= 387.730 testo=2,50",
        "testo[   2] x1= 189.300 y1= 137.980 testo=L=2,5",
        "testo[   3] x1=1239.800 y1= 357.980 testo=QH=1,5;più",
        "%lettura file dxf=",  // with the file's path, whole, put in below
        "TROVATE LINEE TESTO:  20",
        "TESTI        :   3",
        "RAMI LETTI        :   2",
        "minimo x=     0.000 massimo x=  1489.300",
        "minimo y=     0.000 massimo y=   379.800",
        "%disegno spostato nell'origine: nel file parte da x=10.700 y=20.200",
        "%entità del file dxf per tipo:",
        "LINE        trovate:   3 importate:   2",
        "TEXT        trovate:   3 importate:   2",
        "            escluse: 1 nel punto 0,0",
        "MTEXT       trovate:   1 importate:   1",
        "%! Ho trovato e corretto   1 lunghezze con la virgola anzichè il punto decimale",
        "il disegno dxf occupa la frazione orizzontale =68.8 dello schermo",
        "il video del PC occupa in verticale   =   2.0 volte il disegno dxf",
    };
    const auto lettura = std::find(attese.begin(), attese.end(), "%lettura file dxf=");
    const auto righe_file = righe_di_80("%lettura file dxf=", file.string());
    attese.insert(attese.erase(lettura), righe_file.begin(), righe_file.end());
    EXPECT_EQ(righe_listato(), attese);
    EXPECT_EQ(ui_->registro, (std::vector<test::interazione>{{"input", richiesta_scala}, {"visore", "2"}}));
    EXPECT_EQ(stop_calcolo, 1);
    EXPECT_EQ(tabulato_secondario, 1);
}

// A plan drawn in metres: the scale is applied before the ends are rounded, so the line
// keeps its shape and the text at its midpoint stays there. (Rounding first turned
// (0.25,0.5)-(3.75,2.5) into (0,550)-(300,350).)
TEST_F(ImportaDxf, ScalaPrimaDiArrotondare) {
    importa(file_dxf(linea_dxf(0.25, 0.5, 3.75, 2.5) + testo_dxf(2.0, 1.5, "FT=1500")), "100");
    ASSERT_EQ(num_linee, 1);
    ASSERT_EQ(num_testi, 1);
    // moved to (0,0)-(3.5,2); y := 2.2 - y; times 100
    EXPECT_DOUBLE_EQ(linee_x1[1], 0);
    EXPECT_DOUBLE_EQ(linee_y1[1], 220);
    EXPECT_DOUBLE_EQ(linee_x2[1], 350);
    EXPECT_DOUBLE_EQ(linee_y2[1], 20);
    EXPECT_NEAR(testi_x[1], (linee_x1[1] + linee_x2[1]) / 2, 1e-9);
    EXPECT_NEAR(testi_y[1], (linee_y1[1] + linee_y2[1]) / 2, 1e-9);

    // at scale 1 a line shorter than one unit is removed, and said so
    azzera_disegno();
    num_righe_visore = 0;
    importa(file_dxf(linea_dxf(10, 10, 10.3, 10.2) + linea_dxf(10, 10, 20, 10)), "1");
    ASSERT_EQ(num_linee, 1);
    EXPECT_DOUBLE_EQ(linee_x2[1], 10);
    EXPECT_TRUE(contiene_riga("%! 1 linee più corte di un'unità dopo la scala: non importate"));
}

// The scale applies to what the import brings: the network drawn before stays as drawn.
// (Scaling the whole drawing saved (200,300)-(600,300) as 20000,29924,60000,29924.)
TEST_F(ImportaDxf, FattoreDiScalaSoloSulDisegnoImportato) {
    const double rete[2][4] = {{200, 300, 600, 300}, {600, 300, 600, 500}};
    num_linee = 2;
    for (int i = 1; i <= 2; ++i) {
        linee_x1[i] = rete[i - 1][0];
        linee_y1[i] = rete[i - 1][1];
        linee_x2[i] = rete[i - 1][2];
        linee_y2[i] = rete[i - 1][3];
    }
    num_testi = 1;
    testi_x[1] = 400;
    testi_y[1] = 290;
    testi[1] = "QH=1.5";
    importa(file_dxf(linea_dxf(100, 0, 300, 0) + testo_dxf(200, 20, "nuovo")), "0,5");
    ASSERT_EQ(num_linee, 3);
    ASSERT_EQ(num_testi, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_DOUBLE_EQ(linee_x1[i], rete[i - 1][0]) << i;
        EXPECT_DOUBLE_EQ(linee_y1[i], rete[i - 1][1]) << i;
        EXPECT_DOUBLE_EQ(linee_x2[i], rete[i - 1][2]) << i;
        EXPECT_DOUBLE_EQ(linee_y2[i], rete[i - 1][3]) << i;
    }
    EXPECT_DOUBLE_EQ(testi_x[1], 400);
    EXPECT_DOUBLE_EQ(testi_y[1], 290);
    EXPECT_EQ(testi[1], "QH=1.5");
    // the added items: moved by -100 in x, ymax 20: y := 22 - y, halved
    EXPECT_DOUBLE_EQ(linee_x1[3], 0);
    EXPECT_DOUBLE_EQ(linee_y1[3], 11);
    EXPECT_DOUBLE_EQ(linee_x2[3], 100);
    EXPECT_DOUBLE_EQ(testi_x[2], 50);
    EXPECT_DOUBLE_EQ(testi_y[2], 1);
    EXPECT_TRUE(ui_->messaggi("errore").empty());

    // a factor that the old drawing could not take is no reason to refuse the plan's
    linee_x1[1] = 9e8;
    EXPECT_TRUE(scala_disegno_dxf(10, 2, 1));
    EXPECT_DOUBLE_EQ(linee_x1[1], 9e8);
    EXPECT_DOUBLE_EQ(linee_x2[3], 1000);
}

// A factor not above 0, or one that takes a coordinate beyond what a project file holds
// (1E9), is refused with a message; a cancelled box or a text that is no number scales
// nothing quietly.
// Leaving the scale box, or a factor refused (out of range, no number, empty) after its
// error box: the plan is not imported and the drawing there before stays as drawn.
TEST_F(ImportaDxf, FattoreRifiutatoOUscitaNonImportanoNulla) {
    const std::optional<std::string> risposte[] = {"0",    "-1",    "1e7", "abc",
                                                   "0,5x", "1.2.3", "",    std::nullopt};
    for (const auto& risposta : risposte) {
        SCOPED_TRACE(risposta.value_or("annullato"));
        azzera_disegno();
        ui_->svuota();
        num_righe_visore = 0;
        num_linee = 1;
        linee_x1[1] = 1, linee_y1[1] = 2, linee_x2[1] = 30, linee_y2[1] = 40;
        importa(file_dxf(linea_dxf(100, 0, 300, 500) + testo_dxf(5, 5, "T")), risposta);
        EXPECT_EQ(ui_->messaggi("errore").size(), risposta ? 1u : 0u);
        EXPECT_EQ(num_linee, 1);
        EXPECT_EQ(num_testi, 0);
        EXPECT_DOUBLE_EQ(linee_x2[1], 30);
        EXPECT_DOUBLE_EQ(linee_y2[1], 40);
        EXPECT_TRUE(contiene_riga(risposta ? "@fattore moltiplicativo non accettato: il disegno resta com'era"
                                           : "@importazione annullata: il disegno resta com'era"));
    }
    // at the edge of the range: 550 * 1818181 is still within 1E9, one more is not
    azzera_disegno();
    num_linee = 1;
    linee_x1[1] = 0, linee_y1[1] = 550, linee_x2[1] = 200, linee_y2[1] = 50;
    EXPECT_FALSE(scala_disegno_dxf(1818182, 0, 0));
    EXPECT_TRUE(scala_disegno_dxf(1818181, 0, 0));
    EXPECT_DOUBLE_EQ(linee_y1[1], 550.0 * 1818181);
}

// Two files written by a common DXF library (R12 with LINE, TEXT, a polyline and a circle;
// R2000 with MTEXT and a light polyline too), LF line ends and Windows-1252 texts.
TEST_F(ImportaDxf, FileDiUnaLibreriaComune) {
    for (const char* nome : {"disegno_r12.dxf", "disegno_r2000.dxf"}) {
        SCOPED_TRACE(nome);
        azzera_disegno();
        num_righe_visore = 0;
        ui_->testi.push_back("1");
        leggi_file_dxf(fixtures / nome);
        const bool r2000 = std::string(nome) == "disegno_r2000.dxf";
        // the polyline (0,0)-(50,50)-(100,0) sets the extent's origin: ymax 700.75,
        // y := 770.825 - y, rounded
        ASSERT_EQ(num_linee, 4);
        const double attese[4][4] = {
            {100, 571, 1100, 571}, {1100, 571, 1100, 70}, {0, 771, 50, 721}, {50, 721, 100, 771}};
        for (int i = 1; i <= 4; ++i) {
            EXPECT_DOUBLE_EQ(linee_x1[i], attese[i - 1][0]) << i;
            EXPECT_DOUBLE_EQ(linee_y1[i], attese[i - 1][1]) << i;
            EXPECT_DOUBLE_EQ(linee_x2[i], attese[i - 1][2]) << i;
            EXPECT_DOUBLE_EQ(linee_y2[i], attese[i - 1][3]) << i;
        }
        ASSERT_EQ(num_testi, r2000 ? 5 : 3);
        EXPECT_EQ(testi[1], "DN 50");
        EXPECT_DOUBLE_EQ(testi_x[1], 150);
        EXPECT_NEAR(testi_y[1], 550.825, 1e-9);
        EXPECT_EQ(testi[2], "2.5");
        EXPECT_NEAR(testi_y[2], 590.825, 1e-9);
        EXPECT_EQ(testi[3], "portata più alta");
        EXPECT_DOUBLE_EQ(testi_x[3], 400);
        EXPECT_NEAR(testi_y[3], 350.575, 1e-9);
        if (r2000) {
            EXPECT_EQ(testi[4], "QH=1.5,10");
            EXPECT_DOUBLE_EQ(testi_x[4], 800);
            EXPECT_NEAR(testi_y[4], 470.825, 1e-9);
            // a text longer than one chunk: its codes 3 first, cut to 60
            EXPECT_EQ(testi[5], std::string(60, 'A'));
            EXPECT_NEAR(testi_y[5], 120.825, 1e-9);
        }
        EXPECT_TRUE(contiene_riga("minimo x=     0.000 massimo x=  1100.000"));
        EXPECT_TRUE(contiene_riga("minimo y=     0.000 massimo y=   700.750"));
        EXPECT_TRUE(contiene_riga(std::string("TESTI        :") + (r2000 ? "   5" : "   3")));
        EXPECT_TRUE(contiene_riga(r2000 ? "LWPOLYLINE  trovate:   1 importate:   1 in   2 segmenti"
                                        : "POLYLINE    trovate:   1 importate:   1 in   2 segmenti"));
        EXPECT_TRUE(contiene_riga("CIRCLE      trovate:   1 importate:   0 (tipo non letto)"));
    }
}

// A plan as CAD programs write it (pianta_georiferita.dxf, written by the generator
// script): georeferenced coordinates in metres, walls as a closed light polyline with an
// arc, a pipe as an old-style polyline, formatted MTEXT, a block inserted once. The
// expected drawing was worked out from the entities as a DXF library reads them.
TEST_F(ImportaDxf, PiantaDiUnProgrammaCad) {
    ui_->testi.push_back("100");
    leggi_file_dxf(fixtures / "pianta_georiferita.dxf");
    // the walls (4 segments, the closing one included), the pipe polyline (2) and the line;
    // the block's own line is not part of the plan
    const double attese[7][4] = {{0, 660, 1000, 660}, {1000, 660, 1000, 60}, {1000, 60, 0, 60},
                                 {0, 60, 0, 660},     {100, 560, 400, 560},  {400, 560, 400, 160},
                                 {400, 160, 950, 160}};
    ASSERT_EQ(num_linee, 7);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_DOUBLE_EQ(linee_x1[i], attese[i - 1][0]) << i;
        EXPECT_DOUBLE_EQ(linee_y1[i], attese[i - 1][1]) << i;
        EXPECT_DOUBLE_EQ(linee_x2[i], attese[i - 1][2]) << i;
        EXPECT_DOUBLE_EQ(linee_y2[i], attese[i - 1][3]) << i;
    }
    ASSERT_EQ(num_testi, 3);
    EXPECT_EQ(testi[1], "FT=1500 Secondo");
    EXPECT_NEAR(testi_x[1], 600, 1e-6);
    EXPECT_NEAR(testi_y[1], 140, 1e-6);
    EXPECT_EQ(testi[2], "DN1/2 50");
    EXPECT_EQ(testi[3], "QH=1,5");
    EXPECT_NEAR(testi_x[3], 420, 1e-6);
    EXPECT_NEAR(testi_y[3], 360, 1e-6);
    for (const char* riga : {
             "%disegno spostato nell'origine: nel file parte da x=1500000.250 y=5000000.500",
             "LINE        trovate:   1 importate:   1",
             "LWPOLYLINE  trovate:   1 importate:   1 in   4 segmenti (1 archi resi diritti)",
             "POLYLINE    trovate:   1 importate:   1 in   2 segmenti",
             "TEXT        trovate:   1 importate:   1",
             "MTEXT       trovate:   2 importate:   2",
             "ARC         trovate:   1 importate:   0 (tipo non letto)",
             "CIRCLE      trovate:   1 importate:   0 (tipo non letto)",
             "INSERT      trovate:   1 importate:   0 (tipo non letto)",
         })
        EXPECT_TRUE(contiene_riga(riga)) << riga;
    EXPECT_TRUE(ui_->messaggi("errore").empty());
}

// The plan of pianta_georiferita.dxf's kind written by the library in R12, R2000, R2013 and
// R2018 (pianta_attributi_*.dxf, from the generator script): its entities on layer "10" with
// colour 10, a linetype, a lineweight, an extension dictionary, true colour and
// transparency, so that their group 10 comes 26 lines after the entity name and value lines
// "10" stand before it; entities on a layer that is off and on one that is frozen; a text at
// (0,0). The expected drawing was worked out from the script's coordinates: x 0..10 and
// y 0..6 m from the georeferenced origin, y := 6.6 - y, times 100.
TEST_F(ImportaDxf, PiantaConAttributiInQuattroVersioni) {
    for (const char* versione : {"r12", "r2000", "r2013", "r2018"}) {
        SCOPED_TRACE(versione);
        azzera_disegno();
        num_righe_visore = 0;
        ui_->svuota();
        ui_->testi.push_back("100");
        leggi_file_dxf(fixtures / ("pianta_attributi_" + std::string(versione) + ".dxf"));
        const bool r12 = std::string(versione) == "r12";
        const double attese[4][4] = {
            {0, 660, 1000, 660}, {1000, 660, 1000, 60}, {0, 60, 400, 60}, {400, 60, 400, 360}};
        ASSERT_EQ(num_linee, 4);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_DOUBLE_EQ(linee_x1[i], attese[i - 1][0]) << i;
            EXPECT_DOUBLE_EQ(linee_y1[i], attese[i - 1][1]) << i;
            EXPECT_DOUBLE_EQ(linee_x2[i], attese[i - 1][2]) << i;
            EXPECT_DOUBLE_EQ(linee_y2[i], attese[i - 1][3]) << i;
        }
        ASSERT_EQ(num_testi, r12 ? 1 : 2);
        if (!r12) {
            EXPECT_EQ(testi[1], "QH=1.5");
            EXPECT_NEAR(testi_x[1], 500, 1e-6);
            EXPECT_NEAR(testi_y[1], 360, 1e-6);
        }
        EXPECT_EQ(testi[num_testi], "DN 50");
        EXPECT_NEAR(testi_x[num_testi], 200, 1e-6);
        EXPECT_NEAR(testi_y[num_testi], 610, 1e-6);
        // the box proposed the factor that fits 10 x 6 on 1024 x 768
        EXPECT_EQ(ui_->proposta_testo, "100");
        for (const char* riga : {
                 "minimo x=     0.000 massimo x=    10.000",
                 "minimo y=     0.000 massimo y=     6.000",
                 "LINE        trovate:   4 importate:   2",
                 "            escluse: 2 su piani spenti o congelati",
                 "TEXT        trovate:   3 importate:   1",
                 "            escluse: 1 su piani spenti o congelati, 1 nel punto 0,0",
                 "%entità non importate perché su piani non visibili:",
                 "piano CONGELATO (congelato):    2 entità",
                 "piano SPENTO (spento):    1 entità",
             })
            EXPECT_TRUE(contiene_riga(riga)) << riga;
        EXPECT_TRUE(contiene_riga(r12 ? "POLYLINE    trovate:   1 importate:   1 in   2 segmenti"
                                      : "LWPOLYLINE  trovate:   1 importate:   1 in   2 segmenti"));
        EXPECT_TRUE(ui_->messaggi("errore").empty());
    }
}

// A layer both off and frozen, named in another case by its entities; a layer that is on.
TEST_F(ImportaDxf, PianiSpentiECongelati) {
    const std::string tabelle = gruppo(0, "SECTION") + gruppo(2, "TABLES") + gruppo(0, "TABLE") +
                                gruppo(2, "LAYER") + gruppo(0, "LAYER") + gruppo(2, "Muri") +
                                gruppo(70, "1") + gruppo(62, "-3") + gruppo(0, "LAYER") + gruppo(2, "Tubi") +
                                gruppo(70, "0") + gruppo(62, "5") + gruppo(0, "ENDTAB") + gruppo(0, "ENDSEC");
    std::string su_muri = linea_dxf(0, 0, 10, 0);
    su_muri.replace(su_muri.find("\n0\n"), 3, "\nMURI\n");
    importa(tabelle + file_dxf(su_muri + linea_dxf(0, 0, 0, 10)));
    ASSERT_EQ(num_linee, 1);
    EXPECT_DOUBLE_EQ(linee_x1[1], 0);
    EXPECT_DOUBLE_EQ(linee_x2[1], 0);
    EXPECT_TRUE(contiene_riga("piano Muri (spento e congelato):    1 entità"));
    EXPECT_FALSE(riga_che_inizia("piano Tubi"));
}

// MTEXT formatting codes, one per case.
TEST_F(ImportaDxf, CodiciDiFormatoMtext) {
    const struct {
        const char* mtext;
        const char* testo;
    } casi[] = {
        {R"({\fArial|b1|i0|c0|p34;FT=1500}\PSecondo)", "FT=1500 Secondo"},
        {R"(\H2.5x;\C1;\c255;\T1.2;\Q15;\W0.8;\A1;\pxi-3,l3;QH=2)", "QH=2"},
        {R"(\LDN\l 50\O\o\K\k)", "DN 50"},
        {R"(\S1^2;" \S3#4;)", "1/2\" 3/4"},
        {R"(100\U+00B0C\~\\n\{x\})", "100°C \\n{x}"},
        {R"(\P\PL=3\P)", "L=3"},
        {R"(fine\)", "fine\\"},
        {R"(\Zignoto)", "\\Zignoto"},
    };
    for (const auto& c : casi) {
        azzera_disegno();
        importa(file_dxf(gruppo(0, "MTEXT") + gruppo(10, "5") + gruppo(20, "5") + gruppo(1, c.mtext)));
        ASSERT_EQ(num_testi, 1) << c.mtext;
        EXPECT_EQ(testi[1], c.testo) << c.mtext;
    }
}

// A drawing of 2000 by 1000 on a screen of 1280 by 1024.
TEST_F(ImportaDxf, FiguraDiAdattamentoAlloSchermo) {
    imposta_schermo(1280, 1024);
    importa(file_dxf(linea_dxf(0, 0, 2000, 1000)));
    EXPECT_TRUE(contiene_riga("il disegno dxf occupa la frazione orizzontale =64.0 dello schermo"));
    EXPECT_TRUE(contiene_riga("il video del PC occupa in verticale   =   1.0 volte il disegno dxf"));
}

// Negative coordinates: the added lines and texts are moved once, so that the texts keep
// their places on the lines.
TEST_F(ImportaDxf, CoordinateNegativeSpostateUnaVolta) {
    importa(file_dxf(linea_dxf(-100, -50, 100, 50) + testo_dxf(-100, 50, "T")));
    ASSERT_EQ(num_linee, 1);
    ASSERT_EQ(num_testi, 1);
    // moved to (0, 0)-(200, 100) and (0, 100); ymax 100: y := 110 - y
    EXPECT_NEAR(linee_x1[1], 0, 1e-9);
    EXPECT_NEAR(linee_y1[1], 110, 1e-9);
    EXPECT_NEAR(linee_x2[1], 200, 1e-9);
    EXPECT_NEAR(linee_y2[1], 10, 1e-9);
    EXPECT_NEAR(testi_x[1], linee_x1[1], 1e-9);
    EXPECT_NEAR(testi_y[1], linee_y2[1], 1e-9);
    EXPECT_TRUE(contiene_riga("minimo x=     0.000 massimo x=   200.000"));
}

// A georeferenced plan (coordinates about 1E12) is moved to the origin of its extent and
// can be drawn; one that is still wider than a drawing holds is refused with its extent,
// nothing is added and nothing is asked.
TEST_F(ImportaDxf, PiantaLontanaSpostataTroppoEstesaRifiutata) {
    importa(file_dxf(linea_dxf(1e12, 2e12, 1e12 + 300, 2e12) + testo_dxf(1e12 + 10, 2e12 + 5, "DN 50")), "2");
    ASSERT_EQ(num_linee, 1);
    EXPECT_DOUBLE_EQ(linee_x1[1], 0);
    EXPECT_DOUBLE_EQ(linee_x2[1], 600);
    // the text 5 above the line: y := 5.5 - y, times 2
    EXPECT_DOUBLE_EQ(linee_y1[1], 11);
    EXPECT_NEAR(testi_x[1], 20, 1e-3);
    EXPECT_NEAR(testi_y[1], 1, 1e-3);

    azzera_disegno();
    num_linee = 1;
    linee_x2[1] = 10;
    ui_->svuota();
    importa(file_dxf(linea_dxf(-5e14, 0, 5e14, 10) + testo_dxf(1, 1, "T")), "1");
    EXPECT_EQ(num_linee, 1);
    EXPECT_DOUBLE_EQ(linee_x2[1], 10);
    EXPECT_EQ(num_testi, 0);
    ASSERT_EQ(ui_->messaggi("errore").size(), 1u);
    EXPECT_NE(ui_->messaggi("errore")[0].find(
                  "è troppo esteso: x da -500000000000000.000 a 500000000000000.000, y da 0.000 a 10.000"),
              std::string::npos)
        << ui_->messaggi("errore")[0];
    EXPECT_EQ(ui_->registro.size(), 1u);  // no scale box, no listing
}

// Only texts: their extent has no size, no fit figure is written, the scale is still asked.
TEST_F(ImportaDxf, SoloTestiNessunaFiguraMaScalaChiesta) {
    importa(file_dxf(testo_dxf(300, 40, "QH=2")));
    ASSERT_EQ(num_testi, 1);
    EXPECT_FALSE(riga_che_inizia("il disegno dxf"));
    EXPECT_FALSE(riga_che_inizia("il video del PC"));
    EXPECT_TRUE(contiene_riga("minimo y=     0.000 massimo y=     0.000"));
    ASSERT_EQ(ui_->registro.size(), 2u);
    EXPECT_EQ(ui_->registro[0], (test::interazione{"input", richiesta_scala}));
}

// Group codes are read as numbers however they are padded ("10", " 10", "  10"); a value
// line "10" before the coordinates (a handle, a layer, a colour) is a value, never the code.
TEST_F(ImportaDxf, CodiceConSpaziDavanti) {
    importa(file_dxf("  0\nLINE\n10\n42\n  20\n1\n   11\n50\n 21\n1\n"));
    ASSERT_EQ(num_linee, 1);
    EXPECT_DOUBLE_EQ(linee_x1[1], 0);
    EXPECT_DOUBLE_EQ(linee_x2[1], 8);

    for (const int codice : {5, 8, 62}) {
        azzera_disegno();
        importa(file_dxf(gruppo(0, "LINE") + gruppo(codice, "10") + gruppo(10, "100") + gruppo(20, "0") +
                         gruppo(11, "300") + gruppo(21, "0") + linea_dxf(100, 50, 100, 0)));
        ASSERT_EQ(num_linee, 2) << codice;
        EXPECT_DOUBLE_EQ(linee_x1[1], 0) << codice;
        EXPECT_DOUBLE_EQ(linee_x2[1], 200) << codice;
    }
}

// 6000 lines give 5000, with one listing line for the lines ignored.
TEST_F(ImportaDxf, SeimilaLineeNeDannoCinquemila) {
    std::string e;
    for (int i = 1; i <= 6000; ++i) e += linea_dxf(i, 0, i, 10);
    importa(file_dxf(e));
    EXPECT_EQ(num_linee, 5000);
    EXPECT_DOUBLE_EQ(linee_x1[5000], 4999);
    EXPECT_TRUE(contiene_riga("RAMI LETTI        :5000"));
    EXPECT_TRUE(contiene_riga("@raggiunto il limite di 5000 linee: ignorate 1000 linee del file dxf"));
}

// Texts beyond the capacity are ignored: the 5000th text of the drawing stays.
TEST_F(ImportaDxf, TestiOltreLaCapacitaIgnorati) {
    num_testi = 4995;
    for (int i = 1; i <= num_testi; ++i) testi[i] = "vecchio";
    std::string e;
    for (int i = 1; i <= 12; ++i) e += testo_dxf(i, 5, "T" + std::to_string(i));
    importa(file_dxf(e));
    EXPECT_EQ(num_testi, 5000);
    EXPECT_EQ(testi[4995], "vecchio");
    EXPECT_EQ(testi[5000], "T5");
    EXPECT_TRUE(contiene_riga("TESTI        :   5"));
    EXPECT_TRUE(contiene_riga("@raggiunto il limite di 5000 testi: ignorati 7 testi del file dxf"));
}

TEST_F(ImportaDxf, FileMancanteOIlleggibile) {
    num_linee = 1;
    linee_x2[1] = 10;
    leggi_file_dxf(cartella_ / "manca.dxf");
    EXPECT_EQ(ui_->messaggi("errore"),
              std::vector<std::string>{"Il file :" + (cartella_ / "manca.dxf").string() + " non esiste!"});
    leggi_file_dxf(cartella_.percorso());
    EXPECT_EQ(ui_->messaggi("avvertimento"),
              std::vector<std::string>{"Errore di accesso al file:" + cartella_.percorso().string() +
                                       "(aperto in AUTOCAD?)"});
    EXPECT_EQ(num_linee, 1);
    EXPECT_DOUBLE_EQ(linee_x2[1], 10);
    EXPECT_EQ(num_righe_visore, 0);
    EXPECT_EQ(ui_->registro.size(), 2u);  // no scale box, no listing
}

// An empty file, a plan cut in half, a text of another kind, binary bytes, entities after
// the end mark: not a DXF drawing; the drawing stays as it was and nothing is asked.
TEST_F(ImportaDxf, FileCheNonEUnDisegnoDxf) {
    std::string binario;
    for (int i = 0; i < 4096; ++i) binario.push_back(static_cast<char>((i * 7919) % 256));
    std::string troncata;
    {
        std::ifstream f(fixtures / "pianta_troncata.dxf", std::ios::binary);
        troncata.assign(std::istreambuf_iterator<char>(f), {});
    }
    ASSERT_FALSE(troncata.empty());
    const struct {
        const char* caso;
        std::string contenuto;
    } casi[] = {
        {"vuoto", ""},
        {"troncato", troncata},
        {"senza fine", gruppo(0, "SECTION") + gruppo(2, "ENTITIES") + linea_dxf(1, 2, 30, 40)},
        {"altro formato", "ramo=1,2,3,4\nLINE\n 10\n5\n"},
        {"binario", binario + "LINE\n\0\n" + std::string("\xff\xfe\r\n", 4)},
        {"righe dopo la fine", file_dxf(linea_dxf(1, 2, 30, 40)) + "  0\nLINE\n 10\n5\n 20"},
    };
    for (const auto& c : casi) {
        azzera_disegno();
        num_linee = 1;
        linee_x2[1] = 10;
        num_righe_visore = 0;
        ui_->svuota();
        cartella_.scrivi("in.dxf", c.contenuto);
        leggi_file_dxf(cartella_ / "in.dxf");
        EXPECT_EQ(num_linee, 1) << c.caso;
        EXPECT_DOUBLE_EQ(linee_x2[1], 10) << c.caso;
        EXPECT_EQ(num_testi, 0) << c.caso;
        EXPECT_EQ(ui_->registro,
                  (std::vector<test::interazione>{
                      {"errore", "Il file :" + (cartella_ / "in.dxf").string() +
                                     " non è un disegno DXF (vuoto, troncato o di un altro formato): non è "
                                     "stato importato nulla"}}))
            << c.caso;
    }
    // a comment before the first section and an end-of-file mark after EOF are accepted
    azzera_disegno();
    ui_->svuota();
    importa(gruppo(999, "scritto a mano") + file_dxf(linea_dxf(1, 2, 30, 40)) + "\x1a");
    EXPECT_EQ(num_linee, 1);
}

// Damaged but complete files end in a partial import, never a fault: a line of a megabyte,
// numbers beyond any drawing, a polyline without vertices or cut off before SEQEND.
TEST_F(ImportaDxf, FileDanneggiati) {
    importa(file_dxf(linea_dxf(1, 2, 30, 40) + gruppo(0, "TEXT") + gruppo(10, "5") + gruppo(20, "5") +
                     gruppo(1, std::string(1 << 20, 'x')) + gruppo(0, std::string(1 << 20, 'L'))));
    ASSERT_EQ(num_testi, 1);
    EXPECT_EQ(testi[1], std::string(60, 'x'));
    EXPECT_EQ(num_linee, 1);

    azzera_disegno();
    importa(file_dxf(linea_dxf(1, 2, 30, 40) + gruppo(0, "LINE") + gruppo(10, "1E300") + gruppo(20, "0") +
                     gruppo(11, std::string(400, '9')) + gruppo(21, "0") + testo_dxf(1e20, 5, "lontano")));
    EXPECT_EQ(num_linee, 1);
    EXPECT_EQ(num_testi, 0);
    EXPECT_TRUE(contiene_riga("@ignorate 2 entità del file dxf con coordinate oltre 1E15"));
    for (int i = 1; i <= num_linee; ++i) EXPECT_TRUE(std::isfinite(linee_y1[i]));

    azzera_disegno();
    importa(file_dxf(gruppo(0, "LWPOLYLINE") + gruppo(90, "0") + gruppo(70, "1") + gruppo(20, "7") +
                     gruppo(0, "POLYLINE") + gruppo(70, "1") + gruppo(0, "VERTEX") + gruppo(10, "1") +
                     gruppo(20, "1") + linea_dxf(1, 2, 30, 40)));
    EXPECT_EQ(num_linee, 1);
    EXPECT_TRUE(contiene_riga("LWPOLYLINE  trovate:   1 importate:   0 in   0 segmenti"));
    EXPECT_TRUE(contiene_riga("POLYLINE    trovate:   1 importate:   0 in   0 segmenti"));

    // flags beyond a 16-bit group are no flags: the polylines stay open
    azzera_disegno();
    num_righe_visore = 0;
    const std::string vertici = gruppo(10, "0") + gruppo(20, "0") + gruppo(10, "10") + gruppo(20, "0") +
                                gruppo(10, "10") + gruppo(20, "10");
    auto vertice = [](const char* x, const char* y, const char* bandiere) {
        return gruppo(0, "VERTEX") + gruppo(10, x) + gruppo(20, y) + gruppo(70, bandiere);
    };
    importa(file_dxf(gruppo(0, "LWPOLYLINE") + gruppo(70, "3e9") + vertici + gruppo(0, "LWPOLYLINE") +
                     gruppo(70, "-1e+20") + vertici + gruppo(0, "POLYLINE") + gruppo(70, "-1e+20") +
                     vertice("0", "0", "1e300") + vertice("5", "0", "-3e9") + vertice("5", "5", "0") +
                     gruppo(0, "SEQEND")));
    EXPECT_TRUE(contiene_riga("LWPOLYLINE  trovate:   2 importate:   2 in   4 segmenti"));
    EXPECT_TRUE(contiene_riga("POLYLINE    trovate:   1 importate:   1 in   2 segmenti"));
    EXPECT_EQ(num_linee, 6);
}

}  // namespace

// Entities in paper space (group 67 = 1: the sheet's frame and title block) are not the plan:
// left out of every kind and counted under it; group 67 = 0 is model space.
TEST_F(ImportaDxf, SpazioCartaEscluso) {
    const std::string carta = gruppo(67, "1");
    const std::string entita =
        gruppo(0, "LINE") + gruppo(8, "0") + carta + gruppo(10, "0") + gruppo(20, "0") + gruppo(11, "900") +
        gruppo(21, "900") + gruppo(0, "LINE") + gruppo(8, "0") + gruppo(67, "0") + gruppo(10, "10") +
        gruppo(20, "10") + gruppo(11, "40") + gruppo(21, "10") + gruppo(0, "TEXT") + carta + gruppo(10, "5") +
        gruppo(20, "5") + gruppo(1, "CARTIGLIO") + testo_dxf(20, 20, "QH=1") + gruppo(0, "LWPOLYLINE") +
        carta + gruppo(70, "1") + gruppo(10, "0") + gruppo(20, "0") + gruppo(10, "500") + gruppo(20, "0") +
        gruppo(10, "500") + gruppo(20, "500") + gruppo(0, "POLYLINE") + carta + gruppo(70, "0") +
        gruppo(0, "VERTEX") + gruppo(10, "0") + gruppo(20, "0") + gruppo(0, "VERTEX") + gruppo(10, "700") +
        gruppo(20, "0") + gruppo(0, "SEQEND");
    importa(file_dxf(entita));
    ASSERT_EQ(num_linee, 1);
    EXPECT_DOUBLE_EQ(linee_x2[1] - linee_x1[1], 30);  // the model-space line alone sets the extent
    ASSERT_EQ(num_testi, 1);
    EXPECT_EQ(testi[1], "QH=1");
    for (const char* riga :
         {"LINE        trovate:   2 importate:   1", "TEXT        trovate:   2 importate:   1",
          "LWPOLYLINE  trovate:   1 importate:   0 in   0 segmenti",
          "POLYLINE    trovate:   1 importate:   0 in   0 segmenti"})
        EXPECT_TRUE(contiene_riga(riga)) << riga;
    const auto listato = righe_listato();
    EXPECT_EQ(
        std::count(listato.begin(), listato.end(), std::string(12, ' ') + "escluse: 1 nello spazio carta"),
        4);
}

namespace {

// The lines and texts the store holds after an import, in order.
struct pianta_importata {
    std::vector<std::array<double, 4>> linee;
    std::vector<std::pair<double, double>> testi;
};

pianta_importata pianta_nel_disegno() {
    pianta_importata p;
    for (int i = 1; i <= num_linee; ++i)
        p.linee.push_back({linee_x1[i], linee_y1[i], linee_x2[i], linee_y2[i]});
    for (int i = 1; i <= num_testi; ++i) p.testi.push_back({testi_x[i], testi_y[i]});
    return p;
}

std::string estrusione(double x, double y, double z) {
    return gruppo(210, std::to_string(x)) + gruppo(220, std::to_string(y)) + gruppo(230, std::to_string(z));
}

std::string polilinea_leggera(const std::vector<std::pair<double, double>>& v,
                              const std::string& altro = "") {
    std::string e = gruppo(0, "LWPOLYLINE") + gruppo(8, "0") + gruppo(90, std::to_string(v.size())) +
                    gruppo(70, "0") + altro;
    for (const auto& [x, y] : v) e += gruppo(10, std::to_string(x)) + gruppo(20, std::to_string(y));
    return e;
}

}  // namespace

// Entities stored in their own coordinates with an extrusion direction (mirrored or turned
// objects) land where the world coordinates put them: each file against its twin written
// in world coordinates, the world points worked out by hand from the arbitrary-axis rule.
TEST_F(ImportaDxf, EstrusioneNelleCoordinateDelMondo) {
    const double lontano = 1500000;  // a georeferenced plan
    const struct {
        const char* caso;
        std::string oggetto, mondo;
    } casi[] = {
        // (0, 0, -1): the object x axis is the world -x, y stays
        {"polilinea specchiata",
         polilinea_leggera({{10, 5}, {20, 5}, {20, 15}}, estrusione(0, 0, -1)) + linea_dxf(0, 0, 5, 0),
         polilinea_leggera({{-10, 5}, {-20, 5}, {-20, 15}}) + linea_dxf(0, 0, 5, 0)},
        {"testo specchiato",
         gruppo(0, "TEXT") + gruppo(10, "10") + gruppo(20, "5") + gruppo(30, "0") + estrusione(0, 0, -1) +
             gruppo(1, "QH=1") + linea_dxf(0, 0, 5, 0),
         testo_dxf(-10, 5, "QH=1") + linea_dxf(0, 0, 5, 0)},
        {"pianta georiferita specchiata",
         polilinea_leggera({{lontano, 200}, {lontano + 30, 200}}, estrusione(0, 0, -1)) +
             linea_dxf(-lontano, 100, -lontano - 40, 100),
         polilinea_leggera({{-lontano, 200}, {-lontano - 30, 200}}) +
             linea_dxf(-lontano, 100, -lontano - 40, 100)},
        // (1, 0, 0): object x is world y, object y is world z, the elevation world x
        {"polilinea girata", polilinea_leggera({{3, 4}, {8, 4}}, estrusione(1, 0, 0) + gruppo(38, "7")),
         linea_dxf(7, 3, 7, 8)},
        {"polilinea 2D specchiata",
         gruppo(0, "POLYLINE") + gruppo(8, "0") + gruppo(66, "1") + gruppo(70, "0") + estrusione(0, 0, -1) +
             gruppo(0, "VERTEX") + gruppo(10, "10") + gruppo(20, "5") + gruppo(0, "VERTEX") +
             gruppo(10, "30") + gruppo(20, "5") + gruppo(0, "SEQEND") + linea_dxf(0, 0, 5, 0),
         linea_dxf(-10, 5, -30, 5) + linea_dxf(0, 0, 5, 0)},
        // a text whose object point is (0,0) stands where its elevation puts it; one whose
        // world point is (0,0) is left out like any text there
        {"testo girato con quota",
         gruppo(0, "TEXT") + gruppo(10, "0") + gruppo(20, "0") + gruppo(30, "5") + estrusione(1, 0, 0) +
             gruppo(1, "QH=1") + linea_dxf(0, 0, 5, 0),
         testo_dxf(5, 0, "QH=1") + linea_dxf(0, 0, 5, 0)},
        {"testo girato nell'origine",
         gruppo(0, "TEXT") + gruppo(10, "0") + gruppo(20, "3") + gruppo(30, "0") + estrusione(1, 0, 0) +
             gruppo(1, "QH=1") + linea_dxf(0, 0, 5, 0),
         linea_dxf(0, 0, 5, 0)},
        // a 3D polyline's vertices are world points already
        {"polilinea 3D",
         gruppo(0, "POLYLINE") + gruppo(8, "0") + gruppo(66, "1") + gruppo(70, "8") + estrusione(0, 0, -1) +
             gruppo(0, "VERTEX") + gruppo(10, "10") + gruppo(20, "5") + gruppo(0, "VERTEX") +
             gruppo(10, "30") + gruppo(20, "5") + gruppo(0, "SEQEND"),
         linea_dxf(10, 5, 30, 5)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        azzera_disegno();
        importa(file_dxf(c.mondo));
        const pianta_importata attesa = pianta_nel_disegno();
        ASSERT_FALSE(attesa.linee.empty() && attesa.testi.empty());
        azzera_disegno();
        ui_->svuota();
        importa(file_dxf(c.oggetto));
        const pianta_importata letta = pianta_nel_disegno();
        ASSERT_EQ(letta.linee.size(), attesa.linee.size());
        for (std::size_t i = 0; i < letta.linee.size(); ++i)
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(letta.linee[i][k], attesa.linee[i][k], 1e-6) << i << "," << k;
        ASSERT_EQ(letta.testi.size(), attesa.testi.size());
        for (std::size_t i = 0; i < letta.testi.size(); ++i) {
            EXPECT_NEAR(letta.testi[i].first, attesa.testi[i].first, 1e-6);
            EXPECT_NEAR(letta.testi[i].second, attesa.testi[i].second, 1e-6);
        }
        EXPECT_TRUE(ui_->messaggi("errore").empty()) << ui_->messaggi("errore").front();
    }
}

// The special codes of a TEXT are read as MTEXT reads them.
TEST_F(ImportaDxf, CodiciSpecialiDeiTesti) {
    const struct {
        const char* testo;
        const char* letto;
    } casi[] = {
        {"%%c50", "\xC3\x98" "50"},   {"90%%d", "90\xC2\xB0"}, {"%%p0.5", "\xC2\xB1" "0.5"},
        {"\\U+2264 3", "\xE2\x89\xA4 3"}, {"100%%%", "100%"},    {"%%uDN%%u 25", "DN 25"},
        {"%%065", "A"},                {"50%", "50%"},
    };
    for (const auto& c : casi) {
        azzera_disegno();
        importa(file_dxf(testo_dxf(5, 5, c.testo)));
        ASSERT_EQ(num_testi, 1) << c.testo;
        EXPECT_EQ(testi[1], c.letto) << c.testo;
    }
    azzera_disegno();
    importa(file_dxf(gruppo(0, "MTEXT") + gruppo(10, "5") + gruppo(20, "5") + gruppo(1, "%%c20")));
    ASSERT_EQ(num_testi, 1);
    EXPECT_EQ(testi[1], "\xC3\x98" "20");
}

// A layer named in the table with accented letters matches its entities whatever their case.
TEST_F(ImportaDxf, PianiConLettereAccentateSenzaMaiuscole) {
    const std::string tabelle = gruppo(0, "SECTION") + gruppo(2, "TABLES") + gruppo(0, "TABLE") +
                                gruppo(2, "LAYER") + gruppo(0, "LAYER") + gruppo(2, "Città") +
                                gruppo(70, "1") + gruppo(62, "7") + gruppo(0, "ENDTAB") + gruppo(0, "ENDSEC");
    std::string su_citta = linea_dxf(0, 0, 10, 0);
    su_citta.replace(su_citta.find("\n0\n"), 3, "\nCITTÀ\n");
    importa(tabelle + file_dxf(su_citta + linea_dxf(0, 0, 0, 10)));
    ASSERT_EQ(num_linee, 1);
    EXPECT_DOUBLE_EQ(linee_x2[1], 0);
}

// Nothing to import: said, and no scale is asked of an empty plan.
TEST_F(ImportaDxf, SoloIntestazioneNienteDaImportare) {
    num_linee = 1;
    linee_x2[1] = 10;
    importa(gruppo(0, "SECTION") + gruppo(2, "HEADER") + gruppo(9, "$INSUNITS") + gruppo(70, "6") +
            gruppo(0, "ENDSEC") + gruppo(0, "EOF"));
    EXPECT_EQ(num_linee, 1);
    EXPECT_DOUBLE_EQ(linee_x2[1], 10);
    const auto errori = ui_->messaggi("errore");
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_NE(errori[0].find("non ha linee né testi da importare"), std::string::npos) << errori[0];
    for (const auto& i : ui_->registro) EXPECT_NE(i.tipo, "input");
}

// A binary DXF is named as such, with the cure.
TEST_F(ImportaDxf, DxfBinarioRiconosciuto) {
    std::string binario = std::string("Sistema Binary DXF\r\n\x1a", 21) + std::string(1, '\0');
    for (int i = 0; i < 200; ++i) binario.push_back(static_cast<char>(i));
    cartella_.scrivi("in.dxf", binario);
    leggi_file_dxf(cartella_ / "in.dxf");
    EXPECT_EQ(num_linee, 0);
    const auto errori = ui_->messaggi("errore");
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_NE(errori[0].find("è un disegno DXF binario"), std::string::npos) << errori[0];
    EXPECT_NE(errori[0].find("salvarlo come DXF di testo"), std::string::npos) << errori[0];
    EXPECT_TRUE(errori[0].ends_with("; non è stato importato nulla")) << errori[0];
}

// With a long folder path, no report line is cut: every line stays within 80 columns, the
// path is given whole and the messages break between words.
TEST_F(ImportaDxf, RapportoConPercorsoLungoNonTagliato) {
    const std::filesystem::path cartella = cartella_ / (std::string(120, 'p') + " cartella");
    std::filesystem::create_directories(cartella);
    const std::string file = (cartella / "solo_intestazione.dxf").string();
    auto unite = [](const std::string& separatore) {
        std::string t;
        for (const std::string& r : righe_listato()) {
            EXPECT_LE(utf8_lunghezza(r), 80u) << r;
            t += (t.empty() ? "" : separatore) + r;
        }
        return t;
    };

    std::ofstream(file) << gruppo(0, "SECTION") + gruppo(2, "HEADER") + gruppo(0, "ENDSEC") +
                               gruppo(0, "EOF");
    leggi_file_dxf(file);
    EXPECT_EQ(num_linee, 0);
    // each line of the message red; the path continued past 80 columns
    const std::string testo = unite("\n");
    EXPECT_NE(testo.find("@Il file :"), std::string::npos) << testo;
    EXPECT_NE(unite("").find(file), std::string::npos) << testo;
    EXPECT_NE(testo.find("@non ha linee né testi da importare nello spazio del modello:\n"
                         "@non è stato importato nulla"),
              std::string::npos)
        << testo;

    // a plan with a line on a long-named frozen layer: the summary's file and the layer line
    num_righe_visore = 0;
    ui_->svuota();
    const std::string piano = "Impianto idrico sanitario - distribuzione acqua fredda e calda piano";
    const std::string tabelle = gruppo(0, "SECTION") + gruppo(2, "TABLES") + gruppo(0, "TABLE") +
                                gruppo(2, "LAYER") + gruppo(0, "LAYER") + gruppo(2, piano) + gruppo(70, "1") +
                                gruppo(62, "7") + gruppo(0, "ENDTAB") + gruppo(0, "ENDSEC");
    std::string sul_piano = linea_dxf(0, 0, 10, 0);
    sul_piano.replace(sul_piano.find("\n0\n"), 3, "\n" + piano + "\n");
    std::ofstream(file) << tabelle + file_dxf(sul_piano + linea_dxf(0, 0, 0, 10));
    ui_->testi.push_back("1");
    leggi_file_dxf(file);
    ASSERT_EQ(num_linee, 1);
    const std::string riassunto = unite("");
    EXPECT_NE(riassunto.find("%lettura file dxf=" + file), std::string::npos) << unite("\n");
    EXPECT_NE(unite("\n").find("piano " + piano + "\n(congelato):    1 entità"), std::string::npos)
        << unite("\n");
}
