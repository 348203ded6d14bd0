// Topology sets on a small hand-made network: one inlet chain, two open derivations and a
// loop, their look-ups, the branch marks, the listings and the capacity of a set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/subreti.h"
#include "components/rami_al_nodo.h"

using namespace idraven;

namespace {

// Inlet 1-2-3 (branches 1, 2); derivation A 3-4-5 (3, 4); derivation B 3-6-7 (5, 6); loop
// 7-8-9-7 (7, 8, 9) hanging from node 7.
class InsiemiTopologici : public ::testing::Test {
protected:
    void SetUp() override {
        alloca_modello();
        crea_sottoreti();
        azzera_sottoreti();
        rami_salvati_ = num_rami;
        nodi_salvati_ = num_nodi;
        tipo_salvato_ = dati_generali.tipo_rete;
        dati_generali.tipo_rete = 3;
        num_rami = num_nodi = 0;
        const int estremi[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {3, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 7}};
        int r = 0;
        for (const auto& e : estremi) {
            ++r;
            azzera_ramo(r);
            rami[r].nodo_iniz = e[0];
            rami[r].nodo_fin = e[1];
        }
        num_rami = 9;
        num_nodi = 9;
        costruisci_tabella_rami_nodo();
        marca_montanti = 0;
        marca_maglie = 0;
        stop_calcolo = 0;
        modo_batch = 0;
        tabulato_secondario = 1;
        num_righe_visore = 0;
    }
    void TearDown() override {
        for (int r = 1; r <= 300; ++r) azzera_ramo(r);
        num_rami = 0;
        costruisci_tabella_rami_nodo();
        azzera_sottoreti();
        num_subreti = 0;
        num_ingressi = 0;
        ingresso_corrente = 0;
        marca_montanti = marca_maglie = 0;
        stop_calcolo = 0;
        tabulato_secondario = 0;
        num_righe_visore = 0;
        num_rami = rami_salvati_;
        num_nodi = nodi_salvati_;
        dati_generali.tipo_rete = tipo_salvato_;
    }

