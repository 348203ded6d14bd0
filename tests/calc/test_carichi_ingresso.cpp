// The head each inlet is calculated from: its own "H=" text, the tank its first pump lifts
// from, or the supply head of the general data where the kind's form shows it. The listing
// names the head and where it came from; an inlet with none is refused by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "calc/sottoreti.h"
#include "components/insiemi_rete.h"
#include "components/rami_al_nodo.h"
#include "solutore_newton.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class CarichiIngresso : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    std::vector<std::string> calcola(const std::filesystem::path& file) {
        ui_->svuota();
        calcola_rete(file.string(), 1);
        return test::righe_visore_scritte();
    }

    static std::string leggi(const std::filesystem::path& file) {
        std::ifstream f(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    // The example with each (from, to) replacement made once, written as prova.rete.
    std::filesystem::path variante(const std::string& esempio,
                                   const std::vector<std::pair<std::string, std::string>>& sostituzioni) {
        std::string testo = leggi(test::cartella_eseguibile() / "esempi" / esempio);
        for (const auto& [da, a] : sostituzioni) {
            const auto p = testo.find(da);
            EXPECT_NE(p, std::string::npos) << da;
            if (p != std::string::npos) testo.replace(p, da.size(), a);
        }
        cartella_.scrivi("prova.rete", testo);
        return cartella_ / "prova.rete";
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

}  // namespace

// Both irrigation examples keep 25 m of supply head in their general data (the kind's
// default), but their water comes from a cistern through a multistage pump on the inlet
// branch: the pump lifts from the tank's level, and the flows are those of the network
// solved independently from a fixed head of 0 m at the inlet.
TEST_F(CarichiIngresso, PompaInPartenzaAspiraDalSerbatoio) {
    for (const char* esempio : {"irrigazione.rete", "irrigatori_verifica.rete"}) {
        SCOPED_TRACE(esempio);
        const auto righe = calcola(test::cartella_eseguibile() / "esempi" / esempio);
        EXPECT_DOUBLE_EQ(dati_generali.pressione_alimentazione, 25);
        ASSERT_GE(num_ingressi, 1);
        EXPECT_DOUBLE_EQ(reti_ingresso[1].piniziale, 0);
        EXPECT_TRUE(
            contiene(righe, "ingresso  1 nodo    1 carico=    0.00 m: livello serbatoio, pompa in partenza"));
        EXPECT_TRUE(contiene(righe, "%Il calcolo iterativo è OK"));
        EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});

        // irrigazione waters one zone at a time: the model holds the last one alone
        if (std::string(esempio) == "irrigazione.rete") {
            EXPECT_NEAR(rami[9].portata, 0.838, 0.0005);  // its first sprinkler
            continue;
        }
        test::problema_rete problema = test::problema_dal_modello();
        ASSERT_EQ(problema.carichi_fissi.size(), 1u);
        problema.carichi_fissi[0].carico = 0;  // the tank's level
        const test::soluzione_rete s = test::risolvi_newton(problema);
        ASSERT_TRUE(s.convergente) << s.messaggio;
        for (int b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(rami[b].portata, s.portate_rami[b], 0.01) << "ramo " << b;
    }
}

// An "H=" text is its inlet's own: it is not written into the general data, and a second
// inlet without a head of its own is refused by name instead of running at the first one's.
// A generic network's form has no supply head, so a value left in its general data is
// not taken either; an irrigation network's form shows it, and there it is used and named.
TEST_F(CarichiIngresso, OgniIngressoHaIlSuoCarico) {
    // ingressipiu: six inlets, H=52 on inlet 1; inlet 2's H=50 taken away
    auto righe = calcola(variante("ingressipiu.rete", {{"testo=-480,582,H=50", "testo=-480,582,NOTA"}}));
    EXPECT_DOUBLE_EQ(dati_generali.pressione_alimentazione, 0);
    EXPECT_EQ(
        test::righe_rosse_scritte(),
        std::vector<std::string>{"@ingresso  2 nodo   10 senza H= né P alimentazione: calcolo non eseguito"});
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    EXPECT_GT(num_log_errori, 0);

    // the same with 45 m in the generic network's general data, which its form does not show
    righe = calcola(variante("ingressipiu.rete", {{"testo=-480,582,H=50", "testo=-480,582,NOTA"},
                                                  {"\n9.900\n0.0000000000000\n", "\n9.900\n45.0\n"}}));
    EXPECT_DOUBLE_EQ(dati_generali.pressione_alimentazione, 45);
    EXPECT_EQ(
        test::righe_rosse_scritte(),
        std::vector<std::string>{"@ingresso  2 nodo   10 senza H= né P alimentazione: calcolo non eseguito"});

    // irrigatori_semplice: its inlet's H=28 and the form's 25 m in the general data
    righe = calcola(test::cartella_eseguibile() / "esempi" / "irrigatori_semplice.rete");
    EXPECT_TRUE(contiene(righe, "ingresso  1 nodo    1 carico=   28.00 m: H= del testo dell'ingresso"));
    EXPECT_DOUBLE_EQ(dati_generali.pressione_alimentazione, 25);
    righe = calcola(variante("irrigatori_semplice.rete", {{",H=28\n", ",NOTA\n"}}));
    EXPECT_TRUE(
        contiene(righe, "ingresso  1 nodo    1 carico=   25.00 m: pressione alimentazione dati generali"));
    EXPECT_DOUBLE_EQ(reti_ingresso[1].piniziale, 25);
    EXPECT_TRUE(contiene(righe, "%Il calcolo iterativo è OK"));
}
