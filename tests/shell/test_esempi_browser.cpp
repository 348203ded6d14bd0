// The examples browser's core: the list lines, the explanations file and its sections, the
// picture to show, the run of one example and the keyword search of the explanations.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/errori.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "input/disegno.h"
#include "shell/esempi.h"
#include "shell/flusso_progetto.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

const fs::path fixture_spiegazioni = fs::path(IDRAVEN_FIXTURES) / "spiegazioni_esempi_prova.txt";

int posizione_di(int esempio) {
    ordina_esempi();
    for (int p = 1; p <= num_esempi; ++p)
        if (ordine_esempi[p].esempio == esempio) return p;
    return 0;
}

// cartella_sistema on a temporary folder holding the explanations file given.
class Spiegazioni : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        progetto_pulito::SetUp();
        sistema_ = cartella_sistema;
        cartella_sistema = cartella_.percorso();
    }
    void TearDown() override {
        cartella_sistema = sistema_;
        progetto_pulito::TearDown();
    }
    void usa_fixture() const { fs::copy_file(fixture_spiegazioni, cartella_ / "spiegazioni_esempi.txt"); }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
    fs::path sistema_;
};

}  // namespace

TEST(ElencoEsempi, RigheNellOrdineDelleCategorie) {
    const auto righe = riempi_elenco_esempi();
    ASSERT_EQ(righe.size(), 98u);
    EXPECT_EQ(righe[0], " 1-gas bassa pressione gas naturale");
    EXPECT_EQ(righe[1], " 2-gas media pressione");
    EXPECT_EQ(righe[2], " 3-gas bassa pressione GPL");         // example 40
    EXPECT_EQ(righe[3], " 4-gas media pressione GPL");         // example 41
    EXPECT_EQ(righe[18], "19-rete idrosanitaria uni en 806");  // example 3
    EXPECT_EQ(righe[96], "97-esempio con errori 1");
    EXPECT_EQ(righe[97], "98-esempio con errori 2");
    const int p7 = posizione_di(7);
    EXPECT_EQ(righe[p7 - 1], (p7 < 10 ? " " : "") + std::to_string(p7) + "-magliato più albero ");
    for (const auto& r : righe) EXPECT_LE(stringa(r).lunghezza(), 80u) << r;
}

TEST(ElencoEsempi, NumeroSezione) {
    const std::pair<const char*, int> casi[] = {
        {"[12] radiatori", 12}, {"[ 7 ]", 7}, {"[1a2]", 12},  {"[]", 0},
        {"[senza", 0},          {"[3]4]", 3}, {"[101]", 101}, {"nessuna 5", 0},
    };
    for (const auto& [riga, n] : casi) EXPECT_EQ(numero_sezione_esempi(riga), n) << riga;
}

TEST(ElencoEsempi, TrovaParola) {
    struct caso {
        const char* riga;
        const char* parola;
        bool trovata;
    };
    const caso casi[] = {
        {"usa il comando TDC=12 per", "TDC", true},
        {"xTDC=12", "TDC", false},
        {"usa tdc=1", "TDC", true},
        {"TDC=12", "TDC", true},       // at the start of the line
        {"comando TDC", "TDC", true},  // ending the line
        {"TDC", "TDC", true},
        {"TD", "TDC", false},
        {"usa\tT=3", "T=", true},
        {"usa ST=3", "T=", false},
        {"qualunque riga", "", false},
    };
    for (const caso& c : casi)
        EXPECT_EQ(trova_parola(c.riga, c.parola), c.trovata) << c.riga << " / " << c.parola;
}

TEST(ElencoEsempi, ImmagineOVuota) {
    const fs::path esempi = cartella_esempi;
    test::cartella_temporanea cartella;
    cartella.scrivi("esempio4.jpg", "x");
    cartella.scrivi("vuota.jpg", "x");
    cartella_esempi = cartella.percorso();
    EXPECT_EQ(immagine_esempio(4), cartella / "esempio4.jpg");
    EXPECT_EQ(immagine_esempio(5), cartella / "vuota.jpg");
    EXPECT_EQ(immagine_esempio(40), cartella / "vuota.jpg");
    cartella_esempi = esempi;
}

