// Listing buffers, message boxes, error log and stopwatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/orologio.h"
#include "base/tabulato.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

class Tabulato : public ::testing::Test {
protected:
    void SetUp() override {
        num_righe_tabulato = 0;
        num_righe_visore = 0;
        tabulato_secondario = 0;
        modo_batch = 0;
        num_log_errori = 0;
    }
    void TearDown() override { SetUp(); }
};

}  // namespace

TEST_F(Tabulato, RigheAccodateAlBufferScelto) {
    scrivi_riga_tabulato("prima");
    scrivi_riga_rossa("abc");
    riga_separatore_tabulato();
    ASSERT_EQ(num_righe_tabulato, 3);
    EXPECT_EQ(righe_tabulato[1], "prima");
    EXPECT_EQ(righe_tabulato[2], "@abc");
    EXPECT_EQ(righe_tabulato[3], std::string(72, '-'));

    tabulato_su_secondario();
    EXPECT_EQ(modo_uscita, 4);
    scrivi_riga_tabulato_testo(std::string(100, 'x'));
    EXPECT_EQ(num_righe_tabulato, 3);
    ASSERT_EQ(num_righe_visore, 1);
    EXPECT_EQ(righe_visore[1], std::string(80, 'x'));

    modo_batch = 1;
    scrivi_riga_tabulato("muta");
    EXPECT_EQ(num_righe_visore, 1);
}

TEST_F(Tabulato, RigaLungaTagliataPerCaratteri) {
    std::string riga = std::string(78, ' ') + "àèìò";
    scrivi_riga_tabulato(riga);
    EXPECT_EQ(righe_tabulato[1], std::string(78, ' ') + "àè");
}

TEST_F(Tabulato, BufferPienoConteggioFermoEUltimaRigaAvvisoRosso) {
    for (int secondario : {0, 1}) {
        tabulato_secondario = static_cast<std::uint8_t>(secondario);
        auto& righe = secondario ? righe_visore : righe_tabulato;
        auto& conta = secondario ? num_righe_visore : num_righe_tabulato;
        for (int i = 1; i <= righe_massime_tabulato; ++i) scrivi_riga_tabulato("riga " + std::to_string(i));
        const int m = righe_massime_tabulato;
        ASSERT_EQ(conta, m);
        EXPECT_EQ(righe[m], "riga " + std::to_string(m));  // a listing that just fits is whole

        scrivi_riga_tabulato("riga oltre");
        scrivi_riga_tabulato("riga ancora oltre");
        EXPECT_EQ(conta, m);  // never counts a line it did not store
        EXPECT_EQ(righe[m - 1], "riga " + std::to_string(m - 1));
        EXPECT_EQ(righe[m].str().front(), '@');
        EXPECT_NE(righe[m].str().find("TRONCATO"), std::string::npos);
    }
}

TEST_F(Tabulato, BoxDeiMessaggiETestiRegistrati) {
    test::ui_registrata ui;
    mostra_errore("dato errato");
    mostra_avviso("manca la pompa");
    errore_fatale("file mancante");
    EXPECT_EQ(ui->registro, (std::vector<test::interazione>{{"errore", "dato errato"},
                                                            {"avvertimento", "manca la pompa"},
                                                            {"errore", "ERRORE FATALE! file mancante"}}));
    ASSERT_EQ(num_log_errori, 2);  // the error box alone logs nothing
    EXPECT_EQ(log_errori[1], "manca la pompa");
    EXPECT_EQ(log_errori[2], "ERRORE FATALE! file mancante");
    EXPECT_EQ(stop_calcolo, 0);  // a fatal message stops nothing by itself
}

