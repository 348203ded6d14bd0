// Paths that follow their branches: a ring fed by three inlets, two of them meeting at a node
// from which a bare pipe hangs. The sub-network of the ring, found again from the second inlet,
// kept the nodes the first inlet had found: the ring node where the two inlets come in was not
// among them, so the paths of the second and third inlet got a branch that does not touch the
// one before, and their corrections broke continuity at that node (23.2 m3/h in, nothing out).
// Now the flows are the Newton solver's; a path that still breaks is a counted red line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/percorsi.h"
#include "calcolo_testo.h"
#include "solutore_newton.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

// The shipped ring of four loops with users in place of its two tanks, inlet 1 at its corner;
// inlets 2 and 3 meet at node 13, joined to the ring by branch 16, and a bare pipe (branch 19)
// hangs from node 13. `testo` is one text more, at the bare pipe's free end; without `tubo`
// the bare pipe is not drawn.
std::string rete_tre_ingressi(const std::string& testo = "", bool tubo = true) {
    std::vector<std::string> linee = {"ramo=0,1200,-600,1200", "ramo=-900,1200,-600,1200",
                                      "ramo=-600,1800,-600,1200"};
    std::vector<std::string> scritte = {"testo=-288,1186,300", "testo=-738,1186,200", "testo=-588,1486,200"};
    if (tubo) {
        linee.push_back("ramo=-600,1200,-600,800");
        scritte.push_back("testo=-588,986,200");
    }
    scritte.insert(scritte.end(), {"testo=-930,1182,H=106", "testo=-630,1782,H=106"});
    if (!testo.empty()) scritte.push_back(testo);
    std::string t = test::leggi_esempio("anello_senza_uscite.rete");
    t = test::sostituisci(t, "SER=13,82,0", "QH=13,80");
    t = test::sostituisci(t, "SER=16,76,0", "QH=5,80");
    t = test::sostituisci(
        t, "rami=15\ntesti=18",
        "rami=" + std::to_string(15 + linee.size()) + "\ntesti=" + std::to_string(18 + scritte.size()));
    // the new lines after the last "ramo=", the new texts after the last "testo="
    const auto inserisci = [&t](const std::string& chiave, const std::vector<std::string>& righe) {
        std::string blocco;
        for (const auto& r : righe) blocco += r + "\n";
        t.insert(t.find('\n', t.rfind("\n" + chiave) + 1) + 1, blocco);
    };
    inserisci("ramo=", linee);
    inserisci("testo=", scritte);
    return t;
}

bool contiene(const std::vector<std::string>& righe, const std::string& testo) {
    return !test::che_contengono(righe, testo).empty();
}

class PercorsiContinui : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    std::vector<std::string> calcola_testo(const std::string& testo) {
        return test::calcola_testo(cartella_, ui_, testo);
    }
    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

// Tolerance 0.001 m3/h: the listing shows flows to three decimals. The solver models each
// variant: the user at 200 m is an outlet open to the air that the 106 m inlets cannot open
// (the verdict says so), the tank at 130 m an outlet that feeds the ring, the pump a
// head on a pipe that carries nothing.
TEST_F(PercorsiContinui, TreIngressiComeNewton) {
    struct caso {
        const char* nome;
        std::string testo;
        const char* verdetto;
    };
    const char* ok = "%Il calcolo iterativo è OK";
    const std::vector<caso> casi = {
        {"tubo cieco", rete_tre_ingressi(), ok},
        {"utenza chiusa al capo", rete_tre_ingressi("testo=-584,784,QH=1,200"),
         "@Il calcolo converge ma la rete non serve tutte le utenze (1 non servite)"},
        {"serbatoio al capo", rete_tre_ingressi("testo=-584,784,SER=13,130,0"), ok},
        {"pompa sul tubo", rete_tre_ingressi("testo=-588,1000,P=30"), ok},
        {"senza tubo cieco", rete_tre_ingressi("", false), ok},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola_testo(c.testo);
        ASSERT_GT(num_rami, 0);
        test::confronta_con_newton(true);
        EXPECT_FALSE(contiene(righe, " non continuo: "));
        EXPECT_TRUE(contiene(righe, c.verdetto));
    }
}

// A path broken after a sound run: a branch that does not touch the one before, and a loop
// that does not come back to its start, are each one counted red line naming the path.
TEST_F(PercorsiContinui, PercorsoSpezzatoSegnalato) {
    calcola_testo(rete_tre_ingressi());
    ASSERT_FALSE(contiene(test::righe_visore_scritte(), " non continuo: "));
    std::int32_t aperto = 0, chiuso = 0;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        if (percorsi[p].num_rami < 3) continue;
        if (percorsi[p].chiuso == 0 && aperto == 0) aperto = p;
        if (percorsi[p].chiuso == 1 && chiuso == 0) chiuso = p;
    }
    ASSERT_GT(aperto, 0);
    ASSERT_GT(chiuso, 0);
    // the open path loses its second branch; the loop its last one
    tpercorso& a = percorsi[aperto];
    const std::int32_t tolto = a.rami[2];
    for (int k = 2; k < a.num_rami; ++k) a.rami[k] = a.rami[k + 1];
    a.rami[a.num_rami--] = 0;
    tpercorso& m = percorsi[chiuso];
    m.rami[m.num_rami--] = 0;
    const int prima = verifiche_fallite;
    segnala_percorsi_non_continui();
    EXPECT_EQ(verifiche_fallite, prima + 2);
    const auto righe = test::che_contengono(test::righe_visore_scritte(), " non continuo: ");
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_NE(righe[0].find("percorso" + str_intero(aperto, 5) + " non continuo: il ramo"), std::string::npos)
        << righe[0] << " (tolto il ramo " << tolto << ")";
    EXPECT_NE(righe[1].find("percorso" + str_intero(chiuso, 5) + " non continuo: la maglia non si chiude"),
              std::string::npos)
        << righe[1];
}

}  // namespace
