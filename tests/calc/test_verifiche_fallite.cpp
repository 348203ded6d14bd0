// Every check of the calculation that can fail, made to fail on a small network: the table
// below is the list of the checks (one case each). Each one names its element in a red line
// that enters the error report, and the verdict is not OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/stato_vista.h"
#include "base/tabulato.h"
#include "cad/schema_dxf.h"
#include "cad/vista_comandi.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/calcola_rete.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/livelli_serbatoi.h"
#include "calc/verifiche_calcolo.h"
#include "components/erogatori.h"
#include "components/pompe.h"
#include "components/tolleranza_portate.h"
#include "input/utenze_testo.h"
#include "results/prevalenze_percorsi.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"
#include "support/righe_mascherate.h"
#include "solutore_newton.h"

using namespace idraven;

namespace {

std::string leggi(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::filesystem::path esempio(const std::string& nome) {
    return test::cartella_eseguibile() / "esempi" / nome;
}
std::filesystem::path fixture(const std::string& nome) {
    return std::filesystem::path(IDRAVEN_FIXTURES) / nome;
}

struct sostituzione {
    std::string da, a;
};

// One check made to fail: the project (an example or a fixture) with its texts replaced, a
// change of the project's data in memory before it is calculated again, and a piece of the
// entry the error report must hold.
struct caso_verifica {
    const char* nome;
    std::filesystem::path progetto;
    std::vector<sostituzione> testi;
    std::function<void()> dati;  // empty: calculated as read
    std::string voce;
    bool non_servite = false;  // the verdict names users not served, not failed checks
    bool una_volta = false;    // the entry is in the error report once, not once per table
};

class VerificheFallite : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    std::vector<std::string> calcola(const caso_verifica& c) {
        std::string testo = leggi(c.progetto);
        for (const sostituzione& s : c.testi) {
            const auto p = testo.find(s.da);
            EXPECT_NE(p, std::string::npos) << s.da;
            if (p != std::string::npos) testo.replace(p, s.da.size(), s.a);
        }
        cartella_.scrivi("prova.rete", testo);
        ui_->svuota();
        calcola_rete((cartella_ / "prova.rete").string(), 1);
        if (c.dati) {
            c.dati();
            ui_->svuota();
            calcola_rete("", 0);
        }
        return test::righe_visore_scritte();
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

bool ha(const std::vector<std::string>& righe, const std::string& inizio) {
    return std::any_of(righe.begin(), righe.end(),
                       [&](const std::string& r) { return r.starts_with(inizio); });
}

TEST_F(VerificheFallite, OgniVerificaCheFallisceEscludeIlVerdettoOk) {
    // the cases restore the archive records they change
    const caso_verifica casi[] = {
        // a branch faster than 10 m/s at the calculated flows: the " ?" of its row
        {"velocità rete generica",
         fixture("cross_utenze_alte.rete"),
         {{",282,H=30", ",282,H=2000"},
          {"QH=20,35", "QH=20,-1000"},
          {"QH=30,33", "QH=30,-1000"},
          {"QH=15,38", "QH=15,-1000"}},
         {},
         " m/s oltre 10 m/s ("},
        // the mark inside the velocity cell of a medium-pressure gas row
        {"velocità gas media pressione",
         esempio("esempio_gas_media_pressione.rete"),
         {},
         {},
         "ramo   2 velocità=12.8 m/s oltre 10 m/s ("},
        // the pump driven past the end of its curve at the real duty point
        {"pompa oltre la curva",
         esempio("esempio_dc_mc_pompa.rete"),
         {{"QH=4,49.5", "QH=4,0"},
          {"QH=3.5,48", "QH=3.5,0"},
          {"QH=4,47", "QH=4,0"},
          {"QH=3,47", "QH=3,0"},
          {"QH=3.5,45", "QH=3.5,0"}},
         {},
         " mc/h oltre fine curva Q="},
        {"NPSH insufficiente",
         esempio("esempio_antincendio_npsh.rete"),
         {{"ASP=3.5", "ASP=9.9"}},
         {},
         "NPSH Richiesto="},
        // a suction height of 0 is a height: the check runs (a long suction pipe makes it fail)
        {"NPSH con altezza di aspirazione 0",
         esempio("esempio_antincendio_npsh.rete"),
         {{"testo=12,525,5\n", "testo=12,525,4000\n"}, {"ASP=3.5", "ASP=0"}},
         {},
         "NPSH Richiesto="},
        // ASP= on a branch after the pump: it feeds no pump
        {"NPSH da un ramo senza pompa a valle",
         esempio("esempio_antincendio_npsh.rete"),
         {{"-60,513,ASP=3.5", "390,466,ASP=3.5"}},
         {},
         "ramo aspirazione=   3 senza pompa a valle: verifica NPSH non eseguita"},
        // two pumps: the suction pipe ahead of the first one is checked, its loss counted
        {"NPSH con due pompe e tubo di aspirazione",
         esempio("esempio_antincendio_npsh.rete"),
         {{"testi=23", "testi=24"},
          {"testo=12,525,5\n", "testo=12,525,4000\n"},
          {"MODO=2\n", "MODO=2\ntesto=390,490,P=65\n"}},
         {},
         "NPSH Richiesto="},
        {"NPSH senza curva della pompa",
         esempio("esempio_antincendio_npsh.rete"),
         {},
         [] {
             for (std::int32_t p = 1; p <= num_pompe; ++p) pompe[p].con_npsh = false;
         },
         "pompa senza curva NPSH: verifica non eseguita"},
        {"idranti sotto la pressione minima",
         esempio("semplice_idranti_rett.rete"),
         {},
         [] { dati_generali.pressione_minima_erogatori = 20; },
         " < minima=20.000 bar"},
        {"utenze servite in parte",
         fixture("cross_utenze_alte.rete"),
         {{",282,H=30", ",282,H=38.1"}, {"QH=20,35", "QH=20,38"}, {"QH=30,33", "QH=30,38"}},
         {},
         "): servita in parte"},
        {"utenze non servite", fixture("cross_utenze_alte.rete"), {}, {}, ": utenza non servita", true},
        {"gas bassa pressione oltre la perdita ammessa",
         esempio("esempio_gas_bassa_pressione.rete"),
         {{"\n200.0\n", "\n0.001\n"}},
         {},
         " Pa > ammessa=0.001 Pa"},
        {"scarico che non porta la portata",
         esempio("fognature_2.rete"),
         {{"US=4.9", "US=20000"}},
         {},
         "ramo"},
        // the velocity marks of the other kinds' branch tables
        {"velocità antincendio",
         fixture("verifica_velocita_antincendio.rete"),
         {},
         {},
         "ramo   1 velocità=11.1 m/s oltre 10 m/s ("},
        {"velocità gas bassa pressione",
         fixture("verifica_velocita_gas_bassa.rete"),
         {},
         {},
         "ramo   1 velocità=35.9 m/s oltre 10 m/s ("},
        // counted on the re-sized network's table, not also on the table before it
        {"velocità aria compressa",
         fixture("verifica_velocita_aria_compressa.rete"),
         {},
         {},
         "ramo   1 velocità=15.5 m/s oltre 10 m/s (",
         false,
         true},
        // each zone's table names its zone
        {"velocità irrigatori a zone",
         fixture("verifica_velocita_irrigatori_zone.rete"),
         {},
         {},
         "zona  2: ramo   1 velocità=10.2 m/s oltre 10 m/s (",
         false,
         true},
        {"velocità acquedotto",
         fixture("verifica_velocita_acquedotto.rete"),
         {},
         {},
         "ramo   4 velocità=13.5 m/s oltre 10 m/s ("},
        // heating flows are design flows: off the pump's curve at the nominal point is a failed check
        // counted once for the pump, whose real point is off the curve too
        {"pompa riscaldamento fuori campo alle portate di progetto",
         fixture("pompa_riscaldamento_fuori_curva.rete"),
         {},
         {},
         "pompa 1 cod.",
         false,
         true},
        {"pompa riscaldamento nel campo di progetto",
         fixture("verifica_pompa_riscaldamento.rete"),
         {},
         {},
         "mc/h di progetto oltre fine curva Q=1.700"},
        // a variable-speed pump: its design flow against the curve at the speed it runs at
        {"pompa a giri variabili sotto la curva ai suoi giri",
         fixture("pompa_giri_variabili_sotto_curva.rete"),
         {},
         {},
         "pompa 1 cod.12: Q=0.150 mc/h di progetto prima di inizio curva Q=0.187",
         false,
         true},
        {"bilanciamento senza detentore",
         fixture("verifica_bilanciamento.rete"),
         {},
         {},
         "ERRORE NEL BILANCIAMENTO ramo   4: nessun detentore nella serie("},
        {"vaso di espansione non calcolato",
         esempio("aaa_risc1.rete"),
         {},
         [] { dati_generali.pressione_valvola_sicurezza = 30; },
         "valvola sicurezza 30.00 bar fuori campo 0..10 bar: vaso non calcolato"},
        {"allarme piscina",
         esempio("simr.rete"),
         {},
         {},
         "ramo   2 mandata J=215.380 mmH2O/m: HW>70 mmH2O/m"},
        // a suction pipe over 10 m/s: its velocity (the only entry in m/s) counted once, by the
        // branch table, not again by the pool's suction limit; its loss is another check
        {"piscina: velocità di aspirazione oltre 10 m/s",
         fixture("piscina_aspirazione_veloce.rete"),
         {},
         {},
         " m/s",
         false,
         true},
        // the height of an ASP= text that lies on no branch: no suction branch to check
        {"NPSH da un testo fuori dai rami",
         esempio("esempio_antincendio_npsh.rete"),
         {{"-60,513,ASP=3.5", "-3000,-3000,ASP=9.9"}},
         {},
         "testo ASP=9.90 su nessun ramo: verifica NPSH non eseguita"},
        // three pump slots: the pump on the suction branch is checked
        {"NPSH con più pompe", fixture("verifica_npsh_tre_pompe.rete"), {}, {}, "NPSH Richiesto="},
        // a second pump beside the first one, both fed by the suction pipe: which pump's NPSH
        // the pipe's flow meets is not known
        {"NPSH di un ramo che alimenta più pompe",
         esempio("esempio_antincendio_npsh.rete"),
         {{"rami=8", "rami=10"},
          {"ramo=200,450,200,250\n", "ramo=200,450,200,250\nramo=0,450,100,350\nramo=100,350,200,450\n"},
          {"testi=23", "testi=26"},
          {"MODO=2\n", "MODO=2\ntesto=45,405,3\ntesto=55,395,P=65\ntesto=150,395,3\n"}},
         {},
         "ramo aspirazione=   1 con più pompe a valle: verifica NPSH non eseguita"},
        // a user without an outlet law held at ground level draws what the pipes pass: in zone 1
        // the pump runs at twice its curve's end, held at its last head; the report after the
        // zones shows zone 2's flow, inside the curve, so the zone's own check counts it, once
        {"pompa oltre la curva in una zona che non è l ultima",
         esempio("irrigazione.rete"),
         {{"testo=816,116,IRR=18,0", "testo=816,116,QH=0.5,0"}},
         {},
         "zona  1: pompa 1 cod.45: Q=9.213 mc/h oltre fine curva Q=4.350",
         false,
         true},
        // variable levels: the pump on branch 8 runs beyond its curve's end in every step, held at
        // its last head (the branch carries 17.5 m3/h without it); named once, on its worst step
        // (its flow there is checked against the test tree's solver below)
        {"pompa oltre la curva nei livelli variabili",
         esempio("cinque_serbatoi_tre_sorgenti.rete"),
         {{"testi=24", "testi=25"}, {"testo=-160,586,1500\n", "testo=-160,586,1500\ntesto=-150,20,P=45\n"}},
         {},
         "passo  1: pompa 1 cod.45: Q=",
         false,
         true},
        // a user asking 0.9 m3/h of record 18 (nominal 0.7, lowest point 0.61) is held to
        // 0.61 x 0.9 / 0.7 = 0.784: the line names that minimum and the catalogue's own figure
        {"irrigatore a portata propria sotto il suo minimo",
         esempio("irrigazione.rete"),
         {{"testi=25", "testi=23"},
          {"testo=90,316,P=45", "testo=0,310,H=45"},
          {"testo=816,116,IRR=18,0", "testo=816,116,QH=0.9,0,18"},
          {"testo=215,200,>ZO=1\ntesto=215,400,>ZO=2\ntesto=0,-200,ZONA=T\n", "testo=104,306,T=18\n"}},
         {},
         "utenza 6 nodo 5 Q=0.195 < minimo 0.784 (catalogo 0.610): servita in parte",
         false,
         true},
        // sprinklers of two zones at half their nominal flow, below the catalogue's lowest point
        // (record 18: 0.61 m3/h): each zone names its own, and what it was judged against
        {"irrigatori serviti in parte",
         fixture("irrigatori_serviti_in_parte.rete"),
         {},
         {},
         "zona  2: utenza   5 nodo   11 Q=0.368 < catalogo 0.610: servita in parte"},
        // a pump on a line drawn from the network towards its suction: that line is no inlet
        // and the pump pushes into a dead end
        {"pompa su un ramo cieco",
         fixture("pompa_ramo_cieco.rete"),
         {},
         {},
         "pompa 1 cod.51 ramo 3 cieco: il nodo 4 non ha utenza, portata nulla"},
        {"antincendio: pompa di un ingresso disegnato al contrario",
         esempio("trepompe_antincendio.rete"),
         {{"ramo=0,400,250,400\n", "ramo=250,400,0,400\n"}},
         {},
         "pompa 2 cod.67 ramo 2 cieco: il nodo 4 non ha utenza, portata nulla"},
    };
    std::vector<tpompa> archivio_pompe;
    for (std::int32_t p = 1; p <= num_pompe; ++p) archivio_pompe.push_back(pompe[p]);
    for (const caso_verifica& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola(c);
        for (std::int32_t p = 1; p <= num_pompe; ++p)
            pompe[p] = archivio_pompe[static_cast<std::size_t>(p - 1)];
        EXPECT_FALSE(ha(righe, "%Il calcolo iterativo è OK"));
        if (c.non_servite) {
            EXPECT_GT(utenze_non_servite, 0);
            EXPECT_TRUE(ha(righe, "@Il calcolo converge ma la rete non serve tutte le utenze"));
        } else {
            EXPECT_GT(verifiche_fallite, 0);
            EXPECT_TRUE(ha(righe, "@Il calcolo converge ma ") || ha(righe, "@verifiche non superate: "));
        }
        // the verdict points to the error report, whose entry names the check, as its red line does
        bool nominata = false;
        for (int i = 1; i <= num_log_errori; ++i) {
            const std::string v = log_errori[i].str();
            if (v.find(c.voce) == std::string::npos) continue;
            nominata = true;
            EXPECT_TRUE(std::find(righe.begin(), righe.end(), "@" + v) != righe.end()) << v;
            // the batch summary writes it after "$[  1] " in 80 columns: it is never cut
            EXPECT_LE(utf8_lunghezza(v), larghezza_voce_report) << v;
        }
        std::vector<std::string> rosse;
        for (const auto& r : righe)
            if (r.starts_with("@")) rosse.push_back(r);
        EXPECT_TRUE(nominata) << c.voce << "\n" << testing::PrintToString(rosse);
        if (c.una_volta) {
            int volte = 0;
            for (int i = 1; i <= num_log_errori; ++i)
                volte += log_errori[i].str().find(c.voce) != std::string::npos;
            EXPECT_EQ(volte, 1) << c.voce;
        }
    }
}

// The flows of a network whose pump stands on a dead end are those of the network drawn, the
// pump carrying nothing (checked against the test tree's solver); the listing names the pump
// and says how an inlet is drawn. A pump that pushes towards a user at a dead end is a booster.
TEST_F(VerificheFallite, PompaSuUnRamoCiecoNonPortaAcqua) {
    struct caso {
        caso_verifica verifica;
        std::int32_t ramo_pompa;
        bool con_utenze;  // the fire case leaves hydrants out: their records keep a flow not drawn
    };
    const caso casi[] = {
        {{"rete generica", fixture("pompa_ramo_cieco.rete"), {}, {}, ""}, 3, true},
        {{"antincendio",
          esempio("trepompe_antincendio.rete"),
          {{"ramo=0,400,250,400\n", "ramo=250,400,0,400\n"}},
          {},
          ""},
         2,
         false},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.verifica.nome);
        const auto righe = calcola(c.verifica);
        ASSERT_EQ(calcolo_convergente, 1);
        EXPECT_EQ(verifiche_fallite, 1);
        EXPECT_TRUE(ha(righe, "un ingresso si disegna dal suo estremo libero verso la rete"));
        EXPECT_EQ(rami[c.ramo_pompa].portata, 0.0);
        test::confronta_con_newton(c.con_utenze);
    }

    const auto righe = calcola(
        {"pompa verso un utenza",
         fixture("pompa_ramo_cieco.rete"),
         {{"testi=9", "testi=10"}, {"testo=10,40,P=51\n", "testo=10,40,P=51\ntesto=0,100,QH=0.1,0,18\n"}},
         {},
         ""});
    ASSERT_EQ(calcolo_convergente, 1);
    EXPECT_GT(rami[3].portata, 0.0);
    test::confronta_con_newton(true);
    EXPECT_FALSE(ha(righe, "@pompa 1 cod.51 ramo 3 cieco"));
    EXPECT_FALSE(ha(righe, "un ingresso si disegna"));
}

// A group of three pumps in parallel: each draws a third of the suction flow, and its required
// NPSH is read on the one pump's curve at that flow, inside the curve (the group's flow lies
// beyond it). The suction height leaves an NPSH available between the two readings.
TEST_F(VerificheFallite, NpshDellePompeInParalleloAllaPortataDiUna) {
    const caso_verifica c{
        "tre pompe in parallelo", fixture("npsh_pompe_in_parallelo.rete"), {{"ASP=9.9", "ASP=5"}}, {}, {}};
    const auto righe = calcola(c);
    ASSERT_EQ(calcolo_convergente, 1);
    const tpompa& p = pompe[66];
    ASSERT_TRUE(p.con_npsh);
    const double gruppo = std::fabs(rami[1].portata) * 0.06;  // m3/h
    const double una = gruppo / 3;
    ASSERT_GT(gruppo, p.qmax);
    ASSERT_LT(una, p.qmax);
    // the archive's polynomial evaluated here, term by term
    double richiesto = 0;
    for (int i = 5; i >= 1; --i) richiesto = richiesto * una + p.npsh[i];
    EXPECT_NEAR(npsh_richiesto / 9810, richiesto, 1e-9);
    EXPECT_GT(npsh_disponibile, npsh_richiesto);
    EXPECT_TRUE(ha(righe, "%NPSH available="));
    EXPECT_EQ(verifiche_fallite, 0) << testing::PrintToString(righe);
}

// A variable-level step of a fire network whose iteration does not settle: the
// outlets below the minimum pressure on its flows are no result and none is counted.
TEST_F(VerificheFallite, IdrantiDiUnPassoNonConvergenteNonContati) {
    const caso_verifica c{"idranti", esempio("semplice_idranti_rett.rete"), {}, [] {
                              dati_generali.pressione_minima_erogatori = 20;
                          }, {}};
    calcola(c);
    ASSERT_GT(verifiche_fallite, 0);  // the converged case counts them
    verifiche_fallite = 0;
    num_log_errori = 0;
    dati_generali.quote_variabili = 1;
    dati_generali.passi_quote_variabili = 1;
    // a length no loss can be drawn from: no path balances
    rami[1].lunghezza = std::numeric_limits<double>::quiet_NaN();
    calcolo_quote_variabili();
    dati_generali.quote_variabili = 0;
    EXPECT_NE(calcolo_convergente, 1);
    // the step that did not converge is the one failed check
    EXPECT_EQ(verifiche_fallite, 1);
    ASSERT_GE(num_log_errori, 1);
    EXPECT_EQ(log_errori[1].str(), "quote variabili passo  1: calcolo iterativo non convergente");
    for (int i = 1; i <= num_log_errori; ++i)
        EXPECT_EQ(log_errori[i].str().find(" < minima="), std::string::npos) << log_errori[i].str();
}

// The same for the users' check after such a step: the aqueduct's user served in part on
// the settled flows is not judged on flows that did not settle.
TEST_F(VerificheFallite, UtenzeDiUnPassoNonConvergenteNonContate) {
    calcola({"utenze", esempio("esempio_acquedotti_senza.rete"), {}, {}, ""});
    ASSERT_EQ(verifiche_fallite, 1);  // the settled flows serve user 1 in part
    verifiche_fallite = 0;
    num_log_errori = 0;
    dati_generali.quote_variabili = 1;
    dati_generali.passi_quote_variabili = 1;
    rami[3].lunghezza = std::numeric_limits<double>::quiet_NaN();
    calcolo_quote_variabili();
    segnala_utenze_non_servite();
    dati_generali.quote_variabili = 0;
    EXPECT_NE(calcolo_convergente, 1);
    EXPECT_EQ(verifiche_fallite, 1);
    ASSERT_GE(num_log_errori, 1);
    EXPECT_EQ(log_errori[1].str(), "quote variabili passo  1: calcolo iterativo non convergente");
    for (int i = 1; i <= num_log_errori; ++i)
        EXPECT_EQ(log_errori[i].str().find("servita"), std::string::npos) << log_errori[i].str();
}

// Variable tank levels: a user at 119 m at the end of a 500 m branch, fed by tanks of 1 m2
// that fill in the twelve steps, gets two thirds of its 30 m3/h in the first step and all of
// it in the last. It is named once, on its worst step, and the verdict is not OK.
TEST_F(VerificheFallite, UtenzaServitaInParteInUnPassoDeiLivelliVariabili) {
    std::vector<sostituzione> testi = {
        {"rami=12", "rami=13"},
        {"testi=21", "testi=23"},
        {"ramo=300,700,300,900\n", "ramo=300,700,300,900\nramo=700,300,900,100\n"},
        {"ITER=12,600\n", "ITER=12,600\ntesto=800,200,500\ntesto=916,116,QH=30,119\n"}};
    for (const char* s : {"128,150", "122,200", "118,300", "112,250", "108,120", "125,100"}) {
        const std::string da = std::string("SER=10,") + s;
        testi.push_back({da, da.substr(0, da.rfind(',')) + ",1"});
    }
    const auto righe = calcola({"livelli variabili", esempio("acquedotto3.rete"), testi, {}, ""});
    ASSERT_EQ(calcolo_convergente, 1);
    // the user is the last one; the last step serves it whole
    const std::int32_t u = num_utenze;
    ASSERT_EQ(utenze[u].quota, 119);
    EXPECT_GE(portata_erogatore(u), 0.99 * 30);
    std::vector<std::string> voci;
    for (int i = 1; i <= num_log_errori; ++i) voci.push_back(log_errori[i].str());
    ASSERT_EQ(voci.size(), 1U) << testing::PrintToString(voci);
    EXPECT_TRUE(voci[0].starts_with("passo 1: utenza 7 nodo 13 Q=20.")) << voci[0];
    EXPECT_TRUE(voci[0].ends_with(" di 30.000 (67.4%): servita in parte")) << voci[0];
    EXPECT_LE(utf8_lunghezza(voci[0]), larghezza_voce_report);
    EXPECT_TRUE(ha(righe, "@" + voci[0]));
    EXPECT_TRUE(ha(righe, "@Il calcolo converge ma 1 verifiche non superate"));
    EXPECT_FALSE(ha(righe, "%Il calcolo iterativo è OK"));
}

// One zone over the whole network, with variable levels: a tank of 1 m2 fills for five hours
// under the 150 m inlet, and the user at 104 m gets half of its 5 m3/h in step 5, though the
// zone's run at the starting levels serves it. The steps judge it as they do without zones:
// one line, on its worst step, counted in the verdict.
TEST_F(VerificheFallite, ZonaConLivelliVariabiliGiudicaOgniPasso) {
    std::vector<std::string> voci[2];
    for (const int zone : {0, 1}) {
        SCOPED_TRACE(zone);
        std::vector<sostituzione> testi;
        if (zone == 0) testi = {{"testi=10", "testi=8"}, {"testo=500,0,>ZO=1\ntesto=0,-250,ZONA=T\n", ""}};
        const auto righe = calcola({"zona", fixture("zona_livelli_variabili.rete"), testi, {}, ""});
        ASSERT_EQ(num_zone, zone);
        ASSERT_EQ(dati_generali.quote_variabili, 1);
        for (int i = 1; i <= num_log_errori; ++i) voci[zone].push_back(log_errori[i].str());
        EXPECT_FALSE(ha(righe, "%Il calcolo iterativo è OK"));
        EXPECT_TRUE(ha(righe, "@Il calcolo converge ma 1 verifiche non superate"))
            << testing::PrintToString(voci[zone]);
    }
    ASSERT_EQ(voci[1].size(), 1U) << testing::PrintToString(voci[1]);
    EXPECT_EQ(voci[1], voci[0]);
    const std::string& v = voci[1][0];
    const std::string inizio = "passo  5: utenza   2 nodo    4 Q=";
    ASSERT_TRUE(v.starts_with(inizio)) << v;
    // the share it names is the flow's share of the 5 m3/h asked, and about half
    const double q = std::stod(v.substr(inizio.size()));
    EXPECT_NEAR(q, 2.5, 0.1);
    EXPECT_TRUE(v.ends_with(" di 5.000 (" + str_reale(100 * q / 5, 1, 1) + "%): servita in parte")) << v;
}

// A run by hourly demand: esempio_acquedotti's families made generic users of code 4, whose
// outlet law each hour's demand scales, under a 400 m inlet that serves them well beyond their
// flows in the design run. Each user is judged against what it was asked in the run whose flow
// is judged: the design run against its text's flow, an hour against the hour's share of it.
TEST_F(VerificheFallite, DomandaOrariaGiudicaOgniUtenzaSuQuantoChiesto) {
    // the archive's demand is put back whatever the cases do
    struct ripristina_domanda {
        const vettore<std::int32_t, 24> salvata = domanda_oraria;
        ~ripristina_domanda() { domanda_oraria = salvata; }
    } ripristino;
    const auto& domanda_salvata = ripristino.salvata;
    struct caso {
        const char* nome;
        const char* carico;  // the inlet head
        int ora;             // an hour whose demand is set to `domanda` (0 none)
        int domanda;
    };
    for (const caso c : {caso{"domanda del file", "H=400", 0, 0}, caso{"ora 24 al 400 %", "H=400", 24, 400},
                         caso{"progetto corto", "H=95", 0, 0}}) {
        SCOPED_TRACE(c.nome);
        const std::vector<sostituzione> testi = {{"FAM=35,80", "QH=35,80,4"}, {"FAM=40,74", "QH=40,74,4"},
                                                 {"FAM=25,81", "QH=25,81,4"}, {"FAM=30,79", "QH=30,79,4"},
                                                 {"H=120", c.carico}};
        domanda_oraria = domanda_salvata;
        const auto righe = calcola({c.nome, esempio("esempio_acquedotti.rete"), testi, [&] {
                                        if (c.ora > 0) domanda_oraria[c.ora] = c.domanda;
                                    }, ""});
        ASSERT_EQ(calcolo_convergente, 1);
        ASSERT_EQ(ora_domanda, 24);
        std::vector<std::string> voci;
        for (int i = 1; i <= num_log_errori; ++i) voci.push_back(log_errori[i].str());
        // the flows of the design run and of hour 24, from the test tree's solver: a user is
        // named where it gets less than 99 % of what it was asked, once, on its worst run (the
        // design run unless hour 24 serves it worse by more than 0.1 %)
        struct peggiore {
            int ora = -1;
            double q = 0, chiesta = 0;
        };
        std::vector<peggiore> peggiori(static_cast<std::size_t>(num_utenze) + 1);
        for (const int ora : {0, 24}) {
            ora_domanda = static_cast<std::int16_t>(ora);
            const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
            ASSERT_TRUE(s.convergente) << s.messaggio;
            for (int u = 1; u <= num_utenze; ++u) {
                const double q = s.portate_utenze[static_cast<std::size_t>(u)];
                const double chiesta =
                    utenze_testo[utenze[u].comando].portata * (ora ? domanda_oraria[ora] / 100.0 : 1.0);
                // the engine keeps the last hour's flows
                if (ora == 24) {
                    EXPECT_NEAR(utenze[u].portata_utenza, q, 0.002) << "utenza " << u;
                }
                peggiore& p = peggiori[static_cast<std::size_t>(u)];
                if (p.ora < 0 || q / chiesta < (1 - 1e-3) * p.q / p.chiesta) p = {ora, q, chiesta};
            }
        }
        std::vector<std::string> attese;
        for (int u = 1; u <= num_utenze; ++u) {
            const peggiore& p = peggiori[static_cast<std::size_t>(u)];
            if (p.q >= 0.99 * p.chiesta) continue;
            ASSERT_EQ(p.ora, c.ora) << "utenza " << u << " q=" << p.q << " di " << p.chiesta;
            attese.push_back(std::string(p.ora ? "ora 24: " : "") + "utenza" + str_intero(u, 4) + " nodo" +
                             str_intero(utenze[u].nodo, 5) + " Q=" + str_reale(p.q, 1, 3) + " di " +
                             str_reale(p.chiesta, 1, 3) + " (" + str_reale(100 * p.q / p.chiesta, 1, 1) +
                             "%): servita in parte");
        }
        ora_domanda = 24;
        EXPECT_EQ(voci, attese);
        EXPECT_EQ(ha(righe, "%Il calcolo iterativo è OK"), attese.empty());
        if (!attese.empty()) {
            EXPECT_TRUE(ha(righe, "@Il calcolo converge ma " +
                                      str_intero(static_cast<long long>(attese.size())) +
                                      " verifiche non superate"));
        }
        // the design case is short at the design run
        if (std::string_view(c.nome) == "progetto corto") {
            EXPECT_FALSE(attese.empty());
        }
    }
}

// A demand run leaves the last hour set: calculated again from the drawing, the design run
// still draws at the full demand and names its users on the design run's flows.
TEST_F(VerificheFallite, RicalcoloDalDisegnoConDomandaPienaNelProgetto) {
    struct ripristina_domanda {
        const vettore<std::int32_t, 24> salvata = domanda_oraria;
        ~ripristina_domanda() { domanda_oraria = salvata; }
    } ripristino;
    const auto righe = calcola({"ricalcolo", fixture("acquedotto_domanda_pompa.rete"), {}, [] {}, ""});
    ASSERT_EQ(calcolo_convergente, 1);
    ASSERT_EQ(ora_domanda, 24);
    std::vector<std::string> voci;
    for (int i = 1; i <= num_log_errori; ++i) voci.push_back(log_errori[i].str());
    // user 1 at the design run, from the test tree's solver
    ora_domanda = 0;
    const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
    ora_domanda = 24;
    ASSERT_TRUE(s.convergente) << s.messaggio;
    const double q = s.portate_utenze[1];
    const double chiesta = utenze_testo[utenze[1].comando].portata;
    ASSERT_LT(q, 0.99 * chiesta);
    const std::string attesa = "utenza   1 nodo" + str_intero(utenze[1].nodo, 5) +
                               " Q=" + str_reale(q, 1, 3) + " di " + str_reale(chiesta, 1, 3) + " (" +
                               str_reale(100 * q / chiesta, 1, 1) + "%): servita in parte";
    EXPECT_EQ(attesa, "utenza   1 nodo    8 Q=9.693 di 12.600 (76.9%): servita in parte");
    EXPECT_NE(std::find(voci.begin(), voci.end(), attesa), voci.end()) << testing::PrintToString(voci);
    EXPECT_FALSE(ha(righe, "%Il calcolo iterativo è OK"));
}

// A suction height where no NPSH check is made: the ASP= text is named as ignored, and the
// calculation is the one of the project without it (outside fire networks the fields the text
// fills hold the air's altitude, the aqueduct's demand switch, the lockshield series).
TEST_F(VerificheFallite, AspirazioneSenzaVerificaNpshIgnorata) {
    struct caso {
        const char* nome;
        const char* progetto;
        std::vector<sostituzione> testi;
        std::string voce;
    };
    const caso casi[] = {
        {"canali d'aria",
         "esempio_aeraulica.rete",
         {{"testi=31", "testi=32"},
          {"testo=1416,666,BO=4,500\n", "testo=1416,666,BO=4,500\ntesto=204,406,ASP=1500\n"}},
         "ASP=1500 ignorato: NPSH verificato solo in antincendio"},
        {"acquedotto",
         "esempio_acquedotti_senza.rete",
         {{"testi=14", "testi=15"}, {"testo=-30,482,H=120\n", "testo=-30,482,H=120\ntesto=154,506,ASP=3\n"}},
         "ASP=3 ignorato: NPSH verificato solo in antincendio"},
        {"riscaldamento",
         "aaa_risc1.rete",
         {{"testi=23", "testi=24"},
          {"testo=1016,516,FT=700,23\n", "testo=1016,516,FT=700,23\ntesto=504,506,ASP=2\n"}},
         "ASP=2 ignorato: NPSH verificato solo in antincendio"},
        {"scarichi",
         "fognature_2.rete",
         {{"testi=34", "testi=35"}, {"testo=0,-230,TTAB=1\n", "testo=0,-230,TTAB=1\ntesto=0,-260,ASP=3\n"}},
         "ASP=3 ignorato: NPSH verificato solo in antincendio"},
        {"antincendio senza pompe",
         "sprinkler_semplice.rete",
         {{"testi=29", "testi=30"},
          {"testo=916,566,SPR=22,4\n", "testo=916,566,SPR=22,4\ntesto=60,620,ASP=3\n"}},
         "ASP=3 ignorato: nessuna pompa"},
    };
    // the lines the added text changes: its echo in the texts' trace, its row in the texts
    // table, the file's size, the counts of texts, lines and errors, its red line and its entry
    // in the error report (the entries after it keep their text, not their number) and the
    // verdict; every other line, red ones and report entries included, stays as it was
    auto risultati = [](const std::vector<std::string>& righe, const std::string& voce) {
        const auto riga_testi = [](const std::string& x) {
            const auto i = x.find_first_not_of(' ');
            const auto j = i == std::string::npos ? i : x.find_first_not_of("0123456789", i);
            return j != std::string::npos && j > i && x.compare(x.find_first_not_of(' ', j), 4, "ASP=") == 0;
        };
        std::vector<std::string> r;
        for (const std::string& x : righe) {
            if (test::riga_dei_conteggi(x)) continue;
            if (x.starts_with("<ASP=")) {
                // the trace's line of the text, after the pass's own line of the same answer
                if (x.size() > 15 && !r.empty() && r.back() == x.substr(15)) r.pop_back();
                continue;
            }
            // the red line names the text after its line number
            if (riga_testi(x) ||
                (x.starts_with("@[") && x.find("] linea ") != std::string::npos && x.ends_with(" " + voce)))
                continue;
            if (x.starts_with("[") && x.size() > 6 && x[4] == ']') {
                if (!(x.substr(6).starts_with("linea ") && x.ends_with(" " + voce)))
                    r.push_back("[] " + x.substr(6));
                continue;
            }
            r.push_back(x);
        }
        // the separator that opens an error report
        while (!r.empty() && r.back().starts_with("-----")) r.pop_back();
        return r;
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto senza = risultati(calcola({c.nome, esempio(c.progetto), {}, {}, ""}), c.voce);
        const auto righe = calcola({c.nome, esempio(c.progetto), c.testi, {}, ""});
        EXPECT_EQ(risultati(righe, c.voce), senza);
        EXPECT_FALSE(ha(righe, "%Il calcolo iterativo è OK"));
        // a red line on the text's number, and an entry of the error report
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(),
                                [&](const std::string& r) {
                                    return r.starts_with("@[") && r.find("] linea ") != std::string::npos &&
                                           r.ends_with(" " + c.voce);
                                }))
            << testing::PrintToString(righe);
        bool registrata = false;
        for (int i = 1; i <= num_log_errori; ++i)
            registrata |=
                log_errori[i].str().starts_with("linea ") && log_errori[i].str().ends_with(" " + c.voce);
        EXPECT_TRUE(registrata);
    }
}

}  // namespace

