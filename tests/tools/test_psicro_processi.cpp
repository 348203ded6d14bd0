// The psychrometric processes run headless: field texts in, result lines, chart points,
// messages and the chart out; the defaults of every process, the faults they must not
// have (fields that are no numbers, divisors that can be 0, the bypass question, the
// preheating search), and the altitude conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "tools/diagramma_psicro.h"
#include "tools/psicro_aria.h"
#include "tools/psicro_processi.h"

using namespace idraven;

namespace {

// "nan" or "inf" written as a number, not inside a word.
bool non_numero(const std::string& r) {
    // Each of the two tokens is looked for at every position where it occurs, so a word such as
    // "informazione" is found too; its "inf" is then rejected because the next character, 'o', is
    // a letter.
    for (const char* t : {"nan", "inf"})
        for (auto i = r.find(t); i != std::string::npos; i = r.find(t, i + 1)) {
            // The token starts a word if it is at the start of the line or follows a non-letter.
            // The cast to unsigned char keeps isalpha defined for bytes above 127, such as the
            // UTF-8 bytes of "°" or "à" on the result lines.
            const bool prima = i == 0 || !std::isalpha(static_cast<unsigned char>(r[i - 1]));
            // i + 3 is the character just after the three-letter token, and reaching the end of
            // the line counts as a boundary. For "x: nan", i is 3 and the size is 6, so the check
            // 6 >= 6 holds.
            const bool dopo = i + 3 >= r.size() || !std::isalpha(static_cast<unsigned char>(r[i + 3]));
            // A token with a boundary on both sides is a bare non-number as a number formatter
            // prints it. "-inf" also matches, because '-' is not a letter.
            if (prima && dopo) return true;
        }
    // An empty line or a line without either token returns false.
    return false;
}

// A figure with its decimal point written as the pages write it.
std::string virgola(std::string t) {
    // Every point becomes a comma, so a figure built with str_reale can be compared with the
    // result lines. For example, "8000.0" becomes "8000,0".
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

// The default texts of the input form, by process.
const std::map<int, std::vector<std::string>> predefiniti = {
    {4, {"20", "50"}},
    {1, {"27", "50", "8000", "32", "60", "3000"}},
    {2, {"20", "50", "1200", "45"}},
    {3, {"30", "30", "20", "75"}},
    {13, {"30", "7", "80", "15"}},
    {5, {"27", "50", "1000", "12", "0.2", "2000"}},
    {6, {"27", "50", "32", "60", "0.25", "10500", "10", "4500", "0.58"}},
    {21, {"27", "50", "32", "60", "0.25", "Edit6", "10", "1500", "0.2"}},
    {7, {"21", "50", "-5", "90", "0.2", "5000", "500", "0", "39", "65"}},
    {17, {"21", "50", "-5", "90", "0.5", "5000", "500", "35", "80"}},
};

// Runs every process headless against a recording interface. Results are read back from globals:
// the result lines, the chart points and the pressure and altitude settings.
class PsicroProcessi : public ::testing::Test {
protected:
    // Clears the chart points at the start, so points filled by an earlier test can't pass a later
    // test's label or emptiness checks.
    void SetUp() override { azzera_punti_grafico(); }
    void TearDown() override {
        // The pressure, altitude, process code, lines and points are shared globals. Putting them
        // back to 101325 Pa, no altitude and process 4 keeps one test's altitude conversion from
        // changing every later test's figures.
        pressione_psicro = 101325.0;
        quota_psicro.reset();
        processo_psicro = 4;
        righe_psicro.clear();
        azzera_punti_grafico();
    }

    // Fills all ten fields: first the process's default texts, then "EditN" placeholders. Process
    // 4 gets "20", "50", "Edit3" … "Edit10". predefiniti.at throws for a process code that is not
    // in the table.
    tcampi_psicro campi(int processo) {
        tcampi_psicro c;
        const auto& testi = predefiniti.at(processo);
        for (std::size_t k = 0; k < 10; ++k) {
            c.testi[k] = k < testi.size() ? testi[k] : "Edit" + std::to_string(k + 1);
            // The captions "campo N:" are what the error messages quote, as in "campo 2" or "campo
            // 4: :valore:…".
            c.didascalie[k] = "campo " + std::to_string(k + 1) + ":";
        }
        return c;
    }
    void esegui(int processo, const tcampi_psicro& c) {
        // The calculation takes no process argument, so the process code has to be stored in the
        // global before the call.
        processo_psicro = static_cast<std::uint8_t>(processo);
        calcola_processo_psicro(c);
    }
    void esegui(int processo) { esegui(processo, campi(processo)); }

    bool grafico_aperto() {
        // The whole recorded log is searched. A chart form from an earlier run still counts unless
        // the log was emptied with svuota before the run.
        for (const auto& i : ui_->registro)
            if (i.tipo == "form" && i.testo == "TForm_grafica") return true;
        return false;
    }
    // The line that starts with the text, after the line `dopo` when given.
    std::string riga_con(const std::string& inizio, const std::string& dopo = "") const {
        // With `dopo`, the search starts at the first line equal to it, and that line itself is
        // checked too. If no line equals `dopo`, find gives end and the result is "".
        auto da = righe_psicro.begin();
        if (!dopo.empty()) da = std::find(righe_psicro.begin(), righe_psicro.end(), dopo);
        for (auto r = da; r != righe_psicro.end(); ++r)
            if (r->rfind(inizio, 0) == 0) return *r;
        // An empty result means that no line has the prefix. Tests use this with .empty() to check
        // that a line is absent.
        return "";
    }
    // The number of a result line, its decimal comma read as a point.
    double numero_di(const std::string& riga) const {
        // Takes the text after the first colon. With no colon, npos + 1 wraps to 0 and the whole
        // line is read.
        std::string t = riga.substr(riga.find(':') + 1);
        std::replace(t.begin(), t.end(), ',', '.');
        std::istringstream s(t);
        double v = 0;
        // The stream skips leading spaces and stops at the unit. For example, "   38,4 kJ/kg "
        // becomes "   38.4 kJ/kg " and reads 38.4. On text with no leading number the read fails
        // and v is left as 0.
        s >> v;
        return v;
    }

    test::ui_registrata ui_;
};

// Process 4 with its default 20 °C and 50 %: the exact page, the labels of points 1–3, and the
// chart opened.
TEST_F(PsicroProcessi, ProprietaDelPuntoConIPredefiniti) {
    esegui(4);
    const std::vector<std::string> attese = {
        "       PROPRIETA DEL PUNTO",
        "Temperatura        :   20,0 °C",
        "umidita relativa   :   50,0 %",
        "umidita specifica  :   7,26 g/kg ",
        "Entalpia           :   38,4 kJ/kg ",
        "volume specifico   :  0,840 mc/kg",
        "temperatura bulbo umido :13,78 °C",
        "temperatura rugiada     : 9,27 °C",
        "--------------------------------------------",
        "pressione atmosferica di calcolo:  1013,25 mbar",
    };
    // The whole page is compared line by line, so spacing, decimal commas and the 1013,25 mbar
    // that comes from 101325 Pa are all fixed.
    EXPECT_EQ(righe_psicro, attese);
    EXPECT_EQ(punti_grafico_psicro[1].etichetta_punto.str(), "P");
    EXPECT_EQ(punti_grafico_psicro[2].etichetta_punto.str(), "R");
    EXPECT_EQ(punti_grafico_psicro[3].etichetta_punto.str(), "BU");
    // DOUBLE_EQ requires the chart points to hold the library's own dew point and wet bulb values,
    // not figures read back from the page.
    EXPECT_DOUBLE_EQ(punti_grafico_psicro[2].t_punto, *temperatura_rugiada(20, 50));
    EXPECT_DOUBLE_EQ(punti_grafico_psicro[3].t_punto, temperatura_bulbo_umido(20, umidita_specifica(20, 50)));
    EXPECT_TRUE(grafico_aperto());
}

TEST_F(PsicroProcessi, ProprietaDelPuntoRifiutiEAriaSecca) {
    // x typed: exactly at saturation accepted, 0.01 more refused quoting the limit
    tcampi_psicro c = campi(4);
    // Setting umidita to 1 makes field 2 a specific humidity in g/kg, so its limit is the
    // saturation value at the 20 °C of field 1.
    c.umidita = 1;
    const double limite = umidita_saturazione(20);
    std::ostringstream esatto;
    // Seventeen significant digits make the text convert back to the same double, so the typed
    // value equals the limit exactly. This shows the limit itself is accepted.
    esatto.precision(17);
    esatto << limite;
    c.testi[1] = esatto.str();
    esegui(4, c);
    EXPECT_FALSE(righe_psicro.empty());
    ui_->svuota();
    // 0.01 above the limit, written with 12 decimals, must be refused. The page then holds one
    // line, and the message quotes the limit with two decimals and a point (14.70).
    c.testi[1] = str_reale(limite + 0.01, 0, 12);
    esegui(4, c);
    ASSERT_EQ(righe_psicro.size(), 1u);
    ASSERT_EQ(ui_->messaggi("errore").size(), 1u);
    EXPECT_EQ(ui_->messaggi("errore")[0].rfind("umidità specifica superiore a quella limite!(=14.70) "
                                               "valore fuori intervallo nel campo \"campo 2\"",
                                               0),
              0u)
        << ui_->messaggi("errore")[0];
    EXPECT_FALSE(grafico_aperto());

    ui_->svuota();
    c = campi(4);
    // The comma is read as a decimal point, so "100,5" becomes 100.5 and is refused by the range
    // check. The page then holds only the message, prefixed with "@ ".
    c.testi[1] = "100,5";
    esegui(4, c);
    EXPECT_EQ(righe_psicro, std::vector<std::string>{"@ " + ui_->messaggi("errore").at(0)});
    EXPECT_EQ(
        ui_->messaggi("errore"),
        std::vector<std::string>{"l umidità relativa non può essere maggiore di 100! valore fuori intervallo "
                                 "nel campo \"campo 2\": 100.5; intervallo ammesso: da 0 a 100. Nessun "
                                 "calcolo eseguito."});

    // air without vapour has no dew point: dashes, and no point R
    c.testi[1] = "0";
    // c comes from campi(4) again, so this is 0 % relative humidity. The dew point is printed as
    // dashes and point 2 is empty, while the wet bulb point BU is still filled.
    esegui(4, c);
    EXPECT_EQ(riga_con("temperatura rugiada"), "temperatura rugiada     :----- °C");
    EXPECT_TRUE(punto_psicro_vuoto(2));
    EXPECT_EQ(punti_grafico_psicro[3].etichetta_punto.str(), "BU");
}

TEST_F(PsicroProcessi, CampiCheNonSonoNumeri) {
    // the comma is a decimal point
    tcampi_psicro c = campi(4);
    // A comma in field 1 is accepted and the page shows 20,0.
    c.testi[0] = "20,0";
    esegui(4, c);
    EXPECT_EQ(righe_psicro[1], "Temperatura        :   20,0 °C");
    // any other text: the caption in an error box, nothing computed, no chart
    for (const std::string testo : {"", "venti", "20..5", "1e"}) {
        ui_->svuota();
        c = campi(1);
        c.testi[3] = testo;
        esegui(1, c);
        EXPECT_TRUE(righe_psicro.empty()) << testo;
        EXPECT_EQ(ui_->messaggi("errore"),
                  std::vector<std::string>{"campo 4: :valore:" + testo + " illegale!"});
        EXPECT_FALSE(grafico_aperto());
    }
}

TEST_F(PsicroProcessi, OgniProcessoGiraConIPredefiniti) {
    // The points and the log are cleared on each turn, so one process's points and messages can't
    // leak into the next process's checks.
    for (const auto& [processo, testi] : predefiniti) {
        SCOPED_TRACE(processo);
        ui_->svuota();
        azzera_punti_grafico();
        esegui(processo);
        // Each default run must write more than five lines, give no error, open the chart and
        // print no nan or inf.
        EXPECT_GT(righe_psicro.size(), 5u);
        EXPECT_TRUE(ui_->messaggi("errore").empty());
        EXPECT_TRUE(grafico_aperto());
        for (const std::string& r : righe_psicro) EXPECT_FALSE(non_numero(r)) << r;
    }
}

TEST_F(PsicroProcessi, MiscelazioneEPortate) {
    esegui(1);
    EXPECT_EQ(punti_grafico_psicro[1].etichetta_punto.str(), "E");
    EXPECT_EQ(punti_grafico_psicro[3].etichetta_punto.str(), "M");
    // The search starts after the "        punto 1" heading, so the flow read is the first point's
    // and not a later point's.
    EXPECT_EQ(riga_con("portata volumetrica:", "        punto 1"), "portata volumetrica:8000,0 mc/h");
    // mass flows typed: the volume flows written are m vs
    tcampi_psicro c = campi(1);
    // With portata set to 1 the flows are typed as mass flows. The volume flow written is then
    // 1000 kg/h times the specific volume at 27 °C and 50 %, formatted with width 6 and one
    // decimal, with a comma.
    c.portata = 1;
    c.testi[2] = "1000";
    esegui(1, c);
    const double vs1 = volume_specifico(27, umidita_specifica(27, 50));
    EXPECT_EQ(riga_con("portata ponderale  :", "        punto 1"), "portata ponderale  :1000,0 kg/h");
    EXPECT_EQ(riga_con("portata volumetrica:", "        punto 1"),
              "portata volumetrica:" + virgola(str_reale(1000 * vs1, 6, 1)) + " mc/h");
    // both flows 0: a message, nothing written
    ui_->svuota();
    // Both flows at 0 give a single error, and the page is just "@ NON CALCOLABILE: " followed by
    // the message, with no chart.
    c = campi(1);
    c.testi[2] = "0";
    c.testi[5] = "0";
    esegui(1, c);
    ASSERT_EQ(ui_->messaggi("errore").size(), 1u);
    EXPECT_EQ(righe_psicro, std::vector<std::string>{"@ NON CALCOLABILE: " + ui_->messaggi("errore")[0]});
    EXPECT_FALSE(grafico_aperto());
}

TEST_F(PsicroProcessi, RigheConVirgolaDecimale) {
    // Fixed widths and decimal commas on lines of processes 3, 2 and 5, and the first point's
    // label in each process.
    esegui(3);
    EXPECT_EQ(riga_con("Salto di umidità specifica"), "Salto di umidità specifica        :  3,793 g/kg");
    EXPECT_EQ(righe_psicro[1], "temperatura acqua umidificazione:   20,0");
    esegui(2);
    EXPECT_EQ(riga_con("SALTO"), "SALTO ENTALPICO                   :     25,45  kJ/kg");
    EXPECT_EQ(punti_grafico_psicro[1].etichetta_punto.str(), "I");
    esegui(5);
    EXPECT_EQ(riga_con("fattore bypass"), "fattore bypass                    :     0,200  ");
    EXPECT_EQ(punti_grafico_psicro[1].etichetta_punto.str(), "B");
}

// With the defaults the two lines meet, so no information message is shown and no bypass factor is
// asked.
TEST_F(PsicroProcessi, CicloEstivo) {
    esegui(6);
    EXPECT_TRUE(ui_->messaggi("informazione").empty());
    const std::string bypass = riga_con("FATTORE BYPASS");
    ASSERT_FALSE(bypass.empty());
    const auto& C = punti_grafico_psicro[5];
    const auto& M = punti_grafico_psicro[4];
    // The bypass factor is (C − 10) / (M − 10). C is point 5, M is point 4, and 10 is the coil
    // temperature typed in field 7. The tolerance of 0.0005 matches the three printed decimals.
    EXPECT_NEAR(numero_di(bypass), (C.t_punto - 10) / (M.t_punto - 10), 0.0005);
    EXPECT_TRUE(punto_psicro_vuoto(6));

    // the lines do not meet: the bypass factor is asked
    tcampi_psicro c = campi(6);
    // A sensible load of 1000 W and a latent load of 9000 W keep the two lines from meeting, so
    // the bypass factor is asked through the queued texts.
    c.testi[5] = "1000";
    c.testi[7] = "9000";
    // A non-number, a value above 1 and a negative value are each refused. Each run gives one
    // information message and one error, the page ends with the reason, there is no bypass line
    // and no chart.
    for (const std::string risposta : {"abc", "1,5", "-0.1"}) {
        ui_->svuota();
        ui_->testi.push_back(risposta);
        esegui(6, c);
        EXPECT_EQ(ui_->messaggi("informazione"),
                  std::vector<std::string>{
                      "nessun incontro fra la retta del fattore termico ambiente e quella della batteria"});
        EXPECT_EQ(ui_->messaggi("errore").size(), 1u) << risposta;
        EXPECT_EQ(righe_psicro.back(), "@ NON CALCOLABILE: " + ui_->messaggi("errore").at(0));
        EXPECT_TRUE(riga_con("FATTORE BYPASS").empty());
        EXPECT_FALSE(grafico_aperto());
    }
    ui_->svuota();
    // A cancelled prompt (nullopt) is also an error, not a silent stop.
    ui_->testi.push_back(std::nullopt);
    esegui(6, c);
    EXPECT_EQ(ui_->messaggi("errore").size(), 1u);
    ui_->svuota();
    // An answer with a comma is accepted. The page then prints 0,500 and a post-heating power, and
    // point 6 is labelled P.
    ui_->testi.push_back("0,5");
    esegui(6, c);
    EXPECT_TRUE(ui_->messaggi("errore").empty());
    EXPECT_EQ(riga_con("FATTORE BYPASS"), "FATTORE BYPASS                    :  0,500 ");
    EXPECT_FALSE(riga_con("Potenza postriscaldamento").empty());
    EXPECT_EQ(punti_grafico_psicro[6].etichetta_punto.str(), "P");
    EXPECT_TRUE(grafico_aperto());
}

TEST_F(PsicroProcessi, DivisoriNulli) {
    // campi maps 1-based field numbers to texts, and causa is the start the single error message
    // must have.
    struct caso {
        int processo;
        std::map<int, std::string> campi;
        std::string causa;  // what the message names
    };
    const caso casi[] = {
        {6, {{6, "4500"}, {8, "-4500"}}, "la somma delle potenze termiche sensibile e latente è nulla"},
        {6, {{6, "0"}}, "potenza termica sensibile nulla"},
        {6, {{5, "0"}, {7, "27"}}, "la temperatura della batteria (27,0 °C) non è inferiore"},
        {7, {{6, "500"}, {7, "-500"}}, "la somma delle potenze termiche sensibile e latente è nulla"},
        {17, {{6, "500"}, {7, "-500"}}, "la somma delle potenze termiche sensibile e latente è nulla"},
        {7, {{6, "0"}}, "potenza termica sensibile nulla"},
    };
    for (const caso& k : casi) {
        ui_->svuota();
        tcampi_psicro c = campi(k.processo);
        // Field numbers are 1-based, so field n goes into testi[n − 1].
        for (const auto& [n, testo] : k.campi) c.testi[static_cast<std::size_t>(n - 1)] = testo;
        esegui(k.processo, c);
        SCOPED_TRACE(k.causa);
        const auto errori = ui_->messaggi("errore");
        ASSERT_EQ(errori.size(), 1u);
        EXPECT_EQ(errori[0].rfind(k.causa, 0), 0u) << errori[0];
        EXPECT_FALSE(grafico_aperto());
        // Whatever lines were written before the refusal must still hold no nan or inf.
        for (const std::string& r : righe_psicro) EXPECT_FALSE(non_numero(r)) << r;
    }
}

TEST_F(PsicroProcessi, CicloInvernale) {
    // a room with moisture gains: the mixture needs no preheating to be humid enough, and
    // the humidifier of this efficiency overshoots from it
    tcampi_psicro secco = campi(7);
    // A latent gain of −500 W in field 7 leaves no preheating that works, and the reason is the
    // last line.
    secco.testi[6] = "-500";
    esegui(7, secco);
    EXPECT_EQ(righe_psicro.back().rfind("@ NON CALCOLABILE: nessuna temperatura di preriscaldamento", 0), 0u)
        << righe_psicro.back();
    // The heading seven lines from the end shows that the mixture block is printed before the
    // reason.
    EXPECT_EQ(righe_psicro[righe_psicro.size() - 7], "    Miscela");
    EXPECT_FALSE(grafico_aperto());

    // a room that needs humid supply air: preheated, humidified at the wet bulb, post-heated
    const tcampi_psicro umido = campi(7);
    // The defaults are a room that needs humid supply air: preheated (P, point 4), humidified (U,
    // point 5) and post-heated (I, point 6).
    esegui(7, umido);
    // the humidifier keeps the enthalpy of its inlet, plus the little its water brings
    const auto& P = punti_grafico_psicro[4];
    const auto& U = punti_grafico_psicro[5];
    EXPECT_EQ(P.etichetta_punto.str(), "P");
    EXPECT_EQ(U.etichetta_punto.str(), "U");
    // Across the humidifier the enthalpy stays within 0.15 kJ/kg, both in the chart points and in
    // the figures printed after each block's heading.
    EXPECT_NEAR(entalpia_aria(U.t_punto, U.x_punto), entalpia_aria(P.t_punto, P.x_punto), 0.15);
    const double h_ingresso = numero_di(riga_con("Entalpia", "FINE pre-riscaldamento"));
    const double h_uscita = numero_di(riga_con("Entalpia", "FINE umidificazione "));
    EXPECT_NEAR(h_uscita, h_ingresso, 0.15);
    // The preheating temperature lies above the mixture (point 3) and below it plus 25 K, which
    // bounds the search.
    EXPECT_GT(P.t_punto, punti_grafico_psicro[3].t_punto);
    EXPECT_LT(P.t_punto, punti_grafico_psicro[3].t_punto + 25);
    EXPECT_EQ(punti_grafico_psicro[6].etichetta_punto.str(), "I");
    // The humidifier efficiency global takes field 10, here 65.
    EXPECT_DOUBLE_EQ(efficienza_umidificazione, 65);

    // post-heating 0 or negative: the input lines and the blocks of A, E and M
    for (const std::string tpost : {"0", "-3"}) {
        azzera_punti_grafico();
        tcampi_psicro c = umido;
        c.testi[8] = tpost;
        esegui(7, c);
        EXPECT_EQ(righe_psicro.size(), 9u + 3 * 7 + 2) << tpost;
        EXPECT_EQ(righe_psicro[righe_psicro.size() - 8], "    Miscela");
        EXPECT_TRUE(punto_psicro_vuoto(4));
    }

    // no preheating within 25 K reaches the wanted humidity with this efficiency
    ui_->svuota();
    tcampi_psicro c = umido;
    // At 10 % efficiency no preheating within the 25 K bound reaches the humidity, so the run is
    // refused with no chart.
    c.testi[9] = "10";
    esegui(7, c);
    EXPECT_EQ(righe_psicro.back().rfind("@ NON CALCOLABILE: nessuna temperatura di preriscaldamento", 0), 0u);
    EXPECT_FALSE(grafico_aperto());
}

TEST_F(PsicroProcessi, CicloInvernaleAVapore) {
    esegui(17);
    EXPECT_EQ(punti_grafico_psicro[4].etichetta_punto.str(), "P");
    EXPECT_EQ(punti_grafico_psicro[5].etichetta_punto.str(), "I");
    // the volume flow of the total air uses the mixture's specific volume
    const double m = numero_di(riga_con("Portata ponderale totale"));
    const auto& M = punti_grafico_psicro[3];
    // M refers to chart point 3, so it reads whichever run filled the points last. The total
    // volume flow here must be the total mass flow times the specific volume at the mixture point.
    EXPECT_NEAR(numero_di(riga_con("Portata volumetrica totale")), m * volume_specifico(M.t_punto, M.x_punto),
                1.5);
    // a sensible heat factor never matched: 300 steps of 0.05 g/kg
    tcampi_psicro c = campi(17);
    // A sensible load of 3000 W with a latent load of −2000 W is never matched, so the humidity is
    // stepped 300 times by 0.05 g/kg. That is 15 g/kg above the second run's mixture.
    c.testi[5] = "3000";
    c.testi[6] = "-2000";
    esegui(17, c);
    EXPECT_NEAR(punti_grafico_psicro[5].x_punto - M.x_punto, 15, 1e-6);
}

TEST_F(PsicroProcessi, VerificaEstivaUsa104) {
    esegui(21);
    const auto& P = punti_grafico_psicro[5];
    const double m = 1500;
    // Sensible cooling power is m · 1.04 · (27 − tP) / 3.6, with m = 1500 kg/h from field 8.
    // Dividing kJ/h by 3.6 gives W. The bypass factor 0,200 comes from field 9.
    EXPECT_NEAR(numero_di(riga_con("Potenza frigorifera sens")), m * 1.04 * (27 - P.t_punto) / 3.6, 0.5);
    EXPECT_EQ(riga_con("FATTORE BYPASS"), "FATTORE BYPASS                    :  0,200 ");
}

TEST_F(PsicroProcessi, AltezzaSulLivelloDelMare) {
    test::cartella_temporanea cartella;
    const auto archivi = cartella_archivi_base;
    // The archive folder is moved into the temporary folder. The pressure file is expected one
    // level above it, in patm.txt.
    cartella_archivi_base = cartella / "archivi";
    // The destructor puts the archive folder back on every way out of the test, including a failed
    // ASSERT.
    struct ripristina {
        std::filesystem::path p;
        ~ripristina() { cartella_archivi_base = p; }
    } r{archivi};
    const auto patm = cartella / "patm.txt";
    // Returns the first line of the pressure file, or "" if the file is missing.
    auto leggi = [&] {
        std::ifstream f(patm);
        std::string riga;
        std::getline(f, riga);
        return riga;
    };

    ui_->testi.push_back("0");
    converti_altezza_psicro();
    // 0 m writes 101325 Pa in the file's exponent format, and the information message gives it in
    // mbar with a point.
    EXPECT_EQ(leggi(), " 1.01325000000000E+0005");
    EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{"pressione atmosferica:1013.250 mbar"});
    EXPECT_EQ(ui_->proposta_testo, "0");

    // the ends of the range; beyond them the range is named and nothing changes
    for (const auto& [quota, pa] : std::map<std::string, double>{{"3000", 70108.5}, {"-250", 104364.5}}) {
        ui_->svuota();
        ui_->testi.push_back(quota);
        converti_altezza_psicro();
        EXPECT_NEAR(std::stod(leggi()), pa, 0.1) << quota;
    }
    // Out-of-range altitudes give one error each and leave the file at 70108.5 Pa, the value from
    // the last accepted altitude.
    for (const std::string quota : {"3500", "-300"}) {
        ui_->svuota();
        ui_->testi.push_back(quota);
        converti_altezza_psicro();
        EXPECT_NEAR(std::stod(leggi()), 70108.5, 0.1) << quota;
        EXPECT_EQ(ui_->messaggi("errore").size(), 1u) << quota;
    }
    // typed as any number field takes it: sign, comma, exponent
    for (const auto& [quota, pa] : std::map<std::string, double>{{"1e3", 89874.6}, {"-0,25e3", 104364.5}}) {
        ui_->svuota();
        ui_->testi.push_back(quota);
        converti_altezza_psicro();
        EXPECT_NEAR(std::stod(leggi()), pa, 0.1) << quota;
        EXPECT_TRUE(ui_->messaggi("errore").empty()) << quota;
    }
    // With the file removed, a word is refused naming the field. A cancelled prompt then writes no
    // file and shows no information message.
    std::filesystem::remove(patm);
    ui_->svuota();
    ui_->testi.push_back("mille");
    converti_altezza_psicro();
    // a text that is not a number is refused naming the field, not passed over in silence
    EXPECT_EQ(ui_->messaggi("errore"),
              std::vector<std::string>{"ALTEZZA S.L.M. (metri) :valore:mille illegale!"});
    ui_->testi.push_back(std::nullopt);
    converti_altezza_psicro();
    EXPECT_FALSE(std::filesystem::exists(patm));
    EXPECT_TRUE(ui_->messaggi("informazione").empty());
}

}  // namespace

