// The default pipe of the "TDEF=" texts within one specific pass: read once, it gives the
// branches the pipes a full look at every text would give, also to branches added meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "components/tubazioni.h"
#include "input/analisi_testi.h"
#include "input/assegnazioni_rami.h"
#include "input/comandi_gruppi.h"
#include "input/disegno.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class TuboDefaultPassata : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        tubo_base_diametri = 201;  // D20 201, D25 202, D32 203
    }

    // A pass over the texts: before the text of each step, the step's branch gets its own
    // pipe (0: none) and a new branch without a pipe may be added.
    static std::vector<int> passata(const std::vector<std::string>& testi_passata, bool una_lettura) {
        test::progetto_pulito_da_capo();
        num_rami = 6;
        rami[2].tubazione = 150;
        rami[5].tubazione = -3;  // not a valid pipe: it counts as none
        for (const auto& t : testi_passata) {
            ++num_testi;
            testi[num_testi] = t;
        }
        const passata_tubo_default tubo_default(una_lettura);
        for (int n = 1; n <= num_testi; ++n) {
            if (n == 2) assegna_tubazione_ramo(4, 160);
            if (n == 3) {
                ++num_rami;
                azzera_ramo(num_rami);
            }
            applica_tubo_default();
        }
        std::vector<int> r;
        for (int b = 1; b <= num_rami; ++b) r.push_back(rami[b].tubazione);
        return r;
    }
};

TEST_F(TuboDefaultPassata, ComeUnaLetturaCompletaPerOgniTesto) {
    const std::vector<std::vector<std::string>> casi = {
        {"TDEF=D25", "L=3", "UC=2"},                // one default
        {"L=3", "tdef=d32", "TDEF=D20", "X"},       // lower case; the first valid one holds
        {"TDEF=XX", "L=3", "UC=2"},                 // no diameter: no pipe anywhere
        {"TL=4", "L=3", "UC=2"},                    // no TDEF text at all
        {"TDEF=0", "L=2", "TDEF=D25", "TDEF=D32"},  // an invalid one before valid ones
    };
    for (const auto& testi_caso : casi) {
        const auto completa = passata(testi_caso, false);
        EXPECT_EQ(passata(testi_caso, true), completa) << testi_caso[0] << " " << testi_caso[1];
    }
    EXPECT_EQ(passata(casi[0], true), (std::vector<int>{202, 150, 202, 160, 202, 202, 202}));
    EXPECT_EQ(passata(casi[2], true), (std::vector<int>{0, 150, 0, 160, -3, 0, 0}));
}

}  // namespace
