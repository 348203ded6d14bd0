// Building drainage: design flows of EN 12056-2, stack capacities, partly filled collectors
// against an independent Prandtl-Colebrook and Colebrook-White computation, the sizing of a
// drawn three-storey building, the warnings, repeatability and the result-view labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/servizi_calcolo.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/analisi_geometria.h"
#include "calc/scarichi.h"
#include "calc/sottoreti.h"
#include "components/rami_al_nodo.h"
#include "components/tubazioni.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "results/dati_progetto.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"
#include "support/servizi_sostituiti.h"

using namespace idraven;

namespace {

constexpr double g = 9.81;
constexpr double k_scabrezza = 0.001;  // m
constexpr double nu = 1.31e-6;         // m2/s

// Prandtl-Colebrook full-bore velocity [m/s], D [m], J [-].
double velocita_pc(double D, double J) {
    const double u = std::sqrt(2 * g * D * J);
    return -2 * u * std::log10(k_scabrezza / (3.71 * D) + 2.51 * nu / (D * u));
}

// Colebrook-White residual of a pipe of diameter D at velocity v on slope J: the friction
// factor from Darcy-Weisbach, then 1/sqrt(f) + 2 log10(k/3.71D + 2.51/(Re sqrt f)).
double residuo_colebrook(double D, double J, double v) {
    const double f = 2 * g * D * J / (v * v);
    const double re = v * D / nu;
    return 1 / std::sqrt(f) + 2 * std::log10(k_scabrezza / (3.71 * D) + 2.51 / (re * std::sqrt(f)));
}

// Capacity [L/s] of a half-full pipe of inner diameter di [mm] at slope j [%]: the hydraulic
// radius of a half circle is D/4, so its velocity is the full-bore one.
double portata_meta(double di, double j) {
    const double D = di / 1000;
    return std::numbers::pi * D * D / 8 * velocita_pc(D, j / 100) * 1000;
}

class Scarichi : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        s_tubi_ = tubi;
        s_serie_ = serie_tubi;
        s_num_tubi_ = num_tubi;
        const auto cartella = test::cartella_eseguibile();
        leggi_serietubi(cartella / "archivi" / "serietubi.txt");
        leggi_tubazioni(cartella / "archivi" / "tubazioni_nuovo.txt");
        leggi_progetti_txt(cartella / "sistema" / "progetti.txt");
        dati_generali.tipo_rete = 12;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        // EN 12056-2 System I: dwellings K 0.5, pipes half full; 1 % slope, primary
        // ventilation with square entries
        dati_generali.pressione_minima_erogatori = 0.5;
        dati_generali.riempimento = 50;
        dati_generali.pressione_alimentazione = 1;
        dati_generali.passi_quote_variabili = 1;
        // listings of two runs compare line by line, their time included
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
    }
    void TearDown() override {
        libera_orologio();
        tubi = s_tubi_;
        serie_tubi = s_serie_;
        num_tubi = s_num_tubi_;
        dati_generali.tipo_rete = 12;
        progetto_pulito::TearDown();
    }

    // Drawings are laid out around (0, 0) and placed at (x0, y0), inside the sheet's margin
    // that the network build keeps.
    static constexpr double x0 = 2000;
    static constexpr double y0 = 1000;
    static void linea(double x1, double y1, double x2, double y2) {
        test::linea(x0 + x1, y0 + y1, x0 + x2, y0 + y2);
    }
    static void testo_disegno(const char* t, double x, double y) {
        ++num_testi;
        testi[num_testi] = t;
        testi_x[num_testi] = x0 + x;
        testi_y[num_testi] = y0 + y;
    }

    // Network build, geometry analysis and drainage sizing, as a calculation runs them.
    static std::vector<std::string> calcola() {
        num_righe_visore = 0;
        costruisci_rete();
        analizza_geometria();  // a drainage network is sized by the analysis itself
        return test::righe_visore_scritte();
    }
    static int prima_riga(const std::string& riga) {
        for (int i = 1; i <= num_righe_visore; ++i)
            if (righe_visore[i].str() == riga) return i;
        return 0;
    }
    // The table row of branch b.
    static std::string riga_ramo(std::int32_t b) {
        const int t = prima_riga("%Tubazioni di scarico");
        return t == 0 ? std::string() : righe_visore[t + 2 + b].str();
    }
    static std::int32_t ramo_tra(double x1, double y1, double x2, double y2) {
        for (std::int32_t b = 1; b <= num_rami; ++b) {
            const tnodo& a = nodi[rami[b].nodo_iniz];
            const tnodo& c = nodi[rami[b].nodo_fin];
            if (a.x == x0 + x1 && a.y == y0 + y1 && c.x == x0 + x2 && c.y == y0 + y2) return b;
        }
        return 0;
    }

    // A three-storey building: on each floor a branch from the appliances to the stack at
    // x = 0 (10 discharge units: two bathrooms, a kitchen and a washing machine), the stack
    // drawn in a scrambled order, a collector in two lengths to the outlet, the second one
    // at 2 %.
    static void edificio_tre_piani() {
        for (double y : {900.0, 600.0, 300.0}) {
            linea(-300, y, 0, y);
            testo_disegno("US=10", -300, y + 5);
        }
        linea(0, 600, 0, 300);
        linea(0, 900, 0, 600);
        linea(0, 300, 0, 0);
        linea(0, 0, 500, 0);
        linea(500, 0, 1000, 0);
        testo_disegno("PEN=2", 750, 5);
        testo_disegno("US=4", 1000, 5);  // at the outlet: no branch starts there
    }

    vettore<ttubo, max_tubi> s_tubi_;
    vettore<tserie_tubi, 100, 0> s_serie_;
    std::int16_t s_num_tubi_ = 0;
};