namespace {

// A project whose checks all pass: the verdict is OK and no entry is in the error report.
struct caso_superato {
    const char* nome;
    std::filesystem::path progetto;
    std::vector<sostituzione> testi;
    std::string riga;  // a line the listing must hold ("" none), or lack when it starts with "!"
};

TEST_F(VerificheFallite, ControlliSuperatiNonContano) {
    const caso_superato casi[] = {
        // run at 56 % of its speed: design 0.602 mc/h inside the curve at that speed (0.403-2.150)
        {"pompa a giri variabili",
         fixture("pompa_giri_variabili_meta.rete"),
         {},
         "riduzione percentuale numero di giri pompa = 56"},
        // sprinklers of record 18 at 2.62 bar give 0.679 of their nominal 0.700 m3/h, above
        // the record's lowest working point (0.610 m3/h at 2.1 bar): inside the catalogue
        {"irrigatori nel campo di catalogo",
         fixture("irrigatori_serviti_in_parte.rete"),
         {{"T=18", "T=20"}},
         "!@zona"},
        {"irrigatori di default nel campo di catalogo",
         fixture("irrigatori_serviti_in_parte.rete"),
         {{"testi=26", "testi=21"},
          {"T=18", "T=20"},
          {"testo=816,116,IRR=18,0\ntesto=516,-34,IRR=18,0\ntesto=16,116,IRR=17,0\ntesto=816,516,IRR=18,0\n"
           "testo=516,666,IRR=18,0\ntesto=16,516,IRR=17,0\n",
           "testo=0,-260,TIRR=18,0\n"}},
         "!@zona"},
    };
    for (const caso_superato& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola({c.nome, c.progetto, c.testi, {}, ""});
        EXPECT_TRUE(ha(righe, "%Il calcolo iterativo è OK"));
        EXPECT_EQ(verifiche_fallite, 0);
        EXPECT_EQ(num_log_errori, 0) << log_errori[1].str();
        if (c.riga.starts_with("!"))
            EXPECT_FALSE(ha(righe, c.riga.substr(1)));
        else
            EXPECT_TRUE(ha(righe, c.riga)) << c.riga;
    }
}

}  // namespace

