// The design summary names the general data's supply head only when an inlet of the
// calculation runs at it, and says that it is the general data's: where every inlet has a head
// of its own (its H=, or the tank a pump lifts from) the per-inlet lines give the heads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "calc/driver/calcola_rete.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class RiepilogoCaricoGenerale : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    // The example, with `da` replaced by `a` when given, calculated; its listing.
    std::vector<std::string> calcola(const char* esempio, const std::string& da = {},
                                     const std::string& a = {}) {
        std::ifstream f(test::cartella_eseguibile() / "esempi" / esempio, std::ios::binary);
        std::string testo{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        if (!da.empty()) {
            const auto p = testo.find(da);
            EXPECT_NE(p, std::string::npos) << da;
            if (p != std::string::npos) testo.replace(p, da.size(), a);
        }
        cartella_.scrivi("prova.rete", testo);
        ui_->svuota();
        calcola_rete((cartella_ / "prova.rete").string(), 1);
        return test::righe_visore_scritte();
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

std::vector<std::string> sulla_pressione(const std::vector<std::string>& righe) {
    std::vector<std::string> r;
    for (const auto& x : righe)
        if ((x.starts_with("Pressione alimentazione") && x.find("[m") != std::string::npos) ||
            (x.starts_with("ingresso") && x.find(" carico=") != std::string::npos))
            r.push_back(x);
    return r;
}

}  // namespace

TEST_F(RiepilogoCaricoGenerale, SoloDoveUnIngressoLoUsa) {
    struct caso {
        const char* esempio;
        const char* da;
        const char* a;
        std::vector<std::string> attese;  // the summary's and the inlet's lines on the head
    };
    const caso casi[] = {
        // irrigation: H=28 on the inlet, 25 m in the general data
        {"irrigatori_semplice.rete",
         "",
         "",
         {"ingresso  1 nodo    1 carico=   28.00 m: H= del testo dell'ingresso"}},
        {"irrigatori_semplice.rete",
         ",H=28\n",
         ",NOTA\n",
         {"ingresso  1 nodo    1 carico=   25.00 m: pressione alimentazione dati generali",
          "Pressione alimentazione dati generali[mH2O] : 25.000"}},
        // irrigation from a cistern through a pump: 25 m in the general data, not used
        {"irrigazione.rete",
         "",
         "",
         {"ingresso  1 nodo    1 carico=    0.00 m: livello serbatoio, pompa in partenza"}},
        // fire fighting: H=30 on the inlet, 30 m in the general data (its PAL=30 text)
        {"esempio_albero_ramificato_2.rete",
         "",
         "",
         {"ingresso  1 nodo    1 carico=   30.00 m: H= del testo dell'ingresso"}},
        {"esempio_albero_ramificato_2.rete",
         ",H=30\n",
         ",NOTA\n",
         {"ingresso  1 nodo    1 carico=   30.00 m: pressione alimentazione dati generali",
          "Pressione alimentazione dati generali[mH2O] : 30.000"}},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::string(c.esempio) + " " + c.a);
        const auto righe = calcola(c.esempio, c.da, c.a);
        EXPECT_EQ(sulla_pressione(righe), c.attese);
        EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});
    }
}
