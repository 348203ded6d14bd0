// The branch result table of every network kind on small networks laid directly in the
// model: header lines, row cells cut at the column starts of the index entry, losses checked
// against independent formulas, and the comparison of nominal and real flows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/prospetti_uni806.h"
#include "components/canali.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "results/formattatori_report.h"
#include "results/tabelle_rami.h"
#include "support/progetto_pulito.h"
#include "support/stato_calcolo.h"

using namespace idraven;

namespace {

const std::string separatore(72, '-');

class TabelleRami : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        archivi_.salva();
        unita_gruppi_ = unita_gruppi;
        unita_corrente_ = unita_pressione_corrente;
        hw_ = coefficienti_hw;
        canale1_ = canali[1];
        num_canali_ = num_canali;
        righe_progetti_ = righe_progetti;
        inizio_pagine_ = inizio_pagine_progetti;
        fine_pagine_ = fine_pagine_progetti;
        nomi_uni806_ = nomi_serie_uni806;
        prospetto1_ = prospetti_uni806[1];
        renouard_ = coefficiente_renouard;
        prepara(7);
    }
    void TearDown() override {
        archivi_.ripristina();
        unita_gruppi = unita_gruppi_;
        unita_pressione_corrente = unita_corrente_;
        coefficienti_hw = hw_;
        canali[1] = canale1_;
        num_canali = num_canali_;
        righe_progetti = righe_progetti_;
        inizio_pagine_progetti = inizio_pagine_;
        fine_pagine_progetti = fine_pagine_;
        nomi_serie_uni806 = nomi_uni806_;
        prospetti_uni806[1] = prospetto1_;
        coefficiente_renouard = renouard_;
        classe_pressione_gas = 0;
        calcolo_reale = 0;
        num_tabelle = 0;
        progetto_pulito::TearDown();
    }

    // A fresh project of the kind, every group showing bar, with the steel pipes of the
    // generic tree (roughness 150 micron) and water at 1.306 cSt, 999.7 kg/m3.
    static void prepara(std::uint8_t tipo) {
        dati_generali.tipo_rete = tipo;
        test::progetto_pulito_da_capo();
        classe_pressione_gas = 0;
        num_zone = 0;
        modo_batch = 0;
        stop_calcolo = 0;
        tabulato_su_secondario();
        num_tabelle = 0;
        for (int g = 1; g <= numero_gruppi_unita; ++g) unita_gruppi[g] = 3;  // item 3: bar
        for (int p = 1; p <= 300; ++p) inizio_pagine_progetti[p] = 0;
        tubi[200] = ttubo{"DN15", 21.3, 16.1, 1, 0};
        tubi[201] = ttubo{"DN20", 26.9, 21.7, 1, 0};
        tubi[202] = ttubo{"DN25", 33.7, 27.3, 1, 0};
        tubi[203] = ttubo{"DN50", 60.3, 53.0, 1, 0};
        num_tubi = 203;
        serie_tubi[1].nome = "acciaio";
        serie_tubi[1].rugosita = 150;
        serie_tubi[1].classe = 2;
        densita = 999.7;
        viscosita = 1.306;
    }
    static int ramo(double lunghezza, int tubo, double q) {
        const int i = ++num_rami;
        rami[i] = tramo{};
        rami[i].nodo_iniz = 2 * i - 1;
        rami[i].nodo_fin = 2 * i;
        rami[i].lunghezza = lunghezza;
        rami[i].tubazione = tubo;
        rami[i].portata = q;
        num_nodi = 2 * i;
        return i;
    }
    static std::vector<std::string> righe() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
    // The cells of a line as the Excel and HTML outputs cut them at the entry's starts.
    static std::vector<std::string> celle(const std::string& riga, const ttabella_tabulato& e) {
        std::vector<std::string> c;
        for (int k = 1; k < 12 && e.colonne[k] > 0 && e.colonne[k + 1] > 0; ++k) {
            const std::size_t da = e.colonne[k] - 1;
            const std::size_t n = e.colonne[k + 1] - e.colonne[k];
            c.push_back(da < riga.size() ? riga.substr(da, n) : "");
        }
        return c;
    }
    // The entry spans exactly the title, column, unit and row lines written.
    static void controlla_voce(const ttabella_tabulato& e, const char* chiave, const char* titolo,
                               int righe_tabella) {
        EXPECT_EQ(e.titolo.str(), chiave);
        EXPECT_EQ(righe_visore[e.riga_intestazione].str(), std::string("%") + titolo);
        EXPECT_EQ(righe_visore[e.riga_intestazione - 1].str(), separatore);
        EXPECT_EQ(e.riga_colonne, e.riga_intestazione + 1);
        EXPECT_EQ(e.riga_unita, e.riga_intestazione + 2);
        EXPECT_EQ(e.prima_riga, e.riga_intestazione + 3);
        EXPECT_EQ(e.ultima_riga, e.prima_riga + righe_tabella - 1);
    }

    test::archivi_calcolo archivi_;
    vettore<std::uint8_t, numero_gruppi_unita> unita_gruppi_;
    std::uint8_t unita_corrente_ = 0;
    vettore<std::uint16_t, 4> hw_;
    tcanale canale1_;
    std::int16_t num_canali_ = 0;
    vettore<testo<50>, 1000> righe_progetti_;
    vettore<std::int16_t, 300> inizio_pagine_, fine_pagine_;
    vettore<stringa, 8> nomi_uni806_;
    tprospetto_uni806 prospetto1_;
    double renouard_ = 0;
};

