// Start-up: note pages and strings, the load table with its missing-file behaviours, and a
// start-up from the program's own data folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/schermo.h"
#include "base/tabulato.h"
#include "calc/acquedotto.h"
#include "calc/prospetti_uni806.h"
#include "input/assegnazioni_rami.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Builds one line per number from da to a inclusive, each "riga N" ending in a newline;
// righe_numerate(1, 9) gives nine lines, so a line's text names its own line number in the file
// until the first header.
std::string righe_numerate(int da, int a) {
    std::string r;
    for (int i = da; i <= a; ++i) r += "riga " + std::to_string(i) + "\n";
    return r;
}

// A copy of the program's data folders in a temporary folder, to take files away from.
class Avvio : public ::testing::Test {
protected:
    // Every test gets a fresh copy of the program's data folders, and stop_calcolo is cleared so a
    // stop set by an earlier test cannot cut this start-up short.
    void SetUp() override {
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
        stop_calcolo = 0;
        // the general data as the program starts with them (the project reset keeps the kind)
        dati_generali = tdati_generali{};
    }
    // Cleared again on the way out so tests after this fixture also start with stop_calcolo at 0.
    void TearDown() override { stop_calcolo = 0; }

    test::cartella_temporanea cartella;
    test::ui_registrata ui;
    // While this member lives, a fatal end of the program reaches the test as
    // test::programma_terminato, which the fatal cases below expect.
    test::fine_programma_intercettata fine;
};

}  // namespace

TEST(TestiDiAvvio, PagineDiProgettiTxt) {
    test::cartella_temporanea c;
    test::ui_registrata ui;
    c.scrivi("progetti.txt", righe_numerate(1, 9) + "&3\n" + righe_numerate(11, 19) + "&5\n" +
                                 righe_numerate(21, 29) + std::string(60, 'x') + "\n");
    leggi_progetti_txt(c / "progetti.txt");
    EXPECT_EQ(inizio_pagine_progetti[3], 11);
    EXPECT_EQ(fine_pagine_progetti[3], 19);
    EXPECT_EQ(inizio_pagine_progetti[5], 21);
    EXPECT_EQ(fine_pagine_progetti[5], 30);
    // Pages never opened by a header keep a start of 0.
    for (int vuota : {1, 2, 4}) EXPECT_EQ(inizio_pagine_progetti[vuota], 0) << vuota;
    EXPECT_EQ(righe_progetti[30].lunghezza(), 50u);
    EXPECT_TRUE(ui->registro.empty());
}

TEST(TestiDiAvvio, IntestazioniFuoriDaUnoATrecentoNonAprononoPagine) {
    test::cartella_temporanea c;
    c.scrivi("progetti.txt", "&2\na\nb\n&301\nc\nd\n&0\ne\n&-3\nf\n&abc\ng\n&4\nh\n");
    leggi_progetti_txt(c / "progetti.txt");
    EXPECT_EQ(inizio_pagine_progetti[2], 2);
    EXPECT_EQ(fine_pagine_progetti[2], 3);  // the lines after &301 belong to no page
    EXPECT_EQ(inizio_pagine_progetti[4], 14);
    EXPECT_EQ(fine_pagine_progetti[4], 14);
}

TEST(TestiDiAvvio, SezioniDiStringheEtichetteDelleOpzioni) {
    test::cartella_temporanea c;
    std::string testo = "@prima\nx\ny\nz\n@seconda\nw\n";
    for (int s = 3; s <= 13; ++s) testo += "@sezione\n";
    testo += "@opzioni\n";
    for (int k = 1; k <= 120; ++k) testo += "opzione " + std::to_string(k) + "\n";
    c.scrivi("STRINGHE.txt", testo);
    leggi_stringhe(c / "STRINGHE.txt");
    EXPECT_EQ(inizio_sezioni_stringhe[1], 2);
    EXPECT_EQ(inizio_sezioni_stringhe[2], 6);
    EXPECT_EQ(num_sezioni_stringhe, 14);
    EXPECT_EQ(etichetta_opzione(1), "opzione 1");
    EXPECT_EQ(etichetta_opzione(120), "opzione 120");
    // Only 120 labels are written, so asking for the 121st gives an empty string.
    EXPECT_EQ(etichetta_opzione(121), "");
}

TEST_F(Avvio, DaiDatiDelProgrammaCaricaTuttoEScalaLoSchermo) {
    avvio_programma(1280, 1024, cartella.percorso());
    EXPECT_TRUE(ui->registro.empty()) << ui->registro.front().testo;
    // The two scales match 1280/640 and 1024/480.
    EXPECT_DOUBLE_EQ(scala_x, 2.0);
    EXPECT_NEAR(scala_y, 2.1333, 1e-4);
    EXPECT_EQ(larghezza_schermo_avvio, 1280);
    EXPECT_EQ(altezza_schermo, 1024);
    EXPECT_EQ(cartella_archivi, cartella / "archivi");
    EXPECT_EQ(cartella_sistema, cartella / "sistema");
    EXPECT_EQ(dati_generali.tipo_rete, 12);
    EXPECT_EQ(stampa_storia, 0);
    EXPECT_GT(num_sezioni_stringhe, 13);
    EXPECT_FALSE(etichetta_opzione(120).empty());
    EXPECT_GT(prospetti_uni806[8].carico_max[1], 0);  // every UNI EN 806 table read
    EXPECT_GT(domanda_oraria[12], 0);
    EXPECT_EQ(tubo_base_diametri + 10, codici_tubo_diametri[10]);  // D250 = base + 10
    EXPECT_EQ(parole_chiave[1].lunghezza() > 0, true);
    EXPECT_TRUE(fs::exists(cartella / "archivi" / "opzioni_tutte.txt"));
}

