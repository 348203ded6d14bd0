// The psychrometric processes run headless: field texts in, result lines, chart points,
// messages and the chart out; the defaults of every process, the faults they must not
// have (fields that are no numbers, divisors that can be 0, the bypass question, the
// preheating search), and the altitude conversion.
#include <gtest/gtest.h>

#include <algorithm>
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
    {7, {"21", "50", "-5", "90", "0.2", "5000", "-500", "0", "39", "65"}},
    {17, {"21", "50", "-5", "90", "0.5", "-5000", "500", "35", "80"}},
};

class PsicroProcessi : public ::testing::Test {
protected:
    void SetUp() override { azzera_punti_grafico(); }
    void TearDown() override {
        pressione_psicro = 101335.0;
        processo_psicro = 4;
        righe_psicro.clear();
        azzera_punti_grafico();
    }

    tcampi_psicro campi(int processo) {
        tcampi_psicro c;
        const auto& testi = predefiniti.at(processo);
        for (std::size_t k = 0; k < 10; ++k) {
            c.testi[k] = k < testi.size() ? testi[k] : "Edit" + std::to_string(k + 1);
            c.didascalie[k] = "campo " + std::to_string(k + 1) + ":";
        }
        return c;
    }
    void esegui(int processo, const tcampi_psicro& c) {
        processo_psicro = static_cast<std::uint8_t>(processo);
        calcola_processo_psicro(c);
    }
    void esegui(int processo) { esegui(processo, campi(processo)); }

    bool grafico_aperto() {
        for (const auto& i : ui_->registro)
            if (i.tipo == "form" && i.testo == "TForm_grafica") return true;
        return false;
    }
    // The line that starts with the text, after the line `dopo` when given.
    std::string riga_con(const std::string& inizio, const std::string& dopo = "") const {
        auto da = righe_psicro.begin();
        if (!dopo.empty()) da = std::find(righe_psicro.begin(), righe_psicro.end(), dopo);
        for (auto r = da; r != righe_psicro.end(); ++r)
            if (r->rfind(inizio, 0) == 0) return *r;
        return "";
    }
    // The number of a result line, its decimal comma read as a point.
    double numero_di(const std::string& riga) const {
        std::string t = riga.substr(riga.find(':') + 1);
        std::replace(t.begin(), t.end(), ',', '.');
        std::istringstream s(t);
        double v = 0;
        s >> v;
        return v;
    }

    test::ui_registrata ui_;
};

TEST_F(PsicroProcessi, ProprietaDelPuntoConIPredefiniti) {
    esegui(4);
    const std::vector<std::string> attese = {
        "       PROPRIETA DEL PUNTO",         "Temperatura        :   20,0 C",
        "umidita relativa   :   50,0 %",      "umidita specifica  :   7,25 g/kg ",
        "Entalpia           :   38,4 kj/kg ", "volume specifico   :  0,840 mc/kg",
        "temperatura bulbo umido :13.73 C",   "temperatura rugiada     : 9.25 C",
    };
    EXPECT_EQ(righe_psicro, attese);
    EXPECT_EQ(punti_grafico_psicro[1].etichetta_punto.str(), "P");
    EXPECT_EQ(punti_grafico_psicro[2].etichetta_punto.str(), "R");
    EXPECT_EQ(punti_grafico_psicro[3].etichetta_punto.str(), "BU");
    EXPECT_DOUBLE_EQ(punti_grafico_psicro[2].t_punto, 9.248046875);
    EXPECT_DOUBLE_EQ(punti_grafico_psicro[3].t_punto, 13.73046875);
    EXPECT_TRUE(grafico_aperto());
}

TEST_F(PsicroProcessi, ProprietaDelPuntoRifiutiEAriaSecca) {
    // x typed: exactly at saturation accepted, 0.01 more refused quoting the limit
    tcampi_psicro c = campi(4);
    c.umidita = 1;
    const double limite = umidita_saturazione(20);
    std::ostringstream esatto;
    esatto.precision(17);
    esatto << limite;
    c.testi[1] = esatto.str();
    esegui(4, c);
    EXPECT_FALSE(righe_psicro.empty());
    ui_->svuota();
    c.testi[1] = str_reale(limite + 0.01, 0, 12);
    esegui(4, c);
    EXPECT_TRUE(righe_psicro.empty());
    EXPECT_EQ(ui_->messaggi("informazione"),
              std::vector<std::string>{"umidità specifica superiore a quella limite!(=14.67)"});
    EXPECT_FALSE(grafico_aperto());

    ui_->svuota();
    c = campi(4);
    c.testi[1] = "100,5";
    esegui(4, c);
    EXPECT_TRUE(righe_psicro.empty());
    EXPECT_EQ(ui_->messaggi("informazione"),
              std::vector<std::string>{"l umidità relativa non può essere maggiore di 100!"});

    // air without vapour has no dew point: dashes, and no point R
    c.testi[1] = "0";
    esegui(4, c);
    EXPECT_EQ(righe_psicro.back(), "temperatura rugiada     :----- C");
    EXPECT_TRUE(punto_psicro_vuoto(2));
    EXPECT_EQ(punti_grafico_psicro[3].etichetta_punto.str(), "BU");
}

