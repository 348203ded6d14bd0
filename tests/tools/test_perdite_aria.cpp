// The air duct loss calculator: the verification page against an independent Colebrook
// solution, the air at an altitude, the three design criteria on the shipped duct table,
// and the errors that end an operation without a page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/visore.h"
#include "components/canali.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "tools/calcolo_canali.h"

using namespace idraven;

namespace {

class CalcolatoreCanali : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        progetto_pulito::SetUp();
        leggi_wcanali(test::cartella_eseguibile() / "sistema" / "wcanali.txt");
        calcolatore_canali = tcalcolatore_canali{};
        imposta_calcolatore_canali();
        num_righe_pagina = 0;
    }
    void TearDown() override {
        canali = canali_;
        num_canali = num_canali_;
        serie_tubi = serie_;
        quota_aria = quota_;
        viscosita = viscosita_;
        densita = densita_;
        dati_generali = dati_;
        num_righe_pagina = 0;
        num_messaggi = 0;
        calcolatore_canali = tcalcolatore_canali{};
        progetto_pulito::TearDown();
    }

    // Duct 14 (D=250), 1000 m3/h of air at 20 C at sea level, 250 micron, 10 m, k 0.
    static tcaselle_canali esempio() {
        tcaselle_canali c;
        c.portata = "1000";
        return c;
    }
    static std::vector<std::string> pagina() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_pagina; ++i) r.push_back(righe_tabulato[i].str());
        return r;
    }
    // How many times the viewer opened.
    std::size_t viste() {
        std::size_t n = 0;
        for (const auto& i : ui->registro) n += i.tipo == "visore";
        return n;
    }

    test::ui_registrata ui;

private:
    vettore<tcanale, max_canali> canali_ = canali;
    std::int16_t num_canali_ = num_canali;
    vettore<tserie_tubi, 100, 0> serie_ = serie_tubi;
    double quota_ = quota_aria;
    double viscosita_ = viscosita;
    double densita_ = densita;
    tdati_generali dati_ = dati_generali;
};

// The viewer's lines each time it opened.
class VisoreContato : public test::interfaccia_registrata {
public:
    std::vector<int> righe;
    void mostra_visore(int modo) override {
        righe.push_back(num_righe_visore);
        interfaccia_registrata::mostra_visore(modo);
    }
};

}  // namespace

TEST_F(CalcolatoreCanali, VerificaDelCanale14) {
    // the project's air is another: the page describes the calculator's
    dati_generali.temperatura_aria = 35;
    dati_generali.altitudine = 800;
    scegli_canale_calcolatore(14);
    ASSERT_TRUE(verifica_canale(esempio()));
    const std::vector<std::string> attese = {
        "canale:D=250",
        "DIAMETRO equivalente[mm] :       250",
        "TEMPERATURA aria[°C]     :      20.0",
        "t= 20 Viscosità[cst]:   14.96 massa vol[kg/mc]:   1.205",
        "PORTATA [mc/h]           :    1000.0",
        "Lunghezza canale(m)      :      10.0",
        "k(perdite concentrate    :       0.0",
        "VELOCITA[m/s]            :     5.659",
        "Coefficiente di attrito  :    0.0223",
        "NUMERO DI  REYNOLDS      :     94591",
        "RUGOSITA ASSOLUTA          :     250.0",
        "RUGOSITA  RELATIVA       :   0.00100",
        "PERDITA DI CARICO TOTALE[mmH2O]  :     1.754",
        "PERDITA DI CARICO TOTALE[Pa]     :    17.203",
        "PERDITA DI CARICO distribuita[Pa]:    17.203",
        "PERDITA DI CARICO concentrata[Pa]:     0.000",
    };
    EXPECT_EQ(pagina(), attese);
    EXPECT_EQ(tabulato_secondario, 1);
    EXPECT_EQ(num_righe_visore, attese.size());
    EXPECT_EQ(viste(), 1u);
    // the description leaves the typed altitude alone
    EXPECT_EQ(quota_aria, 0);

    // Colebrook-White solved apart by fixed-point iteration (Re 94591, e/D 0.001,
    // 1.2048 kg/m3): 17.201 Pa; the bisection's factor stays within 0.01 %
    const tperdite_canale p = perdite_canale_calcolatore(14, 1000);
    EXPECT_NEAR(p.totale, 17.201, 0.0025);
}

