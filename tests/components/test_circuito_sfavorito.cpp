// The most unfavoured circuit and the speed of a variable-speed pump.
#include <gtest/gtest.h>

#include <string>

#include "ambiente_pompe.h"
#include "base/unita_pressione.h"
#include "components/dimensionamento_tubi.h"
#include "components/discontinuita_rami.h"
#include "components/valvole.h"

using namespace idraven;

namespace {

class CircuitoSfavorito : public test::AmbientePompe {
protected:
    void SetUp() override {
        AmbientePompe::SetUp();
        svuota_archivi_tubi();
        metti_serie(6, "acciaio", 7850, 45);
        metti_tubo(1, "DN20 prova", 33.7, 26.6, 6);
        num_tubi = 1;
        collega_fonti_raccordi();
        densita = 998.2;
        viscosita = 1.004;
        dati_generali.tipo_rete = 3;
        dati_generali.metodo_calcolo = 3;
        valvolame[1] = tvalvola{};
        valvolame[1].k = 5;  // Kv 5
        num_valvole = 1;
        for (int i = 1; i <= 8; ++i) pompe_impianto[i].nome = "nessuna";
        num_rami = 2;
        for (int b = 1; b <= 2; ++b) {
            rami[b] = tramo{};
            rami[b].tubazione = 1;
            rami[b].lunghezza = 10;
            rami[b].portata = 2;
            rami[b].valvola = 1;
        }
        num_percorsi = 2;
        percorsi[1] = tpercorso{};
        percorsi[1].num_rami = 1;
        percorsi[1].rami[1] = 2;
        percorsi[2] = tpercorso{};
        percorsi[2].num_rami = 2;
        percorsi[2].rami[1] = 1;
        percorsi[2].rami[2] = 2;
        tabulato_di_calcolo();
    }
    void TearDown() override {
        valvolame = s_valvole;
        num_valvole = s_num_valvole;
        percorsi[1] = tpercorso{};
        percorsi[2] = tpercorso{};
        num_percorsi = s_num_percorsi;
        rami[1] = tramo{};
        rami[2] = tramo{};
        riduzione_giri_pompa = 1;
        AmbientePompe::TearDown();
    }
    static std::string riga_che_inizia(const std::string& testo) {
        for (int i = 0; i <= num_righe_tabulato; ++i)
            if (righe_tabulato[i].str().rfind(testo, 0) == 0) return righe_tabulato[i].str();
        for (int i = 0; i <= num_righe_visore; ++i)
            if (righe_visore[i].str().rfind(testo, 0) == 0) return righe_visore[i].str();
        return {};
    }
    static bool inizia(const std::string& testo) { return !riga_che_inizia(testo).empty(); }

private:
    vettore<tvalvola, max_valvole> s_valvole = valvolame;
    std::int16_t s_num_valvole = num_valvole;
    std::int16_t s_num_percorsi = num_percorsi;
};

// Each branch: 10 m of 26.6 mm at 2 m3/h, 5314 Pa (see test_perdite_ramo) on the supply and
// as much on the return of this two-pipe plant, and a valve Kv 5: (2/5)^2 bar = 16 000 Pa;
// 26 628 Pa a branch. Path 2 (two branches, 53 256 Pa) wins. H = 53 256 / 9810 = 5.429 m;
// on H = 30 r^2 - 0.01 Q^2 at Q = 2: r^2 = 5.469 / 30, r = 0.427: about 43 %. The pump
// head at 2 m3/h is held at qmin 5: 30 - 0.25 = 29.75 m.
TEST_F(CircuitoSfavorito, PercorsoPeggioreEGiriPompa) {
    pompe[1] = pompa_quadratica();
    num_pompe = 1;
    dati_generali.codici_pompe[1] = 1;
    dati_generali.rami_pompe[1] = 1;
    dati_generali.pompa_giri_variabili = 1;
    esame_circuito_sfavorito();
    ASSERT_EQ(num_tabelle, 1);
    EXPECT_EQ(indice_tabelle[1].titolo.str(), "circuitosfavorito");
    // a path that ends at no user names none
    EXPECT_TRUE(inizia("%Esame Circuito più sfavorito PERCORSO nr:2  RAMO:1"));
    // each branch under its fields: number, flow, pipe, its own 26 628 Pa in the listing's unit
    const double dp = valore_unita_pressione(static_cast<std::uint8_t>(unita_pressione_corrente), 26628);
    for (const char* ramo : {"     1", "     2"}) {
        const std::string r = riga_che_inizia(std::string(ramo) + "      2.00  DN20 prova");
        ASSERT_EQ(r.size(), 50u) << r;
        EXPECT_NEAR(std::stod(r.substr(40)), dp, dp * 0.005) << r;
    }
    EXPECT_TRUE(inizia("%  ramo   portata  tubazione                DP ramo"));
    EXPECT_TRUE(inizia("       Massima caduta["));
    EXPECT_TRUE(inizia("esame pompa a giri variabili"));
    EXPECT_TRUE(inizia("portata nominale circuito=  2.000 [mc/h] prevalenza nominale=  5.42") ||
                inizia("portata nominale circuito=  2.000 [mc/h] prevalenza nominale=  5.43"));
    EXPECT_TRUE(inizia("prevalenza pompa alla portata nominale= 29.750 [m]"));
    EXPECT_GE(riduzione_giri_pompa, 41);
    EXPECT_LE(riduzione_giri_pompa, 45);
    EXPECT_EQ(dati_generali.velocita_pompe[1], riduzione_giri_pompa);
}

TEST_F(CircuitoSfavorito, RamoSenzaTuboNessunRapporto) {
    rami[2].tubazione = 0;
    esame_circuito_sfavorito();
    EXPECT_FALSE(inizia("%Esame Circuito"));
}

TEST_F(CircuitoSfavorito, NienteConMetodo2) {
    dati_generali.metodo_calcolo = 2;
    esame_circuito_sfavorito();
    EXPECT_FALSE(inizia("%Esame Circuito"));
}

}  // namespace