// Darcy-Weisbach with the Colebrook-White friction factor, solved by fixed point: bar.
double perdita_colebrook_bar(double q, double d_mm, double l) {
    const double d = d_mm / 1000;
    const double v = q / 3600 / (M_PI * d * d / 4);
    const double re = v * d / 1.306e-6;
    const double e_d = 150e-6 / d;
    double f = 0.02;
    for (int k = 0; k < 100; ++k) f = std::pow(-2 * std::log10(e_d / 3.7 + 2.51 / (re * std::sqrt(f))), -2);
    return f * l / d * 999.7 * v * v / 2 / 100000;
}

}  // namespace

// The generic tree: trunk DN25 20 m carrying 3 m3/h, DN20 10 m to a user of 1 m3/h, DN15
// 10 m to a user of 2 m3/h drawn toward the inlet.
TEST_F(TabelleRami, AlberoGenericoNominale) {
    ramo(20, 202, 3);
    ramo(10, 201, 1);
    ramo(10, 200, -2);
    for (int i = 1; i <= 3; ++i) rami[i].perdita = 12345;  // left by an earlier step
    num_zone = 2;
    calcolo_reale = 0;
    report_calcolo_rami(1);

    const auto r = righe();
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[0], separatore);
    EXPECT_EQ(r[1], "%----- Tutte le zone -----");
    EXPECT_EQ(r[2], "%----- Calcolo  nominale----------");
    EXPECT_EQ(r[3], separatore);
    EXPECT_EQ(r[4], "%Perdite di carico rami");
    // every title ends where its numbers end
    EXPECT_EQ(r[5], "%ramo        Q  tubazione            L      k        Pt     vel");
    EXPECT_EQ(r[6], "%         mc/h                       m              bar     m/s");

    ASSERT_EQ(num_tabelle, 1);
    const ttabella_tabulato& e = indice_tabelle[1];
    controlla_voce(e, "report1", "Perdite di carico rami", 3);
    const int starts[] = {1, 5, 14, 30, 38, 45, 55, 63};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(e.colonne[k + 1], starts[k]);
    EXPECT_EQ(e.colonne[9], 0);

    struct atteso {
        const char *numero, *q, *tubo, *l, *vel;
        double d, lunghezza, portata;
    };
    const atteso casi[] = {
        {"   1", "    3.000", "  DN25          ", "    20.0", "    1.42", 27.3, 20, 3},
        {"   2", "    1.000", "  DN20          ", "    10.0", "   0.751", 21.7, 10, 1},
        {"   3", "   -2.000", "  DN15          ", "    10.0", "    2.73", 16.1, 10, 2},
    };
    // velocities by hand: Q / (pi d^2 / 4), 1 m3/h in 21.7 mm is 0.7511 m/s
    const double hand_bar[] = {0.252, 0.050, 0.897};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const auto c = celle(r[7 + i], e);
        ASSERT_EQ(c.size(), 7u);
        EXPECT_EQ(c[0], casi[i].numero);
        EXPECT_EQ(c[1], casi[i].q);
        EXPECT_EQ(c[2], casi[i].tubo);
        EXPECT_EQ(c[3], casi[i].l);
        EXPECT_EQ(c[4], "   0.00");
        EXPECT_EQ(c[6], casi[i].vel);
        EXPECT_EQ(r[7 + i].size(), 62u);  // no " ?" below 10 m/s
        const double pt = *leggi_reale(c[5]);
        const double indipendente = perdita_colebrook_bar(casi[i].portata, casi[i].d, casi[i].lunghezza);
        EXPECT_NEAR(indipendente, hand_bar[i], 0.0005);
        EXPECT_NEAR(pt, indipendente, 0.01 * indipendente);
        // every branch's loss refreshed, signed by its flow
        EXPECT_NEAR(std::fabs(rami[i + 1].perdita) / 100000, indipendente, 0.01 * indipendente);
        EXPECT_EQ(rami[i + 1].portata_nominale_salvata, rami[i + 1].portata);
    }
    EXPECT_LT(rami[3].perdita, 0);
    EXPECT_EQ(calcolo_reale, 1);
}

