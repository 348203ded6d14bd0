// An options file with numbers its options cannot take, or no number: the program still
// starts, each such option takes the value of the delivered file, written back into the
// file (the other lines kept), and one warning names file and lines.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/opzioni.h"
#include "input/assegnazioni_rami.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

TEST(OpzioniFuoriLimiti, AvvioConIlValorePredefinitoEUnAvviso) {
    test::cartella_temporanea cartella;
    test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
    test::ui_registrata ui;
    const std::filesystem::path file = cartella / "archivi" / "opzioni.txt";
    std::vector<std::string> righe;
    {
        std::ifstream in(file);
        for (std::string r; std::getline(in, r);) righe.push_back(r);
    }
    ASSERT_EQ(righe.size(), 120u);
    const std::vector<std::string> consegnate = righe;
    righe[36 - 1] = "1e10";      // a fitting code: stopped every start-up
    righe[37 - 1] = "7.9";       // a fraction where a code goes: refused as the grid refuses it
    righe[106 - 1] = "-5";       // a pipe code
    righe[113 - 1] = "70000";    // read as a 16-bit whole number
    righe[2 - 1] = "1e300";      // a fluid code
    righe[80 - 1] = "1e10";      // a real option: taken as it is
    righe[11 - 1] = "nan";       // no number: was read as 0 and taken for the work folder
    {
        std::ofstream out(file, std::ios::binary);
        for (const std::string& r : righe) out << r << "\n";
    }

    ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
    EXPECT_EQ(opzioni[36], 7);
    EXPECT_EQ(codici_disc_parole[1], 7);
    EXPECT_EQ(opzioni[37], 17);
    EXPECT_EQ(opzioni[106], 201);
    EXPECT_EQ(tubo_base_diametri, 201);
    EXPECT_EQ(opzioni[113], 208);
    EXPECT_EQ(opzione_intera(113), 208);
    EXPECT_EQ(opzioni[2], 0);
    EXPECT_EQ(opzioni[80], 1e10);
    EXPECT_EQ(opzioni[11], 1);
    EXPECT_TRUE(directory_lavoro.empty());
    EXPECT_EQ(ui->messaggi("avvertimento"),
              std::vector<std::string>{
                  "il file=" + file.string() +
                  " ha valori fuori dai limiti alle righe 2, 36, 106, 113, ha un valore non intero "
                  "alla riga 37 e ha un valore non numerico alla riga 11: sono stati presi i "
                  "valori predefiniti, scritti nel file"});
    // the delivered lines back in the file, the real option as the user wrote it
    std::vector<std::string> attese = consegnate;
    attese[80 - 1] = "1e10";
    std::vector<std::string> riscritte;
    {
        std::ifstream in(file);
        for (std::string r; std::getline(in, r);) riscritte.push_back(r);
    }
    EXPECT_EQ(riscritte, attese);
    ui->svuota();
    ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
    EXPECT_TRUE(ui->messaggi("avvertimento").empty());
}

// A fraction within the range of a whole-number option is said to be no whole number, not
// to be out of its limits.
TEST(OpzioniFuoriLimiti, FrazioneDetta) {
    test::cartella_temporanea cartella;
    test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
    test::ui_registrata ui;
    const std::filesystem::path file = cartella / "archivi" / "opzioni.txt";
    const struct {
        std::vector<std::pair<int, std::string>> righe;
        std::string difetto;
    } casi[] = {
        {{{13, "3.5"}}, " ha un valore non intero alla riga 13: è stato preso il valore predefinito"},
        {{{13, "3,5"}, {14, "0.5"}}, " ha valori non interi alle righe 13, 14: sono stati presi"},
        {{{13, "70000.5"}, {14, "-0.5"}}, " ha valori fuori dai limiti alle righe 13, 14: sono stati presi"},
        {{{13, "3.0"}}, ""},
    };
    std::string consegnato;
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream t;
        t << in.rdbuf();
        consegnato = t.str();
    }
    for (const auto& c : casi) {
        SCOPED_TRACE(c.difetto);
        std::vector<std::string> righe;
        {
            std::istringstream in(consegnato);
            for (std::string r; std::getline(in, r);) righe.push_back(r);
        }
        for (const auto& [k, testo] : c.righe) righe[static_cast<std::size_t>(k - 1)] = testo;
        {
            std::ofstream out(file, std::ios::binary);
            for (const std::string& r : righe) out << r << "\n";
        }
        ui->svuota();
        ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
        const auto avvisi = ui->messaggi("avvertimento");
        if (c.difetto.empty()) {
            EXPECT_TRUE(avvisi.empty()) << avvisi.front();
            EXPECT_EQ(opzioni[13], 3);
            continue;
        }
        ASSERT_EQ(avvisi.size(), 1u);
        EXPECT_EQ(avvisi[0].find("il file=" + file.string() + c.difetto), 0u) << avvisi[0];
        EXPECT_EQ(opzioni[13], 0);
    }
}

}  // namespace
