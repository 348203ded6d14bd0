// Sizing of the branches along the paths, the elevations of the paths and the look-ups
// between branches, nodes and paths, on a hand-made two-path water network.
#include <gtest/gtest.h>

#include <string>

#include "ambiente_canali.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/dimensionamento_rami.h"
#include "stato_componenti.h"
#include "support/ambiente_test.h"

using namespace idraven;

namespace {

// Branch k: start node, end node, flow (m3/h, signed by the drawn direction).
struct tratto {
    std::int32_t da, a;
    double q;
};

class DimensionamentoRami : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        const auto archivi = test::cartella_eseguibile() / "archivi";
        leggi_serietubi(archivi / "serietubi.txt");
        leggi_tubazioni(archivi / "tubazioni_nuovo.txt");
        crea_sottoreti();
        densita = 998.2;  // water at 20 C
        viscosita = 1.004;
        dati_generali.tipo_rete = 2;
        dati_generali.serie_progetto = 6;
        dati_generali.perdita_ammessa = 300;
        dati_generali.metodo_calcolo = 3;
        // Branch 2 is drawn against the flow; path 2 leaves path 1 at node 6.
        const tratto t[] = {{1, 2, 15},  {3, 2, -6},  {3, 4, 6}, {4, 5, 2},
                            {5, 6, 0.5}, {6, 7, 0.5}, {6, 8, 2}, {8, 9, 1}};
        num_rami = 8;
        num_nodi = 9;
        for (int k = 1; k <= 8; ++k) {
            rami[k] = tramo{};
            rami[k].nodo_iniz = t[k - 1].da;
            rami[k].nodo_fin = t[k - 1].a;
            rami[k].portata = t[k - 1].q;
            rami[k].lunghezza = 10;
        }
        rami[7].diametro_fisso = 1;  // the user's own DN10
        rami[7].tubazione = 58;
        metti_percorso(1, {1, 2, 3, 4, 5, 6});
        metti_percorso(2, {1, 2, 3, 4, 5, 7, 8});
        num_percorsi = 2;
    }
    void TearDown() override {
        for (int k = 1; k <= 8; ++k) rami[k] = tramo{};
        for (int p = 1; p <= 8; ++p) percorsi[p] = tpercorso{};
        for (int u = 1; u <= 3; ++u) utenze[u] = tutenza{};
        reti_ingresso[1] = trete{};
        reti_ingresso[2] = trete{};
        num_percorsi = s_num_percorsi;
        num_utenze = s_num_utenze;
        num_nodi = s_num_nodi;
        num_ingressi = s_num_ingressi;
        num_nodi_esterni = s_num_esterni;
        StatoComponenti::TearDown();
    }
    static void metti_percorso(int p, std::initializer_list<std::int32_t> r) {
        percorsi[p] = tpercorso{};
        for (std::int32_t b : r) percorsi[p].rami[++percorsi[p].num_rami] = b;
    }

private:
    std::int16_t s_num_percorsi = num_percorsi;
    std::int32_t s_num_utenze = num_utenze;
    std::int32_t s_num_nodi = num_nodi;
    std::int32_t s_num_ingressi = num_ingressi;
    std::int32_t s_num_esterni = num_nodi_esterni;
};

}  // namespace

// Series 6: black steel 45 um, codes 58 (12.6 mm) .. 69 (155.1 mm). Colebrook-White with
// water at 20 C (998.2 kg/m3, 1.004 cSt), Pa/m:
//   0.5 m3/h: 16.1 mm 495, 21.7 mm 115     1 m3/h: 21.7 mm 402, 27.3 mm 130
//   2 m3/h: 27.3 mm 461, 36.0 mm 118       6 m3/h: 41.9 mm 421, 53.1 mm 130
//   15 m3/h: 53.1 mm 721, 68.9 mm 196
// so at 300 Pa/m: 15 -> 65, 6 -> 64, 2 -> 62, 1 -> 61, 0.5 -> 60.
TEST_F(DimensionamentoRami, OgniRamoDeiPercorsiPerPerditaAmmessa) {
    dati_generali.metodo_calcolo = 0;  // becomes 1 with the first branch
    dimensiona_rami_percorso(true);
    const std::int32_t attesi[] = {65, 64, 64, 62, 60, 60, 58, 61};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(rami[k].tubazione, attesi[k - 1]) << "ramo " << k;
    EXPECT_EQ(dati_generali.metodo_calcolo, 1);
    EXPECT_DOUBLE_EQ(rami[3].perdita_ammessa, 300);
    // The five shared branches are sized once, the fixed one never: seven lines.
    ASSERT_EQ(num_righe_tabulato, 7);
    EXPECT_EQ(righe_tabulato[2].str(), "  2       6.000 10.0    DN50 60,3x");
    EXPECT_EQ(righe_tabulato[7].str().substr(0, 3), "  8");
    EXPECT_EQ(stop_calcolo, 0);
}

