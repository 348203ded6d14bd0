// Inlet chains built by the geometry pass, the one-way chains of air and drainage networks
// and the check of the paths' last branches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/catene_ingresso.h"
#include "calc/flussi_aria.h"
#include "calc/geometria_rete.h"
#include "calc/percorsi.h"
#include "calc/sottoreti.h"
#include "components/dimensionamento_rami.h"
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

class CateneIngresso : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        crea_sottoreti();
        studio_corrente = tparametri{};
        tipo_salvato_ = dati_generali.tipo_rete;
        dati_generali.tipo_rete = 3;
        test::progetto_pulito_da_capo();
        tabulato_secondario = 1;
        num_righe_visore = 0;
    }
    void TearDown() override {
        dati_generali.tipo_rete = tipo_salvato_;
        progetto_pulito::TearDown();
    }

    // n branches in series along x, each drawn from left to right: node k to node k+1.
    static void serie(int n) {
        for (int k = 0; k < n; ++k) linea(20 + 100 * k, 20, 120 + 100 * k, 20);
    }
    // The geometry pass, its statistics lines dropped from the listing.
    static void analizza() {
        costruisci_rete();
        stampa_geometria_rete(0);
        num_righe_visore = 0;
    }
    static void utenze_ai_nodi(const v& nodi_utenze) {
        num_utenze = 0;
        for (int n : nodi_utenze) utenze[++num_utenze].nodo = n;
    }
    static v rami_di(const trete& t) {
        v r;
        for (int k = 1; k <= t.nr; ++k) r.push_back(t.ramo[k]);
        return r;
    }
    static v nodi_di(const trete& t) {
        v r;
        for (int k = 1; k <= t.nodi_memorizzati(); ++k) r.push_back(t.nodo[k]);
        return r;
    }
    static v rami_percorso(int p) {
        v r;
        for (int k = 1; k <= percorsi[p].num_rami; ++k) r.push_back(percorsi[p].rami[k]);
        return r;
    }
    static v rami_con_ingresso() {
        v r;
        for (int k = 1; k <= num_rami; ++k)
            if (rami[k].in_ingresso == 1) r.push_back(k);
        return r;
    }
    static std::vector<std::string> righe() { return test::righe_visore_scritte(); }

    test::ui_registrata ui_;

private:
    std::uint8_t tipo_salvato_ = 0;
};

}  // namespace

TEST_F(CateneIngresso, SerieFermataDopoDieciPassi) {
    struct caso {
        int rami_serie;
        v catena;
        int nodo_finale;
    };
    const caso casi[] = {
        // the whole series up to the user's node
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11},
        // the tenth step takes the last branch and the walk ends at its start node
        {11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11},
        // 12 branches beyond the inlet branch: the walk stops after 10 of them
        {13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11},
    };
    for (const caso& c : casi) {
        azzera_disegno();
        serie(c.rami_serie);
        analizza();
        ASSERT_EQ(num_ingressi, 1) << c.rami_serie;
        const trete& t = reti_ingresso[1];
        EXPECT_EQ(rami_di(t), c.catena) << c.rami_serie;
        EXPECT_EQ(nodi_di(t), c.catena) << c.rami_serie;  // branch k starts at node k
        EXPECT_EQ(t.nodoiniz, 1);
        EXPECT_EQ(t.nodofinale, c.nodo_finale) << c.rami_serie;
        EXPECT_EQ(rami_con_ingresso(), c.catena) << c.rami_serie;
        EXPECT_EQ(num_nodi_uscita, 1);
        EXPECT_EQ(nodi_uscita[1], c.rami_serie + 1);
    }
}

TEST_F(CateneIngresso, RamoSoloNessunIngressoEUnaUscita) {
    linea(20, 20, 120, 20);
    analizza();
    EXPECT_EQ(num_ingressi, 0);
    EXPECT_EQ(num_nodi_uscita, 1);
    EXPECT_EQ(nodi_uscita[1], 2);
    EXPECT_EQ(reti_ingresso[1].nr, 0);
    EXPECT_EQ(rami[1].in_ingresso, 0);
}

