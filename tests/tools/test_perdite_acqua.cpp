// The water pipe loss calculator: the verification page against an independent
// Colebrook-White calculation, the design along a series by loss and by velocity, its
// errors, the boxes, and a project of another kind in memory.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/dispositivo_grafico.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/visore.h"
#include "components/dimensionamento_tubi.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"
#include "support/ambiente_test.h"
#include "support/dispositivo_registrato.h"
#include "support/finestre_registrate.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "tools/calcolo_tubi.h"

using namespace idraven;

namespace {

class CalcolatoreTubi : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        progetto_pulito::SetUp();
        const auto archivi = test::cartella_eseguibile() / "archivi";
        leggi_serietubi(archivi / "serietubi.txt");
        leggi_tubazioni(archivi / "tubazioni_nuovo.txt");
        calcolatore_tubi = tcalcolatore_tubi{};
        imposta_calcolatore_tubi();
        num_righe_pagina = 0;
        num_log_errori = 0;
    }
    void TearDown() override {
        tubi = tubi_;
        num_tubi = num_tubi_;
        serie_tubi = serie_;
        dati_generali = dati_;
        classe_pressione_gas = classe_gas_;
        coefficiente_renouard = renouard_;
        viscosita = viscosita_;
        densita = densita_;
        num_righe_pagina = 0;
        num_messaggi = 0;
        calcolatore_tubi = tcalcolatore_tubi{};
        progetto_pulito::TearDown();
    }

    // The boxes of the worked example: pipe 61 (DN25, 27.3 mm, series 6, 45 micron),
    // 1 m3/h of water at 40 C along 5 m with k 1.5.
    static tcaselle_tubi esempio() {
        tcaselle_tubi c;
        c.temperatura = "40";
        c.portata = "1";
        c.lunghezza = "5";
        c.k = "1.5";
        return c;
    }
    static std::vector<std::string> pagina() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_pagina; ++i) r.push_back(righe_tabulato[i].str());
        return r;
    }
    int viste() {
        int n = 0;
        for (const auto& i : ui->registro) n += i.tipo == "visore";
        return n;
    }

    test::ui_registrata ui;

private:
    vettore<ttubo, max_tubi> tubi_ = tubi;
    std::int16_t num_tubi_ = num_tubi;
    vettore<tserie_tubi, 100, 0> serie_ = serie_tubi;
    tdati_generali dati_ = dati_generali;
    std::uint8_t classe_gas_ = classe_pressione_gas;
    double renouard_ = coefficiente_renouard;
    double viscosita_ = viscosita;
    double densita_ = densita;
};

}  // namespace

TEST_F(CalcolatoreTubi, VerificaDelTubo61) {
    scegli_tubo_calcolatore(61);
    ASSERT_TRUE(verifica_tubo(esempio()));
    // water of the program at 40 C: 0.6524 cSt, 992.3 kg/m3; v = 353.677 / 27.3^2; the
    // explicit rough-pipe law gives the factor
    const std::vector<std::string> attese = {
        "TUBAZIONE=DN25 33,7x3,2  ",
        "SERIE=Acciaio nero EN 10255 serie media",
        "DIAMETRO INTERNO        [mm]      27.30",
        "ACQUA VISCOSITA        [cst]     0.6524",
        "MASSA VOLUMICA       [kg/mc]      992.3",
        "temperatura ACQUA       [°C]       40.0",
        "PORTATA [mc/h]      1.000",
        "lunghezza tubazione      [m]       5.00",
        "k(perdite concentrate              1.5",
        "VELOCITA[m/s]      =     0.475",
        "Lamda              =    0.0295",
        "NUMERO DI  REYNOLDS=     19857",
        "RUGOSITA ASSOLUTA=      45.0",
        "RUGOSITA  RELATIVA =    0.0016",
        "PERDITA DI CARICO TOTALE IN mH2O=     0.079",
        "PERDITA DI CARICO TOTALE IN mmH2O=      78.7",
        "PERDITA DI CARICO TOTALE IN Pa=     771.7",
        "PERDITA DI CARICO distribuita IN Pa=     604.1",
        "PERDITA DI CARICO concentrata IN Pa=     167.6",
    };
    EXPECT_EQ(pagina(), attese);
    EXPECT_EQ(viste(), 1);
    EXPECT_EQ(tabulato_secondario, 1);
    EXPECT_EQ(num_righe_visore, attese.size());
    EXPECT_EQ(righe_visore[17].str(), attese[16]);

    // Colebrook-White with IAPWS water at 40 C (992.2 kg/m3, 0.658 cSt), solved apart:
    // 598.3 Pa along the pipe, 167.6 Pa in the fittings, 765.9 Pa in all
    const tperdite_tubo p = perdite_tubo_calcolatore(61, 1);
    EXPECT_NEAR(p.totale, 765.9, 0.01 * 765.9);
    EXPECT_NEAR(p.concentrata, 167.6, 0.1);
}

