// The losses of a branch by network kind, their signs, the pump subtraction and the path sum.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/opzioni.h"
#include "components/detentori.h"
#include "components/discontinuita.h"
#include "components/discontinuita_rami.h"
#include "components/perdite_ramo.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/valvole.h"
#include "stato_componenti.h"

using namespace idraven;

namespace {

class PerditeRamo : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        svuota_archivi_tubi();
        metti_serie(6, "acciaio", 7850, 45, 2);
        metti_serie(20, "PE", 950, 7, 4);
        metti_tubo(1, "DN20 prova", 33.7, 26.6, 6);
        metti_tubo(2, "PE 32", 32, 26.6, 20);
        num_tubi = 2;
        collega_fonti_raccordi();
        densita = 998.2;
        viscosita = 1.004;
        dati_generali.tipo_rete = 3;
        classe_pressione_gas = 0;
        num_rami = 2;
        num_utenze = 0;
        rami[1] = tramo{};
        rami[1].tubazione = 1;
        rami[1].lunghezza = 10;
        rami[1].portata = 2;
        rami[2] = rami[1];
        discontinuita[1] = tdiscontinuita{"curva 90", 0.75, {}, {}};
        num_discontinuita = 1;
        valvolame[1] = tvalvola{};
        valvolame[1].k = 5;  // Kv 5
        num_valvole = 1;
        detentori[1] = tdetentore{};
        detentori[1].posizioni = 3;
        detentori[1].kv[1] = 2;
        detentori[1].kv[2] = 4;
        detentori[1].kv[3] = 8;
        num_detentori = 1;
        for (int i = 1; i <= 8; ++i) pompe_impianto[i].nome = "nessuna";
        sottrai_pompe_ramo = 1;
    }
    void TearDown() override {
        rami[1] = tramo{};
        rami[2] = tramo{};
        discontinuita = s_disc;
        num_discontinuita = s_num_disc;
        valvolame = s_valvole;
        num_valvole = s_num_valvole;
        detentori = s_detentori;
        num_detentori = s_num_detentori;
        pompe_impianto = s_impianto;
        leq_conc_antincendio = s_antincendio;
        codici_diametri = s_codici;
        k_concentrate_gas = s_gas;
        percorsi[1] = tpercorso{};
        num_percorsi = s_num_percorsi;
        sottrai_pompe_ramo = 1;
        StatoComponenti::TearDown();
    }
    static void metti_fitting(int r, int slot, int codice, int numero) {
        rami[r].codici_disc[slot] = static_cast<std::int16_t>(codice);
        rami[r].numeri_disc[slot] = static_cast<std::uint8_t>(numero);
    }

private:
    vettore<tdiscontinuita, max_discontinuita, 0> s_disc = discontinuita;
    std::int32_t s_num_disc = num_discontinuita;
    vettore<tvalvola, max_valvole> s_valvole = valvolame;
    std::int16_t s_num_valvole = num_valvole;
    vettore<tdetentore, max_detentori, 0> s_detentori = detentori;
    std::int16_t s_num_detentori = num_detentori;
    vettore<tpompa, 8> s_impianto = pompe_impianto;
    vettore<vettore<double, 12>, 7> s_antincendio = leq_conc_antincendio;
    vettore<vettore<double, 4>, 17> s_codici = codici_diametri;
    vettore<vettore<double, 4>, 5> s_gas = k_concentrate_gas;
    std::int16_t s_num_percorsi = num_percorsi;
};

}  // namespace