namespace {

// The pump row of the energy summary: flow, head, hydraulic power.
struct riga_pompa_riassunto {
    double q = -1, h = -1, w = -1;
};
riga_pompa_riassunto riga_pompa(const std::vector<std::string>& righe, const std::string& titolo) {
    const auto t = std::find(righe.begin(), righe.end(), titolo);
    riga_pompa_riassunto p;
    if (t == righe.end() || std::distance(t, righe.end()) < 6) return p;
    std::istringstream s(*(t + 5));
    int slot = 0, codice = 0, ramo = 0;
    s >> slot >> codice >> ramo >> p.q >> p.h >> p.w;
    return p;
}


}  // namespace

// After the variable-level steps every row of the energy summary is of the last step, which
// its title names. The pump on branch 8 runs past its curve's end, held at H(qmax): its row is
// checked by hand from the archive's curve at the last step's branch flow, Widr = rho g Q H.
TEST_F(VerificheFallite, RiassuntoEnergeticoDellUltimoPasso) {
    const caso_verifica c{
        "livelli variabili con pompa",
        esempio("cinque_serbatoi_tre_sorgenti.rete"),
        {{"testi=24", "testi=25"}, {"testo=-160,586,1500\n", "testo=-160,586,1500\ntesto=-150,20,P=45\n"}},
        {},
        ""};
    const auto righe = calcola(c);
    const int passi = dati_generali.passi_quote_variabili;
    ASSERT_GT(passi, 1);
    const std::string titolo = "%passo" + str_intero(passi, 3) + ": Riassunto energetico della rete";
    ASSERT_TRUE(ha(righe, titolo)) << titolo;
    EXPECT_FALSE(ha(righe, "%Riassunto energetico della rete"));
    const riga_pompa_riassunto p = riga_pompa(righe, titolo);
    ASSERT_EQ(dati_generali.rami_pompe[1], 8);
    const double q = std::fabs(rami[8].portata);  // the last step's flow
    const tpompa& curva = pompe[45];
    ASSERT_GT(q, curva.qmax);
    const double qh = curva.qmax;
    double h = 0;
    for (int k = 5; k >= 1; --k) h = h * qh + curva.prevalenza[k];
    EXPECT_NEAR(p.q, q, 0.0005 * q);
    EXPECT_NEAR(p.h, h, 0.0005 * h);
    EXPECT_NEAR(p.w, 1000 * 9.81 * q / 3600 * h, 0.0005 * p.w);

    // the first step, from the test tree's solver: the network as the last step left it, with
    // the tanks back at their starting levels
    test::problema_rete primo = test::problema_dal_modello();
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        test::problema_rete::utenza& ut = primo.utenze[static_cast<std::size_t>(u - 1)];
        if (utenze[u].superficie > 0 && ut.legge) ut.quota = storia_serbatoi[1][u].livello * 9810;
    }
    const test::soluzione_rete s = test::risolvi_newton(primo);
    ASSERT_TRUE(s.convergente) << s.messaggio;
    const double q1 = std::fabs(s.portate_rami[8]);
    const double errore = errore_relativo_portate * q1;  // the iteration's own
    // the first step drives the pump farthest past its curve: that step is named, at its flow
    const std::string testa = "passo  1: pompa 1 cod.45: Q=";
    const std::string coda = " mc/h oltre fine curva Q=" + str_reale(curva.qmax, 1, 3);
    int volte = 0;
    for (int i = 1; i <= num_log_errori; ++i) {
        const std::string v = log_errori[i].str();
        if (!v.starts_with(testa)) continue;
        ++volte;
        std::size_t fine = 0;
        const double q_nominata = std::stod(v.substr(testa.size()), &fine);
        EXPECT_NEAR(q_nominata, q1, errore) << v;
        EXPECT_EQ(v.substr(testa.size() + fine), coda) << v;
    }
    EXPECT_EQ(volte, 1);
    // and the summary's row is not the first step's
    EXPECT_GT(std::fabs(p.q - q1), 2 * errore);
}

