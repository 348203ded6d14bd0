// Heating: the pump head the most unfavourable circuit needs is that circuit with its
// lockshield fully open, as the balancing counts it; a return drawn as a network of its own
// is refused with a hint.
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
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class CircuitoSfavorito : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    std::vector<std::string> calcola(const std::filesystem::path& file) {
        ui_->svuota();
        calcola_rete(file.string(), 1);
        return test::righe_visore_scritte();
    }
    test::ui_registrata ui_;
};

std::string riga_che_inizia(const std::vector<std::string>& righe, const std::string& inizio) {
    const auto r =
        std::find_if(righe.begin(), righe.end(), [&](const std::string& x) { return x.starts_with(inizio); });
    return r == righe.end() ? std::string() : *r;
}

// The head needed is the index circuit's loss with its lockshield fully open: the maximum the
// global balancing finds (the lockshield used to be left out: 10.08 and 14.44 kPa).
TEST_F(CircuitoSfavorito, PrevalenzaConIlDetentoreApertoDelCircuitoIndice) {
    struct caso {
        const char* file;
        const char* caduta;
    };
    for (const caso& c : {caso{"esempio_bilanciamento_bm.rete", "10.63"}, caso{"aaa_risc3.rete", "15.27"}}) {
        SCOPED_TRACE(c.file);
        const auto righe = calcola(test::cartella_eseguibile() / "esempi" / c.file);
        EXPECT_EQ(riga_che_inizia(righe, "       Massima caduta[kPa]:"),
                  std::string("       Massima caduta[kPa]: ") + c.caduta);
        EXPECT_EQ(riga_che_inizia(righe, "Bilanciamento massima prevalenza="),
                  std::string("Bilanciamento massima prevalenza= ") + c.caduta + " kPa");
        // the lockshields keep the setting of the balancing
        for (std::int32_t b = 1; b <= num_rami; ++b) {
            if (rami[b].detentore > 0) {
                EXPECT_GT(rami[b].posizione_detentore, 0) << b;
            }
        }
    }
}

// Return pipes drawn beside the supply, with a radiator at their end: a part with an inlet of
// its own, refused by its branches, and a line says that the return is not drawn.
TEST_F(CircuitoSfavorito, RitornoDisegnatoRifiutatoConUnSuggerimento) {
    std::ifstream f(test::cartella_eseguibile() / "esempi" / "esempio_radiatori.rete", std::ios::binary);
    std::string testo{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    const auto sostituisci = [&](const std::string& da, const std::string& a) {
        const auto p = testo.find(da);
        ASSERT_NE(p, std::string::npos) << da;
        testo.replace(p, da.size(), a);
    };
    sostituisci("rami=12\ntesti=29", "rami=14\ntesti=32");
    sostituisci("ramo=600,300,600,180\n", "ramo=600,300,600,180\nramo=0,800,200,800\nramo=200,800,400,800\n");
    sostituisci("testo=-30,482,@0\n",
                "testo=-30,482,@0\ntesto=90,786,3\ntesto=290,786,5\ntesto=416,816,FT=500,40\n");
    test::cartella_temporanea cartella;
    cartella.scrivi("ritorno.rete", testo);
    const auto righe = calcola(cartella / "ritorno.rete");
    const auto rossa = std::find_if(righe.begin(), righe.end(), [](const std::string& r) {
        return r.starts_with("@parte staccata con un suo ingresso, rami ");
    });
    ASSERT_NE(rossa, righe.end()) << testing::PrintToString(test::righe_rosse_scritte());
    EXPECT_EQ(*(rossa + 1), "riscaldamento: il ritorno non si disegna, il calcolo lo conta come la mandata");
    EXPECT_FALSE(std::count(righe.begin(), righe.end(), "%Il calcolo iterativo è OK"));
}

}  // namespace
