// The double-line schema: the .exp reader and its refusals, the angle and edge geometry,
// junctions, pictures by label and direction, keys, and every shipped example exported
// and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/stato_casi_calcolo.h"
#include "base/stato_vista.h"
#include "base/tabulato.h"
#include "base/tasti_virtuali.h"
#include "base/unita_pressione.h"
#include "cad/colonna_tabulato.h"
#include "cad/distanza_etichette.h"
#include "cad/esempi_calcolati.h"
#include "cad/file_exp.h"
#include "cad/schema_bifilare.h"
#include "calc/driver/calcola_rete.h"
#include "input/disegno.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/dispositivo_registrato.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

const std::filesystem::path fixtures = IDRAVEN_FIXTURES;

double gradi(double radianti) { return radianti * 180 / std::numbers::pi; }

bool contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

std::vector<std::string> immagini(const std::vector<std::string>& chiamate) {
    std::vector<std::string> r;
    for (const auto& c : chiamate)
        if (c.starts_with("immagine ")) r.push_back(c);
    return r;
}

// A schema of nodes and branches (n1, n2) given directly.
schema_bifilare schema_di(int tipo, const std::vector<nodo_schema>& nodi,
                          const std::vector<std::pair<int, int>>& rami) {
    schema_bifilare s;
    s.tipo_rete = tipo;
    for (const auto& n : nodi) s.nodi.push_back(n);
    for (const auto& [a, b] : rami) {
        tobj_ramo r;
        r.n1 = static_cast<std::int16_t>(a);
        r.n2 = static_cast<std::int16_t>(b);
        r.q = 1;
        s.rami.push_back(r);
    }
    return s;
}

