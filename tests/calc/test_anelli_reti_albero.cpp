// The kinds whose flows are the users' loads summed towards the supply (sanitary, drainage,
// air ducts, gas) calculate no split around a loop: a looped drawing is refused by its first
// loop's branches before anything is calculated. A user placed away from a terminal node is
// ignored with a counted red line in each of them, and its load goes nowhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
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

// An example with lines and texts added after its last line and last text, counts updated.
struct aggiunte {
    const char* esempio;
    int rami, testi;
    std::vector<std::string> linee, scritte;
};

std::string con_aggiunte(const aggiunte& a) {
    std::string t = leggi_esempio(a.esempio);
    const std::string prima = "rami=" + std::to_string(a.rami) + "\ntesti=" + std::to_string(a.testi);
    const std::string dopo = "rami=" + std::to_string(a.rami + static_cast<int>(a.linee.size())) +
                             "\ntesti=" + std::to_string(a.testi + static_cast<int>(a.scritte.size()));
    EXPECT_NE(t.find(prima), std::string::npos) << a.esempio;
    t = sostituisci(t, prima, dopo);
    // the new lines go after the last "ramo=", the new texts after the last "testo="
    const auto dopo_ultima = [&t](const std::string& chiave) {
        const auto p = t.rfind("\n" + chiave);
        return t.find('\n', p + 1) + 1;
    };
    std::string linee;
    for (const auto& l : a.linee) linee += l + "\n";
    t.insert(dopo_ultima("ramo="), linee);
    std::string scritte;
    for (const auto& s : a.scritte) scritte += s + "\n";
    t.insert(dopo_ultima("testo="), scritte);
    return t;
}

class RetiAdAlbero : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    std::vector<std::string> calcola_testo(const std::string& testo, bool batch = false) {
        return test::calcola_testo(cartella_, ui_, testo, batch);
    }
    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