// Water 998.2 kg/m3, 1.004 cSt; 26.6 mm steel, 45 um; 10 m; 2 m3/h.
TEST_F(PerditeRamo, RiscaldamentoOgniComponente) {
    metti_fitting(1, 1, 1, 2);  // two bends of K 0.75
    rami[1].valvola = 1;
    rami[1].detentore = 1;
    rami[1].posizione_detentore = 2;
    const tidraulica_ramo d = perdite_ramo_complete(1);
    // v = 2 / 3600 / (pi 0.0266^2 / 4) = 0.9997 m/s; rho v^2 / 2 = 498.8 Pa
    EXPECT_NEAR(d.velocita, 0.9997, 0.0005);
    // Re = 0.9997 x 0.0266 / 1.004e-6 = 26 486, e/D = 0.001692;
    // f = 0.0055 (1 + (20000 e/D + 1e6 / Re)^(1/3)) = 0.0055 (1 + 71.59^(1/3)) = 0.02834
    // (Colebrook gives 0.0288: within 2 %); J = f / D x 498.8 = 531.4 Pa/m. A two-pipe
    // plant's return mirrors the drawn supply: the pipe and its bends lose twice, the valve
    // and the lockshield once.
    EXPECT_NEAR(d.distribuita, 2 * 5314, 20);
    EXPECT_NEAR(d.concentrata, 2 * 1.5 * 498.8, 1);
    EXPECT_NEAR(d.valvola, 0.4 * 0.4 * 100000, 1e-6);               // (2 / 5)^2 bar
    EXPECT_NEAR(d.detentore_o_aggiunta, 0.5 * 0.5 * 100000, 1e-6);  // Kv 4 at position 2
    EXPECT_EQ(d.terminale, 0);
    EXPECT_NEAR(d.totale, d.distribuita + d.concentrata + 16000 + 25000, 1e-6);
    EXPECT_NEAR(d.leq, d.concentrata * 10 / d.distribuita, 1e-9);
    EXPECT_NEAR(d.leq, 1.41, 0.01);
    EXPECT_EQ(rami[1].perdita, d.totale);
    EXPECT_EQ(calcola_perdita_ramo(1), d.totale);
}

// Pipe and fittings count twice only where the return is not drawn: two-pipe radiators (3,
// and 4 without the one-pipe flag) and fan-coils; a one-pipe loop and other kinds once. The
// radiator crossing (RAD) is crossed once in every kind.
TEST_F(PerditeRamo, RitornoSpeculareSoloNeiDueTubi) {
    const vettore<std::int32_t, 17> parole = codici_disc_parole;
    codici_disc_parole[8] = 2;  // RAD
    discontinuita[2] = tdiscontinuita{"attraversamento radiatore", 3, {}, {}};
    num_discontinuita = 2;
    metti_fitting(1, 1, 1, 2);  // two bends of K 0.75
    metti_fitting(1, 2, 2, 1);
    struct caso {
        std::uint8_t tipo, monotubo;
        double volte;
    };
    for (const caso& c : {caso{3, 0, 2}, caso{4, 0, 2}, caso{5, 0, 2}, caso{4, 1, 1}, caso{7, 0, 1}}) {
        SCOPED_TRACE(int(c.tipo) * 10 + c.monotubo);
        dati_generali.tipo_rete = c.tipo;
        dati_generali.monotubo = c.monotubo;
        const tidraulica_ramo d = perdite_ramo_complete(1);
        EXPECT_NEAR(d.distribuita, c.volte * 5314, 10 * c.volte);
        EXPECT_NEAR(d.concentrata, (c.volte * 1.5 + 3) * 498.8, 1);
        EXPECT_NEAR(d.totale, d.distribuita + d.concentrata, 1e-6);
    }
    dati_generali.monotubo = 0;
    codici_disc_parole = parole;
}

TEST_F(PerditeRamo, PortataNegativaStessaMisuraSegnoOpposto) {
    metti_fitting(1, 1, 1, 2);
    rami[1].valvola = 1;
    const double avanti = calcola_perdita_ramo(1);
    rami[1].portata = -2;
    const double indietro = calcola_perdita_ramo(1);
    EXPECT_GT(avanti, 0);
    EXPECT_NEAR(indietro, -avanti, 1e-9);
    EXPECT_EQ(rami[1].perdita, indietro);
    // no flow, a branch outside the network: zeros, perdita left alone
    rami[1].portata = 0;
    rami[1].perdita = 7;
    EXPECT_EQ(calcola_perdita_ramo(1), 0);
    EXPECT_EQ(rami[1].perdita, 7);
    EXPECT_EQ(calcola_perdita_ramo(3), 0);
    EXPECT_EQ(calcola_perdita_ramo(0), 0);
}