namespace {

// The "tab" field of a row of the drainage table (its 10th field, 6 characters from column 65),
// without blanks round it.
std::string cella_tab(const std::string& riga) {
    std::string t = riga.size() > 64 ? riga.substr(64, 6) : std::string();
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

}  // namespace

TEST_F(Scarichi, TubiDiScaricoInArchivio) {
    double precedente = 0;
    for (std::int32_t c = primo_tubo_scarico; c <= ultimo_tubo_scarico; ++c) {
        ASSERT_TRUE(tubo_in_archivio(c)) << c;
        EXPECT_EQ(tubi[c].serie, 44) << c;
        EXPECT_GT(tubi[c].diametro_interno, precedente) << c;
        precedente = tubi[c].diametro_interno;
    }
    // EN 1329-1 area BD from 40x3 to 315x7.7
    EXPECT_DOUBLE_EQ(tubi[primo_tubo_scarico].diametro_interno, 34.0);
    EXPECT_DOUBLE_EQ(tubi[ultimo_tubo_scarico].diametro_interno, 299.6);
}

// Qww = K sqrt(sum DU) + Qc (EN 12056-2) and the first stack whose capacity exceeds it.
TEST_F(Scarichi, PortataDiProgettoEColonna) {
    struct caso {
        double k, us, qc;
        int tabella;
        double q;
        int indice;
        const char* diametro;
        bool basta;
    };
    const caso casi[] = {
        {0.5, 4, 0, 1, 1.0, 2, " 70", true},     // 1.5 L/s is the first capacity above 1.0
        {0.5, 9, 0, 1, 1.5, 3, " 80", true},     // the capacity must exceed the flow
        {0.7, 25, 0, 2, 3.5, 5, "100", true},    // 3.5 is the 90 mm capacity of table 2
        {1.0, 16, 0.5, 4, 4.5, 4, " 90", true},  // 90 mm carries 4.6 L/s, secondary ventilation
        {1.0, 100, 0, 3, 10.0, 7, "150", true},
        {0.5, 0, 0, 1, 0.0, 1, " 60", true},      // no load: the smallest stack
        {1.0, 400, 0, 1, 20.0, 8, "200", false},  // beyond table 1: the largest stack
    };
    num_nodi = 2;
    nodi[1].x = nodi[2].x = 0;
    nodi[1].y = 300;
    nodi[2].y = 0;
    num_rami = 1;
    rami[1] = tramo{};
    rami[1].nodo_iniz = 1;
    rami[1].nodo_fin = 2;
    costruisci_tabella_rami_nodo();
    for (const caso& c : casi) {
        dati_generali.pressione_minima_erogatori = c.k;
        dati_generali.passi_quote_variabili = static_cast<std::uint8_t>(c.tabella);
        rami[1].portata = c.us;
        rami[1].perdita = c.qc;
        EXPECT_NEAR(portata_totale_scarico(1), c.q, 1e-12) << c.us;
        int tabella = 0;
        std::string diametro;
        double qc = 0, q = 0;
        EXPECT_EQ(dimensiona_colonna(1, tabella, diametro, qc, q), c.basta) << c.us;
        EXPECT_EQ(rami[1].tubazione, c.indice) << c.us;
        EXPECT_EQ(tabella, c.tabella);
        EXPECT_EQ(diametro, c.diametro) << c.us;
        EXPECT_NEAR(q, c.q, 1e-12);
        EXPECT_EQ(qc, c.qc);
    }
    // the branch's own table wins over the project's
    rami[1].leq_aggiunta = 4;
    rami[1].portata = 16;
    rami[1].perdita = 0.5;
    int tabella = 0;
    std::string diametro;
    double qc = 0, q = 0;
    dimensiona_colonna(1, tabella, diametro, qc, q);
    EXPECT_EQ(tabella, 4);
    EXPECT_EQ(diametro, " 90");
}

// The partly filled pipe: circular segment geometry against the textbook values at
// y/D = 0.3 (A/D2 = 0.1982, R/D = 0.1709), the half and full bore against Prandtl-Colebrook
// computed here, and the velocity against the Colebrook-White equation itself.
TEST_F(Scarichi, CapacitaTuboParzialmentePieno) {
    const std::int32_t dn100 = 641;  // 110x3.2, Di 103.6
    const double di = tubi[dn100].diametro_interno;
    ASSERT_DOUBLE_EQ(di, 103.6);

    double q = 0, v = 0;
    portata_riempimento(dn100, 50, 1, q, v);
    EXPECT_NEAR(q, portata_meta(di, 1), 0.01 * portata_meta(di, 1));
    EXPECT_NEAR(q, portata_meta(di, 1), 1e-9);
    EXPECT_NEAR(v, velocita_pc(di / 1000, 0.01), 1e-9);
    EXPECT_NEAR(residuo_colebrook(di / 1000, 0.01, v), 0, 1e-9);

    double qp = 0, vp = 0;
    portata_riempimento(dn100, 100, 1, qp, vp);
    EXPECT_NEAR(qp, 2 * q, 1e-9);
    EXPECT_NEAR(vp, v, 1e-12);

    double r = 0, a = 0, d = 0;
    sezione_parziale(dn100, 0.3 * di, r, a, d);
    EXPECT_DOUBLE_EQ(d, di);
    EXPECT_NEAR(a / (di * di), 0.1982, 1e-4);
    EXPECT_NEAR(r / di, 0.1709, 1e-4);
    // at 30 % the flow is far below the sector's: Q/Q(full) about 0.2 (0.19 to 0.21)
    double q30 = 0, v30 = 0;
    portata_riempimento(dn100, 30, 1, q30, v30);
    EXPECT_GT(q30 / qp, 0.18);
    EXPECT_LT(q30 / qp, 0.21);
    EXPECT_NEAR(residuo_colebrook(4 * r / 1000, 0.01, v30), 0, 1e-9);

    // nothing to carry: empty or overfull section, no slope, no pipe
    struct vuoto {
        std::int32_t codice;
        double riempimento, pendenza;
    };
    for (const vuoto& c :
         {vuoto{dn100, 0, 1}, {dn100, 101, 1}, {dn100, 50, 0}, {dn100, 50, -1}, {0, 50, 1}}) {
        portata_riempimento(c.codice, c.riempimento, c.pendenza, q, v);
        EXPECT_EQ(q, 0) << c.codice << " " << c.riempimento << " " << c.pendenza;
        EXPECT_EQ(v, 0);
    }
}

TEST_F(Scarichi, EdificioDiTrePiani) {
    edificio_tre_piani();
    const std::vector<std::string> righe = calcola();
    ASSERT_GT(prima_riga("%Tubazioni di scarico"), 0);
    EXPECT_EQ(righe[prima_riga("%Tubazioni di scarico")],
              "% ramo tipo     US      Qc      Qt Diam         pend riem Vel     tab       Qmax");

    const double q_piano = 0.5 * std::sqrt(10.0);
    const double q_totale = 0.5 * std::sqrt(30.0);
    // floor branches: 90x3 carries 10 DU at 1 %, 82x3 does not
    for (double y : {900.0, 600.0, 300.0}) {
        const std::int32_t b = ramo_tra(-300, y, 0, y);
        ASSERT_GT(b, 0);
        EXPECT_EQ(rami[b].portata, 10);
        EXPECT_EQ(tubi[rami[b].tubazione].nome, "90x3 PVC") << y;
        EXPECT_GE(portata_meta(84.0, 1), q_piano);
        EXPECT_LT(portata_meta(76.0, 1), q_piano);
        EXPECT_EQ(rami[b].posizione_detentore, 1);  // the default, stored
    }
    // the stack: every length sized with the 30 DU at its foot, 100 mm (4.0 L/s)
    const std::int32_t colonna[] = {ramo_tra(0, 900, 0, 600), ramo_tra(0, 600, 0, 300),
                                    ramo_tra(0, 300, 0, 0)};
    const double us_colonna[] = {10, 20, 30};
    for (int i = 0; i < 3; ++i) {
        const std::int32_t b = colonna[i];
        ASSERT_GT(b, 0);
        EXPECT_EQ(rami[b].portata, us_colonna[i]);
        EXPECT_EQ(rami[b].tubazione, 5) << b;
        EXPECT_EQ(etichetta_scarico_ramo(b), " 100");
        EXPECT_EQ(riga_ramo(b).substr(5, 5), " colo");
        EXPECT_EQ(riga_ramo(b).substr(34), "100" + std::string(28, ' ') + "1");  // Diam and tab
    }
    // the collector: 110x3.2 at 1 % and at its own 2 % (90x3 carries 2.48 L/s at 2 %)
    const std::int32_t c1 = ramo_tra(0, 0, 500, 0);
    const std::int32_t c2 = ramo_tra(500, 0, 1000, 0);
    ASSERT_GT(c1, 0);
    ASSERT_GT(c2, 0);
    EXPECT_LT(portata_meta(84.0, 2), q_totale);
    for (std::int32_t b : {c1, c2}) {
        EXPECT_EQ(rami[b].portata, 30);  // the outlet's appliance adds nothing
        EXPECT_EQ(tubi[rami[b].tubazione].nome, "110x3,2 PVC") << b;
    }
    EXPECT_EQ(rami[c2].posizione_detentore, 2);
    const std::string r1 = riga_ramo(c1);
    // ramo, tipo, US, Qc, Qt, Diam, pend, riem, Vel
    EXPECT_EQ(r1.substr(0, 56), utf8_riempi_sinistra(std::to_string(c1), 5) + " coll" + "   30.0" +
                                    "    0.00" + "   2.739" + " 110x3,2 PVC" + "  1.00" + "   50");
    EXPECT_EQ(r1.substr(56, 5), " <0.7");
    EXPECT_NEAR(std::stod(r1.substr(70)), portata_meta(103.6, 1), 0.0005);
    EXPECT_EQ(riga_ramo(c2).substr(45, 6), "  2.00");
    EXPECT_NEAR(std::stod(riga_ramo(c2).substr(70)), portata_meta(103.6, 2), 0.0005);

    // no warning; the notes follow the table
    EXPECT_TRUE(test::righe_rosse_scritte().empty());
    const int t = prima_riga("%Tubazioni di scarico");
    EXPECT_EQ(righe_visore[t + 3 + num_rami].str(), "NOTE ALLA TABELLA TUBAZIONI DI SCARICO");

    // calculating again gives the same listing
    EXPECT_EQ(calcola(), righe);
}

// A user's archive whose drainage names do not fit the Diam field: no cell shows a shorter
// name that reads as another pipe ("PVC-U110x"); each cut cell carries a mark, and the line
// under the table that gives its name whole.
TEST_F(Scarichi, NomiTroppoLunghiSegnatiEDatiInteri) {
    for (std::int16_t c = primo_tubo_scarico; c <= ultimo_tubo_scarico; ++c) {
        if (tubi[c].nome == "110x3,2 PVC") tubi[c].nome = "PVC-U110x3,2 SN4";
        if (tubi[c].nome == "90x3 PVC") tubi[c].nome = "PP 90x2,7 SN8";
    }
    edificio_tre_piani();
    calcola();
    const int t = prima_riga("%Tubazioni di scarico");
    ASSERT_GT(t, 0);
    // the lines between the rows and the note page: mark = name
    std::vector<std::string> note;
    for (int i = t + 3 + num_rami; i <= num_righe_visore; ++i) {
        if (righe_visore[i].str() == "NOTE ALLA TABELLA TUBAZIONI DI SCARICO") break;
        note.push_back(righe_visore[i].str());
    }
    ASSERT_EQ(note.size(), 2u);
    const auto intero = [&note](const std::string& cella) {
        const std::string segno = cella.substr(cella.find('~'));
        for (const std::string& n : note)
            if (n.starts_with("Diam " + segno + " = ")) return n.substr(segno.size() + 8);
        return std::string();
    };
    int collettori = 0;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        if (riga_ramo(b).substr(5, 5) != " coll") continue;
        SCOPED_TRACE(b);
        const std::string cella = riga_ramo(b).substr(33, 12);
        const std::string& nome = tubi[rami[b].tubazione].nome.str();
        ASSERT_NE(cella.find('~'), std::string::npos) << cella;
        EXPECT_EQ(cella.substr(0, cella.find('~')), " " + nome.substr(0, 9));
        EXPECT_EQ(intero(cella), nome);
        ++collettori;
    }
    EXPECT_EQ(collettori, 5);
    // the sheet of the table ends at its rows
    const ttabella_tabulato& e = indice_tabelle[num_tabelle];
    EXPECT_EQ(righe_visore[e.riga_intestazione].str(), "%Tubazioni di scarico");
    EXPECT_EQ(e.ultima_riga, t + 2 + num_rami);
}