namespace {

// A page that holds no impossible figure: no nan or inf, no negative flow or power line.
void senza_cifre_impossibili(const std::vector<std::string>& righe) {
    // Besides nan and inf, flow, power and condensate lines may hold no '-' after their colon. A
    // line with no colon passes, because find('-', npos) gives npos.
    for (const std::string& r : righe) {
        EXPECT_FALSE(non_numero(r)) << r;
        if (r.rfind("portata", 0) == 0 || r.rfind("Portata", 0) == 0 || r.rfind("Potenza", 0) == 0 ||
            r.rfind("acqua condensata", 0) == 0) {
            EXPECT_EQ(r.find('-', r.find(':')), std::string::npos) << r;
        }
    }
}

// Cases that parse and pass the range checks but have no physical result. Each must end with a
// stated reason, not with figures.
TEST_F(PsicroProcessi, CasiDegeneriDettiNeiRisultati) {
    struct caso {
        const char* nome;
        int processo;
        std::map<int, std::string> campi;
        const char* causa;
    };
    const caso casi[] = {
        // the mixture is the room air: the supply point is the room point
        {"estivo senza aria esterna", 6, {{5, "0"}}, "l'entalpia del punto di immissione coincide"},
        // a coil too warm for these loads: the supply would be warmer than the room
        {"estivo con batteria a 18 C", 6, {{7, "18"}}, "la batteria a 18,0 °C è sopra il punto di rugiada"},
        {"estivo con batteria calda",
         6,
         {{7, "30"}},
         "la temperatura della batteria (30,0 °C) non è inferiore"},
        {"verifica con batteria calda",
         21,
         {{7, "30"}},
         "la temperatura della batteria (30,0 °C) non è inferiore"},
        {"vapore con riscaldamento sotto la miscela", 17, {{8, "5"}}, "la temperatura di riscaldamento"},
        {"vapore con carichi di segno opposto",
         17,
         {{6, "-5000"}, {7, "-500"}},
         "l'aria immessa non può coprire i carichi"},
        {"vapore con fattore mai raggiunto", 17, {{6, "3000"}, {7, "-2000"}}, "dopo 300 passi"},
        {"sensibile sotto la rugiada",
         2,
         {{4, "5"}},
         "la temperatura 2 (5,0 °C) è sotto il punto di rugiada"},
    };
    for (const caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ui_->svuota();
        tcampi_psicro c = campi(k.processo);
        for (const auto& [n, testo] : k.campi) c.testi[static_cast<std::size_t>(n - 1)] = testo;
        esegui(k.processo, c);
        const auto errori = ui_->messaggi("errore");
        ASSERT_EQ(errori.size(), 1u);
        EXPECT_EQ(errori[0].rfind(k.causa, 0), 0u) << errori[0];
        // The reason is the last line of the page. The check below then looks for a point between
        // two digits, which would be a figure without the page's decimal comma.
        EXPECT_EQ(righe_psicro.back(), "@ NON CALCOLABILE: " + errori[0]);
        // the reason's figures carry the page's decimal comma
        for (const std::string& r : righe_psicro)
            for (std::size_t i = 1; i + 1 < r.size(); ++i)
                EXPECT_FALSE(r[i] == '.' && std::isdigit(static_cast<unsigned char>(r[i - 1])) &&
                             std::isdigit(static_cast<unsigned char>(r[i + 1])))
                    << r;
        // No totals line, no bypass line and no chart may follow the refusal.
        EXPECT_TRUE(riga_con("portata ponderale totale").empty());
        EXPECT_TRUE(riga_con("Portata ponderale totale").empty());
        EXPECT_TRUE(riga_con("FATTORE BYPASS").empty());
        EXPECT_FALSE(grafico_aperto());
        senza_cifre_impossibili(righe_psicro);
    }
}

TEST_F(PsicroProcessi, CampiFuoriIntervallo) {
    struct caso {
        int processo;
        int campo;
        std::string testo;
        std::string intervallo;
    };
    // A "(escluso)" in a range marks an open end: a 0 in field 3 of process 5 is refused even
    // though the range starts at 0.
    const caso casi[] = {
        {4, 1, "150", "da -50 a 60"},
        {4, 1, "-300", "da -50 a 60"},
        {4, 2, "1875", "da 0 a 100"},
        {4, 2, "-5", "da 0 a 100"},
        {3, 4, "150", "da 0 a 100"},
        {3, 3, "150", "da 0 a 100"},
        {2, 3, "-1200", "da 0 (escluso) a 10000000"},
        {1, 3, "-8000", "da 0 a 10000000"},
        {5, 5, "1,5", "da 0 a 1"},
        {5, 3, "0", "da 0 (escluso) a 10000000"},
        {6, 5, "1.2", "da 0 a 1"},
        {6, 2, "120", "da 0 a 100"},
        {21, 8, "-1500", "da 0 (escluso) a 10000000"},
        {21, 9, "2", "da 0 a 1"},
        {7, 10, "150", "da 0 a 100"},
        {7, 9, "150", "da -50 a 60"},
        {17, 9, "500", "da 0 a 200"},
        {13, 2, "40", "da 0 a 27.2"},
        {5, 4, "27", "da -50 a 27 (escluso)"},
    };
    for (const caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.processo << " campo " << k.campo << " = " << k.testo);
        ui_->svuota();
        tcampi_psicro c = campi(k.processo);
        c.testi[static_cast<std::size_t>(k.campo - 1)] = k.testo;
        esegui(k.processo, c);
        const auto errori = ui_->messaggi("errore");
        ASSERT_EQ(errori.size(), 1u);
        // the field, the value and its range named; nothing computed
        EXPECT_NE(errori[0].find("\"campo " + std::to_string(k.campo) + "\""), std::string::npos)
            << errori[0];
        EXPECT_NE(errori[0].find("intervallo ammesso: " + k.intervallo), std::string::npos) << errori[0];
        // A range error leaves the message itself, prefixed with "@ ", as the last line, and
        // nothing is computed.
        EXPECT_EQ(righe_psicro.back(), "@ " + errori[0]);
        EXPECT_FALSE(grafico_aperto());
        senza_cifre_impossibili(righe_psicro);
    }
    // steam beyond saturation: the final humidity's range ends where the outlet saturates
    tcampi_psicro c = campi(13);
    c.testi[3] = "40";
    esegui(13, c);
    const auto errori = ui_->messaggi("errore");
    ASSERT_FALSE(errori.empty());
    EXPECT_NE(errori.back().find("intervallo ammesso: da 7 a "), std::string::npos) << errori.back();
    EXPECT_FALSE(grafico_aperto());

