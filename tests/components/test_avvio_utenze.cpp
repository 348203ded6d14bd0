// The outlet, valve, lockshield, fan-coil and radiator archives in the start-up load table,
// read from the program's own data, plausible, and written back unchanged.
#include <gtest/gtest.h>

#include <cmath>

#include "base/avvio_programma.h"
#include "stato_utenze.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Fixture on top of the shared user-archive state. Each test runs the start-up against the
// temporary folder `cartella`, prepared from the executable's folder.
class AvvioUtenze : public test::StatoUtenze {
protected:
    void SetUp() override {
        StatoUtenze::SetUp();
        // This runs after the base SetUp, so `cartella` holds the program folders before any test
        // calls avvio_programma with its path.
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
    }
    void TearDown() override {
        StatoUtenze::TearDown();
        // Points the folders back at the executable's folder after the base TearDown, so later
        // tests do not keep reading this test's temporary folder.
        imposta_cartelle(test::cartella_eseguibile());
    }
};

// Linear search of the start-up table by row number. It returns the first matching row, or nullptr
// when no row has that number.
const riga_caricamento* riga_numero(int n) {
    for (const auto& r : tabella_caricamento())
        if (r.numero == n) return &r;
    return nullptr;
}

}  // namespace

TEST_F(AvvioUtenze, RigheDellaTabellaAlloroPosto) {
    struct atteso {
        int numero;
        const char* file;
    };
    // Rows 16 to 22 must each name one archive file in the archives folder, and a missing file
    // must be fatal.
    for (atteso a : {atteso{16, "detentori.txt"},
                     {17, "radiatori.txt"},
                     {18, "valvolame.txt"},
                     {19, "idranti.txt"},
                     {20, "irrigatori.txt"},
                     {21, "utenze_generiche.txt"},
                     {22, "fancoil.txt"}}) {
        const riga_caricamento* r = riga_numero(a.numero);
        // ASSERT ends this test on a missing row, before r is dereferenced below.
        ASSERT_NE(r, nullptr) << a.numero;
        EXPECT_STREQ(r->file, a.file);
        EXPECT_EQ(r->cartella, riga_caricamento::archivi);
        EXPECT_EQ(r->mancante, se_manca::fatale_fine);
    }
}

