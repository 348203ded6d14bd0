// Air and ducts: air properties by temperature and altitude, duct geometry against the
// equivalent diameters of the standard tables, distributed and concentrated losses worked by
// hand, the duct choice, the duct table file and listing, and the heat losses against the
// exact exponential law.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "ambiente_canali.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/utilita.h"
#include "cad/supercad.h"
#include "components/perdite_ramo.h"
#include "components/proprieta_aria_acqua.h"
#include "support/dispositivo_registrato.h"
#include "support/finestre_registrate.h"

using namespace idraven;

namespace {

class Canali : public test::AmbienteCanali {};

constexpr double pi = std::numbers::pi;

}  // namespace

TEST_F(Canali, PressioneBarometricaEAria) {
    struct caso {
        double quota, mmhg;
    };
    // the standard atmosphere (mmHg), held at the ends
    for (caso c : {caso{0, 760}, {1500, 634.22}, {3000, 525.86}, {-400, 782.80}, {3500, 525.86}})
        EXPECT_NEAR(pressione_barometrica_quota(c.quota), c.mmhg, 0.01) << c.quota;

    quota_aria = 0;
    imposta_aria_temperatura(20);
    EXPECT_NEAR(viscosita, (13.136 + 1.7812 + 0.03872 - 0.000222) * 1e-6, 1e-12);
    EXPECT_NEAR(densita, 760.0 * 353 / 760 / 293, 1e-12);
    EXPECT_NEAR(densita, 1.2048, 1e-4);
    // 1000 m: 674.11 mmHg
    quota_aria = 1000;
    EXPECT_NEAR(densita_aria(20), 674.11 * 353 / 760 / 293, 1e-5);
    EXPECT_EQ(densita_aria(-273), 0);

    dati_generali.altitudine = 0;
    dati_generali.temperatura_aria = 20;
    EXPECT_EQ(descrizione_aria().str(), "t= 20 Viscosità[cst]:   14.96 massa vol[kg/mc]:   1.205");
    EXPECT_EQ(quota_aria, 0);
    dati_generali.altitudine = 1000;
    descrizione_aria();
    EXPECT_EQ(quota_aria, 1000);
    EXPECT_NEAR(densita, 674.11 * 353 / 760 / 293, 1e-5);
}

TEST_F(Canali, TipoENomeDelCanale) {
    for (auto [codice, tipo] : {std::pair{43, 1}, {44, 2}, {632, 2}, {633, 1}, {-250, 1}, {1, 1}})
        EXPECT_EQ(tipo_canale(codice), tipo) << codice;

    EXPECT_EQ(nome_canale(44).str(), "300X200");
    EXPECT_EQ(nome_canale(3).str(), "D=250");
    EXPECT_EQ(nome_canale(-250).str(), "D=250");
    EXPECT_EQ(canale_corrente.lato_a, 250);
    EXPECT_EQ(canale_corrente.lato_b, 0);
    EXPECT_EQ(canale_corrente.materiale, 1);

    stringa serie = "invariato";
    nome_tipo_canale(5, serie);
    EXPECT_EQ(serie.str(), "invariato");
    nome_tipo_canale(90, serie);
    EXPECT_EQ(serie.str(), "Circol  Lam Zinc");
    nome_tipo_canale(2, serie);
    EXPECT_EQ(serie.str(), "rettang Lam Zinc");
}

TEST_F(Canali, DiametriEquivalentiDelleTabelleNormalizzate) {
    // equivalent diameters of rectangular ducts of the standard tables (mm)
    struct caso {
        int codice;
        double tabella;
    };
    for (caso c : {caso{44, 266}, {45, 305}, {46, 378}, {47, 533}, {48, 547}})
        EXPECT_NEAR(diametro_equivalente_canale(c.codice), c.tabella, 0.5) << nome_canale(c.codice).str();
    EXPECT_EQ(diametro_equivalente_canale(3), 250);
}

