// The text-file editor: the file of each kind, blank lines dropped, the valve archive that
// start-up reads, the user fittings processed on saving, missing files and the web kind.
#include <gtest/gtest.h>

#include "base/cartelle.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "components/discontinuita.h"
#include "components/valvole.h"
#include "editors/testo_gest.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

class TestoGest : public ::testing::Test {
protected:
    void SetUp() override { cartella_archivi = cartella.percorso(); }
    void TearDown() override {
        cartella_archivi = archivi_;
        discontinuita = s_disc;
        num_discontinuita = s_num_disc;
        num_righe_tabulato = 0;
        titolo_tabulato.svuota();
    }
    test::cartella_temporanea cartella;
    test::ui_registrata ui;

private:
    std::filesystem::path archivi_ = cartella_archivi;
    decltype(discontinuita) s_disc = discontinuita;
    std::int32_t s_num_disc = num_discontinuita;
};

}  // namespace

// The hydrant archive has no empty field: its blank lines go. The radiator archive keeps
// them (an empty connection is a line of its record): only those at the end go.
TEST_F(TestoGest, RigheVuoteTolteDoveNonSonoDati) {
    cartella.scrivi("IDRANTI.txt", "UNI 45\n\n120\n\r\n\n80\n");
    const auto righe = carica_testo_gest(13);
    EXPECT_EQ(righe, (std::vector<std::string>{"UNI 45", "120", "80"}));
    ASSERT_TRUE(salva_testo_gest(13, righe));
    EXPECT_EQ(cartella.leggi("IDRANTI.txt"), "UNI 45\n120\n80\n");

    cartella.scrivi("radiatori.txt", "RAD A\n\n600\n\r\n80\n\n \n");
    EXPECT_EQ(titolo_testo_gest(11), "file:" + (cartella / "radiatori.txt").string());
    ASSERT_TRUE(salva_testo_gest(11, carica_testo_gest(11)));
    EXPECT_EQ(cartella.leggi("radiatori.txt"), "RAD A\n\n600\n\n80\n");
}

// The valve archive on disk is valvolame.txt: the editor rewrites that file, not a new one.
TEST_F(TestoGest, ValvoleRiscriveIlFileLettoAllAvvio) {
    cartella.scrivi("valvolame.txt", "SARACINESCA\n1\n");
    const std::int16_t valvole = num_valvole;
    auto righe = carica_testo_gest(12);
    ASSERT_EQ(righe.size(), 2u);
    righe.push_back("15");
    ASSERT_TRUE(salva_testo_gest(12, righe));
    EXPECT_EQ(cartella.leggi("valvolame.txt"), "SARACINESCA\n1\n15\n");
    EXPECT_FALSE(std::filesystem::exists(cartella / "VALVOLAME.txt"));
    EXPECT_EQ(num_valvole, valvole);  // read again only at the next start
}

TEST_F(TestoGest, ConcentrateUtenteElaborateConIlTabulato) {
    cartella.scrivi("concentr_utente.txt", "NUOVO\nvalvola a farfalla utente\n2.5\n");
    num_discontinuita = 3;
    ASSERT_TRUE(salva_testo_gest(2, carica_testo_gest(2)));
    EXPECT_EQ(num_discontinuita, 4);
    EXPECT_EQ(discontinuita[4].nome.str(), "valvola a farfalla utente");
    ASSERT_FALSE(ui->registro.empty());
    EXPECT_EQ(ui->registro.back(), (test::interazione{"tabulato", ""}));
    EXPECT_EQ(titolo_tabulato.str(), "elaboro il file:concentr_utente.txt");
}

// The pager after a save shows that save's fittings alone, under the save's caption, however
// many saves came before and whatever the listing held.
TEST_F(TestoGest, ConcentrateUtenteOgniSalvataggioMostraIlSuoTabulato) {
    num_discontinuita = 3;
    modo_tabulato = 1;
    for (const char* nome : {"Prima", "Seconda"}) {
        SCOPED_TRACE(nome);
        cartella.scrivi("concentr_utente.txt", std::string("NUOVO\n") + nome + "\n2.5\n");
        ASSERT_TRUE(salva_testo_gest(2, carica_testo_gest(2)));
        inizia_tabulato(768);
        const pagina_tabulato_piena pagina = riempi_pagina_tabulato();
        ASSERT_TRUE(pagina.titolo);
        EXPECT_EQ(*pagina.titolo, "elaboro il file:concentr_utente.txt");
        std::string testo;
        for (const auto& r : pagina.righe) testo += r.testo + "\n";
        EXPECT_NE(testo.find(std::string("discontinuita=") + nome + "\n"), std::string::npos) << testo;
        if (std::string(nome) == "Seconda") {
            EXPECT_EQ(testo.find("Prima"), std::string::npos) << testo;
        }
    }
}

// The blank line that ends the user fittings survives a load and a save: what follows it
// (notes, fittings set aside) is not read as fittings afterwards.
TEST_F(TestoGest, ConcentrateUtenteRigaVuotaDiFineConservata) {
    const std::string testo = "NUOVO\nvalvola utente\n2.5\n\nNUOVO\nnota dopo la fine\n1\n";
    cartella.scrivi("concentr_utente.txt", testo + "\n \n");
    num_discontinuita = 3;
    ASSERT_TRUE(salva_testo_gest(2, carica_testo_gest(2)));
    EXPECT_EQ(cartella.leggi("concentr_utente.txt"), testo);
    EXPECT_EQ(num_discontinuita, 4);
}

TEST_F(TestoGest, FileMancanteMessaggioETestoVuoto) {
    EXPECT_TRUE(carica_testo_gest(14).empty());
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("SPRINKLER.txt"), std::string::npos);
}

TEST_F(TestoGest, ArchivioAggiunteDalSitoIlFormRestaAperto) {
    EXPECT_EQ(titolo_testo_gest(20), "file:");
    EXPECT_TRUE(carica_testo_gest(20).empty());
    EXPECT_FALSE(salva_testo_gest(20, {"riga"}));
    // the recording interface opens no document: the address is reported
    ASSERT_EQ(ui->messaggi("avvertimento").size(), 1u);
    EXPECT_NE(ui->messaggi("avvertimento")[0].find("aggiunte.zip"), std::string::npos);
}

TEST_F(TestoGest, ScritturaFallitaSegnalata) {
    cartella_archivi = cartella / "manca";
    EXPECT_FALSE(salva_testo_gest(13, {"a"}));
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);
}
