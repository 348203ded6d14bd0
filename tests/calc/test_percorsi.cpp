// Hydraulic paths on drawn networks: a tree, a ring with a user hanging on it, two inlets;
// the two ways round a loop, the table limits and the repeatability of the search.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/derivazioni.h"
#include "calc/geometria_rete.h"
#include "calc/maglie.h"
#include "calc/percorsi.h"
#include "calc/sottoreti.h"
#include "calc/subreti.h"
#include "components/rami_al_nodo.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

using lista = std::vector<int>;

std::vector<std::string> listato() {
    std::vector<std::string> r;
    for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
    return r;
}

lista rami_percorso(int p) {
    lista r;
    for (int k = 1; k <= percorsi[p].num_rami; ++k) r.push_back(percorsi[p].rami[k]);
    return r;
}

std::vector<lista> tutti_i_percorsi() {
    std::vector<lista> r;
    for (int p = 1; p <= num_percorsi; ++p) r.push_back(rami_percorso(p));
    return r;
}

class Percorsi : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { crea_sottoreti(); }
    void SetUp() override {
        alloca_modello();
        tipo_salvato_ = dati_generali.tipo_rete;
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        num_righe_visore = 0;
        modo_batch = 0;
    }
    void TearDown() override {
        dati_generali.tipo_rete = tipo_salvato_;
        azzera_percorsi();
        progetto_pulito::TearDown();
    }
    static void linea(double x1, double y1, double x2, double y2) {
        const int i = ++num_linee;
        linee_x1[i] = x1;
        linee_y1[i] = y1;
        linee_x2[i] = x2;
        linee_y2[i] = y2;
    }
    // A user at the end node of the branch drawn by line `l`, bound as the users' pass binds
    // it: on an open derivation to the branch toward the junction, on a closed one as two
    // half users, elsewhere with no branch.
    static void utenza_a_fine_linea(int l) {
        const std::int32_t nodo = rami[l].nodo_fin;
        std::uint16_t j = 0;
        std::uint16_t d = 0;
        cerca_derivazione_nodo(nodo, j, d);
        auto crea = [&](std::int32_t ramo) {
            tutenza& u = utenze[++num_utenze];
            u = tutenza{};
            u.nodo = nodo;
            u.ramo = ramo;
            u.stato = 1;
        };
        if (d > 0 && derivazioni[d].chiusa && j < derivazioni[d].nr) {
            crea(derivazioni[d].ramo[j + 1]);
            crea(derivazioni[d].ramo[j]);
        } else if (d > 0 && !derivazioni[d].chiusa && j >= 2) {
            crea(derivazioni[d].ramo[j - 1]);
        } else {
            crea(0);
        }
    }
    // The analysis' passes with the path search wired in as the analysis runs it: per inlet
    // after the risers, loops and sub-networks, then the loops as closed paths.
    static void analizza(const lista& linee_utenze) {
        num_righe_visore = 0;
        costruisci_rete();
        azzera_sottoreti();
        azzera_maglie_subreti();
        azzera_percorsi();
        includi_derivazioni_chiuse = 0;
        marca_montanti = 0;
        marca_maglie = 0;
        azzera_marche_visita();
        for (std::int32_t r = 1; r <= num_rami; ++r) {
            tramo& b = rami[r];
            b.in_ingresso = b.in_derivazione = b.in_montante = b.in_montante2 = b.in_maglia = 0;
            b.derivazione_chiusa = 0;
        }
        stop_calcolo = 0;
        stampa_geometria_rete(0);
        cerca_derivazioni_aperte(0);
        cerca_derivazioni_chiuse(0);
        for (const int l : linee_utenze) utenza_a_fine_linea(l);
        for (std::int32_t i = 1; i <= num_ingressi; ++i) {
            ingresso_corrente = static_cast<std::uint16_t>(i);
            cerca_montanti(0);
            cerca_maglie(0);
            pulisci_marche_anelli();
            cerca_sottoreti_ingresso(0);
            cerca_subreti_montanti(0);
            cerca_percorsi(0);
        }
        aggiungi_maglie_percorsi(0);
    }
    std::uint8_t tipo_salvato_ = 12;
    test::ui_registrata ui_;
};