// Branches in drawn order; each loop checked on the drawing by hand: drainage 8 9 12 13 17 18
// 19 21, air 2 3 4 15 and 2 3 6 9 12 15 16 17 18, sanitary 3 4 7 9 12 13 14 17 19 32, named
// while they fit the listing and the batch summary.
// fognature_2 with a pipe from the first stack's 2nd-floor node to the second's 2nd-floor
// appliance node: the second stack's load went into the pipe and was lost (branch 13 0.00, the
// outfall 36.5 of 43.8 discharge units), with no message. Air: a duct closing a ring from the
// fan's branch to the first supply diffuser (the fan sized for 3500 of 4000 m3/h), and a ring
// of four ducts between the fan's junction and the last one (0.00 in every ring duct). Both
// passed "OK". Sanitary: a pipe between two junctions gave branches -1 and -2 load units and
// two users "senza ramo".
TEST_F(RetiAdAlbero, MagliaRifiutataNominandoISuoiRami) {
    struct caso {
        const char* nome;
        aggiunte a;
        std::string attesa;
    };
    const caso casi[] = {
        {"scarico",
         {"fognature_2.rete", 20, 34, {"ramo=0,400,300,400"}, {"testo=150,412,30"}},
         "rete di scarico con maglia, rami 8 9 12 13 17 ...: calcolo non eseguito"},
        {"aria, anello alla bocchetta",
         {"esempio_aeraulica.rete", 14, 31, {"ramo=200,300,500,350"}, {"testo=350,340,4"}},
         "rete aeraulica con maglia, rami 2 3 4 15: calcolo non eseguito"},
        {"aria, anello di quattro canali",
         {"esempio_aeraulica.rete",
          14,
          31,
          {"ramo=200,300,200,100", "ramo=200,100,1550,100", "ramo=1550,100,1550,500",
           "ramo=1550,500,1400,500"},
          {"testo=188,200,2", "testo=875,88,13", "testo=1562,300,4", "testo=1475,512,1.5"}},
         "rete aeraulica con maglia, rami 2 3 6 9 12 15 ...: calcolo non eseguito"},
        {"idrosanitaria",
         {"esempio_idro.rete", 31, 70, {"ramo=900,600,900,400"}, {"testo=912,500,3"}},
         "rete idrosanitaria con maglia, rami 3 4 7 9 12 ...: calcolo non eseguito"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string testo = con_aggiunte(c.a);
        for (const bool batch : {false, true}) {
            SCOPED_TRACE(batch ? "batch" : "diretto");
            const auto righe = calcola_testo(testo, batch);
            // the loop is the last word; users its end nodes took are named before it
            if (batch) {
                EXPECT_EQ(che_contengono(righe, c.attesa).size(), 1u);
                EXPECT_EQ(che_contengono(righe, "] " + c.attesa).size(), 1u);
            } else {
                const auto rosse = test::righe_rosse_scritte();
                ASSERT_FALSE(rosse.empty());
                EXPECT_EQ(rosse.back(), "@" + c.attesa);
                EXPECT_EQ(che_contengono(rosse, "con maglia").size(), 1u);
                EXPECT_EQ(che_contengono(righe, "si calcola ad albero").size(), 1u);
            }
            ASSERT_GE(num_log_errori, 1);
            EXPECT_EQ(log_errori[num_log_errori].str(), c.attesa);
            EXPECT_EQ(che_contengono(righe, "Computi"), std::vector<std::string>{});
            EXPECT_EQ(che_contengono(righe, "calcolo iterativo"), std::vector<std::string>{});
            EXPECT_EQ(che_contengono(righe, "esclusa dal calcolo"), std::vector<std::string>{});
        }
    }
}

// The drainage ring above in a generic file: the US= texts make it drainage in the analysis,
// after the ring check, so the ring's load was lost in the sizing and the ring named nowhere.
// It is refused as in a drainage file; the tree itself is still sized. (A header of another
// medium keeps its kind: its drainage texts are refused one by one.)
TEST_F(RetiAdAlbero, MagliaDiScaricoRifiutataQualunqueIntestazione) {
    const aggiunte anello{"fognature_2.rete", 20, 34, {"ramo=0,400,300,400"}, {"testo=150,412,30"}};
    const std::string attesa = "rete di scarico con maglia, rami 8 9 12 13 17 ...: calcolo non eseguito";
    for (const char* testa : {"GENERICO"}) {
        SCOPED_TRACE(testa);
        const auto intestata = [&](const std::string& t) {
            return sostituisci(t, "SCARICHI\n", std::string(testa) + "\n");
        };
        const auto righe = calcola_testo(intestata(con_aggiunte(anello)));
        const auto rosse = test::righe_rosse_scritte();
        ASSERT_FALSE(rosse.empty());
        EXPECT_EQ(rosse.back(), "@" + attesa);
        EXPECT_EQ(che_contengono(rosse, "con maglia").size(), 1u);
        // the texts that made it drainage are named above the refusal
        EXPECT_EQ(che_contengono(rosse, " calcolata come fognature").size(), 1u);
        EXPECT_EQ(che_contengono(righe, "si calcola ad albero").size(), 1u);
        EXPECT_EQ(che_contengono(righe, "Computi"), std::vector<std::string>{});
        EXPECT_EQ(che_contengono(righe, "unità di scarico"), std::vector<std::string>{});
        const auto albero = calcola_testo(intestata(leggi_esempio("fognature_2.rete")));
        EXPECT_EQ(che_contengono(albero, "con maglia"), std::vector<std::string>{});
        EXPECT_EQ(che_contengono(albero, "Esame utenze scarichi").size(), 1u);
    }
}

// A looped drawing with a stray drainage user text (US=) is judged as the kind the analysis
// settles on: a generic network with tanks or a pump is calculated, the text named as out of
// its kind; an air network's ring is the air one's; so is a gas network's, its header fixing
// the kind. A guess made before the analysis refused them all as drainage.
TEST_F(RetiAdAlbero, TestoDiScaricoSparsoNelTipoDecisoDallAnalisi) {
    const auto fissa = [](const char* nome) {
        std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / nome, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const std::string us = "testo=5000,5000,US=2";
    struct caso {
        const char* nome;
        std::string testo;
        std::string rossa;  // a red line expected
        bool calcolata;     // the iteration ran
    };
    const caso casi[] = {
        {"generica con serbatoi", fissa("serbatoi_maglie_us.rete"),
         "@[ 19] US=2 ignorato: comando di rete fognature in rete generica", true},
        {"acquedotto con pompa", fissa("acquedotto_pompa_us.rete"),
         "@[ 23] US=2 ignorato: comando di rete fognature in rete generica", true},
        {"aria",
         con_aggiunte({"esempio_aeraulica.rete", 14, 31, {"ramo=200,300,500,350"}, {"testo=350,340,4", us}}),
         "@rete aeraulica con maglia, rami 2 3 4 15: calcolo non eseguito", false},
        {"gas",
         con_aggiunte(
             {"esempio_gas_bassa_pressione.rete", 13, 31, {"ramo=600,450,600,300"}, {"testo=612,375,3", us}}),
         "@[ 33] US=2 ignorato: comando di rete fognature in rete gas", false},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_FALSE(c.testo.empty());
        const auto righe = calcola_testo(c.testo);
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_EQ(che_contengono(rosse, c.rossa).size(), 1u);
        EXPECT_EQ(che_contengono(rosse, "con maglia").size(), c.calcolata ? 0u : 1u);
        EXPECT_EQ(che_contengono(righe, "Iterazioni del calcolo iterativo").empty(), !c.calcolata);
    }
}

// Drainage user texts in a generic drawing its tank keeps generic: each is refused with its own
// red line, counted, and listed as refused in the texts table; the network is calculated
// without them.
TEST_F(RetiAdAlbero, TestiDiScaricoScartatiNominatiUnoPerUno) {
    const auto fissa = [](const char* nome) {
        std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / nome, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    std::string tre = sostituisci(fissa("serbatoi_maglie_us.rete"), "testi=19", "testi=21");
    tre = sostituisci(tre, "testo=5000,5000,US=2\n",
                      "testo=812,612,US=2\ntesto=12,612,US=3\ntesto=1612,612,US=4\n");
    struct caso {
        const char* nome;
        std::string testo;
        bool calcolata;  // the iteration ran, and the texts table is written
    };
    const caso casi[] = {
        {"generica con serbatoio, tre testi", tre, true},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // the drainage user texts of the drawing
        std::vector<std::string> testi_us;
        for (std::size_t p = c.testo.find("\ntesto="); p != std::string::npos;
             p = c.testo.find("\ntesto=", p + 1)) {
            const std::string riga = c.testo.substr(p + 1, c.testo.find('\n', p + 1) - p - 1);
            const auto us = riga.find(",US=");
            if (us != std::string::npos) testi_us.push_back(riga.substr(us + 1));
        }
        ASSERT_GE(testi_us.size(), 3u);
        const auto righe = calcola_testo(c.testo);
        const auto rosse = test::righe_rosse_scritte();
        const auto motivo = " ignorato: comando di rete fognature in rete generica";
        for (const std::string& t : testi_us)
            EXPECT_FALSE(che_contengono(rosse, " " + t + motivo).empty()) << t;
        // one line each, and no second line for the text that made the drawing drainage
        EXPECT_EQ(che_contengono(rosse, "comando di rete fognature").size(), testi_us.size())
            << testing::PrintToString(rosse);
        EXPECT_GE(num_log_errori, static_cast<int>(testi_us.size()));
        std::size_t rifiutati = 0;
        for (const std::string& r : righe) {
            if (r.find("  US=") == std::string::npos || r.find("utenza") == std::string::npos) continue;
            EXPECT_TRUE(r.ends_with("utenza (ignorato)")) << r;
            ++rifiutati;
        }
        EXPECT_EQ(rifiutati, c.calcolata ? testi_us.size() : 0u);
        EXPECT_EQ(che_contengono(righe, "Iterazioni del calcolo iterativo").empty(), !c.calcolata);
        EXPECT_TRUE(che_contengono(righe, "%Il calcolo iterativo è OK").empty());
    }
}

// A gas ring through two users' nodes: each node's advice that users go on terminal nodes came
// above the ring's refusal. The refusal is the one line about the ring.
TEST_F(RetiAdAlbero, MagliaGasSenzaAvvisiSuiSuoiNodi) {
    const aggiunte anello{
        "esempio_gas_bassa_pressione.rete", 13, 31, {"ramo=600,450,600,300"}, {"testo=612,375,3"}};
    const auto righe = calcola_testo(con_aggiunte(anello));
    const auto rosse = test::righe_rosse_scritte();
    ASSERT_FALSE(rosse.empty());
    EXPECT_EQ(rosse.back(), "@gas bassa pressione con maglia, rami 3 5 6 8 9 14: calcolo non eseguito");
    EXPECT_EQ(che_contengono(righe, "andrebbero collocati"), std::vector<std::string>{});
}

// The examples themselves are trees: calculated with no red line.
TEST_F(RetiAdAlbero, EsempiAdAlberoCalcolati) {
    for (const char* nome : {"fognature_2.rete", "esempio_aeraulica.rete", "esempio_idro.rete"}) {
        SCOPED_TRACE(nome);
        const auto righe = calcola_testo(leggi_esempio(nome));
        EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});
        EXPECT_EQ(che_contengono(righe, "con maglia"), std::vector<std::string>{});
    }
}


// A user text at a junction, in the kinds that take users only at a line's free end: a
// sanitary "UC=4" was said "esclusa dal calcolo" and its 4 load units still loaded branch 1;
// a supply diffuser was counted among the diffusers while fan and ducts carried the others'
// air, with one black line and "OK". Each is ignored by a counted red line naming the text
// and the node, and every figure is that of the example without it.
TEST_F(RetiAdAlbero, UtenzaFuoriDalNodoTerminaleIgnorata) {
    struct caso {
        const char* nome;
        aggiunte a;
        std::string attesa;
    };
    const caso casi[] = {
        {"idrosanitaria",
         {"esempio_idro.rete", 31, 70, {}, {"testo=190,590,UC=4"}},
         "utenza UC=4 ignorata: nodo 3 non terminale di uscita"},
        {"aria",
         {"esempio_aeraulica.rete", 14, 31, {}, {"testo=806,510,BO=4,500"}},
         "utenza BO=4,500 ignorata: nodo 7 non terminale di uscita"},
        {"gas",
         {"esempio_gas_bassa_pressione.rete", 13, 31, {}, {"testo=404,296,N=8"}},
         "utenza N=8 ignorata: nodo 9 non terminale di uscita"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto senza = calcola_testo(leggi_esempio(c.a.esempio));
        const auto con = calcola_testo(con_aggiunte(c.a));
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_EQ(che_contengono(rosse, c.attesa).size(), 1u) << ::testing::PrintToString(rosse);
        EXPECT_EQ(num_log_errori, 1);
        EXPECT_EQ(che_contengono(con, "esclusa dal calcolo"), std::vector<std::string>{});
        EXPECT_EQ(che_contengono(con, "Il calcolo iterativo è OK"), std::vector<std::string>{});
        // every line of the example's listing is there unchanged, but its verdict, its time and
        // the size and text count of the file
        for (const auto& r : senza) {
            const bool propria = r.find("Tempo di calcolo") != std::string::npos ||
                                 r.find("calcolo iterativo") != std::string::npos ||
                                 r.find("numero linee tabulato") != std::string::npos ||
                                 r.find("report errori") != std::string::npos ||
                                 r.find("dimensione file") != std::string::npos ||
                                 r.find("Testi ambiente grafico") != std::string::npos;
            if (propria) continue;
            EXPECT_EQ(che_contengono(con, r).empty(), false) << r;
        }
    }
}

}  // namespace
