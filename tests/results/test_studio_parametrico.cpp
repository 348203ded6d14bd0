// Parametric studies: the script, the runs of a network over its cases, the bisection of X
// to an assigned flow, the case report, and the plain calculations after a study.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "calc/driver/calcola_rete.h"
#include "components/tubazioni.h"
#include "input/disegno.h"
#include "input/valori_comandi.h"
#include "results/file_ese.h"
#include "results/studio_parametrico.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

// The generic tree of two open outlets, its inlet head "H=X": the flows grow with X.
const std::string rete_studio = (std::filesystem::path(IDRAVEN_FIXTURES) / "studio_generico.rete").string();
// The same tree fed by 45 m.
const std::string rete_fissa = (std::filesystem::path(IDRAVEN_FIXTURES) / "tipo_generico.rete").string();

// Tests the parametric study: the script lines fill studio_parametrico with cases,
// esegui_studio_parametrico calculates the network named by FILE= once per case or bisects X until
// a branch or all users carry the flow set in the grid, and the report lists the cases side by
// side. Parameters, grid, clock and listing are globals shared by every test, so SetUp puts them
// back to one known state, and tests that loop call SetUp again for each pass. esegui runs a
// study, checks its result and that no case is left marked in study, and returns the listing
// lines.
class StudioParametrico : public test::progetto_pulito<> {
protected:
    // The program is started once for the whole suite, with a 1024x768 screen and the executable's
    // folder, before any test touches the model.
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        // A fixed clock makes any dated line of the report the same on every run; TearDown frees
        // it.
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        modo_batch = 0;
        q_assegnata = 0;
        tipo_report = 1;
        scegli_ciclo_studio(0);
        script_studio.clear();
        // Grid entries as the tests use them: 0 and 1 bound X (0..100), 2 the branch whose flow is
        // assigned (0 for all users), 3 the assigned flow, 4 where the bisection stops, 5 and 6
        // the cycle's increment and count, 7, 8 and 9 the energy cost, yearly hours and years of
        // amortization.
        griglia_studio = {"0", "100", "2", "30", "1", "0", "1", "0.2", "2000", "10"};
        parametri_xyzw.riempi(0);  // X..W and a..d outlive a project: none left by an earlier test
        parametri_abcd.riempi(0);
    }
    void TearDown() override {
        libera_orologio();
        // The current case is cleared so a study left half done cannot carry its X, blocked branch
        // or in_studio flag into the next test.
        studio_corrente = tparametri{};
        progetto_pulito::TearDown();
    }

    // Pass false for studies the checks must refuse; in both cases the in_studio flag has to be
    // back to 0.
    std::vector<std::string> esegui(bool atteso = true) {
        ui_->svuota();
        EXPECT_EQ(esegui_studio_parametrico(), atteso);
        EXPECT_EQ(studio_corrente.in_studio, 0);
        return test::righe_visore_scritte();
    }

    test::ui_registrata ui_;
};

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

// Keeps the listing lines that begin with the given label, in their order; the report's rows are
// picked out this way.
std::vector<std::string> che_iniziano(const std::vector<std::string>& righe, const std::string& inizio) {
    std::vector<std::string> r;
    for (const auto& l : righe)
        if (l.starts_with(inizio)) r.push_back(l);
    return r;
}

// Names are read without regard to case and "ese"/"Esegui" close a case, so case 1 gets Y=4,
// branch 12 blocked, V=80 and Z still 0; case 2 keeps 12 and 80 because "abc" and an empty V= are
// not read as numbers.
TEST_F(StudioParametrico, LeRigheDelloScriptImpostanoParametriEChiudonoICasi) {
    script_studio = {"FILE=Reti/Mia.rete",
                     "x=2*3",
                     "Y=4",
                     "blo=12",
                     "V=80",
                     "ese",
                     "Z=1.5",
                     "W=D25",
                     "BLO=abc",
                     "V=",
                     "Esegui",
                     "ES"};
    interpreta_script_ese();
    const auto& s = studio_parametrico;
    EXPECT_EQ(s.file_studio, "Reti/Mia.rete");  // the name keeps its case
    ASSERT_EQ(s.num_casi, 2);
    EXPECT_DOUBLE_EQ(s.parametri_caso[1].y, 4);
    EXPECT_EQ(s.parametri_caso[1].ramo_bloccato, 12);
    EXPECT_DOUBLE_EQ(s.parametri_caso[1].v, 80);
    EXPECT_DOUBLE_EQ(s.parametri_caso[1].z, 0);
    // unreadable numbers keep the old value; "ES" closes nothing
    EXPECT_DOUBLE_EQ(s.parametri_caso[2].z, 1.5);
    // D25 is a pipe name, and W is set from it to a positive value.
    EXPECT_GT(s.parametri_caso[2].w, 0);
    EXPECT_EQ(s.parametri_caso[2].ramo_bloccato, 12);
    EXPECT_DOUBLE_EQ(s.parametri_caso[2].v, 80);
    EXPECT_EQ(s.parametri_caso[1].in_studio, 0);
    EXPECT_DOUBLE_EQ(studio_corrente.z, 1.5);

    // 21 closings: 20 cases, the 20th with the values of the 21st
    script_studio.clear();
    // Past 20 cases no new case opens: the 21st closing writes over case 20, so it shows Y=21 and
    // not 20.
    for (int i = 1; i <= 21; ++i) {
        script_studio.push_back("Y=" + std::to_string(i));
        script_studio.push_back("ESE");
    }
    interpreta_script_ese();
    EXPECT_EQ(s.num_casi, 20);
    EXPECT_DOUBLE_EQ(s.parametri_caso[19].y, 19);
    EXPECT_DOUBLE_EQ(s.parametri_caso[20].y, 21);
}

