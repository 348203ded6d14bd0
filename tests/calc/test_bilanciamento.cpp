// Balancing of heating circuits with lockshield valves and of air circuits with an added
// coefficient, on small drawn networks with their design flows. After a balancing every
// circuit must lose what the index circuit loses, computed here from the pipe law and the
// valves' Kv (Q^2 x 100000 / Kv^2), independently of the balancing's own sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/unita_pressione.h"
#include "calc/bilanciamento.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/flussi_aria.h"
#include "calc/sottoreti.h"
#include "components/canali.h"
#include "components/detentori.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "results/formattatori_report.h"
#include "support/ambiente_test.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;
using idraven::test::linea;
using idraven::test::righe_visore_scritte;

namespace {

constexpr double kv_modello1[] = {0.1, 0.2, 0.4, 0.7, 1.2};
constexpr double kv_modello2[] = {0.5, 1.0, 2.0, 3.5, 5.0};

class Bilanciamento : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() {
        alloca_modello();
        crea_sottoreti();
        leggi_progetti_txt(test::cartella_eseguibile() / "sistema" / "progetti.txt");
    }
    void SetUp() override {
        s_tubi_ = tubi;
        s_serie_ = serie_tubi;
        s_num_tubi_ = num_tubi;
        s_detentori_ = detentori;
        s_num_detentori_ = num_detentori;
        s_canali_ = canali;
        s_num_canali_ = num_canali;
        s_densita_ = densita;
        s_viscosita_ = viscosita;
        s_dati_ = dati_generali;
        prepara(3);
    }
    void TearDown() override {
        tubi = s_tubi_;
        serie_tubi = s_serie_;
        num_tubi = s_num_tubi_;
        detentori = s_detentori_;
        num_detentori = s_num_detentori_;
        canali = s_canali_;
        num_canali = s_num_canali_;
        densita = s_densita_;
        viscosita = s_viscosita_;
        dati_generali = s_dati_;
        ramo_bypass = 0;
        progetto_pulito::TearDown();
    }

    // A fresh project of the kind: copper pipes of 14, 20 and 40 mm inside, water, two
    // lockshield series (series 1 for 10..16 mm, series 2 for 16..30 mm), five positions each.
    static void prepara(std::uint8_t tipo) {
        dati_generali.tipo_rete = tipo;
        test::progetto_pulito_da_capo();
        ramo_bypass = 0;
        stop_calcolo = 0;
        modo_batch = 0;
        tabulato_su_secondario();
        tubi[1] = ttubo{"Cu 16x1", 16, 14, 1, 0};
        tubi[2] = ttubo{"Cu 22x1", 22, 20, 1, 0};
        tubi[3] = ttubo{"Cu 42x1", 42, 40, 1, 0};
        num_tubi = 3;
        serie_tubi[1].nome = "rame";
        serie_tubi[1].rugosita = 1.5;
        serie_tubi[1].classe = 1;
        densita = 998;
        viscosita = 1.0;
        detentori[1] = modello("DET 1/2 diritto", 1, 10, 16, kv_modello1);
        detentori[2] = modello("DET 3/4 colonna", 2, 16.1, 30, kv_modello2);
        num_detentori = 2;
        scegli_unita_pressione();  // as a calculation does before its first table
    }
    static tdetentore modello(const char* nome, std::int16_t serie, double dmin, double dmax,
                              const double* kv) {
        tdetentore d;
        d.descrizione = nome;
        d.serie = serie;
        d.dmin = dmin;
        d.dmax = dmax;
        for (int i = 1; i <= 5; ++i) {
            d.etichette[i] = std::to_string(i);
            d.kv[i] = kv[i - 1];
        }
        d.posizioni = 5;
        return d;
    }