// Velocity without sign and the mark of a printed velocity above 10 m/s; a branch without
// flow or without pipe.
TEST_F(TabelleRami, RigheGenericheLimite) {
    ramo(10, 200, -9);    // 353 x 9 / 16.1^2 = 12.26 m/s
    ramo(10, 200, 7.35);  // 9.98 m/s, printed 10.0: no mark
    ramo(5, 201, 0);
    ramo(5, 0, 1);
    rami[3].perdita = 777;
    report_calcolo_rami(0);
    const ttabella_tabulato& e = indice_tabelle[1];
    const auto r = righe();
    const std::string r1 = righe_visore[e.prima_riga].str();
    EXPECT_EQ(celle(r1, e)[6], "    12.3");
    EXPECT_EQ(r1.substr(62), " ?");
    const std::string r2 = righe_visore[e.prima_riga + 1].str();
    EXPECT_EQ(celle(r2, e)[6], "    10.0");
    EXPECT_EQ(r2.size(), 62u);
    const std::string r3 = righe_visore[e.prima_riga + 2].str();
    EXPECT_EQ(r3,
              std::string("   3") + "    0.000" + "  DN20          " + "    5.00" + "   0.00" + "     0.000");
    EXPECT_EQ(rami[3].perdita, 0);
    const std::string r4 = righe_visore[e.prima_riga + 3].str();
    EXPECT_EQ(r4.size(), 54u);  // no diameter: no velocity
}

// The real table: title, the comparison with the flows saved by the nominal one, and
// calcolo_reale as the nominal table left it.
TEST_F(TabelleRami, RealeEConfrontoPortate) {
    ramo(20, 202, 3);
    ramo(10, 201, -1.5);
    report_calcolo_rami(1);
    rami[1].portata = 2.75;
    num_righe_visore = 0;
    num_tabelle = 0;
    calcolo_reale = 0;
    report_calcolo_rami(0);
    EXPECT_EQ(calcolo_reale, 0);
    const auto r = righe();
    ASSERT_EQ(r.size(), 15u);
    EXPECT_EQ(r[1], "%----- Calcolo  reale----------");
    EXPECT_EQ(indice_tabelle[1].titolo.str(), "report2");
    EXPECT_EQ(indice_tabelle[1].ultima_riga, 8);
    // the comparison is a table of the index under its fields, its legend after its rows
    EXPECT_EQ(r[8], separatore);
    EXPECT_EQ(r[9], "%Confronto portate nominali e reali [QN=nominale QR=reale]");
    EXPECT_EQ(r[10], "%ramo        Qn        Qr  tubazione");
    EXPECT_EQ(r[11], "%          mc/h      mc/h");
    EXPECT_EQ(r[12], "   1     3.000     2.750  DN25");
    EXPECT_EQ(r[13], "   2    -1.500    -1.500  DN20");
    EXPECT_EQ(r[14], "Qn=portate di input QR=portate derivanti dal calcolo");
    ASSERT_EQ(num_tabelle, 2);
    EXPECT_EQ(indice_tabelle[2].titolo.str(), "confrontoportate");
    EXPECT_EQ(indice_tabelle[2].prima_riga, 13);
    EXPECT_EQ(indice_tabelle[2].ultima_riga, 14);
}