TEST_F(Spiegazioni, SezioniDelFile) {
    usa_fixture();
    ASSERT_TRUE(leggi_spiegazioni_esempi());
    EXPECT_EQ(num_righe_spiegazioni, 14);
    struct caso {
        int sezione, prima, ultima;
    };
    for (const caso& c : {caso{1, 2, 4}, caso{2, 5, 6}, caso{3, 0, 0}, caso{4, 7, 10}, caso{77, 11, 12},
                          caso{98, 13, 14}, caso{100, 0, 0}}) {
        EXPECT_EQ(sezioni_spiegazioni[c.sezione].prima, c.prima) << c.sezione;
        EXPECT_EQ(sezioni_spiegazioni[c.sezione].ultima, c.ultima) << c.sezione;
    }
    EXPECT_EQ(spiegazione_esempio(2),
              (std::vector<std::string>{"[2] gas media pressione", "nessun comando di lunghezza"}));
    EXPECT_TRUE(spiegazione_esempio(3).empty());
}

// Lines beyond 1500 and sections beyond 100 are ignored; a file with no header has no
// section; a missing file says so and leaves the buffers empty.
TEST_F(Spiegazioni, LimitiEFileMancante) {
    std::string testo = "[1] primo\n";
    for (int i = 2; i <= 1497; ++i) testo += "riga " + std::to_string(i) + "\n";
    testo += "[101] oltre le cento sezioni\nriga 1499\n[2] secondo\nriga 1501 persa\n[3] perso\n";
    cartella_.scrivi("spiegazioni_esempi.txt", testo);
    ASSERT_TRUE(leggi_spiegazioni_esempi());
    EXPECT_EQ(num_righe_spiegazioni, 1500);
    EXPECT_EQ(sezioni_spiegazioni[1].prima, 1);
    EXPECT_EQ(sezioni_spiegazioni[1].ultima, 1497);  // the header of 101 ends it
    EXPECT_EQ(sezioni_spiegazioni[2].prima, 1500);
    EXPECT_EQ(sezioni_spiegazioni[2].ultima, 1500);
    EXPECT_EQ(sezioni_spiegazioni[3].prima, 0);
    EXPECT_EQ(righe_spiegazioni[1500], "[2] secondo");

    cartella_.scrivi("spiegazioni_esempi.txt", "testo senza intestazioni\n[nessun numero]\naltro\n");
    ASSERT_TRUE(leggi_spiegazioni_esempi());
    EXPECT_EQ(num_righe_spiegazioni, 3);
    for (int n = 1; n <= max_sezioni_spiegazioni; ++n) EXPECT_EQ(sezioni_spiegazioni[n].prima, 0) << n;

    fs::remove(cartella_ / "spiegazioni_esempi.txt");
    EXPECT_FALSE(leggi_spiegazioni_esempi());
    EXPECT_EQ(num_righe_spiegazioni, 0);
    ASSERT_EQ(ui_->messaggi("errore").size(), 1u);
    EXPECT_NE(ui_->messaggi("errore")[0].find("spiegazioni_esempi.txt non esiste!"), std::string::npos);
}

// A section with three matching lines is written three times, each with its own red line;
// the sections above 76 are searched too; no choice writes and shows nothing.
TEST_F(Spiegazioni, RicercaPerParola) {
    usa_fixture();
    const string10 salvata = parole_chiave[127];
    parole_chiave[127] = "rad=";
    ui_->scelte = {127};
    cerca_esempi_per_parola();
    const std::vector<std::string> attese = {
        "#[4] radiatori",
        "@RAD=3 assegna il radiatore del catalogo",
        "il comando RAD=5 vale per il tratto che segue",
        "la riga finale cita RAD=",
        "#[4] radiatori",
        "RAD=3 assegna il radiatore del catalogo",
        "@il comando RAD=5 vale per il tratto che segue",
        "la riga finale cita RAD=",
        "#[4] radiatori",
        "RAD=3 assegna il radiatore del catalogo",
        "il comando RAD=5 vale per il tratto che segue",
        "@la riga finale cita RAD=",
    };
    EXPECT_EQ(test::righe_visore_scritte(), attese);
    EXPECT_EQ(ui_->messaggi("visore").size(), 1u);

    parole_chiave[127] = "POM=";
    ui_->scelte = {127};
    cerca_esempi_per_parola();
    EXPECT_EQ(test::righe_visore_scritte(),
              (std::vector<std::string>{"#[77] pompa giri variabili",
                                        "@la pompa si assegna con POM=2 sul tratto di mandata"}));

    // cancelled: the viewer's listing stays as it was
    ui_->svuota();
    ui_->scelte.clear();
    cerca_esempi_per_parola();
    EXPECT_EQ(test::righe_visore_scritte().size(), 2u);
    EXPECT_TRUE(ui_->messaggi("visore").empty());
    parole_chiave[127] = salvata;
}