TEST_F(Avvio, FileMancanteFataleFermaPrimaDelSuccessivo) {
    fs::remove(cartella / "archivi" / "codici_diametri.txt");
    fs::remove(cartella / "archivi" / "diametri2.txt");
    // The fatal end is thrown out of avvio_programma, so nothing after the first missing file
    // runs.
    EXPECT_THROW(avvio_programma(1024, 768, cartella.percorso()), test::programma_terminato);
    // the fatal box once, naming the full path; diametri2.txt was never reached
    EXPECT_EQ(
        ui->messaggi("errore"),
        std::vector<std::string>{"ERRORE FATALE! Il file :" +
                                 (cartella / "archivi" / "codici_diametri.txt").string() + " non esiste!"});
}

// Without the file and its shipped copy the folder is likely not the program's: said with the
// cause, and start-up goes on without the note pages.
TEST_F(Avvio, ProgettiTxtMancanteSpiegaLaCausa) {
    fs::remove(cartella / "sistema" / "progetti.txt");
    EXPECT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
    ASSERT_EQ(ui->registro.size(), 1u);
    // A missing progetti.txt is reported as information, not as an error, and start-up goes on.
    EXPECT_EQ(ui->registro[0].tipo, "informazione");
    const std::string& t = ui->registro[0].testo;
    EXPECT_NE(t.find((cartella / "sistema" / "progetti.txt").string() + " non esiste."), std::string::npos)
        << t;
    // The message must also name the archivi folder.
    EXPECT_NE(t.find((cartella / "archivi").string()), std::string::npos) << t;
}

TEST_F(Avvio, CartellaDallaVariabileSenzaDatiNominaLaVariabile) {
    fs::remove(cartella / "sistema" / "progetti.txt");
    ::setenv("IDRAVEN_CARTELLA", cartella.percorso().c_str(), 1);
    // The variable points at the same folder passed in, so only the message's wording shows where
    // the folder came from; it is unset straight after so later tests read no stale value.
    EXPECT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
    ::unsetenv("IDRAVEN_CARTELLA");
    ASSERT_EQ(ui->registro.size(), 1u);
    const std::string& t = ui->registro[0].testo;
    EXPECT_NE(t.find("variabile d'ambiente IDRAVEN_CARTELLA"), std::string::npos) << t;
    EXPECT_NE(t.find(cartella.percorso().string()), std::string::npos) << t;
    EXPECT_EQ(t.find("eseguibile"), std::string::npos) << t;
}

// Unlike prospetto3.txt, a missing uni806.txt ends the program.
TEST_F(Avvio, Uni806MancanteEFatale) {
    fs::remove(cartella / "sistema" / "uni806.txt");
    EXPECT_THROW(avvio_programma(1024, 768, cartella.percorso()), test::programma_terminato);
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("uni806.txt"), std::string::npos);
}

// The messages name each file whole, however long the program's folder: a message that
// passes 80 columns goes on to the next line.
TEST_F(Avvio, TabelleFacoltativeMancantiSegnalateEAvvioProsegue) {
    // A folder name of 150 characters makes every file path in a message longer than 80 columns,
    // so the loop checks the same removals with a short path and a long one.
    const fs::path lunga = cartella / std::string(150, 'c');
    ASSERT_GE(lunga.string().size(), 150u);
    fs::create_directory(lunga);
    for (const char* c : {"archivi", "sistema"})
        fs::copy(cartella / c, lunga / c, fs::copy_options::recursive);
    for (const fs::path& programma : {cartella.percorso(), lunga}) {
        SCOPED_TRACE(programma.string());
        // Messages from the previous pass would otherwise be counted again.
        ui->svuota();
        fs::remove(programma / "sistema" / "prospetto3.txt");
        fs::remove(programma / "archivi" / "acquedotto.txt");
        fs::remove(programma / "archivi" / "domanda_acquedotto.txt");
        fs::remove(programma / "archivi" / "opzioni_tutte.txt");
        // Emptied first, so table 3 reading 0 shows it was not loaded in this pass rather than
        // left over from the last one.
        prospetti_uni806 = {};
        avvio_programma(1024, 768, programma);
        auto testi = ui->registro;
        ASSERT_EQ(testi.size(), 3u);
        EXPECT_EQ(testi[0].testo,
                  "il file:" + (programma / "sistema" / "prospetto3.txt").string() + " non esiste!");
        int n = 1;
        for (const char* file : {"acquedotto.txt", "domanda_acquedotto.txt"}) {
            const std::string inizio = "il file=" + (programma / "archivi" / file).string();
            const std::string& t = testi[n++].testo;
            // " non esiste!" is 12 characters, so a path text longer than 68 characters would pass
            // 80 columns; only such a text may break the line before "non esiste!".
            EXPECT_TRUE(t == inizio + " non esiste!" || (inizio.size() > 68 && t == inizio + "\nnon esiste!"))
                << t;
        }
        EXPECT_GT(prospetti_uni806[2].carico_max[1], 0);
        EXPECT_EQ(prospetti_uni806[3].carico_max[1], 0);
        // The missing options file is written anew by start-up.
        EXPECT_TRUE(fs::exists(programma / "archivi" / "opzioni_tutte.txt"));  // created
        // Missing optional tables leave stop_calcolo at 0, so calculations are not blocked.
        EXPECT_EQ(stop_calcolo, 0);
    }
}
