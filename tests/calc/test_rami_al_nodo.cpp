// The per-node branch table and the filtered look-up of the branches at a node.
#include <gtest/gtest.h>

#include <vector>

#include "base/modello_rete.h"
#include "components/rami_al_nodo.h"

using namespace idraven;

namespace {

class RamiAlNodo : public ::testing::Test {
protected:
    void SetUp() override {
        alloca_modello();
        rami_salvati_ = num_rami;
        nodi_salvati_ = num_nodi;
        includi_salvato_ = includi_derivazioni_chiuse;
        includi_derivazioni_chiuse = 0;
        num_rami = 0;
        num_nodi = 0;
        // the build rewrites only the nodes it has: clear what earlier networks left
        tabella_rami_nodo.riempi(trami_nodo{});
    }
    void TearDown() override {
        for (int r = 1; r <= num_rami; ++r) azzera_ramo(r);
        num_rami = 0;
        costruisci_tabella_rami_nodo();
        num_rami = rami_salvati_;
        num_nodi = nodi_salvati_;
        includi_derivazioni_chiuse = includi_salvato_;
    }

    static void ramo(int r, int a, int b) {
        azzera_ramo(r);
        rami[r].nodo_iniz = a;
        rami[r].nodo_fin = b;
        if (r > num_rami) num_rami = r;
        if (a > num_nodi) num_nodi = a;
        if (b > num_nodi) num_nodi = b;
    }
    // The list the look-up gives, with its count.
    static std::vector<int> elenco(int nodo, int escluso, std::uint8_t derivazioni, std::uint8_t ingressi,
                                   std::uint8_t ramo_escluso, std::uint8_t montanti) {
        std::uint16_t n = 99;
        rami_al_nodo(nodo, escluso, n, derivazioni, ingressi, ramo_escluso, montanti);
        std::vector<int> r;
        for (int i = 1; i <= n; ++i) r.push_back(rami_nodo[i]);
        for (int i = n + 1; i <= 8; ++i) EXPECT_EQ(rami_nodo[i], 0) << i;
        return r;
    }

private:
    std::int32_t rami_salvati_ = 0;
    std::int32_t nodi_salvati_ = 0;
    std::uint8_t includi_salvato_ = 0;
};

using v = std::vector<int>;

}  // namespace

TEST_F(RamiAlNodo, TabellaInOrdineDiRamoConIlLato) {
    // node 5 is met by branches 7 (ends there), 2 (starts), 4 (ends), in drawing order 2, 4, 7
    ramo(2, 5, 6);
    ramo(4, 3, 5);
    ramo(7, 1, 5);
    ramo(1, 1, 3);
    costruisci_tabella_rami_nodo();
    const trami_nodo& t = tabella_rami_nodo[5];
    EXPECT_EQ(t.num, 3);
    EXPECT_EQ(t.rami[1], 2);
    EXPECT_EQ(t.rami[2], 4);
    EXPECT_EQ(t.rami[3], 7);
    EXPECT_EQ(t.lato[1], 1);
    EXPECT_EQ(t.lato[2], 0);
    EXPECT_EQ(t.lato[3], 0);
    EXPECT_EQ(elenco(5, 0, 0, 0, 0, 0), (v{2, 4, 7}));
    EXPECT_EQ(elenco(1, 0, 0, 0, 0, 0), (v{1, 7}));
    EXPECT_EQ(elenco(6, 0, 0, 0, 0, 0), (v{2}));
}

TEST_F(RamiAlNodo, NoveRamiSoloGliOttoPiuBassi) {
    for (int r = 1; r <= 9; ++r) ramo(r, 1, r + 1);
    costruisci_tabella_rami_nodo();
    EXPECT_EQ(tabella_rami_nodo[1].num, 8);
    EXPECT_EQ(elenco(1, 0, 0, 0, 0, 0), (v{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(RamiAlNodo, Filtri) {
    for (int r = 1; r <= 6; ++r) ramo(r, 1, r + 1);
    rami[2].in_derivazione = 1;
    rami[3].in_ingresso = 1;
    rami[4].in_montante = 1;
    rami[5].derivazione_chiusa = 1;
    costruisci_tabella_rami_nodo();
    // closed derivations are invisible while the switch is 0, whatever the other filters
    EXPECT_EQ(elenco(1, 0, 0, 0, 0, 0), (v{1, 2, 3, 4, 6}));
    EXPECT_EQ(elenco(1, 1, 0, 0, 1, 0), (v{2, 3, 4, 6}));
    EXPECT_EQ(elenco(1, 1, 0, 0, 0, 0), (v{1, 2, 3, 4, 6}));  // the branch stays without its filter
    EXPECT_EQ(elenco(1, 0, 1, 0, 0, 0), (v{1, 3, 4, 6}));
    EXPECT_EQ(elenco(1, 0, 0, 1, 0, 0), (v{1, 2, 4, 6}));
    EXPECT_EQ(elenco(1, 0, 0, 0, 0, 1), (v{1, 2, 3, 6}));
    EXPECT_EQ(elenco(1, 6, 1, 1, 1, 1), (v{1}));
    // a closed derivation marked as a derivation too comes back with the switch on
    rami[5].in_derivazione = 1;
    includi_derivazioni_chiuse = 1;
    EXPECT_EQ(elenco(1, 0, 1, 0, 0, 0), (v{1, 3, 4, 5, 6}));
    EXPECT_EQ(elenco(1, 5, 1, 0, 1, 0), (v{1, 3, 4, 6}));
}

TEST_F(RamiAlNodo, NodiFuoriTabella) {
    ramo(1, 1, 2);
    costruisci_tabella_rami_nodo();
    EXPECT_EQ(elenco(1, 0, 0, 0, 0, 0), (v{1}));
    // node 0: no list, the old one stays
    std::uint16_t n = 5;
    rami_al_nodo(0, 0, n, 0, 0, 0, 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(rami_nodo[1], 1);
    EXPECT_EQ(elenco(5001, 0, 0, 0, 0, 0), v{});
    EXPECT_EQ(elenco(-3, 0, 0, 0, 0, 0), v{});
    EXPECT_EQ(elenco(3, 0, 0, 0, 0, 0), v{});
}