// The energy summary's head of each pipe is the branch's loss the listing prints for the same
// run: in a fire network the fittings' equivalent length counts (two cases: the least favoured).
TEST_F(VerificheFallite, RiassuntoEnergeticoConLePerditeDelTabulato) {
    const auto righe =
        calcola({"antincendio, due casi", esempio("esempio_piu_meno_favoriti.rete"), {}, {}, ""});
    // rows of a listing table after its title and two heading lines, by branch number
    const auto tabella = [&](const std::string& titolo, int colonna) {
        std::map<int, double> valori;
        const auto t = std::find(righe.begin(), righe.end(), titolo);
        if (t == righe.end() || righe.end() - t < 3) return valori;
        for (auto r = t + 3; r != righe.end() && !r->empty() && (*r)[0] == ' '; ++r) {
            std::istringstream in(*r);
            int ramo = 0;
            std::vector<double> campi;
            double x = 0;
            in >> ramo;
            while (in >> x) campi.push_back(x);
            if (static_cast<int>(campi.size()) > colonna)
                valori[ramo] = campi[static_cast<std::size_t>(colonna)];
        }
        return valori;
    };
    const auto perdite_bar = tabella("%Perdite dei rami suddivise per caso", 1);  // -fav
    const auto prevalenze_m = tabella("%Potenza idraulica per il moto nelle tubazioni", 1);
    ASSERT_GE(perdite_bar.size(), 10u);
    ASSERT_EQ(prevalenze_m.size(), perdite_bar.size());
    for (const auto& [ramo, bar] : perdite_bar) {
        SCOPED_TRACE(ramo);
        // metres of water column; the listing prints three figures
        EXPECT_NEAR(prevalenze_m.at(ramo), bar * 1e5 / 9810, 0.01 * bar * 1e5 / 9810 + 1e-4);
    }
}

