// Pipe choice from a series by mean loss, by velocity and by branch loss; the gas sizing of
// a small network; the compressed-air design.
#include <gtest/gtest.h>

#include "components/dimensionamento_tubi.h"
#include "components/discontinuita.h"
#include "components/perdite_tubi.h"
#include "stato_componenti.h"
#include "support/ambiente_test.h"

using namespace idraven;

namespace {

class DimensionamentoTubi : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        const auto archivi = test::cartella_eseguibile() / "archivi";
        leggi_serietubi(archivi / "serietubi.txt");
        leggi_tubazioni(archivi / "tubazioni_nuovo.txt");
        densita = 998.2;
        viscosita = 1.004;
        dati_generali.tipo_rete = 3;
        classe_pressione_gas = 0;
        num_rami = 3;
        for (int b = 1; b <= 3; ++b) {
            rami[b] = tramo{};
            rami[b].lunghezza = 10;
            rami[b].portata = 2;
        }
    }
    void TearDown() override {
        for (int b = 1; b <= 3; ++b) rami[b] = tramo{};
        discontinuita = s_disc;
        num_discontinuita = s_num_disc;
        for (int p = 1; p <= 2; ++p) percorsi[p] = tpercorso{};
        num_percorsi = s_num_percorsi;
        StatoComponenti::TearDown();
    }

private:
    vettore<tdiscontinuita, max_discontinuita, 0> s_disc = discontinuita;
    std::int32_t s_num_disc = num_discontinuita;
    std::int16_t s_num_percorsi = num_percorsi;
};

}  // namespace

// Series 6 of the shipped archive: black steel, 45 um, codes 58 (DN10, 12.6 mm) to 69
// (DN150, 155.1 mm).
TEST_F(DimensionamentoTubi, PerditaMediaSuSerieAcciaio) {
    // Colebrook, water 998.2 kg/m3 1.004 cSt, Pa/m:
    // 0.5 m3/h: 16.1 mm 495, 21.7 mm 115; 2 m3/h: 27.3 mm 461, 36.0 mm 118;
    // 6 m3/h: 41.9 mm 421, 53.1 mm 130; 15 m3/h: 53.1 mm 721, 68.9 mm 196
    struct caso {
        double q;
        std::int32_t atteso;
    };
    for (const caso c : {caso{0.5, 60}, caso{2, 62}, caso{6, 64}, caso{15, 65}}) {
        std::int32_t k = 0;
        scegli_tubo_serie(6, 1, k, 300, c.q);
        EXPECT_EQ(k, c.atteso) << c.q;
    }
    std::int32_t k = 0;
    scegli_tubo_serie(6, 1, k, 300, 5000);  // nothing meets it: the last pipe
    EXPECT_EQ(k, 69);
    rami[1].lunghezza = 0;  // no mean loss: the first pipe
    scegli_tubo_serie(6, 1, k, 300, 2);
    EXPECT_EQ(k, 58);
    k = 5;
    scegli_tubo_serie(0, 1, k, 300, 2);  // empty series
    EXPECT_EQ(k, 0);
}

TEST_F(DimensionamentoTubi, RaccordiValutatiSulCandidato) {
    discontinuita[1] = tdiscontinuita{"prova", 10, {}, {}};
    num_discontinuita = 1;
    rami[1].codici_disc[1] = 1;
    rami[1].numeri_disc[1] = 2;  // K 20 on 10 m at 2 m3/h
    rami[1].tubazione = 58;      // the branch's present pipe plays no part
    // DN32 36.0 mm: v 0.546, 148.7 Pa dynamic: 118 + 20 x 148.7 / 10 = 415 Pa/m
    // DN40 41.9 mm: v 0.403, 81.0 Pa dynamic: 56 + 20 x 81.0 / 10 = 218 Pa/m
    std::int32_t k = 0;
    scegli_tubo_serie(6, 1, k, 300, 2);
    EXPECT_EQ(k, 63);
}

TEST_F(DimensionamentoTubi, VelocitaLimiteDelDiametro) {
    EXPECT_EQ(velocita_massima_diametro(16.5), 0.7);
    EXPECT_EQ(velocita_massima_diametro(68.9), 2.4);
    EXPECT_EQ(velocita_massima_diametro(300), 2.5);
    // v = 353.677 Q / D^2: 1 m3/h in 21.7 mm 0.751 < 0.9; 5 m3/h in 36.0 mm 1.364 < 1.5
    // (27.3 mm 2.37 > 1.2); 20 m3/h in 68.9 mm 1.49 < 2.4 (53.1 mm 2.51 > 2.0)
    struct caso {
        double q;
        std::int32_t atteso;
    };
    for (const caso c : {caso{1, 60}, caso{5, 62}, caso{20, 65}, caso{1000, 69}}) {
        std::int32_t k = 0;
        scegli_tubo_velocita(6, k, c.q);
        EXPECT_EQ(k, c.atteso) << c.q;
    }
}

