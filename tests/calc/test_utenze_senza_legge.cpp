// Users the network cannot calculate: a generic or aqueduct user whose record has no outlet
// law is refused alone, as a hydrant is, and the rest is calculated; a refused outlet stands
// in the users' summary; a case of the favoured comparison with no outlet is not calculated;
// a drainage appliance no pipe carries is named and not counted among the pipes' users.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/stato_casi_calcolo.h"
#include "base/tabulato.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/calcola_rete.h"
#include "components/erogatori.h"
#include "input/primitive_disegno.h"
#include "results/dialogo_tabulato.h"
#include "solutore_newton.h"
#include "support/esempi_modificati.h"

using namespace idraven;

namespace {

class UtenzeSenzaLegge : public test::calcolo_esempi {
protected:
    // The listing with an outlet record's coefficient `k` (generici[c].k, idranti[c].k) set to
    // `valore` for the calculation.
    std::vector<std::string> calcola_con_k(const std::string& testo, double& k, double valore) {
        const double salvato = k;
        k = valore;
        auto righe = calcola(testo);
        k = salvato;
        return righe;
    }
    static int conta(const std::vector<std::string>& righe, const std::string& r) {
        return static_cast<int>(std::count(righe.begin(), righe.end(), r));
    }
    static int conta_parte(const std::vector<std::string>& righe, const std::string& parte) {
        return static_cast<int>(std::count_if(righe.begin(), righe.end(), [&](const std::string& r) {
            return r.find(parte) != std::string::npos;
        }));
    }
    // The red lines holding `parte` (the error report repeats them unmarked).
    static int conta_rosse(const std::vector<std::string>& righe, const std::string& parte) {
        return static_cast<int>(std::count_if(righe.begin(), righe.end(), [&](const std::string& r) {
            return r.starts_with("@") && r.find(parte) != std::string::npos;
        }));
    }
    static std::vector<double> portate_rami() {
        std::vector<double> q(1, 0.0);
        for (std::int32_t b = 1; b <= num_rami; ++b) q.push_back(rami[b].portata);
        return q;
    }
    // Six hydrants of code 10 at the dead ends of a fire main with two loops.
    static std::string sei_idranti(const char* modo) {
        return test::sostituisci(esempio("esempio_piu_meno_favoriti.rete"), "MODO=4", modo);
    }
};

}  // namespace

