// The network export file: the exact file of a small network, its fields by network kind,
// the refusals and the file name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/unita_pressione.h"
#include "cad/file_exp.h"
#include "cad/schema_bifilare.h"
#include "calc/driver/calcola_rete.h"
#include "calc/geometria_rete.h"
#include "calc/livelli_serbatoi.h"
#include "calc/sottoreti.h"
#include "components/canali.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "results/tabelle_rami.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

constexpr int tubo_cu18 = 6;  // "Cu 18x1" of the pipe archive

// Darcy-Weisbach with the Colebrook friction factor solved by fixed-point iteration: the
// loss in Pa of q m3/h over l m of a pipe of d mm, roughness e micron, water of rho kg/m3
// and nu cSt.
double perdita_darcy(double q, double l, double d_mm, double e_micron, double rho, double nu_cst) {
    const double d = d_mm / 1000;
    const double v = q / 3600 / (M_PI * d * d / 4);
    const double re = v * d / (nu_cst * 1e-6);
    double f = 0.02;
    for (int i = 0; i < 100; ++i) {
        const double x = -2 * std::log10(e_micron / 1e6 / d / 3.7 + 2.51 / (re * std::sqrt(f)));
        f = 1 / (x * x);
    }
    return f * l / d * rho * v * v / 2;
}

// Pa in the display unit named.
double in_unita(double pa, const std::string& unita) {
    if (unita == "bar") return pa / 100000;
    if (unita == "kPa") return pa / 1000;
    if (unita == "mH2O") return pa / 9810;
    if (unita == "mmH2O") return pa / 9.81;
    return pa;
}

std::vector<std::string> campi(const std::string& riga) {
    std::vector<std::string> c;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t v = riga.find(',', inizio);
        c.push_back(riga.substr(inizio, v == std::string::npos ? std::string::npos : v - inizio));
        if (v == std::string::npos) return c;
        inizio = v + 1;
    }
}

std::vector<std::string> righe(const std::string& testo) {
    std::vector<std::string> r;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const std::size_t fine = testo.find('\n', inizio);
        r.push_back(testo.substr(inizio, fine - inizio));
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
    return r;
}

class FileExp : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        test::progetto_pulito_da_capo();
        for (int i = 1; i <= 10; ++i) punti_tripli[i] = tpunto_triplo{};
        num_punti_tripli = 0;
        num_ingressi = 0;
        dati_generali.tipo_rete = 3;
        densita = 998.2;
        viscosita = 1.004;
        file_progetto = (cartella_ / "rete1.rete").string();
    }
    void TearDown() override {
        for (int i = 1; i <= 10; ++i) punti_tripli[i] = tpunto_triplo{};
        file_progetto.clear();
        dati_generali.tipo_rete = 12;
        progetto_pulito::TearDown();
    }

    // Three nodes, two branches of Cu 18x1 carrying 0.5 m3/h to one user, one inlet.
    static void rete_piccola() {
        nodi[1].x = 0;
        nodi[1].y = 0;
        nodi[2].x = 120.5;
        nodi[2].y = 0;
        nodi[3].x = 120.5;
        nodi[3].y = 80;
        num_nodi = 3;
        for (int i = 1; i <= 2; ++i) {
            rami[i] = tramo{};
            rami[i].nodo_iniz = i;
            rami[i].nodo_fin = i + 1;
            rami[i].tubazione = tubo_cu18;
            rami[i].portata = 0.5;
        }
        rami[1].lunghezza = 12.5;
        rami[2].lunghezza = 4;
        num_rami = 2;
        utenze[1].nodo = 3;
        utenze[1].ramo = 2;
        utenze[1].tipo_utenza = 1;
        nomi_utenze[1].nome = "radiatore, sala";
        num_nomi_utenze = 1;
        num_utenze = 1;
        reti_ingresso[1].nodo[1] = 1;
        reti_ingresso[1].ramo[1] = 1;
        num_ingressi = 1;
    }
    std::vector<std::string> scritto() const { return righe(cartella_.leggi("rete1.exp")); }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