// A tree: the inlet branch 1 and branch 2 reach the junction (100,0), the main goes on by
// branch 3 to the junction (200,0); users at the ends of 4, 5 and 6. Each path runs from
// the user's branch to the inlet branch, the user's node first and the inlet node last.
TEST_F(Percorsi, AlberoConTreUtenze) {
    linea(-100, 0, 0, 0);
    linea(0, 0, 100, 0);
    linea(100, 0, 200, 0);
    linea(200, 0, 300, 0);
    linea(100, 0, 100, 100);
    linea(200, 0, 200, 100);
    analizza({4, 5, 6});
    ASSERT_EQ(num_ingressi, 1);
    EXPECT_EQ(stop_calcolo, 0);
    EXPECT_EQ(tutti_i_percorsi(), (std::vector<lista>{{4, 3, 2, 1}, {5, 2, 1}, {6, 3, 2, 1}}));
    const std::int32_t nodo_ingresso_rete = rami[1].nodo_iniz;
    const std::vector<std::int32_t> finali = {rami[4].nodo_fin, rami[5].nodo_fin, rami[6].nodo_fin};
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(percorsi[p].nodo_finale, finali[p - 1]);
        EXPECT_EQ(percorsi[p].nodo_iniziale, nodo_ingresso_rete);
        EXPECT_EQ(percorsi[p].chiuso, 0);
        EXPECT_EQ(percorsi[p].attivo, 1);
    }

    // the result view switches the paths of a node off and on again
    attiva_percorsi_nodo(finali[1], 1);
    EXPECT_EQ(percorsi[2].attivo, 0);
    EXPECT_EQ(percorsi[1].attivo, 1);
    attiva_percorsi_nodo(finali[1], 0);
    EXPECT_EQ(percorsi[2].attivo, 1);
}

// An inactive user gets no path; a user on the feed node gets the inlet chain alone; a user
// on the inlet node gets no path at all.
TEST_F(Percorsi, UtenzeInattiveSulNodoDiAlimentazioneESullIngresso) {
    linea(-100, 0, 0, 0);
    linea(0, 0, 100, 0);
    linea(100, 0, 200, 0);
    linea(200, 0, 300, 0);
    linea(100, 0, 100, 100);
    linea(200, 0, 200, 100);
    analizza({4, 5, 6, 2});  // the last user stands on the feed node (100,0)
    utenze[1].stato = 2;
    tutenza& su_ingresso = utenze[++num_utenze];
    su_ingresso = tutenza{};
    su_ingresso.nodo = rami[1].nodo_iniz;
    su_ingresso.stato = 1;
    azzera_percorsi();
    ingresso_corrente = 1;
    cerca_percorsi(0);
    EXPECT_EQ(tutti_i_percorsi(), (std::vector<lista>{{5, 2, 1}, {6, 3, 2, 1}, {2, 1}}));
    EXPECT_EQ(percorsi[3].nodo_finale, rami[2].nodo_fin);
    EXPECT_EQ(percorsi[4].num_rami, 0);  // nothing left behind the last path
}

// In a heating network only a user at the last node of a derivation gets a path.
TEST_F(Percorsi, RiscaldamentoSoloUtenzeInFondoAllaDerivazione) {
    dati_generali.tipo_rete = 3;
    linea(-100, 0, 0, 0);
    linea(0, 0, 100, 0);
    linea(100, 0, 200, 0);
    linea(200, 0, 300, 0);
    linea(100, 0, 100, 100);
    linea(200, 0, 200, 100);
    analizza({4, 2, 5});  // the second user stands on the junction (100,0)
    EXPECT_EQ(tutti_i_percorsi(), (std::vector<lista>{{4, 3, 2, 1}, {5, 2, 1}}));
}