TEST_F(PsicroProcessi, CampiCheNonSonoNumeri) {
    // the comma is a decimal point
    tcampi_psicro c = campi(4);
    c.testi[0] = "20,0";
    esegui(4, c);
    EXPECT_EQ(righe_psicro[1], "Temperatura        :   20,0 C");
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
    for (const auto& [processo, testi] : predefiniti) {
        SCOPED_TRACE(processo);
        ui_->svuota();
        azzera_punti_grafico();
        esegui(processo);
        EXPECT_GT(righe_psicro.size(), 5u);
        EXPECT_TRUE(ui_->messaggi("errore").empty());
        // the winter defaults ask for less humidity than the humidifier gives without
        // preheating: the cycle says so and stops
        EXPECT_EQ(grafico_aperto(), processo != 7);
        for (const std::string& r : righe_psicro) {
            EXPECT_EQ(r.find("nan"), std::string::npos) << r;
            EXPECT_EQ(r.find("inf"), std::string::npos) << r;
        }
    }
}

TEST_F(PsicroProcessi, MiscelazioneEPortate) {
    esegui(1);
    EXPECT_EQ(punti_grafico_psicro[1].etichetta_punto.str(), "E");
    EXPECT_EQ(punti_grafico_psicro[3].etichetta_punto.str(), "M");
    EXPECT_EQ(riga_con("portata volumetrica:", "        punto 1"), "portata volumetrica:8000.0 mc/h");
    // mass flows typed: the volume flows written are m vs
    tcampi_psicro c = campi(1);
    c.portata = 1;
    c.testi[2] = "1000";
    esegui(1, c);
    const double vs1 = volume_specifico(27, umidita_specifica(27, 50));
    EXPECT_EQ(riga_con("portata ponderale  :", "        punto 1"), "portata ponderale  :1000.0 kg/h");
    EXPECT_EQ(riga_con("portata volumetrica:", "        punto 1"),
              "portata volumetrica:" + str_reale(1000 * vs1, 6, 1) + " mc/h");
    // both flows 0: a message, nothing written
    ui_->svuota();
    c = campi(1);
    c.testi[2] = "0";
    c.testi[5] = "0";
    esegui(1, c);
    EXPECT_TRUE(righe_psicro.empty());
    EXPECT_EQ(ui_->messaggi("errore").size(), 1u);
    EXPECT_FALSE(grafico_aperto());
}

TEST_F(PsicroProcessi, RigheConVirgolaDecimale) {
    esegui(3);
    EXPECT_EQ(righe_psicro.back(), "Salto di umidità specifica        :  3,788 g/kg");
    EXPECT_EQ(righe_psicro[1], "temperatura acqua umidificazione:   20.0");
    esegui(2);
    EXPECT_EQ(riga_con("SALTO"), "SALTO ENTALPICO                   :     25,45  kj/kg");
    EXPECT_EQ(punti_grafico_psicro[1].etichetta_punto.str(), "I");
    esegui(5);
    EXPECT_EQ(riga_con("fattore bypass"), "fattore bypass                    :     0,200  ");
    EXPECT_EQ(punti_grafico_psicro[1].etichetta_punto.str(), "B");
}