// A flow beyond every stack and every collector: the largest of each, and a red line
// naming the branch; a stack table outside 1..4 is reported and table 1 used.
TEST_F(Scarichi, PortataOltreIlDiametroMaggiore) {
    linea(0, 300, 0, 0);
    linea(0, 0, 500, 0);
    testo_disegno("US=20000", 0, 305);  // K 0.5: 70.7 L/s
    calcola();
    const std::int32_t colonna = ramo_tra(0, 300, 0, 0);
    const std::int32_t collettore = ramo_tra(0, 0, 500, 0);
    EXPECT_EQ(rami[colonna].tubazione, 8);
    EXPECT_EQ(rami[collettore].tubazione, ultimo_tubo_scarico);
    EXPECT_LT(portata_meta(299.6, 1), 0.5 * std::sqrt(20000.0));
    const std::vector<std::string> rosse = test::righe_rosse_scritte();
    ASSERT_EQ(rosse.size(), 2u);
    EXPECT_EQ(rosse[0], "@ramo" + std::string(4 - std::to_string(colonna).size(), ' ') +
                            std::to_string(colonna) +
                            ": nessuna colonna porta Qt= 70.711 L/s (tab. 1); assegnato D 200");
    EXPECT_EQ(rosse[1], "@ramo" + std::string(4 - std::to_string(collettore).size(), ' ') +
                            std::to_string(collettore) +
                            ": nessun collettore porta Qt= 70.711 L/s; assegnato 315x7,7 PVC");

    azzera_disegno();
    linea(0, 300, 0, 0);
    testo_disegno("US=4", 0, 305);
    testo_disegno("QC=0.5", 0, 295);
    dati_generali.passi_quote_variabili = 0;
    calcola();
    ASSERT_EQ(test::righe_rosse_scritte().size(), 1u);
    EXPECT_EQ(test::righe_rosse_scritte()[0],
              "@ramo   1: tabella colonne 0 inesistente (da 1 a 4): usata la tabella 1");
    // 0.5 sqrt(4) + 0.5 = 1.5 L/s, not below the 70 mm capacity: 80 mm by the flow, and 4
    // units are a WC's: 90 mm
    EXPECT_EQ(rami[1].portata, 4);
    EXPECT_EQ(rami[1].perdita, 0.5);
    EXPECT_EQ(rami[1].tubazione, 4);
}