// A ring of four fed at its corner (0,0), with an exit chain hanging at the opposite corner:
// the user gets one path round each side of the ring, both ending with the inlet branch,
// and the ring becomes one closed, active path after the open ones.
TEST_F(Percorsi, AnelloDiQuattroConUtenzaAppesa) {
    linea(-100, 0, 0, 0);       // 1 inlet
    linea(0, 0, 100, 0);        // 2
    linea(100, 0, 100, 100);    // 3
    linea(100, 100, 0, 100);    // 4
    linea(0, 100, 0, 0);        // 5
    linea(100, 100, 200, 200);  // 6 exit chain
    analizza({6});
    ASSERT_EQ(num_maglie, 1);
    EXPECT_EQ(stop_calcolo, 0);
    ASSERT_EQ(num_percorsi, 3);
    std::vector<lista> aperti = {rami_percorso(1), rami_percorso(2)};
    std::sort(aperti.begin(), aperti.end());
    EXPECT_EQ(aperti, (std::vector<lista>{{6, 3, 2, 1}, {6, 4, 5, 1}}));
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(percorsi[p].nodo_finale, rami[6].nodo_fin);
        EXPECT_EQ(percorsi[p].nodo_iniziale, rami[1].nodo_iniz);
        EXPECT_EQ(percorsi[p].chiuso, 0);
    }
    lista anello = rami_percorso(3);
    std::sort(anello.begin(), anello.end());
    EXPECT_EQ(anello, (lista{2, 3, 4, 5}));
    EXPECT_EQ(percorsi[3].chiuso, 1);
    EXPECT_EQ(percorsi[3].attivo, 1);
    EXPECT_EQ(anche_successivo, 0);
}

// A ring hung on the feed node by branch 3 (a second-level riser from the ring's exit A):
// the user on the exit chain at C gets one path round each side of the ring to A, then the
// riser and the inlet branch; a user standing on the ring itself gets one path, walked
// toward A.
TEST_F(Percorsi, AnelloOltreUnMontanteDiSecondoLivello) {
    linea(-100, 0, 0, 0);       // 1 inlet into the feed node J (0,0)
    linea(0, 0, 0, -100);       // 2 exit chain at J
    linea(0, 0, 100, 0);        // 3 J to the ring's corner A
    linea(100, 0, 200, 0);      // 4 A to B
    linea(200, 0, 200, 100);    // 5 B to C
    linea(200, 100, 100, 100);  // 6 C to D
    linea(100, 100, 100, 0);    // 7 D to A
    linea(200, 100, 300, 200);  // 8 exit chain at C
    analizza({8, 2, 4});
    ASSERT_EQ(num_maglie, 1);
    ASSERT_EQ(num_subreti, 1);
    ASSERT_EQ(num_montanti2, 1);
    EXPECT_EQ(stop_calcolo, 0);
    ASSERT_EQ(num_percorsi, 5);
    std::vector<lista> intorno = {rami_percorso(1), rami_percorso(2)};
    std::sort(intorno.begin(), intorno.end());
    EXPECT_EQ(intorno, (std::vector<lista>{{8, 5, 4, 3, 1}, {8, 6, 7, 3, 1}}));
    EXPECT_EQ(rami_percorso(3), (lista{2, 1}));
    EXPECT_EQ(rami_percorso(4), (lista{4, 3, 1}));
    EXPECT_EQ(percorsi[4].nodo_finale, rami[4].nodo_fin);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(percorsi[p].nodo_iniziale, rami[1].nodo_iniz);
    EXPECT_EQ(percorsi[5].chiuso, 1);
    EXPECT_EQ(percorsi[5].num_rami, 4);
}

// Two inlets at the ends of a main line, a user hanging at each end: every user gets a path
// toward each inlet, those of the second inlet after those of the first.
TEST_F(Percorsi, DueIngressi) {
    linea(-100, 0, 0, 0);     // 1 inlet A
    linea(0, 0, 100, 0);      // 2
    linea(100, 0, 200, 0);    // 3
    linea(300, 0, 200, 0);    // 4 inlet B
    linea(0, 0, 0, 100);      // 5 user 1
    linea(200, 0, 200, 100);  // 6 user 2
    analizza({5, 6});
    ASSERT_EQ(num_ingressi, 2);
    EXPECT_EQ(stop_calcolo, 0);
    EXPECT_EQ(tutti_i_percorsi(), (std::vector<lista>{{5, 1}, {6, 3, 2, 1}, {5, 2, 3, 4}, {6, 4}}));
    EXPECT_EQ(percorsi[2].nodo_iniziale, rami[1].nodo_iniz);
    EXPECT_EQ(percorsi[3].nodo_iniziale, rami[4].nodo_iniz);
}

