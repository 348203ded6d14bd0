// The valves of user branches, chosen by series and diameter.
#include <gtest/gtest.h>

#include "components/pompe_rete.h"
#include "components/valvole.h"
#include "stato_componenti.h"

using namespace idraven;

namespace {

// Two series-6 pipes (21.7 and 36.0 mm inside) on three branches, and four valves whose series and
// dmin..dmax ranges split at 25 mm, so each choice below depends on both the series and the
// branch's inner diameter.
class ValvoleRami : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        svuota_archivi_tubi();
        metti_serie(6, "acciaio", 7850, 45);
        metti_tubo(1, "DN20", 26.9, 21.7, 6);
        metti_tubo(2, "DN32", 42.4, 36.0, 6);
        num_tubi = 2;
        dati_generali.tipo_rete = 3;
        num_rami = 3;
        for (int b = 1; b <= 3; ++b) rami[b] = tramo{};
        rami[1].tubazione = 1;
        rami[2].tubazione = 2;
        rami[3].tubazione = 1;
        // Every valve gets k 5; only the series and the diameter range tell them apart.
        auto valvola = [](const char* nome, int serie, double dmin, double dmax) {
            tvalvola v;
            v.descrizione = nome;
            v.serie = static_cast<std::int16_t>(serie);
            v.dmin = dmin;
            v.dmax = dmax;
            v.k = 5;
            return v;
        };
        valvolame[1] = valvola("serie 2 piccola", 2, 10, 25);
        valvolame[2] = valvola("serie 3 piccola", 3, 10, 25);
        valvolame[3] = valvola("serie 3 grande", 3, 25, 50);
        valvolame[4] = valvola("serie 2 grande", 2, 25, 50);
        num_valvole = 4;
        num_utenze = 3;
        // One user per branch, so assigning valves to users reaches every branch.
        for (int u = 1; u <= 3; ++u) {
            utenze[u] = tutenza{};
            utenze[u].ramo = u;
        }
    }
    void TearDown() override {
        for (int b = 1; b <= 3; ++b) rami[b] = tramo{};
        for (int u = 1; u <= 3; ++u) utenze[u] = tutenza{};
        num_utenze = s_num_utenze;
        valvolame = s_valvole;
        num_valvole = s_num_valvole;
        StatoComponenti::TearDown();
    }

private:
    // These members are initialised when the fixture is built, before SetUp runs, so they keep the
    // archive and counts from before the test and TearDown puts them back.
    vettore<tvalvola, max_valvole> s_valvole = valvolame;
    std::int16_t s_num_valvole = num_valvole;
    std::int32_t s_num_utenze = num_utenze;
};

}  // namespace

// Branch 1 (21.7 mm) falls in 10..25 and branch 2 (36.0 mm) in 25..50; series 7 has no valve at
// all, which gives 0.
TEST_F(ValvoleRami, SceltaPerSerieEDiametro) {
    std::int32_t v = -1;
    scegli_valvola_ramo(1, 2, v);  // 21.7 mm
    EXPECT_EQ(v, 1);
    scegli_valvola_ramo(2, 2, v);  // 36.0 mm
    EXPECT_EQ(v, 4);
    scegli_valvola_ramo(2, 3, v);
    EXPECT_EQ(v, 3);
    scegli_valvola_ramo(2, 7, v);
    EXPECT_EQ(v, 0);
    imposta_valvola_ramo(3, 0, 1);
    imposta_valvola_ramo(3, 2, 0);
    EXPECT_EQ(rami[2].valvola, 0);
}

TEST_F(ValvoleRami, LaSerieDiUnRamoValeSoloPerQuelRamo) {
    // Branch 1's own series 3 overrides project series 2 only for itself: 21.7 mm picks valve 2,
    // while branches 2 and 3 keep series 2 and get valves 4 and 1.
    dati_generali.serie_valvole = 2;
    rami[1].serie_valvole = 3;
    assegna_valvole_utenze();
    EXPECT_EQ(rami[1].valvola, 2);  // its own series 3
    EXPECT_EQ(rami[2].serie_valvole, 2);
    EXPECT_EQ(rami[2].valvola, 4);
    EXPECT_EQ(rami[3].serie_valvole, 2);
    EXPECT_EQ(rami[3].valvola, 1);
    EXPECT_EQ(rami[3].numero_valvole, 1);
    // The last report line belongs to branch 3, the last branch handled.
    EXPECT_EQ(righe_tabulato[num_righe_tabulato].str(),
              "ramo=  3 serie valvola=  2 codice=  1 serie 2 piccola");
}

TEST_F(ValvoleRami, SerieZeroTogliLIntestazione) {
    // With project series 0, branches without their own series get no valve; branch 2's series 9
    // has no valve for 36.0 mm, so its line reports none found.
    dati_generali.serie_valvole = 0;
    rami[2].serie_valvole = 9;
    assegna_valvole_utenze();
    EXPECT_EQ(rami[1].serie_valvole, 0);
    EXPECT_EQ(rami[1].numero_valvole, 0);
    EXPECT_EQ(num_righe_tabulato, 2);  // the separator and the branch with its own series
    EXPECT_EQ(righe_tabulato[2].str(), "ramo=  2 Dint=36.0 serie:  9  valvola non trovata");
}

// A fire network's branch loss has no valve term: no valve is assigned there, from the project's
// series or a branch's own, and the title is taken back.
TEST_F(ValvoleRami, NessunaValvolaNellaReteAntincendio) {
    const std::uint8_t tipo = dati_generali.tipo_rete;
    dati_generali.tipo_rete = 8;
    dati_generali.serie_valvole = 2;
    rami[1].serie_valvole = 3;
    assegna_valvole_utenze();
    // Restored right after the call and before the checks, so a failing expectation cannot leave
    // the network type at fire fighting.
    dati_generali.tipo_rete = tipo;
    for (std::int32_t b = 1; b <= 3; ++b) EXPECT_EQ(rami[b].valvola, 0) << b;
    EXPECT_EQ(rami[2].serie_valvole, 0);
    EXPECT_EQ(num_righe_tabulato, 1);  // the separator only
}