TEST_F(CalcolatoreTubi, ProgettoLungoLaSerie6) {
    struct caso {
        int criterio;
        const char* portata;
        const char* ammissibile;
        const char* lunghezza;
        const char* k;
        const char* temperatura;
        std::int32_t atteso;
        const char* riga_criterio;
    };
    // first pipe of series 6 (codes 58..69) within the allowable value, by the unit loss
    // formula worked apart: the stretch total (length and k included) per metre is what is
    // compared with the allowable loss in Pa/m
    const caso casi[] = {
        {1, "1", "300", "1", "0", "20", 61, "PERDITA assegnata [Pa/m]   =     300.0"},  // 131.1 Pa/m
        // 10 m: 131.1 Pa/m still; the stretch's 1311 Pa against 300 would take DN40
        {1, "1", "300", "10", "0", "20", 61, "PERDITA assegnata [Pa/m]   =     300.0"},
        {1, "1", "300", "1", "20", "20", 64, "PERDITA assegnata [Pa/m]   =     300.0"},  // 162.3 Pa/m
        {1, "5", "100", "1", "0", "40", 64, "PERDITA assegnata [Pa/m]   =     100.0"},   // 87.3 Pa/m
        {2, "1", "1", "1", "0", "20", 60, "velocita assegnata[m/s]    =       1.0"},     // 0.751 m/s
        {2, "5", "1,5", "1", "0", "20", 62, "velocita assegnata[m/s]    =       1.5"},   // 1.364 m/s
    };
    for (const caso& c : casi) {
        imposta_calcolatore_tubi();
        scegli_serie_calcolatore(6);
        imposta_criterio_tubi(c.criterio);
        tcaselle_tubi caselle;
        caselle.portata = c.portata;
        caselle.ammissibile = c.ammissibile;
        caselle.lunghezza = c.lunghezza;
        caselle.k = c.k;
        caselle.temperatura = c.temperatura;
        ui->svuota();
        ASSERT_TRUE(progetta_tubi(caselle)) << c.atteso;
        EXPECT_EQ(calcolatore_tubi.tubo_scelto, c.atteso);
        const std::vector<std::string> r = pagina();
        ASSERT_EQ(r.size(), 20u);
        EXPECT_EQ(r[0], "TUBAZIONE selezionata    =" + nome_tubo(c.atteso).str());
        EXPECT_EQ(r[1], "SERIE=Acciaio nero EN 10255 serie media");
        EXPECT_EQ(r[12], "RUGOSITA ASSOLUTA[micron]=      45.0");
        EXPECT_EQ(r[14], c.riga_criterio);
        EXPECT_EQ(viste(), 1);
        EXPECT_EQ(modo_uscita, 0);
    }
}

TEST_F(CalcolatoreTubi, PaginaDelProgettoParolaPerParola) {
    scegli_serie_calcolatore(6);
    tcaselle_tubi c = esempio();
    c.ammissibile = "160";
    ASSERT_TRUE(progetta_tubi(c));
    // at 1 m3/h along 5 m with k 1.5 DN20 loses 2312 Pa (462 Pa/m), DN25 772 Pa (154 Pa/m):
    // DN25, the example's pipe, is the first within 160 Pa/m
    const std::vector<std::string> attese = {
        "TUBAZIONE selezionata    =DN25 33,7x3,2  ",
        "SERIE=Acciaio nero EN 10255 serie media",
        "DIAMETRO INTERNO        [mm]      27.30",
        "temperatura ACQUA       [°C]       40.0",
        "ACQUA VISCOSITA        [cst]     0.6524",
        "MASSA VOLUMICA       [kg/mc]      992.3",
        "PORTATA               [mc/h]      1.000",
        "VELOCITA               [m/s]      0.475",
        "lunghezza tubazione      [m]        5.0",
        "k(perdite concentrate)              1.5",
        "Lamda                =    0.0295",
        "NUMERO DI  REYNOLDS  =     19857",
        "RUGOSITA ASSOLUTA[micron]=      45.0",
        "RUGOSITA  RELATIVA   =    0.0016",
        "PERDITA assegnata [Pa/m]   =     160.0",
        "PERDITA DI CARICO TOTALE IN mH2O   =     0.079",
        "PERDITA DI CARICO TOTALE IN mmH2O  =      78.7",
        "PERDITA DI CARICO TOTALE IN Pa     =     771.7",
        "PERDITA DI CARICO distribuita IN Pa=     604.1",
        "PERDITA DI CARICO concentrata IN Pa=     167.6",
    };
    EXPECT_EQ(pagina(), attese);
}

