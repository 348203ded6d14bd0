// The drawing primitives: pan limits, width classes, velocities and their colours, arrow
// heads, the device points of lines and branches with the flow direction, texts and label
// frames on the devices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/colori.h"
#include "base/errori.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/schermo.h"
#include "base/stato_vista.h"
#include "base/tabulato.h"
#include "base/tasti_virtuali.h"
#include "cad/supercad.h"
#include "calc/driver/casi_calcolo.h"
#include "components/canali.h"
#include "components/tubazioni.h"
#include "input/disegno.h"
#include "input/primitive_disegno.h"
#include "input/vista.h"
#include "support/dispositivo_registrato.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class PrimitiveDisegno : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        imposta_schermo(1024, 768);
        imposta_tela_dispositivo(1, &editor);
        imposta_tela_dispositivo(2, &vista);
        imposta_tela_dispositivo(3, &stampante);
        tubi_salvati = tubi;
        canali_salvati = canali;
        num_canali_salvato = num_canali;
        num_tubi_salvato = num_tubi;
        tipo_salvato = dati_generali.tipo_rete;
        dati_generali.tipo_rete = 2;
        // the figures of a calculation, not the stop of one an earlier test ran
        calcolo_senza_risultati = 0;
    }
    void TearDown() override {
        for (int d = 1; d <= 3; ++d) imposta_tela_dispositivo(d, nullptr);
        tubi = tubi_salvati;
        canali = canali_salvati;
        num_canali = num_canali_salvato;
        num_tubi = num_tubi_salvato;
        dati_generali.tipo_rete = tipo_salvato;
        dispositivo_disegno = 0;
        vista_corrente = 0;
        zona_scelta = 0;
        caso_calcolo = 3;
        origine_x = origine_y = 0;
        scala_stampa = {};
        stampa_bianco_nero = 0;
        progetto_pulito::TearDown();
    }

    // A branch between two new nodes, with a pipe of inner diameter d (code 7 + branch).
    static int ramo(double x1, double y1, double x2, double y2, double portata = 0, double d = 0) {
        const int i = ++num_rami;
        nodi[++num_nodi] = {x1, y1};
        rami[i].nodo_iniz = num_nodi;
        nodi[++num_nodi] = {x2, y2};
        rami[i].nodo_fin = num_nodi;
        rami[i].portata = portata;
        if (d > 0) {
            // a pipe of the archive: named, within the archive's count
            rami[i].tubazione = 7 + i;
            tubi[7 + i].nome = "tubo " + std::to_string(7 + i);
            tubi[7 + i].diametro_interno = d;
            num_tubi = std::max<std::int16_t>(num_tubi, static_cast<std::int16_t>(7 + i));
        }
        return i;
    }
    static int linea(double x1, double y1, double x2, double y2) {
        const int i = ++num_linee;
        linee_x1[i] = x1;
        linee_y1[i] = y1;
        linee_x2[i] = x2;
        linee_y2[i] = y2;
        return i;
    }
    static std::vector<std::string> con(const test::dispositivo_registrato& d, const std::string& inizio) {
        std::vector<std::string> r;
        for (const auto& c : d.chiamate)
            if (c.rfind(inizio, 0) == 0) r.push_back(c);
        return r;
    }

    test::dispositivo_registrato editor{1024, 768};
    test::dispositivo_registrato vista{1024, 768};
    test::dispositivo_registrato stampante{4000, 3000};
    vettore<ttubo, max_tubi> tubi_salvati;
    vettore<tcanale, max_canali> canali_salvati;
    std::int16_t num_canali_salvato = 0;
    std::int16_t num_tubi_salvato = 0;
    std::uint8_t tipo_salvato = 0;
};

}  // namespace