// EN 12056-2 (System I): a stack or a branch drain that takes a WC is at least DN 90, 79 mm
// inside (Table 1); a user with a WC's 2.0 discharge units (Table 2) is taken to have one.
// The flow alone would give a 70 mm stack (0.5 sqrt(2) = 0.71 L/s, capacity 1.5) and a
// 50x3 drain (44 mm carries 0.71 L/s half full at 1 %); the table marks what the minimum
// decided. A user of 1.5 units (a 12 kg washing machine) keeps the flow's sizes.
TEST_F(Scarichi, MinimiConWc) {
    struct caso {
        const char* us;
        int stack;
        bool minimo;
    };
    for (const caso c : {caso{"US=2", 4, true}, caso{"US=1.5", 2, false}}) {
        SCOPED_TRACE(c.us);
        azzera_disegno();
        linea(-300, 300, 0, 300);
        linea(0, 300, 0, 0);
        testo_disegno(c.us, -300, 305);
        calcola();
        const std::int32_t drain = ramo_tra(-300, 300, 0, 300);
        const std::int32_t stack = ramo_tra(0, 300, 0, 0);
        ASSERT_GT(drain, 0);
        ASSERT_GT(stack, 0);
        EXPECT_EQ(rami[stack].tubazione, c.stack);
        const double di = tubi[rami[drain].tubazione].diametro_interno;
        if (c.minimo) {
            EXPECT_GE(di, 79);
            EXPECT_EQ(riga_ramo(stack).substr(64), " 1 min");
            EXPECT_EQ(riga_ramo(drain).substr(64, 4), " min");
        } else {
            EXPECT_LT(di, 79);
            EXPECT_EQ(riga_ramo(stack).substr(64), " 1");
            EXPECT_EQ(riga_ramo(drain).find("min"), std::string::npos);
        }
        EXPECT_TRUE(test::righe_rosse_scritte().empty());
    }
}