// A fire network's branch loss is its pipe and fittings (Hazen-Williams over L + Leq): a valve
// text there is refused and counted, and the energy summary holds no valve loss. Its total is
// rebuilt from the listing's own tables: the pump's rho g Q H plus, for every branch of the
// real run, rho g Q H of its Ptot.
TEST_F(VerificheFallite, ValvolaNellaReteAntincendio) {
    const auto righe = calcola({"antincendio con valvola",
                                esempio("brunameno.rete"),
                                {{"testi=39", "testi=40"},
                                 {"testo=590,886,40\n", "testo=590,886,40\ntesto=590,916,V=52,1\n"}},
                                {},
                                ""});
    const auto con = [&](const std::string& pezzo) {
        return std::count_if(righe.begin(), righe.end(),
                             [&](const std::string& r) { return r.find(pezzo) != std::string::npos; });
    };
    EXPECT_EQ(rami[2].valvola, 0);
    // its red line, and its entry in the error report
    EXPECT_EQ(con("linea    2 V=52,1 ignorato: la rete antincendio non calcola le valvole"), 2);
    EXPECT_TRUE(ha(righe, "@[  6] linea    2 V=52,1 ignorato: "));
    EXPECT_FALSE(ha(righe, "%Il calcolo iterativo è OK"));
    EXPECT_TRUE(ha(righe, "@Il calcolo converge ma con 1 errori registrati"));
    EXPECT_EQ(con("Potenza idraulica per il moto nelle valvole"), 0);
    EXPECT_TRUE(ha(righe, "%Potenza idraulica valvole          :0.0 W"));

    const riga_pompa_riassunto p = riga_pompa(righe, "%Riassunto energetico della rete");
    ASSERT_GT(p.q, 0);
    constexpr double rho_g = 1000 * 9.81;
    const double pompa = rho_g * p.q / 3600 * p.h;
    double tubi = 0;
    // the branch table of the real run: ramo Q(L/min) pipe... L Leq Ptot(bar) vel formula
    const auto reale = std::find(righe.begin(), righe.end(), "%----- Calcolo  reale----------");
    const auto t = std::find(reale, righe.end(), "%Perdite di carico rami");
    ASSERT_LT(std::distance(t, righe.end()), std::distance(righe.begin(), righe.end()));
    int rami_letti = 0;
    for (auto r = t + 3; r != righe.end() && !r->empty() && (*r)[0] == ' '; ++r) {
        std::istringstream in(*r);
        std::vector<std::string> campi{std::istream_iterator<std::string>(in),
                                       std::istream_iterator<std::string>()};
        ASSERT_GE(campi.size(), 7u) << *r;
        const double q = std::fabs(std::stod(campi[1])) / 60000;  // m3/s
        const double h = std::stod(campi[campi.size() - 3]) * 1e5 / rho_g;
        tubi += rho_g * q * h;
        ++rami_letti;
    }
    EXPECT_EQ(rami_letti, num_rami);
    // the pipes on their own (the listing prints three or four figures of each loss), then the total
    const std::string titolo_tubi = "%Potenza idraulica tubazioni        :";
    const auto riga_tubi = std::find_if(righe.begin(), righe.end(),
                                        [&](const std::string& r) { return r.starts_with(titolo_tubi); });
    ASSERT_NE(riga_tubi, righe.end());
    EXPECT_NEAR(std::stod(riga_tubi->substr(titolo_tubi.size())), tubi, 0.01 * tubi);
    EXPECT_NEAR(potenza_idraulica_tubazioni, pompa + tubi, 0.002 * (pompa + tubi));
}