// With no closing line there are no cases, so nothing is calculated and only the fixed header
// lines and the legend are written.
TEST_F(StudioParametrico, SenzaCasiNienteCalcoliSoloLeRigheFisse) {
    script_studio = {"FILE=" + rete_studio, "X=3"};
    const auto righe = esegui();
    EXPECT_EQ(calcoli_studio, 0);
    EXPECT_EQ(righe,
              (std::vector<std::string>{"assegnazione parametri in funzione di dati ingresso variabili",
                                        stringa("FILE=" + rete_studio).str(),  // as the listing cuts it
                                        "CTUBI[€]=costo complessivo tubazioni CTA=costo annuo tubazioni",
                                        "CE=costo energia CTot=CTA+CE", "WEL=potenza elettrica tubazioni",
                                        "pompa: H=prevalenza[m]  W=potenza ren%=rendimento"}));
}

// The flows of branch 2 and of all users with X = 30.46875, from a free case.
std::pair<double, double> portate_a_x(double x) {
    // Six decimals write 30.46875 exactly; portate_casi[1][1] is read as the flow of all users and
    // [1][2] as branch 2's.
    script_studio = {"FILE=" + rete_studio, "X=" + str_reale(x, 0, 6), "ESE"};
    q_assegnata = 0;
    EXPECT_TRUE(esegui_studio_parametrico());
    return {studio_parametrico.portate_casi[1][2], studio_parametrico.portate_casi[1][1]};
}

// Twelve decimals let the grid read back nearly the same flow, so the bisection takes the same
// sides as when the flow was produced.
std::string testo_esatto(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.12f", v);
    return b;
}

// Midpoints of 0..100: 50 too much flow, 25 too little, 37.5 too much, 31.25 too much, 28.125 too
// little, 29.6875 too little, then 30.46875, the seventh.
TEST_F(StudioParametrico, BisezioneDiXFinoAllaPortataAssegnata) {
    // the assigned flow is the one X = 30.46875 gives: the 7th midpoint of 0..100
    const auto [q2, qtot] = portate_a_x(30.46875);
    ASSERT_GT(q2, 0);
    script_studio = {"FILE=" + rete_studio};
    q_assegnata = 1;
    tipo_report = 2;
    griglia_studio[3] = testo_esatto(q2);
    auto righe = esegui();
    EXPECT_TRUE(ui_->messaggi("errore").empty());
    EXPECT_EQ(calcoli_studio, 7);  // 100 halved to 0.78
    const auto& s = studio_parametrico;
    ASSERT_EQ(s.num_casi, 1);
    EXPECT_DOUBLE_EQ(s.parametri_caso[1].x, 30.46875);
    // the last pass stays in the case
    EXPECT_NEAR(s.portate_casi[1][2], q2, 1e-9);
    EXPECT_TRUE(contiene(righe, "X=        30.469                 ")) << ::testing::PrintToString(righe);
    EXPECT_TRUE(contiene(righe, "Condizione :  Q[2] =" + str_reale(q2, 8, 3) + " agendo su X"));

    // With entry 4 at 0 the bisection never ends on width and runs 20 passes, with X still within
    // 1e-4 of the same value.
    griglia_studio[4] = "0";
    esegui();
    EXPECT_EQ(calcoli_studio, 20);
    EXPECT_NEAR(s.parametri_caso[1].x, 30.46875, 1e-4);

    // all users
    griglia_studio[2] = "0";
    griglia_studio[3] = testo_esatto(qtot);
    griglia_studio[4] = "1";
    righe = esegui();
    EXPECT_EQ(calcoli_studio, 7);
    EXPECT_DOUBLE_EQ(s.parametri_caso[1].x, 30.46875);
    EXPECT_TRUE(contiene(righe, "Condizione:tutte le utenze Q=" + str_reale(qtot, 8, 3) + " agendo su X"));
}