TEST_F(CateneIngresso, RamiTestaATestaDueIngressiSenzaRamiRipetuti) {
    linea(20, 20, 120, 20);   // 1 -> 2
    linea(220, 20, 120, 20);  // 3 -> 2
    analizza();
    ASSERT_EQ(num_ingressi, 2);
    EXPECT_EQ(nodo_ingresso[1], 1);
    EXPECT_EQ(nodo_ingresso[2], 3);
    EXPECT_EQ(num_nodi_uscita, 0);
    // each chain runs through the other inlet's branch; joining them would hold a branch twice
    EXPECT_EQ(rami_di(reti_ingresso[1]), (v{1, 2}));
    EXPECT_EQ(reti_ingresso[1].nodofinale, 3);
    EXPECT_EQ(rami_di(reti_ingresso[2]), (v{2, 1}));
    EXPECT_EQ(reti_ingresso[2].nodofinale, 1);
    EXPECT_FALSE(reti_ingresso[1].esistegiaramo());
    EXPECT_FALSE(reti_ingresso[2].esistegiaramo());
}

TEST_F(CateneIngresso, DueIngressiProseguonoSulRamoComune) {
    linea(20, 20, 120, 20);    // 1: 1 -> 2
    linea(120, 120, 120, 20);  // 2: 3 -> 2
    linea(120, 20, 220, 20);   // 3: 2 -> 4, the branch both chains continue on
    linea(220, 20, 320, 20);   // 4: 4 -> 5
    linea(220, 20, 220, 120);  // 5: 4 -> 6
    analizza();
    ASSERT_EQ(num_ingressi, 2);
    EXPECT_EQ(rami_di(reti_ingresso[1]), (v{1, 3}));
    EXPECT_EQ(nodi_di(reti_ingresso[1]), (v{1, 2}));
    EXPECT_EQ(rami_di(reti_ingresso[2]), (v{2, 3}));
    EXPECT_EQ(nodi_di(reti_ingresso[2]), (v{3, 2}));
    EXPECT_EQ(reti_ingresso[1].nodofinale, 4);
    EXPECT_EQ(reti_ingresso[2].nodofinale, 4);
    EXPECT_EQ(rami_con_ingresso(), (v{1, 2, 3}));
    EXPECT_EQ(num_nodi_uscita, 2);
    EXPECT_EQ(num_nodi_esterni, 4);  // two exits and two inlets: the node loads read it
}

// Inlets P (node 1) and Q (node 3) meet at node 2 and go on to node 4, where inlet A (node 5)
// arrives; the common line reaches the junction 6.
TEST_F(CateneIngresso, CatenaCheFinisceSuUnAltraNeRilevaIlResto) {
    ASSERT_EQ(leggi_file_rete(std::string(IDRAVEN_FIXTURES) + "/catene_unione.rete"), rete_letta);
    for (int volta = 1; volta <= 2; ++volta) {  // a second analysis rebuilds, never appends
        analizza();
        ASSERT_EQ(num_ingressi, 3);
        EXPECT_EQ(rami_di(reti_ingresso[1]), (v{1, 3, 5})) << volta;
        EXPECT_EQ(nodi_di(reti_ingresso[1]), (v{1, 2, 4})) << volta;
        EXPECT_EQ(rami_di(reti_ingresso[2]), (v{2, 3, 5})) << volta;
        EXPECT_EQ(rami_di(reti_ingresso[3]), (v{4, 5})) << volta;
        EXPECT_EQ(nodi_di(reti_ingresso[3]), (v{5, 4})) << volta;
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(reti_ingresso[i].nodofinale, 6) << i;
        EXPECT_EQ(reti_ingresso[3].nodoiniz, 5);
        EXPECT_EQ(rami_con_ingresso(), (v{1, 2, 3, 4, 5}));
    }
    // drainage: only the first walk, the chains stop where they meet
    dati_generali.tipo_rete = 12;
    analizza();
    EXPECT_EQ(rami_di(reti_ingresso[1]), (v{1}));
    EXPECT_EQ(reti_ingresso[1].nodofinale, 2);
    EXPECT_EQ(rami_di(reti_ingresso[2]), (v{2}));
    EXPECT_EQ(reti_ingresso[2].nodofinale, 2);
    EXPECT_EQ(rami_di(reti_ingresso[3]), (v{4}));
    EXPECT_EQ(reti_ingresso[3].nodofinale, 4);
    EXPECT_EQ(rami_con_ingresso(), (v{1, 2, 4}));
}