namespace {

// The rows of a listing table under its title, heading and units lines: the words of each.
std::vector<std::vector<std::string>> celle_righe(const std::vector<std::string>& righe,
                                                  const std::string& titolo) {
    std::vector<std::vector<std::string>> celle;
    const auto t = std::find(righe.begin(), righe.end(), titolo);
    EXPECT_NE(t, righe.end()) << titolo;
    if (righe.end() - t < 3) return celle;
    for (auto r = t + 3; r != righe.end() && !r->empty() && (*r)[0] == ' '; ++r) {
        std::istringstream in(*r);
        celle.emplace_back(std::istream_iterator<std::string>(in), std::istream_iterator<std::string>());
    }
    return celle;
}

// The same rows as numbers.
std::vector<std::vector<double>> righe_tabella(const std::vector<std::string>& righe,
                                               const std::string& titolo) {
    std::vector<std::vector<double>> valori;
    for (const auto& c : celle_righe(righe, titolo)) {
        valori.emplace_back();
        for (const auto& x : c) valori.back().push_back(std::stod(x));
    }
    return valori;
}

}  // namespace

// A sewer's calculation counts no branch loss: with real flows (one user per zone) every
// table that shows a branch's loss shows none, as the calculation counted it.
TEST_F(VerificheFallite, FognaturaSenzaPerditeDeiRami) {
    const auto righe = calcola({"fognatura a zone", fixture("fognatura_zone.rete"), {}, {}, ""});
    // by hand: zone 1 draws the 5 m3/h user through branches 1 and 2, zone 2 the 3 m3/h
    // user through branches 1 and 3
    const std::vector<std::vector<double>> portate{{1, 5, 3}, {2, 5, 0}, {3, 0, 3}};
    EXPECT_EQ(righe_tabella(righe, "%Portate dei rami suddivise per zona"), portate);
    const std::vector<std::vector<double>> nessuna{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    EXPECT_EQ(righe_tabella(righe, "%Perdite dei rami suddivise per zona"), nessuna);
    // the summary holds the last zone: flows 3, 0, 3 and no head or power
    const std::vector<std::vector<double>> riassunto{{1, 3, 0, 0}, {2, 0, 0, 0}, {3, 3, 0, 0}};
    EXPECT_EQ(righe_tabella(righe, "%Potenza idraulica per il moto nelle tubazioni"), riassunto);
    EXPECT_TRUE(ha(righe, "%Potenza idraulica tubazioni        :0.0 W"));
    for (std::int32_t b = 1; b <= num_rami; ++b) EXPECT_EQ(perdita_ramo_calcolo(b), 0) << b;
}

// A sewer branch's code is a channel-section index, never an archive pipe: no table takes a
// pipe's diameter, velocity, loss or name from it, and the zones list no irrigators.
TEST_F(VerificheFallite, FognaturaSezioniNonLetteComeTubi) {
    const auto righe = calcola({"fognatura a zone", fixture("fognatura_zone.rete"), {}, {}, ""});
    // the sections 200..202 are also archive pipes DN15..DN25: none of them may show. The
    // sections' dimensions are unknown, so are their diameter, velocity, relative roughness
    // and Reynolds number; no loss is counted, and the factor is blank
    using celle = std::vector<std::string>;
    const std::vector<celle> darcy{{"1", "3.000", "----", "20.0", "----", "----", "----", "0.00"},
                                   {"2", "0.000", "----", "10.0", "----", "----", "----", "0.00"},
                                   {"3", "3.000", "----", "10.0", "----", "----", "----", "0.00"}};
    EXPECT_EQ(
        celle_righe(righe, "%Perdite continue: DARCY-WEISBACH, attrito esplicito Moody (lisci: Blasius)"),
        darcy);
    // branches that carry 5 and 3 m3/h have no velocity the program knows: no figure
    const std::vector<celle> ignote{{"1", "----", "----"}, {"2", "----", "----"}, {"3", "----", "----"}};
    EXPECT_EQ(celle_righe(righe, "%Velocità dei rami suddivise per zona"), ignote);
    // the drawing: the branch details and the velocity view's labels, of the last zone and of
    // each zone chosen, say the same; the details name no pipe series, valve or lockshield
    const std::uint16_t vista = vista_corrente;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        SCOPED_TRACE(b);
        scrivi_dati_ramo(b);
        std::vector<std::string> dettagli;
        for (int k = 1; k <= num_righe_tabulato; ++k) dettagli.push_back(righe_tabulato[k].str());
        EXPECT_TRUE(ha(dettagli, "Velocita [m/s]:    ----"));
        for (const std::string parola : {"serie", "valvola codice", "detentore codice", "Detentore diritto"})
            EXPECT_FALSE(std::any_of(dettagli.begin(), dettagli.end(), [&](const std::string& r) {
                return r.find(parola) != std::string::npos;
            })) << parola;
        vista_corrente = 30;
        for (const int zona : {0, 1, 2}) {
            zona_scelta = zona;
            EXPECT_EQ(etichetta_ramo(b).str(), "----") << "zona " << zona;
        }
        zona_scelta = 0;
        vista_corrente = vista;
    }
    // the flow comparison of each zone names the section as the result view does: the circular
    // sections have no described dimensions, so the label is empty
    int confronti = 0;
    for (auto t = righe.begin(); t != righe.end(); ++t) {
        if (*t != "%Confronto portate nominali e reali [QN=nominale QR=reale]") continue;
        ++confronti;
        for (std::int32_t b = 1; b <= num_rami; ++b) {
            const std::string& r = *(t + 2 + b);
            std::istringstream in(r);
            double ramo = 0, qn = 0, qr = 0;
            std::string resto;
            in >> ramo >> qn >> qr;
            std::getline(in, resto);
            EXPECT_EQ(ramo, b) << r;
            EXPECT_EQ(resto.find_first_not_of(' '), std::string::npos) << r;
        }
    }
    EXPECT_EQ(confronti, 2);
    EXPECT_FALSE(ha(righe, "%Pressioni e portate agli irrigatori"));
    // no pipe's volume, length or weight in the bill
    EXPECT_FALSE(ha(righe, "volume acqua nelle tubazioni="));
    EXPECT_FALSE(ha(righe, "%Computo tubazioni"));
    EXPECT_FALSE(ha(righe, "%DETTAGLI  TUBAZIONI"));
    EXPECT_TRUE(ha(righe, "peso totale=   0.00 kg"));
    EXPECT_TRUE(ha(righe, "%Il calcolo iterativo è OK"));
}

