// Assisted composition of the drawing commands: the value, archive and element-data
// entries, help on an existing text and the choice from the command list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tipi_rete.h"
#include "cad/input_dalgrafico.h"
#include "cad/supercad.h"
#include "components/accidentalita.h"
#include "components/discontinuita.h"
#include "components/parametri_scelta.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "components/ventilatori.h"
#include "input/comandi_testo.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

class ComposizioneComandi : public ::testing::Test {
protected:
    void SetUp() override {
        leggi_parole_chiave(test::cartella_eseguibile() / "sistema" / "parole_chiave.txt");
        salvati_[0] = num_tubi;
        salvati_[1] = num_pompe;
        salvati_[2] = num_ventilatori;
        discontinuita_salvate_ = num_discontinuita;
        accidentalita_salvate_ = num_accidentalita;
        num_accidentalita = 30;
        num_tubi = 20;
        num_pompe = 9;
        num_ventilatori = 4;
        num_discontinuita = 30;
        dati_generali.tipo_rete = 7;
        modo_cad = 0;
        numero_scelto = 1;
        parametro_discontinuita_1 = parametro_discontinuita_2 = 0;
        indice_preselezionato = 0;
        azzera_campi_comando();
    }
    void TearDown() override {
        num_tubi = salvati_[0];
        num_pompe = salvati_[1];
        num_ventilatori = salvati_[2];
        num_discontinuita = discontinuita_salvate_;
        num_accidentalita = accidentalita_salvate_;
        dati_generali.tipo_rete = 12;
        modo_cad = 0;
        numero_scelto = 1;
        azzera_campi_comando();
    }
    test::ui_registrata ui;
    std::int16_t salvati_[3] = {};
    std::int32_t discontinuita_salvate_ = 0;
    std::int32_t accidentalita_salvate_ = 0;
};

}  // namespace

TEST_F(ComposizioneComandi, ValoreDigitato) {
    struct caso {
        int codice;
        const char* risposta;  // nullptr: the box is cancelled
        bool ok;
        const char* composto;
        const char* titolo;
    };
    const caso casi[] = {
        {70, "350", true, "PAM=350", "perdita ammissibile Pa/m"},
        {70, "2.5x", true, "PAM=2.5X", "perdita ammissibile Pa/m"},  // a parameter value
        {70, "X", true, "PAM=X", "perdita ammissibile Pa/m"},
        {70, "abc", false, "", "perdita ammissibile Pa/m"},
        {70, "2,5", false, "", "perdita ammissibile Pa/m"},  // a comma would split the value
        {70, "", false, "", "perdita ammissibile Pa/m"},
        {71, "D25", true, "X=D25", "parametro X "},  // no unit: any text
        {116, "18", true, "TAM=18", "temperatura ambiente C"},
        {117, "3", true, "PTA=3", "pressione taratura valvola di sicurezza bar"},
        {15, "0.5", true, "QC=0.5", "Portata continua L/s"},  // drainage adds it in L/s
        {103, "der 2", true, "DER 2", "  "},                  // the typed text is the command
        {95, nullptr, false, "prima", "lunghezza tutti i rami m"},
    };
    for (const auto& c : casi) {
        ui->svuota();
        testo_comando = "prima";
        if (c.risposta)
            ui->testi.push_back(std::string(c.risposta));
        else
            ui->testi.push_back(std::nullopt);
        EXPECT_EQ(riga_aiuto_comando(static_cast<std::uint16_t>(c.codice)), c.ok)
            << c.codice << " " << c.risposta;
        EXPECT_EQ(testo_comando, c.composto) << c.codice;
        EXPECT_EQ(ui->messaggi("input"), std::vector<std::string>{c.titolo}) << c.codice;
        const bool rifiutato = !c.ok && c.risposta;
        EXPECT_EQ(ui->messaggi("errore").size(), rifiutato ? 1u : 0u) << c.codice;
        if (rifiutato) {
            // a decimal comma is told where the point goes
            EXPECT_EQ(ui->messaggi("errore")[0],
                      std::string(c.risposta) == "2,5"
                          ? "valore non numerico! Il separatore decimale è il punto: 2.5, non 2,5"
                          : "valore non numerico!");
        }
    }
    EXPECT_EQ(descrizione_comando, "lunghezza tutti i rami");
    // a value the command's row does not admit is refused as the calculation would refuse it
    const std::pair<int, const char*> fuori[] = {
        {82, "valore fuori dai limiti 30..99: TMA=20"},
        {97, "valore fuori dai limiti 0 o 0.01..100: PEN=150"},
        {101, "numero non valido: HMAX=2X"},  // read whole in air networks: 2X would be 1
    };
    for (const auto& [codice, messaggio] : fuori) {
        ui->svuota();
        testo_comando = "prima";
        const std::string valore = std::string(messaggio).substr(std::string(messaggio).find('=') + 1);
        ui->testi.push_back(valore);
        EXPECT_FALSE(riga_aiuto_comando(static_cast<std::uint16_t>(codice))) << codice;
        EXPECT_EQ(testo_comando, "") << codice;
        EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{messaggio}) << codice;
    }
}