TEST(SchemaBifilare, AngoloDiUnRamoVistoDaUnNodo) {
    const struct {
        double x1, y1, x2, y2, atteso;
    } casi[] = {
        {100, 100, 300, 100, 0},    {300, 100, 100, 100, 180},   {100, 100, 102, 300, 90},
        {102, 300, 100, 100, 270},  {100, 100, 100, 100, 270},   {100, 100, 200, 200, 45},
        {200, 200, 100, 100, 225},  {100, 200, 200, 100, 315},   {200, 100, 100, 200, 135},
        {100, 100, 104.9, 50, 270}, {100, 100, 105, 50, 275.71},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(gradi(angolo_ramo_schema(c.x1, c.y1, c.x2, c.y2)), c.atteso, 0.01)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
}

// The two edge lines 4 pixels either side of the axis, 30 from each node; the sides swap
// because each end measures its angle from its own node.
TEST(SchemaBifilare, BordiOrizzontaleEVerticale) {
    auto s = schema_di(8, {{100, 100}, {300, 100}, {100, 400}, {102, 600}}, {{1, 2}, {3, 4}});
    test::dispositivo_registrato d(1000, 800);
    s.disegna_schema(d);
    const auto& c = d.chiamate;
    auto segmento = [&](const std::string& a, const std::string& b) {
        for (std::size_t k = 0; k + 1 < c.size(); ++k)
            if (c[k] == "sposta " + a && c[k + 1] == "linea " + b) return true;
        return false;
    };
    EXPECT_TRUE(segmento("130,104", "270,104"));
    EXPECT_TRUE(segmento("130,96", "270,96"));
    EXPECT_DOUBLE_EQ(s.rami[1].x1a, 130);
    EXPECT_DOUBLE_EQ(s.rami[1].x2b, 270);
    // |dx| = 2 < 5: vertical, 90 degrees from the first node, 270 from the second.
    EXPECT_TRUE(segmento("96,430", "98,570"));
    EXPECT_TRUE(segmento("104,430", "106,570"));
    EXPECT_EQ(s.direzione_ramo_schema(2), verso_ramo::giu);
    EXPECT_EQ(s.direzione_ramo_schema(2, true), verso_ramo::su);
}

// Junction lines are the blue lines drawn with pen width 1.
std::vector<std::string> linee_giunti(const std::vector<std::string>& c) {
    std::vector<std::string> r;
    bool dentro = false;
    for (const auto& x : c) {
        if (x.starts_with("penna ")) dentro = x == "penna #0000FF 1 0";
        if (dentro && (x.starts_with("sposta ") || x.starts_with("linea "))) r.push_back(x);
    }
    return r;
}

TEST(SchemaBifilare, GiuntiTraRamiVicinieAdAngoloRetto) {
    {
        // 0 and 90 degrees: the facing edges meet at a corner, and so do the outer ones.
        auto s = schema_di(8, {{100, 100}, {300, 100}, {100, 300}}, {{1, 2}, {1, 3}});
        test::dispositivo_registrato d(1000, 800);
        s.disegna_schema(d);
        const auto g = linee_giunti(d.chiamate);
        EXPECT_EQ(
            g, (std::vector<std::string>{"sposta 112,112", "linea 112,130", "sposta 112,112", "linea 130,112",
                                         "sposta 88,88", "linea 130,88", "sposta 88,88", "linea 88,130"}));
    }
    {
        // 0 and 20 degrees: the close pair is not joined, only the outer edges.
        const double a = 20 * std::numbers::pi / 180;
        auto s = schema_di(
            8,
            {{100, 100},
             {300, 100},
             {100 + static_cast<int>(200 * std::cos(a)), 100 + static_cast<int>(200 * std::sin(a))}},
            {{1, 2}, {1, 3}});
        test::dispositivo_registrato d(1000, 800);
        s.disegna_schema(d);
        EXPECT_EQ(linee_giunti(d.chiamate).size(), 4u);
    }
    {
        // Straight through a node (0 and 180): parallel edges meet halfway, no division by zero.
        auto s = schema_di(8, {{300, 100}, {100, 100}, {500, 100}}, {{2, 1}, {1, 3}});
        test::dispositivo_registrato d(1000, 800);
        s.disegna_schema(d);
        const auto g = linee_giunti(d.chiamate);
        EXPECT_TRUE(contiene(g, "sposta 300,112"));
        EXPECT_TRUE(contiene(g, "sposta 300,88"));
    }
    // A node at the end of one branch only has no junction.
    auto s = schema_di(8, {{100, 100}, {300, 100}}, {{1, 2}});
    test::dispositivo_registrato d(1000, 800);
    s.disegna_schema(d);
    EXPECT_TRUE(linee_giunti(d.chiamate).empty());
}

class SchemaBifilareFile : public ::testing::Test {
protected:
    test::ui_registrata ui_;
};

TEST_F(SchemaBifilareFile, LettoDalFileTabelleFrecceEImmagini) {
    schema_bifilare s;
    ASSERT_TRUE(s.leggi_file_exp(fixtures / "schema_antincendio.exp"));
    EXPECT_TRUE(ui_->registro.empty());
    EXPECT_EQ(s.tipo_rete, 8);
    ASSERT_EQ(s.num_nodi(), 4);
    ASSERT_EQ(s.num_rami(), 3);
    ASSERT_EQ(s.num_utenze(), 2);
    EXPECT_EQ(s.rami[3].n2, 4);
    EXPECT_DOUBLE_EQ(s.rami[3].q, -63.5);
    EXPECT_DOUBLE_EQ(s.rami[1].h, 0.35);
    EXPECT_EQ(s.rami[2].dest.str(), "DN 32");
    EXPECT_EQ(s.utenze[1].etichetta.str(), "SPRINKLER");
    EXPECT_EQ(s.pompe.size(), 2u);
    EXPECT_EQ(s.ingressi[1].nodo, 1);

    test::dispositivo_registrato d(1000, 700);
    s.disegna_schema(d);
    const auto& c = d.chiamate;
    EXPECT_EQ(c[0], "penna #0000FF 3 0");
    EXPECT_EQ(c[2], "rettangolo 0,0 1000,700");
    // node numbers in two characters; node 1's corner is on its branch's lines (an inlet's
    // first node has no setback): below its left; node 2's on its junction's edges: beyond them
    EXPECT_TRUE(contiene(c, "testo 81,103  1"));
    EXPECT_TRUE(contiene(c, "testo 319,119  2"));
    // Sprinkler at node 3 of a branch going down; hose reel of a branch going right; the
    // pump one third along branch 1, raised by half its height.
    EXPECT_EQ(immagini(c), (std::vector<std::string>{"immagine 167,84 pompa_h risorsa 1 1",
                                                     "immagine 284,300 sprinkler_giu risorsa 1 1",
                                                     "immagine 500,100 naspo_dx risorsa 1 1"}));
    // Arrows: 3.5 % of 1000 = 35; branch 1 (an inlet's first) yellow; branch 3 of negative
    // flow points from node 4 back to node 2: its tip at the midpoint minus 17.5.
    EXPECT_TRUE(contiene(c, "penna #FFFF00 2 0"));
    EXPECT_TRUE(contiene(c, "linea 383,100"));
    // Labels: flows as the file writes them, a negative one without its sign (the arrow gives
    // it), beside the branch, clear of its lines (12 pixels each side, 3 more): branch 1's
    // middle has the pump picture (84..116) on both sides, so it goes below; legend title.
    EXPECT_TRUE(contiene(c, "testo 200,115 120.5"));
    EXPECT_TRUE(contiene(c, "testo 384,115 63.5"));
    EXPECT_TRUE(contiene(c, "testo 500,10 portate in L/min"));  // a fire network's flows
    // The inlet's first node has no 30-pixel setback; the user's node neither.
    EXPECT_DOUBLE_EQ(s.rami[1].x1a, 100);
    EXPECT_DOUBLE_EQ(s.rami[2].y2a, 300);
}

TEST_F(SchemaBifilareFile, TastiSpostanoECambianoEtichette) {
    schema_bifilare s;
    ASSERT_TRUE(s.leggi_file_exp(fixtures / "schema_antincendio.exp"));
    EXPECT_EQ(s.sposta_sx('L', 1300, 700), esito_tasto_schema::ridisegna);
    EXPECT_EQ(s.modo_etichette, 2);
    test::dispositivo_registrato d(1300, 700);
    s.disegna_schema(d);
    EXPECT_TRUE(contiene(d.chiamate, "testo 204,115 10.0"));
    EXPECT_TRUE(contiene(d.chiamate, "testo 650,10 lunghezze in m"));

    const struct {
        int tasto;
        int dx, dy;
    } mosse[] = {{tasto::sinistra, -100, 0},
                 {tasto::tastierino_0 + 6, 100, 0},
                 {tasto::su, 0, -100},
                 {tasto::pagina_giu, 0, -100},
                 {tasto::giu, 0, 100},
                 {tasto::tastierino_0 + 3, 0, 100},
                 {'X', 0, 0}};
    for (const auto& m : mosse) {
        const auto prima = s.nodi[2];
        s.sposta_sx(m.tasto, 1300, 700);
        EXPECT_EQ(s.nodi[2].x - prima.x, m.dx) << m.tasto;
        EXPECT_EQ(s.nodi[2].y - prima.y, m.dy) << m.tasto;
        EXPECT_EQ(s.modo_etichette, 2);
    }
    for (auto [t, modo] : {std::pair{'Q', 1}, {'D', 4}, {'H', 5}}) {
        s.sposta_sx(t, 1300, 700);
        EXPECT_EQ(s.modo_etichette, modo);
    }
    // the losses' title carries the project's pressure unit
    test::dispositivo_registrato dh(1300, 700);
    s.disegna_schema(dh);
    EXPECT_TRUE(contiene(dh.chiamate, "testo 650,10 perdite di carico in " + etichetta_unita_pressione()));
    EXPECT_FALSE(etichetta_unita_pressione().empty());
    // the losses of one zone or fire case are named as its flows are
    s.voce_portate = "Zona=2 (ultima calcolata)";
    test::dispositivo_registrato dz(1300, 700);
    s.disegna_schema(dz);
    EXPECT_TRUE(contiene(dz.chiamate, "testo 650,10 perdite di carico in " + etichetta_unita_pressione() +
                                          ", Zona=2 (ultima calcolata)"));
    // in a narrow window the title moves left and ends inside it (8 pixels a character here)
    const std::string titolo =
        "perdite di carico in " + etichetta_unita_pressione() + ", Zona=2 (ultima calcolata)";
    test::dispositivo_registrato stretto(600, 700);
    s.disegna_schema(stretto);
    const int largo = static_cast<int>(utf8_lunghezza(titolo)) * 8;
    EXPECT_TRUE(contiene(stretto.chiamate, "testo " + std::to_string(600 - largo - 5) + ",10 " + titolo));
    EXPECT_EQ(s.sposta_sx(tasto::esc, 1300, 700), esito_tasto_schema::chiudi);
    EXPECT_EQ(s.sposta_sx('S', 1300, 700), esito_tasto_schema::stampa);
}

TEST(SchemaBifilare, ImmaginiDaEtichettaEDaVerso) {
    schema_bifilare s;
    s.tipo_rete = 2;
    const std::pair<const char*, int> sanitari[] = {
        {"lavatrice 1", 49}, {"lavabo", 51}, {"LAVASTOVIGLIE", 48}, {"lavello", 50}, {"WC", 47},
        {"vasca", 52},       {"bidet", 46},  {"doccia 2", 53},      {"", 0},         {"boiler", 0}};
    for (const auto& [e, n] : sanitari) EXPECT_EQ(s.immagine_da_etichetta(e), n) << e;
    s.tipo_rete = 1;
    const std::pair<const char*, int> gas[] = {{"STUFA", 18},  {"scaldabagno", 19}, {"forno", 20},
                                               {"cucina", 17}, {"caldaia", 21},     {"", 22},
                                               {"altro", 0}};
    for (const auto& [e, n] : gas) EXPECT_EQ(s.immagine_da_etichetta(e), n) << e;

    // Sprinklers by the direction of their branch; pumps turned upright on risers, the
    // heating pump drawn as a circulator.
    struct caso {
        int tipo;
        nodo_schema arrivo;
        const char* etichetta;
        const char* attesa;
    };
    const caso casi[] = {
        {8, {300, 100}, "SPRINKLER", "sprinkler_dx"}, {8, {100, -100}, "SPRINKLER", "sprinkler_su"},
        {8, {-100, 100}, "NASPO", "naspo_sx"},        {8, {100, 300}, "IDRANTE", "idrante"},
        {88, {100, 300}, "", "irrigatore_giu"},       {3, {-100, 100}, "", "radiatore_acc_dx"},
        {2, {100, 300}, "LAVATRICE", "lavatrice"},    {10, {300, 100}, "RIPRESA", "bocchetta_ripresa"}};
    for (const auto& c : casi) {
        auto t = schema_di(c.tipo, {{100, 100}, c.arrivo}, {{1, 2}});
        t.utenze.push_back({stringa(c.etichetta), 2, 1, 0, 0});
        test::dispositivo_registrato d(1000, 800);
        t.disegna_schema(d);
        const auto im = immagini(d.chiamate);
        ASSERT_FALSE(im.empty()) << c.attesa;
        EXPECT_NE(im.back().find(" " + std::string(c.attesa) + " risorsa"), std::string::npos) << im.back();
    }
    for (auto [tipo, attesa] : {std::pair{8, "pompa_v"}, {4, "circolatore_v"}}) {
        auto t = schema_di(tipo, {{100, 100}, {100, 400}}, {{1, 2}});
        t.pompe.push_back({1, 1});
        test::dispositivo_registrato d(1000, 800);
        t.disegna_schema(d);
        ASSERT_EQ(immagini(d.chiamate).size(), 1u);
        EXPECT_EQ(immagini(d.chiamate)[0], "immagine 84,200 " + std::string(attesa) + " risorsa 1 1");
    }
}

// Files that do not fit the view are refused with a message and leave the tables as they
// were.
TEST_F(SchemaBifilareFile, FileFuoriCapacitaRifiutati) {
    std::string nodi_151 = " 8\nNODI\n 151\n";
    for (int i = 0; i < 151; ++i) nodi_151 += " 1.0, 1.0,\n";
    nodi_151 += "RAMI\n   0\nUTENZE\n   0\nPOMPE\n   0\ningressi\n   0\n";
    auto rete = [](const std::string& rami, const std::string& utenze = "   0\n",
                   const std::string& pompe = "   0\n", const std::string& ingressi = "   0\n") {
        return " 2\nNODI\n   5\n 1.0, 1.0,\n 9.0, 1.0,\n 1.0, 9.0,\n 9.0, 9.0,\n 50.0, 50.0,\nRAMI\n" + rami +
               "UTENZE\n" + utenze + "POMPE\n" + pompe + "ingressi\n" + ingressi;
    };
    const struct {
        std::string testo;
        const char* motivo;
    } casi[] = {
        {nodi_151, "più di 150 elementi nella sezione NODI"},
        {rete("   1\n   1, 151, 1.0, 1.0,0.0, 0,DN\n"), "il ramo 1 indica un nodo inesistente"},
        {rete("   1\n   0,   2, 1.0, 1.0,0.0, 0,DN\n"), "il ramo 1 indica un nodo inesistente"},
        {rete("   1\n   1,   2, 1.0, 1.0,0.0, 0,DN\n", "   1\nWC,   2,   9,\n"),
         "l'utenza 1 indica un nodo o un ramo inesistente"},
        {rete("   1\n   1,   2, 1.0, 1.0,0.0, 0,DN\n", "   0\n", "   1\n 200,  1,\n"),
         "la pompa 1 indica un ramo inesistente"},
        {rete("   1\n   1,   2, 1.0, 1.0,0.0, 0,DN\n", "   0\n", "   0\n", "   1\n 300,  1,0\n"),
         "l'ingresso 1 indica un nodo o un ramo inesistente"},
        {rete("   5\n   1,2,1,1,0,0,A\n   1,3,1,1,0,0,A\n   1,4,1,1,0,0,A\n   1,5,1,1,0,0,A\n   "
              "2,1,1,1,0,0,A\n"),
         "più di 4 rami affluenti al nodo 1"},
        {rete("   2\n   1,   2, 1.0, 1.0,0.0, 0,DN\n"), "ramo 2 illeggibile"},
        {" 2\nNODI\n   0\nRAMI\n   0\nUTENZE\n   0\nPOMPE\n   0\n", "file incompleto"},
        {" 2\nNODI\n  -3\n", "numero di elementi illeggibile nella sezione NODI"},
        {" 2\nNODI\n   1\n abc, 1.0,\n", "nodo 1 illeggibile"},
        {"", "file incompleto"},
    };
    test::cartella_temporanea cartella;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.motivo);
        schema_bifilare s;
        ASSERT_TRUE(s.leggi_file_exp(fixtures / "schema_antincendio.exp"));
        cartella.scrivi("x.exp", c.testo);
        ui_->svuota();
        EXPECT_FALSE(s.leggi_file_exp(cartella / "x.exp"));
        EXPECT_EQ(ui_->messaggi("errore"),
                  std::vector<std::string>{"il file=" + (cartella / "x.exp").string() +
                                           " non può essere mostrato in formato bifilare: " + c.motivo});
        EXPECT_EQ(s.num_nodi(), 4);
        EXPECT_EQ(s.num_rami(), 3);
        EXPECT_EQ(s.tipo_rete, 8);
    }
    schema_bifilare s;
    ui_->svuota();
    EXPECT_FALSE(s.leggi_file_exp(cartella / "manca.exp"));
    EXPECT_EQ(ui_->messaggi("errore"),
              std::vector<std::string>{"il file=" + (cartella / "manca.exp").string() + " non esiste1"});
}