TEST_F(PsicroProcessi, CicloEstivo) {
    esegui(6);
    EXPECT_TRUE(ui_->messaggi("informazione").empty());
    const std::string bypass = riga_con("FATTORE BYPASS");
    ASSERT_FALSE(bypass.empty());
    const auto& C = punti_grafico_psicro[5];
    const auto& M = punti_grafico_psicro[4];
    EXPECT_NEAR(numero_di(bypass), (C.t_punto - 10) / (M.t_punto - 10), 0.0005);
    EXPECT_TRUE(punto_psicro_vuoto(6));

    // the lines do not meet: the bypass factor is asked
    tcampi_psicro c = campi(6);
    c.testi[5] = "1000";
    c.testi[7] = "9000";
    for (const std::string risposta : {"abc", "1,5", "-0.1"}) {
        ui_->svuota();
        ui_->testi.push_back(risposta);
        esegui(6, c);
        EXPECT_EQ(ui_->messaggi("informazione"),
                  std::vector<std::string>{
                      "nessun incontro fra la retta del fattore termico ambiente e quella della batteria"});
        EXPECT_EQ(ui_->messaggi("errore").size(), 1u) << risposta;
        EXPECT_EQ(righe_psicro.back(), "volume specifico   :" + righe_psicro.back().substr(20));
        EXPECT_TRUE(riga_con("FATTORE BYPASS").empty());
        EXPECT_FALSE(grafico_aperto());
    }
    ui_->svuota();
    ui_->testi.push_back(std::nullopt);
    esegui(6, c);
    EXPECT_EQ(ui_->messaggi("errore").size(), 1u);
    ui_->svuota();
    ui_->testi.push_back("0,5");
    esegui(6, c);
    EXPECT_TRUE(ui_->messaggi("errore").empty());
    EXPECT_EQ(riga_con("FATTORE BYPASS"), "FATTORE BYPASS                    :  0,500 ");
    EXPECT_FALSE(riga_con("Potenza postriscaldamento").empty());
    EXPECT_EQ(punti_grafico_psicro[6].etichetta_punto.str(), "P");
    EXPECT_TRUE(grafico_aperto());
}

TEST_F(PsicroProcessi, DivisoriNulli) {
    struct caso {
        int processo;
        std::map<int, std::string> campi;
        std::string causa;  // what the message names
    };
    const caso casi[] = {
        {6, {{6, "4500"}, {8, "-4500"}}, "la somma delle potenze termiche sensibile e latente è nulla"},
        {6, {{6, "0"}}, "potenza termica sensibile nulla"},
        {6, {{5, "0"}, {7, "27"}}, "temperatura di miscela uguale alla temperatura della batteria"},
        {7, {{6, "500"}, {7, "-500"}}, "la somma delle potenze termiche sensibile e latente è nulla"},
        {17, {{6, "500"}, {7, "-500"}}, "la somma delle potenze termiche sensibile e latente è nulla"},
        {7, {{6, "0"}}, "potenza termica sensibile nulla"},
    };
    for (const caso& k : casi) {
        ui_->svuota();
        tcampi_psicro c = campi(k.processo);
        for (const auto& [n, testo] : k.campi) c.testi[static_cast<std::size_t>(n - 1)] = testo;
        esegui(k.processo, c);
        SCOPED_TRACE(k.causa);
        const auto errori = ui_->messaggi("errore");
        ASSERT_EQ(errori.size(), 1u);
        EXPECT_EQ(errori[0].rfind(k.causa, 0), 0u) << errori[0];
        EXPECT_FALSE(grafico_aperto());
        for (const std::string& r : righe_psicro) {
            EXPECT_EQ(r.find("nan"), std::string::npos) << r;
            EXPECT_EQ(r.find("inf"), std::string::npos) << r;
        }
    }
}