TEST_F(CalcolatoreTubi, ErroriSenzaPagina) {
    struct caso {
        const char* nome;
        int serie;
        std::int32_t tubo;
        bool progetto;
        tcaselle_tubi caselle;
        const char* messaggio;
        const char* tipo;
    };
    tcaselle_tubi lettera = esempio();
    lettera.lunghezza = "5 m";
    tcaselle_tubi stretta = esempio();
    stretta.ammissibile = "0.001";
    auto con = [](auto modifica) {
        tcaselle_tubi c = esempio();
        modifica(c);
        return c;
    };
    // a value out of the range of its physics or of the water tables: the field and the
    // range named, nothing computed
    auto fuori = [](const char* campo, const char* valore, const char* intervallo) {
        static std::deque<std::string> testi;
        testi.push_back(std::string("valore fuori intervallo nel campo \"") + campo + "\": " + valore +
                        "; intervallo ammesso: " + intervallo + ". Nessun calcolo eseguito.");
        return testi.back().c_str();
    };
    const caso casi[] = {
        {"acqua a 150 C", 6, 61, false, con([](tcaselle_tubi& c) { c.temperatura = "150"; }),
         fuori("temperatura acqua['C]", "150", "da 0 a 100"), "errore"},
        {"acqua a -300 C", 6, 61, true, con([](tcaselle_tubi& c) { c.temperatura = "-300"; }),
         fuori("temperatura acqua['C]", "-300", "da 0 a 100"), "errore"},
        {"portata negativa", 6, 61, false, con([](tcaselle_tubi& c) { c.portata = "-1"; }),
         fuori("portata mc/h", "-1", "da 0 (escluso) a 10000000"), "errore"},
        {"k negativo", 6, 61, false, con([](tcaselle_tubi& c) { c.k = "-2"; }),
         fuori("k(perdite concentrate)", "-2", "da 0 a 10000"), "errore"},
        {"lunghezza negativa", 6, 61, true, con([](tcaselle_tubi& c) { c.lunghezza = "-5"; }),
         fuori("LUNGHEZZA[M]", "-5", "da 0 (escluso) a 100000"), "errore"},
        {"ammissibile nullo", 6, 61, true, con([](tcaselle_tubi& c) { c.ammissibile = "0"; }),
         fuori("PERD AMM [Pa/m]", "0", "da 0 (escluso) a 1000000"), "errore"},
        {"serie 0", 0, 61, true, esempio(), "serie<1!", "informazione"},
        {"serie senza tubi", 41, 61, true, esempio(), "limiti non trovati!", "informazione"},
        {"nessun tubo", 6, 61, true, stretta, "nessuna tubazione secondo i criteri assegnati!",
         "informazione"},
        {"casella", 6, 61, true, lettera, "LUNGHEZZA[M] :valore:5 m illegale!", "errore"},
        {"casella verifica", 6, 61, false, lettera, "LUNGHEZZA[M] :valore:5 m illegale!", "errore"},
        {"tubo vuoto", 6, 0, false, esempio(), "tubazione non definita!", "informazione"},
        {"codice libero", 6, 700, false, esempio(), "tubazione non definita!", "informazione"},
    };
    // series 41 holds no pipe in this test
    serie_tubi[41].primo_tubo = 0;
    serie_tubi[41].ultimo_tubo = 0;
    tubi[700] = ttubo{};
    for (const caso& c : casi) {
        scegli_serie_calcolatore(c.serie);
        scegli_tubo_calcolatore(c.tubo);
        ui->svuota();
        num_righe_pagina = 7;
        const bool fatto = c.progetto ? progetta_tubi(c.caselle) : verifica_tubo(c.caselle);
        EXPECT_FALSE(fatto) << c.nome;
        EXPECT_EQ(ui->messaggi(c.tipo), std::vector<std::string>{c.messaggio}) << c.nome;
        EXPECT_EQ(viste(), 0) << c.nome;
        EXPECT_EQ(num_righe_pagina, 0) << c.nome;
    }
    // the notices do not go into the project's error log
    EXPECT_EQ(num_log_errori, 0);
}