    // Fills a set with (branch, node) pairs after its start node.
    static void riempi(trete& t, int nodoiniz, const std::vector<std::pair<int, int>>& coppie) {
        t.azzera();
        t.nodoiniz = static_cast<std::uint16_t>(nodoiniz);
        t.addnodo(nodoiniz);
        for (const auto& [r, n] : coppie) t.addramonodo(r, n);
        t.nodofinale = static_cast<std::uint16_t>(coppie.back().second);
    }
    // The three sets of the network, as the passes leave them.
    void costruisci() {
        num_ingressi = 1;
        riempi(reti_ingresso[1], 1, {{1, 2}, {2, 3}});
        riempi(derivazioni[1], 3, {{3, 4}, {4, 5}});
        riempi(derivazioni[2], 3, {{5, 6}, {6, 7}});
        num_derivazioni = 2;
        marca_maglie = 1;
        riempi(maglie[1], 7, {{7, 8}, {8, 9}});
        maglie[1].addramo(9);  // closes on the start node
        maglie[1].nodofinale = 7;
        marca_maglie = 0;
        num_maglie = 1;
    }
    static std::vector<std::string> righe() {
        std::vector<std::string> v;
        for (int i = 1; i <= num_righe_visore; ++i) v.push_back(righe_visore[i].str());
        return v;
    }

private:
    std::int32_t rami_salvati_ = 0;
    std::int32_t nodi_salvati_ = 0;
    std::uint8_t tipo_salvato_ = 0;
};

TEST_F(InsiemiTopologici, CatenaIngressoEVedo) {
    costruisci();
    const trete& t = reti_ingresso[1];
    EXPECT_EQ(t.conto(), 2);
    EXPECT_EQ(t.nn, 3);
    EXPECT_EQ(t.cercapsznodo(3), 3);
    EXPECT_EQ(t.cercapszramo(2), 2);
    EXPECT_EQ(t.cercapszramo(3), 0);

    EXPECT_EQ(nodo_iniziale_ingressi(1), 1);
    EXPECT_EQ(nodo_iniziale_ingressi(3), 0);
    ingresso_corrente = 1;
    EXPECT_EQ(nodo_finale_ingresso(3), 3);
    EXPECT_EQ(nodo_finale_ingresso(2), 0);
    ingresso_corrente = 21;  // outside the inlets: no feed node, no index error
    EXPECT_EQ(nodo_finale_ingresso(3), 0);
    EXPECT_EQ(nodo_finale_ingresso_corrente(3), 0);

    t.vedo();
    EXPECT_EQ(righe(), (std::vector<std::string>{" Ingresso rete: nodo iniziale=  1 nodo finale=  3",
                                                 " rami: 1 2", " nodi: 1 2 3"}));
    num_righe_visore = 0;
    dati_generali.tipo_rete = 2;  // sanitary networks list nothing
    t.vedo();
    reti_ingresso[1].valido = false;
    dati_generali.tipo_rete = 3;
    t.vedo();
    EXPECT_EQ(num_righe_visore, 0);
}

TEST_F(InsiemiTopologici, DerivazioniAperte) {
    costruisci();
    std::uint16_t pos = 9, der = 9;
    cerca_derivazione_ramo(4, pos, der);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(der, 1);
    cerca_derivazione_ramo(1, pos, der);  // inlet branch: in no derivation
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(der, 0);
    cerca_derivazione_nodo(3, pos, der);  // the junction starts both: the first wins
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(der, 1);
    cerca_derivazione_nodo(7, pos, der);
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(der, 2);
    EXPECT_TRUE(derivazione_con_nodo(6));
    EXPECT_FALSE(derivazione_con_nodo(8));

    // a branch held by derivations 3 and 7: the last one wins
    derivazioni[3].addramo(8);
    derivazioni[7].addramo(9);
    derivazioni[7].addramo(8);
    num_derivazioni = 7;
    cerca_derivazione_ramo(8, pos, der);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(der, 7);

    // the pipe command on a whole derivation; a pipe-less one takes a default diameter
    rami[4].tubazione = 12;
    derivazioni[1].assegna_diametro(30);
    EXPECT_EQ(rami[3].tubazione, 30);
    EXPECT_EQ(rami[4].tubazione, 12);
    derivazioni[2].assegna_codici(21.7);
    EXPECT_EQ(rami[5].tubazione, 21);
    EXPECT_EQ(rami[6].tubazione, 21);
    EXPECT_EQ(rami[3].tubazione, 30);

    rami[5].portata = 1.5;
    rami[6].portata = -2.25;
    EXPECT_DOUBLE_EQ(derivazioni[2].max_portata(), 2.25);
    EXPECT_EQ(derivazioni[9].max_portata(), 0);
    EXPECT_FALSE(derivazioni[1].esistegiaramo());
    EXPECT_FALSE(derivazioni[1].esistegianodo());
}

TEST_F(InsiemiTopologici, MagliaEMarche) {
    costruisci();
    for (int r = 7; r <= 9; ++r) EXPECT_EQ(rami[r].in_maglia, 1) << r;
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(rami[r].in_maglia, 0) << r;
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(rami[r].in_montante, 0) << r;
    marca_montanti = 1;
    montanti[1].addramo(2);
    EXPECT_EQ(rami[2].in_montante, 1);
    EXPECT_EQ(rami[2].in_maglia, 0);
    num_montanti = 1;
    std::uint16_t pos = 0, ind = 0;
    cerca_montante_ramo(2, pos, ind);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(ind, 1);

    const trete& m = maglie[1];
    EXPECT_FALSE(m.esistegianodo());
    EXPECT_EQ(m.contotripli(), 1);  // node 7 only
    cerca_maglia_ramo(8, pos, ind);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(ind, 1);
    EXPECT_TRUE(maglie_con_ramo(9));
    EXPECT_FALSE(maglie_con_ramo(6));

    // the exit of the sub-network that holds the loop
    num_subreti = 1;
    subreti[1].num_maglie_subrete = 1;
    subreti[1].maglie_subrete[1] = 1;
    subreti[1].num_nodi_esterni = 2;
    subreti[1].nodi_esterni[1] = 7;
    subreti[1].tipi_esterni[1] = 2;
    subreti[1].nodi_esterni[2] = 9;
    subreti[1].tipi_esterni[2] = 1;
    std::uint16_t uscita = 0;
    cerca_maglia_nodo(8, pos, ind, uscita);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(ind, 1);
    EXPECT_EQ(uscita, 9);
    cerca_maglia_nodo(5, pos, ind, uscita);
    EXPECT_EQ(ind, 0);
    EXPECT_EQ(uscita, 0);
    subreti[1] = tsubrete{};

    rami_visitati.riempi(0);
    m.azzera_flag_rami();
    EXPECT_EQ(rami_visitati[7] + rami_visitati[8] + rami_visitati[9], 3);
    EXPECT_EQ(rami_visitati[6], 0);

    maglie[1].vedorami(1);
    const auto v = righe();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], " rete=  1");
    EXPECT_EQ(v[1], "anello R=3 N=3 I=7 F=7 aperta NIR=0");
    EXPECT_EQ(v[2], "m= 1 R=  3- 7 8 9");
    rami_visitati.riempi(0);
}

