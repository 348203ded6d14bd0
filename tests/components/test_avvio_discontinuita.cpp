// Start-up with the program's data folders reads the fitting archive and tables in their
// places of the load table; a missing compressed-air table does not stop it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "components/discontinuita.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Fixture that clears the fitting count, the gas, LPG and compressed-air K tables and the
// compressed-air names before each test, so the values checked afterwards come from this start-up.
class AvvioDiscontinuita : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
        stop_calcolo = 0;
        num_discontinuita = 0;
        k_concentrate_gas = {};
        k_concentrate_gpl = {};
        k_conc_ariacompressa = {};
        nomi_conc_ariacompressa = {};
    }
    void TearDown() override { stop_calcolo = 0; }

    // Collects the row numbers in table order for the ordering and duplicate checks.
    std::vector<int> righe_della_tabella() {
        std::vector<int> r;
        for (const auto& riga : tabella_caricamento()) r.push_back(riga.numero);
        return r;
    }

    test::cartella_temporanea cartella;
    test::ui_registrata ui;
    test::fine_programma_intercettata fine;
};

TEST_F(AvvioDiscontinuita, DatiDelProgrammaCaricati) {
    avvio_programma(1024, 768, cartella.percorso());
    EXPECT_TRUE(ui->registro.empty()) << ui->registro.front().testo;
    EXPECT_EQ(num_discontinuita, 37);
    EXPECT_EQ(discontinuita[7].nome, "Gomito 90°");
    EXPECT_GT(k_concentrate_gas[1][1], 0);
    EXPECT_GT(k_concentrate_gpl[5][4], 0);
    EXPECT_GT(k_conc_ariacompressa[8][7], 0);
    EXPECT_EQ(nomi_conc_ariacompressa[7], "Gomito 90°");
    EXPECT_DOUBLE_EQ(diametri_conc_ariacompressa[7], 150);
    // the rows stand in the order of their numbers
    auto r = righe_della_tabella();
    // Default less-than lets equal numbers count as sorted, so the count below is what catches a
    // duplicate of rows 4, 10, 11 or 12.
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
    for (int n : {4, 10, 11, 12}) EXPECT_EQ(std::count(r.begin(), r.end(), n), 1) << n;
}

TEST_F(AvvioDiscontinuita, SenzaTabellaAriaCompressaAvvisaEProsegue) {
    fs::remove(cartella / "sistema" / "conc_ariacompressa.txt");
    // A marker value is planted before start-up so the test can tell that the missing table leaves
    // the old contents instead of clearing them.
    k_conc_ariacompressa[1][1] = 42;
    // This row's missing file is not fatal: the same fatal-error text is shown, but start-up
    // returns normally.
    EXPECT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{
                  "ERRORE FATALE! Il file :" + (cartella / "sistema" / "conc_ariacompressa.txt").string() +
                  " non esiste!"});
    EXPECT_EQ(k_conc_ariacompressa[1][1], 42);  // the table keeps what it held
    EXPECT_GT(num_discontinuita, 0);            // the rows after it are read
    // Start-up steps after the load table still run, as this option comes out set.
    EXPECT_GT(opzione_reale(106), 0);
    EXPECT_EQ(stop_calcolo, 0);  // cleared by the project reset
}

TEST_F(AvvioDiscontinuita, SenzaArchivioOTabelleGasIlProgrammaFinisce) {
    for (const char* file :
         {"archivi/discontinuita.txt", "sistema/concentrate_gas.txt", "sistema/concentrate_gpl.txt"}) {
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

}  // namespace