TEST_F(CalcolatoreTubi, UnTuboLiberoFraILimitiNonEScelto) {
    // code 59 emptied: at 0.3 m3/h and 0.5 m/s, 58 (12.6 mm) runs at 0.668 m/s and the
    // free code, with no diameter and no velocity, is no choice: 60 (21.7 mm, 0.225 m/s)
    tubi[59] = ttubo{};
    scegli_serie_calcolatore(6);
    imposta_criterio_tubi(criterio_velocita_ammissibile);
    tcaselle_tubi c;
    c.portata = "0.3";
    c.ammissibile = "0.5";
    ASSERT_TRUE(progetta_tubi(c));
    EXPECT_EQ(calcolatore_tubi.tubo_scelto, 60);
}

TEST_F(CalcolatoreTubi, CaselleConLaVirgola) {
    scegli_tubo_calcolatore(61);
    tcaselle_tubi c = esempio();
    c.k = "1,5";
    c.portata = " 1,0 ";
    ASSERT_TRUE(verifica_tubo(c));
    EXPECT_EQ(pagina()[16], "PERDITA DI CARICO TOTALE IN Pa=     771.7");
    // the allowable box's message takes the label it shows
    c.ammissibile = "trecento";
    c.etichetta_ammissibile = "vel amm[m/s]";
    ui->svuota();
    EXPECT_FALSE(verifica_tubo(c));
    EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{"vel amm[m/s] :valore:trecento illegale!"});
}

TEST_F(CalcolatoreTubi, ProgettoDiAltriTipiInMemoria) {
    scegli_tubo_calcolatore(61);
    ASSERT_TRUE(verifica_tubo(esempio()));
    const std::vector<std::string> senza_progetto = pagina();
    scegli_serie_calcolatore(6);
    ASSERT_TRUE(progetta_tubi(esempio()));
    const std::vector<std::string> progetto_senza = pagina();

    struct tipo {
        std::uint8_t rete;
        std::uint8_t classe_gas;
    };
    // low- and medium-pressure gas, fire fighting (L/min), compressed air
    for (const tipo t : {tipo{1, 0}, tipo{1, 1}, tipo{8, 0}, tipo{99, 0}}) {
        dati_generali.tipo_rete = t.rete;
        dati_generali.pressione_gas = 7;
        classe_pressione_gas = t.classe_gas;
        coefficiente_renouard = 25076;
        viscosita = 14;
        densita = 0.8;
        for (int volta = 0; volta < 2; ++volta) {
            scegli_tubo_calcolatore(61);
            ASSERT_TRUE(verifica_tubo(esempio()));
            EXPECT_EQ(pagina(), senza_progetto) << int(t.rete);
            scegli_serie_calcolatore(6);
            ASSERT_TRUE(progetta_tubi(esempio()));
            EXPECT_EQ(pagina(), progetto_senza) << int(t.rete);
        }
        EXPECT_EQ(dati_generali.tipo_rete, t.rete);
        EXPECT_EQ(classe_pressione_gas, t.classe_gas);
        EXPECT_EQ(stop_calcolo, 0);
    }
}

TEST_F(CalcolatoreTubi, UnaPortataNullaDopoUnCalcolo) {
    scegli_tubo_calcolatore(61);
    ASSERT_TRUE(verifica_tubo(esempio()));
    tcaselle_tubi c = esempio();
    c.portata = "0";
    // no flow: refused, its range named, no page
    ui->svuota();
    EXPECT_FALSE(verifica_tubo(c));
    EXPECT_EQ(
        ui->messaggi("errore"),
        std::vector<std::string>{"valore fuori intervallo nel campo \"portata mc/h\": 0; intervallo ammesso: "
                                 "da 0 (escluso) a 10000000. Nessun calcolo eseguito."});
    EXPECT_EQ(num_righe_pagina, 0);
}

TEST_F(CalcolatoreTubi, ElenchiEImpostazione) {
    const std::vector<std::string> tubi_elenco = elenco_tubi_calcolatore();
    ASSERT_EQ(tubi_elenco.size(), 700u);
    // row + 1 is the code
    EXPECT_EQ(tubi_elenco[60], "Acciaio nero EN 10255 serie me  diam=DN25 33,7x3,2  ");
    const std::vector<std::string> serie_elenco = elenco_serie_calcolatore();
    ASSERT_EQ(serie_elenco.size(), 42u);
    EXPECT_EQ(serie_elenco[5], "Acciaio nero EN 10255 serie media");

    scegli_tubo_calcolatore(61);
    scegli_serie_calcolatore(3);
    imposta_criterio_tubi(criterio_velocita_ammissibile);
    EXPECT_EQ(calcolatore_tubi.ammissibile, 1);
    imposta_calcolatore_tubi();
    EXPECT_EQ(calcolatore_tubi.tubo_scelto, 100);
    EXPECT_EQ(calcolatore_tubi.serie_scelta, 8);
    EXPECT_EQ(calcolatore_tubi.criterio, criterio_perdita_ammissibile);
    EXPECT_EQ(calcolatore_tubi.ammissibile, 300);
    EXPECT_EQ(tubo_corrente.nome.str(), tubi[100].nome.str());
    EXPECT_EQ(testo_rugosita_serie(8), "      45.0");
    EXPECT_EQ(testo_rugosita_serie(9), "     150.0");
}

