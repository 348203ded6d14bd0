// Pressure units by group of network kinds, conversions and labels, the drawing value
// format, and the three small files with their missing-file behaviours.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_testo_archivi.h"
#include "base/modello_rete.h"
#include "base/stato_vista.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "results/formattatori_report.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Saves and restores the globals these tests change.
class UnitaPressione : public ::testing::Test {
protected:
    void SetUp() override { unita_pressione_corrente = 0; }
    void TearDown() override {
        dati_generali.tipo_rete = tipo_salvato;
        classe_pressione_gas = classe_salvata;
        unita_gruppi = gruppi_salvati;
        unita_pressione_corrente = corrente_salvata;
        coefficienti_hw = hw_salvati;
        unita_scarico = scarico_salvato;
        codici_unita_scarico = codici_salvati;
        num_unita_scarico = num_scarico_salvato;
        cartella_archivi = archivi_salvati;
    }

    void imposta_rete(std::uint8_t tipo, std::uint8_t classe_gas = 0) {
        dati_generali.tipo_rete = tipo;
        classe_pressione_gas = classe_gas;
    }
    void imposta_gruppi(std::initializer_list<std::uint8_t> voci) {
        int g = 0;
        for (std::uint8_t v : voci) unita_gruppi[++g] = v;
    }

    std::uint8_t tipo_salvato = dati_generali.tipo_rete;
    std::uint8_t classe_salvata = classe_pressione_gas;
    vettore<std::uint8_t, numero_gruppi_unita> gruppi_salvati = unita_gruppi;
    std::uint8_t corrente_salvata = unita_pressione_corrente;
    vettore<std::uint16_t, 4> hw_salvati = coefficienti_hw;
    vettore<tunita_scarico, numero_unita_scarico> scarico_salvato = unita_scarico;
    vettore<testo<3>, numero_unita_scarico> codici_salvati = codici_unita_scarico;
    std::int32_t num_scarico_salvato = num_unita_scarico;
    fs::path archivi_salvati = cartella_archivi;

    test::cartella_temporanea cartella;
    test::ui_registrata ui;
};

}  // namespace

TEST_F(UnitaPressione, GruppoDiOgniTipoDiRete) {
    struct caso {
        std::uint8_t tipo, classe_gas, gruppo;
    };
    const caso casi[] = {
        {1, 0, 1},  {1, 1, 2},  {2, 0, 0},  {3, 0, 3},  {4, 0, 3},  {5, 0, 3},
        {7, 0, 4},  {8, 0, 5},  {10, 0, 1}, {11, 0, 0}, {12, 0, 1}, {13, 0, 0},
        {16, 0, 0}, {20, 0, 6}, {30, 0, 0}, {77, 0, 4}, {88, 0, 7}, {99, 0, 2},
    };
    for (const caso& c : casi) {
        imposta_rete(c.tipo, c.classe_gas);
        EXPECT_EQ(gruppo_unita_pressione(), c.gruppo)
            << "tipo " << int(c.tipo) << " gas " << int(c.classe_gas);
    }
}

TEST_F(UnitaPressione, DallaVoceAlCodice) {
    // item of the list "Pa", "kPa", "bar", "mmH2O", "mH2O" -> 0 bar, 1 kPa, 2 Pa, 3 mH2O, 4 mmH2O
    const int attesi[] = {-1, 2, 1, 0, 4, 3, -1};
    for (int voce = 0; voce <= 6; ++voce) EXPECT_EQ(codice_unita_da_voce(voce), attesi[voce]) << voce;
    EXPECT_EQ(nome_voce_unita(1), "Pa");
    EXPECT_EQ(nome_voce_unita(5), "mH2O");
    EXPECT_EQ(nome_voce_unita(0), "");
}

