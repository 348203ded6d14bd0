// The kind a drawing is calculated as is decided once, before any of its texts is checked. A
// generic drawing whose texts are drainage users is a drainage network, and its drainage
// defaults (TPEN=, TTAB=) are read as such; a header word of another medium keeps its kind,
// and a drainage user text in it is refused as a command of another network while the rest of
// the network is calculated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "support/esempi_modificati.h"

using namespace idraven;

namespace {

using test::che_contengono;
using test::sostituisci;

class TipoReteDeciso : public test::calcolo_esempi {};

// Header word x drainage user texts, stray (one text far from the network) or real (every user
// of the drainage example). Before: the generic drainage drawing logged TPEN=/TTAB= as two
// counted errors, checked under the generic kind; a stray US= turned a gas or compressed-air
// network into drainage, refused as a drainage ring or sized without a user of its own.
TEST_F(TipoReteDeciso, TipoSceltoErroriEVerdetto) {
    const std::string sparso = "5000,5000,US=2";
    struct caso {
        const char* nome;
        std::string testo;
        std::uint8_t tipo;                  // the kind calculated
        std::vector<std::string> rosse;     // red lines expected, each once
        int errori;                         // counted errors
        const char* verdetto;               // the last red line
    };
    const std::string fognature = esempio("fognature_2.rete");
    const caso casi[] = {
        {"scarichi", fognature, 12, {}, 0, nullptr},
        {"generico con utenze di scarico",
         sostituisci(fognature, "SCARICHI\n", "GENERICO\n"),
         12,
         {"@[  3] linea    1 US=4.9: rete generica calcolata come fognature"},
         1,
         "@calcolo eseguito con 1 errori registrati: vedi report errori"},
        {"gas con US= sparso", con_testo("esempio_gas_bassa_pressione.rete", sparso), 1,
         {"@[ 32] US=2 ignorato: comando di rete fognature in rete gas"}, 1, nullptr},
        {"aria compressa con US= sparso", con_testo("esempio_ariacompressa.rete", sparso), 99,
         {"@[ 15] US=2 ignorato: comando di rete fognature in rete aria compressa"}, 1, nullptr},
        {"idrosanitaria con US= sparso", con_testo("esempio_idro.rete", sparso), 2,
         {"@[ 71] US=2 ignorato: comando di rete fognature in rete idrosanitaria"}, 1, nullptr},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola(c.testo);
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_EQ(dati_generali.tipo_rete, c.tipo);
        for (const std::string& r : c.rosse) EXPECT_EQ(che_contengono(rosse, r).size(), 1u) << r;
        // the drainage defaults are never refused in a drawing calculated as drainage
        EXPECT_EQ(che_contengono(rosse, "solo in scarichi").size(), 0u);
        EXPECT_EQ(num_log_errori, c.errori) << testing::PrintToString(rosse);
        EXPECT_EQ(che_contengono(rosse, "calcolo non eseguito"), std::vector<std::string>{});
        if (c.verdetto != nullptr) {
            ASSERT_FALSE(rosse.empty());
            EXPECT_EQ(rosse.back(), c.verdetto);
        }
        if (c.tipo != 12) {
            // the network of the header is calculated, its verdict counting the refused text
            EXPECT_EQ(che_contengono(righe, "Esame utenze scarichi").size(), 0u);
            EXPECT_FALSE(che_contengono(righe, "Iterazioni del calcolo iterativo").empty() &&
                         che_contengono(righe, "calcolo eseguito").empty())
                << testing::PrintToString(rosse);
            EXPECT_TRUE(che_contengono(righe, "%Il calcolo iterativo è OK").empty());
        }
    }
}

// A malformed drainage text is named and the calculation says it stopped, in every header: the
// value is refused before the analysis, never a silent stop of the path search.
TEST_F(TipoReteDeciso, TestoDiScaricoMalformatoNominato) {
    struct caso {
        const char* nome;
        std::string testo;
        const char* rossa;
    };
    const std::string generico = sostituisci(esempio("fognature_2.rete"), "SCARICHI\n", "GENERICO\n");
    const caso casi[] = {
        {"scarichi, US=abc", sostituisci(esempio("fognature_2.rete"), ",US=4.9\n", ",US=abc\n"),
         "@[  3] linea    1 manca il numero: US=ABC"},
        {"generico, TPEN=x", sostituisci(generico, ",TPEN=1\n", ",TPEN=x\n"),
         "valore non numerico o parametro non definito: TPEN=X"},
        {"generico, TTAB=9", sostituisci(generico, ",TTAB=1\n", ",TTAB=9\n"),
         "valore fuori dai limiti 0..4: TTAB=9"},
        {"gas, US=0", con_testo("esempio_gas_bassa_pressione.rete", "5000,5000,US=0"),
         "@[ 32] valore non superiore a 0: US=0"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        calcola(c.testo);
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_EQ(che_contengono(rosse, c.rossa).size(), 1u) << testing::PrintToString(rosse);
        ASSERT_FALSE(rosse.empty());
        EXPECT_EQ(rosse.back(), "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito");
        EXPECT_GE(num_log_errori, 1);
    }
}

// A generic drawing whose texts are radiators (with lockshield BIL= texts), air diffusers (with
// duct fitting DIS= texts) or drainage users is calculated as that kind, and its texts are
// checked as texts of it: the one counted line names the kind, and every figure is the one of
// the drawing under its own header word. Before: BIL= was refused as a counted error, and the
// DIS= codes were refused as missing fittings, stopping the calculation.
TEST_F(TipoReteDeciso, GenericoCalcolatoComeIlTipoDeiTesti) {
    struct caso {
        const char* file;
        const char* intestazione;
        std::uint8_t tipo;
        const char* rossa;
    };
    const caso casi[] = {
        {"a_prova_detentori.rete", "RADIATORI\n", 4,
         "FT=1200,40: rete generica calcolata come riscaldamento"},
        {"esempio_aeraulica.rete", "AERAULICA\n", 10, "BO=4,500: rete generica calcolata come aeraulica"},
        {"fognature_2.rete", "SCARICHI\n", 12, "US=4.9: rete generica calcolata come fognature"},
    };
    // the listing up to the error report, without the line naming the kind and the file's size
    const auto figure = [](const std::vector<std::string>& righe) {
        std::vector<std::string> f;
        for (const std::string& r : righe) {
            if (r.starts_with("%report errori")) break;
            if (r.find("calcolata come") == std::string::npos && !r.starts_with("data e dimensione file"))
                f.push_back(r);
        }
        while (!f.empty() && f.back().find_first_not_of('-') == std::string::npos) f.pop_back();
        return f;
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.file);
        const auto proprio = figure(calcola(esempio(c.file)));
        EXPECT_EQ(num_log_errori, 0);
        const auto righe = calcola(sostituisci(esempio(c.file), c.intestazione, "GENERICO\n"));
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_EQ(dati_generali.tipo_rete, c.tipo);
        EXPECT_EQ(num_log_errori, 1) << testing::PrintToString(rosse);
        EXPECT_EQ(che_contengono(rosse, c.rossa).size(), 1u) << testing::PrintToString(rosse);
        EXPECT_EQ(che_contengono(rosse, "ignorato"), std::vector<std::string>{});
        EXPECT_EQ(che_contengono(rosse, "calcolo non eseguito"), std::vector<std::string>{});
        EXPECT_EQ(test::prima_differenza(figure(righe), proprio), "");
    }
}

}  // namespace
