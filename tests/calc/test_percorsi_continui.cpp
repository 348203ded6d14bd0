// Paths that do not follow their branches: a ring fed by three inlets, two of them meeting at a
// node from which a bare pipe hangs, gave the paths of the second and third inlet a branch that
// does not touch the one before; their corrections broke continuity at that node (23.2 m3/h in,
// nothing out) and the run still ended "OK". A broken path is a counted red line naming it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tabulato.h"
#include "calcolo_testo.h"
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

TEST_F(PercorsiContinui, PercorsoSpezzatoNonFinisceOK) {
    struct caso {
        const char* nome;
        std::string testo;
    };
    const std::vector<caso> casi = {
        {"tubo cieco", rete_tre_ingressi()},
        {"utenza chiusa al capo", rete_tre_ingressi("testo=-584,784,QH=1,200")},
        {"serbatoio al capo", rete_tre_ingressi("testo=-584,784,SER=13,130,0")},
        {"pompa sul tubo", rete_tre_ingressi("testo=-588,1000,P=30")},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola_testo(c.testo);
        EXPECT_TRUE(contiene(righe, " non continuo: "));
        EXPECT_GT(verifiche_fallite, 0);
        EXPECT_FALSE(contiene(righe, "Il calcolo iterativo è OK"));
    }
}

// The same ring without the bare pipe: every path follows its branches and the run is OK.
TEST_F(PercorsiContinui, SenzaTuboCiecoNessunaRiga) {
    const auto righe = calcola_testo(rete_tre_ingressi("", false));
    EXPECT_FALSE(contiene(righe, " non continuo: "));
    EXPECT_TRUE(contiene(righe, "%Il calcolo iterativo è OK"));
}

}  // namespace