TEST_F(Canali, GeometriaEMassa) {
    EXPECT_NEAR(area_canale(44), 60000, 1e-9);
    EXPECT_NEAR(area_canale(3), 0.785398 * 62500, 1e-9);
    EXPECT_NEAR(perimetro_canale(44), 1.0, 1e-12);
    EXPECT_NEAR(perimetro_canale(3), pi * 0.25, 1e-12);

    // sheet 0.6 mm of steel: a ring pi s (D - s), a rectangle 2 s (A + B) - 4 s^2
    const double s = 0.0006;
    EXPECT_NEAR(massa_canale_metro(3), pi * s * (0.25 - s) * 8000, 1e-9);
    EXPECT_NEAR(massa_canale_metro(44), (2 * s * 0.5 - 4 * s * s) * 8000, 1e-9);
    canali[44].materiale = 3;
    const double rame = massa_canale_metro(44);
    canali[44].materiale = 1;
    EXPECT_NEAR(rame / massa_canale_metro(44), 9000.0 / 8000, 1e-12);
    canali[44].materiale = 4;
    EXPECT_NEAR(massa_canale_metro(44) / ((2 * s * 0.5 - 4 * s * s) * 8000), 2800.0 / 8000, 1e-12);

    // a circular duct outside the table is described and measured, but it carries nothing;
    // its sheet is unknown (never that of the duct loaded before): no mass
    carica_canale(44);
    EXPECT_NEAR(area_canale(-250), 0.785398 * 62500, 1e-9);
    EXPECT_NEAR(perimetro_canale(-250), pi * 0.25, 1e-12);
    EXPECT_EQ(massa_canale_metro(-250), 0);
    EXPECT_EQ(velocita_canale(-250, 1000), 0);
    EXPECT_EQ(perdita_unitaria_canale(-250, 1000), 0);
    metti_ramo(1, 1, 2, -250, 1000);
    rami[1].leq_aggiunta = 1;
    EXPECT_EQ(perdita_concentrata_canale(-250, 1, 1000), 0);

    // 1000 m3/h in 300x200: 0.2778 m3/s over 0.06 m2
    EXPECT_NEAR(velocita_canale(44, 1000), 1000 / 3600.0 / 0.06, 5e-4);
    EXPECT_NEAR(velocita_canale(44, -1000), -1000 / 3600.0 / 0.06, 5e-4);
    EXPECT_EQ(velocita_canale(0, 1000), 0);
    canali[4].lato_a = 0;
    EXPECT_EQ(velocita_canale(4, 1000), 0);
}

// Circular ducts against Darcy-Weisbach at their own diameter and velocity; rectangular
// ones against the hydraulic-diameter method, Dh = 2ab/(a+b) at the velocity in the
// rectangle, which the round duct of equal friction must match within 2 %. Air at 20 C,
// sheet roughness 0.2 mm, Colebrook solved here.
TEST_F(Canali, PerditaDistribuitaCircolareERettangolare) {
    constexpr double scabrezza = 0.2e-3;  // m, the duct series' 200
    auto darcy = [](double d, double v) {
        const double f = colebrook(v * d / viscosita_20(), scabrezza / d);
        return f / d * densita_20() * v * v / 2;
    };
    struct circolare {
        int codice;
        double q, d;
    };
    for (circolare c : {circolare{3, 1000, 0.25}, {2, 500, 0.16}, {10, 20000, 0.65}}) {
        const double atteso = darcy(c.d, c.q / 3600 / (pi / 4 * c.d * c.d));
        EXPECT_NEAR(perdita_unitaria_canale(c.codice, c.q), atteso, 2e-3 * atteso)
            << nome_canale(c.codice).str();
    }
    // 250 mm at 1000 m3/h: about 1.67 Pa/m, as the friction charts give for galvanised ducts
    EXPECT_NEAR(perdita_unitaria_canale(3, 1000), 1.67, 0.02);

    metti_canale(49, 600, 300);
    metti_canale(50, 1000, 250);
    num_canali = 50;
    struct rettangolare {
        int codice;
        double a, b, q;  // m, m3/h
    };
    for (rettangolare c : {rettangolare{44, 0.3, 0.2, 1000},
                           {49, 0.6, 0.3, 3000},
                           {50, 1.0, 0.25, 5000},
                           {47, 0.6, 0.4, 8000}}) {
        const double v = c.q / 3600 / (c.a * c.b);
        const double riferimento = darcy(2 * c.a * c.b / (c.a + c.b), v);
        const double j = perdita_unitaria_canale(c.codice, c.q);
        EXPECT_NEAR(j, riferimento, 0.02 * riferimento) << nome_canale(c.codice).str();
        // the flow's sign does not change a loss per metre
        EXPECT_EQ(perdita_unitaria_canale(c.codice, -c.q), j);
        // the velocity shown and checked stays the one in the rectangle
        EXPECT_NEAR(velocita_canale(c.codice, c.q), v, 1e-4 * v);
    }
    EXPECT_EQ(perdita_unitaria_canale(3, 0), 0);
    EXPECT_EQ(perdita_unitaria_canale(0, 1000), 0);
}