namespace {

// Records the run's flags while the listing is shown, or makes the viewer fail.
class ui_esecuzione : public test::interfaccia_registrata {
public:
    bool fallisci = false;
    int esempi = -1, numero = -1;
    void mostra_visore(int modo) override {
        interfaccia_registrata::mostra_visore(modo);
        esempi = esecuzione_esempi;
        numero = esecuzione_tutti_gli_esempi;
        if (fallisci) throw errore_intervallo("prova");
    }
};

class EsecuzioneEsempio : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() {
        test::ui_registrata silenziosa;
        avvio_programma(1024, 768, test::cartella_eseguibile());
    }
    void SetUp() override { installa_interfaccia(&ui_); }
    void TearDown() override {
        installa_interfaccia(nullptr);
        progetto_pulito::TearDown();
    }
    ui_esecuzione ui_;
};

}  // namespace

// The example at a list position is calculated with the example flags set; they go back to
// 0 afterwards, also when the run fails, and the archives folder stays where it was.
TEST_F(EsecuzioneEsempio, FlagAzzeratiECartellaArchiviInvariata) {
    const fs::path archivi = cartella_archivi;
    const int p = posizione_di(47);  // esempio_cross.rete
    ASSERT_GT(p, 0);
    esegui_esempio(p);
    EXPECT_EQ(ui_.esempi, 1);
    EXPECT_EQ(ui_.numero, 47);
    EXPECT_EQ(ui_.messaggi("visore").size(), 1u);
    EXPECT_TRUE(ui_.messaggi("errore").empty());
    // only the example's own verdict: one user gets 90.7 % of its flow
    EXPECT_EQ(test::righe_rosse_scritte(),
              (std::vector<std::string>{
                  "@utenza   2 nodo    7 Q=27.197 di 30.000 (90.7%): servita in parte",
                  "@Il calcolo converge ma 1 verifiche non superate: vedi report errori"}));
    EXPECT_EQ(esecuzione_esempi, 0);
    EXPECT_EQ(esecuzione_tutti_gli_esempi, 0);
    EXPECT_EQ(cartella_archivi, archivi);

    ui_.fallisci = true;
    EXPECT_THROW(esegui_esempio(p), errore_intervallo);
    EXPECT_EQ(esecuzione_esempi, 0);
    EXPECT_EQ(esecuzione_tutti_gli_esempi, 0);
    EXPECT_EQ(cartella_archivi, archivi);

    // nothing selected: nothing runs
    ui_.svuota();
    esegui_esempio(0);
    EXPECT_TRUE(ui_.registro.empty());
}

// An example whose file is not in the folder is reported by the calculation, nothing else.
TEST_F(EsecuzioneEsempio, FileMancante) {
    const fs::path esempi = cartella_esempi;
    test::cartella_temporanea vuota;
    cartella_esempi = vuota.percorso();
    esegui_esempio(1);
    cartella_esempi = esempi;
    const auto avvisi = ui_.messaggi("informazione");
    EXPECT_NE(std::find(avvisi.begin(), avvisi.end(), "errore nella lettura del file"), avvisi.end());
    EXPECT_TRUE(ui_.messaggi("visore").empty());
    EXPECT_EQ(esecuzione_esempi, 0);
    EXPECT_EQ(esecuzione_tutti_gli_esempi, 0);
}
