// Source paths: each user's branches climbed against the computed flows up to an inlet,
// forked where several branches feed a node, on networks laid out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabelle_incomplete.h"
#include "base/tabulato.h"
#include "calc/geometria_rete.h"
#include "calc/percorsi_sorgente.h"
#include "calc/sottoreti.h"
#include "components/rami_al_nodo.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

using lista = std::vector<int>;

lista rami_sorgente(int p) {
    lista r;
    for (int k = 1; k <= percorsi_sorgente[p].num_rami; ++k) r.push_back(percorsi_sorgente[p].rami[k]);
    return r;
}

std::vector<lista> tutti() {
    std::vector<lista> r;
    for (int p = 1; p <= num_percorsi_sorgente; ++p) r.push_back(rami_sorgente(p));
    return r;
}

std::vector<std::string> listato() {
    std::vector<std::string> r;
    for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
    return r;
}

class PercorsiSorgente : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { crea_sottoreti(); }
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        num_righe_visore = 0;
        modo_batch = 0;
        num_percorsi_sorgente = 0;
    }
    void TearDown() override {
        for (int i = 1; i <= num_ingressi; ++i) reti_ingresso[i].azzera();
        num_percorsi_sorgente = 0;
        progetto_pulito::TearDown();
    }
    // Branch from a to b carrying q (signed by the drawn direction a -> b).
    static void ramo(std::int32_t a, std::int32_t b, double q) {
        tramo& r = rami[++num_rami];
        r = tramo{};
        r.nodo_iniz = a;
        r.nodo_fin = b;
        r.portata = q;
        num_nodi = std::max({num_nodi, a, b});
    }
    static void ingresso(std::int32_t nodo) {
        ++num_ingressi;
        reti_ingresso[num_ingressi].azzera();
        reti_ingresso[num_ingressi].nodoiniz = static_cast<std::uint16_t>(nodo);
    }
    static void utenza(std::int32_t nodo, std::int32_t r) {
        tutenza& u = utenze[++num_utenze];
        u = tutenza{};
        u.nodo = nodo;
        u.ramo = r;
        u.stato = 1;
    }
    static void prepara() { costruisci_tabella_rami_nodo(); }
    test::ui_registrata ui_;
};

// A tree fed by inlet node 1: every user's path ends at the inlet, none forks; a user
// without a branch keeps its (empty) path.
TEST_F(PercorsiSorgente, AlberoUnIngresso) {
    ingresso(1);
    ramo(1, 2, 3.0);  // 1
    ramo(2, 3, 2.0);  // 2
    ramo(3, 4, 1.0);  // 3
    ramo(3, 5, 1.0);  // 4
    ramo(2, 6, 1.0);  // 5
    utenza(4, 3);
    utenza(5, 4);
    utenza(6, 5);
    utenza(2, 0);
    prepara();
    costruisci_percorsi_sorgente(0);
    EXPECT_EQ(tutti(), (std::vector<lista>{{3, 2, 1}, {4, 2, 1}, {5, 1}, {}}));
    EXPECT_EQ(percorsi_sorgente[1].nodo_finale, 2);  // the last node reached before the inlet
    EXPECT_EQ(listato(), (std::vector<std::string>{std::string(72, '-'), "Percorsi effettivi=  4"}));
}

// Which branches feed a node: the flow's sign against the drawn direction; a zero flow
// never feeds.
TEST_F(PercorsiSorgente, RamiCheAlimentanoIlNodo) {
    ramo(1, 2, 5.0);   // 1: enters 2
    ramo(3, 2, -5.0);  // 2: leaves 2
    ramo(2, 4, -1.0);  // 3: enters 2 from 4
    ramo(2, 5, 0.0);   // 4: no flow
    struct caso {
        std::int32_t nodo, r;
        bool entra;
        std::int32_t altro;
    };
    const std::vector<caso> casi = {{2, 1, true, 1},  {1, 1, false, 0}, {2, 2, false, 0},
                                    {3, 2, true, 2},  {2, 3, true, 4},  {2, 4, false, 0},
                                    {5, 4, false, 0}, {9, 1, false, 0}, {2, 9, false, 0}};
    for (const auto& c : casi) {
        bool entra = true;
        std::int32_t altro = -1;
        nodo_uscita_ramo(c.nodo, c.r, entra, altro);
        EXPECT_EQ(entra, c.entra) << c.nodo << "," << c.r;
        EXPECT_EQ(altro, c.altro) << c.nodo << "," << c.r;
    }
}