TEST_F(UnitaPressione, ConversioniEtichetteDiOgniGruppo) {
    // one unit per group, so that each kind shows which group it took
    imposta_gruppi({1, 2, 3, 4, 5, 3, 5});
    struct caso {
        std::uint8_t tipo, classe_gas;
        double valore;  // of 98100 Pa
        const char* etichetta;
    };
    const caso casi[] = {
        {10, 0, 98100, "Pa"},     // group 1
        {1, 1, 98.1, "kPa"},      // group 2
        {4, 0, 0.981, "bar"},     // group 3
        {77, 0, 10000, "mmH2O"},  // group 4: 9.81 Pa per mm of water
        {8, 0, 10, "mH2O"},       // group 5: 9810 Pa per metre of water
        {20, 0, 0.981, "bar"},    // group 6
        {88, 0, 10, "mH2O"},      // group 7
        {99, 0, 98.1, "kPa"},     // compressed air: group 2
    };
    for (const caso& c : casi) {
        imposta_rete(c.tipo, c.classe_gas);
        EXPECT_NEAR(converti_pressione(98100), c.valore, 1e-9 * c.valore) << int(c.tipo);
        EXPECT_EQ(etichetta_unita_pressione(), c.etichetta) << int(c.tipo);
    }
}

TEST_F(UnitaPressione, RiscaldamentoInBar) {
    imposta_gruppi({1, 3, 3, 3, 3, 5, 3});
    imposta_rete(3);
    EXPECT_DOUBLE_EQ(converti_pressione(150000), 1.5);
    EXPECT_EQ(etichetta_unita_pressione(), "bar");
    EXPECT_EQ(testo_pressione(150000), " 1.500");
}

TEST_F(UnitaPressione, ReteSenzaGruppoOVoceNonValidaTengonoLUnita) {
    imposta_gruppi({1, 3, 2, 3, 3, 0, 9});
    imposta_rete(2);  // sanitary: bar at start
    EXPECT_EQ(etichetta_unita_pressione(), "bar");
    imposta_rete(3);  // heating sets kPa ...
    EXPECT_EQ(etichetta_unita_pressione(), "kPa");
    imposta_rete(2);  // ... and the sanitary network keeps it
    EXPECT_DOUBLE_EQ(converti_pressione(2500), 2.5);
    for (std::uint8_t tipo : {30, 11, 13, 20, 88}) {  // no group, item 0, item 9
        imposta_rete(tipo);
        EXPECT_EQ(etichetta_unita_pressione(), "kPa") << int(tipo);
    }
    unita_pressione_corrente = 7;  // no unit
    imposta_rete(2);
    EXPECT_EQ(converti_pressione(2500), 0);
    EXPECT_EQ(etichetta_unita_pressione(), "");
}

TEST_F(UnitaPressione, FormatoDeiValoriDelloSchema) {
    imposta_rete(8);
    struct caso {
        double x;
        const char* testo;
    };
    const caso casi[] = {
        {9.5, " 9.500"},
        {-9.5, "-9.500"},
        {10, " 10.00"},
        {999.9, " 999.9"},
        {1000, "  1000"},
        // a real small value is labelled, either sign; round-off is not
        {0.00005, "0.0000500"},
        {-0.00009, "-0.000090"},
        {-0.0000093, "-0.000009"},
        {4e-16, ""},
        {0.0001, " 0.000100"},
        {123456.7, "123457"},
        {-1.5e8, "-150000000"},
        {-1.5e9, "**********"},
        // below a hundredth three significant figures: a real loss of 40 Pa in bar is no "0.000"
        {0.000403, " 0.000403"},
        {-0.00213, " -0.00213"},
        {0.0531, " 0.053"},
    };
    for (const caso& c : casi) EXPECT_EQ(formatta_valore_schema(c.x), c.testo) << c.x;
    EXPECT_EQ(testo_valore_larghezza(7, 9.5), "  9.500");
    EXPECT_EQ(testo_valore_larghezza(7, 1000), "   1000");
    // ten characters at most, losing blanks but never a digit
    EXPECT_EQ(testo_valore_larghezza(12, 12345.6), "     12346");
    EXPECT_EQ(testo_valore_larghezza(12, -5), "    -5.000");
    EXPECT_EQ(testo_valore_larghezza(6, 12345678901.0), "**********");
    imposta_rete(2);
    EXPECT_EQ(formatta_valore_schema(12.5), "UC= 13");
    EXPECT_EQ(formatta_valore_schema(1234), "UC=1234");
    EXPECT_EQ(formatta_valore_schema(12345678), "**********");
    EXPECT_EQ(formatta_valore_schema(0.00001), "");
}