TEST_F(CalcolatoreTubi, GraficoDaAcquaConUnProgettoGasInMemoria) {
    dati_generali.tipo_rete = 1;
    classe_pressione_gas = 0;
    coefficiente_renouard = 25076;
    // the chart drawn while its window is shown: the project's kind meanwhile and the range
    // of the losses on its axes
    test::dispositivo_registrato finestra{1280, 1024};
    tela_finestra_grafico = &finestra;
    dispositivo_disegno = 2;
    std::uint8_t tipo_mostrato = 0;
    std::pair<double, double> perdite_mostrate;
    test::finestre_registrate finestre;
    finestre.grafico = [&] {
        tipo_mostrato = dati_generali.tipo_rete;
        ridisegna_grafico();
        perdite_mostrate = {area_grafico.ymin, area_grafico.ymax};
    };
    struct ripristino {
        ~ripristino() {
            tela_finestra_grafico = nullptr;
            dispositivo_disegno = 0;
            scala_attiva = 0;
            procedura_grafico = nullptr;
        }
    } r;

    scegli_tubo_calcolatore(61);
    grafico_tubo_calcolatore();
    const auto calcolatore = perdite_mostrate;
    // the project keeps gas while the chart is shown and after it
    EXPECT_EQ(tipo_mostrato, 1);
    EXPECT_EQ(dati_generali.tipo_rete, 1);
    EXPECT_EQ(classe_pressione_gas, 0);
    // the archive's chart of the same pipe under the gas project draws the gas law
    grafico_perdita_tubo(61);
    const auto gas = perdite_mostrate;
    // and under a water project the calculator's water
    dati_generali.tipo_rete = 2;
    grafico_perdita_tubo(61);
    EXPECT_EQ(calcolatore, perdite_mostrate);
    EXPECT_NE(calcolatore, gas);
}

// Every field has a physical upper bound: a flow of 1e200 or a length of 1e308 is refused
// with its range named; at the bounds the page holds only finite figures.
TEST_F(CalcolatoreTubi, CampiConLimiteSuperioreECifreFinite) {
    scegli_tubo_calcolatore(61);
    for (const auto& [portata, lunghezza, campo, rifiutato] :
         {std::tuple{"1e200", "10", "portata mc/h", "1e+200"},
          std::tuple{"1", "1e308", "LUNGHEZZA[M]", "1e+308"}}) {
        tcaselle_tubi c = esempio();
        c.portata = portata;
        c.lunghezza = lunghezza;
        ui->svuota();
        num_righe_pagina = 0;
        EXPECT_FALSE(verifica_tubo(c));
        ASSERT_EQ(ui->messaggi("errore").size(), 1u) << campo;
        // the refused value in a few figures, so the range stays on the line
        EXPECT_NE(ui->messaggi("errore")[0].find(std::string("nel campo \"") + campo + "\": " + rifiutato +
                                                 "; intervallo ammesso: "),
                  std::string::npos)
            << ui->messaggi("errore")[0];
        EXPECT_EQ(num_righe_pagina, 0);
    }
    // a flow the pipe cannot carry: refused with its velocity and the bound
    tcaselle_tubi c = esempio();
    c.portata = "10000000";
    ui->svuota();
    num_righe_pagina = 0;
    EXPECT_FALSE(verifica_tubo(c));
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_TRUE(ui->messaggi("errore")[0].starts_with("portata troppo grande per la tubazione "))
        << ui->messaggi("errore")[0];
    EXPECT_NE(ui->messaggi("errore")[0].find(" m/s, oltre le 15 m/s che può portare."), std::string::npos);
    EXPECT_EQ(num_righe_pagina, 0);
    // the fastest flow it carries (30 m3/h in 27.3 mm: 14.2 m/s) with the other bounds
    c.portata = "30";
    c.lunghezza = "100000";
    c.k = "10000";
    ASSERT_TRUE(verifica_tubo(c));
    for (int i = 1; i <= num_righe_pagina; ++i) {
        const std::string r = righe_tabulato[i].str();
        for (const char* non : {"nan", "Nan", "NaN", "inf", "Inf"})
            EXPECT_EQ(r.find(non), std::string::npos) << r;
    }
}
