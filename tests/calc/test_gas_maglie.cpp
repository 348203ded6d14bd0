// Gas networks closed in a loop: the gas calculation carries the loads' flows path by path
// from the supply at either pressure, so a loop is refused by its branches before anything
// is calculated, instead of leaving out the users whose end branch the loop took and
// passing every path.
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
#include "calcolo_testo.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

using test::che_contengono;
using test::leggi_esempio;
using test::sostituisci;

// The low-pressure example (three flats, a boiler and a hob each, one riser) with one more
// line and its length text.
std::string bassa_pressione_con(const std::string& linea, const std::string& lunghezza) {
    std::string t = leggi_esempio("esempio_gas_bassa_pressione.rete");
    t = sostituisci(t, "rami=13\ntesti=31", "rami=14\ntesti=32");
    t = sostituisci(t, "ramo=400,150,400,70\n", "ramo=400,150,400,70\n" + linea + "\n");
    t = sostituisci(t, "testo=416,86,N=8\n", "testo=416,86,N=8\n" + lunghezza + "\n");
    return t;
}

class GasMaglie : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    std::vector<std::string> calcola_testo(const std::string& testo, bool batch = false) {
        return test::calcola_testo(cartella_, ui_, testo, batch);
    }
    // The project refused before anything is calculated, run direct and batch: `attesa` its one
    // red line and its one logged error, no user left out, no path passed, no bill.
    void rifiutata(const std::string& testo, const std::string& attesa) {
        for (const bool batch : {false, true}) {
            SCOPED_TRACE(batch ? "batch" : "diretto");
            const auto righe = calcola_testo(testo, batch);
            if (batch) {
                EXPECT_EQ(che_contengono(righe, attesa), std::vector<std::string>{"$[  1] " + attesa});
            } else {
                EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{"@" + attesa});
            }
            EXPECT_EQ(num_log_errori, 1);
            EXPECT_EQ(log_errori[1].str(), attesa);
            EXPECT_EQ(che_contengono(righe, "esclusa dal calcolo"), std::vector<std::string>{});
            EXPECT_EQ(che_contengono(righe, "Verificato"), std::vector<std::string>{});
            EXPECT_EQ(che_contengono(righe, "Computi"), std::vector<std::string>{});
        }
    }
    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

// Lines numbered in the drawn order: 3 riser 1st-2nd floor, 4 riser 2nd-3rd floor, 5 and 6
// the 1st floor's line to its boiler, 8 and 9 the 2nd floor's, 11 and 12 the 3rd floor's, 14
// the new one. A line joining two boilers took their end branches (both boilers "esclusa dal
// calcolo"), a diagonal between two junctions split no flow: every path was "Verificato"
// either way. Every branch is named while the line, batch prefix "$[  1] " included, fits 80
// columns; a longer ring is cut with " ..." within them.
TEST_F(GasMaglie, BassaPressioneConMagliaRifiutataNominandoLaMaglia) {
    struct caso {
        const char* nome;
        std::string linea, lunghezza, rami;
    };
    const caso casi[] = {
        {"fra due caldaie", "ramo=600,450,600,300", "testo=610,375,3", " 3 5 6 8 9 14"},
        {"fra due incroci", "ramo=400,450,200,300", "testo=300,390,4", " 3 5 14"},
        {"fra la prima e la terza caldaia", "ramo=600,450,600,150", "testo=610,300,6", " 3 4 5 6 11 ..."},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string attesa = "gas bassa pressione con maglia, rami" + c.rami + ": calcolo non eseguito";
        EXPECT_LE(attesa.size() + 7, 80u);
        rifiutata(bassa_pressione_con(c.linea, c.lunghezza), attesa);
    }
}

// A second inlet, at low pressure as at medium: a supply line joining the riser at the 2nd
// floor's junction, or one ending at the 3rd floor's boiler. The split between the inlets is
// not calculated: refused, naming each inlet by its first branch (it used to halve the load
// between them whatever the pipes, or leave the boiler out, and pass every path).
TEST_F(GasMaglie, BassaPressioneConDueIngressiRifiutataNominandoGliIngressi) {
    struct caso {
        const char* nome;
        std::string linea, lunghezza;
    };
    const caso casi[] = {
        {"a un incrocio", "ramo=0,300,200,300", "testo=100,310,6"},
        {"a una caldaia", "ramo=800,150,600,150", "testo=700,160,6"},
    };
    const std::string attesa = "gas bassa pressione con 2 ingressi, rami 1 14: calcolo non eseguito";
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        rifiutata(bassa_pressione_con(c.linea, c.lunghezza), attesa);
    }
}

// The same example without the extra line is a tree: calculated, every path passes, no red line.
TEST_F(GasMaglie, BassaPressioneAdAlberoCalcolata) {
    const auto righe = calcola_testo(leggi_esempio("esempio_gas_bassa_pressione.rete"));
    EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});
    EXPECT_EQ(che_contengono(righe, "Non verificato"), std::vector<std::string>{});
    EXPECT_EQ(che_contengono(righe, "  Verificato").size(), 6u);
}

}  // namespace
