// A pipe series that the pipe archive holds no pipe of (an archive cut short on a record
// boundary) is refused by name before anything is calculated: a network with no pipes to
// size is never reported as serving its users.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/avvio_programma.h"
#include "base/tabulato.h"
#include "components/tubazioni.h"
#include "editors/tabelle_archivio.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/esempi_modificati.h"
#include "support/righe_mascherate.h"

using namespace idraven;

namespace {

class SerieSenzaTubi : public test::calcolo_esempi {
protected:
    void SetUp() override {
        test::calcolo_esempi::SetUp();
        tubi_ = tubi;
        serie_ = serie_tubi;
        num_tubi_ = num_tubi;
        // the shipped archive's first 323 records: the series from 26 on lose every pipe
        std::ifstream intero(test::cartella_eseguibile() / "archivi" / "tubazioni_nuovo.txt",
                             std::ios::binary);
        std::ofstream tagliato(archivio_ / "tubazioni_nuovo.txt", std::ios::binary);
        std::string riga;
        for (int n = 0; n < 1615 && std::getline(intero, riga); ++n) tagliato << riga << '\n';
        tagliato.close();
        leggi_tubazioni(archivio_ / "tubazioni_nuovo.txt");
    }
    void TearDown() override {
        tubi = tubi_;
        serie_tubi = serie_;
        num_tubi = num_tubi_;
        test::calcolo_esempi::TearDown();
    }

private:
    test::cartella_temporanea archivio_;
    decltype(tubi) tubi_;
    decltype(serie_tubi) serie_;
    std::int16_t num_tubi_ = 0;
};

bool ha_riga_con(const std::vector<std::string>& righe, const std::string& parte) {
    return std::any_of(righe.begin(), righe.end(),
                       [&](const std::string& r) { return r.find(parte) != std::string::npos; });
}

}  // namespace

// The project's series: named with its name from the series archive, and nothing calculated.
TEST_F(SerieSenzaTubi, SerieDelProgettoRifiutata) {
    ASSERT_EQ(num_tubi, 323);
    const auto righe = calcola(esempio("esempio_gas_media_pressione_gpl.rete"));
    EXPECT_EQ(test::righe_rosse_scritte(),
              (std::vector<std::string>{
                  "@dato generale serie tubi=27 senza tubi in archivio:", "@  \"PE 100 gas SDR 11 EN 1555\"",
                  "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"}));
    EXPECT_FALSE(ha_riga_con(righe, "ogni utenza riceve la propria portata"));
    EXPECT_FALSE(ha_riga_con(righe, "-----------Computi-----------"));
    EXPECT_EQ(num_log_errori, 1);
}

// A branch's series typed in the drawing: the text is refused naming the series.
TEST_F(SerieSenzaTubi, SerieDelRamoRifiutata) {
    const auto righe = calcola(con_testo("ingressipiu.rete", "290,-14,ST=37"));
    EXPECT_EQ(test::righe_rosse_scritte(),
              (std::vector<std::string>{
                  "@[ 32] linea    1 serie tubi=37 senza tubi in archivio: ST=37",
                  "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"}));
    EXPECT_FALSE(ha_riga_con(righe, "%Il calcolo iterativo è OK"));
}

namespace {

// A session on a copy of the program's folders, whose archives the grids may change; the next
// test finds the archives of the process's own folder again.
class SerieDallaGriglia : public test::calcolo_esempi {
protected:
    void SetUp() override {
        test::calcolo_esempi::SetUp();
        test::prepara_cartelle_programma(cartella_, test::cartella_eseguibile());
        riavvia();
    }
    void riavvia() { avvio_programma(1024, 768, cartella_.percorso()); }
    void TearDown() override {
        avvio_programma(1024, 768, test::cartella_eseguibile());
        test::calcolo_esempi::TearDown();
    }