// Drainage WCs counted from the appliance each user is: the name at its node ("!WC", "!P10")
// is a code of the appliance archive. A named appliance that is no WC takes no WC minimum
// whatever its units, a named WC takes it whatever its units; a user without such a name is
// still taken for a WC from a WC's units, and the table says how many were.
TEST_F(Scarichi, WcDalNomeDellApparecchio) {
    struct ripristina {
        decltype(unita_scarico) unita = unita_scarico;
        decltype(num_unita_scarico) num = num_unita_scarico;
        ~ripristina() {
            unita_scarico = unita;
            num_unita_scarico = num;
        }
    } archivio;
    ASSERT_TRUE(leggi_unitascarico3(test::cartella_eseguibile() / "archivi" / "unitascarico3.txt"));
    struct caso {
        std::vector<std::string> testi;  // at the drain's upper node
        bool wc;
        int dalle_unita;  // users taken for a WC from their units
    };
    const caso casi[] = {
        {{"US=2", "!P10"}, false, 0},          // a DN 100 floor gully, 2.0 units: no WC
        {{"US=2", "!LAV BAGNO 2"}, false, 0},  // a group named by its washbasin
        {{"US=1.5", "!WC"}, true, 0},          // a named WC below 2.0 units
        {{"US=2.5", "!W9"}, true, 0},
        {{"US=2", "!BAGNO"}, true, 1},  // a name that is no appliance: its units say
        {{"US=2"}, true, 1},
        {{"US=1.5"}, false, 0},
        // two appliances at one node, two names: the first name is the first user's
        {{"US=2", "US=0.5", "!P10", "!LAV"}, false, 0},
        {{"US=0.5", "US=2", "!LAV", "!WC"}, true, 0},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(testing::PrintToString(c.testi));
        azzera_disegno();
        linea(-300, 300, 0, 300);
        linea(0, 300, 0, 0);
        double y = 305;
        for (const std::string& t : c.testi) {
            testo_disegno(t.c_str(), -300, y);
            y += 1;
        }
        const std::vector<std::string> righe = calcola();
        const std::int32_t scarico = ramo_tra(-300, 300, 0, 300);
        ASSERT_GT(scarico, 0);
        // a WC drain is at least 79 mm inside (DN 90); the flows here alone need less
        EXPECT_EQ(tubi[rami[scarico].tubazione].diametro_interno >= 79, c.wc);
        const std::string nota = "WC dalle US>=2.0 per   1 utenza senza nome di apparecchio (!WC, !LAV...)";
        EXPECT_EQ(std::count(righe.begin(), righe.end(), nota), c.dalle_unita);
        EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});
    }
}