TEST_F(ComposizioneComandi, PortataDelGasODellAriaCompressa) {
    dati_generali.tipo_rete = 1;
    ui->testi = {std::string("12")};
    EXPECT_TRUE(riga_aiuto_comando(11));
    EXPECT_EQ(testo_comando, "Q=12");
    dati_generali.tipo_rete = 99;
    ui->testi = {std::string("30")};
    EXPECT_TRUE(riga_aiuto_comando(11));
    EXPECT_EQ(testo_comando, "QA=30");
    EXPECT_EQ(ui->messaggi("input"), (std::vector<std::string>{"Portata stmc/h", "Portata mc/h"}));
    dati_generali.tipo_rete = 2;
    EXPECT_FALSE(riga_aiuto_comando(11));
    EXPECT_EQ(ui->messaggi("input").size(), 2u);  // nothing asked
}

TEST_F(ComposizioneComandi, SceltaDaUnArchivio) {
    struct caso {
        int codice;
        std::uint8_t tipo_rete;
        int riga;
        bool ok;
        const char* composto;
        const char* elenco;
    };
    const caso casi[] = {
        {19, 7, 12, true, "T=12", "5"},
        {19, 7, 21, false, "", "5"},  // beyond the archive
        {19, 7, 0, false, "", "5"},   // cancelled
        {49, 7, 3, true, "TT=3", "5"},
        {23, 7, 9, true, "P=9", "7"},
        {23, 10, 4, true, "P=4", "13"},  // fans in air-duct networks
        {23, 10, 5, false, "", "13"},
        {20, 2, 8, true, "ST=8", "39"},  // the eight sanitary series
        // a pipe series by its code, whatever the number of named series
        {20, 7, 60, true, "ST=60", "21"},
        {114, 7, 99, true, ">ST=99", "21"},
        {20, 7, 100, false, "", "21"},
        {20, 10, 2, true, "ST=2", "210"},
        // building drainage is laid in pipes: pipe and pump lists
        {19, 12, 12, true, "T=12", "5"},
        {23, 12, 9, true, "P=9", "7"},
        {55, 7, 4, true, "MODO=4", "150"},
        {126, 7, 5, false, "", "52"},  // four return-air standards
        {127, 7, 6, true, "MST=6", "51"},
        // diameters: the word of the row
        {42, 7, 3, true, "TAN=D32", "80"},
        {43, 7, 2, true, "TMON=D25", "80"},
        {26, 7, 16, true, "D500", "80"},
        {122, 7, 1, true, ">MC=D20", "80"},
        {26, 7, 17, false, "", "80"},
    };
    for (const auto& c : casi) {
        ui->svuota();
        dati_generali.tipo_rete = c.tipo_rete;
        ui->scelte = {c.riga};
        EXPECT_EQ(riga_aiuto_comando(static_cast<std::uint16_t>(c.codice)), c.ok)
            << c.codice << " " << c.riga;
        EXPECT_EQ(testo_comando, c.composto) << c.codice << " " << c.riga;
        EXPECT_EQ(ui->messaggi("scelta"), std::vector<std::string>{c.elenco}) << c.codice;
    }
}