class SchemaBifilareEsempi : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void TearDown() override {
        file_progetto.clear();
        progetto_pulito::TearDown();
    }
    test::ui_registrata ui_;
};

// Every shipped example calculated, exported and read back: the schema holds the network,
// or the writer refused it with its message.
TEST_F(SchemaBifilareEsempi, OgniEsempioEsportatoERiletto) {
    test::cartella_temporanea cartella;
    int letti = 0;
    for (const auto& voce : std::filesystem::directory_iterator(test::cartella_eseguibile() / "esempi")) {
        if (voce.path().extension() != ".rete") continue;
        SCOPED_TRACE(voce.path().filename().string());
        const auto progetto = cartella.percorso() / voce.path().filename();
        std::filesystem::copy_file(voce.path(), progetto, std::filesystem::copy_options::overwrite_existing);
        calcola_rete(progetto.string(), 1);
        // the parametric examples are calculated inside their study, whose script gives X..W
        if (voce.path().filename().string().starts_with("parametrico")) continue;
        file_progetto = progetto.string();
        ui_->svuota();
        if (!scrivi_file_exp()) {
            ASSERT_EQ(ui_->messaggi("errore").size(), 1u);
            EXPECT_NE(ui_->messaggi("errore")[0].find("bifilare"), std::string::npos);
            continue;
        }
        schema_bifilare s;
        const bool letto = s.leggi_file_exp(nome_file_exp(file_progetto));
        if (num_nodi > max_nodi_schema || num_rami > max_rami_schema || num_utenze > max_utenze_schema) {
            EXPECT_FALSE(letto);
            EXPECT_EQ(ui_->messaggi("errore").size(), 1u);
            continue;
        }
        ASSERT_TRUE(letto) << (ui_->registro.empty() ? "" : ui_->registro.back().testo);
        ++letti;
        EXPECT_EQ(s.tipo_rete, dati_generali.tipo_rete);
        EXPECT_EQ(s.num_nodi(), num_nodi);
        ASSERT_EQ(s.num_rami(), num_rami);
        EXPECT_EQ(s.num_utenze(), num_utenze);
        for (int i = 1; i <= num_rami; ++i) {
            EXPECT_EQ(s.rami[i].n1, rami[i].nodo_iniz);
            // the listing's flow, three figures at least (a drainage network's: its total flow)
            if (dati_generali.tipo_rete != 12) {
                EXPECT_NEAR(s.rami[i].q, rami[i].portata, 0.005 * std::fabs(rami[i].portata) + 0.0005);
            }
        }
        test::dispositivo_registrato d(1280, 1024);
        s.disegna_schema(d);
        EXPECT_GT(d.chiamate.size(), static_cast<std::size_t>(2 * num_rami));
    }
    EXPECT_GT(letti, 10);
}