TEST_F(CalcolatoreCanali, AriaInQuota) {
    tcaselle_canali c = esempio();
    c.quota = "1000";
    c.k = "2";
    scegli_canale_calcolatore(14);
    ASSERT_TRUE(verifica_canale(c));
    // the standard atmosphere at 1000 m: 898.75 mbar = 674.11 mmHg
    const double mmhg = 101325 * std::pow(1 - 2.25577e-5 * 1000, 5.25588) / (101325.0 / 760);
    const double rho = mmhg * 353 / 760 / 293;
    EXPECT_NEAR(calcolatore_canali.densita_aria, rho, 1e-9);
    EXPECT_EQ(quota_aria, 1000);
    // the same dynamic viscosity: the kinematic one grows as the density falls
    const double nu = 14.9608e-6 * 760 / mmhg;
    const std::vector<std::string> r = pagina();
    EXPECT_EQ(r[3], "t= 20 Viscosità[cst]:   16.86 massa vol[kg/mc]:   1.069");
    const double v = 277.77 * 1000 / (0.785398 * 250 * 250);
    const double Re = v * 0.25 / nu;
    // the sea-level 94591 in the ratio of the pressures
    EXPECT_NEAR(std::stod(r[9].substr(r[9].find(':') + 1)), 94591 * mmhg / 760, 2);
    // Colebrook-White solved here by fixed-point iteration, e/D 0.001
    double f = 0.02;
    for (int n = 0; n < 50; ++n) f = std::pow(-2 * std::log10(0.001 / 3.7 + 2.51 / (Re * std::sqrt(f))), -2);
    const tperdite_canale p = perdite_canale_calcolatore(14, 1000);
    EXPECT_NEAR(p.distribuita, f * 10 / 0.25 * rho * v * v / 2, 0.002 * p.distribuita);
    EXPECT_NEAR(p.concentrata, 0.5 * rho * v * v * 2, 1e-9);
}

TEST_F(CalcolatoreCanali, CanaleRettangolareComeIlTondoEquivalente) {
    // 600x450: equivalent diameter 566.6 mm; the velocity shown is the section's
    scegli_canale_calcolatore(131);
    tcaselle_canali c = esempio();
    c.portata = "6000";
    ASSERT_TRUE(verifica_canale(c));
    const std::vector<std::string> r = pagina();
    EXPECT_EQ(r[0], "canale:600X450");
    EXPECT_EQ(r[1], "DIAMETRO equivalente[mm] :       567");
    EXPECT_EQ(r[7], "VELOCITA[m/s]            :     6.173");
    EXPECT_EQ(r[13], "PERDITA DI CARICO TOTALE[Pa]     :     8.429");

    // with the series' roughness the calculator loses as the network calculation does
    serie_tubi[serie_canali_rettangolari].rugosita = 250;
    serie_tubi[serie_canali_circolari].rugosita = 250;
    densita = calcolatore_canali.densita_aria;
    for (const std::int32_t codice : {14, 131, 300})
        EXPECT_NEAR(perdita_unitaria_calcolatore(codice, 6000), perdita_unitaria_canale(codice, 6000), 1e-12)
            << codice;
}

TEST_F(CalcolatoreCanali, CriterioVelocitaConIValoriIniziali) {
    VisoreContato contato;
    installa_interfaccia(&contato);
    imposta_criterio_canali(criterio_canali_velocita);
    tcaselle_canali c;
    c.ammissibile = "1";
    const bool fatto = progetta_canali(c);
    installa_interfaccia(nullptr);
    ASSERT_TRUE(fatto);
    // 6000 m3/h: D=1500 runs at 0.943 m/s, D=1600 (code 43) at 0.829
    EXPECT_EQ(calcolatore_canali.canale_scelto, 43);
    const std::vector<std::string> r = pagina();
    ASSERT_EQ(r.size(), 18u);
    EXPECT_EQ(r[0], "TUBAZIONE selezionata =D=1600");
    EXPECT_EQ(r[1], "DIAMETRO INTERNO:[mm]       1600");
    EXPECT_EQ(r[2], "TEMPERATURA ARIA[°C]       20.0");
    EXPECT_EQ(r[3].substr(0, 29), "ARIA VISCOSITA         [cst] ");
    EXPECT_EQ(r[6], "VELOCITA[m/s]=     0.829");
    EXPECT_EQ(r[8], "k(perdite concentrate) =      0.00");
    EXPECT_EQ(r[11], "RUGOSITA ASSOLUTA[micron]=     250.0");
    EXPECT_EQ(r[13], "velocita assegnata[m/s]=     1.000");
    // 0.0497 Pa along 10 m
    EXPECT_EQ(r[16], "PERDITA DI CARICO distribuita IN Pa=     0.050");
    // the lines written so far, none, then the whole page
    EXPECT_EQ(contato.righe, (std::vector<int>{0, 18}));
}