TEST_F(PrimitiveDisegno, SpostamentiDellaVistaELoroLimiti) {
    passo_vista_x = 30;
    passo_vista_y = 25;
    origine_x = 40;
    origine_y = 10;
    sposta_vista_su();
    EXPECT_EQ(origine_y, 0);  // not -15
    sposta_vista_su();
    EXPECT_EQ(origine_y, 0);
    for (int i = 0; i < 3; ++i) sposta_vista_giu();
    EXPECT_EQ(origine_y, 75);  // no upper limit
    sposta_vista_sinistra();
    EXPECT_EQ(origine_x, 10);
    sposta_vista_sinistra();
    EXPECT_EQ(origine_x, 0);
    sposta_vista_destra();
    EXPECT_EQ(origine_x, 30);

    struct caso {
        int tasto;
        std::int32_t x, y;
    };
    const caso casi[] = {
        {tasto::pagina_su, 30, 50},
        {tasto::su, 30, 25},
        {tasto::pagina_giu, 30, 50},
        {tasto::giu, 30, 75},
        {tasto::sinistra, 0, 75},
        {tasto::destra, 30, 75},
        {0x41, 30, 75},
    };
    for (const caso& c : casi) {
        sposta_vista_tasto(c.tasto);
        EXPECT_EQ(origine_x, c.x) << c.tasto;
        EXPECT_EQ(origine_y, c.y) << c.tasto;
    }

    origine_y = INT32_MAX - 10;
    EXPECT_THROW(sposta_vista_giu(), errore_intervallo);
}

TEST_F(PrimitiveDisegno, ClassiDiSpessoreDaiDiametri) {
    struct caso {
        double d;
        int classe;
    };
    const caso casi[] = {{0, 1},   {24.9, 1},  {25, 2},  {49.9, 2},  {50, 3},  {99.9, 3},
                         {100, 4}, {199.9, 4}, {200, 5}, {499.9, 5}, {500, 5}, {1200, 5}};
    for (const caso& c : casi) {
        EXPECT_EQ(classe_spessore_diametro(c.d), c.classe) << c.d;
        const int r = ramo(0, 0, 100, 0, 1, c.d);
        EXPECT_EQ(classe_spessore_ramo(r), c.classe) << c.d;
    }
    // a branch without a pipe is thin even when the last pipe loaded was large
    carica_tubo(rami[num_rami].tubazione);
    EXPECT_EQ(classe_spessore_ramo(ramo(0, 0, 100, 0)), 1);

    // air ducts: the duct's equivalent diameter (a circular duct of 300 mm, a -d code)
    dati_generali.tipo_rete = 10;
    rami[1].tubazione = -300;
    EXPECT_EQ(classe_spessore_ramo(1), 5);
    rami[1].tubazione = -80;
    EXPECT_EQ(classe_spessore_ramo(1), 3);

    // sewers: the code is a channel section, not the pipe of that number
    dati_generali.tipo_rete = 30;
    const int sezione = ramo(0, 0, 100, 0, 1, 300);
    EXPECT_EQ(classe_spessore_ramo(sezione), 1);
}

TEST_F(PrimitiveDisegno, VelocitaEColoriDelleFasce) {
    // v = Q / A: 56.549 m3/h in a pipe of 100 mm (0.0078540 m2) is 2 m/s, whatever the
    // flow's sign (a generic network: a sanitary one carries load units, with no velocity)
    dati_generali.tipo_rete = 7;
    const int acqua = ramo(0, 0, 100, 0, -56.5487, 100);
    EXPECT_NEAR(velocita_ramo(acqua), 2.0, 1e-3);
    EXPECT_EQ(colore_velocita_ramo(acqua), colori::verde);
    // fire networks give flows in L/min: 942.48 L/min in 100 mm is 2 m/s
    dati_generali.tipo_rete = 8;
    rami[acqua].portata = 942.48;
    EXPECT_NEAR(velocita_ramo(acqua), 2.0, 1e-3);
    dati_generali.tipo_rete = 7;
    // air ducts: 720 m3/h in a 200 x 100 mm duct is 10 m/s
    dati_generali.tipo_rete = 10;
    canali[1] = tcanale{200, 100, 60, 0, 1, 1};
    num_canali = 1;
    rami[acqua].tubazione = 1;
    rami[acqua].portata = 720;
    EXPECT_NEAR(velocita_ramo(acqua), 10.0, 1e-3);
    EXPECT_EQ(colore_velocita_ramo(acqua), colori::rosso);
    dati_generali.tipo_rete = 7;

    // no pipe, or a pipe without diameter: velocity 0, blue (never a division by zero)
    const int senza_tubo = ramo(0, 0, 100, 0, 50);
    carica_tubo(acqua + 7);
    EXPECT_EQ(velocita_ramo(senza_tubo), 0);
    EXPECT_EQ(colore_velocita_ramo(senza_tubo), colori::blu);
    rami[senza_tubo].tubazione = 99;
    tubi[99].diametro_interno = 0;
    EXPECT_EQ(velocita_ramo(senza_tubo), 0);

    struct caso {
        double v;
        colore c;
    };
    const caso casi[] = {{0, colori::blu},        {0.49, colori::blu},     {0.5, colori::azzurro},
                         {0.99, colori::azzurro}, {1, colori::verde},      {2.49, colori::verde},
                         {2.5, colori::porpora},  {4.99, colori::porpora}, {5, colori::fucsia},
                         {7.49, colori::fucsia},  {7.5, colori::rosso},    {30, colori::rosso}};
    for (const caso& c : casi) EXPECT_EQ(colore_velocita(c.v), c.c) << c.v;
}