// The two columns (zone 1 and 2, or most and least favoured case) of the listing's table of
// branch figures by zone or case titled `titolo`, read from the listing's text: ramo -> value.
std::map<int, std::array<double, 2>> colonne_per_zona_o_caso(const std::string& titolo) {
    std::map<int, std::array<double, 2>> valori;
    int k = 1;
    while (k <= num_righe_visore && righe_visore[k].str() != "%" + titolo) ++k;
    for (k += 3; k <= num_righe_visore; ++k) {
        std::istringstream riga(righe_visore[k].str());
        int ramo = 0;
        std::array<double, 2> v{};
        if (!(riga >> ramo >> v[0] >> v[1])) break;
        valori[ramo] = v;
    }
    return valori;
}

// The file and the schema hold the flows and losses of the one case or zone the drawings
// show, as the listing's tables by zone or case give them, and the flows' title names it:
// the zone chosen, else the last calculated; in a two-case fire calculation the least
// favoured, the most favoured from its own view.
TEST_F(SchemaBifilareEsempi, PortateDelCasoODellaZonaMostrataConIlSuoNome) {
    test::cartella_temporanea cartella;
    std::map<int, std::array<double, 2>> portate, perdite;
    const auto calcola = [&](const char* nome, const std::string& per) {
        const auto progetto = cartella.percorso() / nome;
        std::filesystem::copy_file(test::cartella_eseguibile() / "esempi" / nome, progetto);
        tabulato_su_secondario();
        calcola_rete(progetto.string(), 1);
        file_progetto = progetto.string();
        ASSERT_EQ(stop_calcolo, 0);
        portate = colonne_per_zona_o_caso("Portate dei rami suddivise per " + per);
        perdite = colonne_per_zona_o_caso("Perdite dei rami suddivise per " + per);
        ASSERT_EQ(portate.size(), static_cast<std::size_t>(num_rami));
        ASSERT_EQ(perdite.size(), static_cast<std::size_t>(num_rami));
    };
    const auto verifica = [&](int blocco, const std::string& titolo) {
        SCOPED_TRACE(titolo);
        ASSERT_TRUE(scrivi_file_exp());
        schema_bifilare s;
        ASSERT_TRUE(s.leggi_file_exp(nome_file_exp(file_progetto)));
        ASSERT_EQ(s.num_rami(), num_rami);
        for (int i = 1; i <= num_rami; ++i) {
            // the listing's cells have three figures
            const double q = portate[i][blocco - 1];
            const double h = perdite[i][blocco - 1];
            EXPECT_NEAR(s.rami[i].q, q, 0.005 * std::fabs(q) + 0.0005) << "ramo " << i;
            EXPECT_NEAR(s.rami[i].h, h, 0.005 * h + 1e-6) << "ramo " << i;
        }
        test::dispositivo_registrato d(1280, 1024);
        s.disegna_schema(d);
        EXPECT_TRUE(contiene(d.chiamate, "testo 640,10 " + titolo));
    };
    // the two columns differ on both figures somewhere, so a slot mixed up shows
    const auto diversi = [](const std::map<int, std::array<double, 2>>& v) {
        return std::any_of(v.begin(), v.end(), [](const auto& r) {
            return std::fabs(r.second[0] - r.second[1]) > 0.01 * std::fabs(r.second[1]);
        });
    };

    calcola("irrigazione.rete", "zona");
    ASSERT_EQ(num_zone, 2);
    ASSERT_TRUE(diversi(portate) && diversi(perdite));
    zona_scelta = 0;
    verifica(2, "portate in mc/h, Zona=2 (ultima calcolata)");
    zona_scelta = 1;
    verifica(1, "portate in mc/h, Zona=1");
    zona_scelta = 0;

    calcola("esempio_piu_meno_favoriti.rete", "caso");
    ASSERT_EQ(caso_calcolo, 4);
    ASSERT_TRUE(diversi(portate) && diversi(perdite));
    const int vista = vista_corrente;
    vista_corrente = 2;
    verifica(2, "portate in L/min, caso meno favoriti");
    vista_corrente = 221;
    verifica(1, "portate in L/min, caso più favoriti");
    vista_corrente = vista;
}

}  // namespace