    // Builds the network; each branch gets its length, pipe and signed design flow.
    struct dati_ramo {
        double l;
        int tubo;
        double q;
    };
    static void costruisci(std::initializer_list<dati_ramo> dati) {
        costruisci_rete();
        int i = 0;
        for (const auto& d : dati) {
            ++i;
            rami[i].lunghezza = d.l;
            rami[i].tubazione = d.tubo;
            rami[i].portata = d.q;
        }
        ASSERT_EQ(i, num_rami);
    }
    // A path from the user end to the inlet end.
    static int percorso(std::initializer_list<int> r) {
        const int p = ++num_percorsi;
        percorsi[p] = tpercorso{};  // nothing of a path an earlier test left
        azzera_percorso(p);
        percorsi[p].chiuso = 0;
        percorsi[p].aspirazione = 0;
        int k = 0;
        for (int b : r) percorsi[p].rami[++k] = b;
        percorsi[p].num_rami = static_cast<std::int16_t>(k);
        percorsi[p].nodo_finale = static_cast<std::int16_t>(rami[percorsi[p].rami[1]].nodo_fin);
        return p;
    }
    // A point near the middle of branch b as the built drawing holds it (the build moves the
    // drawing to positive coordinates), off by fractions that the command search cuts away.
    static std::pair<double, double> vicino_ramo(int b) {
        return {(linee_x1[b] + linee_x2[b]) / 2 + 0.9, (linee_y1[b] + linee_y2[b]) / 2 + 0.7};
    }
    static void comando(std::int16_t tipo, std::pair<double, double> punto, std::int16_t valore,
                        std::int16_t secondo = 0) {
        comando(tipo, punto.first, punto.second, valore, secondo);
    }
    static void comando(std::int16_t tipo, double x, double y, std::int16_t valore,
                        std::int16_t secondo = 0) {
        tcomando_rete& c = comandi_rete[++num_comandi_serie];
        c = tcomando_rete{};
        c.x = x;
        c.y = y;
        c.tipo = tipo;
        c.valore = valore;
        c.secondo_valore = secondo;
    }

    // Pa of the pipes of branch b at its flow magnitude: the drawn supply and its return,
    // which a two-pipe plant does not draw.
    static double tubo(int b) {
        return 2 * perdita_unitaria_tubo(rami[b].tubazione, std::fabs(rami[b].portata)) * rami[b].lunghezza;
    }
    // Pa of a valve of that Kv at the flow of branch b.
    static double valvola(int b, double kv) {
        const double q = std::fabs(rami[b].portata);
        return q * q * 100000 / (kv * kv);
    }
    // The loss of a path as the flow meets it: every branch of a radiator tree carries the
    // flow from the inlet toward the user, so the magnitudes add up.
    static double totale_percorso(int p) {
        double s = 0;
        for (int k = 1; k <= percorsi[p].num_rami; ++k)
            s += std::fabs(calcola_perdita_ramo(percorsi[p].rami[k]));
        return s;
    }

    static int conta(const std::string& riga) {
        const auto r = righe_visore_scritte();
        return static_cast<int>(std::count(r.begin(), r.end(), riga));
    }
    static int conta_inizio(const std::string& inizio) {
        int n = 0;
        for (const auto& r : righe_visore_scritte())
            if (r.starts_with(inizio)) ++n;
        return n;
    }
    static void nessun_valore_invalido() {
        for (const auto& r : righe_visore_scritte()) {
            EXPECT_EQ(r.find("nan"), std::string::npos) << r;
            EXPECT_EQ(r.find("inf"), std::string::npos) << r;
        }
    }

    // The radiator network: an inlet pipe from node 1 and three radiator branches from its
    // end, the third drawn toward the inlet so that its design flow is negative.
    void rete_radiatori() {
        linea(0, 0, 100, 0);       // 1: inlet
        linea(100, 0, 200, 0);     // 2: radiator A
        linea(100, 0, 100, 100);   // 3: radiator B, the longest run
        linea(100, -100, 100, 0);  // 4: radiator C, drawn backwards
        costruisci({{20, 2, 0.37}, {5, 1, 0.10}, {30, 1, 0.15}, {15, 1, -0.12}});
        percorso({2, 1});
        percorso({3, 1});
        percorso({4, 1});
    }

private:
    vettore<ttubo, max_tubi> s_tubi_;
    vettore<tserie_tubi, 100, 0> s_serie_;
    std::int16_t s_num_tubi_ = 0;
    vettore<tdetentore, max_detentori, 0> s_detentori_;
    std::int16_t s_num_detentori_ = 0;
    vettore<tcanale, max_canali> s_canali_;
    std::int16_t s_num_canali_ = 0;
    double s_densita_ = 0, s_viscosita_ = 0;
    tdati_generali s_dati_;
};

}  // namespace