// Limits of the velocity table by inner diameter: 0.7 m/s to 16.5 mm, 0.9 to 21.9, 1.2 to
// 27.7, 1.5 to 36.1, 1.7 to 42.1. Velocities: 0.5 m3/h in 16.1 mm 0.68; 2 m3/h in 21.7 mm
// 1.50, in 27.3 mm 0.95; 6 m3/h in 36.0 mm 1.64, in 41.9 mm 1.21.
TEST_F(DimensionamentoRami, PerVelocitaESenzaScelta) {
    dati_generali.metodo_calcolo = 2;
    dimensiona_rami_percorso(false);
    const std::int32_t attesi[] = {0, 63, 63, 61, 59, 59, 58, 0};
    for (int k = 2; k <= 7; ++k) EXPECT_EQ(rami[k].tubazione, attesi[k - 1]) << "ramo " << k;

    dati_generali.metodo_calcolo = 8;  // no choice: the pipes stay
    rami[4].tubazione = 0;
    dimensiona_ramo(4, false);
    EXPECT_EQ(rami[4].tubazione, 0);

    dati_generali.metodo_calcolo = 3;
    rami[4].serie_default = 0;  // the branch's own series
    rami[4].serie = 1;          // copper
    dimensiona_ramo(4, false);
    EXPECT_GT(rami[4].tubazione, 0);
    EXPECT_LT(rami[4].tubazione, 58);
    dimensiona_ramo(0, false);  // nothing
}

TEST_F(DimensionamentoRami, InterrogazioniTraRamiNodiEPercorsi) {
    EXPECT_EQ(ramo_nel_percorso(2, 7), 1);
    EXPECT_EQ(ramo_nel_percorso(1, 7), 0);
    EXPECT_EQ(ramo_nel_percorso(3, 1), 0);  // no such path
    // Node 6 is on paths 1 and 2, node 9 on path 2 only; node 3 on both by branch 2's start.
    EXPECT_EQ(percorso_del_nodo(6), 2);
    EXPECT_EQ(percorso_del_nodo(7), 1);
    EXPECT_EQ(percorso_del_nodo(3), 2);
    EXPECT_EQ(percorso_del_nodo(42), 0);
    // A node on paths 3 and 7 gives 7.
    metti_percorso(3, {6});
    metti_percorso(4, {1});
    metti_percorso(5, {2});
    metti_percorso(6, {3});
    metti_percorso(7, {6, 5});
    num_percorsi = 7;
    EXPECT_EQ(percorso_del_nodo(7), 7);

    EXPECT_EQ(ramo_per_nodo(1, 2), 1);  // branches 1 and 2 end at node 2
    EXPECT_EQ(ramo_per_nodo(0, 3), 2);
    EXPECT_EQ(ramo_per_nodo(1, 1), 9);  // nothing ends at node 1: num_rami + 1
    std::int32_t r = 77;
    ramo_con_nodo_finale(1, r);
    EXPECT_EQ(r, 77);
    ramo_con_nodo_finale(8, r);
    EXPECT_EQ(r, 7);
    ramo_con_nodo_iniziale(6, r);
    EXPECT_EQ(r, 6);
    ramo_con_nodo_iniziale(9, r);
    EXPECT_EQ(r, 6);
    num_rami = 0;
    EXPECT_EQ(ramo_per_nodo(1, 2), 0);
}