TEST_F(CalcolatoreCanali, CriterioPerditaElencaICandidati) {
    struct caso {
        int famiglia;
        std::vector<std::string> prime;
        std::string ultima;
        std::size_t righe;
    };
    // totals worked apart (Colebrook by bisection, 1.2048 kg/m3, 14.956 cSt) against the
    // target 0.8 x 10 = 8 Pa within 30 %
    const caso casi[] = {
        {famiglia_canali_circolari,
         {"D=560 perdita[Pa]=    8.934 assegnata=    8.000 Toll%=    11.68",
          "D=600 perdita[Pa]=    6.312 assegnata=    8.000 Toll%=   -21.10"},
         "D=600 perdita[Pa]=    6.312 assegnata=    8.000 Toll%=   -21.10",
         2},
        // more than 20 rectangular candidates, in code order, each with its own values
        {famiglia_canali_rettangolari,
         {"500X500 perdita[Pa]=   10.103 assegnata=    8.000 Toll%=    26.29"},
         "900X350 perdita[Pa]=    6.458 assegnata=    8.000 Toll%=   -19.27",
         20},
    };
    for (const caso& k : casi) {
        imposta_famiglia_canali(k.famiglia);
        ui->svuota();
        ASSERT_TRUE(progetta_canali(tcaselle_canali{}));
        const std::vector<std::string> r = pagina();
        ASSERT_EQ(r.size(), k.righe);
        for (std::size_t i = 0; i < k.prime.size(); ++i) EXPECT_EQ(r[i], k.prime[i]);
        EXPECT_EQ(r.back(), k.ultima);
        // the candidates are listed; none is chosen and no message follows
        EXPECT_EQ(viste(), 1u);
        EXPECT_TRUE(ui->messaggi("informazione").empty());
        EXPECT_EQ(calcolatore_canali.canale_scelto, 10);
    }
}

TEST_F(CalcolatoreCanali, RecuperoDiStatica) {
    struct caso {
        const char* portata;
        const char* monte;
        const char* lunghezza;
        const char* k;
        int famiglia;
        std::int32_t atteso;
    };
    // the first duct whose regain 0.5 rho (u^2 - v^2) covers its stretch, worked apart:
    // D=500 8.488 m/s, 15.864 Pa lost, 16.839 regained (D=450 falls short)
    const caso casi[] = {
        {"6000", "10", "10", "0", famiglia_canali_circolari, 25},
        {"6000", "8", "10", "0", famiglia_canali_rettangolari, 124},  // 550X450
        {"3000", "6", "20", "1", famiglia_canali_circolari, 27},      // D=560
    };
    for (const caso& c : casi) {
        imposta_calcolatore_canali();
        imposta_criterio_canali(criterio_canali_recupero);
        imposta_famiglia_canali(c.famiglia);
        tcaselle_canali caselle;
        caselle.portata = c.portata;
        caselle.ammissibile = c.monte;
        caselle.lunghezza = c.lunghezza;
        caselle.k = c.k;
        ASSERT_TRUE(progetta_canali(caselle)) << c.atteso;
        EXPECT_EQ(calcolatore_canali.canale_scelto, c.atteso);
        EXPECT_EQ(pagina().size(), 17u);
    }
    // an upstream velocity below every duct's: nothing is regained
    imposta_criterio_canali(criterio_canali_recupero);
    tcaselle_canali caselle;
    caselle.ammissibile = "0.5";
    ui->svuota();
    EXPECT_FALSE(progetta_canali(caselle));
    EXPECT_EQ(ui->messaggi("informazione"),
              std::vector<std::string>{"nessuna tubazione secondo i criteri assegnati!"});
}

