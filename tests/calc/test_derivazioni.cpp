// Open and closed derivations and the risers of an inlet, on networks built from drawings.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/analisi_geometria.h"
#include "calc/derivazioni.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/rami_al_nodo.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;
using idraven::test::linea;

namespace {

using v = std::vector<int>;

// What a set holds, in list order.
struct insieme {
    int nodoiniz = 0;
    int nodofinale = 0;
    v rami;
    v nodi;
    bool operator==(const insieme&) const = default;
};

std::ostream& operator<<(std::ostream& os, const insieme& s) {
    os << "I=" << s.nodoiniz << " F=" << s.nodofinale << " rami:";
    for (int r : s.rami) os << ' ' << r;
    os << " nodi:";
    for (int n : s.nodi) os << ' ' << n;
    return os;
}

insieme di(const trete& t) {
    insieme s{t.nodoiniz, t.nodofinale, {}, {}};
    for (int i = 1; i <= t.nr; ++i) s.rami.push_back(t.ramo[i]);
    for (int i = 1; i <= t.nodi_memorizzati(); ++i) s.nodi.push_back(t.nodo[i]);
    return s;
}

std::vector<insieme> derivazioni_trovate() {
    std::vector<insieme> r;
    for (int d = 1; d <= num_derivazioni; ++d) r.push_back(di(derivazioni[d]));
    return r;
}

std::vector<insieme> montanti_trovati() {
    std::vector<insieme> r;
    for (int m = 1; m <= num_montanti; ++m) r.push_back(di(montanti[m]));
    return r;
}

// Branches carrying a mark.
v rami_con(std::uint8_t tramo::*marca) {
    v r;
    for (int i = 1; i <= num_rami; ++i)
        if (rami[i].*marca == 1) r.push_back(i);
    return r;
}

std::vector<std::string> righe_rosse() { return test::righe_rosse_scritte(); }

class Derivazioni : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { crea_sottoreti(); }
    void SetUp() override {
        alloca_modello();
        tipo_salvato_ = dati_generali.tipo_rete;
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        stato_iniziale();
        tabulato_su_secondario();
    }
    void TearDown() override {
        dati_generali.tipo_rete = tipo_salvato_;
        stato_iniziale();
        progetto_pulito::TearDown();
    }

    // The working state every analysis starts from, whatever the previous one left.
    static void stato_iniziale() {
        azzera_stato_topologia();
        stop_calcolo = 0;
    }
    // A straight chain of n branches of 20 along x from (x, y), drawn left to right.
    static void catena(double x, double y, int n) {
        for (int j = 0; j < n; ++j) linea(x + 20 * j, y, x + 20 * (j + 1), y);
    }
    // The network build, the geometry pass and the two derivation searches.
    static void derivazioni_rete() {
        costruisci_rete();
        stampa_geometria_rete(0);
        cerca_derivazioni_aperte(0);
        cerca_derivazioni_chiuse(0);
    }
    // ... then the risers of every inlet, as the analysis runs them.
    static void analizza() {
        derivazioni_rete();
        for (int i = 1; i <= num_ingressi; ++i) {
            ingresso_corrente = static_cast<std::uint16_t>(i);
            cerca_montanti(0);
        }
    }
    static void leggi_fixture(const char* nome) {
        test::ui_registrata ui;
        ASSERT_EQ(leggi_file_rete(std::filesystem::path(IDRAVEN_FIXTURES) / nome), rete_letta);
    }
    static void verifica_estremi(int r, int da, int a) {
        EXPECT_EQ(rami[r].nodo_iniz, da) << "ramo " << r;
        EXPECT_EQ(rami[r].nodo_fin, a) << "ramo " << r;
    }