// A branch on a flat duct loses by the corrected loss, and the duct choice weighs it: at
// 1000 m3/h and 1.1 Pa/m the 300x200 (1.21 Pa/m) no longer passes.
TEST_F(Canali, PerditaDelRamoESceltaConLaPerditaCorretta) {
    metti_nodo(1, 0, 0);
    metti_nodo(2, 10, 0);
    metti_ramo(1, 1, 2, 44, 1000, 10);
    const double v = 1000 / 3600.0 / 0.06;
    const double dh = 0.24;
    const double f = colebrook(v * dh / viscosita_20(), 0.2e-3 / dh);
    const double riferimento = f / dh * densita_20() * v * v / 2;
    const tidraulica_ramo d = perdite_ramo_complete(1);
    EXPECT_NEAR(d.distribuita, 10 * riferimento, 0.2 * riferimento);
    EXPECT_NEAR(d.velocita, v, 1e-4 * v);

    std::int32_t codice = 0;
    rami[1].tubazione = 0;
    progetta_canale(1, 2, codice, 1.1, 1000);
    EXPECT_EQ(codice, 45);  // 400x200
    EXPECT_EQ(rami[1].tubazione, 45);
    EXPECT_LT(perdita_unitaria_canale(45, 1000), 1.1);
    EXPECT_GT(perdita_unitaria_canale(44, 1000), 1.1);
}

// A code that names no duct of the table loads the empty record: nothing of the duct
// loaded before (a 300x200) is kept, and nothing is measured or lost.
TEST_F(Canali, CodiceFuoriTabellaNessunCanale) {
    metti_nodo(1, 0, 0);
    metti_nodo(2, 10, 0);
    for (std::int32_t codice : {0, 49, 632, 700, -70000}) {
        carica_canale(44);
        carica_canale(codice);
        EXPECT_EQ(canale_corrente.lato_a, 0) << codice;
        EXPECT_EQ(canale_corrente.lato_b, 0) << codice;
        EXPECT_EQ(canale_corrente.spessore, 0) << codice;
        carica_canale(44);
        EXPECT_EQ(nome_canale(codice).str(), "") << codice;
        for (double valore : {area_canale(codice), perimetro_canale(codice),
                              diametro_equivalente_canale(codice), massa_canale_metro(codice),
                              velocita_canale(codice, 1000), perdita_unitaria_canale(codice, 1000)})
            EXPECT_EQ(valore, 0) << codice;
        metti_ramo(1, 1, 2, codice, 1000);
        EXPECT_EQ(perdita_concentrata_canale(codice, 1, 1000), 0) << codice;
    }
    // a negative code is a circular duct of that diameter and nothing else
    carica_canale(44);
    carica_canale(-250);
    EXPECT_EQ(canale_corrente.lato_a, 250);
    EXPECT_EQ(canale_corrente.lato_b, 0);
    EXPECT_EQ(canale_corrente.materiale, 1);
    EXPECT_EQ(canale_corrente.spessore, 0);
    EXPECT_EQ(canale_corrente.classe, 0);

    // its chart draws nothing and says why
    test::dispositivo_registrato finestra{1280, 1024};
    tela_finestra_grafico = &finestra;
    dispositivo_disegno = 2;
    test::finestre_registrate finestre;
    finestre.grafico = [] { ridisegna_grafico(); };
    grafico_perdita_canale(632);
    EXPECT_EQ(didascalia_grafico, "Perdita di carico distribuita : canale inesistente");
    for (const std::string& c : finestra.chiamate) EXPECT_NE(c.rfind("linea", 0), 0u) << c;
    tela_finestra_grafico = nullptr;
    dispositivo_disegno = 0;
}

TEST_F(Canali, ViscositaNullaSegnalataPerditaZeroSenzaFineProgramma) {
    test::fine_programma_intercettata fine;
    imposta_aria_temperatura(-200);  // below about -190 C the air law gives no viscosity
    EXPECT_LE(viscosita, 0);
    double j = -1;
    EXPECT_NO_THROW(j = perdita_unitaria_canale(3, 1000));
    EXPECT_EQ(j, 0);
    EXPECT_EQ(num_messaggi, 1);
    EXPECT_EQ(messaggi[1].str(), "viscosita=0!");
    EXPECT_EQ(stop_calcolo, 1);
}