// No branch: the table is its separator and three header lines, the comparison only its
// separator; the entry holds no row.
TEST_F(TabelleRami, SenzaRami) {
    report_calcolo_rami(0);
    const auto r = righe();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[2], separatore);
    EXPECT_EQ(r[6], separatore);
    const ttabella_tabulato& e = indice_tabelle[1];
    EXPECT_EQ(e.prima_riga, 7);
    EXPECT_EQ(e.ultima_riga, 6);
    EXPECT_EQ(num_tabelle, 1);  // no comparison without rows
}

// Heating: the nominal and real headers, the cells at the corrected starts, a branch without
// flow ends after k.
TEST_F(TabelleRami, Riscaldamento) {
    prepara(3);
    ramo(12.5, 202, 0.85);
    ramo(4, 201, 0);
    calcolo_reale = 0;
    report_calcolo_rami(1);
    auto r = righe();
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[3], "%Perdite di carico rami calcolo nominale");
    // the titles right-aligned over the numbers of the fields
    EXPECT_EQ(r[4], "%ramo        Q  tubazione            L      k        Pt     vel");
    EXPECT_EQ(r[5], "%         mc/h                       m              bar     m/s");
    const ttabella_tabulato& e = indice_tabelle[1];
    const int starts[] = {1, 5, 14, 30, 38, 45, 55, 63};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(e.colonne[k + 1], starts[k]);
    const auto c = celle(r[6], e);
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0], "   1");
    EXPECT_EQ(c[1], "    0.850");
    EXPECT_EQ(c[2], "  DN25          ");
    EXPECT_EQ(c[3], "    12.5");
    EXPECT_EQ(c[4], "   0.00");
    // a two-pipe plant: the drawn supply and its return
    const double pt = 2 * perdita_colebrook_bar(0.85, 27.3, 12.5);
    EXPECT_NEAR(*leggi_reale(c[5]), pt, 0.01 * pt + 0.0005);
    EXPECT_EQ(c[6], "   0.403");  // 353.677 x 0.85 / 27.3^2
    EXPECT_EQ(r[7], std::string("   2") + "    0.000" + "  DN20          " + "    4.00" + "   0.00");
    EXPECT_EQ(r[8], "Pt: mandata + ritorno, speculare alla mandata");

    num_righe_visore = 0;
    report_calcolo_rami(0);
    r = righe();
    EXPECT_EQ(r[1], "%----- Calcolo  reale----------");
    EXPECT_EQ(r[3], "%Perdite di carico rami");
    EXPECT_EQ(r[4], "%ramo        Q  tubazione            L      k        Pt     vel");
    EXPECT_EQ(r[5], "%         mc/h                       m              bar     m/s");
}

