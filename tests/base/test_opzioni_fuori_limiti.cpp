// An options file with numbers its options cannot take: the program still starts, each
// such option takes the value of the delivered file, and one warning names file and lines.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/opzioni.h"
#include "calc/assegnazioni_rami.h"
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
    righe[36 - 1] = "1e10";      // a fitting code: stopped every start-up
    righe[106 - 1] = "-5";       // a pipe code
    righe[113 - 1] = "70000";    // read as a 16-bit whole number
    righe[2 - 1] = "1e300";      // a fluid code
    righe[80 - 1] = "1e10";      // a real option: taken as it is
    {
        std::ofstream out(file, std::ios::binary);
        for (const std::string& r : righe) out << r << "\n";
    }

    ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
    EXPECT_EQ(opzioni[36], 7);
    EXPECT_EQ(codici_disc_parole[1], 7);
    EXPECT_EQ(opzioni[106], 201);
    EXPECT_EQ(tubo_base_diametri, 201);
    EXPECT_EQ(opzioni[113], 208);
    EXPECT_EQ(opzione_intera(113), 208);
    EXPECT_EQ(opzioni[2], 0);
    EXPECT_EQ(opzioni[80], 1e10);
    EXPECT_EQ(ui->messaggi("avvertimento"),
              std::vector<std::string>{"il file=" + file.string() +
                                       " ha valori fuori dai limiti alle righe 2, 36, 106, 113: sono stati presi i "
                                       "valori predefiniti"});
}

}  // namespace
