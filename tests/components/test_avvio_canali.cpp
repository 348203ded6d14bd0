// Start-up reads the duct-fitting blocks, the duct-fitting archive and the duct table in
// their places of the load table; without any of them the program ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/tabulato.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Fixture with no shared base: it clears the duct table, the duct and fitting counts and the block
// values itself, so counts left by an earlier test cannot pass for a fresh load; folder, recorded
// UI and intercepted program end are members made anew for each test.
class AvvioCanali : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
        stop_calcolo = 0;
        canali.riempi(tcanale{});
        num_canali = 0;
        num_accidentalita = 0;
        valori_concval.riempi(0);
    }
    void TearDown() override {
        stop_calcolo = 0;
        imposta_cartelle(test::cartella_eseguibile());
    }

    // Returns the first row with number n, or null when the table has none.
    static const riga_caricamento* riga_numero(int n) {
        for (const auto& r : tabella_caricamento())
            if (r.numero == n) return &r;
        return nullptr;
    }

    test::cartella_temporanea cartella;
    test::ui_registrata ui;
    test::fine_programma_intercettata fine;
};

}  // namespace

TEST_F(AvvioCanali, RigheDellaTabella) {
    struct atteso {
        int numero;
        const char* file;
        riga_caricamento::cartella_riga cartella;
    };
    // Unlike the two archive rows, the duct table is read from the system folder, hence the folder
    // in each expected entry.
    for (atteso a : {atteso{9, "concval.txt", riga_caricamento::archivi},
                     {25, "accidentalita.txt", riga_caricamento::archivi},
                     {27, "wcanali.txt", riga_caricamento::sistema}}) {
        const riga_caricamento* r = riga_numero(a.numero);
        ASSERT_NE(r, nullptr) << a.numero;
        EXPECT_STREQ(r->file, a.file);
        EXPECT_EQ(r->cartella, a.cartella);
        EXPECT_EQ(r->mancante, se_manca::fatale_fine);
    }
}

TEST_F(AvvioCanali, DatiDelProgrammaCaricati) {
    avvio_programma(1024, 768, cartella.percorso());
    EXPECT_TRUE(ui->registro.empty()) << ui->registro.front().testo;

    // 631 ducts: 1..43 circular and 44..631 rectangular, each group ascending in size
    EXPECT_EQ(num_canali, 631);
    // Circular ducts have no second side, a positive thickness and a strictly rising first side.
    for (int c = 1; c <= 43; ++c) {
        EXPECT_EQ(canali[c].lato_b, 0) << c;
        EXPECT_GT(canali[c].spessore, 0) << c;
        if (c > 1) {
            EXPECT_GT(canali[c].lato_a, canali[c - 1].lato_a) << c;
        }
    }
    int trecento_per_duecento = 0;
    for (int c = 44; c <= 631; ++c) {
        EXPECT_GT(canali[c].lato_b, 0) << c;
        if (c > 44) {
            // Rectangular ducts only need a non-decreasing area, so neighbours with the same area
            // pass.
            EXPECT_GE(area_canale(c), area_canale(c - 1)) << c;
        }
        if (canali[c].lato_a == 300 && canali[c].lato_b == 200) trecento_per_duecento = c;
    }
    ASSERT_GT(trecento_per_duecento, 0);
    EXPECT_EQ(nome_canale(trecento_per_duecento).str(), "300X200");
    // The expected 266 agrees with 1.30·(300·200)^0.625/(300+200)^0.25 ≈ 266.4, inside the 0.5
    // tolerance.
    EXPECT_NEAR(diametro_equivalente_canale(trecento_per_duecento), 266, 0.5);

    EXPECT_EQ(num_accidentalita, 83);
    for (int t = 1; t <= 83; ++t) EXPECT_FALSE(accidentalita[t].nome.vuoto()) << t;
    // the one-parameter blocks hold their ranges, the two-parameter ones too
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 24, 25, 11, 21}) {
        // b is the index blocco_concval gives for type t, and b+1 the value that follows it in
        // valori_concval.
        const int b = blocco_concval(t);
        EXPECT_LT(valori_concval[b], valori_concval[b + 1]) << t;
    }
}

TEST_F(AvvioCanali, SenzaUnFileIlProgrammaFinisce) {
    // Each file is moved aside and put back after its run, so every iteration fails only for its
    // own missing file.
    for (const char* file : {"archivi/concval.txt", "archivi/accidentalita.txt", "sistema/wcanali.txt"}) {
        // The log and stop flag are cleared per iteration so the message list holds just this
        // run's error.
        ui->svuota();
        stop_calcolo = 0;
        const fs::path tolto = cartella / file;
        fs::rename(tolto, cartella / "tolto.txt");
        EXPECT_THROW(avvio_programma(1024, 768, cartella.percorso()), test::programma_terminato) << file;
        EXPECT_EQ(ui->messaggi("errore"),
                  std::vector<std::string>{"ERRORE FATALE! Il file :" + tolto.string() + " non esiste!"});
        fs::rename(cartella / "tolto.txt", tolto);
    }
}