// Fire fighting: flows in L/min without sign, the Hazen-Williams loss of EN 12845, the mark
// above 10 m/s and the class column where its start is.
TEST_F(TabelleRami, Antincendio) {
    prepara(8);
    coefficienti_hw[1] = 100;
    coefficienti_hw[2] = 120;
    coefficienti_hw[3] = 140;
    coefficienti_hw[4] = 150;
    ramo(10, 203, -300);
    ramo(10, 203, 3000);
    ramo(10, 0, 50);
    ramo(8, 203, 0);
    ramo(10, 203, 73.9);
    report_calcolo_rami(0);
    const auto r = righe();
    EXPECT_EQ(r[4], "%ramo        Q  tubazione            L     Leq      Ptot     vel       formula");
    EXPECT_EQ(r[5], "%        L/min                       m       m       bar     m/s       calcolo");
    const ttabella_tabulato& e = indice_tabelle[1];
    const int starts[] = {1, 5, 14, 30, 38, 46, 56, 64, 70, 80};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(e.colonne[k + 1], starts[k]);

    auto c = celle(r[6], e);
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0], "   1");
    EXPECT_EQ(c[1], "   -300.0");  // signed: against the drawn direction
    EXPECT_EQ(c[3], "    10.0");
    EXPECT_EQ(c[4], "    10.0");
    // EN 12845: 6.05e5 Q^1.85 / (C^1.85 d^4.87) bar/m, the series' class 2 here: C 120
    const double p = 6.05e5 * std::pow(300.0, 1.85) / (std::pow(120.0, 1.85) * std::pow(53.0, 4.87)) * 10;
    EXPECT_NEAR(*leggi_reale(c[5]), p, 0.0006);  // the loss a magnitude, as in every branch table
    EXPECT_EQ(c[6], "    2.27");                 // 300 L/min in a 53 mm bore
    EXPECT_EQ(c[7], "      ");
    EXPECT_EQ(c[8], " acciaio  ");

    c = celle(r[7], e);
    EXPECT_EQ(c[6], "    22.7");
    EXPECT_EQ(c[7], " v>10 ");
    EXPECT_EQ(r[8].substr(55, 8), "        ");  // no diameter
    EXPECT_EQ(r[9].size(), 55u);                // no flow: the row ends after Ptot

    // the velocity is the flow over the bore's area: Q / 60000 m3/s over pi/4 (Di / 1000)^2
    const double v = 73.9 / 60000 / (std::numbers::pi / 4 * 0.053 * 0.053);  // 0.55828
    c = celle(r[10], e);
    EXPECT_NEAR(*leggi_reale(c[6]), v, 0.0005) << c[6];
}

// Air ducts: Pa with one decimal whatever the unit, the duct name, velocity from the
// section; building drainage gets the air table but no real title and no comparison.
TEST_F(TabelleRami, AeraulicaEScarichi) {
    prepara(10);
    imposta_fluido_rete();
    canali[1] = tcanale{200, 0, 60, 0, 1, 1};
    num_canali = std::max<std::int16_t>(num_canali, 1);
    ramo(12, 1, 1000);
    report_calcolo_rami(0);
    auto r = righe();
    EXPECT_EQ(r[4], "%ramo       Q  tubazione            L      k     kb      Ptot     vel");
    EXPECT_EQ(r[5], "%        mc/h                       m                      Pa     m/s");
    const ttabella_tabulato& e = indice_tabelle[1];
    auto c = celle(r[6], e);
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0], "   1");
    EXPECT_EQ(c[1], "    1000");
    EXPECT_EQ(c[2], "  D=200         ");
    EXPECT_EQ(c[3], "    12.0");
    EXPECT_NEAR(*leggi_reale(c[6]), rami[1].perdita, 0.05);
    EXPECT_GT(rami[1].perdita, 0);
    EXPECT_EQ(c[7], "    8.84");  // 1000 / 3600 / (pi 0.2^2 / 4) = 8.84 m/s
    EXPECT_EQ(r[8], "%Confronto portate nominali e reali [QN=nominale QR=reale]");
    EXPECT_EQ(r[11], "   1     0.000      1000  D=200");

    prepara(12);
    ramo(12, 1, 1000);
    report_calcolo_rami(0);
    r = righe();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[1], separatore);  // the table's own separator: no title before it
    EXPECT_EQ(r[3], "%ramo       Q  tubazione            L      k     kb      Ptot     vel");
    EXPECT_EQ(r[6], separatore);
}

