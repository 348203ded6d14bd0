// An outlet whose archive record has no law (K not above 0) delivers nothing: its text is
// refused with a counted red line and every other outlet is calculated with the network
// without it. Only when no outlet is left does the calculation stop on that record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/calcola_rete.h"
#include "components/erogatori.h"
#include "solutore_newton.h"
#include "support/esempi_modificati.h"

using namespace idraven;

namespace {

class ErogatoriSenzaK : public test::calcolo_esempi {
protected:
    // Six hydrants of code 10 at the dead ends of a fire main with two loops, all active.
    static std::string sei_idranti() {
        std::string s = esempio("esempio_piu_meno_favoriti.rete");
        s.replace(s.find("MODO=4"), 6, "MODO=3");
        return s;
    }
    // The listing with hydrant 12's K set to `k` for the calculation.
    std::vector<std::string> calcola_con_k12(const std::string& testo, double k) {
        const double salvato = idranti[12].k;
        idranti[12].k = k;
        auto righe = calcola(testo);
        idranti[12].k = salvato;
        return righe;
    }
    static int conta(const std::vector<std::string>& righe, const std::string& r) {
        return static_cast<int>(std::count(righe.begin(), righe.end(), r));
    }
    static bool con_parte(const std::vector<std::string>& righe, const std::string& parte) {
        return std::any_of(righe.begin(), righe.end(),
                           [&](const std::string& r) { return r.find(parte) != std::string::npos; });
    }
};

std::vector<double> portate_rami() {
    std::vector<double> q(1, 0.0);
    for (std::int32_t b = 1; b <= num_rami; ++b) q.push_back(rami[b].portata);
    return q;
}

}  // namespace