TEST_F(FileExp, FileEsattoDiUnaReteSemplice) {
    rete_piccola();
    ASSERT_TRUE(scrivi_file_exp());
    const std::string nome = nome_tubo(tubo_cu18).str();
    ASSERT_EQ(nome, "Cu 18x1        ");
    const std::vector<std::string> attese = {
        " 3",
        "NODI",
        "   3",
        " 0.000, 0.000,",
        "120.500, 0.000,",
        "120.500,80.000,",
        "RAMI",
        "   2",
        // length, flow and loss as the listing prints them, losses in kPa, heating's unit, of
        // the drawn supply and its return
        "   1,   2,12.5,0.500,11.31,   0,Cu 18x1",
        "   2,   3,4.00,0.500,3.619,   0,Cu 18x1",
        "UTENZE",
        "   1",
        "radiatore; sala,   3,   2,",
        "POMPE",
        "   0",
        "ingressi",
        "   1",
        "   1,   1,0",
    };
    EXPECT_EQ(scritto(), attese);
    EXPECT_TRUE(ui_->registro.empty());

    // the two losses against Darcy-Weisbach and Colebrook in the unit of the heating networks,
    // supply and return of a two-pipe plant
    const ttubo& t = tubi[tubo_cu18];
    const double e = serie_tubi[t.serie].rugosita;
    const std::string unita = etichetta_unita_pressione();
    for (int i = 1; i <= 2; ++i) {
        const double atteso =
            in_unita(perdita_darcy(0.5, 2 * rami[i].lunghezza, t.diametro_interno, e, 998.2, 1.004), unita);
        EXPECT_NEAR(std::stod(campi(scritto()[7 + i])[4]), atteso, 0.01 * atteso + 0.0005)
            << i << " " << unita;
    }
}

// A gas branch with the tap among its fittings has valve field 5, even without a valve; a
// sanitary branch gives its load units and no loss, as its listing; no flow loses nothing;
// a comma of a name is written as ';' and read back by the schema.
TEST_F(FileExp, CampiPerTipoDiRete) {
    rete_piccola();
    dati_generali.tipo_rete = 1;
    rami[1].codici_disc[3] = 5;
    rami[1].numeri_disc[3] = 1;
    rami[2].valvola = 3;
    rami[1].portata = rami[2].portata = 0;
    ASSERT_TRUE(scrivi_file_exp());
    EXPECT_EQ(campi(scritto()[8]),
              (std::vector<std::string>{"   1", "   2", "12.5", "0.000", "0.000", "   5", "Cu 18x1"}));
    EXPECT_EQ(campi(scritto()[9])[5], "   0");
    EXPECT_TRUE(ramo_con_rubinetto(1));
    EXPECT_FALSE(ramo_con_rubinetto(2));

    // other kinds: the valve code
    dati_generali.tipo_rete = 3;
    ASSERT_TRUE(scrivi_file_exp());
    EXPECT_EQ(campi(scritto()[9])[5], "   3");

    dati_generali.tipo_rete = 2;
    rami[1].portata = 3;
    rami[2].valvola = 0;
    ASSERT_TRUE(scrivi_file_exp());
    EXPECT_EQ(campi(scritto()[8])[3], "3") << scritto()[8];
    EXPECT_EQ(campi(scritto()[8])[4], "") << scritto()[8];
    EXPECT_EQ(scritto()[9].substr(0, 21), "   2,   3,4.00,0,,   ");

    const string40 nome_archivio = tubi[tubo_cu18].nome;
    tubi[tubo_cu18].nome = "Cu 18,1";
    dati_generali.tipo_rete = 7;
    const bool scritto_con_virgola = scrivi_file_exp();
    tubi[tubo_cu18].nome = nome_archivio;
    ASSERT_TRUE(scritto_con_virgola);
    EXPECT_EQ(campi(scritto()[9]).back(), "Cu 18;1");
    schema_bifilare schema;
    ASSERT_TRUE(schema.leggi_testo_exp(cartella_.leggi("rete1.exp"), "rete1.exp"));
    EXPECT_EQ(schema.rami[2].dest.str(), "Cu 18,1");
}