// Global balancing of three radiators: the index circuit (the largest loss with every valve
// fully open) keeps its valve fully open, the other two are throttled to lose exactly as
// much, the backwards-drawn one included; the table, its note page, and the same listing
// when balanced twice.
TEST_F(Bilanciamento, GlobaleRadiatoriStessaPerditaDelCircuitoIndice) {
    rete_radiatori();
    dati_generali.bilanciamento_globale = 1;
    dati_generali.serie_detentori = 1;

    // independent figures: pipes plus each radiator's valve fully open (Kv 1.2)
    std::vector<double> aperto;
    for (int p = 1; p <= 3; ++p) aperto.push_back(tubo(1) + tubo(p + 1) + valvola(p + 1, 1.2));
    const double indice = *std::max_element(aperto.begin(), aperto.end());
    ASSERT_EQ(indice, aperto[1]);  // radiator B
    ASSERT_GT(indice - aperto[2], 1000);

    esegui_bilanciamento_globale();
    const auto prima = righe_visore_scritte();

    EXPECT_EQ(stop_calcolo, 0);
    for (int b = 2; b <= 4; ++b) EXPECT_EQ(rami[b].detentore, 1) << b;
    EXPECT_DOUBLE_EQ(rami[3].posizione_detentore, 5);  // the index circuit, fully open
    for (int b : {2, 4}) {
        EXPECT_GE(rami[b].posizione_detentore, 1) << b;
        EXPECT_LT(rami[b].posizione_detentore, 5) << b;
    }
    // every circuit loses what the index circuit loses, well within one position step
    for (int p = 1; p <= 3; ++p) EXPECT_NEAR(totale_percorso(p), indice, 1.0) << p;
    // and what the valves lose at those positions is the difference the circuits had
    EXPECT_NEAR(perdita_detentore(1, rami[4].posizione_detentore, 0.12), indice - tubo(1) - tubo(4), 1.0);

    EXPECT_EQ(conta("%Eseguo bilanciamento globale"), 1);
    EXPECT_EQ(conta("Bilanciamento massima prevalenza=" + testo_pressione(indice).str() + " " +
                    unita_pressione_colonna(unita_pressione_corrente, 0).str()),
              1);
    EXPECT_EQ(conta("%Bilanciamento utenze"), 1);
    EXPECT_EQ(conta("% Ramo        Q  Detentore                  Hdif     HBIL      KV  REG       AP%"), 1);
    // the index row: no difference to burn, Kv of the last position, "TA", 100 %
    const std::string riga_indice = "    3    0.150  DET 1/2 diritto           0.000";
    EXPECT_EQ(conta_inizio(riga_indice), 1);
    for (const auto& r : prima)
        if (r.starts_with(riga_indice)) {
            EXPECT_EQ(r.substr(56), "    1.20  TA        100") << r;
        }
    // the backwards-drawn radiator: its flow as a magnitude, a setting between two marks
    EXPECT_EQ(conta_inizio("    4    0.120  DET 1/2 diritto"), 1);
    const int intera = static_cast<int>(rami[4].posizione_detentore);
    const std::string reg = std::to_string(intera) + "/" + std::to_string(intera + 1);
    int righe_c = 0;
    for (const auto& r : prima)
        if (r.starts_with("    4 ")) {
            ++righe_c;
            EXPECT_EQ(r.substr(64, 10), "  " + utf8_riempi_destra(reg, 8)) << r;
        }
    EXPECT_EQ(righe_c, 1);
    EXPECT_EQ(conta("NOTE: BILANCIAMENTO CON DETENTORI"), 1);
    nessun_valore_invalido();

    // balanced again: the valves are kept, the positions and the listing the same
    tabulato_su_secondario();
    esegui_bilanciamento_globale();
    EXPECT_EQ(righe_visore_scritte(), prima);
}

// Two circuits of 10 kPa and 6 kPa, supply and return: the first is the index, the second
// burns 4 kPa more.
TEST_F(Bilanciamento, DifferenzeDaPerditeDeiPercorsi) {
    linea(0, 0, 100, 0);
    linea(0, 100, 100, 100);
    costruisci({{1, 1, 0.2}, {1, 1, -0.2}});
    const double unitaria = 2 * perdita_unitaria_tubo(1, 0.2);
    rami[1].lunghezza = 10000 / unitaria;
    rami[2].lunghezza = 6000 / unitaria;
    num_circuiti = 2;
    circuiti_percorso[1] = percorso({1});
    circuiti_percorso[2] = percorso({2});
    EXPECT_NEAR(perdite_circuiti(), 10000, 1e-6);
    EXPECT_NEAR(circuiti_perdita[1], 10000, 1e-6);
    EXPECT_NEAR(circuiti_perdita[2], 6000, 1e-6);
    EXPECT_NEAR(circuiti_differenza[1], 0, 1e-6);
    EXPECT_NEAR(circuiti_differenza[2], 4000, 1e-6);
    num_circuiti = 0;
}

