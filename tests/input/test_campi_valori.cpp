// The values of a command are split at "," alone, by the check and by every reader: a text
// with ";" among its values is refused by the check with its red line, on shipped examples
// of the kinds whose users are read from texts, and nothing is calculated as if it were "OK".
// Two user texts at one node: the later user is kept and the earlier text named and counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "support/esempi_modificati.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class CampiValori : public test::calcolo_esempi {};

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
        const std::string motivo = "separatore ';' non valido tra i valori: " + std::string(c.testo);
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_TRUE(std::any_of(rosse.begin(), rosse.end(), [&](const std::string& r) {
            return r.starts_with("@[") && r.ends_with(motivo);
        })) << testing::PrintToString(rosse);
        EXPECT_TRUE(contiene(righe, non_eseguito));
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    }
}

// Two users at one node and branch, whichever examiners read them: the later one is kept, so
// the network is calculated as with the later text alone in place of the earlier, and the
// earlier text is named in one more counted red line; the verdict is not "OK".
TEST_F(CampiValori, UtenzaRipetutaNelNodoNominataEContata) {
    struct caso {
        const char* esempio;
        const char* prima;  // a text line of the example
        const char* dopo;   // a text added after the last one, at the same node
        const char* rossa;  // the red line naming the earlier user
    };
    const caso casi[] = {
        {"esempio_acquedotti.rete", "testo=1316,516,FAM=35,80", "1316,546,QH=3.5,50.3",
         "utenza FAM=35,80 ignorata: nodo 8 con un'altra utenza"},
        {"irrigazione.rete", "testo=816,116,IRR=18,0", "816,146,IRR=1,0",
         "utenza IRR=18,0 ignorata: nodo 5 con un'altra utenza"},
        {"irrigazione.rete", "testo=816,116,IRR=18,0", "816,146,QH=2,0",
         "utenza IRR=18,0 ignorata: nodo 5 con un'altra utenza"},
        {"acquedotto3.rete", "testo=316,116,SER=10,128,150", "316,146,QH=2,30",
         "utenza SER=10,128,150 ignorata: nodo 7 con un'altra utenza"},
    };
    const auto portata_rete = [](const std::vector<std::string>& righe) {
        const auto i = std::find_if(righe.begin(), righe.end(), [](const std::string& r) {
            return r.starts_with("portata nominale rete con le utenze tutte attive=");
        });
        return i == righe.end() ? std::string() : *i;
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.dopo);
        const auto sola = calcola(con_sostituzione(c.esempio, c.prima, "testo=" + std::string(c.dopo)));
        const auto errori_sola = num_log_errori;
        ASSERT_FALSE(portata_rete(sola).empty());

        const auto righe = calcola(con_testo(c.esempio, c.dopo));
        EXPECT_EQ(portata_rete(righe), portata_rete(sola));
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_EQ(std::count_if(rosse.begin(), rosse.end(),
                                [&](const std::string& r) { return r.find(c.rossa) != std::string::npos; }),
                  1)
            << testing::PrintToString(rosse);
        EXPECT_EQ(num_log_errori, errori_sola + 1);
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    }
}
