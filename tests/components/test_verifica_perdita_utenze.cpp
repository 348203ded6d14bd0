// The supply-to-user loss report of a low-pressure gas network.
#include <gtest/gtest.h>

#include <string>

#include "base/tabelle_tabulato.h"
#include "base/unita_pressione.h"
#include "components/dimensionamento_tubi.h"
#include "stato_componenti.h"
#include "support/ambiente_test.h"

using namespace idraven;

namespace {

class VerificaPerditaUtenze : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        const auto archivi = test::cartella_eseguibile() / "archivi";
        leggi_serietubi(archivi / "serietubi.txt");
        leggi_tubazioni(archivi / "tubazioni_nuovo.txt");
        imposta_rete_gas_bassa();
        classe_pressione_gas = 0;
        dati_generali.fluido = 11;
        coefficiente_renouard = 0.6 * 2320000;
        num_rami = 2;
        for (int b = 1; b <= 2; ++b) {
            rami[b] = tramo{};
            rami[b].lunghezza = 10;
            rami[b].portata = 3;
            rami[b].tubazione = 61;
        }
        rami[2].leq_aggiunta = 4;
        num_percorsi = 2;
        percorsi[1] = tpercorso{};
        percorsi[1].num_rami = 1;
        percorsi[1].rami[1] = 1;
        percorsi[2] = tpercorso{};
        percorsi[2].num_rami = 2;
        percorsi[2].rami[1] = 1;
        percorsi[2].rami[2] = 2;
        num_utenze = 2;
        utenze[1].nodo = 7;
        utenze[2].nodo = 9;
        // low-pressure gas losses in Pa, as the shipped options give them
        unita_salvata_ = unita_gruppi[1];
        unita_gruppi[1] = 1;
        tabulato_di_calcolo();
    }
    void TearDown() override {
        unita_gruppi[1] = unita_salvata_;
        for (int b = 1; b <= 2; ++b) rami[b] = tramo{};
        percorsi[1] = tpercorso{};
        percorsi[2] = tpercorso{};
        num_percorsi = s_num_percorsi;
        utenze[1] = tutenza{};
        utenze[2] = tutenza{};
        num_utenze = s_num_utenze;
        StatoComponenti::TearDown();
    }
    static std::string riga(int k) { return righe_visore[k].str(); }
    std::uint8_t unita_salvata_ = 0;

private:
    std::int16_t s_num_percorsi = num_percorsi;
    std::int32_t s_num_utenze = num_utenze;
};

// Path 1 = branch 1 (10 m), path 2 = branches 1 and 2 (10 m + 10 m + 4 m extra, the extra
// length counted once, at the same unit loss): path 2 loses 2.4 times path 1. The allowed
// loss is set between the two: path 1 verified, path 2 not. The paths serve the users
// crosswise: each row names its path's user and that user's node.
TEST_F(VerificaPerditaUtenze, PercorsiVerificatiENo) {
    const double j = perdita_unitaria_tubo(61, 3);
    ASSERT_GT(j, 0);
    EXPECT_NEAR(perdita_percorso_gas(1), 10 * j, 1e-9);
    EXPECT_NEAR(perdita_percorso_gas(2), 24 * j, 1e-9);
    percorsi[1].utenza = 2;
    percorsi[2].utenza = 1;
    dati_generali.perdita_ammessa = 20 * j;
    const auto non_verificate = verifica_perdita_utenze();
    ASSERT_EQ(non_verificate.size(), 1u);
    EXPECT_EQ(non_verificate[0].percorso, 2);
    ASSERT_EQ(num_tabelle, 1);
    const ttabella_tabulato& t = indice_tabelle[1];
    EXPECT_EQ(t.titolo.str(), "verificaperdita");
    EXPECT_TRUE(
        riga(t.riga_intestazione).starts_with("%VERIFICA DELLA PERDITA ALIMENTAZIONE-UTENZE per DP["));
    EXPECT_EQ(riga(t.riga_colonne), "% perc utenza  nodo  ramo  tubazione              perdita  esito");
    // path, user, user's node, loss, outcome; then each branch, its pipe whole, its loss
    const int k = t.prima_riga;
    EXPECT_EQ(riga(k).substr(0, 18), "    1      2     9");
    EXPECT_EQ(riga(k).substr(56), "  Verificato");
    EXPECT_EQ(riga(k + 2).substr(0, 18), "    2      1     7");
    EXPECT_EQ(riga(k + 2).substr(56), "  Non verificato");
    const std::string tubo = nome_tubo(61).str();
    EXPECT_EQ(riga(k + 1).substr(0, 26 + tubo.size()), std::string(18, ' ') + "     1  " + tubo);
    EXPECT_EQ(riga(k + 3).substr(18, 6), "     1");
    EXPECT_EQ(riga(k + 4).substr(18, 6), "     2");
    EXPECT_EQ(t.ultima_riga, k + 4);
    // the printed losses keep the paths' ratio to their three figures
    EXPECT_NEAR(std::stod(riga(k + 2).substr(46, 10)) / std::stod(riga(k).substr(46, 10)), 2.4, 0.012);
}

TEST_F(VerificaPerditaUtenze, RamoSenzaTuboFermaIlRapporto) {
    rami[2].tubazione = 0;
    dati_generali.perdita_ammessa = 1e9;
    verifica_perdita_utenze();
    ASSERT_EQ(num_tabelle, 1);
    const ttabella_tabulato& t = indice_tabelle[1];
    // path 2's row and its first branch, then the report ends
    EXPECT_EQ(riga(t.ultima_riga - 1).substr(0, 5), "    2");
    EXPECT_EQ(riga(t.ultima_riga).substr(18, 6), "     1");
    EXPECT_EQ(t.ultima_riga, num_righe_visore);
}

}  // namespace
