// Lockshield valves: losses at whole and real positions, the equivalent Kv, the balancing
// position, the opening of a branch, the choice by series, the printout and the file.
#include <gtest/gtest.h>

#include <cmath>

#include "base/tabelle_tabulato.h"
#include "stato_utenze.h"

using namespace idraven;

namespace {

class Detentori : public test::StatoUtenze {
protected:
    void SetUp() override {
        StatoUtenze::SetUp();
        detentori.riempi(tdetentore{});
        num_detentori = 0;
        imposta_rete_radiatori();
        metti_detentore(1, "prova 1-2-4", 1, 10, 20, {1, 2, 4});
    }
    static void metti_detentore(int n, const char* nome, int serie, double dmin, double dmax,
                                std::initializer_list<double> kv) {
        tdetentore d;
        d.descrizione = nome;
        d.serie = static_cast<std::int16_t>(serie);
        d.dmin = dmin;
        d.dmax = dmax;
        int i = 0;
        for (double v : kv) {
            d.kv[++i] = v;
            d.etichette[i] = std::to_string(i);
        }
        d.posizioni = static_cast<std::int16_t>(i);
        detentori[n] = d;
        if (n > num_detentori) num_detentori = static_cast<std::int16_t>(n);
    }
    static double posizione_per(int n, double dp, double q) {
        double posizione = -1;
        std::uint8_t flag = 9;
        cerca_posizione_detentore(n, posizione, flag, dp, q);
        EXPECT_EQ(flag, 0);
        return posizione;
    }
};

}  // namespace

TEST_F(Detentori, PerditeAllePosizioni) {
    // Kv 1, 2, 4 at 1 m3/h: (1/Kv)^2 bar
    struct caso {
        double x, atteso;
    };
    for (caso c : {caso{1, 100000}, {2, 25000}, {3, 6250}, {1.5, 62500}, {2.5, 15625}, {2.25, 20312.5}})
        EXPECT_NEAR(perdita_detentore(1, c.x, 1), c.atteso, 1e-6) << c.x;
    EXPECT_NEAR(perdita_detentore(1, 1, 2), 400000, 1e-6);
    // a position below 1 (a balancing at zero flow stores 0) reads position 1; one beyond the
    // last reads the last
    EXPECT_NEAR(perdita_detentore(1, 0, 1), 100000, 1e-6);
    EXPECT_NEAR(perdita_detentore(1, -2, 1), 100000, 1e-6);
    EXPECT_NEAR(perdita_detentore(1, 7.5, 1), 6250, 1e-6);
    imposta_rete_idrosanitaria();
    EXPECT_EQ(perdita_detentore(1, 1.5, 1), 0);
    imposta_tipo_rete(5);
    EXPECT_NEAR(perdita_detentore(1, 2, 1), 25000, 1e-6);  // fan-coil networks are heating networks
}

TEST_F(Detentori, KvEquivalente) {
    // the Kv that loses at Q what the interpolated loss says: (Q / Kv)^2 bar = 0.625 bar at 1.5
    const double kv = kv_detentore_posizione(1, 1.5, 1);
    EXPECT_NEAR(kv, 1 / std::sqrt(0.625), 1e-12);
    EXPECT_NEAR(std::pow(1 / kv, 2) * 100000, perdita_detentore(1, 1.5, 1), 1e-6);
    EXPECT_NEAR(kv_detentore_posizione(1, 3, 0.3), 4, 1e-12);
    EXPECT_NEAR(kv_detentore_posizione(1, 0, 0.3), 1, 1e-12);  // below 1: position 1
    EXPECT_NEAR(kv_detentore_posizione(1, 2, 0), 2, 1e-12);    // no reference flow
    imposta_rete_gas_bassa();
    EXPECT_NEAR(kv_detentore_posizione(1, 1.5, 1), 1 / std::sqrt(0.625), 1e-12);  // a finite Kv
}

TEST_F(Detentori, PosizioneDiBilanciamento) {
    struct caso {
        double dp, atteso;
    };
    for (caso c : {caso{150000, 1},       // even position 1 loses less
                   {100000, 1},           // exactly the loss of position 1
                   {5000, 3},             // the last position already loses more
                   {0, 3},                // nothing to absorb
                   {-100, 3},             //
                   {50000, 2 - 1.0 / 3},  // a = 100000, b = 25000
                   {25000, 2},            //
                   {10000, 2 + 0.8}}) {   // between the last two: 25000 .. 6250
        EXPECT_NEAR(posizione_per(1, c.dp, 1), c.atteso, 1e-12) << c.dp;
    }
    // inside the range the position found loses the required drop
    for (double dp : {90000.0, 40000.0, 12000.0, 7000.0}) {
        const double x = posizione_per(1, dp, 1);
        EXPECT_NEAR(perdita_detentore(1, x, 1), dp, 1e-6) << dp;
    }
    EXPECT_EQ(posizione_per(1, 50000, 0), 0);
    EXPECT_EQ(posizione_per(1, 50000, -1), 0);
    EXPECT_EQ(posizione_per(0, 50000, 1), 0);
    // a model of two positions interpolates between them
    metti_detentore(2, "due posizioni", 1, 10, 20, {1, 2});
    EXPECT_NEAR(posizione_per(2, 50000, 1), 1 + 50000.0 / 75000, 1e-12);
}