TEST_F(PrimitiveDisegno, PunteDelleFrecce) {
    // a head of half-angle 15 degrees and sides g: the back corners at g cos 15 = 12.557
    // behind the tip and g sin 15 = 3.365 aside, for g = 13
    struct caso {
        double x, y, lunghezza, angolo;
        punto_grafico punta, a1, a2;
    };
    const caso casi[] = {
        {0, 0, 100, 0, {100, 0}, {87, 3}, {87, -3}},
        {50, 50, 100, 90, {50, 150}, {47, 137}, {53, 137}},
        {200, 100, 100, 180, {100, 100}, {113, 97}, {113, 103}},
        {0, 0, 100, 270, {0, -100}, {3, -87}, {-3, -87}},
        {0, 0, 100, 20, {94, 34}, {81, 33}, {83, 27}},
    };
    for (const caso& c : casi) {
        const tpunta_freccia f = calcola_punta_freccia(c.x, c.y, c.lunghezza, c.angolo, 13);
        EXPECT_EQ(f.punta, c.punta) << c.angolo;
        EXPECT_EQ(f.angolo_1, c.a1) << c.angolo;
        EXPECT_EQ(f.angolo_2, c.a2) << c.angolo;
    }
}

TEST_F(PrimitiveDisegno, EstremiConPortataNegativaEVerso) {
    const int r = ramo(100, 100, 300, 150, -5);
    const tramo prima = rami[r];
    const tnodo n1 = nodi[1], n2 = nodi[2];
    std::int32_t x1, y1, x2, y2;

    // result view: the arrow follows the flow, towards the start node
    estremi_linea_video(2, r, x1, y1, x2, y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{300, 150, 100, 100}));
    // the branch and its nodes are untouched
    EXPECT_EQ(rami[r].nodo_iniz, prima.nodo_iniz);
    EXPECT_EQ(rami[r].nodo_fin, prima.nodo_fin);
    EXPECT_EQ(nodi[1].x, n1.x);
    EXPECT_EQ(nodi[2].x, n2.x);
    rami[r].portata = 5;
    estremi_linea_video(2, r, x1, y1, x2, y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{100, 100, 300, 150}));

    // the printout of the result view: scaled, then truncated
    dispositivo_disegno = 4;
    scala_stampa = {2.5, 3};
    origine_x = 10;
    estremi_linea_video(4, r, x1, y1, x2, y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{225, 300, 725, 450}));
    dispositivo_disegno = 2;
    origine_x = 0;

    // fire network with both cases: the case of the view; other views the least favoured
    // case, the last calculated, whose flows the branches hold
    dati_generali.tipo_rete = 8;
    caso_calcolo = 4;
    rami[r].portata = 5;
    portate_zone[1][r] = -3;
    portate_zone[2][r] = 4;
    vista_corrente = 221;
    estremi_linea_video(2, r, x1, y1, x2, y2);
    EXPECT_EQ(x1, 300);
    vista_corrente = 222;
    estremi_linea_video(2, r, x1, y1, x2, y2);
    EXPECT_EQ(x1, 100);
    rami[r].portata = portate_zone[2][r] = -4;
    vista_corrente = 2;
    estremi_linea_video(2, r, x1, y1, x2, y2);
    EXPECT_EQ(x1, 300);
    vista_corrente = 14;
    estremi_linea_video(2, r, x1, y1, x2, y2);
    EXPECT_EQ(x1, 300);
    vista_corrente = 2;
    caso_calcolo = 1;
    estremi_linea_video(2, r, x1, y1, x2, y2);
    EXPECT_EQ(x1, 300);

    // zones: the zone chosen, the last calculated while none is chosen (its flows are the
    // branches', and the choice stays none); none before the zones are calculated
    dati_generali.tipo_rete = 88;
    rami[r].portata = portate_zone[2][r] = 5;
    portate_zone[1][r] = -3;
    num_zone = 2;
    zona_corrente = 2;
    zona_scelta = 0;
    estremi_linea_video(2, r, x1, y1, x2, y2);
    EXPECT_EQ(x1, 100);
    EXPECT_EQ(zona_scelta, 0);
    zona_scelta = 1;
    estremi_linea_video(2, r, x1, y1, x2, y2);
    EXPECT_EQ(x1, 300);
    zona_scelta = 2;
    estremi_linea_video(2, r, x1, y1, x2, y2);
    EXPECT_EQ(x1, 100);
    zona_scelta = 1;
    zona_corrente = 0;
    estremi_linea_video(2, r, x1, y1, x2, y2);
    EXPECT_EQ(x1, 100);

    // the drawing lines on the editor are never exchanged; index 0 and a branch without
    // nodes give zeros
    linea(10.7, 20.2, 30.9, 40.1);
    estremi_linea_video(1, 1, x1, y1, x2, y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{10, 20, 30, 40}));
    estremi_linea_video(1, 0, x1, y1, x2, y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{0, 0, 0, 0}));
    rami[r].nodo_iniz = 0;
    estremi_linea_video(2, r, x1, y1, x2, y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(PrimitiveDisegno, PuntoMedioQuartoEdEstremiVista) {
    const int r = ramo(101.9, 50.5, 302.2, 251.7);
    linea(0, 0, 41, 83);
    std::int32_t x, y;
    origine_x = 20;
    origine_y = 5;
    dispositivo_disegno = 2;
    punto_medio_ramo_video(r, x, y);
    EXPECT_EQ(x, (101 + 302) / 2 - 20);
    EXPECT_EQ(y, (50 + 251) / 2 - 5);
    dispositivo_disegno = 1;
    punto_medio_ramo_video(1, x, y);
    EXPECT_EQ(x, 20 - 20);
    EXPECT_EQ(y, 41 - 5);
    punto_quarto_ramo(r, x, y);
    EXPECT_EQ(x, 151);  // (302 - 101) / 4 + 101 = 151.25
    EXPECT_EQ(y, 100);  // (251 - 50) / 4 + 50 = 100.25
    std::int32_t x1, y1, x2, y2;
    estremi_ramo_vista(r, x1, y1, x2, y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{81, 45, 282, 246}));
    dispositivo_disegno = 3;  // no printer scale here
    scala_stampa = {4, 4};
    estremi_ramo_vista(r, x1, y1, x2, y2);
    EXPECT_EQ(x1, 81);
}