TEST_F(ComposizioneComandi, DiscontinuitaConNumeroEParametri) {
    struct caso {
        std::uint8_t tipo_rete;
        std::uint16_t numero;
        double p1, p2;
        bool ok;
        const char* composto;
        const char* elenco;
    };
    const caso casi[] = {
        {7, 3, 0, 0, true, "DIS=5,3", "42"},        {7, 0, 0, 0, false, "", "42"},  // no count: nothing
        {1, 2, 0, 0, true, "DIS=5,2", "30"},        {8, 1, 0, 0, true, "DIS=5,1", "31"},
        {99, 0, 0, 0, true, "DIS=5", "37"},         {10, 2, 0.5, 1.25, true, "DIS=5,2,0.5,1.25", "20"},
        {10, 2, 0.5, 0, true, "DIS=5,2,0.5", "20"}, {10, 12, 0, 0, true, "DIS=5,12", "20"},
        // building drainage is laid in pipes: the water fittings, no duct parameters
        {12, 2, 0.5, 1.25, true, "DIS=5,2", "42"},
    };
    for (const auto& c : casi) {
        ui->svuota();
        dati_generali.tipo_rete = c.tipo_rete;
        numero_scelto = c.numero;
        parametro_discontinuita_1 = c.p1;
        parametro_discontinuita_2 = c.p2;
        ui->scelte = {5};
        EXPECT_EQ(riga_aiuto_comando(64), c.ok) << c.composto;
        EXPECT_EQ(testo_comando, c.composto);
        EXPECT_EQ(ui->messaggi("scelta"), std::vector<std::string>{c.elenco}) << c.composto;
    }
}

TEST_F(ComposizioneComandi, AiutoSuUnTestoEsistente) {
    // a pump text edited: the chooser opens on its code and keeps its connection
    modo_cad = 2;
    ui->scelte = {6};
    EXPECT_TRUE(aiuto_testo("P=5,3P"));
    EXPECT_EQ(codice_comando, 23);
    EXPECT_EQ(indice_preselezionato, 5);
    EXPECT_EQ(testo_comando, "P=6,3P");

    // a node elevation starts from the value after "@"
    ui->testi = {std::string("13")};
    EXPECT_TRUE(aiuto_testo("@12.5"));
    EXPECT_EQ(codice_comando, 128);
    EXPECT_EQ(ui->proposta_testo, "12.5");
    EXPECT_EQ(testo_comando, "@13");

    // a fitting keyword becomes the command itself
    EXPECT_TRUE(aiuto_testo("gomito"));
    EXPECT_EQ(testo_comando, "GOM");

    ui->svuota();
    EXPECT_TRUE(aiuto_testo("!BAGNO"));  // names, comments and parameters ask nothing
    EXPECT_EQ(codice_comando, 200);
    EXPECT_TRUE(aiuto_testo("QA=3"));
    EXPECT_TRUE(aiuto_testo("2X"));
    EXPECT_FALSE(aiuto_testo("DIM"));  // a command without a value
    EXPECT_EQ(codice_comando, 53);
    EXPECT_FALSE(aiuto_testo("PIPPO"));
    EXPECT_EQ(codice_comando, 0);
    EXPECT_TRUE(ui->registro.empty());
}

TEST_F(ComposizioneComandi, DialogoDatiElemento) {
    EXPECT_TRUE(aiuto_testo("FT=2000,3"));
    EXPECT_EQ(tipo_elemento, 1);
    EXPECT_EQ(ui->messaggi("form"), std::vector<std::string>{"Tchiedodati"});
    ui->azione_form = [](const std::string&) {
        scelta_annullata = 1;
        return true;
    };
    EXPECT_FALSE(riga_aiuto_comando(91));
    EXPECT_EQ(tipo_elemento, 91);
    ui->azione_form = [](const std::string&) { return false; };  // the dialog is not there
    EXPECT_FALSE(riga_aiuto_comando(17));
}

TEST_F(ComposizioneComandi, SceltaDallElencoDeiComandi) {
    ui->scelte = {26};
    EXPECT_TRUE(scegli_comando());
    EXPECT_EQ(testo_comando, "D32");  // a diameter word asks nothing more
    ui->scelte = {70};
    ui->testi = {std::string("400")};
    EXPECT_TRUE(scegli_comando());
    EXPECT_EQ(testo_comando, "PAM=400");
    EXPECT_EQ(codice_comando, 0);
    ui->scelte = {128};  // beyond the 127 commands of the list
    EXPECT_FALSE(scegli_comando());
    EXPECT_EQ(testo_comando, "");
    EXPECT_EQ(ui->messaggi("scelta"), (std::vector<std::string>{"100", "100", "100"}));
    EXPECT_EQ(tastiera_attiva, 1);
}