TEST_F(DimensionamentoRami, QuoteDeiPercorsiDaUtenzeEIngressi) {
    num_nodi_esterni = 3;
    num_utenze = 2;
    utenze[1].ramo = 6;
    utenze[1].quota = 4.5;
    utenze[2].ramo = 8;
    utenze[2].quota = 7.25;
    num_ingressi = 1;
    // the general supply datum is a head only where the kind's form shows one: the gas form's
    // pressure x 1000, or a datum left from another kind, is no head of these paths
    for (const std::uint8_t tipo : {1, 2, 7, 99}) {
        dati_generali.tipo_rete = tipo;
        dati_generali.pressione_alimentazione = 5000;
        assegna_carichi_nodi(false);
        EXPECT_DOUBLE_EQ(percorsi[1].quota_iniziale, 0) << int(tipo);
        EXPECT_DOUBLE_EQ(percorsi[2].quota_iniziale, 0) << int(tipo);
    }
    num_righe_tabulato = 0;
    dati_generali.tipo_rete = 20;
    dati_generali.pressione_alimentazione = 30;
    assegna_carichi_nodi(true);
    EXPECT_DOUBLE_EQ(percorsi[1].quota_finale, 4.5);
    EXPECT_DOUBLE_EQ(percorsi[2].quota_finale, 7.25);
    EXPECT_DOUBLE_EQ(percorsi[1].quota_iniziale, 30);
    ASSERT_EQ(num_righe_tabulato, 5);
    EXPECT_EQ(righe_tabulato[1].str(), "Carichi ai nodi assegnazione....");
    EXPECT_EQ(righe_tabulato[2].str(), "assegno al percorso=  1 QUOTA finale=  4.500");
    EXPECT_EQ(righe_tabulato[3].str(), "assegno al percorso=  1 QUOTA iniziale comune= 30.000");

    // An inlet with its own head overrides the common one on the paths through its first branch.
    reti_ingresso[1].nr = 1;
    reti_ingresso[1].ramo[1] = 1;
    reti_ingresso[1].piniziale = 12;
    dati_generali.pressione_alimentazione = 0;
    num_righe_tabulato = 0;
    assegna_carichi_nodi(true);
    EXPECT_DOUBLE_EQ(percorsi[1].quota_iniziale, 12);
    EXPECT_DOUBLE_EQ(percorsi[2].quota_iniziale, 12);
    EXPECT_EQ(righe_tabulato[num_righe_tabulato].str(),
              "assegno al percorso=  2ingresso=  1 QUOTA iniz[ 12.000]=  7.250");
    // a head is a level: 0 and below are heads too, over the common one
    dati_generali.pressione_alimentazione = 30;
    for (const double h : {0.0, -4.0}) {
        reti_ingresso[1].piniziale = h;
        assegna_carichi_nodi(false);
        EXPECT_DOUBLE_EQ(percorsi[1].quota_iniziale, h);
        EXPECT_DOUBLE_EQ(percorsi[2].quota_iniziale, h);
    }
    dati_generali.pressione_alimentazione = 0;

    // Heating networks and a network without end nodes are left alone.
    percorsi[1].quota_finale = 0;
    dati_generali.tipo_rete = 4;
    assegna_carichi_nodi(false);
    EXPECT_DOUBLE_EQ(percorsi[1].quota_finale, 0);
    dati_generali.tipo_rete = 2;
    num_nodi_esterni = 0;
    assegna_carichi_nodi(false);
    EXPECT_DOUBLE_EQ(percorsi[1].quota_finale, 0);
}

namespace {

class DimensionamentoRamiAria : public test::AmbienteCanali {};

}  // namespace

// Air at 20 C (1.204 kg/m3, 15.1 cSt), sheet 0.2 mm. 1000 m3/h in 250 mm: 5.66 m/s,
// Re 93 700, f 0.0215, 1.66 Pa/m; in 160 mm about 17 Pa/m. 3000 m3/h in 300x200
// (Dh 240 mm, 13.9 m/s): 9.6 Pa/m; in 400x200 (Dh 267 mm, 10.4 m/s): 4.9 Pa/m by the hydraulic
// diameter, 5.0 by the round duct of equal friction.
TEST_F(DimensionamentoRamiAria, CanaliPerFormaDellaSerie) {
    metti_ramo(1, 1, 2, 0, 1000);
    metti_ramo(2, 2, 3, 0, -3000);
    num_rami = 2;
    dati_generali.perdita_ammessa = 2.0;
    rami[1].serie_default = 0;
    rami[1].serie = 0;  // taken as 1: circular
    dimensiona_ramo(1, true);
    EXPECT_EQ(rami[1].tubazione, 3);
    ASSERT_EQ(num_righe_tabulato, 1);
    EXPECT_EQ(righe_tabulato[1].str(), "  1     1000.00010.0    D=250");

    dati_generali.perdita_ammessa = 5.5;
    rami[2].serie_default = 0;
    rami[2].serie = 7;  // taken as 2: rectangular
    dimensiona_ramo(2, false);
    EXPECT_EQ(rami[2].tubazione, 45);

    // Nothing passes: an extra K of 5 loses 0.0014 Pa/m even in the 2300 mm duct (0.067 m/s),
    // and the branch takes the last duct examined.
    dati_generali.perdita_ammessa = 0.001;
    rami[1].leq_aggiunta = 5;
    rami[1].tubazione = 0;
    dimensiona_ramo(1, false);
    EXPECT_EQ(rami[1].tubazione, 43);
}