// Cycle 1 adds the increment 5 to the script's Y=2 once per case over 3 cases: 7, 12, 17; with the
// assigned flow each case bisects X in 7 passes, 21 calculations in all.
TEST_F(StudioParametrico, CicloYAggiungeLIncrementoACiascunCaso) {
    script_studio = {"FILE=" + rete_studio, "Y=2"};
    q_assegnata = 1;
    scegli_ciclo_studio(1);
    griglia_studio[5] = "5";
    griglia_studio[6] = "3";
    esegui();
    const auto& s = studio_parametrico;
    ASSERT_EQ(s.num_casi, 3);
    EXPECT_DOUBLE_EQ(s.parametri_caso[1].y, 7);
    EXPECT_DOUBLE_EQ(s.parametri_caso[2].y, 12);
    EXPECT_DOUBLE_EQ(s.parametri_caso[3].y, 17);
    EXPECT_EQ(calcoli_studio, 21);
}

// Six free cases with X = 5..30; the flow in branch 2 grows with X, and the report puts three
// cases on a line, so two "Caso...." rows.
TEST_F(StudioParametrico, ReportInGruppiDiQuattroECostiAmmortizzati) {
    script_studio = {"FILE=" + rete_studio};
    for (int i = 1; i <= 6; ++i) {
        script_studio.push_back("X=" + std::to_string(i * 5));
        script_studio.push_back("ESE");
    }
    // the grid is not read with free cases: the record keeps what the last .ese gave
    std::string errore;
    ASSERT_TRUE(leggi_griglia_studio(errore));
    auto righe = esegui();
    EXPECT_EQ(calcoli_studio, 6);
    const auto& s = studio_parametrico;
    ASSERT_EQ(s.num_casi, 6);
    for (int c = 2; c <= 6; ++c) EXPECT_GT(s.portate_casi[c][2], s.portate_casi[c - 1][2]) << c;
    EXPECT_EQ(che_iniziano(righe, "%report calcolo parametrico").size(), 1u);
    const auto casi = che_iniziano(righe, "Caso....");
    ASSERT_EQ(casi.size(), 2u);
    // three cases a line, each pipe name whole
    EXPECT_EQ(casi[0], "Caso....    1                       2                       3                   ");
    EXPECT_EQ(casi[1], "Caso....    4                       5                       6                   ");
    ASSERT_EQ(che_iniziano(righe, "   2....").size(), 2u);
    // Pipe names are padded to 15 characters so every column of a row has the same width.
    const auto nome = [&](int c) {
        return utf8_riempi_destra(nome_tubo(s.tubi_casi[c][2]).str(), 15);
    };
    // From column 8, two columns of 24 characters: an 8-wide flow, a space and the 15-wide name,
    // for cases 4 and 5.
    EXPECT_EQ(che_iniziano(righe, "   2....").back().substr(8, 48),
              str_reale(s.portate_casi[4][2], 8, 3) + " " + nome(4) + str_reale(s.portate_casi[5][2], 8, 3) +
                  " " + nome(5));
    EXPECT_TRUE(contiene(righe, "caso=6"));
    // a network without pumps: CE = Wel * cost * hours / 1000, by hand
    const double wel = s.potenza_tubi_caso[1];
    // Case 1 by hand: the electric power times 0.2 per kWh times 2000 hours over 1000, and the
    // pipe cost spread over 10 years.
    const double ce = wel * 0.2 * 2000 / 1000;
    const double ct = s.costo_tubi_caso[1] / 10;
    const auto riga_ce = che_iniziano(righe, "CE......").front();
    EXPECT_EQ(riga_ce.substr(8, 8), str_reale(ce, 8, 0));
    EXPECT_EQ(che_iniziano(righe, "Ctot....").front().substr(8, 8), str_reale(ce + ct, 8, 0));
    EXPECT_TRUE(che_iniziano(righe, "Pompe").empty());

    // With zero years no yearly cost can be taken, so the CT and Ctot columns show dashes.
    studio_parametrico.anni_ammortamento = 0;
    ui_->svuota();
    tabulato_su_secondario();
    report_studio_parametrico(6, "", "");
    righe = test::righe_visore_scritte();
    for (const char* etichetta : {"CT......", "Ctot...."})
        for (const auto& r : che_iniziano(righe, etichetta)) EXPECT_EQ(r.substr(8, 8), "    ----") << r;
}