// Air network: supply from inlet node 1 to junction 2 (branch 1), exits 3 and 4 (branches 2
// and 3); branch 4 from node 5 also enters node 2.
TEST_F(CateneIngresso, PercorsiMandataEAspirazione) {
    dati_generali.tipo_rete = 10;
    linea(20, 20, 120, 20);    // 1: 1 -> 2
    linea(120, 20, 220, 20);   // 2: 2 -> 3
    linea(120, 20, 120, 120);  // 3: 2 -> 4
    linea(120, 220, 120, 20);  // 4: 5 -> 2 (listed at node 2 after branch 1)
    analizza();
    ASSERT_EQ(num_nodi_uscita, 2);
    utenze_ai_nodi({3, 1, 6});  // the exit node 4 has no terminal

    num_percorsi = 0;
    num_derivazioni = 0;
    percorsi_mandata_aspirazione(1, 1);
    ASSERT_EQ(num_percorsi, 1);
    EXPECT_EQ(percorsi[1].nodo_finale, 3);
    EXPECT_EQ(rami_percorso(1), (v{2, 1}));
    ASSERT_EQ(num_derivazioni, 1);
    EXPECT_EQ(rami_di(derivazioni[1]), (v{2}));
    EXPECT_EQ(nodi_di(derivazioni[1]), (v{3}));
    EXPECT_TRUE(derivazioni[1].mandata);
    EXPECT_EQ(rami[2].in_derivazione, 1);
    EXPECT_EQ(rami[1].in_derivazione, 0);
    EXPECT_EQ(righe(), (std::vector<std::string>{"PERCORSI mandata", "percORSO =  1nodo iniziale=  3",
                                                 "nuovo nodo=   1 nuovo ramo   1"}));

    // suction: from the inlets with a terminal (node 1 only), downstream by the first branch
    // that leaves each node
    num_righe_visore = 0;
    percorsi_mandata_aspirazione(0, 0);
    ASSERT_EQ(num_percorsi, 2);
    EXPECT_EQ(percorsi[2].nodo_finale, 1);
    EXPECT_EQ(rami_percorso(2), (v{1, 2}));
    ASSERT_EQ(num_derivazioni, 2);
    EXPECT_FALSE(derivazioni[2].mandata);
    EXPECT_EQ(num_righe_visore, 0);

    // the bypass branch is never taken: with branch 1 as bypass the chain goes on by branch 4
    utenze_ai_nodi({3});
    for (std::uint16_t bypass : {0, 1}) {
        ramo_bypass = bypass;
        num_percorsi = 0;
        num_derivazioni = 0;
        percorsi_mandata_aspirazione(1, 0);
        ASSERT_EQ(num_percorsi, 1);
        EXPECT_EQ(rami_percorso(1), bypass == 0 ? (v{2, 1}) : (v{2, 4})) << bypass;
    }
}

