// The pump, fan and diffuser archives in the start-up load table: the shipped files read,
// sound as the calculations use them, and written back unchanged.
#include <gtest/gtest.h>

#include "ambiente_pompe.h"
#include "base/avvio_programma.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Fixture on the pump environment, with the same folder copy in SetUp and the same restore of the
// executable's folders in TearDown.
class AvvioPompe : public test::AmbientePompe {
protected:
    void SetUp() override {
        AmbientePompe::SetUp();
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
    }
    void TearDown() override {
        AmbientePompe::TearDown();
        imposta_cartelle(test::cartella_eseguibile());
    }
};

}  // namespace

TEST_F(AvvioPompe, RigheDellaTabellaAlloroPosto) {
    struct atteso {
        int numero;
        const char* file;
    };
    for (atteso a : {atteso{15, "pompe.txt"}, {24, "ventilatori.txt"}, {26, "diffusori.txt"}}) {
        const riga_caricamento* r = nullptr;
        // Keeps the last row with the number, not the first, when looking up each expected row.
        for (const auto& riga : tabella_caricamento())
            if (riga.numero == a.numero) r = &riga;
        ASSERT_NE(r, nullptr) << a.numero;
        EXPECT_STREQ(r->file, a.file);
        EXPECT_EQ(r->cartella, riga_caricamento::archivi);
        EXPECT_EQ(r->mancante, se_manca::fatale_fine);
    }
}

TEST_F(AvvioPompe, ArchiviDelProgrammaSaniERiscrittiUguali) {
    avvio_programma(1024, 768, cartella.percorso());
    EXPECT_TRUE(ui->registro.empty()) << ui->registro.front().testo;
    ASSERT_GE(num_pompe, 128);  // the examples' stand-in pump
    for (int n = 1; n <= num_pompe; ++n) {
        // The curve functions below take no pump number; they are checked against the pump
        // carica_pompa loaded into pompa_corrente.
        carica_pompa(n);
        const tpompa& p = pompa_corrente;
        ASSERT_LT(p.qmin, p.qmax) << n;
        // heads positive and falling across the range, efficiency inside 0..100
        double h_prima = prevalenza_pompa(p.qmin) + 1;
        for (int k = 0; k <= 10; ++k) {
            // Eleven flows split qmin..qmax into tenths; for example qmin 2 and qmax 12 give 2, 3,
            // ..., 12.
            const double q = p.qmin + k * (p.qmax - p.qmin) / 10;
            const double h = prevalenza_pompa(q);
            EXPECT_GT(h, 0) << n << " " << q;
            EXPECT_LT(h, h_prima) << n << " " << q;
            h_prima = h;
            // Efficiency and NPSH are checked only where the pump's flags say it has those curves.
            if (p.con_rendimento) {
                EXPECT_GT(rendimento_pompa(q), 0) << n << " " << q;
                EXPECT_LT(rendimento_pompa(q), 100) << n << " " << q;
            }
            if (p.con_npsh) {
                EXPECT_GT(npsh_pompa(q), 0) << n << " " << q;
            }
        }
        if (p.con_rendimento) {
            // Within 2% of the stored peak; a stored 70 allows 68.6 to 71.4.
            EXPECT_NEAR(rendimento_massimo_pompa(n), p.rendimento_massimo, 0.02 * p.rendimento_massimo) << n;
            EXPECT_GE(p.q_ottimale, p.qmin) << n;
            EXPECT_LE(p.q_ottimale, p.qmax) << n;
        }
    }
    ASSERT_GT(num_ventilatori, 0);
    for (int n = 1; n <= num_ventilatori; ++n) {
        carica_ventilatore(n);
        ASSERT_LT(ventilatore_corrente.qmin, ventilatore_corrente.qmax) << n;
        // For fans only the two ends are checked: pressure higher at qmin than at qmax, and not
        // negative at qmax.
        EXPECT_GT(pressione_ventilatore(ventilatore_corrente.qmin),
                  pressione_ventilatore(ventilatore_corrente.qmax))
            << n;
        EXPECT_GE(pressione_ventilatore(ventilatore_corrente.qmax), 0) << n;
    }
    ASSERT_GT(num_bocchette, 0);
    for (int n = 1; n <= num_bocchette; ++n) {
        const tbocchetta& b = bocchette[n];
        // Each diffuser's nominal flow must sit between its minimum and maximum, ends included.
        EXPECT_LE(b.qmin, b.qnom) << n;
        EXPECT_LE(b.qnom, b.qmax) << n;
        EXPECT_GT(perdita_bocchetta(n, b.qnom), 0) << n;
        // Throw is checked only for diffusers whose ripresa is zero.
        if (b.ripresa == 0) {
            EXPECT_GT(lancio_bocchetta(n, b.qnom), 0) << n;  // supply diffusers throw
        }
    }

    // The shipped text is kept before writing so each writer's output can be compared to it
    // exactly.
    const std::string pompe_lette = cartella.leggi("archivi/pompe.txt");
    const std::string ventilatori_letti = cartella.leggi("archivi/ventilatori.txt");
    const std::string diffusori_letti = cartella.leggi("archivi/diffusori.txt");
    // The writers are pointed at the temporary archives folder, so the write-back replaces the
    // copies.
    cartella_archivi = cartella / "archivi";
    scrivi_pompe();
    scrivi_ventilatori();
    scrivi_diffusori();
    EXPECT_EQ(cartella.leggi("archivi/pompe.txt"), pompe_lette);
    EXPECT_EQ(cartella.leggi("archivi/ventilatori.txt"), ventilatori_letti);
    EXPECT_EQ(cartella.leggi("archivi/diffusori.txt"), diffusori_letti);
}

TEST_F(AvvioPompe, SenzaPompeFatale) {
    test::fine_programma_intercettata fine;
    // Without the pump file, start-up must end with a single message naming its full path.
    fs::remove(cartella / "archivi" / "pompe.txt");
    EXPECT_THROW(avvio_programma(1024, 768, cartella.percorso()), test::programma_terminato);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"ERRORE FATALE! Il file :" +
                                       (cartella / "archivi" / "pompe.txt").string() + " non esiste!"});
}