    // Closed chains between two junctions: J1 (node 2) and J2 (node 7) joined by a bent
    // chain of 5 branches (2..6, corners at nodes 3 and 6, two of them drawn backwards) and
    // by a straight one of 3 (7..9); J2 feeds J3 (node 10) with two exits.
    static void rete_due_catene() {
        linea(0, 200, 100, 200);    // 1: inlet 1 -> J1 2
        linea(100, 200, 100, 100);  // 2: 2 -> 3, corner
        linea(300, 100, 100, 100);  // 3: 4 -> 3
        linea(300, 100, 500, 100);  // 4: 4 -> 5
        linea(700, 100, 500, 100);  // 5: 6 -> 5
        linea(700, 100, 700, 200);  // 6: 6 -> J2 7, corner at 6
        linea(100, 200, 300, 200);  // 7: 2 -> 8
        linea(300, 200, 500, 200);  // 8: 8 -> 9
        linea(500, 200, 700, 200);  // 9: 9 -> 7
        linea(700, 200, 800, 200);  // 10: 7 -> J3 10
        linea(800, 200, 900, 200);  // 11: 10 -> exit 11
        linea(800, 200, 800, 300);  // 12: 10 -> exit 12
    }

private:
    std::uint8_t tipo_salvato_ = 12;
};

}  // namespace

// A building: the inlet reaches the basement node K (2); a column rises through A1 (3), A2
// (4) and A3 (5) with users on every floor (two on the top one) and a corridor at A1 to a
// node C1 (9) with two users; the basement main goes on to B1 (12) with two users.
TEST_F(Derivazioni, ApertaPerOgniNodoDiUscitaDallIncrocio) {
    leggi_fixture("deriv_edificio.rete");
    num_utenze = 3;
    derivazioni_rete();
    ASSERT_EQ(num_nodi, 14);
    ASSERT_EQ(num_nodi_uscita, 7);
    // one per exit node 6, 7, 8, 10, 11, 13, 14, from the junction to the exit node
    EXPECT_EQ(derivazioni_trovate(), (std::vector<insieme>{
                                         {5, 6, {5}, {5, 6}},
                                         {5, 7, {6}, {5, 7}},
                                         {4, 8, {7}, {4, 8}},
                                         {9, 10, {9}, {9, 10}},
                                         {9, 11, {10}, {9, 11}},
                                         {12, 13, {12}, {12, 13}},
                                         {12, 14, {13}, {12, 14}},
                                     }));
    for (int d = 1; d <= num_derivazioni; ++d) {
        EXPECT_EQ(derivazioni[d].tipo, 1);
        EXPECT_FALSE(derivazioni[d].chiusa);
    }
    EXPECT_EQ(rami_con(&tramo::in_derivazione), (v{5, 6, 7, 9, 10, 12, 13}));
    EXPECT_EQ(rami_con(&tramo::derivazione_chiusa), v{});
    EXPECT_EQ(num_utenze, 0);  // made again later from the texts
    EXPECT_EQ(stop_calcolo, 0);
}

TEST_F(Derivazioni, ApertaSuCatenaDiPiuRamiEInclinata) {
    // exit 6 reaches junction 3 through two in-line nodes and a bend; the walk follows the
    // chain whatever the drawn direction of its branches
    linea(0, 0, 100, 0);        // 1: inlet 1 -> 2
    linea(100, 0, 200, 0);      // 2: 2 -> J 3
    linea(200, 0, 300, 0);      // 3: 3 -> exit 4
    linea(300, 100, 200, 0);    // 4: 5 -> 3
    linea(300, 100, 400, 200);  // 5: 5 -> 6
    linea(400, 200, 400, 300);  // 6: 6 -> exit 7
    derivazioni_rete();
    EXPECT_EQ(derivazioni_trovate(), (std::vector<insieme>{
                                         {3, 4, {3}, {3, 4}},
                                         {3, 7, {4, 5, 6}, {3, 5, 6, 7}},
                                     }));
    // no closed derivation: branch 4, first at node 5, is already in a derivation
    EXPECT_EQ(num_derivazioni, 2);
}