TEST_F(PerditeRamo, DetentorePrevaleSulKAggiunto) {
    rami[1].leq_aggiunta = 3;
    const double solo_k = perdite_ramo_complete(1).detentore_o_aggiunta;
    EXPECT_NEAR(solo_k, 3 * 498.8, 0.5);  // the extra K on the dynamic pressure
    rami[1].detentore = 1;
    rami[1].posizione_detentore = 1;
    const tidraulica_ramo d = perdite_ramo_complete(1);
    EXPECT_NEAR(d.detentore_o_aggiunta, 100000, 1e-6);  // (2 / 2)^2 bar; the K does not count
    EXPECT_NEAR(d.totale, d.distribuita + d.concentrata + 100000, 1e-6);
}

TEST_F(PerditeRamo, AntincendioLunghezzeEquivalentiNellaFormaSemplice) {
    for (int i = 1; i <= 17; ++i) codici_diametri[i][2] = 10.0 * i;
    for (int p = 1; p <= 12; ++p) leq_conc_antincendio[4][p] = 2.5;  // an elbow of 2.5 m
    dati_generali.tipo_rete = 8;
    rami[1].tubazione = 2;  // plastic: series factor 1.51
    rami[1].leq_aggiunta = 4;
    metti_fitting(1, 1, 4, 2);
    rami[1].portata = 300;  // L/min
    const double j = perdita_hazen_williams(2, 1, 300);
    const tidraulica_ramo d = perdite_ramo_semplici(1);
    EXPECT_NEAR(d.somma_k, 7.55, 1e-12);
    EXPECT_NEAR(d.totale, j * 17.55, 1e-9 * j);  // the extra length is not added
    // 300 L/min over the bore's area, pi/4 (26.6 mm)^2
    EXPECT_NEAR(d.velocita, 300.0 / 60000 / (std::numbers::pi / 4 * 0.0266 * 0.0266), 0.001);
    EXPECT_EQ(calcola_perdita_ramo_semplice(1), d.totale);
    rami[1].portata = -300;
    EXPECT_NEAR(calcola_perdita_ramo_semplice(1), -d.totale, 1e-9);
    // the complete form: Hazen-Williams over the length, no concentrated term, no extra
    rami[1].portata = 300;
    const tidraulica_ramo c = perdite_ramo_complete(1);
    EXPECT_NEAR(c.distribuita, j * 10, 1e-9 * j);
    EXPECT_EQ(c.concentrata, 0);
    EXPECT_EQ(c.detentore_o_aggiunta, 0);
}

TEST_F(PerditeRamo, GasBassaPressioneLunghezzaAggiuntaUnaVolta) {
    k_concentrate_gas[3][2] = 1.2;  // a tee of 22.5 to 57.5 mm: 1.2 m
    dati_generali.fluido = 11;
    coefficiente_renouard = 0.6 * 2320000;
    imposta_rete_gas_bassa();
    metti_fitting(1, 1, 3, 2);
    rami[1].leq_aggiunta = 1.6;
    rami[1].portata = 10;
    const double j = perdita_unitaria_tubo(1, 10);
    ASSERT_GT(j, 0);
    const tidraulica_ramo d = perdite_ramo_complete(1);
    EXPECT_NEAR(d.distribuita, 10 * j, 1e-9 * j);
    EXPECT_NEAR(d.concentrata, (2.4 + 1.6) * j, 1e-9 * j);
    EXPECT_EQ(d.detentore_o_aggiunta, 0);
    EXPECT_NEAR(d.totale, 14 * j, 1e-9 * j);  // the branch by equivalent length, once
    EXPECT_NEAR(d.leq, 4, 1e-9);
}

