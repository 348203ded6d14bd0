// The starting flows: users' flows laid along the open paths that end at their nodes.
#include <gtest/gtest.h>

#include <initializer_list>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/portate_utenze.h"
#include "calc/sottoreti.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class PortateUtenze : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        tipo_salvato_ = dati_generali.tipo_rete;
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
    }
    void TearDown() override {
        dati_generali.tipo_rete = tipo_salvato_;
        progetto_pulito::TearDown();
    }
    static void linea(double x1, double y1, double x2, double y2) {
        const int i = ++num_linee;
        linee_x1[i] = x1;
        linee_y1[i] = y1;
        linee_x2[i] = x2;
        linee_y2[i] = y2;
    }
    static int utente(int nodo, double q, std::uint8_t stato = 1) {
        const int u = ++num_utenze;
        azzera_utenza(u);
        utenze[u].nodo = nodo;
        utenze[u].portata_utenza = q;
        utenze[u].stato = stato;
        return u;
    }
    static int percorso(int nodo_finale, std::initializer_list<int> r, bool chiuso = false) {
        const int p = ++num_percorsi;
        percorsi[p] = tpercorso{};  // nothing of a path an earlier test left
        azzera_percorso(p);
        percorsi[p].nodo_finale = static_cast<std::int16_t>(nodo_finale);
        percorsi[p].chiuso = chiuso ? 1 : 0;
        int k = 0;
        for (int b : r) percorsi[p].rami[++k] = b;
        percorsi[p].num_rami = static_cast<std::int16_t>(k);
        return p;
    }
    // A main 1 -> 2 -> 3 with a branch 2 <- 4 drawn toward the main, and a ring 3-5-6-3.
    static void rete() {
        linea(0, 0, 100, 0);      // 1: 1 -> 2
        linea(100, 0, 200, 0);    // 2: 2 -> 3
        linea(100, 100, 100, 0);  // 3: 4 -> 2
        linea(200, 0, 300, 0);    // 4: 3 -> 5
        linea(300, 0, 300, 100);  // 5: 5 -> 6
        linea(300, 100, 200, 0);  // 6: 6 -> 3
        costruisci_rete();
        ASSERT_EQ(num_rami, 6);
    }

private:
    std::uint8_t tipo_salvato_ = 12;
};

}  // namespace

TEST_F(PortateUtenze, QuoteLungoIPercorsiConSegnoDelDisegno) {
    rete();
    utente(4, 2.0);
    utente(3, 3.0);
    utente(6, 4.0);
    utente(5, 9.0, 2);  // not active
    percorso(4, {3, 1});
    percorso(3, {2, 1});
    percorso(6, {5, 4, 2, 1});  // two routes to the user at 6: half each
    percorso(6, {6, 2, 1});
    percorso(5, {4, 2, 1});
    percorso(0, {4, 5, 6}, true);
    rami[1].portata = 99;  // whatever an earlier run left
    assegna_portate_utenze();

    EXPECT_DOUBLE_EQ(rami[1].portata, 9.0);
    EXPECT_DOUBLE_EQ(rami[3].portata, -2.0);  // walked against its drawing
    EXPECT_DOUBLE_EQ(rami[2].portata, 7.0);
    EXPECT_DOUBLE_EQ(rami[4].portata, 2.0);
    EXPECT_DOUBLE_EQ(rami[5].portata, 2.0);
    EXPECT_DOUBLE_EQ(rami[6].portata, -2.0);
    const int attivi[] = {1, 1, 1, 1, 0, 1};
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(percorsi[p].attivo, attivi[p - 1]) << p;
    EXPECT_EQ(num_equazioni, 5);
    EXPECT_EQ(num_percorsi_inattivi, 1);
    EXPECT_EQ(num_righe_visore, 0);
}

// Each path is one equation, however many users at its end activate it; the favoured case
// takes only its outlets; a path through a blocked branch takes no share and is not solved,
// a loop through it neither.
TEST_F(PortateUtenze, EquazioniCasiEBloccati) {
    rete();
    utente(3, 1.0, 3);
    utente(3, 2.0, 1);
    utente(4, 5.0, 3);
    percorso(3, {2, 1});
    percorso(4, {3, 1});
    percorso(0, {4, 5, 6}, true);

    assegna_portate_utenze();
    EXPECT_DOUBLE_EQ(rami[2].portata, 3.0);
    EXPECT_EQ(num_equazioni, 3);

    caso_piu_favorito = 1;
    assegna_portate_utenze();
    EXPECT_DOUBLE_EQ(rami[2].portata, 1.0);
    EXPECT_DOUBLE_EQ(rami[1].portata, 6.0);
    caso_piu_favorito = 0;

    rami[5].bloccato = 1;
    rami[3].bloccato = 1;
    assegna_portate_utenze();
    EXPECT_DOUBLE_EQ(rami[3].portata, 0);
    EXPECT_DOUBLE_EQ(rami[1].portata, 3.0);
    EXPECT_EQ(percorsi[2].attivo, 0);
    EXPECT_EQ(percorsi[3].attivo, 0);
    EXPECT_EQ(num_equazioni, 1);
    EXPECT_EQ(num_percorsi_inattivi, 2);
    EXPECT_EQ(conta_percorsi_attivi(), num_equazioni);
}

// Heating: the derivation's flow split evenly among every path ending at its last node,
// beyond ten paths too.
TEST_F(PortateUtenze, RiscaldamentoRipartizioneSuTuttiIPercorsi) {
    dati_generali.tipo_rete = 3;
    linea(0, 0, 100, 0);  // 1: 1 -> 2
    costruisci_rete();
    utente(2, 12.0);
    num_derivazioni = 1;
    derivazioni[1].azzera();
    derivazioni[1].addramonodo(1, 1);
    derivazioni[1].addnodo(2);
    for (int i = 0; i < 12; ++i) percorso(2, {1});
    assegna_portate_riscaldamento();
    EXPECT_DOUBLE_EQ(derivazioni[1].q, 12.0);
    EXPECT_DOUBLE_EQ(rami[1].portata, 12.0);
}