TEST_F(Derivazioni, CatenaDallIngressoSenzaIncrocio) {
    // one straight chain from the inlet to a single exit: the walk ends at the inlet node
    catena(0, 0, 3);
    derivazioni_rete();
    EXPECT_EQ(derivazioni_trovate(), (std::vector<insieme>{{0, 4, {1, 2, 3}, {1, 2, 3, 4}}}));
    EXPECT_EQ(rami_con(&tramo::in_derivazione), (v{1, 2, 3}));
    EXPECT_EQ(righe_rosse(), std::vector<std::string>{});
}

TEST_F(Derivazioni, ApertaOltreIlLimiteFermaIlCalcolo) {
    // chains from the inlet: 150 branches fit; a longer one keeps its 151 branches next to
    // the exit, nothing more, and the calculation ends with one red line
    struct caso {
        int rami;
        insieme attesa;
        const char* riga;
    };
    auto da_a = [](int a, int b) {
        v r;
        for (int i = a; i <= b; ++i) r.push_back(i);
        return r;
    };
    const caso casi[] = {
        {150, {0, 151, da_a(1, 150), da_a(1, 151)}, nullptr},
        {151,
         {0, 152, da_a(1, 151), da_a(2, 152)},
         "@derivazione aperta dal nodo 152 oltre 150 rami, calcolo interrotto"},
        {200,
         {0, 201, da_a(50, 200), da_a(51, 201)},
         "@derivazione aperta dal nodo 201 oltre 150 rami, calcolo interrotto"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.rami);
        nuovo_progetto();
        azzera_disegno();
        stato_iniziale();
        num_righe_visore = 0;
        catena(0, 0, c.rami);
        derivazioni_rete();
        ASSERT_EQ(num_derivazioni, 1);
        EXPECT_EQ(di(derivazioni[1]), c.attesa);
        EXPECT_EQ(derivazioni[2].nr, 0);
        EXPECT_EQ(rami_con(&tramo::in_derivazione), c.attesa.rami);
        if (c.riga == nullptr) {
            EXPECT_EQ(righe_rosse(), std::vector<std::string>{});
            EXPECT_EQ(stop_calcolo, 0);
        } else {
            EXPECT_EQ(righe_rosse(), std::vector<std::string>{c.riga});
            EXPECT_EQ(stop_calcolo, 1);
        }
    }
}

TEST_F(Derivazioni, TabellaPienaNonSovrascriveLUltima) {
    // a comb of 751 main nodes with a tooth up and one down at each: 1502 exit nodes
    linea(0, 100, 100, 100);
    for (int j = 0; j <= 750; ++j) {
        const double x = 100 + 20 * j;
        linea(x, 100, x, 80);
        linea(x, 100, x, 120);
        if (j < 750) linea(x, 100, x + 20, 100);
    }
    derivazioni_rete();
    ASSERT_EQ(num_nodi_uscita, 1502);
    EXPECT_EQ(num_derivazioni, max_sottoreti);
    // main node j is node 2 + 3j, its teeth 3 + 3j and 4 + 3j: the 1500th exit is the lower
    // tooth of main node 749
    EXPECT_EQ(derivazioni[max_sottoreti].nodoiniz, 2 + 3 * 749);
    EXPECT_EQ(derivazioni[max_sottoreti].nodofinale, 4 + 3 * 749);
    EXPECT_EQ(righe_rosse(),
              std::vector<std::string>{"@tabella derivazioni piena: oltre 1500, calcolo interrotto"});
    EXPECT_EQ(stop_calcolo, 1);
}