TEST_F(CalcolatoreCanali, ErroriSenzaPagina) {
    struct caso {
        const char* nome;
        bool progetto;
        tcaselle_canali caselle;
        const char* tipo;
        const char* messaggio;
    };
    auto con = [](auto modifica) {
        tcaselle_canali c;
        modifica(c);
        return c;
    };
    const caso casi[] = {
        // values out of the range of their physics or of the air formulas: the field and the
        // range named, nothing computed
        {"tolleranza 0", true, con([](tcaselle_canali& c) { c.tolleranza = "0"; }), "errore",
         "valore fuori intervallo nel campo \"tolleranza %\": 0; intervallo ammesso: da 0 (escluso) a 100. "
         "Nessun calcolo eseguito."},
        {"lunghezza 0", true, con([](tcaselle_canali& c) { c.lunghezza = "0"; }), "errore",
         "valore fuori intervallo nel campo \"LUNGHEZZA[M]\": 0; intervallo ammesso: da 0 (escluso) a "
         "100000. Nessun "
         "calcolo eseguito."},
        {"ammissibile 0", true, con([](tcaselle_canali& c) { c.ammissibile = "0,0"; }), "errore",
         "valore fuori intervallo nel campo \"PERD AMM [Pa/m]\": 0; intervallo ammesso: da 0 (escluso) a "
         "1000000. "
         "Nessun "
         "calcolo eseguito."},
        {"aria a -300 C", true, con([](tcaselle_canali& c) { c.temperatura = "-300"; }), "errore",
         "valore fuori intervallo nel campo \"temperatura aria['C]\": -300; intervallo ammesso: da -50 a 60. "
         "Nessun calcolo eseguito."},
        {"aria a 150 C verifica", false, con([](tcaselle_canali& c) { c.temperatura = "150"; }), "errore",
         "valore fuori intervallo nel campo \"temperatura aria['C]\": 150; intervallo ammesso: da -50 a 60. "
         "Nessun calcolo eseguito."},
        {"portata negativa", false, con([](tcaselle_canali& c) { c.portata = "-6000"; }), "errore",
         "valore fuori intervallo nel campo \"portata mc/h\": -6000; intervallo ammesso: da 0 (escluso) a "
         "10000000. "
         "Nessun calcolo eseguito."},
        {"rugosita negativa", false, con([](tcaselle_canali& c) { c.rugosita = "-250"; }), "errore",
         "valore fuori intervallo nel campo \"rugosita[micron]\": -250; intervallo ammesso: da 0 a 100000. "
         "Nessun calcolo eseguito."},
        {"quota oltre la tabella", false, con([](tcaselle_canali& c) { c.quota = "4000"; }), "errore",
         "valore fuori intervallo nel campo \"altezza SLM [m]\": 4000; intervallo ammesso: da -250 a 3000. "
         "Nessun calcolo eseguito."},
        {"rugosita", false, con([](tcaselle_canali& c) { c.rugosita = "liscio"; }), "errore",
         "rugosita[micron] :valore:liscio illegale!"},
        {"quota", true, con([](tcaselle_canali& c) { c.quota = "1.000.5"; }), "errore",
         "altezza SLM [m] :valore:1.000.5 illegale!"},
        {"tolleranza", true, con([](tcaselle_canali& c) { c.tolleranza = "%"; }), "errore",
         "tolleranza % :valore:% illegale!"},
    };
    for (const caso& c : casi) {
        imposta_calcolatore_canali();
        ui->svuota();
        quota_aria = 321;
        const bool fatto = c.progetto ? progetta_canali(c.caselle) : verifica_canale(c.caselle);
        EXPECT_FALSE(fatto) << c.nome;
        EXPECT_EQ(ui->messaggi(c.tipo), std::vector<std::string>{c.messaggio}) << c.nome;
        if (std::string(c.tipo) == "errore") {
            // nothing read, nothing computed, no viewer
            EXPECT_EQ(quota_aria, 321) << c.nome;
            EXPECT_EQ(viste(), 0u) << c.nome;
        }
        if (!c.progetto) {
            EXPECT_EQ(viste(), 0u) << c.nome;
        }
    }
    // a text that is no number in a box the verification does not read is no error there
    tcaselle_canali c;
    c.tolleranza = "%";
    ui->svuota();
    EXPECT_TRUE(verifica_canale(c));
}

TEST_F(CalcolatoreCanali, CaselleConLaVirgolaEDueCalcoliUguali) {
    scegli_canale_calcolatore(14);
    tcaselle_canali c = esempio();
    c.rugosita = "250,0";
    c.portata = "1000,0";
    ASSERT_TRUE(verifica_canale(c));
    const std::vector<std::string> prima = pagina();
    EXPECT_EQ(prima[13], "PERDITA DI CARICO TOTALE[Pa]     :    17.203");
    EXPECT_EQ(calcolatore_canali.rugosita, 250);
    ASSERT_TRUE(verifica_canale(c));
    EXPECT_EQ(pagina(), prima);
}