// The log keeps 300 lines and counts every error: beyond them its last line says how many
// more were logged.
TEST_F(Tabulato, LogErroriFermoA300ContaTutti) {
    for (int i = 1; i <= 300; ++i) registra_errore("errore " + std::to_string(i));
    EXPECT_EQ(num_log_errori, 300);
    EXPECT_EQ(log_errori[300], "errore 300");
    registra_errore("errore 301");
    EXPECT_EQ(num_log_errori, 301);
    EXPECT_EQ(log_errori[299], "errore 299");
    EXPECT_EQ(log_errori[300], "altri 2 errori registrati non elencati");
    registra_errore(std::string(90, 'e'));
    EXPECT_EQ(num_log_errori, 302);
    EXPECT_EQ(log_errori[300], "altri 3 errori registrati non elencati");
}

// A text is known to the log whether it was kept or only counted; emptying the log forgets it.
TEST_F(Tabulato, LogErroriRicordaITestiOltreLeRigheTenute) {
    for (int i = 1; i <= 320; ++i) registra_errore("errore " + std::to_string(i));
    registra_errore(std::string(90, 'e'));
    for (const std::string t : {"errore 1", "errore 300", "errore 301", "errore 320"})
        EXPECT_TRUE(errore_nel_log(t)) << t;
    EXPECT_TRUE(errore_nel_log(std::string(85, 'e')));  // as a kept line holds it: 80 columns
    EXPECT_FALSE(errore_nel_log("errore 321"));
    EXPECT_FALSE(errore_nel_log("altri 22 errori registrati non elencati"));

    num_log_errori = 0;
    EXPECT_FALSE(errore_nel_log("errore 301"));
    registra_errore("nuovo");
    EXPECT_TRUE(errore_nel_log("nuovo"));
    EXPECT_FALSE(errore_nel_log("errore 301"));
    EXPECT_FALSE(errore_nel_log("errore 1"));
}

// Whatever is logged after a snapshot, restoring it gives back the log as it was: its count,
// every line (the last one of a full log included), the lines of the report and the texts known.
TEST_F(Tabulato, IstantaneaLogErroriRipristinaTutto) {
    for (const int n : {0, 299, 300, 301, 320}) {
        SCOPED_TRACE(n);
        num_log_errori = 0;
        for (int i = 1; i <= n; ++i) registra_errore("errore " + std::to_string(i));
        num_errori_rapporto = static_cast<std::uint16_t>(std::min(n, 300));
        const vettore<stringa, 300> righe = log_errori;

        const istantanea_log_errori istantanea;
        for (int i = 1; i <= 5; ++i) registra_errore("dal lettore " + std::to_string(i));
        num_errori_rapporto = 7;
        istantanea.ripristina();
        EXPECT_EQ(num_log_errori, n);
        EXPECT_EQ(num_errori_rapporto, std::min(n, 300));
        for (int i = 1; i <= 300; ++i) EXPECT_EQ(log_errori[i], righe[i]) << i;
        EXPECT_FALSE(errore_nel_log("dal lettore 1"));
        EXPECT_EQ(errore_nel_log("errore " + std::to_string(n)), n > 0);

        // emptied and filled again after the snapshot
        num_log_errori = 0;
        registra_errore("dal lettore");
        istantanea.ripristina();
        EXPECT_EQ(num_log_errori, n);
        EXPECT_EQ(log_errori[1], righe[1]);
        EXPECT_FALSE(errore_nel_log("dal lettore"));
        EXPECT_EQ(errore_nel_log("errore 1"), n > 0);
    }
    num_errori_rapporto = 0;
}

TEST_F(Tabulato, MessaggiTecniciContatiOltreICento) {
    num_messaggi = 0;
    for (int i = 1; i <= 101; ++i) aggiungi_messaggio("viscosita=0! " + std::to_string(i));
    EXPECT_EQ(num_messaggi, 101);
    EXPECT_EQ(messaggi[100], "viscosita=0! 100");
}

TEST_F(Tabulato, CronometroMonotono) {
    imposta_orologio({2026, 12, 31, 23, 59, 59, 500});
    avvia_cronometro();
    avanza_orologio(1500);  // across midnight
    EXPECT_EQ(tempo_trascorso(), "   1.500");
    libera_orologio();
}