    // One cell typed in the grid of a kind, then "Esco e salvo".
    static void salva(int tipo, const std::vector<std::tuple<int, int, std::string>>& celle_scritte) {
        const griglia_archivio g = riempi_griglia(tipo);
        celle_griglia celle = g.celle;
        for (const auto& [r, c, t] : celle_scritte)
            celle[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = t;
        ASSERT_TRUE(salva_tabella(g, celle));
    }

private:
    test::cartella_temporanea cartella_;
};

}  // namespace

// A series named and given pipes in the grids is sized with them in the same session, and
// refused by name once the grid has taken every pipe away again.
TEST_F(SerieDallaGriglia, TubiNuoviUsatiSenzaRiavvio) {
    // 47 follows the last named series; 49 leaves a gap before it
    for (const int serie : {47, 49}) {
        SCOPED_TRACE(serie);
        const std::string s = std::to_string(serie);
        salva(23, {{serie, 1, "Mia serie " + s}, {serie, 2, "950"}, {serie, 3, "7"}});
        std::vector<std::tuple<int, int, std::string>> tubi_nuovi;
        const int primo = 650 + 10 * serie;
        for (int k = 0; k < 6; ++k) {
            const double de = 25.0 * (k + 1);
            const int r = primo + k;
            tubi_nuovi.insert(tubi_nuovi.end(), {{r, 1, "Mio" + s + " " + std::to_string(k + 1)},
                                                 {r, 2, std::to_string(de)},
                                                 {r, 3, std::to_string(de * 0.9)},
                                                 {r, 5, s}});
        }
        salva(121, tubi_nuovi);
        const std::string testo = "90,500,>ST=" + s;
        auto righe = calcola(con_testo("aaa_risc1.rete", testo));
        EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});
        EXPECT_TRUE(ha_riga_con(righe, "Mio" + s + " "));

        std::vector<std::tuple<int, int, std::string>> tolti;
        for (int k = 0; k < 6; ++k) tolti.push_back({primo + k, 1, ""});
        salva(121, tolti);
        righe = calcola(con_testo("aaa_risc1.rete", testo));
        EXPECT_FALSE(ha_riga_con(righe, "Mio" + s + " "));
        EXPECT_EQ(test::righe_rosse_scritte(),
                  (std::vector<std::string>{
                      "@[ 24] linea    1 serie tubi=" + s + " senza tubi in archivio: >ST=" + s,
                      "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"}));
    }
}

// A series exists by its code and name, not by how many series are named: one left above that
// number when lower names are blanked, or one named far above it, is sized with its pipes, in
// the same session and after a restart.
TEST_F(SerieDallaGriglia, CodiceOltreIlNumeroDelleSerieNominate) {
    const auto progetto = [](const std::string& serie) {
        return con_testo("aaa_risc1.rete", "90,500,>ST=" + serie);
    };
    // series 46 with every name in place: its thin pipes leave the boiler pump beyond its curve
    // compared with the machine's lines masked: the calculation time differs between runs
    const auto intatto = test::righe_mascherate(calcola(progetto("46")));
    const auto rosse_intatto = test::righe_rosse_scritte();
    ASSERT_TRUE(ha_riga_con(intatto, "x1,8 PP"));
    // series 16..18 hold pipes the project never takes
    salva(23, {{16, 1, ""}, {17, 1, ""}, {18, 1, ""}});
    for (const bool dopo_riavvio : {false, true}) {
        SCOPED_TRACE(dopo_riavvio ? "46 dopo il riavvio" : "46");
        if (dopo_riavvio) riavvia();
        ASSERT_LT(num_serie_tubi, 46);
        EXPECT_EQ(test::righe_mascherate(calcola(progetto("46"))), intatto);
        EXPECT_EQ(test::righe_rosse_scritte(), rosse_intatto);
    }

    salva(23, {{60, 1, "Mia serie 60"}, {60, 2, "950"}, {60, 3, "7"}});
    std::vector<std::tuple<int, int, std::string>> tubi_nuovi;
    for (int k = 0; k < 6; ++k) {
        const double de = 25.0 * (k + 1);
        const int r = 1250 + k;
        tubi_nuovi.insert(tubi_nuovi.end(), {{r, 1, "Mio60 " + std::to_string(k + 1)},
                                             {r, 2, std::to_string(de)},
                                             {r, 3, std::to_string(de * 0.9)},
                                             {r, 5, "60"}});
    }
    salva(121, tubi_nuovi);
    for (const bool dopo_riavvio : {false, true}) {
        SCOPED_TRACE(dopo_riavvio ? "60 dopo il riavvio" : "60");
        if (dopo_riavvio) riavvia();
        ASSERT_LT(num_serie_tubi, 60);
        const auto righe = calcola(progetto("60"));
        EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});
        EXPECT_TRUE(ha_riga_con(righe, "Mio60 "));
    }
}