// Names with commas, semicolons and backslashes come back from the file as they were, as
// pipe names and as user labels; a file of the older writer, which wrote a comma as ";" and
// a semicolon as it is, still reads each ";" as a comma.
TEST_F(FileExp, NomiConVirgolePuntiEVirgolaEBarreRilettiUguali) {
    rete_piccola();
    dati_generali.tipo_rete = 7;
    const string40 nome_archivio = tubi[tubo_cu18].nome;
    for (const std::string nome : {"Cu 18,1", "Cu 18;1", "a;b,c;;d", "a\\,b", "a\\;b", "a\\\\;b", "a\\b",
                                   "a\\", ";", ",\\"}) {
        SCOPED_TRACE(nome);
        tubi[tubo_cu18].nome = nome;
        nomi_utenze[1].nome = nome;
        const bool scritto_ok = scrivi_file_exp();
        tubi[tubo_cu18].nome = nome_archivio;
        ASSERT_TRUE(scritto_ok);
        schema_bifilare schema;
        ASSERT_TRUE(schema.leggi_testo_exp(cartella_.leggi("rete1.exp"), "rete1.exp"));
        EXPECT_EQ(schema.rami[2].dest.str(), nome);
        // the label is upper-cased by the reader
        std::string maiuscola = nome;
        std::transform(maiuscola.begin(), maiuscola.end(), maiuscola.begin(), ::toupper);
        EXPECT_EQ(schema.utenze[1].etichetta.str(), maiuscola);
    }

    // older files: every ";" a comma, a backslash not before one kept
    const std::string vecchio = " 7\nNODI\n   2\n   0.0,   0.0,\n 100.0,   0.0,\nRAMI\n   1\n"
                                "   1,   2,1.00,0.500,,   0,DN\\32 a;b;\nUTENZE\n   1\nsala; 1,   2,   1,\n"
                                "POMPE\n   0\ningressi\n   0\n";
    schema_bifilare schema;
    ASSERT_TRUE(schema.leggi_testo_exp(vecchio, "vecchio.exp"));
    EXPECT_EQ(schema.rami[1].dest.str(), "DN\\32 a,b,");
    EXPECT_EQ(schema.utenze[1].etichetta.str(), "SALA, 1");
}

// Terminal words of the air-duct and fire networks, duct names in air-duct networks only.
TEST_F(FileExp, UtenzeECanaliPerTipo) {
    rete_piccola();
    rami[1].portata = rami[2].portata = 0;
    rami[2].tubazione = -200;  // a circular duct of 200 mm in air networks
    const struct {
        int tipo_rete;
        int tipo_utenza;
        const char* etichetta;
        bool canale;
    } casi[] = {
        {10, 1, "MANDATA", true},          {11, 2, "RIPRESA", true},    {10, 3, "radiatore; sala", true},
        {8, 10, "IDRANTE", false},         {8, 11, "SPRINKLER", false}, {8, 12, "NASPO", false},
        {12, 1, "radiatore; sala", false},
    };
    for (const auto& c : casi) {
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo_rete);
        utenze[1].tipo_utenza = static_cast<std::uint8_t>(c.tipo_utenza);
        rami[1].tubazione = c.canale ? -100 : tubo_cu18;
        ASSERT_TRUE(scrivi_file_exp()) << c.tipo_rete;
        EXPECT_EQ(campi(scritto()[12])[0], c.etichetta) << c.tipo_rete << " " << c.tipo_utenza;
        EXPECT_EQ(campi(scritto()[8]).back(), c.canale ? "D=100" : "Cu 18x1") << c.tipo_rete;
    }
}

// Pump lines: the slots with a branch, the flow of that branch and the head in m of water
// column of the slot's group at it (two in parallel share the flow), as the pump report
// gives it: for gas oil (835 kg/m3) 0.835 m a metre of the liquid.
TEST_F(FileExp, RighePompe) {
    rete_piccola();
    rami[1].portata = 4;
    const tpompa salvata = pompe[1];
    pompe[1] = tpompa{};
    pompe[1].nome = "prova";
    pompe[1].prevalenza[1] = 30;
    pompe[1].prevalenza[3] = -0.5;  // H = 30 - 0.5 Q^2
    pompe[1].qmax = 10;
    dati_generali.codici_pompe[2] = 1;
    dati_generali.rami_pompe[2] = 1;
    dati_generali.numero_pompe[2] = 2;
    dati_generali.pompe_in_parallelo[2] = 1;
    dati_generali.codici_pompe[5] = 1;
    dati_generali.rami_pompe[5] = 2;
    dati_generali.numero_pompe[5] = 1;
    dati_generali.codici_pompe[7] = 1;  // no branch: not written
    const bool scritto_ok = scrivi_file_exp();
    const auto r = scritto();
    densita = 835;
    viscosita = 5.5;
    const bool gasolio_ok = scrivi_file_exp();
    const auto g = scritto();
    pompe[1] = salvata;
    ASSERT_TRUE(scritto_ok);
    ASSERT_EQ(r.size(), 20u);
    EXPECT_EQ(r[13], "POMPE");
    EXPECT_EQ(r[14], "   2");
    EXPECT_EQ(r[15], "   1,   1, 4.000,28.000,");  // 30 - 0.5 * 2^2
    EXPECT_EQ(r[16], "   2,   1, 0.500,29.875,");  // 30 - 0.5 * 0.5^2
    EXPECT_EQ(r[17], "ingressi");
    ASSERT_TRUE(gasolio_ok);
    ASSERT_EQ(g.size(), 20u);
    EXPECT_EQ(g[15], "   1,   1, 4.000,23.380,");  // 0.835 x 28
    EXPECT_EQ(g[16], "   2,   1, 0.500,24.946,");  // 0.835 x 29.875 = 24.9456
}