// The loop trace: an open chain is a riser, a closed set with two triple points a mesh, and
// more than 24 branches go on two lines.
TEST_F(InsiemiTopologici, VedoramiTipoEDueMeta) {
    costruisci();
    derivazioni[1].vedorami(2);
    trete& m = maglie[2];
    riempi(m, 3, {{5, 6}, {6, 7}});
    m.nodofinale = 3;  // taken as closed on node 3: nodes 3 and 7 are triple points
    m.vedorami(3);
    trete& lunga = montanti[1];
    std::vector<std::pair<int, int>> catena;
    for (int r = 1; r <= 25; ++r) catena.emplace_back(r, r + 1);
    riempi(lunga, 1, catena);
    lunga.vedorami(12);
    const auto v = righe();
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(v[1], "montante R=2 N=3 I=3 F=5 aperta NIR=0");
    EXPECT_EQ(v[2], "m= 2 R=  2- 3 4");
    EXPECT_EQ(v[4], "maglia R=2 N=3 I=3 F=3 aperta NIR=0");
    EXPECT_EQ(v[7], "montante R=25 N=26 I=1 F=26 aperta NIR=0");
    EXPECT_EQ(v[8], "m=12 R= 25- 1 2 3 4 5 6 7 8 9 10 11 12");
    EXPECT_EQ(v[9], " 13 14 15 16 17 18 19 20 21 22 23 24 25");
}

TEST_F(InsiemiTopologici, NumeriFuoriIntervalloIgnorati) {
    trete t;
    t.addramo(0);
    t.addramo(5001);
    t.addnodo(5001);
    EXPECT_EQ(t.nr, 0);
    EXPECT_EQ(t.nn, 1);  // counted, not stored
    EXPECT_EQ(t.nodo[1], 0);
    EXPECT_FALSE(t.appartienenodo(5001));
    t.addramo(5000);  // the model's last branch and node are numbers of the sets too
    t.addnodo(5000);
    EXPECT_EQ(t.nr, 1);
    EXPECT_TRUE(t.appartienenodo(5000));
    t.addingresso(4, 7);
    EXPECT_EQ(t.numingr, 1);
    EXPECT_EQ(t.nodoingressorete[1], 7);
    EXPECT_EQ(t.ramoingressorete[1], 4);
}

TEST_F(InsiemiTopologici, VedoDivideOltreQuattordiciRami) {
    for (int n : {14, 15}) {
        trete& t = derivazioni[1];
        t.azzera();
        for (int r = 1; r <= n; ++r) t.addramonodo(r, r);
        num_righe_visore = 0;
        t.vedo();
        int linee_rami = 0;
        for (const auto& r : righe()) linee_rami += r.starts_with(" rami:");
        EXPECT_EQ(linee_rami, n == 14 ? 1 : 2) << n;
    }
    EXPECT_EQ(righe()[1], " rami: 1 2 3 4 5 6 7");
    EXPECT_EQ(righe()[3], " rami: 8 9 10 11 12 13 14 15");
}

TEST_F(InsiemiTopologici, InsiemePienoFermaIlCalcolo) {
    trete& t = derivazioni[1];
    for (int r = 1; r <= 260; ++r) t.addramo(r);
    EXPECT_EQ(t.nr, 250);
    EXPECT_EQ(t.ramo[250], 250);  // the last slot is not overwritten
    EXPECT_EQ(t.ramo[251], 0);
    EXPECT_EQ(stop_calcolo, 1);
    ASSERT_EQ(num_righe_visore, 1);  // reported once
    EXPECT_TRUE(righe()[0].starts_with("@insieme topologico pieno")) << righe()[0];

    stop_calcolo = 0;
    num_righe_visore = 0;
    trete& m = maglie[1];
    for (int n = 1; n <= 260; ++n) m.addnodo(n);
    EXPECT_EQ(m.nn, 260);
    EXPECT_EQ(m.nodo[249], 249);
    EXPECT_EQ(m.nodo[250], 0);
    EXPECT_EQ(stop_calcolo, 1);
    EXPECT_EQ(num_righe_visore, 1);
    // walks stop at the stored nodes
    EXPECT_FALSE(m.appartienenodo(250));
    EXPECT_EQ(m.nodox, 249);
    EXPECT_EQ(m.cercapsznodo(249), 249);

    // a count beyond the lists never reads out of them
    m.nn = 600;
    EXPECT_NO_THROW(m.appartienenodo(1));
    EXPECT_NO_THROW(m.esistegianodo());
    EXPECT_NO_THROW(m.contotripli());
    EXPECT_NO_THROW(m.vedo());
    EXPECT_NO_THROW(m.addnodo(3));

    stop_calcolo = 0;
    trete i;
    for (int k = 1; k <= 21; ++k) i.addingresso(k, k);
    EXPECT_EQ(i.numingr, 20);
    EXPECT_EQ(stop_calcolo, 1);
}

}  // namespace
