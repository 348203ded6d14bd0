// The values of a command are split at "," alone, by the check and by every reader: a text
// with ";" among its values is refused by the check with its red line, on shipped examples
// of the kinds whose users are read from texts, and nothing is calculated as if it were "OK".
// A second user text at a node that holds a user is refused and the first user kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class CampiValori : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    std::vector<std::string> calcola(const std::string& testo) {
        cartella_.scrivi("prova.rete", testo);
        ui_->svuota();
        calcola_rete((cartella_ / "prova.rete").string(), 1);
        return test::righe_visore_scritte();
    }

    static std::string esempio(const char* nome) {
        std::ifstream f(test::cartella_eseguibile() / "esempi" / nome, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    // The example with one more drawing text after its last one.
    static std::string con_testo(const char* nome, const std::string& testo) {
        std::string s = esempio(nome);
        const auto n = s.find("\ntesti=") + 7;
        const auto fine_n = s.find('\n', n);
        s.replace(n, fine_n - n, std::to_string(std::stoi(s.substr(n, fine_n - n)) + 1));
        const auto fine = s.find('\n', s.rfind("\ntesto=") + 1) + 1;
        s.insert(fine, "testo=" + testo + "\n");
        return s;
    }

    // The example with one of its file lines replaced.
    static std::string con_sostituzione(const char* nome, const std::string& da, const std::string& a) {
        std::string s = esempio(nome);
        const auto i = s.find("\n" + da + "\n");
        EXPECT_NE(i, std::string::npos) << da;
        if (i != std::string::npos) s.replace(i + 1, da.size(), a);
        return s;
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

const char* const non_eseguito = "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito";

}  // namespace

// ";" typed where "," separates two values: the check refuses the text with a red line naming
// it, the calculation is not run, and nothing reads the values another way.
TEST_F(CampiValori, PuntoEVirgolaTraIValoriRifiutatoDalControllo) {
    struct caso {
        const char* esempio;
        const char* riga;   // a text line of the example, or empty to add the text
        const char* testo;  // with ";" between its values
    };
    const caso casi[] = {
        {"irrigazione.rete", "testo=816,116,IRR=18,0", "IRR=18;0"},
        {"antincendio_verifica_tubi.rete", "testo=286,216,IDR=10,5.7", "IDR=10;5.7"},
        {"sprinkler_semplice.rete", "testo=316,266,SPR=22,4", "SPR=22;4"},
        {"bloccato1.rete", "testo=816,316,QH=20,35", "QH=20;35"},
        {"esempio_acquedotti.rete", "testo=1316,516,FAM=35,80", "FAM=35;80"},
        {"acquedotto3.rete", "testo=316,116,SER=10,128,150", "SER=10;128,150"},
        {"aaa_risc1.rete", "testo=216,304,FT=1300,40", "FT=1300;40"},
        {"aaa_risc1.rete", "testo=90,516,P=1", "P=1;85V"},            // the pump's speed
        {"antincendio_1.rete", "", "DIM=32;40"},                      // the group diameters
        {"irrigazione.rete", "testo=816,116,IRR=18,0", "IRR=18,0;"},  // a ";" closing the values
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const std::string riga = c.riga;
        const auto righe =
            riga.empty()
                ? calcola(con_testo(c.esempio, "0,-300," + std::string(c.testo)))
                : calcola(con_sostituzione(c.esempio, riga,
                                           riga.substr(0, riga.rfind(',', riga.find('=', 6)) + 1) + c.testo));
        const std::string motivo = "separatore non valido (usare la virgola): " + std::string(c.testo);
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_TRUE(std::any_of(rosse.begin(), rosse.end(), [&](const std::string& r) {
            return r.starts_with("@[") && r.ends_with(motivo);
        })) << testing::PrintToString(rosse);
        EXPECT_TRUE(contiene(righe, non_eseguito));
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    }
}

// A flow user typed at the node of a families user: the families are kept, the flow user is
// refused with a counted line, and the verdict is not "OK".
TEST_F(CampiValori, SecondaUtenzaNelloStessoNodoRifiutata) {
    const auto senza = calcola(esempio("esempio_acquedotti.rete"));
    ASSERT_TRUE(contiene(senza, "famiglie totali=  130"));
    const auto errori = num_log_errori;

    const auto righe = calcola(con_testo("esempio_acquedotti.rete", "1316,546,QH=3.5,50.3"));
    EXPECT_TRUE(contiene(righe, "famiglie totali=  130"));
    EXPECT_TRUE(contiene(righe, "@[ 18] utenza QH=3.5,50.3 ignorata: nodo 8 con un'altra utenza"));
    EXPECT_EQ(num_log_errori, errori + 1);
    EXPECT_FALSE(std::any_of(righe.begin(), righe.end(),
                             [](const std::string& r) { return r.starts_with("ripetuta utenza="); }));
}