// A junction of five branches: the message and nothing written, the old file kept. The
// table is examined up to its 2000 entries whatever the node count.
TEST_F(FileExp, NodoDiCinqueRamiRifiutato) {
    rete_piccola();
    cartella_.scrivi("rete1.exp", "vecchio");
    punti_tripli[2].num = 5;
    EXPECT_FALSE(nodi_max_quattro_rami());
    EXPECT_FALSE(scrivi_file_exp());
    EXPECT_EQ(ui_->messaggi("errore"),
              std::vector<std::string>{"Per questo progetto non è possibile la visualizzazione in formato "
                                       "bifilare[più di 4 rami affluenti al nodo]"});
    EXPECT_EQ(cartella_.leggi("rete1.exp"), "vecchio");

    punti_tripli[2].num = 4;
    EXPECT_TRUE(nodi_max_quattro_rami());
    num_nodi = 4000;
    EXPECT_TRUE(nodi_max_quattro_rami());
}

// Calculated examples of several kinds: the file follows the network in memory section by
// section (or the export is refused for a junction of more than four branches).
TEST_F(FileExp, EsempiCalcolati) {
    for (const char* esempio :
         {"esempio_cross.rete", "esempio_mandata.rete", "esempio_gas_bassa_pressione.rete",
          "esempio_idro.rete", "piscina_ex.rete", "sprinkler_semplice.rete"}) {
        SCOPED_TRACE(esempio);
        const auto progetto = cartella_ / esempio;
        std::filesystem::copy_file(test::cartella_eseguibile() / "esempi" / esempio, progetto,
                                   std::filesystem::copy_options::overwrite_existing);
        calcola_rete(progetto.string(), 1);
        ASSERT_GT(num_rami, 1);
        file_progetto = progetto.string();
        ui_->svuota();
        const bool quattro = nodi_max_quattro_rami();
        EXPECT_EQ(scrivi_file_exp(), quattro);
        const auto file = nome_file_exp(file_progetto);
        if (!quattro) {
            EXPECT_FALSE(std::filesystem::exists(file));
            continue;
        }
        const auto r = righe(cartella_.leggi(file.filename().string()));
        const std::size_t rami_da = 5 + static_cast<std::size_t>(num_nodi);
        ASSERT_GE(r.size(), rami_da + num_rami + 6);
        EXPECT_EQ(std::stoi(r[0]), dati_generali.tipo_rete);
        EXPECT_EQ(r[1], "NODI");
        EXPECT_EQ(std::stoi(r[2]), num_nodi);
        EXPECT_EQ(r[rami_da - 2], "RAMI");
        EXPECT_EQ(std::stoi(r[rami_da - 1]), num_rami);
        const bool aria = dati_generali.tipo_rete == 10 || dati_generali.tipo_rete == 11;
        const int serranda = aria ? cerca_ramo_fra_nodi_tripli() : 0;
        for (int i = 1; i <= num_rami; ++i) {
            const auto c = campi(r[rami_da + i - 1]);
            ASSERT_EQ(c.size(), i == serranda ? 8u : 7u) << r[rami_da + i - 1];
            EXPECT_EQ(std::stoi(c[0]), rami[i].nodo_iniz);
            // the listing's flow, three figures at least
            if (dati_generali.tipo_rete != 12) {
                EXPECT_NEAR(std::stod(c[3]), rami[i].portata, 0.005 * std::fabs(rami[i].portata) + 0.0005);
            }
            if (i == serranda) {
                EXPECT_EQ(c[5], "  70");
            }
            // the listing's pipe, one blank between words; its decimal commas ("DN65 76,1x2,9")
            // written as ';'
            std::string nome;
            for (const char k : nome_tubazione_ramo(i))
                if (k != ' ' || (!nome.empty() && nome.back() != ' ')) nome += k == ',' ? ';' : k;
            EXPECT_EQ(c.back(), nome.substr(0, nome.find_last_not_of(' ') + 1)) << i;
        }
        const std::size_t utenze_da = rami_da + static_cast<std::size_t>(num_rami);
        EXPECT_EQ(r[utenze_da], "UTENZE");
        EXPECT_EQ(std::stoi(r[utenze_da + 1]), num_utenze);
        const std::size_t pompe_da = utenze_da + 2 + static_cast<std::size_t>(num_utenze);
        ASSERT_LT(pompe_da + 1, r.size());
        EXPECT_EQ(r[pompe_da], "POMPE");
        const std::size_t ingressi_da = pompe_da + 2 + static_cast<std::size_t>(std::stoi(r[pompe_da + 1]));
        ASSERT_LT(ingressi_da + 1, r.size());
        EXPECT_EQ(r[ingressi_da], "ingressi");
        EXPECT_EQ(std::stoi(r[ingressi_da + 1]), num_ingressi);
        EXPECT_EQ(r.size(), ingressi_da + 2 + static_cast<std::size_t>(num_ingressi));
    }
}