TEST_F(PsicroProcessi, CicloInvernale) {
    esegui(7);
    EXPECT_EQ(righe_psicro.back(),
              "nessuna temperatura di preriscaldamento con l'efficienza di umidificazione assegnata");
    EXPECT_EQ(righe_psicro[righe_psicro.size() - 7], "    Miscela");
    EXPECT_FALSE(grafico_aperto());

    // a room that needs humid supply air: preheated, humidified at the wet bulb, post-heated
    tcampi_psicro umido = campi(7);
    umido.testi[6] = "500";
    esegui(7, umido);
    // the humidifier keeps the enthalpy of its inlet
    const auto& P = punti_grafico_psicro[4];
    const auto& U = punti_grafico_psicro[5];
    EXPECT_EQ(P.etichetta_punto.str(), "P");
    EXPECT_EQ(U.etichetta_punto.str(), "U");
    EXPECT_NEAR(entalpia_aria(U.t_punto, U.x_punto), entalpia_aria(P.t_punto, P.x_punto), 0.1);
    const double h_ingresso = numero_di(riga_con("Entalpia", "FINE pre-riscaldamento"));
    const double h_uscita = numero_di(riga_con("Entalpia", "FINE umidificazione "));
    EXPECT_NEAR(h_uscita, h_ingresso, 0.1);
    EXPECT_GT(P.t_punto, punti_grafico_psicro[3].t_punto);
    EXPECT_LT(P.t_punto, punti_grafico_psicro[3].t_punto + 25);
    EXPECT_EQ(punti_grafico_psicro[6].etichetta_punto.str(), "I");
    EXPECT_DOUBLE_EQ(efficienza_umidificazione, 65);

    // post-heating 0 or negative: the input lines and the blocks of A, E and M
    for (const std::string tpost : {"0", "-3"}) {
        azzera_punti_grafico();
        tcampi_psicro c = umido;
        c.testi[8] = tpost;
        esegui(7, c);
        EXPECT_EQ(righe_psicro.size(), 8u + 3 * 7) << tpost;
        EXPECT_EQ(righe_psicro[righe_psicro.size() - 6], "    Miscela");
        EXPECT_TRUE(punto_psicro_vuoto(4));
    }

    // no preheating within 25 K reaches the wanted humidity with this efficiency
    ui_->svuota();
    tcampi_psicro c = umido;
    c.testi[9] = "10";
    esegui(7, c);
    EXPECT_EQ(righe_psicro.back(),
              "nessuna temperatura di preriscaldamento con l'efficienza di umidificazione assegnata");
    EXPECT_FALSE(grafico_aperto());
}

TEST_F(PsicroProcessi, CicloInvernaleAVapore) {
    esegui(17);
    EXPECT_EQ(punti_grafico_psicro[4].etichetta_punto.str(), "P");
    EXPECT_EQ(punti_grafico_psicro[5].etichetta_punto.str(), "I");
    // the volume flow of the total air uses the mixture's specific volume
    const double m = numero_di(riga_con("Portata ponderale totale"));
    const auto& M = punti_grafico_psicro[3];
    EXPECT_NEAR(numero_di(riga_con("Portata volumetrica totale")), m * volume_specifico(M.t_punto, M.x_punto),
                1.5);
    // a sensible heat factor never matched: 300 steps of 0.05 g/kg
    tcampi_psicro c = campi(17);
    c.testi[5] = "3000";
    c.testi[6] = "-2000";
    esegui(17, c);
    EXPECT_NEAR(punti_grafico_psicro[5].x_punto - M.x_punto, 15, 1e-6);
}

TEST_F(PsicroProcessi, VerificaEstivaUsa104) {
    esegui(21);
    const auto& P = punti_grafico_psicro[5];
    const double m = 1500;
    EXPECT_NEAR(numero_di(riga_con("Potenza frigorifera sens")), m * 1.04 * (27 - P.t_punto) / 3.6, 0.5);
    EXPECT_EQ(riga_con("FATTORE BYPASS"), "FATTORE BYPASS                    :  0,200 ");
}

TEST_F(PsicroProcessi, AltezzaSulLivelloDelMare) {
    test::cartella_temporanea cartella;
    const auto archivi = cartella_archivi_base;
    cartella_archivi_base = cartella / "archivi";
    struct ripristina {
        std::filesystem::path p;
        ~ripristina() { cartella_archivi_base = p; }
    } r{archivi};
    const auto patm = cartella / "patm.txt";
    auto leggi = [&] {
        std::ifstream f(patm);
        std::string riga;
        std::getline(f, riga);
        return riga;
    };

    ui_->testi.push_back("0");
    converti_altezza_psicro();
    EXPECT_EQ(leggi(), " 1.01335000000000E+0005");
    EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{"pressione atmosferica:1013.350 mbar"});
    EXPECT_EQ(ui_->proposta_testo, "0");

    for (const auto& [quota, mmhg] : std::map<std::string, double>{{"3500", 536}, {"-300", 782}}) {
        ui_->svuota();
        ui_->testi.push_back(quota);
        converti_altezza_psicro();
        EXPECT_EQ(leggi(), str_reale_esponenziale(mmhg * 101335 / 760, 23));
    }
    std::filesystem::remove(patm);
    ui_->svuota();
    ui_->testi.push_back("mille");
    converti_altezza_psicro();
    ui_->testi.push_back(std::nullopt);
    converti_altezza_psicro();
    EXPECT_FALSE(std::filesystem::exists(patm));
    EXPECT_TRUE(ui_->messaggi("informazione").empty());
}

}  // namespace