// A generic or aqueduct user naming a record whose K is not above 0.01 is refused with a
// counted red line naming it, and every other user is calculated on the network without it:
// the flows are those of the same drawing without its text, and agree with the test tree's
// Newton solver. Just above the cut-off the user is calculated with its law.
TEST_F(UtenzeSenzaLegge, UtenzaGenericaSenzaLeggeRifiutataDaSola) {
    const struct {
        const char* nome;
        const char* esempio;
        std::string testo;  // the user text, given code 2 below
        double k;
        bool rifiutata;
    } casi[] = {
        {"acquedotto, K=0", "esempio_acquedotti.rete", "FAM=35,80", 0, true},
        {"acquedotto, K=0.01", "esempio_acquedotti.rete", "FAM=35,80", 0.01, true},
        {"acquedotto, K=0.02", "esempio_acquedotti.rete", "FAM=35,80", 0.02, false},
        {"generica, K=0", "anello_centrale.rete", "QH=18,43.8", 0, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        calcola(test::sostituisci(esempio(c.esempio), c.testo, "%" + c.testo));
        ASSERT_EQ(calcolo_convergente, 1);
        const std::int32_t utenze_senza = num_utenze;
        const std::vector<double> senza = portate_rami();

        const auto righe =
            calcola_con_k(test::sostituisci(esempio(c.esempio), c.testo, c.testo + ",2"), generici[2].k, c.k);
        EXPECT_EQ(conta_parte(righe, "calcolo non eseguito"), 0)
            << testing::PrintToString(test::righe_rosse_scritte());
        ASSERT_EQ(calcolo_convergente, 1);
        const int rifiuti =
            conta_rosse(righe, c.testo + ",2 ignorato: utenza generica 2 senza coefficiente K");
        if (!c.rifiutata) {
            EXPECT_EQ(rifiuti, 0);
            EXPECT_GT(num_utenze, utenze_senza);
            continue;
        }
        EXPECT_EQ(rifiuti, 1) << testing::PrintToString(test::righe_rosse_scritte());
        EXPECT_EQ(num_utenze, utenze_senza);
        EXPECT_GE(num_log_errori, 1);
        EXPECT_EQ(conta(righe, "%Il calcolo iterativo è OK"), 0);
        ASSERT_EQ(portate_rami().size(), senza.size());
        for (std::int32_t b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(rami[b].portata, senza[static_cast<std::size_t>(b)], 1e-6) << "ramo " << b;
        const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
        ASSERT_TRUE(s.convergente) << s.messaggio;
        for (std::int32_t b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(rami[b].portata, s.portate_rami[b],
                        std::max(0.002, 0.001 * std::fabs(s.portate_rami[b])))
                << "ramo " << b;
    }
}

// Every user of a generic network names a record without its law: nothing is left, and the
// stop names the record once, counted.
TEST_F(UtenzeSenzaLegge, TutteSenzaLeggeFermanoIlCalcolo) {
    const std::string s =
        std::regex_replace(esempio("anello_centrale.rete"), std::regex("(QH=[0-9.]+,[0-9.]+)\n"), "$1,2\n");
    const auto righe = calcola_con_k(s, generici[2].k, 0);
    EXPECT_EQ(conta(righe, "@utenza generica 2 senza coefficiente K: calcolo non eseguito"), 1)
        << testing::PrintToString(test::righe_rosse_scritte());
    EXPECT_EQ(conta_rosse(righe, "ignorato: utenza generica 2 senza coefficiente K"), 8);
    EXPECT_EQ(conta_parte(righe, "nessun percorso"), 0);
    EXPECT_EQ(num_utenze, 0);
}

// The fire users' summary names the hydrant refused for its record beside the ones calculated,
// in the words of the outlet table's red line (that line stays the one counted).
TEST_F(UtenzeSenzaLegge, RiepilogoAntincendioNominaIlRifiutato) {
    const std::string testo =
        test::sostituisci(sei_idranti("MODO=3"), "testo=756,116,IDR=10,1.2", "testo=756,116,IDR=12,1.2");
    const auto righe = calcola_con_k(testo, idranti[12].k, 0);
    const std::string nome = "erogatore 12 senza coefficiente K: utenza al nodo 10 non calcolata";
    const auto titolo = std::find(righe.begin(), righe.end(), "%Riepilogo utenze antincendio");
    ASSERT_NE(titolo, righe.end());
    const auto tabella_idranti = std::find(titolo, righe.end(), "Idranti non verificati:  1");
    ASSERT_NE(tabella_idranti, righe.end());
    EXPECT_EQ(std::count(titolo, tabella_idranti, nome), 1);
    EXPECT_EQ(conta(righe, "@" + nome), 1);
}

// The comparison of the most and least favoured outlets with one side empty (every +FAV
// refused for its record, or none drawn) calculates the other side only: the empty case is
// named in a counted red line, never solved at zero flow, and no comparison is printed.
TEST_F(UtenzeSenzaLegge, CasoFavoritoSenzaUtenzeNonCalcolato) {
    const struct {
        const char* nome;
        std::string testo;
        std::string riga;
        const char* intestazione_tolta;
    } casi[] = {
        {"+FAV tutti senza K",
         test::sostituisci_tutti(sei_idranti("MODO=4"), "IDR=10,1.2,+FAV", "IDR=12,1.2,+FAV"),
         "@caso più favoriti senza utenze calcolabili: caso e confronto non calcolati",
         "%------------Calcolo con utenze più favorite-------------------"},
        {"nessun +FAV", test::sostituisci_tutti(sei_idranti("MODO=4"), "IDR=10,1.2,+FAV", "IDR=10,1.2"),
         "@caso più favoriti senza utenze calcolabili: caso e confronto non calcolati",
         "%------------Calcolo con utenze più favorite-------------------"},
        {"nessun -FAV", test::sostituisci_tutti(sei_idranti("MODO=4"), "IDR=10,1.2,-FAV", "IDR=10,1.2"),
         "@caso meno favoriti senza utenze calcolabili: caso e confronto non calcolati",
         "%------------Calcolo con utenze meno favorite------------------"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola_con_k(c.testo, idranti[12].k, 0);
        EXPECT_EQ(conta(righe, c.riga), 1) << testing::PrintToString(test::righe_rosse_scritte());
        EXPECT_EQ(conta(righe, c.intestazione_tolta), 0);
        EXPECT_EQ(conta_parte(righe, "Report portate perdite velocità nei casi"), 0);
        EXPECT_EQ(calcolo_convergente, 1);
        EXPECT_GE(num_log_errori, 1);
        EXPECT_EQ(conta(righe, "%Il calcolo iterativo è OK"), 0);
        // the case left out is offered nowhere: neither the view, nor the drawing export's
        // choice, nor the pump chart's label
        EXPECT_FALSE(due_casi_favoriti());
        EXPECT_FALSE(controlli_scelta_output(output_dxf).casi);
        EXPECT_EQ(caso_mostrato(), 0);
    }
    // both cases calculated: both offered
    calcola(sei_idranti("MODO=4"));
    EXPECT_TRUE(due_casi_favoriti());
    EXPECT_TRUE(controlli_scelta_output(output_dxf).casi);
    // every hydrant refused right after: the run leaves no results, and the slots still holding the
    // run before's figures are offered nowhere
    calcola_con_k(test::sostituisci_tutti(sei_idranti("MODO=4"), "IDR=10,", "IDR=12,"), idranti[12].k, 0);
    EXPECT_EQ(calcolo_senza_risultati, 1);
    EXPECT_FALSE(due_casi_favoriti());
    EXPECT_FALSE(controlli_scelta_output(output_dxf).casi);
    EXPECT_EQ(caso_mostrato(), 0);
}

// A drainage text far from the network binds to the nearest node, the outfall, whose appliance
// loads no pipe: the listing names it, and the pipes and the count of users whose WC was taken
// from their units are those of the drawing without it.
TEST_F(UtenzeSenzaLegge, ScaricoAlRecapitoNominatoENonContato) {
    const auto senza = calcola(esempio("fognature_2.rete"));
    const auto wc = std::find_if(senza.begin(), senza.end(),
                                 [](const std::string& r) { return r.starts_with("WC dalle US"); });
    ASSERT_NE(wc, senza.end());
    const std::string riga_wc = *wc;
    const std::vector<double> portate = portate_rami();
    const auto rosse = test::righe_rosse_scritte();

    const auto righe = calcola(con_testo("fognature_2.rete", "5000,5000,US=2"));
    EXPECT_EQ(conta(righe, riga_wc), 1);
    EXPECT_EQ(conta_parte(righe, "utenza US=2.0 al nodo"), 1);
    EXPECT_EQ(conta_parte(righe, ": nessun tubo ne porta lo scarico"), 1);
    EXPECT_EQ(portate_rami(), portate);
    EXPECT_EQ(test::righe_rosse_scritte(), rosse);
}