// EN 12056-2 System I: a pipe with WCs is at least DN 90 (79 mm inside) for at most two of
// them, DN 100 (96 mm inside) beyond. Three WC users (2.0 units each) along one branch drain
// into a stack: the lengths with one and two WCs keep the DN 90 pipe, the one with three
// and the stack take DN 100, and the table says the rule.
TEST_F(Scarichi, OltreDueWcDn100) {
    linea(-900, 300, -600, 300);
    linea(-600, 300, -300, 300);
    linea(-300, 300, 0, 300);
    linea(0, 300, 0, 0);
    for (const double x : {-900.0, -600.0, -300.0}) testo_disegno("US=2", x, 305);
    const std::vector<std::string> righe = calcola();
    const std::int32_t tratti[] = {ramo_tra(-900, 300, -600, 300), ramo_tra(-600, 300, -300, 300),
                                   ramo_tra(-300, 300, 0, 300)};
    const std::int32_t colonna = ramo_tra(0, 300, 0, 0);
    for (const std::int32_t b : tratti) ASSERT_GT(b, 0);
    ASSERT_GT(colonna, 0);
    for (int i = 0; i < 2; ++i) {
        const double di = tubi[rami[tratti[i]].tubazione].diametro_interno;
        EXPECT_GE(di, 79) << i + 1 << " WC";
        EXPECT_LT(di, 96) << i + 1 << " WC";
    }
    // 0.5 sqrt(6) = 1.22 L/s: the flow alone takes a 90x3 drain and a 70 mm stack
    EXPECT_GE(portata_meta(84.0, 1), 0.5 * std::sqrt(6.0));
    EXPECT_GE(tubi[rami[tratti[2]].tubazione].diametro_interno, 96);
    EXPECT_EQ(cella_tab(riga_ramo(tratti[2])), "min");
    EXPECT_EQ(diametro_colonna(rami[colonna].tubazione), 100);
    EXPECT_EQ(cella_tab(riga_ramo(colonna)), "1 min");
    EXPECT_NE(std::find(righe.begin(), righe.end(),
                        "min: con WC almeno DN 90, fino a 2 WC; con più WC almeno DN 100"),
              righe.end());
    EXPECT_TRUE(test::righe_rosse_scritte().empty());
}