TEST_F(CalcolatoreCanali, ElencoEImpostazione) {
    const std::vector<std::string> elenco = elenco_canali_calcolatore();
    ASSERT_EQ(elenco.size(), 631u);
    EXPECT_EQ(elenco[13], "D=250");
    EXPECT_EQ(elenco[130], "600X450");
    calcolatore_canali.rugosita = 90;
    imposta_criterio_canali(criterio_canali_velocita);
    imposta_famiglia_canali(famiglia_canali_rettangolari);
    scegli_canale_calcolatore(200);
    imposta_calcolatore_canali();
    EXPECT_EQ(calcolatore_canali.canale_scelto, 10);
    EXPECT_EQ(calcolatore_canali.criterio, criterio_canali_perdita);
    EXPECT_EQ(calcolatore_canali.ammissibile, 0.8);
    EXPECT_EQ(calcolatore_canali.famiglia, famiglia_canali_circolari);
    // the roughness read last is kept
    EXPECT_EQ(testo_rugosita_canali(), "      90.0");
    // the static regain keeps the allowable value it finds
    calcolatore_canali.ammissibile = 7;
    imposta_criterio_canali(criterio_canali_recupero);
    EXPECT_EQ(calcolatore_canali.ammissibile, 7);
    EXPECT_EQ(etichetta_criterio_canali(criterio_canali_recupero), nullptr);
}

// Every field has a physical upper bound: a flow of 1e200 or a length of 1e308 is refused
// with its range named, a flow faster than a duct carries with its velocity; at the bounds
// the page holds only finite figures.
TEST_F(CalcolatoreCanali, CampiConLimiteSuperioreECifreFinite) {
    scegli_canale_calcolatore(14);
    for (const auto& [portata, lunghezza, campo] :
         {std::tuple{"1e200", "10", "portata mc/h"}, std::tuple{"1", "1e308", "LUNGHEZZA[M]"}}) {
        tcaselle_canali c = esempio();
        c.portata = portata;
        c.lunghezza = lunghezza;
        ui->svuota();
        num_righe_pagina = 0;
        EXPECT_FALSE(verifica_canale(c));
        ASSERT_EQ(ui->messaggi("errore").size(), 1u) << campo;
        EXPECT_NE(ui->messaggi("errore")[0].find(std::string("nel campo \"") + campo + "\""),
                  std::string::npos);
        EXPECT_EQ(num_righe_pagina, 0);
    }
    // a flow the duct cannot carry: refused with its velocity and the bound
    tcaselle_canali c = esempio();
    c.portata = "10000000";
    ui->svuota();
    num_righe_pagina = 0;
    EXPECT_FALSE(verifica_canale(c));
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_TRUE(ui->messaggi("errore")[0].starts_with("portata troppo grande per il canale D=250: velocità "))
        << ui->messaggi("errore")[0];
    EXPECT_NE(ui->messaggi("errore")[0].find(" m/s, oltre le 100 m/s che può portare."), std::string::npos);
    EXPECT_EQ(num_righe_pagina, 0);
    // the fastest flow it carries (17,600 m3/h in D=250: 99.6 m/s) with the other bounds
    c.portata = "17600";
    c.lunghezza = "100000";
    c.k = "10000";
    c.rugosita = "100000";
    ASSERT_TRUE(verifica_canale(c));
    for (int i = 1; i <= num_righe_pagina; ++i) {
        const std::string r = righe_tabulato[i].str();
        for (const char* non : {"nan", "Nan", "NaN", "inf", "Inf"})
            EXPECT_EQ(r.find(non), std::string::npos) << r;
    }
}

// Laminar flow (Re up to 2000): the friction factor is 64 / Re and the loss that of
// Hagen-Poiseuille, 32 mu v / D^2 per metre; above it the Colebrook factor goes on.
TEST_F(CalcolatoreCanali, FlussoLaminareDiHagenPoiseuille) {
    scegli_canale_calcolatore(14);  // D = 250 mm
    tcaselle_canali c = esempio();
    ASSERT_TRUE(verifica_canale(c));
    const double D = 0.25, area = 3.14159265358979 * D * D / 4;
    for (const double q : {1.0, 3.53, 8.0, 14.0}) {
        const double v = q / 3600 / area;
        const double re = v * D / viscosita;
        ASSERT_LT(re, 2000) << q;
        const double unitaria = perdita_unitaria_calcolatore(14, q);
        EXPECT_NEAR(fattore_attrito, 64 / re, 1e-3 * 64 / re) << q;
        const double poiseuille = 32 * viscosita * calcolatore_canali.densita_aria * v / (D * D);
        EXPECT_NEAR(unitaria, poiseuille, 1e-3 * poiseuille) << "Re " << re;
    }
    // Re 334 (3.53 m3/h): twice the factor the Colebrook law would give there
    perdita_unitaria_calcolatore(14, 3.53);
    EXPECT_NEAR(reynolds, 334, 2);
    EXPECT_GT(fattore_attrito, 1.8 * attrito_colebrook(reynolds, 0.001));
    // turbulent flow keeps the Colebrook factor
    perdita_unitaria_calcolatore(14, 1000);
    EXPECT_NEAR(fattore_attrito, attrito_colebrook(reynolds, 0.001), 1e-12);
}
