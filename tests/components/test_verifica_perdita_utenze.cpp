// The supply-to-user loss report of a low-pressure gas network.
#include <gtest/gtest.h>

#include <string>

#include "base/tabelle_tabulato.h"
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
    }
    void TearDown() override {
        for (int b = 1; b <= 2; ++b) rami[b] = tramo{};
        percorsi[1] = tpercorso{};
        percorsi[2] = tpercorso{};
        num_percorsi = s_num_percorsi;
        utenze[1] = tutenza{};
        utenze[2] = tutenza{};
        num_utenze = s_num_utenze;
        StatoComponenti::TearDown();
    }
    static int riga(const std::string& inizio) {
        for (int i = 0; i <= num_righe_tabulato; ++i)
            if (righe_tabulato[i].str().rfind(inizio, 0) == 0) return i;
        return -1;
    }
    static std::string cella(const std::string& t, std::size_t w) {
        std::string s = t;
        s.resize(w, ' ');
        return s;
    }

private:
    std::int16_t s_num_percorsi = num_percorsi;
    std::int32_t s_num_utenze = num_utenze;
};

// Path 1 = branch 1 (10 m), path 2 = branches 1 and 2 (10 m + 10 m + 4 m extra, the extra
// length counted once, at the same unit loss): path 2 loses 2.4 times path 1. The allowed
// loss is set between the two: path 1 verified, path 2 not.
TEST_F(VerificaPerditaUtenze, PercorsiVerificatiENo) {
    const double j = perdita_unitaria_tubo(61, 3);
    ASSERT_GT(j, 0);
    EXPECT_NEAR(perdita_percorso_gas(1), 10 * j, 1e-9);
    EXPECT_NEAR(perdita_percorso_gas(2), 24 * j, 1e-9);
    dati_generali.perdita_ammessa = 20 * j;
    const std::uint16_t tabelle_prima = num_tabelle;
    verifica_perdita_utenze();
    EXPECT_EQ(num_tabelle, tabelle_prima + 1);
    EXPECT_GE(riga("%VERIFICA DELLA PERDITA ALIMENTAZIONE-UTENZE per DP["), 0);
    const int u1 = riga("Utenza  1       ramo    7               ");
    const int u2 = riga("Utenza  2       ramo    9               ");
    ASSERT_GE(u1, 0);
    ASSERT_GE(u2, 0);
    EXPECT_EQ(righe_tabulato[u1].str().substr(48), " Verificato    ");
    // "  Non verificato" in 15: a leading blank goes, not the last letter
    EXPECT_EQ(righe_tabulato[u2].str().substr(48), " Non verificato");
    EXPECT_EQ(righe_tabulato[u2 + 1].str(), "ramo    diam            perdita ");
    // the whole pipe name, then a blank before the loss
    EXPECT_EQ(righe_tabulato[u2 + 2].str().substr(0, 24), "1       " + cella(nome_tubo(61).str(), 15) + " ");
    EXPECT_EQ(righe_tabulato[u2 + 3].str().substr(0, 8), "2       ");
}

TEST_F(VerificaPerditaUtenze, RamoSenzaTuboFermaIlRapporto) {
    rami[2].tubazione = 0;
    dati_generali.perdita_ammessa = 1e9;
    verifica_perdita_utenze();
    const int u2 = riga("Utenza  2");
    ASSERT_GE(u2, 0);
    EXPECT_EQ(righe_tabulato[u2 + 2].str().substr(0, 8), "1       ");
    EXPECT_EQ(u2 + 2, static_cast<int>(num_righe_tabulato));
}

}  // namespace