TEST_F(Canali, PerditaConcentrataConKExtraContatoUnaVolta) {
    metti_accidentalita(13, "Curva 90° circolare liscia R/D=1", 0.22);
    metti_accidentalita(39, "Sbocco libero in ambiente", 1.0);
    metti_nodo(1, 0, 0);
    metti_nodo(2, 10, 0);
    metti_ramo(1, 1, 2, 3, 1000);
    metti_slot(1, 1, 13, 2);
    metti_slot(1, 2, 39, 1);
    metti_slot(1, 4, 39, 5);  // after a free slot: not read
    rami[1].leq_aggiunta = 0.5;
    const double v = 1000 / 3600.0 / (pi / 4 * 0.0625);
    const double dinamica = densita_20() * v * v / 2;
    EXPECT_NEAR(perdita_concentrata_canale(3, 1, 1000), (2 * 0.22 + 1.0 + 0.5) * dinamica, 1e-4 * 37.4);
    // the loss follows the duct it is asked for, the K the branch's own fittings
    const double v2 = 1000 / 3600.0 / 0.06;
    EXPECT_NEAR(perdita_concentrata_canale(44, 1, 1000), 1.94 * densita_20() * v2 * v2 / 2, 1e-4 * 25.0);
    EXPECT_EQ(perdita_concentrata_canale(3, 0, 1000), 0);
    EXPECT_EQ(perdita_concentrata_canale(0, 1, 1000), 0);
    // the coefficient the tables print is the one of the loss: each slot times its count
    EXPECT_NEAR(somma_k_accidentali_ramo(1), 2 * 0.22 + 1.0, 1e-12);
    EXPECT_EQ(somma_k_accidentali_ramo(0), 0);
}

TEST_F(Canali, SceltaDelCanale) {
    metti_nodo(1, 0, 0);
    metti_nodo(2, 10, 0);
    metti_ramo(1, 1, 2, 0, 1000, 10);
    // 100 and 160 mm lose far more than 2 Pa/m; 250 mm loses 1.67
    std::int32_t codice = 0;
    progetta_canale(1, 1, codice, 2.0, 1000);
    EXPECT_EQ(codice, 3);
    EXPECT_EQ(rami[1].tubazione, 3);

    // an extra K of 5 and 0.001 Pa/m allowed make every circular duct fail: the branch keeps
    // its duct, the code is the last one tried
    rami[1].tubazione = 0;
    rami[1].leq_aggiunta = 5;
    progetta_canale(1, 90, codice, 0.001, 1000);
    EXPECT_EQ(codice, 43);
    EXPECT_EQ(rami[1].tubazione, 0);

    // rectangular ducts with a maximum height of 250 mm: 400x300 and the larger are left out
    rami[1].leq_aggiunta = 0;
    rami[1].portata = -3000;  // the flow's size
    dati_generali.altezza_max_canali = 250;
    EXPECT_FALSE(canale_oltre_hmax(45));
    EXPECT_TRUE(canale_oltre_hmax(46));
    progetta_canale(1, 2, codice, 1.0, 3000);
    EXPECT_EQ(codice, 45);
    EXPECT_EQ(rami[1].tubazione, 0);
    progetta_canale(1, 91, codice, 5.5, 3000);  // 400x200: 5.0 Pa/m
    EXPECT_EQ(codice, 45);
    EXPECT_EQ(rami[1].tubazione, 45);

    // every duct too high: nothing is tried, the code stays as it came
    dati_generali.altezza_max_canali = 100;
    rami[1].tubazione = 0;
    codice = 7;
    progetta_canale(1, 2, codice, 100.0, 3000);
    EXPECT_EQ(codice, 7);
    EXPECT_EQ(rami[1].tubazione, 0);
    dati_generali.altezza_max_canali = 0;
    EXPECT_FALSE(canale_oltre_hmax(48));
}

