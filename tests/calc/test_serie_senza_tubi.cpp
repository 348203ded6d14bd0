// A pipe series that the pipe archive holds no pipe of (an archive cut short on a record
// boundary) is refused by name before anything is calculated: a network with no pipes to
// size is never reported as serving its users.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/tabulato.h"
#include "components/tubazioni.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/esempi_modificati.h"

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
