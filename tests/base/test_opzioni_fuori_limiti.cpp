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
    EXPECT_EQ(
        ui->messaggi("avvertimento"),
        std::vector<std::string>{"il file=" + file.string() +
                                 " ha valori fuori dai limiti alle righe 2, 36, 37, 106, 113 e ha un valore non "
                                 "numerico alla riga 11: sono stati presi i valori predefiniti, scritti nel "
                                 "file"});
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

}  // namespace