TEST_F(Canali, FileDeiCanali) {
    std::string testo;
    for (int n = 1; n <= canali_in_tabella; ++n) {
        const int a = n <= 43 ? 60 + 10 * n : 100 + n;
        const int b = n <= 43 ? 0 : 100;
        testo +=
            std::to_string(a) + "\n" + std::to_string(b) + "\n60\n0\n" + (n == 631 ? "3" : "1") + "\n2\n";
    }
    cartella.scrivi("wcanali.txt", testo);
    canali.riempi(tcanale{});
    num_canali = 0;
    leggi_wcanali(cartella / "wcanali.txt");
    EXPECT_EQ(num_canali, 631);
    EXPECT_EQ(canali[1].lato_a, 70);
    EXPECT_EQ(canali[43].lato_b, 0);
    EXPECT_EQ(canali[44].lato_a, 144);
    EXPECT_EQ(canali[44].lato_b, 100);
    EXPECT_EQ(canali[631].materiale, 3);
    EXPECT_EQ(canali[631].spessore, 60);
    EXPECT_EQ(canali[631].classe, 2);

    // a short table throws naming the file, the table kept
    cartella.scrivi("corto.txt", "100\n0\n60\n0\n1\n2\n");
    try {
        leggi_wcanali(cartella / "corto.txt");
        ADD_FAILURE() << "read";
    } catch (const errore_file_incompleto& e) {
        EXPECT_NE(std::string(e.what()).find((cartella / "corto.txt").string() + " è incompleto!"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(canali[1].lato_a, 70);
    EXPECT_EQ(num_canali, 631);
}

TEST_F(Canali, ElencoDeiCanali) {
    canali[44].materiale = 4;
    canali[44].spessore = 80;
    canali[44].classe = 3;
    mostra_archivio_canali();
    EXPECT_EQ(tipo_elenco_archivio, 2);
    EXPECT_EQ(righe_tabulato[1].str(), "%ARCHIVIO CANALI  numero:  48");
    EXPECT_EQ(righe_tabulato[2].str(),
              "%cod..descrizione....D[lato A] lato B  spess CLASSE  mater      diam eq");
    EXPECT_EQ(righe_tabulato[3].str(),
              "%" + std::string("                         mm    mm      dec") + std::string(34, ' '));
    EXPECT_EQ(riga_tabella(1), "  1  D=100             100         0    60      2   LAM ZINC   100.0  ");
    EXPECT_EQ(riga_tabella(44), " 44  300X200           300       200    80      3   ALLUMIN    266.4  ");
    EXPECT_EQ(num_righe_tabulato, 3 + 48);
    EXPECT_EQ(colonne_tabella[6], 45);
}

TEST_F(Canali, TemperaturaDiUscitaControLaLeggeEsponenziale) {
    // air at 40 C in a duct outside at 10 C: the exact outlet is te + (t1 - te) e^(-US/C);
    // the linearised law stays within (US/C)^3 / 12 of that ratio
    const double rho = densita_20();
    for (double q : {1000.0, 300.0, 5000.0}) {
        for (double us : {2.0, 10.0, 40.0}) {
            const double C = rho * q * 1004 / 3600;
            const double x = us / C;
            const double esatta = 10 + 30 * std::exp(-x);
            EXPECT_NEAR(temperatura_uscita_canale(40, 10, us / 10, 10, q, rho), esatta,
                        30 * x * x * x / 12 + 1e-12)
                << q << " " << us;
        }
    }
    // the flow's size counts, not its sign
    EXPECT_EQ(temperatura_uscita_canale(40, 10, 1, 10, -1000, rho),
              temperatura_uscita_canale(40, 10, 1, 10, 1000, rho));
    // no air moving: it keeps its temperature (never 2 te - t1)
    EXPECT_EQ(temperatura_uscita_canale(40, 10, 1, 10, 0, rho), 40);
    // no exchange
    EXPECT_EQ(temperatura_uscita_canale(40, 10, 0, 10, 1000, rho), 40);
    // a trickle of air in a long duct reaches the outside temperature, never passes it
    EXPECT_EQ(temperatura_uscita_canale(40, 10, 5, 100, 10, rho), 10);
    EXPECT_EQ(temperatura_uscita_canale(5, 10, 5, 100, 10, rho), 10);
}

TEST_F(Canali, DispersioniDellaReteConTabella) {
    // path 1, terminal end first as the engine stores it: the air enters branch 1 (300x200,
    // 10 m, project transmittance 1), then branch 2 (250 mm, 10 m, its own transmittance 2)
    // that serves the user; branch 3 lies on no path
    for (int n = 1; n <= 4; ++n) metti_nodo(n, 10.0 * n, 0);
    metti_ramo(1, 1, 2, 44, 1000, 10);
    metti_ramo(2, 2, 3, 3, -1000, 10);
    metti_ramo(3, 3, 4, 3, 500, 4);
    rami[2].trasmittanza = 2;
    num_percorsi = 1;
    percorsi[1].num_rami = 2;
    percorsi[1].rami[1] = 2;
    percorsi[1].rami[2] = 1;
    num_utenze = 1;
    utenze[1].ramo = 2;
    dati_generali.temperatura_aria = 40;
    dati_generali.temperatura_esterna_canali = 10;
    dati_generali.trasmittanza_canali = 1;
    tabulato_su_secondario();

    calcola_dispersioni_canali();

    const double C = densita_20() * 1000 * 1004 / 3600;
    const double t2 = 10 + 30 * std::exp(-10.0 / C);
    const double t3 = 10 + (t2 - 10) * std::exp(-2 * pi * 0.25 * 10 / C);
    // within the linearisation: (US/C)^3 / 12 of the temperature difference at each branch
    const double x1 = 10.0 / C;
    const double x2 = 2 * pi * 0.25 * 10 / C;
    const double scarto = 30 * (x1 * x1 * x1 + x2 * x2 * x2) / 12;
    EXPECT_NEAR(rami[1].posizione_detentore, t2, 30 * x1 * x1 * x1 / 12);
    EXPECT_NEAR(rami[2].temperatura_ingresso_aria, rami[1].posizione_detentore, 1e-12);
    EXPECT_NEAR(rami[2].posizione_detentore, t3, scarto);
    EXPECT_EQ(rami[1].trasmittanza, 1);
    EXPECT_EQ(rami[1].trasmittanza_usata, 1);
    EXPECT_EQ(rami[2].trasmittanza_usata, 2);
    EXPECT_EQ(temperatura_mandata_utenze, 40);
    EXPECT_EQ(linee_marcate[1], 1);
    EXPECT_EQ(linee_marcate[2], 1);
    EXPECT_EQ(linee_marcate[3], 0);

    const auto r = righe_visore_scritte();
    ASSERT_EQ(r.size(), 14u);
    EXPECT_EQ(r[0], "Temperatura aria canali= 40.0 Temperatura esterna= 10.0");
    EXPECT_EQ(r[1], "Valore trasmittanza di deafult= 1.000");
    EXPECT_EQ(r[3], "%Perdite termiche canali");
    EXPECT_EQ(r[4], "%  ramo  portata      Sup      T1      T2        W     Kappa");
    EXPECT_EQ(r[5], "%           mc/h       mq      °C      °C        W  W/(mq°C)");
    // each figure in its field with three significant figures: branch, flow, surface (10 m
    // of the 1 m perimeter of 300x200, of a 250 mm round duct), T1, T2, W, U
    const auto campi = [](const std::string& riga) {
        std::istringstream s(riga);
        std::vector<std::string> v;
        for (std::string w; s >> w;) v.push_back(w);
        return v;
    };
    const double w1 = C * (40 - rami[1].posizione_detentore);
    const double w2 = C * (rami[2].temperatura_ingresso_aria - rami[2].posizione_detentore);
    const auto r1 = campi(r[6]);
    ASSERT_EQ(r1.size(), 7u) << r[6];
    EXPECT_EQ((std::vector<std::string>{r1[0], r1[1], r1[2], r1[3]}),
              (std::vector<std::string>{"1", "1000", "10.0", "40.0"}));
    EXPECT_NEAR(std::stod(r1[4]), t2, 0.051);
    EXPECT_NEAR(std::stod(r1[5]), w1, 0.0051 * w1);
    EXPECT_EQ(r1[6], "1.00");
    const auto r2 = campi(r[7]);
    ASSERT_EQ(r2.size(), 8u) << r[7];
    EXPECT_EQ((std::vector<std::string>{r2[0], r2[1], r2[2]}),
              (std::vector<std::string>{"2", "-1000", "7.85"}));
    EXPECT_NEAR(std::stod(r2[3]), t2, 0.051);
    EXPECT_NEAR(std::stod(r2[4]), t3, 0.051 + scarto);
    EXPECT_NEAR(std::stod(r2[5]), w2, 0.0051 * w2);
    EXPECT_EQ(r2[6], "2.00");
    EXPECT_EQ(r2[7], "utenza");
    EXPECT_EQ(r[7].substr(59), "  utenza");
    EXPECT_EQ(campi(r[8])[2], "3.14");
    EXPECT_EQ(r[9], "T1=temperatura aria ingresso al ramo T2=temperatura uscita");
    EXPECT_EQ(r[12][0], '-');
    // the total against the exact law
    const double totale_esatto = C * (40 - t3);
    const std::string ultima = r.back();
    ASSERT_EQ(ultima.rfind("dispersioni totali[W]:", 0), 0u);
    EXPECT_NEAR(std::stod(ultima.substr(22)), totale_esatto, C * scarto + 0.05);

    // the table's index entry: one row a branch, a column a field
    const ttabella_tabulato& e = indice_tabelle[num_tabelle];
    EXPECT_EQ(e.titolo.str(), "perditermichecanali");
    EXPECT_EQ(e.ultima_riga, e.prima_riga + 2);
    EXPECT_EQ(e.colonne[2], 7);
    EXPECT_EQ(e.colonne[8], 60);
}

TEST_F(Canali, DispersioniNelVersoDellAriaContateUnaVolta) {
    // branch 1 at the fan (300x200, 5 m, its own U = 6) feeds two terminal branches of
    // 250 mm, 4 m, project U = 1.2: branch 2 at 400 m3/h, branch 3 at 300 m3/h
    for (int n = 1; n <= 4; ++n) metti_nodo(n, 10.0 * n, 0);
    metti_ramo(1, 1, 2, 44, 700, 5);
    metti_ramo(2, 2, 3, 3, 400, 4);
    metti_ramo(3, 2, 4, 3, 300, 4);
    dati_generali.temperatura_aria = 45;
    dati_generali.temperatura_esterna_canali = 5;
    dati_generali.trasmittanza_canali = 1.2;
    const double te = 5;
    const double s1 = 1.0 * 5;
    const double s2 = pi * 0.25 * 4;
    auto capacita = [](double q) { return densita_20() * q * 1004 / 3600; };
    auto uscita = [&](double t1, double u, double s, double q) {
        const double C = capacita(q);
        return ((C - u * s / 2) * t1 + u * s * te) / (C + u * s / 2);
    };
    auto perdita = [&](double t1, double t2, double q) { return std::fabs(capacita(q) * (t1 - t2)); };
    auto totale_stampato = [] {
        const std::string ultima = righe_visore[num_righe_visore].str();
        EXPECT_EQ(ultima.rfind("dispersioni totali[W]:", 0), 0u) << ultima;
        return std::stod(ultima.substr(22));
    };
    num_percorsi = 2;
    percorsi[1].num_rami = 2;
    percorsi[2].num_rami = 2;

    {
        SCOPED_TRACE("mandata");
        // supply paths, terminal end first: the air leaves the fan branch and splits
        percorsi[1].rami[1] = 2;
        percorsi[1].rami[2] = 1;
        percorsi[2].rami[1] = 3;
        percorsi[2].rami[2] = 1;
        rami[1].trasmittanza = 6;
        rami[2].trasmittanza = rami[3].trasmittanza = 0;
        tabulato_su_secondario();
        calcola_dispersioni_canali();

        const double t_vent = uscita(45, 6, s1, 700);
        const double t_b2 = uscita(t_vent, 1.2, s2, 400);
        const double t_b3 = uscita(t_vent, 1.2, s2, 300);
        EXPECT_NEAR(rami[1].temperatura_ingresso_aria, 45, 1e-12);
        EXPECT_NEAR(rami[1].posizione_detentore, t_vent, 1e-9);
        EXPECT_NEAR(rami[2].temperatura_ingresso_aria, t_vent, 1e-9);
        EXPECT_NEAR(rami[2].posizione_detentore, t_b2, 1e-9);
        EXPECT_NEAR(rami[3].temperatura_ingresso_aria, t_vent, 1e-9);
        EXPECT_NEAR(rami[3].posizione_detentore, t_b3, 1e-9);
        // the fan branch lies on both paths and counts once
        const double totale =
            perdita(45, t_vent, 700) + perdita(t_vent, t_b2, 400) + perdita(t_vent, t_b3, 300);
        EXPECT_NEAR(totale_stampato(), totale, 0.051);
    }
    {
        SCOPED_TRACE("aspirazione");
        // suction paths, fan end first: each grille takes the air in, the fan branch carries
        // what the last path brings it
        percorsi[1].rami[1] = 1;
        percorsi[1].rami[2] = 2;
        percorsi[2].rami[1] = 1;
        percorsi[2].rami[2] = 3;
        tabulato_su_secondario();
        calcola_dispersioni_canali();

        const double t_b2 = uscita(45, 1.2, s2, 400);
        const double t_b3 = uscita(45, 1.2, s2, 300);
        const double t_vent = uscita(t_b3, 6, s1, 700);
        EXPECT_NEAR(rami[2].temperatura_ingresso_aria, 45, 1e-12);
        EXPECT_NEAR(rami[2].posizione_detentore, t_b2, 1e-9);
        EXPECT_NEAR(rami[3].temperatura_ingresso_aria, 45, 1e-12);
        EXPECT_NEAR(rami[1].temperatura_ingresso_aria, t_b3, 1e-9);
        EXPECT_NEAR(rami[1].posizione_detentore, t_vent, 1e-9);
        const double totale = perdita(45, t_b2, 400) + perdita(45, t_b3, 300) + perdita(t_b3, t_vent, 700);
        EXPECT_NEAR(totale_stampato(), totale, 0.051);
    }
}

TEST_F(Canali, DispersioniSenzaTrasmittanzaOSenzaPortata) {
    metti_nodo(1, 0, 0);
    metti_nodo(2, 10, 0);
    metti_ramo(1, 1, 2, 44, 0, 10);
    num_percorsi = 1;
    percorsi[1].num_rami = 1;
    percorsi[1].rami[1] = 1;
    dati_generali.temperatura_aria = 40;
    dati_generali.temperatura_esterna_canali = -10;
    dati_generali.trasmittanza_canali = 1.5;
    tabulato_su_secondario();
    calcola_dispersioni_canali();  // no flow
    EXPECT_EQ(rami[1].posizione_detentore, 40);
    EXPECT_EQ(righe_visore[num_righe_visore].str(), "dispersioni totali[W]:    0.0");

    rami[1].portata = 1000;
    rami[1].trasmittanza = 0;
    dati_generali.trasmittanza_canali = 0;
    tabulato_su_secondario();
    calcola_dispersioni_canali();  // no transmittance anywhere
    EXPECT_EQ(rami[1].posizione_detentore, 40);
    EXPECT_EQ(righe_visore[num_righe_visore].str(), "dispersioni totali[W]:    0.0");

    // a path entry that is no branch abandons the calculation
    percorsi[1].rami[1] = 0;
    EXPECT_THROW(calcola_dispersioni_canali(), errore_intervallo);
}

TEST_F(Canali, GraficoDellaPerditaSulDispositivoRegistrato) {
    test::dispositivo_registrato finestra{1280, 1024};
    tela_finestra_grafico = &finestra;
    dispositivo_disegno = 2;
    spessore_penna_grafico = 2;
    test::finestre_registrate finestre;
    finestre.grafico = [] { ridisegna_grafico(); };
    quota_aria = 1500;
    imposta_aria_temperatura(35);

    grafico_perdita_canale(44);

    EXPECT_EQ(canale_grafico, 44);
    EXPECT_EQ(didascalia_grafico, "Perdita di carico distribuita :300X200 T=20 C  ALTITUDINE=0 M SLM");
    // the chart is drawn for air at 20 C at sea level, which stays set
    EXPECT_EQ(quota_aria, 0);
    EXPECT_NEAR(densita, densita_20(), 1e-12);
    EXPECT_EQ(numero_assi_y, 1);
    EXPECT_EQ(area_grafico.titolo_x.str(), "mc/h");
    EXPECT_EQ(area_grafico.titolo_y.str(), "Pa");
    // 1..10 m/s in 0.06 m2: 216 .. 2160 m3/h inside the x axis; the losses inside the y axis
    EXPECT_LE(area_grafico.xmin, 216);
    EXPECT_GE(area_grafico.xmax, 2160);
    const double j1 = perdita_unitaria_canale(44, 216);
    const double j10 = perdita_unitaria_canale(44, 2160);
    EXPECT_LE(area_grafico.ymin, j1);
    EXPECT_GE(area_grafico.ymax, j10);

    // the ten points are one joined line in blue, the last thing drawn
    int penna_blu = -1;
    for (std::size_t i = 0; i < finestra.chiamate.size(); ++i)
        if (finestra.chiamate[i].rfind("penna ", 0) == 0) penna_blu = static_cast<int>(i);
    ASSERT_GE(penna_blu, 0);
    char blu[16];
    std::snprintf(blu, sizeof blu, "#%06X", colore_codice(1) & 0xFFFFFFu);
    EXPECT_EQ(finestra.chiamate[penna_blu].substr(6, 7), blu);
    std::vector<std::string> serie;
    for (std::size_t i = penna_blu + 1; i < finestra.chiamate.size(); ++i)
        serie.push_back(finestra.chiamate[i]);
    ASSERT_EQ(serie.size(), 18u);  // nine segments
    scala_attiva = 1;
    auto punto = [](int i) {
        const double q = 216.0 * i;
        const punto_grafico p = punto_dispositivo(q, perdita_unitaria_canale(44, q));
        return std::to_string(p.x) + "," + std::to_string(p.y);
    };
    for (int i = 2; i <= 10; ++i) {
        EXPECT_EQ(serie[2 * (i - 2)], "sposta " + punto(i - 1)) << i;
        EXPECT_EQ(serie[2 * (i - 2) + 1], "linea " + punto(i)) << i;
    }
    EXPECT_GT(j10, j1);

    tela_finestra_grafico = nullptr;
    dispositivo_disegno = 0;
    scala_attiva = 0;
}
