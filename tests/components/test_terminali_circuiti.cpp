// Temperatures and outputs of the radiators and fan-coils of the heating circuits.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "calc/sottoreti.h"
#include "components/dimensionamento_rami.h"
#include "components/fancoil.h"
#include "components/radiatori.h"
#include "components/valvole.h"
#include "stato_componenti.h"

using namespace idraven;

namespace {

class TerminaliCircuiti : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        crea_sottoreti();
        // One radiator model: 100 W a section at 50 K, exponent 1.3.
        archivio_radiatori[1] = tradiatore{};
        archivio_radiatori[1].nome = "Prova 600";
        archivio_radiatori[1].e50 = 100;
        archivio_radiatori[1].esponente = 1.3;
        num_radiatori = 1;
        // One fan-coil: 500 + 5 Q W at 50 K, Q in l/h.
        archivio_fancoil[1] = tfancoil{};
        archivio_fancoil[1].nome = "Prova FC";
        archivio_fancoil[1].acqua = 0.001;
        archivio_fancoil[1].resa[1] = 500;
        archivio_fancoil[1].resa[2] = 5;
        num_fancoil = 1;
        dati_generali.temperatura_mandata = 80;
        dati_generali.salto_termico = 10;
        dati_generali.temperatura_ambiente = 20;
        num_rami = 4;
        for (int k = 1; k <= 4; ++k) rami[k] = tramo{};
        num_utenze = 0;
        num_derivazioni = 0;
    }
    void TearDown() override {
        archivio_radiatori = s_radiatori;
        num_radiatori = s_num_radiatori;
        archivio_fancoil = s_fancoil;
        num_fancoil = s_num_fancoil;
        valvolame = s_valvole;
        num_valvole = s_num_valvole;
        for (int k = 1; k <= 4; ++k) rami[k] = tramo{};
        for (int u = 1; u <= 4; ++u) utenze[u] = tutenza{};
        for (int c = 1; c <= 2; ++c) derivazioni[c] = trete{};
        num_utenze = s_num_utenze;
        num_derivazioni = s_num_derivazioni;
        StatoComponenti::TearDown();
    }
    // A terminal of kind `tipo` and model `codice` on branch `ramo` at node `nodo`.
    static tutenza& metti_utenza(int u, int tipo, int codice, int ramo, int nodo) {
        utenze[u] = tutenza{};
        utenze[u].tipo_utenza = static_cast<std::uint8_t>(tipo);
        utenze[u].codice = codice;
        utenze[u].ramo = ramo;
        utenze[u].nodo = nodo;
        utenze[u].fattore_correttivo = 1;
        num_utenze = std::max(num_utenze, u);
        return utenze[u];
    }
    static void metti_circuito(int c, std::initializer_list<std::uint16_t> nodi_circuito, double q = 0) {
        derivazioni[c] = trete{};
        for (std::uint16_t n : nodi_circuito) derivazioni[c].nodo[++derivazioni[c].nn] = n;
        derivazioni[c].q = q;
        num_derivazioni = static_cast<std::uint16_t>(std::max<int>(num_derivazioni, c));
    }

private:
    vettore<tradiatore, max_radiatori> s_radiatori = archivio_radiatori;
    std::int32_t s_num_radiatori = num_radiatori;
    vettore<tfancoil, max_fancoil> s_fancoil = archivio_fancoil;
    std::int16_t s_num_fancoil = num_fancoil;
    vettore<tvalvola, max_valvole> s_valvole = valvolame;
    std::int16_t s_num_valvole = num_valvole;
    std::int32_t s_num_utenze = num_utenze;
    std::uint16_t s_num_derivazioni = num_derivazioni;
};

}  // namespace

// Feed 80 C, drop 10 K, room 20 C: D = 80 - 5 - 20 = 55 K, a section gives
// 100 (55/50)^1.3 = 113.19 W. 1000 W need 9 sections (8.83 rounded up), which give
// 1018.73 W; 5 sections 565.95 W.
TEST_F(TerminaliCircuiti, ProgettoRadiatori) {
    dati_generali.tipo_rete = 3;
    tutenza& a = metti_utenza(1, 1, 1, 1, 2);
    a.potenza = 1000;
    a.temperatura_ambiente = 15;  // follows the project's room temperature
    tutenza& b = metti_utenza(2, 1, 1, 2, 4);
    b.elementi_da_progetto = 0;
    b.numero_elementi = 5;
    b.fattore_correttivo = 0;     // stands for 1
    metti_utenza(3, 1, 0, 3, 5);  // no model: passed over
    metti_circuito(1, {1, 2, 3, 4, 5});
    double totale = -1;
    assegna_valori_nodi_circuiti(1, totale);
    EXPECT_EQ(a.numero_elementi, 9);
    EXPECT_NEAR(a.emissione, 9 * 100 * std::pow(1.1, 1.3), 1e-9);  // what the 9 sections give
    EXPECT_DOUBLE_EQ(a.potenza, 1000);                             // the power asked stays
    EXPECT_DOUBLE_EQ(a.temperatura_ambiente, 20);
    EXPECT_DOUBLE_EQ(a.temperatura_ingresso, 80);
    EXPECT_DOUBLE_EQ(a.salto_termico, 10);
    EXPECT_NEAR(b.potenza, 565.95, 0.01);
    EXPECT_DOUBLE_EQ(b.emissione, b.potenza);
    EXPECT_NEAR(totale, 9 * 100 * std::pow(1.1, 1.3) + 5 * 100 * std::pow(1.1, 1.3), 1e-9);
    EXPECT_DOUBLE_EQ(utenze[3].temperatura_ingresso, 0);
}