TEST_F(AvvioUtenze, DatiDelProgrammaCaricatiERiscrittiUguali) {
    // A marker placed before start-up. It must be gone afterwards, which shows the load replaced
    // the outlet records already in memory.
    idranti[1].des = "resto di una prova";
    avvio_programma(1024, 768, cartella.percorso());
    // gtest streams the message only on failure, so front() is read only when the log is not
    // empty.
    EXPECT_TRUE(ui->registro.empty()) << ui->registro.front().testo;
    EXPECT_GT(num_detentori, 0);
    EXPECT_GT(num_radiatori, 0);
    EXPECT_GT(num_valvole, 0);
    EXPECT_EQ(num_idranti, 50);
    EXPECT_GT(num_irrigatori, 0);
    EXPECT_GT(num_generici, 0);
    EXPECT_GT(num_fancoil, 0);
    EXPECT_NE(idranti[1].des, "resto di una prova");

    // every model is usable by its laws
    imposta_rete_radiatori();
    for (int n = 1; n <= num_detentori; ++n) {
        const tdetentore& d = detentori[n];
        // ASSERT keeps posizioni within 1 to 10 before kv is indexed from 1 up to it.
        ASSERT_GE(d.posizioni, 1) << n;
        ASSERT_LE(d.posizioni, 10) << n;
        for (int i = 1; i <= d.posizioni; ++i) EXPECT_GT(d.kv[i], 0) << n << " " << i;
        EXPECT_LE(d.dmin, d.dmax) << n;
        EXPECT_GE(d.serie, 1) << n;
        EXPECT_LE(d.serie, num_serie_detentori) << n;
    }
    for (int n = 1; n <= num_valvole; ++n) {
        EXPECT_GT(valvolame[n].k, 0) << n;
        EXPECT_LE(valvolame[n].serie, num_serie_valvole) << n;
        EXPECT_GT(portata_valvola(n, 0), portata_valvola(n, 1)) << n;
    }
    for (int n = 1; n <= num_radiatori; ++n) {
        const tradiatore& r = archivio_radiatori[n];
        EXPECT_GT(r.e50, 0) << n;
        EXPECT_GE(r.esponente, 1.1) << n;  // EN 442 exponents lie between about 1.2 and 1.4
        EXPECT_LE(r.esponente, 1.5) << n;
        EXPECT_GE(r.materiale, 1) << n;
        EXPECT_LE(r.materiale, 3) << n;
    }
    for (int n = 1; n <= num_fancoil; ++n) {
        // Loads model n into fancoil_corrente. resa_fancoil and perdita_fancoil below are called
        // only after this load.
        carica_fancoil(n);
        const tfancoil& f = fancoil_corrente;
        EXPECT_LT(f.qmin, f.qmax) << n;
        EXPECT_GT(f.acqua, 0) << n;  // a unit without water content gives no output
        EXPECT_GT(resa_fancoil(f.qmin), 0) << n;
        EXPECT_GT(resa_fancoil(f.qmax), resa_fancoil(f.qmin)) << n;
        // Nominal output must come back within 2 % (wnom 1000 allows 980 to 1020), and the nominal
        // loss within 5 %.
        EXPECT_NEAR(resa_fancoil(f.qnom), f.wnom, 0.02 * f.wnom) << n;
        EXPECT_NEAR(perdita_fancoil(f.qnom), f.hnom, 0.05 * f.hnom) << n;
    }
    for (int n = 1; n <= num_irrigatori; ++n) {
        const tirrigatore& e = irrigatori[n];
        // the laws agree with the nominal and the measured points
        EXPECT_GT(e.perdita(e.qnom), 0) << n;
        // At most four measured points are checked, stopping at the first point with no positive
        // flow.
        for (int j = 1; j <= 4 && e.q[j] > 0; ++j) {
            // The tolerance is 10 % plus an absolute margin, so small points still have room: p =
            // 0.2 allows 0.07.
            EXPECT_NEAR(e.perdita(e.q[j]) / 100000, e.p[j], 0.1 * e.p[j] + 0.05) << n << " " << j;
            EXPECT_NEAR(e.lancio(e.q[j]), e.r[j], 0.1 * e.r[j] + 0.3) << n << " " << j;
        }
    }

    const fs::path archivi = cartella / "archivi";
    const char* nomi[] = {"detentori.txt",  "radiatori.txt",        "valvolame.txt", "idranti.txt",
                          "irrigatori.txt", "utenze_generiche.txt", "fancoil.txt"};
    std::vector<std::string> letti;
    // The file texts are taken before rewriting, so each written file can be compared with what
    // start-up read.
    for (const char* nome : nomi) letti.push_back(cartella.leggi(std::string("archivi/") + nome));
    // Set before the writers because three of them are called without a path.
    cartella_archivi = archivi;
    scrivi_detentori();
    scrivi_radiatori(archivi / "radiatori.txt");
    scrivi_valvolame();
    scrivi_idranti(archivi / "idranti.txt");
    scrivi_irrigatori(archivi / "irrigatori.txt");
    scrivi_utenze_generiche(archivi / "utenze_generiche.txt");
    scrivi_fancoil();
    for (std::size_t i = 0; i < letti.size(); ++i)
        EXPECT_EQ(cartella.leggi(std::string("archivi/") + nomi[i]), letti[i]) << nomi[i];
}

TEST_F(AvvioUtenze, SenzaFancoilFataleColPercorso) {
    // Catches the program's end, so the fatal error throws programma_terminato and the test can go
    // on checking.
    test::fine_programma_intercettata fine;
    fs::remove(cartella / "archivi" / "fancoil.txt");
    EXPECT_THROW(avvio_programma(1024, 768, cartella.percorso()), test::programma_terminato);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"ERRORE FATALE! Il file :" +
                                       (cartella / "archivi" / "fancoil.txt").string() + " non esiste!"});
    // Rows load in table order, so row 21 is already read when the missing row 22 stops start-up.
    EXPECT_GT(num_generici, 0);  // row 21 came first
}