// The study blocks a branch and sets X; the same plain calculation before and after must give the
// same listing, so none of that may stay in the model.
TEST_F(StudioParametrico, DopoLoStudioIlCalcoloTornaNormale) {
    auto calcolo_semplice = [&] {
        ui_->svuota();
        calcola_rete(rete_fissa, 1);
        return test::righe_visore_scritte();
    };
    const auto prima = calcolo_semplice();
    const double prima_q2 = rami[2].portata;
    script_studio = {"FILE=" + rete_fissa, "X=5", "BLO=2", "V=80", "ESE"};
    esegui();
    EXPECT_EQ(calcoli_studio, 1);
    // the study's case ran with branch 2 blocked: its path left the iteration
    EXPECT_GT(prima_q2, 1);
    EXPECT_NEAR(studio_parametrico.portate_casi[1][2], 0, 1e-9);
    EXPECT_EQ(ramo_bloccato_studio, 0);
    EXPECT_DOUBLE_EQ(valore_studio, 0);
    EXPECT_DOUBLE_EQ(parametri_xyzw[1], 0);
    const auto dopo = calcolo_semplice();
    for (std::int32_t i = 1; i <= num_rami; ++i) EXPECT_EQ(rami[i].bloccato, 0) << i;
    EXPECT_EQ(dopo, prima);

    // also after a run refused on the way
    script_studio = {"FILE=" + rete_studio, "BLO=2"};
    q_assegnata = 1;
    griglia_studio[6] = "70000";
    esegui(false);
    EXPECT_EQ(ramo_bloccato_studio, 0);
}

// For each bad value the study stops before calculating, with one error that quotes the field;
// comma decimals and an empty branch count as bad. SetUp gives each pass a clean grid.
TEST_F(StudioParametrico, ValoriDellaGrigliaNonValidiRifiutanoLoStudio) {
    script_studio = {"FILE=" + rete_studio};
    q_assegnata = 1;
    struct caso {
        int riga;
        const char* valore;
        const char* nome;
    };
    for (const caso& c :
         {caso{0, "abc", "minimo valore X"}, caso{6, "70000", "iterazioni(max 20)"},
          caso{8, "-1", "ore annue funzionamento"}, caso{9, "65536", "anni ammortamento]"},
          caso{2, "", "ramo"}, caso{2, "1,5", "ramo"}, caso{6, "0,9", "iterazioni(max 20)"}}) {
        SCOPED_TRACE(c.nome);
        SetUp();
        script_studio = {"FILE=" + rete_studio};
        q_assegnata = 1;
        griglia_studio[static_cast<std::size_t>(c.riga)] = c.valore;
        esegui(false);
        EXPECT_EQ(calcoli_studio, 0);
        const auto errori = ui_->messaggi("errore");
        ASSERT_EQ(errori.size(), 1u);
        EXPECT_NE(errori[0].find(std::string("\"") + c.nome + "\""), std::string::npos) << errori[0];
    }
    // A FILE= that cannot be found is reported by name and nothing is calculated.
    SetUp();
    script_studio = {"FILE=non_esiste.rete"};
    q_assegnata = 1;
    esegui(false);
    EXPECT_EQ(ui_->messaggi("errore"), std::vector<std::string>{"Il file:non_esiste.rete non esiste!"});
}

}  // namespace

// Each example study from 1 to 7 is read from its .ese file and has to run through to one report
// header with no errors or warnings.
TEST_F(StudioParametrico, GliStudiDiEsempioGiranoFinoAlReport) {
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        SetUp();
        ui_->svuota();
        const auto file = cartella_esempi / ("parametrico_" + std::to_string(n) + ".ese");
        ASSERT_TRUE(leggi_file_ese(file.string()));
        const auto righe = esegui();
        EXPECT_TRUE(ui_->messaggi("errore").empty()) << ::testing::PrintToString(ui_->messaggi("errore"));
        EXPECT_TRUE(ui_->messaggi("avvertimento").empty());
        EXPECT_GT(studio_parametrico.num_casi, 0);
        EXPECT_EQ(che_iniziano(righe, "%report calcolo parametrico").size(), 1u);
    }
}