// Air networks: each duct's row of the energy summary holds every loss the branch table counts
// for it, the extra K (Pagg) included, and its power is Q H / 3600; the fan's the same.
TEST_F(VerificheFallite, RiassuntoAriaConOgniPerditaDelCanale) {
    const auto righe = calcola({"aeraulica", esempio("esempio_aeraulica.rete"), {}, {}, ""});
    // ramo Q Pdis Pcon Pval Pagg Ptot vel
    const auto dettagli = righe_tabella(righe, "%DETTAGLI PERDITE CANALI ");
    const auto tubi = righe_tabella(righe, "%Potenza idraulica per il moto nelle tubazioni");
    ASSERT_EQ(tubi.size(), dettagli.size());
    ASSERT_EQ(static_cast<std::int32_t>(tubi.size()), num_rami);
    int con_k_aggiunto = 0;
    double somma = 0;
    for (std::size_t i = 0; i < tubi.size(); ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_EQ(dettagli[i].size(), 8u);
        ASSERT_EQ(tubi[i].size(), 4u);
        const double q = dettagli[i][1], ptot = dettagli[i][6];
        EXPECT_NEAR(ptot, dettagli[i][2] + dettagli[i][3] + dettagli[i][4] + dettagli[i][5], 0.02 * ptot);
        con_k_aggiunto += dettagli[i][5] > 0;
        EXPECT_NEAR(tubi[i][1], q, 0.5);
        // the table prints three figures
        EXPECT_NEAR(tubi[i][2], ptot, 0.005 * ptot);
        EXPECT_NEAR(tubi[i][3], q * tubi[i][2] / 3600, 0.001 * tubi[i][3] + 0.001);
        somma += tubi[i][3];
    }
    EXPECT_GT(con_k_aggiunto, 0);
    const auto totale_tubi = std::find_if(righe.begin(), righe.end(), [](const std::string& r) {
        return r.starts_with("%Potenza idraulica tubazioni        :");
    });
    ASSERT_NE(totale_tubi, righe.end());
    EXPECT_NEAR(std::stod(totale_tubi->substr(totale_tubi->find(':') + 1)), somma, 0.1);
    const auto ventilatori = righe_tabella(righe, "%Ventilatori");
    ASSERT_EQ(ventilatori.size(), 1u);
    // ventil codice ramo portata Prev Widr rend Wass
    EXPECT_NEAR(ventilatori[0][5], ventilatori[0][3] * ventilatori[0][4] / 3600, 0.05);
    EXPECT_FALSE(ha(righe, "%Potenza idraulica per il moto nelle valvole"));
}