// One hydrant among six names a record with K = 0 (or below): it is refused and counted, the
// five others are calculated on the network without it, and the verdict is not "OK". The
// flows agree with the test tree's Newton solver and with the same network drawn without
// that hydrant.
TEST_F(ErogatoriSenzaK, UnErogatoreSenzaKNonFermaGliAltri) {
    const std::string idrante = "testo=756,116,IDR=10,1.2";
    calcola(test::sostituisci(sei_idranti(), idrante, "testo=756,116,%IDR"));
    ASSERT_EQ(calcolo_convergente, 1);
    ASSERT_EQ(num_utenze, 5);
    const std::vector<double> senza = portate_rami();

    const struct {
        const char* nome;
        std::string testo;
        double k;
        std::string rifiuto;
        bool come_senza = true;  // its refused hydrant is the one the reference leaves out
    } casi[] = {
        {"K=0", test::sostituisci(sei_idranti(), idrante, "testo=756,116,IDR=12,1.2"), 0,
         "@[ 21] linea    4 IDR=12,1.2 ignorato: erogatore 12 senza coefficiente K"},
        {"K<0", test::sostituisci(sei_idranti(), idrante, "testo=756,116,IDR=12,1.2"), -5,
         "@[ 21] linea    4 IDR=12,1.2 ignorato: erogatore 12 senza coefficiente K"},
        {"K=0 di un più favorito",
         test::sostituisci(sei_idranti(), "testo=30,116,IDR=10,1.2,+FAV", "testo=30,116,IDR=12,1.2,+FAV"), 0,
         "@[ 19] linea    2 IDR=12,1.2,+FAV ignorato: erogatore 12 senza coefficiente K", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola_con_k12(c.testo, c.k);
        EXPECT_EQ(conta(righe, c.rifiuto), 1) << testing::PrintToString(test::righe_rosse_scritte());
        EXPECT_FALSE(con_parte(righe, "calcolo non eseguito"));
        EXPECT_FALSE(con_parte(righe, "nessun percorso"));
        ASSERT_EQ(calcolo_convergente, 1);
        EXPECT_EQ(num_utenze, 5);
        EXPECT_EQ(conta(righe, "%Il calcolo iterativo è OK"), 0);
        EXPECT_GE(num_log_errori, 1);

        const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
        ASSERT_TRUE(s.convergente) << s.messaggio;
        for (std::int32_t b = 1; b <= num_rami; ++b) {
            const double tolleranza = std::max(0.02, 0.001 * std::fabs(s.portate_rami[b]));  // L/min
            EXPECT_NEAR(rami[b].portata, s.portate_rami[b], tolleranza) << "ramo " << b;
        }
        // the refused hydrant's branch carries nothing: the network is the one without it
        if (!c.come_senza) continue;
        for (std::int32_t b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(rami[b].portata, senza[static_cast<std::size_t>(b)], 0.02) << "ramo " << b;
    }
}

// Every outlet names records without a law: nothing is left to calculate, and the stop names
// each record once, counted; a network whose outlets are all refused is not calculated empty.
TEST_F(ErogatoriSenzaK, TuttiSenzaKFermanoIlCalcolo) {
    std::string s = sei_idranti();
    for (std::size_t i = s.find("IDR=10"); i != std::string::npos; i = s.find("IDR=10", i))
        s.replace(i, 6, "IDR=12");
    const auto righe = calcola_con_k12(s, 0);
    const std::string riga = "erogatore 12 senza coefficiente K: calcolo non eseguito";
    EXPECT_EQ(conta(righe, "@" + riga), 1);
    EXPECT_EQ(std::count_if(righe.begin(), righe.end(),
                            [](const std::string& r) {
                                return r.starts_with("@[") && r.find("ignorato: erogatore 12") != r.npos;
                            }),
              6);
    EXPECT_FALSE(con_parte(righe, "nessun percorso"));
    EXPECT_FALSE(con_parte(righe, "%Perdite di carico rami"));
    EXPECT_EQ(num_utenze, 0);
}

// The same rule for an irrigator whose record has no pressure law: the other five are
// calculated, with the flows of the network drawn without it.
TEST_F(ErogatoriSenzaK, IrrigatoreSenzaLeggeNonFermaGliAltri) {
    const std::string irrigatore = "testo=666,466,IRR=7,0";
    calcola(test::sostituisci(esempio("irrigatori_semplice.rete"), irrigatore, "testo=666,466,%IRR"));
    ASSERT_EQ(calcolo_convergente, 1);
    const std::int32_t utenze_senza = num_utenze;
    const std::vector<double> senza = portate_rami();

    const tirrigatore salvato = irrigatori[8];
    irrigatori[8].aq = 0;
    const auto righe =
        calcola(test::sostituisci(esempio("irrigatori_semplice.rete"), irrigatore, "testo=666,466,IRR=8,0"));
    irrigatori[8] = salvato;
    EXPECT_TRUE(con_parte(righe, "IRR=8,0 ignorato: irrigatore 8 senza legge pressione-portata"))
        << testing::PrintToString(test::righe_rosse_scritte());
    EXPECT_FALSE(con_parte(righe, "calcolo non eseguito"));
    ASSERT_EQ(calcolo_convergente, 1);
    EXPECT_EQ(num_utenze, utenze_senza);
    EXPECT_EQ(conta(righe, "%Il calcolo iterativo è OK"), 0);
    ASSERT_EQ(portate_rami().size(), senza.size());
    for (std::int32_t b = 1; b <= num_rami; ++b)
        EXPECT_NEAR(rami[b].portata, senza[static_cast<std::size_t>(b)], 1e-6) << "ramo " << b;
}

// The case of the most (least) favoured outlets whose outlets of that state all name a record
// without a law has nothing to calculate: the stop names that record, counted, and the
// listing ends with the error report, not with the input echo alone.
TEST_F(ErogatoriSenzaK, CasoFavoritiTuttiSenzaKFermaIlCalcolo) {
    const struct {
        const char* modo;
        const char* stato;
    } casi[] = {{"MODO=1", ",+FAV"}, {"MODO=2", ",-FAV"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        std::string s = test::sostituisci(sei_idranti(), "MODO=3", c.modo);
        const std::string favorito = std::string("IDR=10,1.2") + c.stato;
        for (std::size_t i = s.find(favorito); i != std::string::npos; i = s.find(favorito, i))
            s.replace(i, 6, "IDR=12");
        const auto righe = calcola_con_k12(s, 0);
        EXPECT_EQ(conta(righe, "@erogatore 12 senza coefficiente K: calcolo non eseguito"), 1)
            << testing::PrintToString(test::righe_rosse_scritte());
        EXPECT_FALSE(con_parte(righe, "%Perdite di carico rami"));
        EXPECT_GE(num_log_errori, 3);
    }
}

// A drawn outlet refused for its record is not verified: the outlet table's count takes it,
// and a red line under it names its node, in each case whose outlets it belongs to.
TEST_F(ErogatoriSenzaK, ErogatoreSenzaKContatoTraINonVerificati) {
    const struct {
        const char* nome;
        std::string testo;
        int righe;  // the refused outlet's line under the outlet table
        int nodo;
    } casi[] = {
        {"attive", test::sostituisci(sei_idranti(), "testo=756,116,IDR=10,1.2", "testo=756,116,IDR=12,1.2"),
         1, 10},
        {"più favorite, uno dei due",
         test::sostituisci(test::sostituisci(sei_idranti(), "MODO=3", "MODO=1"),
                           "testo=30,116,IDR=10,1.2,+FAV", "testo=30,116,IDR=12,1.2,+FAV"),
         1, 8},
        {"meno favorite, un più favorito",
         test::sostituisci(test::sostituisci(sei_idranti(), "MODO=3", "MODO=2"),
                           "testo=30,116,IDR=10,1.2,+FAV", "testo=30,116,IDR=12,1.2,+FAV"),
         0, 8},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string riga =
            "@erogatore 12 senza coefficiente K: utenza al nodo " + std::to_string(c.nodo) + " non calcolata";
        const auto righe = calcola_con_k12(c.testo, 0);
        ASSERT_EQ(calcolo_convergente, 1);
        const auto tabella =
            std::find(righe.begin(), righe.end(), "Idranti non verificati:  " + std::to_string(c.righe));
        ASSERT_NE(tabella, righe.end()) << testing::PrintToString(righe);
        EXPECT_EQ(conta(righe, riga), c.righe);
        if (c.righe > 0) {
            EXPECT_EQ(*(tabella + 1), riga);
        }
        EXPECT_EQ(conta(righe, "%Il calcolo iterativo è OK"), 0);
    }
}
