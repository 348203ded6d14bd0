// Loop detection on drawn networks: the directions, the choice of the next branch, the loops
// found with their branches and nodes, and their count against the faces of the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/geometria_rete.h"
#include "calc/maglie.h"
#include "calc/sottoreti.h"
#include "calc/subreti.h"
#include "components/insiemi_rete.h"
#include "components/rami_al_nodo.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;
using idraven::test::linea;

namespace {

class Maglie : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        azzera_maglie_subreti();
        includi_derivazioni_chiuse = 0;
        marca_montanti = marca_maglie = 0;
        modo_batch = 0;
        tabulato_secondario = 1;
        num_righe_visore = 0;
    }
    void TearDown() override {
        azzera_maglie_subreti();
        includi_derivazioni_chiuse = 0;
        marca_montanti = marca_maglie = 0;
        ingresso_corrente = 0;
        progetto_pulito::TearDown();
    }

    static void carica(const std::filesystem::path& file) {
        ASSERT_EQ(leggi_file_rete(file), rete_letta) << file;
        costruisci_rete();
        stampa_geometria_rete(0);
        num_righe_visore = 0;  // the statistics lines of the geometry pass
    }
    static void carica(const char* nome) { carica(std::filesystem::path(IDRAVEN_FIXTURES) / nome); }
    static std::vector<int> rami_maglia(int k) {
        const trete& m = maglie[k];
        std::vector<int> v;
        for (int i = 1; i <= m.nr; ++i) v.push_back(m.ramo[i]);
        return v;
    }
    static std::vector<int> nodi_maglia(int k) {
        const trete& m = maglie[k];
        std::vector<int> v;
        for (int i = 1; i <= m.nodi_memorizzati(); ++i) v.push_back(m.nodo[i]);
        return v;
    }

    // Bounded faces of a planar drawing without crossings, by Euler: E - V + C.
    static int facce_limitate() {
        std::vector<int> padre(num_nodi + 1);
        std::iota(padre.begin(), padre.end(), 0);
        auto radice = [&](int n) {
            while (padre[n] != n) n = padre[n] = padre[padre[n]];
            return n;
        };
        std::set<int> usati;
        for (int r = 1; r <= num_rami; ++r) {
            const int a = rami[r].nodo_iniz, b = rami[r].nodo_fin;
            usati.insert(a);
            usati.insert(b);
            padre[radice(a)] = radice(b);
        }
        std::set<int> componenti;
        for (int n : usati) componenti.insert(radice(n));
        return num_rami - static_cast<int>(usati.size()) + static_cast<int>(componenti.size());
    }

    test::ui_registrata ui;
};

}  // namespace

TEST(Direzioni, DirezioneEDifferenzaComeAtan2) {
    auto atan2_gradi = [](double a, double b) {
        const double r = std::atan2(a, b) * 180 / std::numbers::pi;
        return r < 0 ? r + 360 : r;
    };
    const double casi[][3] = {{1, 0, 90},
                              {-1, 0, 270},
                              {0, -1, 180},
                              {0, 0, 0},
                              {1, 1, 45},
                              {1, -1, 135},
                              {-1, -1, 225},
                              {-1, 1, 315},
                              {0, 5, 0},
                              {3, 4, 36.869897645844},
                              {-3, 4, 323.130102354156},
                              {1e-300, -1, 180},
                              {-1e-300, 1, 0}};
    for (const auto& c : casi) {
        const double d = direzione(c[0], c[1]);
        EXPECT_NEAR(d, c[2], 1e-9) << c[0] << "," << c[1];
        EXPECT_GE(d, 0);
        EXPECT_LT(d, 360);
        if (c[0] != 0 || c[1] != 0) {
            EXPECT_NEAR(d, std::fmod(atan2_gradi(c[0], c[1]), 360.0), 1e-9);
        }
    }
    for (int k = 0; k < 72; ++k) {
        const double t = k * 5 * std::numbers::pi / 180 + 0.01;
        EXPECT_NEAR(direzione(7 * std::sin(t), 7 * std::cos(t)), atan2_gradi(std::sin(t), std::cos(t)), 1e-9)
            << k;
    }

    // b - a reduced to -180..180; at exactly 180 apart the sign is the one given by the rule
    const double differenze[][3] = {{350, 10, 20},  {10, 350, -20},  {0, 180, 180}, {200, 20, -180},
                                    {180, 0, -180}, {20, 200, -180}, {360, 0, 0},   {90, 270, -180}};
    for (const auto& c : differenze)
        EXPECT_DOUBLE_EQ(differenza_angoli(c[0], c[1]), c[2]) << c[0] << "," << c[1];
    for (int a = 0; a <= 360; a += 15)
        for (int b = 0; b <= 360; b += 15) {
            if (std::abs(a - b) == 180) continue;
            const double atteso = std::atan2(std::sin((b - a) * std::numbers::pi / 180),
                                             std::cos((b - a) * std::numbers::pi / 180)) *
                                  180 / std::numbers::pi;
            EXPECT_NEAR(differenza_angoli(a, b), atteso, 1e-9) << a << "," << b;
        }
}

