// Heating users the calculation leaves out: one on a junction takes no branch and draws nothing
// on the derivations leaving that node, so the trunk carries the users served, as their own
// powers give it; one cut off by a blocked branch is named once, with that branch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "components/nomi_utenze.h"
#include "support/esempi_modificati.h"

using namespace idraven;

namespace {

class UtenzaSenzaRamoRiscaldamento : public test::calcolo_esempi {
protected:
    // The nominal flow of branch `ramo` in the table comparing nominal and real flows.
    static double portata_nominale(const std::vector<std::string>& righe, int ramo) {
        const auto t = std::find_if(righe.begin(), righe.end(), [](const std::string& r) {
            return r.find("%Confronto portate nominali") != std::string::npos;
        });
        EXPECT_NE(t, righe.end());
        const std::string testa = (ramo < 10 ? "   " : "  ") + std::to_string(ramo) + " ";
        for (auto i = t; i != righe.end(); ++i)
            if (i->rfind(testa, 0) == 0) return std::stod(i->substr(testa.size()));
        ADD_FAILURE() << "ramo " << ramo;
        return -1;
    }

    // The logged errors, each with its runs of blanks made one.
    static std::vector<std::string> errori() {
        std::vector<std::string> r;
        for (int j = 1; j <= num_log_errori; ++j) r.push_back(spazi_singoli(log_errori[j].str()));
        return r;
    }

    static int righe_con(const std::vector<std::string>& righe, const std::string& testo) {
        return static_cast<int>(std::count_if(righe.begin(), righe.end(), [&](const std::string& r) {
            return r.find(testo) != std::string::npos;
        }));
    }
};

// The example's six radiators: 1500, 900, 1100, 1000, 800 and 700 W with a 10 K drop, at
// 1163 W per m3/h and K.
constexpr double trunk_servite = (1500.0 + 900 + 1100 + 1000 + 800 + 700) / (10 * 1163.0);

TEST_F(UtenzaSenzaRamoRiscaldamento, SulNodoDiDueDerivazioniNonPesaSulTronco) {
    // the first text on the junction of two derivations, the second on the distribution
    for (const char* punto : {"560,516", "300,516"}) {
        SCOPED_TRACE(punto);
        const auto righe = calcola(con_testo("esempio_radiatori.rete", std::string(punto) + ",FT=500,40"));
        EXPECT_NEAR(portata_nominale(righe, 1), trunk_servite, 0.0005);
        EXPECT_EQ(righe_con(righe, "senza ramo: esclusa dal calcolo"), 2);  // red line and report
        // the users after it on the same derivation keep their supply water
        EXPECT_EQ(righe_con(righe, "senza resa"), 0);
        EXPECT_EQ(righe_con(righe, "con 1 errori registrati"), 1);
    }
}

// One red line per user cut off, naming the blocked branch, and no "senza resa" for it.
TEST_F(UtenzaSenzaRamoRiscaldamento, TagliataUnaRigaSola) {
    struct caso {
        const char* esempio;
        std::vector<std::int32_t> tagliate;
    };
    for (const caso& c : {caso{"esempio_radiatori.rete", {1}}, caso{"esempio_fancoil.rete", {1}},
                          caso{"esempio_monotubo.rete", {1, 2, 3, 4}}}) {
        SCOPED_TRACE(c.esempio);
        studio_corrente = tparametri{};
        studio_corrente.in_studio = 1;
        studio_corrente.ramo_bloccato = 5;
        const auto righe = calcola(esempio(c.esempio));
        studio_corrente = tparametri{};
        ramo_bloccato_studio = 0;
        const auto e = errori();
        EXPECT_EQ(righe_con(e, "senza resa"), 0);
        EXPECT_EQ(righe_con(e, "isolata dal ramo bloccato 5, non alimentata"),
                  static_cast<int>(c.tagliate.size()));
        for (const std::int32_t u : c.tagliate)
            EXPECT_EQ(righe_con(e, spazi_singoli(nome_utenza(u)) + ":"), 1) << u;
        EXPECT_EQ(righe_con(righe, "%Il calcolo iterativo è OK"), 0);
    }
}

}  // namespace