TEST_F(Detentori, BilanciamentoRealistico) {
    // ten positions, Kv 0.12 .. 1.9, 150 L/h to lose 10 kPa (0.1 bar: Kv 0.474): between
    // positions 3 and 4, which lose (0.15 / 0.45)^2 = 0.1111 and (0.15 / 0.68)^2 = 0.0487 bar
    metti_detentore(3, "diritto 1/2", 1, 10, 16, {0.12, 0.25, 0.45, 0.68, 0.9, 1.15, 1.4, 1.6, 1.75, 1.9});
    const double x = posizione_per(3, 10000, 0.15);
    EXPECT_NEAR(x, 3 + (11111.1 - 10000) / (11111.1 - 4865.9), 1e-4);
}

TEST_F(Detentori, AperturaDelRamo) {
    rami[7].detentore = 1;
    rami[7].posizione_detentore = 1.5;
    EXPECT_NEAR(apertura_detentore_ramo(7), 50, 1e-12);
    rami[7].detentore = 0;
    EXPECT_EQ(apertura_detentore_ramo(7), 0);
    detentori[1].posizioni = 0;
    rami[7].detentore = 1;
    EXPECT_EQ(apertura_detentore_ramo(7), 0);  // a model without positions has no opening
    rami[7] = tramo{};
}

TEST_F(Detentori, SceltaPerSerieEDiametro) {
    metti_detentore(2, "serie 2 piccolo", 2, 10, 20, {1});
    metti_detentore(3, "serie 2 sovrapposto", 2, 15, 30, {1});
    metti_detentore(4, "serie 3", 3, 10, 30, {1});
    EXPECT_EQ(cerca_detentore_serie(2, 12), 2);
    EXPECT_EQ(cerca_detentore_serie(2, 18), 3);  // both hold it: the later one
    EXPECT_EQ(cerca_detentore_serie(2, 30), 3);
    EXPECT_EQ(cerca_detentore_serie(2, 31), 0);
    EXPECT_EQ(cerca_detentore_serie(5, 12), 0);
}

TEST_F(Detentori, StampaDatiModello) {
    detentori[1].etichette[2] = "meta'";
    descrivi_detentore(1);
    EXPECT_EQ(righe_da(1), (std::vector<std::string>{
                               "DETENTORE =prova 1-2-4 Serie= 1",
                               "Diametro minimo[mm]= 10.0 max= 20.0 numero posizioni= 3",
                               "posizione  descrizione        KV",
                               "        1  1               1.000",
                               "        2  meta'           2.000",
                               "        3  3               4.000",
                           }));
    num_righe_tabulato = 0;
    descrivi_detentore(0);
    EXPECT_EQ(num_righe_tabulato, 0);
}

// In the calculation listing the positions are a table of the index under its fields, the
// description lines kept before it.
TEST_F(Detentori, PosizioniNelTabulatoDiCalcolo) {
    svuota_indice_tabelle();
    num_righe_visore = 0;
    tabulato_secondario = 1;
    descrivi_detentore(1);
    tabulato_secondario = 0;
    std::vector<std::string> r;
    for (int k = 1; k <= num_righe_visore; ++k) r.push_back(righe_visore[k].str());
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[0], "DETENTORE =prova 1-2-4 Serie= 1");
    EXPECT_EQ(r[3], "%Posizioni detentore prova 1-2-4");
    EXPECT_EQ(r[4], "%posizione  descrizione        KV");
    EXPECT_EQ(r[8], "        3  3               4.000");
    ASSERT_EQ(num_tabelle, 1);
    EXPECT_EQ(indice_tabelle[1].titolo.str(), "posizionidetentore");
    EXPECT_EQ(indice_tabelle[1].prima_riga, 7);
    EXPECT_EQ(indice_tabelle[1].ultima_riga, 9);
    EXPECT_EQ(indice_tabelle[1].colonne[2], 10);  // the description's field
    svuota_indice_tabelle();
    num_righe_visore = 0;
}

TEST_F(Detentori, FileLettoERiscrittoUguale) {
    std::string testo = "Detentore diritto 1/2\"\n1\n10.00\n16.00\n0.0000000000000\n";
    const char* etichette[] = {"1/4", "1/2", "1", "1,5", "2", "3", "4", "5", "6", "AP"};
    const char* kv[] = {"0.1200", "0.2500", "0.4500", "0.6800", "0.9000",
                        "1.150",  "1.400",  "1.600",  "1.750",  "1.900"};
    for (int j = 0; j < 10; ++j) testo += std::string(etichette[j]) + "\n" + kv[j] + "\n";
    testo += "10\n";
    testo += "Detentore squadra 3/4\n2\n16.00\n22.00\n0.0000000000000\n";
    for (int j = 0; j < 10; ++j)
        testo += j < 5 ? std::string("P") + char('1' + j) + "\n2.500\n" : "\n0.0000000000000\n";
    testo += "5\n";
    cartella.scrivi("detentori.txt", testo);
    leggi_detentori(cartella / "detentori.txt");
    ASSERT_EQ(num_detentori, 2);
    EXPECT_EQ(detentori[1].etichette[4], "1,5");
    EXPECT_DOUBLE_EQ(detentori[1].kv[6], 1.15);
    EXPECT_EQ(detentori[1].posizioni, 10);
    EXPECT_EQ(detentori[2].serie, 2);
    EXPECT_EQ(detentori[2].posizioni, 5);
    scrivi_detentori();
    EXPECT_EQ(cartella.leggi("detentori.txt"), testo);
}