namespace {

// A heating example fitted to a 1024 x 768 window, in each label set: the drawing fills the
// window (its nodes span nine tenths of the width or of the height left by the margins) and
// stays inside it; no text's box (8 pixels a character, 16 high) overlaps another text or a
// picture (32 square), and no arrow crosses a text.
TEST_F(SchemaBifilareEsempi, RiscaldamentoAdattatoETestiLiberi) {
    test::cartella_temporanea cartella;
    const auto progetto = cartella.percorso() / "esempio_radiatori.rete";
    std::filesystem::copy_file(test::cartella_eseguibile() / "esempi" / "esempio_radiatori.rete", progetto);
    calcola_rete(progetto.string(), 1);
    file_progetto = progetto.string();
    ASSERT_TRUE(scrivi_file_exp());
    schema_bifilare s;
    ASSERT_TRUE(s.leggi_file_exp(nome_file_exp(file_progetto)));
    s.adatta_finestra(1024, 768);
    int xmin = s.nodi[1].x, xmax = xmin, ymin = s.nodi[1].y, ymax = ymin;
    for (int n = 1; n <= s.num_nodi(); ++n) {
        xmin = std::min(xmin, s.nodi[n].x);
        xmax = std::max(xmax, s.nodi[n].x);
        ymin = std::min(ymin, s.nodi[n].y);
        ymax = std::max(ymax, s.nodi[n].y);
    }
    EXPECT_TRUE(xmax - xmin >= 0.9 * (1024 - 2 * 80) || ymax - ymin >= 0.9 * (768 - 50 - 80))
        << xmin << ".." << xmax << " x " << ymin << ".." << ymax;
    for (int modo : {1, 2, 4, 5}) {
        SCOPED_TRACE(modo);
        s.modo_etichette = modo;
        test::dispositivo_registrato d(1024, 768);
        s.disegna_schema(d);
        EXPECT_TRUE(test::fuori_dal_disegno(d).empty()) << test::fuori_dal_disegno(d).front();
        struct scatola {
            std::string cosa;
            int x1, y1, x2, y2;
        };
        std::vector<scatola> testi, immagini;
        std::vector<std::array<int, 4>> frecce;
        std::string penna;
        int px = 0, py = 0, valori = 0;
        for (const auto& c : d.chiamate) {
            int x = 0, y = 0, n = 0;
            if (c.starts_with("penna ")) penna = c.substr(6, 7);
            if (std::sscanf(c.c_str(), "sposta %d,%d", &x, &y) == 2) px = x, py = y;
            if (std::sscanf(c.c_str(), "linea %d,%d", &x, &y) == 2) {
                if (penna == "#FF0000" || penna == "#FFFF00") frecce.push_back({px, py, x, y});
                px = x, py = y;
            }
            if (std::sscanf(c.c_str(), "testo %d,%d %n", &x, &y, &n) == 2 && n > 0) {
                const std::string t = c.substr(static_cast<std::size_t>(n));
                testi.push_back({t, x, y, x + 8 * static_cast<int>(t.size()), y + 16});
                valori += t.find('.') != std::string::npos;
            }
            if (std::sscanf(c.c_str(), "immagine %d,%d %n", &x, &y, &n) == 2 && n > 0)
                immagini.push_back({c.substr(static_cast<std::size_t>(n)), x, y, x + 32, y + 32});
        }
        if (modo != 4) {
            EXPECT_GE(valori, s.num_rami());
        }
        auto coprono = [](const scatola& a, const scatola& b) {
            return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
        };
        for (std::size_t a = 0; a < testi.size(); ++a) {
            for (std::size_t b = a + 1; b < testi.size(); ++b)
                EXPECT_FALSE(coprono(testi[a], testi[b])) << testi[a].cosa << " / " << testi[b].cosa;
            for (const auto& i : immagini)
                EXPECT_FALSE(coprono(testi[a], i)) << testi[a].cosa << " sotto " << i.cosa;
            for (const auto& f : frecce) {
                // the arrow's stroke sampled every pixel
                const int passi = std::max(std::abs(f[2] - f[0]), std::abs(f[3] - f[1])) + 1;
                bool dentro = false;
                for (int k = 0; k <= passi && !dentro; ++k) {
                    const double x = f[0] + (f[2] - f[0]) * static_cast<double>(k) / passi;
                    const double y = f[1] + (f[3] - f[1]) * static_cast<double>(k) / passi;
                    dentro = x > testi[a].x1 && x < testi[a].x2 && y > testi[a].y1 && y < testi[a].y2;
                }
                EXPECT_FALSE(dentro) << "una freccia su " << testi[a].cosa;
            }
        }
    }
}

}  // namespace