// A pipe assigned with "T=" to a collector is kept and verified against the flow: a large one
// carries it, marked "T=" in the table; one too small is named in a red line. On a stack, whose
// diameters are those of the capacity table, a line says the assigned pipe is not used.
TEST_F(Scarichi, TuboAssegnatoVerificato) {
    struct caso {
        std::int32_t codice;
        bool porta;
    };
    for (const caso c : {caso{ultimo_tubo_scarico, true}, caso{primo_tubo_scarico, false}}) {
        SCOPED_TRACE(c.codice);
        azzera_disegno();
        linea(0, 300, 0, 0);
        linea(0, 0, 500, 0);
        testo_disegno("US=1.5", 0, 305);  // 0.61 L/s, no WC
        testo_disegno(("T=" + std::to_string(c.codice)).c_str(), 250, 5);
        calcola();
        const std::int32_t collettore = ramo_tra(0, 0, 500, 0);
        ASSERT_GT(collettore, 0);
        EXPECT_EQ(rami[collettore].tubazione, c.codice);
        const std::string riga = riga_ramo(collettore);
        EXPECT_EQ(cella_tab(riga), "T=") << riga;
        double q = 0, v = 0;
        portata_riempimento(c.codice, 50, 1, q, v);
        EXPECT_EQ(q >= 0.5 * std::sqrt(1.5), c.porta);
        const std::vector<std::string> rosse = test::righe_rosse_scritte();
        if (c.porta) {
            EXPECT_TRUE(rosse.empty()) << testing::PrintToString(rosse);
        } else {
            ASSERT_EQ(rosse.size(), 1u);
            EXPECT_TRUE(rosse[0].starts_with(
                "@ramo" + std::string(4 - std::to_string(collettore).size(), ' ') +
                std::to_string(collettore) + ": il tubo assegnato " + tubi[c.codice].nome.str() + " porta "))
                << rosse[0];
        }
    }
    azzera_disegno();
    linea(0, 300, 0, 0);
    linea(0, 0, 500, 0);
    testo_disegno("US=1.5", 0, 305);
    testo_disegno("T=640", 12, 150);
    const std::vector<std::string> righe = calcola();
    const std::int32_t colonna = ramo_tra(0, 300, 0, 0);
    ASSERT_GT(colonna, 0);
    const std::string inizio = "ramo" + std::string(4 - std::to_string(colonna).size(), ' ') +
                               std::to_string(colonna) + ": colonna dimensionata D";
    EXPECT_NE(std::find_if(
                  righe.begin(), righe.end(),
                  [&](const std::string& r) { return r.starts_with(inizio) && r.ends_with(" non è usato"); }),
              righe.end())
        << testing::PrintToString(righe);
}