    // a huge refused value in a few figures, the range still on the line
    tcampi_psicro enorme = campi(6);
    enorme.testi[5] = "1e300";
    ui_->svuota();
    esegui(6, enorme);
    ASSERT_EQ(ui_->messaggi("errore").size(), 1u);
    // 1e300 is printed as "1e+300", and the loads' range of ±1000000000 is still on the line.
    EXPECT_EQ(ui_->messaggi("errore")[0],
              "valore fuori intervallo nel campo \"campo 6\": 1e+300; intervallo ammesso: da -1000000000 a "
              "1000000000. Nessun calcolo eseguito.");
    // the largest load allowed stays apart from its label
    enorme.testi[5] = "1000000000";
    // The largest allowed load, ten digits long, is accepted, and the test checks that a space
    // still separates it from its label.
    esegui(6, enorme);
    EXPECT_EQ(riga_con("Potenza termica sensibile"), "Potenza termica sensibile 1000000000 W");
    EXPECT_EQ(riga_con("Potenza termica latente"), "Potenza termica latente      4500 W");
}

TEST_F(PsicroProcessi, BatteriaSopraLaRugiadaNonCondensa) {
    // 27 C 50 % (dew point 15.7 C) on a coil at 18 C: the outlet keeps its humidity
    tcampi_psicro c = campi(5);
    // A coil at 18 °C sits above the 15.7 °C dew point of the inlet, so there is no humidity drop
    // and no condensate, and point 2 keeps the inlet's humidity exactly.
    c.testi[3] = "18";
    esegui(5, c);
    EXPECT_EQ(riga_con("Salto di umidità specifica"), "Salto di umidità specifica        :  0,000 g/kg");
    EXPECT_EQ(riga_con("PORTATA ACQUA CONDENSATA"), "PORTATA ACQUA CONDENSATA          :  0,000 kg/h");
    EXPECT_DOUBLE_EQ(punti_grafico_psicro[2].x_punto, umidita_specifica(27, 50));
    // below the dew point the coil condenses
    esegui(5);
    EXPECT_GT(numero_di(riga_con("PORTATA ACQUA CONDENSATA")), 0);
}