TEST_F(Derivazioni, ChiusaTraDueIncrociConEstremiGirati) {
    rete_due_catene();
    derivazioni_rete();
    ASSERT_EQ(num_derivazioni, 3);
    // started at node 4 (node 3 is a corner): from J1 through the corners to J2, intermediate
    // nodes only
    EXPECT_EQ(di(derivazioni[3]), (insieme{2, 7, {2, 3, 4, 5, 6}, {3, 4, 5, 6}}));
    EXPECT_EQ(derivazioni[3].tipo, 2);
    EXPECT_TRUE(derivazioni[3].chiusa);
    EXPECT_EQ(rami_con(&tramo::derivazione_chiusa), (v{2, 3, 4, 5, 6}));
    // the first 2 point from J1 to intermediate node 2 (node 4), the last 3 from J2 back to it
    verifica_estremi(2, 2, 3);
    verifica_estremi(3, 3, 4);
    verifica_estremi(4, 5, 4);
    verifica_estremi(5, 6, 5);
    verifica_estremi(6, 7, 6);
    // other branches keep the drawn direction
    verifica_estremi(8, 8, 9);
    verifica_estremi(9, 9, 7);
    // with closed-derivation branches out of the counts, J1 and J2 are no longer junctions
    // for the straight chain: its look-up runs through J1 to the inlet node and finds none
    EXPECT_EQ(rami_con(&tramo::in_derivazione), (v{11, 12}));
}