namespace {

// Every shipped example's schema fitted to a 1024 x 768 window, with its flows, lengths,
// pipes and losses: each value is the figure the listing's branch table prints (the flow
// without its sign, which the arrow gives; a drainage network's total flow; the pipe as
// named there) and lies nearest a branch with that figure; a branch without flow has no
// arrow; each node number nearest its node, each user's value nearest a node with that user;
// nothing but the title enters the title's band.
TEST_F(SchemaBifilareEsempi, CifreDelTabulatoPressoIlProprioRamoSottoIlTitolo) {
    test::cartella_temporanea cartella;
    std::vector<std::string> difetti;
    int schemi = 0, valori = 0;
    for (const auto& e : test::esempi_spediti()) {
        if (e.filename().string().starts_with("parametrico")) continue;
        const auto copia = test::calcola_copia_esempio(e, cartella.percorso());
        file_progetto = copia.string();
        if (calcolo_senza_risultati != 0 || !scrivi_file_exp()) continue;
        schema_bifilare s;
        if (!s.leggi_file_exp(nome_file_exp(file_progetto))) continue;
        ++schemi;
        s.adatta_finestra(1024, 768);
        // sanitary tables give the load units in place of the flows
        const auto portate = test::colonna_rami_tabulato({"Q", "UC", "Qt"});
        const auto lunghezze = test::colonna_rami_tabulato({"L"});
        const auto perdite = test::colonna_rami_tabulato({"Ptot", "Pt"});
        const auto tubazioni = test::colonna_rami_tabulato({"tubazione", "Diam"});
        auto cifra = [](const std::map<int, std::string>& colonna, int i) {
            const auto c = colonna.find(i);
            if (c == colonna.end()) return std::string("?");
            // a name's runs of blanks as one
            std::string t;
            for (const char k : c->second)
                if (k != ' ' || (!t.empty() && t.back() != ' ')) t += k;
            return t.starts_with('-') ? t.substr(1) : t;
        };
        // a pipe's name the table's cell cuts ("110x3,2" of "110x3,2 PVC") is its first words
        auto del_ramo = [&](const std::map<int, std::string>& colonna, int i, const std::string& t) {
            const std::string c = cifra(colonna, i);
            return c == t || (&colonna == &tubazioni && !c.empty() && t.starts_with(c + " "));
        };
        auto asse = [&](int i) {
            const auto& a = s.nodi[s.rami[i].n1];
            const auto& b = s.nodi[s.rami[i].n2];
            return std::array<double, 4>{double(a.x), double(a.y), double(b.x), double(b.y)};
        };
        for (const auto& [modo, colonna_vista] : {std::pair{1, &portate}, std::pair{2, &lunghezze},
                                                  std::pair{4, &tubazioni}, std::pair{5, &perdite}}) {
            const std::map<int, std::string>* const colonna = colonna_vista;  // a lambda can capture it
            s.modo_etichette = modo;
            test::dispositivo_registrato d(1024, 768);
            s.disegna_schema(d);
            const std::string dove = e.stem().string() + " modo " + std::to_string(modo) + ": ";
            // a value the listing's branch table has no column for: no loss where the listing
            // gives none; a drainage network's flows are its own table's
            const bool senza_colonna = colonna->empty();
            std::string carattere;
            // the branches whose midpoint an arrow's shaft is centred on
            std::set<int> con_freccia;
            int freccia = 0, fx = 0, fy = 0;
            for (const auto& c : d.chiamate) {
                if (c.starts_with("penna #FF0000 2 ") || c.starts_with("penna #FFFF00 2 ")) freccia = 1;
                int ax = 0, ay = 0;
                if (freccia == 1 && std::sscanf(c.c_str(), "sposta %d,%d", &ax, &ay) == 2) {
                    fx = ax, fy = ay, freccia = 2;
                } else if (freccia == 2 && std::sscanf(c.c_str(), "linea %d,%d", &ax, &ay) == 2) {
                    for (int i = 1; i <= s.num_rami(); ++i) {
                        const auto a = asse(i);
                        if (std::abs((a[0] + a[2]) - (fx + ax)) <= 2 &&
                            std::abs((a[1] + a[3]) - (fy + ay)) <= 2)
                            con_freccia.insert(i);
                    }
                    freccia = 0;
                }
                if (c.starts_with("carattere ")) carattere = c;
                if (c.starts_with("rettangolo 0,0 ")) continue;  // the frame
                int x = 0, y = 0, n = 0;
                if (std::sscanf(c.c_str(), "%*s %d,%d %n", &x, &y, &n) == 2 && y < alto_titolo_schema &&
                    !carattere.starts_with("carattere Arial 16"))
                    difetti.push_back(dove + "nella fascia del titolo: " + c);
                if (std::sscanf(c.c_str(), "testo %d,%d %n", &x, &y, &n) != 2 || n == 0) continue;
                const std::string t = c.substr(static_cast<std::size_t>(n));
                const std::array<double, 4> r{double(x), double(y), x + 8.0 * double(t.size()), y + 16.0};
                if (carattere.starts_with("carattere Arial 12") && carattere.ends_with("#000000")) {
                    // a branch's value: its figure, nearest a branch with that figure
                    if (senza_colonna) {
                        if (modo == 5)
                            difetti.push_back(dove + "\"" + t + "\": una perdita che il tabulato non ha");
                        continue;
                    }
                    ++valori;
                    double meno = 1e300;
                    std::vector<int> vicini;
                    bool del_tabulato = false;
                    for (int i = 1; i <= s.num_rami(); ++i) {
                        del_tabulato = del_tabulato || del_ramo(*colonna, i, t);
                        const auto a = asse(i);
                        const double dist = test::distanza_dal_riquadro(a[0], a[1], a[2], a[3], r);
                        if (dist < meno) vicini.clear();
                        if (dist <= meno) {
                            meno = dist;
                            vicini.push_back(i);
                        }
                    }
                    if (!del_tabulato)
                        difetti.push_back(dove + "\"" + t + "\" non è una cifra del tabulato (ramo " +
                                          std::to_string(vicini.front()) + ": " +
                                          cifra(*colonna, vicini.front()) + ")");
                    else if (std::none_of(vicini.begin(), vicini.end(),
                                          [&](int i) { return del_ramo(*colonna, i, t); }))
                        difetti.push_back(dove + "\"" + t + "\" accanto al ramo " +
                                          std::to_string(vicini.front()));
                } else if (carattere.starts_with("carattere Arial 10") ||
                           carattere.starts_with("carattere Arial 12")) {
                    // a node's number, or a user's value beside its node
                    const bool numero = carattere.starts_with("carattere Arial 10");
                    double meno = 1e300;
                    int vicino = 0;
                    for (int k = 1; k <= s.num_nodi(); ++k) {
                        const double nx = s.nodi[k].x, ny = s.nodi[k].y;
                        const double dist = test::distanza_dal_riquadro(nx, ny, nx, ny, r);
                        bool suo = numero && std::to_string(k) == t;
                        for (int u = 1; u <= s.num_utenze() && !numero; ++u)
                            suo = suo || (s.utenze[u].nodo == k && cifra(portate, s.utenze[u].ramo) == t);
                        if (dist < meno || (dist == meno && suo)) {
                            meno = dist;
                            vicino = suo ? k : -k;
                        }
                    }
                    if (vicino <= 0)
                        difetti.push_back(dove + "\"" + t + "\" accanto al nodo " + std::to_string(-vicino));
                }
            }
            for (int i = 1; i <= s.num_rami(); ++i)
                if (con_freccia.contains(i) != (s.rami[i].q != 0))
                    difetti.push_back(dove + "ramo " + std::to_string(i) + " di portata " +
                                      cifra(portate, i) +
                                      (s.rami[i].q != 0 ? " senza freccia" : " con una freccia"));
        }
    }
    std::ostringstream elenco;
    for (std::size_t i = 0; i < difetti.size() && i < 400; ++i) elenco << difetti[i] << '\n';
    EXPECT_TRUE(difetti.empty()) << difetti.size() << " difetti, i primi:\n" << elenco.str();
    EXPECT_GT(schemi, 10);
    EXPECT_GT(valori, 1000);
}

}  // namespace