TEST_F(PrimitiveDisegno, ConversioneFuoriDai32BitInterrompe) {
    dispositivo_disegno = 3;
    scala_stampa = {1e6, 1};
    EXPECT_THROW(converti_x_video(1e5), errore_intervallo);
    EXPECT_EQ(converti_y_video(-7.9), -7);
    EXPECT_THROW(converti_y_video(std::nan("")), errore_intervallo);
}

TEST_F(PrimitiveDisegno, TestiConMarcheDiStile) {
    scrivi_testo_dispositivo(10, 20, 12, colori::verde, "\\Titolo", 1);
    scrivi_testo_dispositivo(10, 40, 12, colori::verde, "&A", 1);
    scrivi_testo_dispositivo(10, 60, 12, colori::verde, "%B", 1);
    scrivi_testo_dispositivo(10, 80, 12, colori::verde, "C", 1);
    scrivi_testo_dispositivo(10, 99, 12, colori::verde, "", 1);
    EXPECT_EQ(editor.chiamate,
              (std::vector<std::string>{"carattere courier new 14 #000000", "testo 10,20 Titolo",
                                        "carattere courier new 12 #FF0000", "testo 10,40 A",
                                        "carattere courier new 12 #0000FF", "testo 10,60 B",
                                        "carattere courier new 12 #008000", "testo 10,80 C"}));

    // on the printer in black, every colour is black; on the views it is kept
    stampa_bianco_nero = 1;
    scrivi_testo_dispositivo(1, 2, 12, colori::verde, "%B", 3);
    scrivi_testo_dispositivo(1, 2, 12, colori::verde, "%B", 2);
    EXPECT_EQ(con(stampante, "carattere"), std::vector<std::string>{"carattere courier new 12 #000000"});
    EXPECT_EQ(con(vista, "carattere"), std::vector<std::string>{"carattere courier new 12 #0000FF"});
    imposta_colore_testo(colori::rosso, 4);
    imposta_colore_testo(colori::rosso, 2);
    EXPECT_EQ(con(stampante, "carattere").back(), "carattere courier new 12 #000000");
    EXPECT_EQ(con(vista, "carattere").back(), "carattere courier new 12 #FF0000");

    // nothing set up for a device: the text goes nowhere
    imposta_tela_dispositivo(1, nullptr);
    scrivi_testo_dispositivo(10, 20, 12, colori::verde, "X", 1);
}