// Valve choice: a branch whose pipe fits no valve of the series is reported and left out, a
// branch with its own lockshield keeps it; with no default series nothing is chosen.
TEST_F(Bilanciamento, SceltaDelDetentoreEErrori) {
    rete_radiatori();
    rami[2].tubazione = 3;  // 40 mm inside: beyond series 1
    rami[3].detentore = 2;  // a valve of its own
    dati_generali.bilanciamento_globale = 1;

    dati_generali.serie_detentori = 0;
    esegui_bilanciamento_globale();
    EXPECT_EQ(conta("%Eseguo bilanciamento globale"), 1);
    EXPECT_EQ(conta_inizio("%Bilanciamento utenze"), 0);
    EXPECT_EQ(rami[4].detentore, 0);

    tabulato_su_secondario();
    dati_generali.serie_detentori = 1;
    esegui_bilanciamento_globale();
    EXPECT_EQ(conta("Diametro tubo=Cu 42x1(interno= 40.0  nel ramo:  2 non è compreso nel range"), 1);
    // a circuit without its lockshield is a failed check
    EXPECT_EQ(conta("@ERRORE NEL BILANCIAMENTO ramo   2: nessun detentore nella serie(   1)"), 1);
    EXPECT_EQ(rami[2].detentore, 0);
    EXPECT_EQ(rami[3].detentore, 2);
    EXPECT_EQ(rami[4].detentore, 1);
    EXPECT_EQ(conta_inizio("   2 "), 0);
    EXPECT_EQ(conta_inizio("    3    0.150  DET 3/4 colonna"), 1);
    EXPECT_EQ(conta_inizio("    4    0.120  DET 1/2 diritto"), 1);
}

// Only the balance command of its own kind starts a downstream balancing: a pipe command
// at the same point (kind 4) leaves the valves alone.
TEST_F(Bilanciamento, AValleSoloComandoDiBilanciamento) {
    rete_radiatori();
    comando(4, vicino_ramo(1), 1);  // ">T=1" on the inlet branch
    bilancia_a_valle();
    EXPECT_EQ(num_righe_visore, 0);
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(rami[b].detentore, 0);

    comando(comando_bilancia_a_valle, vicino_ramo(1), 1);  // ">B=1"
    bilancia_a_valle();
    EXPECT_EQ(conta("%Eseguo comando >BM="), 1);
    EXPECT_EQ(conta("%Bilanciamento utenze"), 1);
    for (int p = 1; p <= 3; ++p) EXPECT_NEAR(totale_percorso(p), totale_percorso(2), 1.0) << p;
    EXPECT_DOUBLE_EQ(rami[3].posizione_detentore, 5);
}

// Two columns of two radiators: each column balanced within itself with the derivation
// series, then the columns with the column series on the column branches; every circuit
// ends with the loss of the index circuit, whose two valves are fully open.
TEST_F(Bilanciamento, ColonneEMontanti) {
    linea(0, 0, 100, 0);        // 1: inlet
    linea(100, 0, 100, 100);    // 2: column 1
    linea(100, 100, 200, 100);  // 3
    linea(100, 100, 0, 100);    // 4
    linea(100, 0, 300, 0);      // 5: column 2
    linea(300, 0, 300, 100);    // 6
    linea(300, 0, 300, -100);   // 7
    costruisci(
        {{10, 3, 0.6}, {12, 2, 0.25}, {5, 1, 0.1}, {40, 1, 0.15}, {4, 2, 0.35}, {8, 1, 0.2}, {3, 1, 0.15}});
    percorso({3, 2, 1});
    percorso({4, 2, 1});
    percorso({6, 5, 1});
    percorso({7, 5, 1});
    comando(comando_bilancia_colonne, vicino_ramo(2), 2, 1);
    comando(comando_bilancia_colonne, vicino_ramo(5), 2, 1);
    comando(3, vicino_ramo(2), 1);  // ">ST=1": not a balance command

    bilancia_colonne();
    EXPECT_EQ(conta("%Eseguo comando >MB="), 1);
    EXPECT_EQ(conta("%Bilanciamento colonna= 1"), 1);
    EXPECT_EQ(conta("%Bilanciamento colonna= 2"), 1);
    EXPECT_EQ(conta("%Bilanciamento montanti"), 1);
    EXPECT_EQ(conta("%Bilanciamento utenze"), 3);
    EXPECT_EQ(conta_inizio("-->>ERRORE"), 0);
    // the column branches carry valves of the column series
    EXPECT_EQ(rami[2].detentore, 2);
    EXPECT_EQ(rami[5].detentore, 2);

    std::vector<double> totali;
    for (int p = 1; p <= 4; ++p) totali.push_back(totale_percorso(p));
    const double indice = *std::max_element(totali.begin(), totali.end());
    for (int p = 1; p <= 4; ++p) EXPECT_NEAR(totali[p - 1], indice, 1.0) << p;
    // the index circuit: radiator 4 in column 1 (the longest run), both valves open
    const double aperto4 = tubo(1) + tubo(2) + tubo(4) + valvola(4, 1.2) + valvola(2, 5.0);
    EXPECT_NEAR(indice, aperto4, 1.0);
    EXPECT_DOUBLE_EQ(rami[4].posizione_detentore, 5);
    EXPECT_DOUBLE_EQ(rami[2].posizione_detentore, 5);
    EXPECT_LT(rami[5].posizione_detentore, 5);
    nessun_valore_invalido();
}