TEST_F(PsicroProcessi, CicliInvernaliConLaStessaConvenzione) {
    // heat given to the room positive in both cycles: the supply carries the loads
    for (const int processo : {7, 17}) {
        SCOPED_TRACE(processo);
        ui_->svuota();
        esegui(processo);
        EXPECT_TRUE(ui_->messaggi("errore").empty());
        EXPECT_TRUE(grafico_aperto());
        const double m = numero_di(riga_con("Portata ponderale totale"));
        EXPECT_GT(m, 0);
        senza_cifre_impossibili(righe_psicro);
        // The supply point is point 6 in process 7 and point 5 in process 17.
        const auto& I = punti_grafico_psicro[processo == 7 ? 6 : 5];
        const double ha = entalpia_aria(21, umidita_specifica(21, 50));
        // The mass flow times the enthalpy rise from room to supply, divided by 3.6, must equal
        // 5000 W plus 500 W within 0.2 %.
        EXPECT_NEAR(m * (entalpia_aria(I.t_punto, I.x_punto) - ha) / 3.6, 5000 + 500, 0.002 * 5500);
    }
}

TEST_F(PsicroProcessi, PressioneDellAltezzaInOgniCalcolo) {
    test::cartella_temporanea cartella;
    const auto archivi = cartella_archivi_base;
    cartella_archivi_base = cartella / "archivi";
    struct ripristina {
        std::filesystem::path p;
        ~ripristina() {
            cartella_archivi_base = p;
            // Clearing the altitude as well keeps the "(altezza s.l.m.)" note off the pages of
            // later tests.
            quota_psicro.reset();
        }
    } r{archivi};
    esegui(4);
    const double v0 = numero_di(riga_con("volume specifico"));
    EXPECT_EQ(riga_con("pressione atmosferica"), "pressione atmosferica di calcolo:  1013,25 mbar");
    ui_->testi.push_back("1500");
    converti_altezza_psicro();
    const double p1500 = pressione_psicro;
    // After converting 1500 m, every run uses the new pressure, 845,56 mbar, and the page names
    // the altitude.
    esegui(4);
    EXPECT_EQ(riga_con("pressione atmosferica"),
              "pressione atmosferica di calcolo:   845,56 mbar (altezza s.l.m.  1500 m)");
    // thinner air: the volume grows with the pressure's fall
    EXPECT_NEAR(numero_di(riga_con("volume specifico")) / v0, 101325 / pressione_psicro, 0.003);
    // an altitude beyond the table: the range named, the pressure kept
    ui_->svuota();
    ui_->testi.push_back("3500");
    // 3500 m is refused, naming the range −250 to 3000, and the pressure stays at the 1500 m
    // value.
    converti_altezza_psicro();
    EXPECT_EQ(ui_->messaggi("errore"),
              std::vector<std::string>{"valore fuori intervallo nel campo \"ALTEZZA S.L.M. (metri)\": 3500; "
                                       "intervallo ammesso: da -250 a 3000. Nessun calcolo eseguito."});
    EXPECT_DOUBLE_EQ(pressione_psicro, p1500);
}

}  // namespace