TEST_F(PrimitiveDisegno, RigaDataOraNelleViste) {
    imposta_orologio({2024, 3, 5, 14, 7, 9});
    file_progetto = "/progetti/rete1.rete";
    scrivi_data_ora_vista("portate", 2);
    file_progetto.clear();
    scrivi_data_ora_vista("portate", 4);
    EXPECT_EQ(con(vista, "testo"),
              std::vector<std::string>{
                  "testo 10,9 Data/ora:05/03/2024 14:07:09 file=/progetti/rete1.rete videata=portate"});
    // the title's place cleared (70 characters of 8 pixels), the title fits at 14 points
    const auto ha = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    EXPECT_TRUE(ha(vista.chiamate, "rettangolo 10,9 570,25"));
    EXPECT_EQ(con(vista, "carattere").back(), "carattere courier new 14 #0000FF");
    EXPECT_EQ(con(stampante, "testo"),
              std::vector<std::string>{"testo 5,15 Data/ora:05/03/2024 14:07:09 file=....videata=portate"});
    EXPECT_TRUE(con(stampante, "rettangolo").empty());

    // on a narrow view the font goes down to 10 points, no further
    imposta_schermo(400, 300);
    vista.chiamate.clear();
    scrivi_data_ora_vista("portate", 2);
    EXPECT_EQ(con(vista, "carattere").back(), "carattere courier new 10 #0000FF");
    libera_orologio();
    EXPECT_EQ(con(vista, "testo"),
              std::vector<std::string>{"testo 4,3 Data/ora:05/03/2024 14:07:09 file=....videata=portate"});
    imposta_schermo(1024, 768);
}

TEST_F(PrimitiveDisegno, CorniceDellEtichettaDiNodo) {
    // s = trunc(1024 / 125 x 0.85) = 6: from x - k s to x + trunc(k s / 4), y + s to y - s
    dispositivo_disegno = 2;
    disegna_quadrato_nodo(3, 2, 100, 200);
    EXPECT_EQ(vista.chiamate, (std::vector<std::string>{"penna #000000 1 0", "pennello #FFFFFF 1",
                                                        "rettangolo 82,206 104,194", "pennello #FFFFFF 0"}));
    // printer page 4000 wide: s = trunc(32 x 0.85) = 27, pen 5
    dispositivo_disegno = 4;
    disegna_quadrato_nodo(2, 4, 1000, 1000);
    EXPECT_EQ(con(stampante, "penna"), std::vector<std::string>{"penna #000000 5 0"});
    EXPECT_EQ(con(stampante, "rettangolo"), std::vector<std::string>{"rettangolo 946,1027 1013,973"});
}

