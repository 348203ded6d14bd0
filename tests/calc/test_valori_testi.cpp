// Numbers typed wrong in a drawing text, values outside what a command can mean, and general
// data a file could not give: each is named in a red line with its text, nothing is calculated
// on it, and no exception cuts the listing.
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

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

struct caso {
    const char* esempio;
    std::string da, a;  // the text of the example and its replacement
    std::string rossa;  // the red line expected; without its "@", its end (the text number varies)
};

class ValoriTesti : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    // The example with one replacement, calculated as the direct run does; its listing.
    std::vector<std::string> calcola_variante(const std::string& esempio, const std::string& da,
                                              const std::string& a) {
        std::ifstream f(test::cartella_eseguibile() / "esempi" / esempio, std::ios::binary);
        std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const auto p = testo.find(da);
        EXPECT_NE(p, std::string::npos) << da;
        if (p != std::string::npos) testo.replace(p, da.size(), a);
        cartella_.scrivi("prova.rete", testo);
        ui_->svuota();
        calcola_rete((cartella_ / "prova.rete").string(), 1);
        return test::righe_visore_scritte();
    }

    // The calculation of the case refused before it starts, the text named, nothing called OK.
    void verifica_rifiuto(const caso& c) {
        SCOPED_TRACE(c.a);
        const auto righe = calcola_variante(c.esempio, c.da, c.a);
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_TRUE(std::any_of(rosse.begin(), rosse.end(), [&](const std::string& r) {
            return c.rossa.starts_with("@") ? r == c.rossa : r.ends_with(c.rossa);
        })) << testing::PrintToString(rosse);
        EXPECT_TRUE(
            contiene(righe, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"));
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
        EXPECT_FALSE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
            return r.starts_with("%Calcolo iterativo con metodo di Cross");
        }));
        EXPECT_GT(num_log_errori, 0);
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

}  // namespace

// A letter typed for a digit, a second point, a blank inside a number, no number at all
// where a command needs one, or one value too many: none of them is read as 0 or skipped. (The reader keeps
// texts upper-cased.)
TEST_F(ValoriTesti, NumeriMalformatiNominati) {
    const char* const cross = "esempio_cross.rete";
    const char* const idro = "esempio_idro.rete";
    const caso casi[] = {
        {cross, "H=45", "H=40M", "@[ 12] linea    4 numero non valido: H=40M"},
        {cross, "H=45", "H=4O", "@[ 12] linea    4 numero non valido: H=4O"},
        {cross, "H=45", "H=40.5.3", "@[ 12] linea    4 numero non valido: H=40.5.3"},
        {cross, "H=45", "H=1E1O", "@[ 12] linea    4 numero non valido: H=1E1O"},
        {cross, "H=45", "H=4 5", "@[ 12] linea    4 numero non valido: H=4 5"},
        {cross, "H=45", "H=abc", "@[ 12] linea    4 manca il numero: H=ABC"},
        {cross, "H=45", "H=l5", "@[ 12] linea    4 manca il numero: H=L5"},
        {cross, "H=45", "H=", "@[ 12] linea    4 manca il numero: H="},
        {cross, "QH=20,35", "QH=2O,35", "@[  9] numero non valido: QH=2O,35"},
        // a value more than the command takes is not dropped
        {cross, "H=45", "H=5,2", "@[ 12] linea    4 troppi valori, il comando ne prende 1: H=5,2"},
        {cross, "QH=20,35", "QH=20,35,1,4", "@[  9] troppi valori, il comando ne prende 3: QH=20,35,1,4"},
        {idro, "UC=1\n", "UC=abc\n", "manca il numero: UC=ABC"},
        {idro, "UC=1\n", "UC=l\n", "manca il numero: UC=L"},
        {idro, "UC=1\n", "UC=\n", "manca il numero: UC="},
    };
    for (const caso& c : casi) verifica_rifiuto(c);
}

// Values no command can mean, and general data outside their range or not read from the file.
TEST_F(ValoriTesti, ValoriFuoriDaiLimitiNominati) {
    const char* const cross = "esempio_cross.rete";
    const char* const radiatori = "esempio_radiatori.rete";
    const caso casi[] = {
        {radiatori, "FT=1500,40", "FT=-1500,40", "valore fuori dai limiti 0..1000000: FT=-1500,40"},
        {radiatori, "FT=1500,40", "TMA=20", "valore fuori dai limiti 30..99: TMA=20"},
        // a number out of range says so whatever its form; one in range the interpreter cannot
        // read as written is not a valid number
        {radiatori, "FT=1500,40", "TMA=1E8", "valore fuori dai limiti 30..99: TMA=1E8"},
        {radiatori, "FT=1500,40", "TMA=7E1", "numero non valido: TMA=7E1"},
        {radiatori, "\n75.00\n", "\n1e8\n",
         "@dato generale temperatura mandata=1e+08 fuori dai limiti 30..99"},
        {cross, "QH=20,35", "QH=3,10,51", "@[  9] valore fuori dai limiti 0..50: QH=3,10,51"},
        {cross, "QH=20,35", "MODO=5", "@[  9] valore fuori dai limiti 0..4: MODO=5"},
        {cross, "\n350.0\n", "\nNaN\n", "@dato generale alla riga 32 del file non valido: NaN"},
        // a drainage project's supply datum is its default slope
        {"fognature_2.rete", "\n9.900\n0.0000000000000\n", "\n9.900\n2e6\n",
         "@dato generale pendenza default=2e+06 fuori dai limiti -1000..1000000"},
        // a range too long for one line goes whole on the next one
        {cross, "\n2.500\n", "\n5e9\n", "@dato generale pressione valvola sicurezza=5e+09"},
        {cross, "\n2.500\n", "\n5e9\n", "@  fuori dai limiti -1000000000..1000000000"},
    };
    for (const caso& c : casi) verifica_rifiuto(c);
}

// Temperatures each within its range that together leave a radiator no output (30 °C supply,
// 30 K drop, a 40 °C room): the radiator is named in a red line, the error report lists it
// and the listing runs to its end instead of being cut by the failure.
TEST_F(ValoriTesti, RadiatoreSenzaResaNominato) {
    std::ifstream f(test::cartella_eseguibile() / "esempi" / "esempio_radiatori.rete", std::ios::binary);
    std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (const auto& [da, a] : std::vector<std::pair<std::string, std::string>>{
             {"FT=1500,40", "FT=1500,40,1,40"}, {"FT=900,39", "TMA=30"}, {"FT=1100,40", "DT=30"}}) {
        const auto p = testo.find(da);
        ASSERT_NE(p, std::string::npos) << da;
        testo.replace(p, da.size(), a);
    }
    cartella_.scrivi("prova.rete", testo);
    ui_->svuota();
    ASSERT_NO_THROW(calcola_rete((cartella_ / "prova.rete").string(), 1));
    const auto righe = test::righe_visore_scritte();
    const auto rosse = test::righe_rosse_scritte();
    EXPECT_TRUE(std::any_of(rosse.begin(), rosse.end(), [](const std::string& r) {
        return r.starts_with("@utenza") && r.ends_with(" senza resa: acqua 30.0 C ambiente 40.0 C");
    })) << testing::PrintToString(rosse);
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(),
                            [](const std::string& r) { return r.starts_with("%report errori calcolo="); }));
    EXPECT_GT(num_log_errori, 0);
}