TEST_F(UnitaPressione, FileUnitaAndataERitorno) {
    imposta_gruppi({1, 3, 3, 2, 3, 5, 4});
    const fs::path file = cartella / "unita_pressione.txt";
    scrivi_unita_pressione(file);
    EXPECT_EQ(cartella.leggi("unita_pressione.txt"), "1\n3\n3\n2\n3\n5\n4\n");
    imposta_gruppi({0, 0, 0, 0, 0, 0, 0});
    leggi_unita_pressione(file);
    EXPECT_EQ(righe_unita_gruppi()[6], "irrigatori          mmH2O     ");
    imposta_gruppi({9, 9, 9, 9, 9, 9, 9});
    leggi_unita_pressione(file);
    const std::uint8_t attesi[] = {1, 3, 3, 2, 3, 5, 4};
    for (int g = 1; g <= 7; ++g) EXPECT_EQ(unita_gruppi[g], attesi[g - 1]) << g;
    EXPECT_TRUE(ui->registro.empty());
}

// A line that is no value of its range, or a file that ends early, is no settings file: it
// throws naming the file and the line, and nothing is taken from the wrong line.
TEST_F(UnitaPressione, FileUnitaRigheNonNumericheOCorte) {
    const struct {
        const char* contenuto;
        const char* messaggio;
    } casi[] = {
        {"2\n3\nbar\n4\n1\n1\n1\n", "alla riga 3 c'è \"bar\""},
        {"2\n\n3\n4\n1\n1\n1\n", "alla riga 2 c'è una riga vuota"},
        {"2\n3\n300\n4\n1\n1\n1\n", "alla riga 3 c'è \"300\""},
        {"2\n3\n", "è incompleto! Finisce alla riga 2"},
        // no unit of the list, or a fraction of one
        {"2\n0\n3\n4\n1\n1\n1\n", "alla riga 2 c'è \"0\""},
        {"2\n3\n4\n1\n1\n1\n6\n", "alla riga 7 c'è \"6\""},
        {"1\n3.9\n1\n1\n1\n1\n1\n", "alla riga 2 c'è \"3.9\""},
    };
    for (const auto& c : casi) {
        imposta_gruppi({5, 5, 5, 5, 5, 5, 5});
        cartella.scrivi("unita_pressione.txt", c.contenuto);
        try {
            leggi_unita_pressione(cartella / "unita_pressione.txt");
            ADD_FAILURE() << c.contenuto;
        } catch (const errore_file& e) {
            EXPECT_NE(std::string(e.what()).find(c.messaggio), std::string::npos) << e.what();
        }
        for (int g = 1; g <= 7; ++g) EXPECT_EQ(unita_gruppi[g], 5) << g;
    }
    // lines after the seventh are not read
    cartella.scrivi("unita_pressione.txt", "1\n3\n1\n1\n1\n1\n1\nx\n");
    leggi_unita_pressione(cartella / "unita_pressione.txt");
    EXPECT_EQ(unita_gruppi[2], 3);
    EXPECT_EQ(unita_gruppi[7], 1);
}

TEST_F(UnitaPressione, FileUnitaMancante) {
    imposta_gruppi({0, 0, 0, 0, 0, 0, 0});
    // a missing file is for start-up to put back; the reader says nothing and leaves the
    // default units, never none, for a program without a shipped copy
    try {
        leggi_unita_pressione(cartella / "unita_pressione.txt");
        ADD_FAILURE() << "read";
    } catch (const errore_file_mancante& e) {
        EXPECT_EQ(e.senza_copia(), "Si usano le unità di pressione predefinite.");
    }
    EXPECT_TRUE(ui->registro.empty());
    const std::uint8_t predefinite[] = {1, 3, 2, 3, 3, 5, 3};
    for (int g = 1; g <= 7; ++g) EXPECT_EQ(unita_gruppi[g], predefinite[g - 1]) << g;
    EXPECT_FALSE(fs::exists(cartella / "unita_pressione.txt"));
    // and the file the unit form writes holds them
    scrivi_unita_pressione(cartella / "unita_pressione.txt");
    EXPECT_EQ(cartella.leggi("unita_pressione.txt"), "1\n3\n2\n3\n3\n5\n3\n");
}