TEST_F(PrimitiveDisegno, SegmentiERamiSuOgniDispositivo) {
    traccia_ramo_dispositivo(1, 4, colori::blu, 0, 0, 10, 10);
    traccia_ramo_dispositivo(2, 4, colori::blu, 0, 0, 10, 10);
    traccia_ramo_dispositivo(3, 4, colori::blu, 0, 0, 10, 10);
    traccia_segmento_dispositivo(2, 1, 2, 3, 4);
    traccia_segmento_dispositivo(3, 1, 2, 3, 4);
    EXPECT_EQ(con(editor, "penna"), std::vector<std::string>{"penna #0000FF 2 0"});
    EXPECT_EQ(con(vista, "penna"), (std::vector<std::string>{"penna #0000FF 4 0", "penna #0000FF 3 0"}));
    EXPECT_EQ(con(stampante, "penna"),
              (std::vector<std::string>{"penna #0000FF 20 0", "penna #0000FF 10 0"}));
    stampa_bianco_nero = 1;
    traccia_ramo_dispositivo(4, 1, colori::rosso, 0, 0, 10, 10);
    EXPECT_EQ(con(stampante, "penna").back(), "penna #000000 5 0");
}

TEST_F(PrimitiveDisegno, LineaConFrecciaENumeroNellEditor) {
    dispositivo_disegno = 1;
    linea(100, 100, 300, 100);
    disegna_linea_freccia(1, colori::nero, 1);
    // number in red at the midpoint, the line, the three sides of the head (g = 13)
    EXPECT_EQ(editor.chiamate,
              (std::vector<std::string>{
                  "carattere courier new 10 #FF0000", "testo 200,100    1", "penna #000000 2 0",
                  "sposta 100,100", "linea 300,100", "penna #000000 3 0", "sposta 300,100", "linea 287,103",
                  "penna #000000 3 0", "sposta 287,103", "linea 287,97", "penna #000000 3 0", "sposta 287,97",
                  "linea 300,100", "penna #000000 2 0"}));

    // a selected line is red
    editor.chiamate.clear();
    linee_marcate[1] = 1;
    disegna_linea_freccia(1, colori::nero, 1);
    EXPECT_EQ(con(editor, "penna")[0], "penna #FF0000 2 0");
    linee_marcate[1] = 0;

    // a line with no device points is not drawn
    editor.chiamate.clear();
    linea(0, 0, 0, 0);
    disegna_linea_freccia(2, colori::nero, 1);
    EXPECT_TRUE(editor.chiamate.empty());
}

TEST_F(PrimitiveDisegno, RamiNellaVistaRisultati) {
    dispositivo_disegno = 2;
    dati_generali.tipo_rete = 7;  // a network whose flows give velocities
    const int r = ramo(100, 100, 100, 300, -56.5487, 100);  // 2 m/s, class 4, drawn upwards
    disegna_linea_freccia(r, colori::nero, 2);
    EXPECT_TRUE(con(vista, "testo").empty());  // no number on the result view
    EXPECT_EQ(con(vista, "penna")[0], "penna #000000 4 0");
    EXPECT_EQ(con(vista, "sposta")[0], "sposta 100,300");
    EXPECT_EQ(con(vista, "linea")[0], "linea 100,100");

    // the velocity view colours by velocity; an inlet branch is olive; a blocked one red
    vista.chiamate.clear();
    vista_corrente = 30;
    disegna_linea_freccia(r, colori::nero, 2);
    EXPECT_EQ(con(vista, "penna")[0], "penna #008000 4 0");
    vista_corrente = 1;
    vista.chiamate.clear();
    rami[r].in_ingresso = 1;
    disegna_linea_freccia(r, colori::nero, 2);
    EXPECT_EQ(con(vista, "penna")[0], "penna #808000 4 0");
    vista.chiamate.clear();
    rami[r].bloccato = 1;
    disegna_linea_freccia(r, colori::nero, 2);
    EXPECT_EQ(con(vista, "penna")[0], "penna #FF0000 4 0");

    // on the printer the head is 0.013 of the page (52) and the pen 5 x the class
    dispositivo_disegno = 4;
    rami[r].bloccato = 0;
    rami[r].in_ingresso = 0;
    disegna_linea_freccia(r, colori::blu, 4);
    EXPECT_EQ(con(stampante, "penna")[0], "penna #0000FF 20 0");
    EXPECT_EQ(con(stampante, "linea")[1], "linea 113,150");  // 100 + 52 sin 15, 100 + 52 cos 15
    EXPECT_EQ(con(stampante, "penna").back(), "penna #0000FF 10 0");
}
