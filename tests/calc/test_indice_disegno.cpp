// The grid of the drawing's nodes and branches against the plain scans: the nearest node
// and the nearest branch of every point must be the very same, ties and special cases
// included, on random networks and on the shipped and generated ones; so must the tables of
// the branch ends (branches of a node, unconnected branches, first branch at a node).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <vector>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "calc/pressioni_nodi.h"
#include "components/dimensionamento_rami.h"
#include "components/rami_al_nodo.h"
#include "input/controlli_input.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "input/valori_comandi.h"
#include "reti_generate.h"
#include "support/ambiente_test.h"
#include "support/progetto_pulito.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

struct punto {
    double x, y;
};

class IndiceDisegno : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
    }

    // Every point answered by the grid as by the scans; the grid is built after the network.
    static void confronta(const std::vector<punto>& punti, const std::string& rete) {
        std::vector<std::int32_t> nodi_scansione;
        std::vector<std::int32_t> rami_scansione;
        for (const punto& p : punti) {
            nodi_scansione.push_back(cerca_nodo_distanza_scansione(p.x, p.y));
            rami_scansione.push_back(cerca_ramo_vicino_scansione(p.x, p.y));
        }
        const passata_indice_disegno indice;
        int diversi = 0;
        for (std::size_t i = 0; i < punti.size() && diversi < 5; ++i) {
            const punto& p = punti[i];
            const std::int32_t n = cerca_nodo_distanza(p.x, p.y);
            const std::int32_t r = cerca_ramo_vicino(p.x, p.y);
            if (n != nodi_scansione[i] || r != rami_scansione[i]) ++diversi;
            EXPECT_EQ(n, nodi_scansione[i]) << rete << ": nodo di " << p.x << "," << p.y;
            EXPECT_EQ(r, rami_scansione[i]) << rete << ": ramo di " << p.x << "," << p.y;
        }
    }

    // The tables the analysis keeps of the branch ends against plain scans of the branches:
    // the branches of each node (at most 8, in branch order, with their side), the branches
    // that share no node with another, the first branch ending and starting at each node.
    static void confronta_tabelle(const std::string& rete, bool con_indice = true) {
        costruisci_tabella_rami_nodo();
        int diversi = 0;
        for (std::int32_t j = 1; j <= std::min(num_nodi, max_nodi) && diversi < 5; ++j) {
            trami_nodo atteso{};
            for (std::int32_t r = 1; r <= num_rami && atteso.num < max_rami_per_nodo; ++r) {
                if (rami[r].nodo_iniz != j && rami[r].nodo_fin != j) continue;
                ++atteso.num;
                atteso.rami[atteso.num] = static_cast<std::uint16_t>(r);
                atteso.lato[atteso.num] = rami[r].nodo_iniz == j ? 1 : 0;
            }
            const trami_nodo& t = tabella_rami_nodo[j];
            bool uguale = t.num == atteso.num;
            for (int i = 1; i <= max_rami_per_nodo; ++i)
                uguale = uguale && t.rami[i] == atteso.rami[i] && t.lato[i] == atteso.lato[i];
            if (!uguale) ++diversi;
            EXPECT_TRUE(uguale) << rete << ": rami del nodo " << j;
        }
        for (std::int32_t r = 1; r <= num_rami; ++r) errori_rami[r] = 0;
        bool tutti = true;
        std::vector<bool> collegato(static_cast<std::size_t>(num_rami) + 1);
        for (std::int32_t r = 1; r <= num_rami; ++r) {
            collegato[r] = ramo_collegato(static_cast<std::int16_t>(r));
            tutti = tutti && collegato[r];
        }
        EXPECT_EQ(controlla_collegamenti(), tutti) << rete;
        for (std::int32_t r = 1; r <= num_rami; ++r)
            EXPECT_EQ(errori_rami[r] == 4, !collegato[r]) << rete << ": ramo " << r;
        if (!con_indice) return;
        const passata_indice_disegno indice;
        for (std::int32_t n = -1; n <= num_nodi + 1; ++n)
            for (const int lato : {0, 1})
                EXPECT_EQ(ramo_per_nodo_testo(lato, n), ramo_per_nodo(lato, n)) << rete << ": nodo " << n;
    }

    static void nodo(double x, double y) {
        ++num_nodi;
        nodi[num_nodi].x = x;
        nodi[num_nodi].y = y;
    }
    static void ramo(std::int32_t da, std::int32_t a) {
        ++num_rami;
        rami[num_rami].nodo_iniz = da;
        rami[num_rami].nodo_fin = a;
    }

    // The texts of the drawing, the nodes, the branches' ends and midpoints, and points
    // scattered over and around the drawing.
    static std::vector<punto> punti_della_rete(std::mt19937& caso) {
        std::vector<punto> p;
        for (std::uint16_t i = 1; i <= num_testi; ++i) p.push_back({testi_x[i], testi_y[i]});
        double xa = 0, xb = 1, ya = 0, yb = 1;
        for (std::int32_t i = 1; i <= num_nodi; ++i) {
            p.push_back({nodi[i].x, nodi[i].y});
            xa = std::min(xa, nodi[i].x);
            xb = std::max(xb, nodi[i].x);
            ya = std::min(ya, nodi[i].y);
            yb = std::max(yb, nodi[i].y);
        }
        for (std::int32_t k = 1; k <= num_rami; ++k) {
            const auto& a = nodi[rami[k].nodo_iniz];
            const auto& b = nodi[rami[k].nodo_fin];
            p.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
            p.push_back({a.x + (b.x - a.x) / 3 + 0.5, a.y + (b.y - a.y) / 3});
        }
        const double mx = (xb - xa) * 0.6;
        const double my = (yb - ya) * 0.6;
        std::uniform_real_distribution<double> ux(xa - mx, xb + mx);
        std::uniform_real_distribution<double> uy(ya - my, yb + my);
        for (int i = 0; i < 2000; ++i) p.push_back({ux(caso), uy(caso)});
        for (int i = 0; i < 500; ++i) p.push_back({std::round(ux(caso)), std::round(uy(caso))});
        return p;
    }
};

}  // namespace