TEST_F(DimensionamentoTubi, PerditaDelRamoEDiametroMinimoDentroLaSerie) {
    // 0.5 m3/h on 10 m: 16.1 mm loses 4950 Pa, 21.7 mm 1150 Pa
    rami[1].portata = 0.5;
    scegli_tubo_perdita(1, 6, 2000);
    EXPECT_EQ(rami[1].tubazione, 60);
    // a tiny flow takes the first pipe; the minimum of 20 mm moves it up to 21.7 mm
    rami[1].portata = 0.001;
    dati_generali.diametro_minimo = 20;
    scegli_tubo_perdita(1, 6, 2000);
    EXPECT_EQ(rami[1].tubazione, 60);
    // a minimum above the series: never past its last pipe
    dati_generali.diametro_minimo = 400;
    rami[1].portata = 1000;
    scegli_tubo_perdita(1, 6, 1);
    EXPECT_EQ(rami[1].tubazione, 69);
}

TEST_F(DimensionamentoTubi, GasBassaPressionePercorsoPiccolo) {
    imposta_rete_gas_bassa();
    dati_generali.fluido = 11;
    coefficiente_renouard = 0.6 * 2320000;
    dati_generali.perdita_ammessa = 100;
    dati_generali.serie_progetto = 6;
    dati_generali.diametro_minimo = 9.9;
    // paths 1 = {1, 2} (20 m) and 2 = {1, 3} (15 m); branch 3 is fixed
    rami[1].portata = 6;
    rami[2].portata = 3;
    rami[3].portata = 3;
    rami[3].lunghezza = 5;
    rami[3].diametro_fisso = 1;
    rami[3].tubazione = 61;
    rami[2].leq_aggiunta = 4;  // counted once, in the branch loss
    num_percorsi = 2;
    percorsi[1].num_rami = 2;
    percorsi[1].rami[1] = 1;
    percorsi[1].rami[2] = 2;
    percorsi[2].num_rami = 2;
    percorsi[2].rami[1] = 1;
    percorsi[2].rami[2] = 3;
    dimensiona_rete_gas();
    EXPECT_EQ(rami[3].tubazione, 61);
    for (int b = 1; b <= 2; ++b) {
        const std::int32_t k = rami[b].tubazione;
        ASSERT_GE(k, 58);
        ASSERT_LE(k, 69);
    }
    // both paths within the allowed loss, and no branch can go one pipe down
    EXPECT_LT(perdita_percorso_gas(1), 100);
    EXPECT_LT(perdita_percorso_gas(2), 100);
    for (int b = 1; b <= 2; ++b) {
        const std::int32_t k = rami[b].tubazione;
        if (k == 58) continue;
        rami[b].tubazione = k - 1;
        EXPECT_FALSE(percorsi_entro_perdita()) << b;
        rami[b].tubazione = k;
    }
    // the extra length is in the branch loss: J x (10 + 4)
    EXPECT_NEAR(perdita_percorso_gas(1) - perdita_percorso_gas(2),
                perdita_unitaria_tubo(rami[2].tubazione, 3) * 14 - perdita_unitaria_tubo(61, 3) * 5, 1e-9);
}

TEST_F(DimensionamentoTubi, AumentoDiametriPercorsoLungo) {
    // a path of 250 branches: the raise reaches the last one
    num_rami = 250;
    percorsi[1].num_rami = 250;
    for (int i = 1; i <= 250; ++i) {
        rami[i] = tramo{};
        rami[i].tubazione = 69;
        percorsi[1].rami[i] = i;
    }
    rami[250].tubazione = 60;
    EXPECT_TRUE(aumenta_diametro_percorso(1));
    EXPECT_EQ(rami[250].tubazione, 61);
    rami[250].tubazione = 69;
    EXPECT_FALSE(aumenta_diametro_percorso(1));
    for (int i = 4; i <= 250; ++i) rami[i] = tramo{};
}

TEST_F(DimensionamentoTubi, AriaCompressaFattoreDiContemporaneita) {
    dati_generali.tipo_rete = 99;
    dati_generali.pressione_gas = 7;
    dati_generali.perdita_ammessa = 100;
    dati_generali.serie_progetto = 6;
    rami[1].portata = 10;
    rami[2].in_derivazione = 1;
    rami[2].tubazione = 58;
    num_rami = 2;
    tabulato_di_calcolo();
    progetta_aria_compressa();
    EXPECT_EQ(dati_generali.salto_termico, 0.75);
    EXPECT_EQ(rami[1].portata_nominale, 10);
    EXPECT_EQ(rami[2].tubazione, 58);  // derivations are left out
    std::int32_t k = 0;
    scegli_tubo_serie(6, 1, k, 100, 7.5);
    EXPECT_EQ(rami[1].tubazione, k);
    // branch 1 alone, listed at 7.5 m3/h under its fields
    ASSERT_EQ(num_tabelle, 1);
    const ttabella_tabulato& t = indice_tabelle[1];
    EXPECT_EQ(t.titolo.str(), "progettoariacompressa");
    EXPECT_EQ(righe_visore[t.riga_colonne].str(), "%  ramo         Q        L  tubo                  serie");
    EXPECT_EQ(righe_visore[t.riga_unita].str(), "%            mc/h        m");
    EXPECT_EQ(t.ultima_riga, t.prima_riga);
    EXPECT_EQ(righe_visore[t.prima_riga].str().substr(0, 16), "     1      7.50");
}