// A new path starts empty even when an earlier analysis left branches in its record.
TEST_F(CateneIngresso, PercorsiScarichi) {
    dati_generali.tipo_rete = 12;
    linea(20, 20, 120, 120);    // 1: 1 -> 2
    linea(220, 20, 120, 120);   // 2: 3 -> 2
    linea(120, 120, 120, 220);  // 3: 2 -> 4, to the outlet
    analizza();
    utenze_ai_nodi({1, 3, 4});  // the appliance on the outlet node starts no branch
    percorsi[1].num_rami = 3;
    percorsi[1].rami[1] = 9;
    num_percorsi = 0;
    num_derivazioni = 0;
    percorsi_scarichi(0);
    ASSERT_EQ(num_percorsi, 2);
    EXPECT_EQ(rami_percorso(1), (v{1, 3}));
    EXPECT_EQ(percorsi[1].nodo_finale, 1);
    EXPECT_EQ(rami_percorso(2), (v{2, 3}));
    EXPECT_EQ(percorsi[2].nodo_finale, 3);
    ASSERT_EQ(num_derivazioni, 2);
    EXPECT_EQ(rami_di(derivazioni[2]), (v{2}));
    EXPECT_FALSE(derivazioni[2].mandata);
    EXPECT_EQ(num_righe_visore, 0);
}

TEST_F(CateneIngresso, TabellePieneFermanoIlCalcolo) {
    dati_generali.tipo_rete = 12;
    linea(20, 20, 120, 20);
    linea(120, 20, 220, 20);
    analizza();
    utenze_ai_nodi({1, 2});
    struct caso {
        std::int16_t percorsi;
        std::uint16_t derivazioni;
        std::string riga;
    };
    const caso casi[] = {{max_percorsi, 0, "@tabella percorsi piena: oltre 9000, calcolo interrotto"},
                         {5, max_sottoreti, "@tabella derivazioni piena: oltre 1500, calcolo interrotto"}};
    for (const caso& c : casi) {
        num_percorsi = c.percorsi;
        num_derivazioni = c.derivazioni;
        stop_calcolo = 0;
        num_righe_visore = 0;
        percorsi_scarichi(0);
        EXPECT_EQ(num_percorsi, c.percorsi);
        EXPECT_EQ(num_derivazioni, c.derivazioni);
        EXPECT_EQ(stop_calcolo, 1);
        EXPECT_EQ(righe(), std::vector<std::string>{c.riga});  // once, not once per user
    }
}

TEST_F(CateneIngresso, PercorsiCheNonFinisconoSuUnRamoIngresso) {
    serie(3);
    linea(320, 20, 320, 120);  // 4: 4 -> 5
    analizza();
    ASSERT_EQ(num_ingressi, 1);
    const int casi[][3] = {
        // branches of the path (0 = none), closed
        {2, 1, 0},  // ends on the inlet branch
        {3, 2, 0},  // does not
        {4, 3, 1},  // closed paths are not checked
        {0, 0, 0},  // no branch at all
    };
    num_percorsi = 0;
    for (const auto& c : casi) {
        tpercorso& p = percorsi[++num_percorsi];
        p = tpercorso{};
        for (int k = 0; k < 2; ++k)
            if (c[k] != 0) p.rami[++p.num_rami] = c[k];
        p.chiuso = static_cast<std::uint8_t>(c[2]);
    }
    controlla_percorsi_ingresso();
    EXPECT_EQ(righe(), (std::vector<std::string>{"percorso=   2 ultimo ramo=   2 non è ramo ingresso!",
                                                 "percorso=   4 ultimo ramo=   0 non è ramo ingresso!"}));
}

TEST_F(CateneIngresso, PercorsoPienoFermaIlCalcolo) {
    percorsi[1] = tpercorso{};
    aggiungi_ramo_percorso(1, 0);     // no branch
    aggiungi_ramo_percorso(9001, 5);  // no path
    EXPECT_EQ(percorsi[1].num_rami, 0);
    for (int k = 1; k <= 251; ++k) aggiungi_ramo_percorso(1, k);
    EXPECT_EQ(percorsi[1].num_rami, 249);
    EXPECT_EQ(percorsi[1].rami[249], 249);
    EXPECT_EQ(percorsi[1].rami[250], 0);
    EXPECT_EQ(stop_calcolo, 1);
    EXPECT_EQ(righe(), std::vector<std::string>{"@percorso=   1 oltre 249 rami, calcolo interrotto"});
}