// Random networks on a coarse lattice (so that ties, shared ends, collinear, axis-parallel
// and zero-length branches are frequent) and with free coordinates.
TEST_F(IndiceDisegno, RetiCasualiComeLaScansione) {
    std::mt19937 caso(48);
    for (int prova = 0; prova < 24; ++prova) {
        nuovo_progetto();
        const int nodi_rete = 2 + static_cast<int>(caso() % 400);
        const bool reticolo = prova % 2 == 0;
        const double ampiezza = prova % 3 == 0 ? 50 : 20000;
        std::uniform_int_distribution<int> intero(0, reticolo ? 20 : 1000000);
        for (int i = 0; i < nodi_rete; ++i) {
            const double f = ampiezza / (reticolo ? 20 : 1000000);
            nodo(intero(caso) * f - ampiezza / 3, intero(caso) * f);
        }
        const int rami_rete = 1 + static_cast<int>(caso() % (2 * nodi_rete));
        std::uniform_int_distribution<std::int32_t> estremo(1, nodi_rete);
        for (int k = 0; k < rami_rete; ++k) {
            const std::int32_t a = estremo(caso);
            // mostly short branches, as drawn, some across the drawing
            std::int32_t b = estremo(caso);
            if (caso() % 4 != 0) {
                double minima = std::numeric_limits<double>::infinity();
                for (std::int32_t j = 1; j <= nodi_rete; ++j) {
                    const double d = std::hypot(nodi[j].x - nodi[a].x, nodi[j].y - nodi[a].y);
                    if (j != a && d < minima && caso() % 3 != 0) {
                        minima = d;
                        b = j;
                    }
                }
            }
            ramo(a, b);
        }
        std::vector<punto> punti = punti_della_rete(caso);
        confronta(punti, "casuale " + std::to_string(prova));
        confronta_tabelle("casuale " + std::to_string(prova));
    }
}

// The points and networks the grid cannot answer exactly are left to the scans: points not
// finite or far away, nodes not finite, near-vertical slopes, no network at all.
TEST_F(IndiceDisegno, CasiParticolariComeLaScansione) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<punto> punti = {{nan, 0},   {0, nan},       {inf, 5}, {-inf, -inf}, {1e300, 1e300},
                                      {5, 5},     {1e9, -1e9},    {0, 0},   {10, 0},      {5, 1e-7},
                                      {5, -1e-6}, {10.000001, 0}, {-3, 4},  {1e-300, 0}};
    confronta(punti, "vuota");
    nodo(0, 0);
    confronta(punti, "un nodo");
    nodo(10, 0);
    nodo(10, 10);
    nodo(10, 10);  // a repeated node
    ramo(1, 2);
    ramo(2, 3);
    ramo(3, 4);  // zero length
    ramo(1, 3);
    confronta(punti, "piccola");
    confronta_tabelle("piccola");
    nodo(20, 0);
    nodo(20 + 1e-120, 1);  // a slope the grid leaves to the scan
    ramo(5, 6);
    confronta(punti, "quasi verticale");
    ramo(6, 0);   // an end left at 0
    ramo(9, 2);   // an end beyond the nodes
    ramo(7, 7);   // from a node to itself
    ramo(-4, 7);  // an end below 0: the connection check scans
    confronta_tabelle("estremi fuori dai nodi", false);
    --num_rami;
    confronta_tabelle("estremi fuori dai nodi, tutti positivi", false);
    num_rami -= 3;
    num_rami = 4;
    num_nodi = 4;
    nodo(nan, 3);
    confronta(punti, "nodo non finito");
    nodi[5].x = 1e200;
    confronta(punti, "nodo lontanissimo");
}

// The shipped examples, built from their drawings, and the generated sanitary building.
TEST_F(IndiceDisegno, RetiDegliEsempiComeLaScansione) {
    avvio_programma(1024, 768, test::cartella_eseguibile());
    std::mt19937 caso(7);
    std::vector<fs::path> esempi;
    for (const auto& e : fs::directory_iterator(test::cartella_eseguibile() / "esempi"))
        if (e.path().extension() == ".rete") esempi.push_back(e.path());
    std::sort(esempi.begin(), esempi.end());
    ASSERT_FALSE(esempi.empty());
    int costruite = 0;
    for (const auto& e : esempi) {
        nuovo_progetto();
        azzera_disegno();
        if (leggi_file_rete(e) != rete_letta) continue;
        costruisci_rete();
        if (num_rami > 0) ++costruite;
        confronta(punti_della_rete(caso), e.filename().string());
        confronta_tabelle(e.filename().string());
    }
    EXPECT_GT(costruite, 50);
    test::disegna_edificio(33);
    costruisci_rete();
    ASSERT_GT(num_rami, 1000);
    confronta(punti_della_rete(caso), "edificio generato");
    confronta_tabelle("edificio generato");
}
