// The fluid, series and pipe archives in the start-up load table, read from the program's
// own data and written back unchanged.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/avvio_programma.h"
#include "stato_componenti.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Fixture on the shared component state: each test gets a copy of the program's data folders in a
// temporary folder, and TearDown points the folders back at the executable's own so the setting
// does not stay on the temporary copy after the test.
class AvvioArchivi : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
    }
    void TearDown() override {
        StatoComponenti::TearDown();
        imposta_cartelle(test::cartella_eseguibile());
    }
};

// Linear search of the load table that returns the first row with number n, or null when none has
// it; callers assert on null before dereferencing, so a missing row fails the test instead of
// crashing it.
const riga_caricamento* riga_numero(int n) {
    for (const auto& r : tabella_caricamento())
        if (r.numero == n) return &r;
    return nullptr;
}

}  // namespace

TEST_F(AvvioArchivi, RigheDellaTabellaAlloroPosto) {
    struct atteso {
        int numero;
        const char* file;
    };
    // Each of the three archive rows must read from the archives folder and end the program when
    // its file is missing.
    for (atteso a : {atteso{8, "fluidi.txt"}, {13, "serietubi.txt"}, {14, "tubazioni_nuovo.txt"}}) {
        const riga_caricamento* r = riga_numero(a.numero);
        ASSERT_NE(r, nullptr) << a.numero;
        EXPECT_STREQ(r->file, a.file);
        EXPECT_EQ(r->cartella, riga_caricamento::archivi);
        EXPECT_EQ(r->mancante, se_manca::fatale_fine);
    }
    const auto& righe = tabella_caricamento();
    // The comparator is strict less-than, so neighbouring rows with the same number still count as
    // sorted; only a descending pair fails.
    EXPECT_TRUE(std::is_sorted(
        righe.begin(), righe.end(),
        [](const riga_caricamento& a, const riga_caricamento& b) { return a.numero < b.numero; }));
}

TEST_F(AvvioArchivi, DatiDelProgrammaCaricatiERiscrittiUguali) {
    avvio_programma(1024, 768, cartella.percorso());
    // The streamed front() runs only when the expectation fails, that is when the log is not
    // empty, so it never reads an empty log.
    EXPECT_TRUE(ui->registro.empty()) << ui->registro.front().testo;
    // ASSERT stops the test here if fewer than 14 fluids were read, so densita_fluido(14) is never
    // asked for a fluid that was not loaded.
    ASSERT_GE(num_fluidi, 14);
    EXPECT_GT(densita_fluido(14), 900);  // the project's default fluid is a water
    EXPECT_GT(num_fluidi_combustibili, 0);
    EXPECT_GT(num_serie_tubi, 0);
    EXPECT_GT(num_tubi, 0);
    // the design series 6 has its pipes, each of the series
    ASSERT_GT(serie_tubi[6].primo_tubo, 0);
    ASSERT_GE(serie_tubi[6].ultimo_tubo, serie_tubi[6].primo_tubo);
    for (int i = serie_tubi[6].primo_tubo; i <= serie_tubi[6].ultimo_tubo; ++i)
        EXPECT_EQ(tubi[i].serie, 6) << i;

    // written back by the archive writers, every file is the same text
    const fs::path archivi = cartella / "archivi";
    // The shipped files are read before the writers run so their output can be compared to the
    // original text exactly.
    const std::string fluidi_letti = cartella.leggi("archivi/fluidi.txt");
    const std::string serie_lette = cartella.leggi("archivi/serietubi.txt");
    const std::string tubi_letti = cartella.leggi("archivi/tubazioni_nuovo.txt");
    // Points the writers at the temporary archives folder, so the write-back replaces the copies
    // and not the program's own files.
    cartella_archivi = archivi;
    scrivi_fluidi();
    scrivi_serietubi();
    scrivi_tubazioni();
    EXPECT_EQ(cartella.leggi("archivi/fluidi.txt"), fluidi_letti);
    EXPECT_EQ(cartella.leggi("archivi/serietubi.txt"), serie_lette);
    EXPECT_EQ(cartella.leggi("archivi/tubazioni_nuovo.txt"), tubi_letti);
}

TEST_F(AvvioArchivi, SenzaTubazioniFataleColPercorso) {
    test::fine_programma_intercettata fine;
    // With the program end intercepted by fine, start-up reaching the missing pipe file is seen as
    // a programma_terminato exception.
    fs::remove(cartella / "archivi" / "tubazioni_nuovo.txt");
    EXPECT_THROW(avvio_programma(1024, 768, cartella.percorso()), test::programma_terminato);
    // The error list must hold exactly one message, naming the full path of the missing file.
    EXPECT_EQ(
        ui->messaggi("errore"),
        std::vector<std::string>{"ERRORE FATALE! Il file :" +
                                 (cartella / "archivi" / "tubazioni_nuovo.txt").string() + " non esiste!"});
    EXPECT_GT(num_serie_tubi, 0);  // the series came first
}