// The same drawing analysed twice, and after another one, gives the same paths.
TEST_F(Percorsi, RipetibileAncheDopoUnAltraRete) {
    auto anello = [] {
        azzera_disegno();
        linea(-100, 0, 0, 0);
        linea(0, 0, 100, 0);
        linea(100, 0, 100, 100);
        linea(100, 100, 0, 100);
        linea(0, 100, 0, 0);
        linea(100, 100, 200, 200);
    };
    anello();
    analizza({6});
    const auto primi = tutti_i_percorsi();
    analizza({6});
    EXPECT_EQ(tutti_i_percorsi(), primi);

    azzera_disegno();
    linea(-100, 0, 0, 0);
    linea(0, 0, 100, 0);
    linea(100, 0, 200, 0);
    linea(300, 0, 200, 0);
    linea(0, 0, 0, 100);
    linea(200, 0, 200, 100);
    analizza({5, 6});
    anello();
    analizza({6});
    EXPECT_EQ(tutti_i_percorsi(), primi);
}

// The two ways round a loop of nodes 11..14 (branch i joins node i and i+1, branch 4 closes
// back to node 11): one side to the current path, the other to the next one.
TEST_F(Percorsi, DueViePerLAnello) {
    trete& m = maglie[1];
    m.azzera();
    for (int i = 1; i <= 4; ++i) m.addramonodo(100 + i, 10 + i);
    num_maglie = 1;
    struct caso {
        int da, a;
        lista primo, secondo;
    };
    const std::vector<caso> casi = {
        {14, 12, {103, 102}, {104, 101}},  // b < c: c-1 down to b; c..n then 1..b-1
        {12, 14, {102, 103}, {101, 104}},  // c < b: c..b-1; c-1 down to 1 then n down to b
        {11, 13, {101, 102}, {104, 103}},
        {13, 13, {}, {}},  // the same node: nothing
        {13, 99, {}, {}},  // a node off the loop: nothing
    };
    for (const auto& c : casi) {
        azzera_percorsi();
        num_percorsi = 1;
        percorsi_anello(0, 1, c.da, 0, c.a);
        EXPECT_EQ(rami_percorso(1), c.primo) << c.da << "->" << c.a;
        EXPECT_EQ(rami_percorso(2), c.secondo) << c.da << "->" << c.a;
    }
    m.azzera();
    num_maglie = 0;
}

// Path 9000 is the last: a further user or loop stops the calculation with one red line
// and nothing is written beyond the table.
TEST_F(Percorsi, TabellaPercorsiPiena) {
    num_utenze = 1;
    utenze[1] = tutenza{};
    utenze[1].nodo = 1;
    utenze[1].stato = 1;
    num_percorsi = max_percorsi;
    percorsi[max_percorsi].rami[1] = 7;
    percorsi[max_percorsi].num_rami = 1;
    cerca_percorsi(0);
    EXPECT_EQ(num_percorsi, max_percorsi);
    EXPECT_EQ(stop_calcolo, 1);
    maglie[1].azzera();
    maglie[1].addramonodo(3, 4);
    num_maglie = 1;
    aggiungi_maglie_percorsi(0);
    EXPECT_EQ(num_percorsi, max_percorsi);
    EXPECT_EQ(rami_percorso(max_percorsi), lista{7});
    EXPECT_EQ(listato(), std::vector<std::string>{"@tabella percorsi piena: oltre 9000, calcolo interrotto"});
    maglie[1].azzera();
    num_maglie = 0;
}

// A riser that would carry a path beyond 249 branches: the path keeps its first 249 and the
// calculation stops with one red line.
TEST_F(Percorsi, PercorsoOltre249Rami) {
    trete& m = montanti[1];
    m.azzera();
    for (int i = 1; i <= 200; ++i) m.addramonodo(i, 1000 + i);
    m.nodofinale = 1201;
    num_montanti = 1;
    azzera_percorsi();
    num_percorsi = 1;
    for (int i = 1; i <= 100; ++i) aggiungi_ramo_percorso(1, 4000 + i);
    std::uint16_t indice = 0;
    std::uint16_t posizione = 0;
    std::int32_t fine = 0;
    percorso_montanti(0, 1, 1001, indice, fine, posizione);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(fine, 1201);
    EXPECT_EQ(percorsi[1].num_rami, 249);
    EXPECT_EQ(percorsi[1].rami[249], 149);
    EXPECT_EQ(stop_calcolo, 1);
    EXPECT_EQ(listato(), std::vector<std::string>{"@percorso=   1 oltre 249 rami, calcolo interrotto"});
    m.azzera();
    num_montanti = 0;
}

}  // namespace