TEST_F(Derivazioni, ChiusaConDerivazioniChiuseNeiConteggi) {
    // counted, the first closed chain leaves J1 and J2 junctions and the straight chain
    // becomes a second closed derivation: one branch away from J1, two toward the middle
    includi_derivazioni_chiuse = 1;
    rete_due_catene();
    derivazioni_rete();
    ASSERT_EQ(num_derivazioni, 4);
    EXPECT_EQ(di(derivazioni[3]), (insieme{2, 7, {2, 3, 4, 5, 6}, {3, 4, 5, 6}}));
    EXPECT_EQ(di(derivazioni[4]), (insieme{2, 7, {7, 8, 9}, {8, 9}}));
    verifica_estremi(7, 2, 8);
    verifica_estremi(8, 9, 8);
    verifica_estremi(9, 7, 9);
    EXPECT_EQ(rami_con(&tramo::derivazione_chiusa), (v{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(Derivazioni, ChiusaVersoLIncrocioDiUnUscitaScartata) {
    // J0 (2) -> M (3) -> J3 (4): the chain through M ends at the junction of two exit
    // chains, so it is withdrawn and its branch loses the mark
    linea(0, 0, 100, 0);        // 1: inlet 1 -> J0 2
    linea(100, 0, 200, 0);      // 2: 2 -> M 3
    linea(200, 0, 300, 0);      // 3: 3 -> J3 4
    linea(300, 0, 400, 0);      // 4: 4 -> exit 5
    linea(300, 0, 300, 100);    // 5: 4 -> exit 6
    linea(100, 0, 100, 100);    // 6: 2 -> K 7
    linea(100, 100, 0, 100);    // 7: 7 -> exit 8
    linea(100, 100, 100, 200);  // 8: 7 -> exit 9
    derivazioni_rete();
    EXPECT_EQ(num_derivazioni, 4);
    EXPECT_EQ(rami_con(&tramo::derivazione_chiusa), v{});
    EXPECT_EQ(rami_con(&tramo::in_derivazione), (v{4, 5, 7, 8}));
    verifica_estremi(2, 2, 3);
    // the nodes it walked stay visited
    EXPECT_EQ(nodi_visitati[2], 1);
    EXPECT_EQ(nodi_visitati[3], 1);
}

TEST_F(Derivazioni, AnelloSuUnSoloIncrocioTornaAlSuoInizio) {
    // a ring leaves node A (2) and comes back to it, fed at A by the inlet: A is both ends
    // of the closed derivation, whether closed branches are counted or not; the inlet
    // branch never joins it
    for (std::uint8_t includi : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(includi));
        nuovo_progetto();
        azzera_disegno();
        stato_iniziale();
        includi_derivazioni_chiuse = includi;
        linea(0, 200, 100, 200);    // 1: inlet 1 -> A 2
        linea(100, 200, 200, 200);  // 2: 2 -> 3
        linea(200, 200, 300, 200);  // 3: 3 -> 4
        linea(300, 200, 300, 100);  // 4: 4 -> 5
        linea(300, 100, 200, 100);  // 5: 5 -> 6
        linea(200, 100, 100, 100);  // 6: 6 -> 7
        linea(100, 100, 100, 200);  // 7: 7 -> 2
        derivazioni_rete();
        ASSERT_EQ(num_derivazioni, 1);
        EXPECT_EQ(di(derivazioni[1]), (insieme{2, 2, {2, 3, 4, 5, 6, 7}, {3, 4, 5, 6, 7}}));
        EXPECT_EQ(rami_con(&tramo::derivazione_chiusa), (v{2, 3, 4, 5, 6, 7}));
        // both halves from A toward node 5
        verifica_estremi(2, 2, 3);
        verifica_estremi(3, 3, 4);
        verifica_estremi(4, 4, 5);
        verifica_estremi(5, 6, 5);
        verifica_estremi(6, 7, 6);
        verifica_estremi(7, 2, 7);
        verifica_estremi(1, 1, 2);
    }
}

TEST_F(Derivazioni, ChiusaOltreIlLimiteFermaIlCalcolo) {
    // junction J0 (2) with an exit, then 260 in-line branches to junction J1 (263)
    linea(0, 0, 100, 0);      // 1: inlet
    linea(100, 0, 100, 100);  // 2: exit 3
    catena(100, 0, 260);      // 3..262: nodes 4..263
    linea(5300, 0, 5300, 100);
    linea(5300, 0, 5400, 0);
    derivazioni_rete();
    ASSERT_EQ(num_derivazioni, 4);
    const trete& d = derivazioni[4];
    EXPECT_EQ(d.nodoiniz, 2);
    EXPECT_EQ(d.nodofinale, 0);
    ASSERT_EQ(d.nr, max_rami_derivazione_chiusa);
    EXPECT_EQ(d.ramo[1], 3);
    EXPECT_EQ(d.ramo[250], 252);
    EXPECT_EQ(d.nodo[1], 4);
    EXPECT_EQ(d.nodo[249], 252);
    EXPECT_EQ(rami[253].derivazione_chiusa, 0);
    EXPECT_EQ(righe_rosse(),
              std::vector<std::string>{"@derivazione chiusa dal nodo 2 oltre 250 rami, calcolo interrotto"});
    EXPECT_EQ(stop_calcolo, 1);
}

// The building of the fixture: the risers start at the junctions of the derivations and run
// down the column; the first stops at A1, where the corridor leaves, the others at the node
// K that feeds the network.
TEST_F(Derivazioni, MontantiDellEdificioFinoAllIncrocioOAllAlimentazione) {
    leggi_fixture("deriv_edificio.rete");
    analizza();
    ASSERT_EQ(num_ingressi, 1);
    ASSERT_EQ(reti_ingresso[1].nodofinale, 2);
    EXPECT_EQ(montanti_trovati(), (std::vector<insieme>{
                                      {5, 3, {4, 3}, {5, 4, 3}},
                                      {9, 2, {8, 2}, {9, 3, 2}},
                                      {12, 2, {11}, {12, 2}},
                                  }));
    for (int m = 1; m <= num_montanti; ++m) EXPECT_EQ(montanti[m].tipo, 1);
    EXPECT_EQ(rami_con(&tramo::in_montante), (v{2, 3, 4, 8, 11}));
    EXPECT_EQ(rami_con(&tramo::in_maglia), v{});
    EXPECT_EQ(marca_montanti, 1);
    EXPECT_EQ(marca_maglie, 0);

    // the next inlet starts from empty risers
    montanti[4].nr = 7;
    cerca_montanti(0);
    EXPECT_EQ(num_montanti, 3);
    EXPECT_EQ(montanti[4].nr, 0);
}

TEST_F(Derivazioni, MontanteOltreIlLimiteFermaIlCalcolo) {
    // a staircase of 120 branches (every node a right angle, so no closed derivation) from
    // the feed node F (2) up to the junction S (123) of two exits
    linea(0, 0, 100, 0);    // 1: inlet
    linea(100, 0, 200, 0);  // 2: exit 3
    double x = 100;
    double y = 0;
    for (int j = 1; j <= 120; ++j) {
        if (j % 2 == 1) {
            linea(x, y, x, y + 20);
            y += 20;
        } else {
            linea(x, y, x + 20, y);
            x += 20;
        }
    }
    linea(x, y, x + 20, y);
    linea(x, y, x, y + 20);
    analizza();
    ASSERT_EQ(num_montanti, 1);
    const trete& m = montanti[1];
    EXPECT_EQ(m.nodoiniz, 123);
    ASSERT_EQ(m.nr, max_passi_montante);
    EXPECT_EQ(m.ramo[1], 122);
    EXPECT_EQ(m.ramo[100], 23);
    EXPECT_EQ(m.nodo[1], 123);
    EXPECT_EQ(m.nodo[100], 24);
    EXPECT_EQ(rami[22].in_montante, 0);
    EXPECT_EQ(righe_rosse(),
              std::vector<std::string>{"@montante dal nodo 123 oltre 100 rami, calcolo interrotto"});
    EXPECT_EQ(stop_calcolo, 1);
}

TEST_F(Derivazioni, DueAnalisiUgualiDopoLAzzeramento) {
    // everything a reader sees: the sets as listed, kinds, branch ends and marks, and the
    // lines the passes wrote
    auto fotografia = [] {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back("tabulato " + righe_visore[i].str());
        const std::uint16_t righe = num_righe_visore;
        for (int d = 1; d <= num_derivazioni; ++d) {
            r.push_back("derivazione " + std::to_string(d) + " tipo " + std::to_string(derivazioni[d].tipo) +
                        (derivazioni[d].chiusa ? " chiusa" : " aperta"));
            derivazioni[d].vedo();
        }
        for (int m = 1; m <= num_montanti; ++m) montanti[m].vedo();
        for (int i = righe + 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        num_righe_visore = righe;
        for (int i = 1; i <= num_rami; ++i) {
            const tramo& t = rami[i];
            r.push_back("ramo " + std::to_string(i) + ": " + std::to_string(t.nodo_iniz) + "-" +
                        std::to_string(t.nodo_fin) + " " + std::to_string(t.in_ingresso) +
                        std::to_string(t.in_derivazione) + std::to_string(t.derivazione_chiusa) +
                        std::to_string(t.in_montante) + std::to_string(t.in_montante2) +
                        std::to_string(t.in_maglia));
        }
        return r;
    };
    const std::function<void()> reti[] = {
        [] { leggi_fixture("deriv_edificio.rete"); },
        [] {
            dati_generali.tipo_rete = 7;
            rete_due_catene();
        },
    };
    for (std::size_t k = 0; k < std::size(reti); ++k) {
        SCOPED_TRACE(k);
        nuovo_progetto();
        azzera_disegno();
        stato_iniziale();
        num_righe_visore = 0;
        reti[k]();
        analizza();
        const std::vector<std::string> prima = fotografia();
        ASSERT_GT(num_montanti, 0);

        // what the later passes of an analysis leave: closed derivations counted, loop
        // marking on, scratch marks everywhere
        includi_derivazioni_chiuse = 1;
        marca_maglie = 1;
        rami_visitati.riempi(1);
        nodi_visitati.riempi(1);
        // a new calculation: the project is read again and the switches reset
        nuovo_progetto();
        azzera_disegno();
        includi_derivazioni_chiuse = 0;
        marca_montanti = 0;
        marca_maglie = 0;
        num_righe_visore = 0;
        reti[k]();
        analizza();
        EXPECT_EQ(fotografia(), prima);
    }
}