// Square A(1) B(2) C(3) D(4) drawn A-B, B-C, C-D, D-A, then the diagonal A-C (branch 5).
TEST_F(Maglie, QuadratoConDiagonaleDueTriangoli) {
    carica("maglie_diagonale.rete");
    calcola_angoli_rami();
    EXPECT_DOUBLE_EQ(rami[1].angolo, 0);
    EXPECT_DOUBLE_EQ(rami[2].angolo, 270);
    EXPECT_DOUBLE_EQ(rami[4].angolo, 90);
    EXPECT_NEAR(rami[5].angolo, 315, 1e-9);
    EXPECT_DOUBLE_EQ(direzione_uscita(3, 4), 360);  // the way back of a branch at 180
    EXPECT_DOUBLE_EQ(direzione_uscita(5, 3), rami[5].angolo - 180);
    EXPECT_EQ(direzione_uscita(0, 3), 0);
    EXPECT_EQ(direzione_uscita(5001, 3), 0);

    includi_derivazioni_chiuse = 1;
    // arrived at C by the diagonal: B-C and C-D are both 45 degrees off the way back
    EXPECT_EQ(prossimo_ramo_maglia(5, 3, 2), 3);
    // arrived at C from B: C-D is 90 degrees anticlockwise, the diagonal 45
    EXPECT_EQ(prossimo_ramo_maglia(2, 3, 0), 5);
    EXPECT_EQ(prossimo_ramo_maglia(2, 3, 1), 3);  // no clockwise one: the farthest other
    EXPECT_EQ(prossimo_ramo_maglia(1, 2, 0), 2);  // one candidate
    EXPECT_EQ(prossimo_ramo_maglia(2, 0, 0), 0);

    cerca_maglie(0);
    ASSERT_EQ(num_maglie, 2);
    EXPECT_EQ(rami_maglia(1), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(nodi_maglia(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rami_maglia(2), (std::vector<int>{4, 3, 5}));
    EXPECT_EQ(nodi_maglia(2), (std::vector<int>{1, 4, 3}));
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(maglie[k].tipo, 3);
        EXPECT_EQ(maglie[k].nodoiniz, 1);
        EXPECT_EQ(maglie[k].nodofinale, 1);
        EXPECT_TRUE(maglie[k].valido);
    }
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(rami[r].in_maglia, 1) << r;
    EXPECT_EQ(includi_derivazioni_chiuse, 0);
    EXPECT_EQ(marca_maglie, 1);
    EXPECT_EQ(marca_montanti, 0);
    EXPECT_EQ(num_righe_visore, 0);  // no trace in the analysis
}

TEST_F(Maglie, AnelloConIngressoUnaMaglia) {
    carica("maglie_anello.rete");
    ASSERT_EQ(num_ingressi, 1);
    ASSERT_EQ(num_punti_tripli, 1);
    cerca_maglie(0);
    ASSERT_EQ(num_maglie, 1);  // the walk the other way round is a repeat
    EXPECT_EQ(rami_maglia(1), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(nodi_maglia(1), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(maglie[1].nodofinale, 2);
    EXPECT_EQ(rami[1].in_maglia, 0);  // the inlet branch starts no walk
    EXPECT_FALSE(maglia_ripetuta(1));

    // the repeat, walked into the next set, is recognised whatever its order
    percorri_maglia(2, 2, 5, 0);
    EXPECT_TRUE(maglie[2].valido);
    EXPECT_EQ(rami_maglia(2), (std::vector<int>{5, 4, 3, 2}));
    EXPECT_TRUE(maglia_ripetuta(2));

    // with the trace every walk is listed, the repeat too
    cerca_maglie(1);
    EXPECT_EQ(num_maglie, 1);
    std::vector<std::string> righe;
    for (int i = 1; i <= num_righe_visore; ++i) righe.push_back(righe_visore[i].str());
    EXPECT_EQ(righe, (std::vector<std::string>{
                         " rete=  1", "anello R=4 N=4 I=2 F=2 aperta NIR=0", "m= 1 R=  4- 2 3 4 5",
                         " rete=  2", "anello R=4 N=4 I=2 F=2 aperta NIR=0", "m= 2 R=  4- 5 4 3 2"}));
}

TEST_F(Maglie, GrigliaTrePerTreQuattroMaglie) {
    carica("maglie_griglia.rete");
    cerca_maglie(0);
    ASSERT_EQ(num_maglie, 4);
    std::set<std::vector<int>> insiemi;
    for (int k = 1; k <= 4; ++k) {
        ASSERT_EQ(maglie[k].nr, 4);
        EXPECT_EQ(maglie[k].nodoiniz, maglie[k].nodofinale);
        // the nodes span exactly one cell of the grid
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (int n : nodi_maglia(k)) {
            x0 = std::min(x0, nodi[n].x);
            x1 = std::max(x1, nodi[n].x);
            y0 = std::min(y0, nodi[n].y);
            y1 = std::max(y1, nodi[n].y);
        }
        EXPECT_EQ(x1 - x0, 100) << k;
        EXPECT_EQ(y1 - y0, 100) << k;
        std::vector<int> r = rami_maglia(k);
        std::sort(r.begin(), r.end());
        insiemi.insert(r);
    }
    EXPECT_EQ(insiemi.size(), 4u);
}

TEST_F(Maglie, MaglieQuanteFacceDelDisegno) {
    int fixture = 0;
    for (const auto& voce : std::filesystem::directory_iterator(IDRAVEN_FIXTURES)) {
        const std::string nome = voce.path().filename().string();
        if (!nome.starts_with("maglie_")) continue;
        ++fixture;
        azzera_disegno();
        nuovo_progetto();
        azzera_maglie_subreti();
        carica(voce.path());
        cerca_maglie(0);
        EXPECT_EQ(num_maglie, facce_limitate()) << nome;
        for (int k = 1; k <= num_maglie; ++k) {
            EXPECT_TRUE(maglie[k].valido) << nome;
            EXPECT_EQ(maglie[k].nodoiniz, maglie[k].nodofinale) << nome;
            EXPECT_FALSE(maglie[k].esistegiaramo()) << nome;
        }
    }
    EXPECT_GE(fixture, 5);
}

// After the search, with the sets' look-up index of the analysis alive, a branch keeps its
// loop mark only if a kept loop lists it: the marks of walks dropped (repeated or not closed)
// come off. The drawn fixtures and shipped examples with loops.
TEST_F(Maglie, MarcaDiMagliaSoloSuiRamiDelleMaglieTenute) {
    std::vector<std::filesystem::path> reti;
    for (const auto& voce : std::filesystem::directory_iterator(IDRAVEN_FIXTURES))
        if (voce.path().filename().string().starts_with("maglie_")) reti.push_back(voce.path());
    for (const char* esempio : {"catena_maglie.rete", "anello_centrale.rete", "ACQUEDOTTO2.rete"})
        reti.push_back(test::cartella_eseguibile() / "esempi" / esempio);
    int tolte = 0;
    for (const auto& file : reti) {
        azzera_disegno();
        nuovo_progetto();
        azzera_maglie_subreti();
        carica(file);
        const passata_indice_sottoreti indice;
        ingresso_corrente = 1;
        cerca_maglie(0);
        std::vector<std::uint8_t> prima(static_cast<std::size_t>(num_rami) + 1);
        for (int r = 1; r <= num_rami; ++r) prima[static_cast<std::size_t>(r)] = rami[r].in_maglia;
        pulisci_marche_anelli();
        std::vector<bool> in_maglia(static_cast<std::size_t>(num_rami) + 1, false);
        for (int k = 1; k <= num_maglie; ++k)
            for (int r : rami_maglia(k)) in_maglia[static_cast<std::size_t>(r)] = true;
        EXPECT_GT(num_maglie, 0) << file;
        for (int r = 1; r <= num_rami; ++r) {
            const std::uint8_t p = prima[static_cast<std::size_t>(r)];
            const bool tolta = p == 1 && !in_maglia[static_cast<std::size_t>(r)];
            tolte += tolta;
            EXPECT_EQ(rami[r].in_maglia, tolta ? 0 : p) << file << " ramo " << r;
        }
    }
    EXPECT_GT(tolte, 0);
}

// A wheel of eight spokes with a short line at a rim node (both ends in it), two lines on top
// of each other from a rim node and an inlet; then a ninth spoke, which the node table
// cannot hold.
TEST_F(Maglie, RuotaLineeSovrapposteENonoRamo) {
    const double cx = 300, cy = 300;
    auto ruota = [&](int raggi) {
        azzera_disegno();
        nuovo_progetto();
        std::vector<std::pair<double, double>> bordo;
        for (int k = 0; k < raggi; ++k) {
            const double t = 2 * std::numbers::pi * k / raggi;
            bordo.emplace_back(std::round(cx + 100 * std::cos(t)), std::round(cy + 100 * std::sin(t)));
        }
        for (const auto& [x, y] : bordo) linea(cx, cy, x, y);
        for (int k = 0; k < raggi; ++k)
            linea(bordo[k].first, bordo[k].second, bordo[(k + 1) % raggi].first,
                  bordo[(k + 1) % raggi].second);
        linea(400, 300, 450, 300);  // along one direction from the rim node (400, 300)
        linea(400, 300, 500, 300);
        linea(450, 300, 500, 300);
        linea(200, 300, 205, 300);  // both ends in one node
        linea(20, 450, 300, 450);   // inlet
        linea(300, 450, cx, cy + 100);
        costruisci_rete();
        stampa_geometria_rete(0);
        num_righe_visore = 0;
        stop_calcolo = 0;
    };
    auto analizza = [] {
        ingresso_corrente = 1;
        cerca_maglie(0);
        pulisci_marche_anelli();
        cerca_sottoreti_ingresso(0);
        cerca_subreti_montanti(1);
    };

    ruota(8);
    ASSERT_EQ(num_ingressi, 1);
    for (int volta = 0; volta < 2; ++volta) {
        EXPECT_NO_THROW(analizza());
        EXPECT_EQ(num_maglie, 8 + 1);  // the eight sectors and the three lines along one direction
        EXPECT_EQ(rami[20].nodo_iniz, rami[20].nodo_fin);
        EXPECT_EQ(rami[20].in_maglia, 0);  // the short line is in no loop
        for (int k = 1; k <= num_maglie; ++k) {
            EXPECT_TRUE(maglie[k].valido);
            EXPECT_EQ(maglie[k].nodoiniz, maglie[k].nodofinale);
            EXPECT_FALSE(maglie[k].esistegiaramo());
        }
        EXPECT_EQ(num_subreti, 1);
    }

    ruota(9);
    EXPECT_EQ(tabella_rami_nodo[1].num, 8);
    const std::uint16_t errori = num_log_errori;  // the geometry pass logs the short line, now alone
    EXPECT_NO_THROW(analizza());
    EXPECT_EQ(num_maglie, 0);
    EXPECT_EQ(stop_calcolo, 1);
    ASSERT_GE(num_righe_visore, 1);
    EXPECT_EQ(righe_visore[1].str(), "@nodo 1 con oltre 8 rami: maglie non cercate, calcolo interrotto");
    EXPECT_EQ(num_log_errori, errori);
}

// A ring longer than a set holds: the walk is dropped and the calculation stops with the
// set's red line; nothing past the stored branches is read.
TEST_F(Maglie, AnelloPiuLungoDiUnInsieme) {
    const int lati = 260;
    for (int k = 0; k < lati; ++k) {
        const double t0 = 2 * std::numbers::pi * k / lati, t1 = 2 * std::numbers::pi * (k + 1) / lati;
        linea(std::round(3000 + 2500 * std::cos(t0)), std::round(3000 + 2500 * std::sin(t0)),
              std::round(3000 + 2500 * std::cos(t1)), std::round(3000 + 2500 * std::sin(t1)));
    }
    linea(6000, 3000, 5500, 3000);  // a third branch at the node (5500, 3000)
    costruisci_rete();
    stampa_geometria_rete(0);
    num_righe_visore = 0;
    ASSERT_EQ(num_rami, lati + 1);
    ASSERT_EQ(num_punti_tripli, 1);
    stop_calcolo = 0;
    cerca_maglie(0);
    EXPECT_EQ(num_maglie, 0);
    EXPECT_EQ(stop_calcolo, 1);
    ASSERT_GE(num_righe_visore, 1);
    EXPECT_TRUE(righe_visore[1].str().starts_with("@")) << righe_visore[1].str();
    EXPECT_EQ(num_log_errori, 0);
    EXPECT_EQ(max_passi_maglia, 498);
}
