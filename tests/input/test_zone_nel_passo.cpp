// The zone texts of a drawing and the specific pass: the zone table is whole before any other
// text is read, so a node elevation is named as not used exactly where the run solves zones,
// wherever the zone texts stand, and each text keeps its echo in its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/stato_casi_calcolo.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "components/tubazioni.h"
#include "input/analisi_testi.h"
#include "input/disegno.h"
#include "input/elenchi_disegno.h"
#include "support/ambiente_test.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class ZoneNelPasso : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() {
        leggi_tubazioni(test::cartella_eseguibile() / "archivi" / "tubazioni_nuovo.txt");
    }
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        tabulato_esteso = 0;
        tabulato_su_secondario();
    }
    void TearDown() override {
        dati_generali.quote_variabili = 0;
        progetto_pulito::TearDown();
    }
    // Two branches along y = 0 in a network of the given kind, and the texts, in this order.
    static void disegno(std::uint8_t tipo, const std::vector<std::string>& testi_disegno) {
        num_righe_visore = 0;
        azzera_disegno();
        for (int i = 0; i <= 2; ++i) {
            ++num_nodi;
            nodi[num_nodi].x = 100.0 * i;
        }
        for (int i = 1; i <= 2; ++i) {
            ++num_rami;
            rami[num_rami].nodo_iniz = i;
            rami[num_rami].nodo_fin = i + 1;
        }
        dati_generali.tipo_rete = tipo;
        for (const std::string& t : testi_disegno) {
            ++num_testi;
            testi[num_testi] = t;
            // "@" texts on node 2, the others beside branch 1
            testi_x[num_testi] = t.starts_with('@') ? 100 : 50;
            testi_y[num_testi] = t.starts_with('@') ? 0 : 30;
        }
    }
    // The listing's lines that echo a text, "<" + text + ">" first, in their order.
    static std::vector<std::string> echi() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i)
            if (righe_visore[i].str().starts_with("<")) r.push_back(righe_visore[i].str());
        return r;
    }
    // The texts table's row of the "@12" text.
    static std::string riga_quota_elenco() {
        num_righe_visore = 0;
        stampa_testi_disegno();
        for (int i = 1; i <= num_righe_visore; ++i)
            if (righe_visore[i].str().find("@12") != std::string::npos) return righe_visore[i].str();
        return {};
    }
};

const std::string quota_non_usata = "<@12>          quota nodo (non usato dal calcolo)";
const std::string nota_elenco = "(non usato dal calcolo)";

// The "@" text before, between and after the zone texts: the same zones, the same note on the
// elevation in the echo and in the texts table, the node table's rule agreeing; a zone text
// that makes no zone (a value of 0) leaves the elevation used, as the node table lists it.
TEST_F(ZoneNelPasso, QuotaNonUsataSoloDoveIlCalcoloHaZone) {
    struct caso {
        std::uint8_t tipo;
        std::vector<std::string> testi;
        int zone;
    };
    const caso casi[] = {
        {7, {"@12", ">ZO=2", ">ZO=1"}, 2}, {20, {">ZO=2", "@12", ">ZO=1"}, 2}, {20, {">zo=1", "@12"}, 1},
        {7, {"@12", ">ZO=0"}, 0},          {20, {"@12", ">ZO=0"}, 0},          {20, {"@12"}, 0},
    };
    for (const caso& c : casi) {
        std::string nome = std::to_string(c.tipo);
        for (const std::string& t : c.testi) nome += " " + t;
        SCOPED_TRACE(nome);
        disegno(c.tipo, c.testi);
        analizza_testi_specifici();
        ASSERT_EQ(num_zone, c.zone);
        EXPECT_EQ(rete_con_quote_nodi(), c.zone == 0);
        // the echo of each text in its place, the elevation's note where the run has zones
        std::vector<std::string> attesi;
        for (const std::string& t : c.testi) {
            if (t == "@12") {
                if (c.zone > 0) attesi.push_back(quota_non_usata);
            } else if (t.back() != '0') {
                std::string eco = "<" + t + ">";
                for (char& ch : eco) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                attesi.push_back(eco + std::string(15 - eco.size(), ' ') +
                                 "zona da elaborare = " + t.substr(4));
            }
        }
        EXPECT_EQ(echi(), attesi);
        EXPECT_EQ(riga_quota_elenco().find(nota_elenco) != std::string::npos, c.zone > 0)
            << riga_quota_elenco();
    }
}

// The zone records in the order of their texts, whatever other texts stand between them; a
// second pass starts them afresh.
TEST_F(ZoneNelPasso, RecordDelleZoneNellOrdineDeiTesti) {
    disegno(20, {">ZO=3", "@12", "L=5", ">ZO=1", ">ZO=2"});
    analizza_testi_specifici();
    ASSERT_EQ(num_zone, 3);
    EXPECT_EQ(comandi_zona[1].valore, 3);
    EXPECT_EQ(comandi_zona[2].valore, 1);
    EXPECT_EQ(comandi_zona[3].valore, 2);
    for (int z = 1; z <= 3; ++z) {
        EXPECT_EQ(comandi_zona[z].tipo, 1);
        EXPECT_EQ(comandi_zona[z].y, 30);
    }
    analizza_testi_specifici();
    EXPECT_EQ(num_zone, 3);
}

// A fire network refuses each zone text in its place, with its red line, and solves no zone:
// its node table is written.
TEST_F(ZoneNelPasso, AntincendioRifiutaOgniTestoZonaAlSuoPosto) {
    disegno(8, {"@12", ">ZO=1", "L=5"});
    analizza_testi_specifici();
    EXPECT_EQ(num_zone, 0);
    EXPECT_TRUE(rete_con_quote_nodi());
    int rosse = 0;
    for (int i = 1; i <= num_righe_visore; ++i)
        if (righe_visore[i].str().find(">ZO=1 ignorato: zone non ammesse") != std::string::npos) ++rosse;
    EXPECT_EQ(rosse, 1);
}

}  // namespace