TEST_F(FileExp, NomeDelFile) {
    EXPECT_EQ(nome_file_exp("/progetti/rete1.rete"), std::filesystem::path("/progetti/rete1.exp"));
    EXPECT_EQ(nome_file_exp("/progetti/pianta.dxf"), std::filesystem::path("/progetti/pianta.exp"));
    EXPECT_EQ(nome_file_exp("/progetti/vecchio.cad"), std::filesystem::path("/progetti/vecchio.exp"));
    EXPECT_EQ(nome_file_exp("/progetti/senza"), std::filesystem::path("/progetti/senza.exp"));
    EXPECT_EQ(nome_file_exp(""), std::filesystem::path());

    rete_piccola();
    ASSERT_TRUE(scrivi_file_exp());
    EXPECT_EQ(cartella_.numero_voci(), 1u);
    EXPECT_FALSE(cartella_.leggi("rete1.exp").empty());

    file_progetto.clear();
    EXPECT_FALSE(scrivi_file_exp());
    EXPECT_EQ(ui_->messaggi("errore").size(), 1u);
}

// The schema of a shipped example is written, and read back, in the projects folder: the
// examples' folder is left as shipped.
TEST_F(FileExp, EsempioSpeditoScrittoNeiProgetti) {
    const std::filesystem::path esempi_prima = cartella_esempi, progetti_prima = cartella_progetti;
    struct ripristino {
        std::filesystem::path esempi, progetti;
        ~ripristino() {
            cartella_esempi = esempi;
            cartella_progetti = progetti;
        }
    } dopo{esempi_prima, progetti_prima};
    cartella_esempi = cartella_.percorso() / "esempi";
    cartella_progetti = cartella_.percorso() / "progetti";
    std::filesystem::create_directories(cartella_esempi);
    std::filesystem::create_directories(cartella_progetti);

    file_progetto = (cartella_esempi / "rete1.rete").string();
    EXPECT_EQ(nome_file_exp(file_progetto), cartella_progetti / "rete1.exp");
    rete_piccola();
    file_progetto = (cartella_esempi / "rete1.rete").string();
    ASSERT_TRUE(scrivi_file_exp());
    EXPECT_TRUE(std::filesystem::is_empty(cartella_esempi));
    EXPECT_TRUE(std::filesystem::exists(cartella_progetti / "rete1.exp"));
    // a project of its own keeps its schema beside it
    EXPECT_EQ(nome_file_exp((cartella_.percorso() / "mio" / "a.rete").string()),
              cartella_.percorso() / "mio" / "a.exp");
}

TEST(FormatoExp, NumeriInLarghezzaFissaConVirgola) {
    // the decimals the double-line schema prints
    EXPECT_EQ(testo_reale_exp(3.14159), " 3.142");
    EXPECT_EQ(testo_reale_exp(0.276), " 0.276");
    EXPECT_EQ(testo_reale_exp(-1234567.25), "-1234567.250");
    EXPECT_EQ(testo_intero_exp(7), "   7");
    std::string r;
    aggiungi_intero_exp(r, 12);
    aggiungi_reale_exp(r, 0.25);
    EXPECT_EQ(r, "  12, 0.250,");
}

}  // namespace