// One-pipe circuit of three radiators of 10 sections, 0.2 m3/h through each branch. The
// first takes 40 % of the flow (its valve's opening), the others all of it (a valve with
// opening 0, no valve). Each feeds the next at its outlet, and every radiator's output is
// the heat the whole flow gives up across it: 1163 Q (Tin - Tout), within the 2.5 W of
// the search.
TEST_F(TerminaliCircuiti, MonotuboInSerie) {
    dati_generali.tipo_rete = 4;
    valvolame[1] = tvalvola{};
    valvolame[1].gde = 40;
    valvolame[2] = tvalvola{};
    num_valvole = 2;
    for (int k = 1; k <= 3; ++k) {
        metti_utenza(k, 1, 1, k, k + 1).numero_elementi = 10;
        rami[k].portata = 0.2;
    }
    rami[1].valvola = 1;
    rami[2].valvola = 2;
    metti_circuito(1, {1, 2, 3, 4});
    double totale = 0;
    assegna_valori_nodi_circuiti(0, totale);
    EXPECT_EQ(utenze[1].percentuale, 40);
    EXPECT_EQ(utenze[2].percentuale, 100);
    EXPECT_EQ(utenze[3].percentuale, 100);
    EXPECT_DOUBLE_EQ(utenze[1].temperatura_ingresso, 80);
    double somma = 0, t = 80;
    for (int u = 1; u <= 3; ++u) {
        const tutenza& r = utenze[u];
        EXPECT_DOUBLE_EQ(r.temperatura_ingresso, t) << u;
        EXPECT_LT(r.temperatura_uscita, r.temperatura_ingresso) << u;
        EXPECT_GT(r.emissione, 0) << u;
        EXPECT_NEAR(r.emissione, 1163 * 0.2 * (r.temperatura_ingresso - r.temperatura_uscita), 2.5) << u;
        somma += r.emissione;
        t = r.temperatura_uscita;
    }
    EXPECT_NEAR(totale, somma, 1e-9);
    // 10 sections at D = 50 K give 1000 W; the first, fed hottest, gives the most.
    EXPECT_GT(utenze[1].emissione, utenze[2].emissione);
    EXPECT_GT(utenze[2].emissione, utenze[3].emissione);
}

// Fan-coil at the end of a circuit fed at 70 C in a 20 C room.
// Design, 0.3 m3/h: 500 + 5 x 300 = 2000 W at 50 K, so 2000 W; outlet 70 - 2000 / (1162 x 0.3)
// = 64.263 C. Verification at the circuit's 0.15 m3/h: 1250 W, outlet 70 - 1250 / 174.3 =
// 62.829 C.
TEST_F(TerminaliCircuiti, FancoilInFondoAlCircuito) {
    dati_generali.tipo_rete = 5;
    dati_generali.temperatura_mandata = 70;
    tutenza& f = metti_utenza(1, 2, 1, 1, 3);
    f.portata_utenza = 0.3;
    f.temperatura_ambiente_default = 0;
    f.temperatura_ambiente = 26;  // the project's room temperature replaces it
    metti_circuito(1, {2, 3}, 0.15);
    double totale = 0;
    assegna_valori_nodi_circuiti(1, totale);
    EXPECT_NEAR(f.emissione, 2000, 1e-9);
    EXPECT_NEAR(f.temperatura_uscita, 64.263, 0.001);
    EXPECT_DOUBLE_EQ(f.temperatura_ambiente, 20);
    EXPECT_NEAR(totale, 2000, 1e-9);
    assegna_valori_nodi_circuiti(0, totale);
    EXPECT_NEAR(f.emissione, 1250, 1e-9);
    EXPECT_NEAR(f.temperatura_uscita, 62.829, 0.001);
    EXPECT_NEAR(totale, 1250, 1e-9);
}