TEST_F(UnitaPressione, KantincendioMancanteCreatoConIValoriDiBase) {
    coefficienti_hw.riempi(7);
    leggi_kantincendio(cartella / "kantincendio.txt");
    EXPECT_EQ(cartella.leggi("kantincendio.txt"), "100\n120\n140\n150\n");
    EXPECT_EQ(coefficienti_hw[1], 100);
    EXPECT_EQ(coefficienti_hw[4], 150);
    EXPECT_TRUE(ui->registro.empty());
}

TEST_F(UnitaPressione, KantincendioLettoScrittoEInvalido) {
    cartella.scrivi("KANTINCENDIO.TXT", "90\n 125 \n130\n160\n99\n");
    coefficienti_hw.riempi(7);
    leggi_kantincendio(cartella / "kantincendio.txt");
    const std::uint16_t attesi[] = {90, 125, 130, 160};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(coefficienti_hw[k], attesi[k - 1]) << k;
    coefficienti_hw[3] = 5;
    scrivi_kantincendio(cartella / "kantincendio.txt");
    EXPECT_EQ(cartella.leggi("KANTINCENDIO.TXT"), " 90\n125\n  5\n160\n");
    // a word, a fraction, a C of 0 or out of its range, a blank line that would move the next
    // ones, a short file: refused naming the file, the coefficients kept
    for (const char* guasto :
         {"90\n125\nferro\n160\n", "90\n125\n130\n160.9\n", "90\n0\n130\n160\n", "90\n125\n130\n250\n",
          "-1\n70000\n1\n1\n", "90\n\n125\n130\n160\n", "90\n125\n"}) {
        cartella.scrivi("KANTINCENDIO.TXT", guasto);
        EXPECT_THROW(leggi_kantincendio(cartella / "kantincendio.txt"), errore_file) << guasto;
        EXPECT_EQ(coefficienti_hw[1], 90);
        EXPECT_EQ(coefficienti_hw[3], 5);
    }
}

TEST_F(UnitaPressione, KantincendioNonCreabile) {
    coefficienti_hw.riempi(7);
    const fs::path file = cartella / "manca" / "kantincendio.txt";
    leggi_kantincendio(file);
    EXPECT_EQ(ui->messaggi("informazione"),
              std::vector<std::string>{" il file =" + file.string() + " non esiste!"});
    EXPECT_EQ(coefficienti_hw[2], 120);  // the defaults stay in memory
}

TEST_F(UnitaPressione, EstraiCampoVirgola) {
    stringa riga = "WC,2.0,1.5,vaso";
    EXPECT_EQ(estrai_campo_virgola(riga), "WC");
    EXPECT_EQ(riga, "2.0,1.5,vaso");
    riga = "vaso";
    EXPECT_EQ(estrai_campo_virgola(riga), "vaso");
    EXPECT_EQ(riga, "");
    riga = ",resto";
    EXPECT_EQ(estrai_campo_virgola(riga), "");
    EXPECT_EQ(riga, "resto");
}

TEST_F(UnitaPressione, UnitaScaricoAndataERitorno) {
    // the shipped table comes back byte for byte
    cartella_archivi = cartella.percorso();
    const fs::path distribuito = test::cartella_eseguibile() / "archivi" / "unitascarico3.txt";
    ASSERT_TRUE(leggi_unitascarico3(distribuito));
    EXPECT_EQ(num_unita_scarico, 18);
    EXPECT_EQ(codici_unita_scarico[13], "WC");
    EXPECT_EQ(unita_scarico[13].valore1, 2.0);
    EXPECT_EQ(unita_scarico[13].valore2, 1.8);
    scrivi_unitascarico3();
    std::ifstream originale(distribuito, std::ios::binary);
    EXPECT_EQ(cartella.leggi("unitascarico3.txt"),
              std::string(std::istreambuf_iterator<char>(originale), std::istreambuf_iterator<char>()));

    // values wider than their fields (at the top of their range), and a description with commas
    unita_scarico[2] = {"DOC", 9.96, 10, "doccia, con tappo"};
    scrivi_unitascarico3();
    EXPECT_NE(cartella.leggi("unitascarico3.txt").find("\nDOC,10.0,10.0,doccia, con tappo\n"),
              std::string::npos);
    ASSERT_TRUE(leggi_unitascarico3(cartella / "unitascarico3.txt"));
    EXPECT_EQ(unita_scarico[2].descrizione, "doccia, con tappo");
    EXPECT_DOUBLE_EQ(unita_scarico[2].valore1, 10.0);
    EXPECT_EQ(unita_scarico[2].valore2, 10);
    EXPECT_EQ(unita_scarico[1].codice, "LAV");
}