// More paths than the circuit storage holds: one red line naming the limit, the calculation
// stopped, no valve set and no table.
TEST_F(Bilanciamento, PiuDiCentoCircuiti) {
    rete_radiatori();
    while (num_percorsi < 101) percorso({2, 1});
    dati_generali.bilanciamento_globale = 1;
    dati_generali.serie_detentori = 1;
    esegui_bilanciamento_globale();
    EXPECT_EQ(conta("@Bilanciamento non eseguito: i circuiti superano il massimo di 100"), 1);
    EXPECT_EQ(stop_calcolo, 1);
    EXPECT_EQ(conta_inizio("%Bilanciamento utenze"), 0);
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(rami[b].detentore, 0);
    nessun_valore_invalido();
}

// Air ducts: each circuit gets the coefficient that burns its difference at its duct
// velocity, so every supply run ends with the index circuit's loss; the bypass loop is left
// out.
TEST_F(Bilanciamento, AriaCoefficientiEAnelloDiBypass) {
    prepara(10);
    canali[1] = tcanale{};
    canali[1].lato_a = 200;
    canali[1].materiale = 1;
    canali[1].classe = 1;
    canali[2] = canali[1];
    canali[2].lato_a = 125;
    num_canali = 2;
    serie_tubi[90].rugosita = serie_tubi[91].rugosita = 150;
    imposta_fluido_rete();
    ASSERT_GT(densita, 1.0);
    linea(0, 0, 100, 0);      // 1: from the fan
    linea(100, 0, 200, 0);    // 2: diffuser A
    linea(100, 0, 100, 100);  // 3: diffuser B
    linea(200, 0, 100, 100);  // 4: the bypass branch
    costruisci({{5, 1, 900}, {4, 2, 300}, {25, 2, 600}, {2, 2, 10}});
    percorso({2, 1});
    percorso({3, 1});
    percorso({4, 2});
    ramo_bypass = 4;
    dati_generali.bilanciamento_globale = 1;

    const double prima1 = totale_percorso(1), prima2 = totale_percorso(2);
    ASSERT_GT(prima2, prima1);
    esegui_bilanciamento_globale();

    // K = 2 x Hdif / (rho v^2), v from the duct's section
    const double area = 3.14159265358979 * 0.125 * 0.125 / 4;
    const double v = 300 / 3600.0 / area;
    EXPECT_NEAR(rami[2].leq_aggiunta, 2 * (prima2 - prima1) / (densita * v * v), 0.01 * rami[2].leq_aggiunta);
    EXPECT_DOUBLE_EQ(rami[3].leq_aggiunta, 0);
    EXPECT_DOUBLE_EQ(rami[4].leq_aggiunta, 0);  // the bypass loop
    EXPECT_NEAR(totale_percorso(1), totale_percorso(2), 0.01 * prima2);
    EXPECT_EQ(conta("Bilanciamento massima prevalenza=" + str_reale(prima2, 7, 1)), 1);
    EXPECT_EQ(conta("% Ramo        Q     Hdif     HBIL     vel      kb"), 1);
    EXPECT_EQ(conta_inizio("    2    300.0"), 1);  // within its cell
    EXPECT_EQ(conta_inizio("    3    600.0"), 1);
    EXPECT_EQ(conta_inizio("    4 "), 0);
    nessun_valore_invalido();
}

// The coefficient that gives a loss at the branch's velocity, and none without a pipe.
TEST_F(Bilanciamento, CoefficienteKRamo) {
    rete_radiatori();
    // 0.15 m3/h in 14 mm: v = 0.15 / 3600 / (pi 0.014^2 / 4) = 0.2707 m/s
    const double v = 0.15 / 3600 / (3.14159265358979 * 0.014 * 0.014 / 4);
    // the same velocity as the branch tables: a rounded 353 would be 0.8 % off on K
    const double k = 2 * 1000 / (998 * v * v);
    EXPECT_NEAR(coefficiente_k_ramo(3, 1000), k, 1e-4 * k);
    rami[3].tubazione = 0;
    EXPECT_EQ(coefficiente_k_ramo(3, 1000), 0);
}