// Sanitary water: rows of blanks without a design series, the UNI 806 series and diameter
// label, "----" with no row chosen; no title and no comparison.
TEST_F(TabelleRami, Idrosanitaria) {
    prepara(2);
    dati_generali.serie_progetto = 0;
    ramo(6, 2, 4);
    report_calcolo_rami(0);
    auto r = righe();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[2], "%Dimensionamento tubazioni");
    EXPECT_EQ(r[3], "%ramo  tubazione                              L      UC      UC       L");
    EXPECT_EQ(r[4], "%                                             m             max     max");
    EXPECT_EQ(r[5], std::string(60, ' '));
    EXPECT_EQ(r[6], separatore);

    prepara(2);
    dati_generali.serie_progetto = 1;
    nomi_serie_uni806[1] = "acciaio zincato";
    prospetti_uni806[1].dn[2] = "DN20";
    ramo(6, 2, 4);
    rami[1].unita_carico = 2;
    rami[1].leq_aggiunta = 15;
    ramo(3, 0, 1);
    report_calcolo_rami(0);
    r = righe();
    const ttabella_tabulato& e = indice_tabelle[1];
    const int starts[] = {1, 5, 39, 47, 55, 63, 71};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(e.colonne[k + 1], starts[k]);
    auto c = celle(r[5], e);
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[1], "  acciaio zincato      D=DN20     ");
    EXPECT_EQ(c[2], "    6.00");
    EXPECT_EQ(c[3], "       4");
    EXPECT_EQ(c[4], "       2");
    EXPECT_EQ(c[5], "    15.0");
    c = celle(r[6], e);
    EXPECT_EQ(c[1], "  acciaio zincato      D=----     ");
    EXPECT_EQ(r[6].size(), 62u);  // no largest length
}

// One convention in every branch table: the flow signed by the drawn direction, the loss a
// magnitude, the same for a branch drawn either way.
TEST_F(TabelleRami, PortataConSegnoPerditaSenza) {
    const struct {
        std::uint8_t tipo;
        double q;
    } casi[] = {{3, 0.85}, {7, 3}, {8, 300}, {99, 30}};
    for (const auto& k : casi) {
        SCOPED_TRACE(static_cast<int>(k.tipo));
        prepara(k.tipo);
        coefficienti_hw[2] = 120;
        dati_generali.pressione_gas = 7;
        ramo(10, 203, k.q);
        ramo(10, 203, -k.q);
        report_calcolo_rami(0);
        int voce = 0;
        for (int i = 1; i <= num_tabelle; ++i)
            if (indice_tabelle[i].titolo.str() == "report2") voce = i;
        ASSERT_GT(voce, 0);
        const ttabella_tabulato& e = indice_tabelle[voce];
        const std::vector<std::string> titoli = celle(righe_visore[e.riga_colonne].str().substr(1), e);
        int perdita = -1;
        for (std::size_t c = 0; c < titoli.size(); ++c)
            if (titoli[c].find("Pt") != std::string::npos) perdita = static_cast<int>(c);
        ASSERT_GE(perdita, 0);
        const auto avanti = celle(righe_visore[e.prima_riga].str(), e);
        const auto indietro = celle(righe_visore[e.prima_riga + 1].str(), e);
        ASSERT_GT(avanti.size(), static_cast<std::size_t>(perdita));
        ASSERT_GT(indietro.size(), static_cast<std::size_t>(perdita));
        EXPECT_NE(indietro[1].find('-'), std::string::npos) << indietro[1];
        EXPECT_GT(*leggi_reale(avanti[perdita]), 0);
        EXPECT_EQ(indietro[perdita], avanti[perdita]);
    }
}

