// A file start-up reads that the installation does not ship (the program writes it itself):
// damaged, it is named with its line, set aside, and the program starts with its defaults.
#include <gtest/gtest.h>

#include <string>

#include "base/avvio_programma.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

TEST(AvvioFileSenzaCopia, OpzioniTutteDanneggiatoMessoDaParteEValoriPredefiniti) {
    using namespace std::string_literals;
    const struct {
        std::string contenuto;
        const char* dove;  // what the message names
    } casi[] = {
        {"SI\nNO\nNO\nNO\n", "alla riga 4"},  // a line beyond the three
        {"SI\n\nNO\n", "alla riga 2"},        // a blank line moves the switches after it
        {"SI\nN\0O\nNO\n"s, "riga 2"},        // a control byte
        {"NO\n\x01\n", "riga 2"},
        // a switch that is neither SI nor NO
        {"SI\nFORSE\nNO\n", "alla riga 2 c'è \"FORSE\" dove il file deve avere \"SI\" o \"NO\""},
        {"si\nSI\nNO\n", "alla riga 1 c'è \"si\""},
        // a file with no switch at all
        {"", "è vuoto"},
        {"\n \n\n", "è vuoto"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.contenuto);
        test::cartella_temporanea cartella;
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
        cartella.scrivi("archivi/opzioni_tutte.txt", c.contenuto);
        test::ui_registrata ui;
        test::fine_programma_intercettata fine;
        stop_calcolo = 0;
        opzioni_programma.riempi(7);
        ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));

        const fs::path file = cartella / "archivi" / "opzioni_tutte.txt";
        const auto avvisi = ui->messaggi("avvertimento");
        ASSERT_EQ(avvisi.size(), 1u) << (avvisi.empty() ? "" : avvisi[0]);
        EXPECT_EQ(ui->messaggi("errore").size(), 0u);
        const std::string& m = avvisi[0];
        EXPECT_NE(m.find(file.string()), std::string::npos) << m;
        EXPECT_NE(m.find(c.dove), std::string::npos) << m;
        EXPECT_NE(m.find("valori predefiniti"), std::string::npos) << m;
        EXPECT_NE(m.find(file.string() + ".illeggibile"), std::string::npos) << m;

        // the user's file kept as it was, a new one with the defaults in its place
        EXPECT_EQ(cartella.leggi("archivi/opzioni_tutte.txt.illeggibile"), c.contenuto);
        EXPECT_EQ(cartella.leggi("archivi/opzioni_tutte.txt"), "SI\nSI\nNO\n");
        EXPECT_EQ(opzioni_programma[0], 0);
        EXPECT_EQ(opzioni_programma[1], 1);
        EXPECT_EQ(opzioni_programma[2], 0);
    }
    stop_calcolo = 0;
}

// A file that reads is no damage: lines missing at the end are "NO", blank lines at the end
// are an editor's.
TEST(AvvioFileSenzaCopia, OpzioniTutteLeggibileNonMessoDaParte) {
    const struct {
        const char* contenuto;
        std::uint8_t b0, b1, b2;
    } casi[] = {
        {"NO\nSI\nSI\n", 1, 1, 1},
        {"NO\nSI\n\n\n", 1, 1, 0},
        {"SI\r\nNO\r\nSI\r\n", 0, 0, 1},
        {" SI\t\nNO \nSI\n", 0, 0, 1},  // blanks around a switch
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.contenuto);
        test::cartella_temporanea cartella;
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
        cartella.scrivi("archivi/opzioni_tutte.txt", c.contenuto);
        test::ui_registrata ui;
        test::fine_programma_intercettata fine;
        stop_calcolo = 0;
        ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
        EXPECT_TRUE(ui->messaggi("avvertimento").empty());
        EXPECT_FALSE(fs::exists(cartella / "archivi" / "opzioni_tutte.txt.illeggibile"));
        EXPECT_EQ(opzioni_programma[0], c.b0);
        EXPECT_EQ(opzioni_programma[1], c.b1);
        EXPECT_EQ(opzioni_programma[2], c.b2);
    }
    stop_calcolo = 0;
}