// The project's parameters precede the sizing table; without their writer the calculation
// stops with the missing service named, never a table without its parameters.
TEST_F(Scarichi, ParametriDiProgettoPrimaDellaTabella) {
    edificio_tre_piani();
    const std::string variabili = "assegnazione parametri in funzione di dati ingresso variabili";
    calcola();
    const int tabella = prima_riga("%Tubazioni di scarico");
    ASSERT_GT(prima_riga(variabili), 0);
    EXPECT_LT(prima_riga(variabili), tabella);
    EXPECT_TRUE(test::righe_rosse_scritte().empty());

    const test::servizi_sostituiti<servizi_calcolo, installa_servizi_calcolo> nessuno(nullptr);
    EXPECT_THROW(calcola(), servizio_mancante);
}

TEST_F(Scarichi, TabellaSoloPerRetiDiScarico) {
    num_righe_visore = 0;
    dati_generali.tipo_rete = 7;
    num_rami = 1;
    report_tubazioni_scarico();
    EXPECT_EQ(num_righe_visore, 0);
}

TEST_F(Scarichi, EtichetteDiRamiESezioni) {
    num_nodi = 2;
    nodi[1] = tnodo{0, 300};
    nodi[2] = tnodo{0, 0};
    num_rami = 1;
    rami[1] = tramo{};
    rami[1].nodo_iniz = 1;
    rami[1].nodo_fin = 2;
    struct etichetta {
        double x2;
        std::int32_t tubazione;
        const char* testo;
    };
    for (const etichetta& e :
         {etichetta{0, 8, " 200"}, {0, 0, ""}, {0, 9, ""}, {300, 2, " 125"}, {300, 641, ""}}) {
        nodi[2].x = e.x2;
        rami[1].tubazione = e.tubazione;
        EXPECT_EQ(etichetta_scarico_ramo(1), e.testo) << e.x2 << " " << e.tubazione;
    }

    sezioni_rettangolari[2].larghezza = 500;
    sezioni_rettangolari[2].altezza = 300;
    sezioni_circolari[1].nome = "Cls";
    sezioni_circolari[1].diametro = 800;
    struct sezione {
        std::int32_t tipo, indice;
        const char* testo;
    };
    for (const sezione& s : {sezione{4, 2, " ovoidale 40x60"},
                             {4, 0, " ovoidale 60x90"},  // index 0 is taken as 4
                             {4, 10, ""},
                             {2, 2, "rettangolare  500x 300"},
                             {3, 2, ""},
                             {1, 1, "Cls circolare D= 800"},
                             {1, 2, ""},
                             {5, 1, ""}}) {
        rami[1].detentore = s.tipo;
        rami[1].tubazione = s.indice;
        EXPECT_EQ(etichetta_sezione_ramo(1), s.testo) << s.tipo << " " << s.indice;
    }
    sezioni_rettangolari[2] = tsezione_canale{};
    sezioni_circolari[1] = tsezione_canale{};
    rami[1] = tramo{};
}

}  // namespace