// Gas: the low-pressure header and no real title or comparison; at medium pressure a flow
// drawn backwards has the same loss as forward, and no mean pressure gives "----".
TEST_F(TabelleRami, Gas) {
    prepara(1);
    ramo(10, 202, 5);
    report_calcolo_rami(0);
    auto r = righe();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[3], "%ramo        Q  tubazione            L     Leq    Ltot      Ptot     vel");
    EXPECT_EQ(r[4], "%         mc/h                       m       m       m       bar     m/s");
    EXPECT_EQ(r[5].substr(0, 53),
              std::string("   1") + "    5.000" + "  DN25          " + "    10.0" + "    0.00" + "    10.0");

    prepara(1);
    classe_pressione_gas = 1;
    coefficiente_renouard = 51.5;
    ramo(100, 202, 20);
    ramo(100, 202, -20);
    ramo(100, 202, 20);
    for (int n = 1; n <= 4; ++n) pressioni_nodi[n] = 1.5;
    pressioni_nodi[5] = pressioni_nodi[6] = 0;
    report_calcolo_rami(0);
    r = righe();
    EXPECT_EQ(r[4], "%ramo        Q  tubazione            L     Leq    Ltot      Ptot     vel  Pmedia");
    EXPECT_EQ(r[5], "%         mc/h                       m       m       m       bar     m/s  bar(A)");
    const ttabella_tabulato& e = indice_tabelle[1];
    const auto avanti = celle(r[6], e), indietro = celle(r[7], e), senza = celle(r[8], e);
    ASSERT_EQ(avanti.size(), 9u);
    EXPECT_EQ(indietro[6], avanti[6]);
    EXPECT_GT(*leggi_reale(avanti[6]), 0);
    EXPECT_EQ(avanti[7], "    6.33");
    EXPECT_EQ(avanti[8], "   1.500");
    // the pipe's own velocity of 20 standard m3/h (1 bar) at 1.5 bar absolute: 6.3274 m/s
    EXPECT_EQ(velocita_ramo_esercizio(1), velocita_tubo(202, 20) / 1.5);
    EXPECT_NEAR(velocita_ramo_esercizio(1), 20.0 / 3600 / (std::numbers::pi * 0.0273 * 0.0273 / 4) / 1.5,
                1e-4);
    EXPECT_EQ(senza[7], "    ----");
    EXPECT_EQ(r[10], "%Confronto portate nominali e reali [QN=nominale QR=reale]");
    EXPECT_EQ(r[13], "   1     0.000     20.00  DN25");
}

// Compressed air: Ltot, the velocity at the supply pressure and "----" without it.
TEST_F(TabelleRami, AriaCompressa) {
    prepara(99);
    dati_generali.pressione_gas = 7;
    ramo(10, 200, -60);  // 353 x 60 / (16.1^2 x 7) = 11.67 m/s
    ramo(10, 201, 0);
    report_calcolo_rami(0);
    auto r = righe();
    EXPECT_EQ(r[4], "%ramo        Q  tubazione            L     Leq    Ltot      Ptot     vel");
    EXPECT_EQ(r[5], "%         mc/h                       m       m       m       bar     m/s");
    const ttabella_tabulato& e = indice_tabelle[1];
    EXPECT_EQ(e.colonne[9], 72);
    auto c = celle(r[6], e);
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[1], "   -60.00");
    EXPECT_EQ(c[5], "    10.0");
    EXPECT_EQ(c[7], "    11.7");
    EXPECT_EQ(r[6].substr(71), " ?");
    EXPECT_EQ(r[7],
              std::string("   2") + "    0.000" + "  DN20          " + "    10.0" + "    0.00" + "    10.0");

    prepara(99);
    dati_generali.pressione_gas = 0;
    ramo(10, 200, 6);
    report_calcolo_rami(0);
    EXPECT_EQ(celle(righe()[6], indice_tabelle[1])[7], "    ----");
}

// Sewers write no branch table; the note pages follow the table in their order.
TEST_F(TabelleRami, FognatureENote) {
    prepara(30);
    ramo(10, 202, 3);
    report_calcolo_rami(1);
    EXPECT_EQ(num_tabelle, 0);
    for (const auto& riga : righe()) EXPECT_EQ(riga.find("Perdite"), std::string::npos);

    auto pagine = [] {
        righe_progetti[1] = "nota 101";
        righe_progetti[2] = "nota 62";
        righe_progetti[3] = "nota 104";
        for (int p : {101, 62, 104}) {
            const int riga = p == 101 ? 1 : p == 62 ? 2 : 3;
            inizio_pagine_progetti[p] = static_cast<std::int16_t>(riga);
            fine_pagine_progetti[p] = static_cast<std::int16_t>(riga);
        }
    };
    prepara(8);
    pagine();
    dati_generali.metodo_calcolo = 1;
    report_calcolo_rami(0);
    auto r = righe();
    ASSERT_GE(r.size(), 9u);
    EXPECT_EQ(r[6], "nota 101");
    EXPECT_EQ(r[7], "nota 62");
    EXPECT_EQ(r[8], separatore);

    prepara(7);
    pagine();
    dati_generali.metodo_calcolo = 3;
    report_calcolo_rami(1);
    r = righe();
    EXPECT_EQ(r.back(), "nota 104");
}