TEST_F(PerditeRamo, GasMediaPressioneMetodo1DislivelloNodi) {
    imposta_rete_gas_media();
    dati_generali.metodo_calcolo = 1;
    nodi[1].quota = 12;
    nodi[2].quota = 5;
    rami[1].nodo_iniz = 1;
    rami[1].nodo_fin = 2;
    const tidraulica_ramo d = perdite_ramo_complete(1);
    EXPECT_EQ(d.distribuita, 7);
    EXPECT_EQ(d.concentrata, 0);
    nodi[1] = tnodo{};
    nodi[2] = tnodo{};
}

TEST_F(PerditeRamo, SottrazionePompeDelRamo) {
    tpompa p;
    p.nome = "Circolatore prova";
    p.prevalenza[1] = 20;
    p.prevalenza[3] = -0.002;  // H = 20 - 0.002 Q^2 m
    p.qmin = 0;
    p.qmax = 100;
    dati_generali.tipo_rete = 5;
    pompe_impianto[2] = p;
    dati_generali.rami_pompe[2] = 1;
    const double t = calcola_perdita_ramo(1);
    const double h = 20 - 0.002 * 4;
    EXPECT_NEAR(rami[1].perdita, t - 9810 * h, 1e-6);
    // the slot's group and speed, as the calculation reads them, at 2 m3/h: two in parallel
    // H(1) = 19.998, two in series 2 H(2) = 39.984, one at 50 % 0.25 H(4) = 4.992 m
    const struct {
        std::int32_t numero;
        std::uint8_t parallelo, giri;
        double h;
    } gruppi[] = {{2, 1, 100, 19.998}, {2, 0, 100, 39.984}, {0, 0, 50, 4.992}};
    for (const auto& g : gruppi) {
        SCOPED_TRACE(g.h);
        dati_generali.numero_pompe[2] = g.numero;
        dati_generali.pompe_in_parallelo[2] = g.parallelo;
        dati_generali.velocita_pompe[2] = g.giri;
        rami[1].perdita = 0;
        const double tg = calcola_perdita_ramo(1);
        EXPECT_NEAR(rami[1].perdita, tg - 9810 * g.h, 1e-6);
    }
    dati_generali.numero_pompe[2] = 0;
    dati_generali.pompe_in_parallelo[2] = 0;
    dati_generali.velocita_pompe[2] = 100;
    sottrai_pompe_ramo = 0;
    EXPECT_EQ(calcola_perdita_ramo(1), t);
    EXPECT_EQ(rami[1].perdita, t);

    // two slots on a fire branch of 500 L/min take their heads at 30 m3/h
    sottrai_pompe_ramo = 1;
    dati_generali.tipo_rete = 8;
    pompe_impianto[3] = p;
    dati_generali.rami_pompe[3] = 1;
    rami[1].portata = 500;
    const double tf = calcola_perdita_ramo(1);
    EXPECT_NEAR(rami[1].perdita, tf - 2 * 9810 * (20 - 0.002 * 900), 1e-6);

    // the path sum keeps the losses without pumps and sets the switch again
    percorsi[1] = tpercorso{};
    percorsi[1].num_rami = 3;
    percorsi[1].rami[1] = 1;
    percorsi[1].rami[2] = 0;
    percorsi[1].rami[3] = 2;
    rami[2].portata = 500;
    const double somma = perdita_percorso(1);
    EXPECT_NEAR(somma, 2 * tf, 1e-6);
    EXPECT_EQ(percorsi[1].hw, somma);
    EXPECT_EQ(rami[1].perdita, tf);
    EXPECT_EQ(sottrai_pompe_ramo, 1);
    percorsi[1].num_rami = 0;
    EXPECT_EQ(perdita_percorso(1), 0);
}