TEST_F(UnitaPressione, UnitaScaricoMancante) {
    unita_scarico[1].codice = "LAV";
    EXPECT_FALSE(leggi_unitascarico3(cartella / "unitascarico3.txt"));
    EXPECT_EQ(ui->messaggi("informazione").size(), 1u);
    EXPECT_EQ(unita_scarico[1].codice, "LAV");
    leggi_unitascarico2(cartella / "unitascarico2.txt");  // no saved table: says nothing
    EXPECT_EQ(ui->registro.size(), 1u);
}

// --- At start-up --------------------------------------------------------------------------

namespace {

class AvvioUnita : public UnitaPressione {
protected:
    void SetUp() override {
        UnitaPressione::SetUp();
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
        stop_calcolo = 0;
    }
    void TearDown() override {
        stop_calcolo = 0;
        UnitaPressione::TearDown();
    }
    test::fine_programma_intercettata fine;
};

}  // namespace

TEST_F(AvvioUnita, LeggeUnitaECoefficientiDistribuiti) {
    imposta_gruppi({0, 0, 0, 0, 0, 0, 0});
    coefficienti_hw.riempi(0);
    avvio_programma(1024, 768, cartella.percorso());
    EXPECT_TRUE(ui->registro.empty());
    // heating in kPa: its small losses keep their figures
    const std::uint8_t attesi[] = {1, 3, 2, 3, 3, 5, 3};
    for (int g = 1; g <= 7; ++g) EXPECT_EQ(unita_gruppi[g], attesi[g - 1]) << g;
    const std::uint16_t c[] = {100, 120, 140, 150};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(coefficienti_hw[k], c[k - 1]) << k;
}

TEST_F(AvvioUnita, FileMancantiNonFermanoLAvvio) {
    fs::remove(cartella / "sistema" / "unita_pressione.txt");
    fs::remove(cartella / "archivi" / "kantincendio.txt");
    fs::remove(cartella / "archivi" / "unitascarico3.txt");
    imposta_gruppi({0, 0, 0, 0, 0, 0, 0});
    avvio_programma(1024, 768, cartella.percorso());
    // no shipped copy of the units: the defaults, said once, never a unit 0 for the form to write
    EXPECT_EQ(ui->messaggi("informazione"),
              std::vector<std::string>{"Il file " + (cartella / "sistema" / "unita_pressione.txt").string() +
                                       " non esiste. Si usano le unità di pressione predefinite."});
    const std::uint8_t predefinite[] = {1, 3, 2, 3, 3, 5, 3};
    for (int g = 1; g <= 7; ++g) EXPECT_EQ(unita_gruppi[g], predefinite[g - 1]) << g;
    EXPECT_TRUE(ui->messaggi("errore").empty());
    EXPECT_EQ(cartella.leggi("archivi/kantincendio.txt"), "100\n120\n140\n150\n");
    EXPECT_FALSE(fs::exists(cartella / "archivi" / "unitascarico2.txt"));
    EXPECT_EQ(stop_calcolo, 0);
}

TEST_F(AvvioUnita, TabellaScarichiSalvataRilettaAllAvvio) {
    avvio_programma(1024, 768, cartella.percorso());
    unita_scarico[3].codice = "XYZ";
    unita_scarico[3].descrizione = "apparecchio di prova";
    scrivi_unitascarico3();
    unita_scarico[3].codice = "";
    avvio_programma(1024, 768, cartella.percorso());
    EXPECT_EQ(unita_scarico[3].codice, "XYZ");  // the user's table survives a restart
    EXPECT_EQ(unita_scarico[3].descrizione, "apparecchio di prova");
    EXPECT_FALSE(unita_scarico[1].codice.vuoto());
}