// Node 3 is fed from inlet 1 directly and from inlet 2 through node 6 (branch 2 drawn
// against its flow); a zero-flow branch from inlet 7 is not followed. The user's path takes
// the first feeding branch, the fork takes the second and climbs on to its inlet.
TEST_F(PercorsiSorgente, NodoAlimentatoDaDueRamiBiforca) {
    ingresso(1);
    ingresso(2);
    ingresso(7);
    ramo(1, 3, 2.0);   // 1
    ramo(6, 2, -1.0);  // 2: flow from 2 to 6
    ramo(6, 3, 1.0);   // 3
    ramo(7, 3, 0.0);   // 4
    ramo(4, 3, -3.0);  // 5: drawn from the user toward node 3
    utenza(4, 5);
    prepara();
    costruisci_percorsi_sorgente(0);
    EXPECT_EQ(tutti(), (std::vector<lista>{{5, 1}, {5, 3, 2}}));
    EXPECT_EQ(percorsi_sorgente[2].nodo_finale, 6);
    EXPECT_EQ(stop_calcolo, 0);
}

// A node that nothing feeds ends the climb there.
TEST_F(PercorsiSorgente, NodoSenzaAlimentazione) {
    ingresso(1);
    ramo(1, 2, 0.0);
    ramo(2, 3, 1.0);
    utenza(3, 2);
    prepara();
    costruisci_percorsi_sorgente(0);
    EXPECT_EQ(tutti(), (std::vector<lista>{{2}}));
    EXPECT_EQ(percorsi_sorgente[1].nodo_finale, 2);
}

// Every user on a node fed by six inlets forks five times: the table fills up and is cut with
// one red line, logged and named for the verdict, instead of sharing or overwriting a slot.
TEST_F(PercorsiSorgente, TabellaPiena) {
    for (int i = 1; i <= 6; ++i) {
        ingresso(i);
        ramo(i, 10, 1.0);
    }
    ramo(10, 11, 6.0);  // 7
    for (int u = 1; u <= 2000; ++u) utenza(11, 7);
    prepara();
    costruisci_percorsi_sorgente(0);
    EXPECT_EQ(num_percorsi_sorgente, max_percorsi);
    EXPECT_EQ(stop_calcolo, 1);
    // user 1400 fills the table with its forks; user 1401 finds it full
    EXPECT_EQ(rami_sorgente(1400), (lista{7, 1}));
    EXPECT_EQ(rami_sorgente(max_percorsi), (lista{7, 6}));
    EXPECT_EQ(rami_sorgente(max_percorsi - 4), (lista{7, 2}));
    const auto righe = listato();
    ASSERT_FALSE(righe.empty());
    ASSERT_GE(righe.size(), 2u);
    EXPECT_EQ(righe[0], "@tabella percorsi sorgente piena: oltre 9000, tabella incompleta");
    EXPECT_EQ(righe[1], "i risultati calcolati sopra restano validi");
    EXPECT_EQ(righe.back(), "Percorsi effettivi=9000");
    EXPECT_EQ(tabella_incompleta, "percorsi sorgente");
    ASSERT_EQ(num_log_errori, 1);
    EXPECT_EQ(log_errori[1].str(), righe[0].substr(1));
    tabella_incompleta.clear();
}

}  // namespace
