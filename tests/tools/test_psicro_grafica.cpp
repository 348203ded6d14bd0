// The chart layer and the psychrometric chart: axes rounded to their steps, labels,
// sampled curves, colours, the window drawing on a recording device, and the DXF file of
// the mixing chart entity by entity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/utilita.h"
#include "support/cartella_temporanea.h"
#include "support/dispositivo_registrato.h"
#include "support/interfaccia_registrata.h"
#include "tools/assi_grafica.h"
#include "tools/diagramma_psicro.h"
#include "tools/psicro_aria.h"
#include "tools/psicro_processi.h"

using namespace idraven;

namespace {

struct entita {
    std::string tipo;
    std::vector<std::pair<std::string, std::string>> gruppi;  // code, value, in order
    std::string valore(const std::string& codice) const {
        for (const auto& [c, v] : gruppi)
            if (c == codice) return v;
        return "";
    }
};

std::vector<std::string> righe_file(const std::filesystem::path& file) {
    std::ifstream f(file);
    std::vector<std::string> r;
    for (std::string riga; std::getline(f, riga);) r.push_back(riga);
    return r;
}

std::string contenuto(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class PsicroGrafica : public ::testing::Test {
protected:
    void TearDown() override {
        procedura_grafica = {};
        passi_funzione_grafica = 199;
        azzera_punti_grafico();
        righe_psicro.clear();
    }

    // The painter of a process run from these texts, after the form's set-up.
    void processo(int codice, std::uint8_t grafico, const std::vector<std::string>& testi) {
        azzera_punti_grafico();
        tcampi_psicro c;
        for (std::size_t k = 0; k < testi.size(); ++k) c.testi[k] = testi[k];
        processo_psicro = static_cast<std::uint8_t>(codice);
        codice_grafico_psicro = grafico;
        calcola_processo_psicro(c);
        ASSERT_TRUE(procedura_grafica);
    }
    void miscelazione() { processo(1, 1, {"27", "50", "8000", "32", "60", "3000"}); }

    // Header, entities, end; each entity ends with "  0".
    std::vector<entita> entita_dxf(const std::vector<std::string>& r) {
        EXPECT_GE(r.size(), 8u);
        const std::vector<std::string> testa(r.begin(), r.begin() + 5);
        EXPECT_EQ(testa, (std::vector<std::string>{"  0", "SECTION", "  2", "ENTITIES", "  0"}));
        const std::vector<std::string> coda(r.end() - 3, r.end());
        EXPECT_EQ(coda, (std::vector<std::string>{"ENDSEC", "  0", "EOF"}));
        std::vector<entita> e;
        std::size_t i = 5;
        while (i < r.size() - 3) {
            entita n;
            n.tipo = r[i++];
            while (i + 1 < r.size() && r[i] != "  0") {
                n.gruppi.emplace_back(r[i], r[i + 1]);
                i += 2;
            }
            EXPECT_EQ(r[i], "  0");
            ++i;
            e.push_back(n);
        }
        return e;
    }

    test::ui_registrata ui_;
};

TEST_F(PsicroGrafica, AssiArrotondatiAiPassi) {
    test::dispositivo_registrato tela(1024, 768);
    tela_grafica = &tela;
    dispositivo_grafica = 0;
    prepara_dispositivo_grafica();
    EXPECT_EQ(larghezza_area, 1014);
    EXPECT_EQ(altezza_area, 688);
    ASSERT_TRUE(assi_grafica("tbs", "X[g/kg]", 15, -5, 0, 50, 30));
    EXPECT_EQ(x_min_grafica, -10);
    EXPECT_EQ(x_max_grafica, 55);
    EXPECT_EQ(passo_x_grafica, 5);
    EXPECT_EQ(y_min_grafica, 0);
    EXPECT_EQ(y_max_grafica, 32.5);
    EXPECT_EQ(passo_y_grafica, 2.5);
    EXPECT_EQ(origine_x_grafica, 54);
    EXPECT_EQ(origine_y_grafica, 24);
    EXPECT_DOUBLE_EQ(scala_x_grafica, (1014 - 54) / 65.0);
    EXPECT_TRUE(modo_mondo);
    // equal ends: half and one and a half times the value, then rounded
    ASSERT_TRUE(assi_grafica("a", "b", 15, 0, 10, 1, 10));
    EXPECT_EQ(y_min_grafica, 5);
    EXPECT_EQ(y_max_grafica, 16);
    // an axis from 0 to 0 has nothing to draw, and the chart says which axis
    EXPECT_FALSE(assi_grafica("a", "b", 15, 0, 0, 1, 0));
    EXPECT_FALSE(controlla_assi_grafica("tbs", "X[g/kg]", -5, 0, 50, 0));
    EXPECT_EQ(ui_->messaggi("errore"),
              std::vector<std::string>{"grafico non disegnabile: l'asse X[g/kg] va da 0.00 a 0.00"});
    tela_grafica = nullptr;
}

TEST_F(PsicroGrafica, EtichetteDegliAssi) {
    const std::map<std::pair<double, double>, std::string> casi = {
        {{0, 2.5}, "0"},           {{10, 5}, "10"},        {{7.5, 0.5}, "7.5"},
        {{-1.5, 0.5}, "-1.5"},     {{0.25, 0.25}, "0.25"}, {{0.05, 0.05}, "0.05"},
        {{0.002, 0.001}, "0.002"}, {{2.5, 2.5}, "2.5"},    {{-7.5, 2.5}, "-7.5"},
    };
    for (const auto& [c, atteso] : casi)
        EXPECT_EQ(etichetta_asse_grafica(c.first, c.second), atteso) << c.first;
}

TEST_F(PsicroGrafica, FunzioneCampionataEColori) {
    test::dispositivo_registrato tela(1024, 768);
    tela_grafica = &tela;
    dispositivo_grafica = 0;
    prepara_dispositivo_grafica();
    ASSERT_TRUE(assi_grafica("x", "y", 15, 0, 0, 30, 30));
    tela.chiamate.clear();
    traccia_funzione_grafica([](double) { return 10.0; }, 1, 0, 30);
    auto conta = [&](const std::string& inizio) {
        return std::count_if(tela.chiamate.begin(), tela.chiamate.end(),
                             [&](const std::string& c) { return c.rfind(inizio, 0) == 0; });
    };
    EXPECT_EQ(conta("sposta"), 1);
    EXPECT_EQ(conta("linea"), 199);
    EXPECT_EQ(tela.chiamate.front(), "penna #0000FF 3 0");
    // samples above the top break the line
    tela.chiamate.clear();
    traccia_funzione_grafica([](double x) { return x > 10 && x < 20 ? 100.0 : 5.0; }, 1, 0, 30);
    EXPECT_EQ(conta("sposta"), 2);
    // colour 15 (and any unknown code) keeps the colour on the window
    tela.chiamate.clear();
    imposta_colore_grafica(4);
    imposta_colore_grafica(15);
    imposta_colore_grafica(9);
    EXPECT_EQ(conta("penna"), 1);
    EXPECT_EQ(colore_grafica, 9);
    tela_grafica = nullptr;
}

TEST_F(PsicroGrafica, DiagrammaDelPuntoEDInverno) {
    processo(4, 0, {"20", "50"});
    test::dispositivo_registrato tela(1024, 768);
    disegna_su_finestra_grafica(tela);
    // 2 C beyond the dew point and the point, 2 g/kg beyond the point and the wet-bulb point
    const double bulbo = temperatura_bulbo_umido(20, umidita_specifica(20, 50));
    EXPECT_LE(x_min_grafica, *temperatura_rugiada(20, 50) - 2);
    EXPECT_GE(x_max_grafica, 22);
    EXPECT_LE(y_min_grafica, umidita_specifica(20, 50) - 2);
    EXPECT_GE(y_max_grafica, umidita_saturazione(bulbo) + 2);
    EXPECT_EQ(dispositivo_grafica, 0);
    EXPECT_EQ(tela_grafica, nullptr);
    for (const std::string etichetta : {" P", " R", " BU"})
        EXPECT_TRUE(std::any_of(tela.chiamate.begin(), tela.chiamate.end(), [&](const std::string& c) {
            return c.size() > etichetta.size() && c.rfind("testo ", 0) == 0 &&
                   c.compare(c.size() - etichetta.size(), etichetta.size(), etichetta) == 0;
        })) << etichetta;

    // the winter chart is sized on its points, with room for their labels
    processo(7, 6, {"21", "50", "-5", "90", "0.2", "5000", "500", "0", "39", "65"});
    test::dispositivo_registrato inverno(1024, 768);
    disegna_su_finestra_grafica(inverno);
    EXPECT_LE(x_min_grafica, -5);
    EXPECT_GE(x_max_grafica, 41);
    EXPECT_EQ(y_min_grafica, 0);
    EXPECT_GE(y_max_grafica, punti_grafico_psicro[6].x_punto + 1);
    // every chart: the curves of 10 .. 100 % each with its label, the enthalpy lines with
    // their values and the unit once
    auto con_testo = [&](const std::string& fine) {
        return std::count_if(inverno.chiamate.begin(), inverno.chiamate.end(), [&](const std::string& c) {
            return c.rfind("testo ", 0) == 0 && c.size() > fine.size() &&
                   c.compare(c.size() - fine.size(), fine.size(), fine) == 0;
        });
    };
    for (int phi = 10; phi <= 100; phi += 10) EXPECT_EQ(con_testo(" " + std::to_string(phi) + "%"), 1) << phi;
    EXPECT_EQ(con_testo(" kJ/kg"), 1);
    for (const char* h : {" 15", " 20", " 25", " 30"}) EXPECT_EQ(con_testo(h), 1) << h;
    const auto grigie = std::count(inverno.chiamate.begin(), inverno.chiamate.end(), "penna #808080 3 0");
    EXPECT_GE(grigie, 10);
}

TEST_F(PsicroGrafica, DxfDellaMiscelazione) {
    test::cartella_temporanea cartella;
    miscelazione();
    const auto file = cartella / "miscela.dxf";
    ui_->testi.push_back(file.string());
    faidxf();
    ASSERT_TRUE(std::filesystem::exists(file)) << "a name ending in .dxf is kept";
    const std::vector<entita> e = entita_dxf(righe_file(file));
    ASSERT_FALSE(e.empty());
    // handles from 1, layer 0, colour index lines of five blanks and a digit
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].gruppi[0], (std::pair<std::string, std::string>{"  8", "0"}));
        EXPECT_EQ(e[i].gruppi[1].first, " 62");
        EXPECT_EQ(e[i].gruppi[1].second.substr(0, 5), "     ");
        EXPECT_EQ(e[i].gruppi[2], (std::pair<std::string, std::string>("  5", std::to_string(i + 1))));
    }
    // the first entity is the x axis on the 500 x 300 area, origin 9 and 4 characters of 8
    const entita& asse = e.front();
    EXPECT_EQ(asse.tipo, "LINE");
    EXPECT_EQ(asse.gruppi[1].second, "     7");
    const std::vector<std::pair<std::string, std::string>> asse_atteso = {
        {"  8", "0"},   {" 62", "     7"}, {"  5", "1"},     {" 10", "72.00"}, {" 20", "32.00"},
        {" 30", "0.0"}, {" 11", "500.00"}, {" 21", "32.00"}, {" 31", "0.0"},
    };
    EXPECT_EQ(asse.gruppi, asse_atteso);

    // the three points: label and circle, E in red, A and M in black, where the chart's
    // world-to-device rule puts them
    const double sx = (500 - 72) / 65.0, sy = (300 - 32) / 32.5;
    const double xE = umidita_specifica(27, 50);
    std::vector<const entita*> testi_punti;
    for (const entita& n : e)
        if (n.tipo == "TEXT" &&
            (n.valore("  1") == " E" || n.valore("  1") == " A" || n.valore("  1") == " M"))
            testi_punti.push_back(&n);
    ASSERT_EQ(testi_punti.size(), 3u);
    EXPECT_EQ(testi_punti[0]->valore("  1"), " E");
    EXPECT_EQ(testi_punti[0]->valore(" 62"), "     1");
    EXPECT_EQ(testi_punti[0]->valore(" 10"), togli_spazi(str_reale((27 + 10) * sx + 72, 7, 2)));
    EXPECT_EQ(testi_punti[0]->valore(" 20"), togli_spazi(str_reale(xE * sy + 32, 7, 2)));
    EXPECT_EQ(testi_punti[0]->valore(" 40"), " 8.0");
    EXPECT_EQ(testi_punti[1]->valore(" 62"), "     7");
    const auto cerchi = std::count_if(e.begin(), e.end(), [](const entita& n) { return n.tipo == "CIRCLE"; });
    EXPECT_EQ(cerchi, 3);
    for (const entita& n : e) {
        if (n.tipo == "CIRCLE") {
            EXPECT_EQ(n.valore(" 40"), togli_spazi(str_reale(0.2 * sx, 7, 2)));
        }
    }
    // the axis labels and titles outside the plot area: 6 x labels (the one near the title
    // left out), 7 y labels; inside it the three points, the ten curve labels and the values
    // of the enthalpy lines (10 kJ/kg apart)
    auto dentro = [](const entita& n) {
        return n.tipo == "TEXT" && std::stod(n.valore(" 10")) > 72 && std::stod(n.valore(" 20")) > 32;
    };
    const auto testi = std::count_if(e.begin(), e.end(), [](const entita& n) { return n.tipo == "TEXT"; });
    const auto interni = std::count_if(e.begin(), e.end(), dentro);
    EXPECT_EQ(testi - interni, 6 + 1 + 7 + 1);
    const auto curve = std::count_if(e.begin(), e.end(), [](const entita& n) {
        return n.tipo == "TEXT" && n.valore("  1").back() == '%';
    });
    EXPECT_EQ(curve, 10);
    for (const entita& n : e) {
        const std::string t = n.valore("  1");
        if (dentro(n) && t.back() != '%' && t != " E" && t != " A" && t != " M") {
            EXPECT_EQ(static_cast<long>(std::round(std::stod(t))) % 10, 0) << t;
        }
    }
    EXPECT_GE(interni - 3 - curve, 12);
    // the segments: E-A in green, then again in black
    const auto verdi = std::count_if(
        e.begin(), e.end(), [](const entita& n) { return n.tipo == "LINE" && n.valore(" 62") == "     3"; });
    EXPECT_EQ(verdi, 1);

    // a second export gives the same file; other names get .DXF
    ui_->testi.push_back((cartella / "seconda").string());
    faidxf();
    EXPECT_EQ(contenuto(cartella / "seconda.DXF"), contenuto(file));
    ui_->testi.push_back((cartella / "terza.DxF").string());
    faidxf();
    EXPECT_TRUE(std::filesystem::exists(cartella / "terza.DxF"));
    EXPECT_EQ(dispositivo_grafica, 0);
}

TEST_F(PsicroGrafica, DxfAnnullatoOSuDiscoNonScrivibile) {
    test::cartella_temporanea cartella;
    miscelazione();
    ui_->testi.push_back(std::nullopt);
    faidxf();
    EXPECT_TRUE(std::filesystem::is_empty(cartella.percorso()));
    ui_->testi.push_back((cartella / "manca" / "grafico.dxf").string());
    faidxf();
    EXPECT_EQ(ui_->messaggi("errore"), std::vector<std::string>{"ERRORE DI I/O su disco!"});
    EXPECT_FALSE(std::filesystem::exists(cartella / "manca"));
    EXPECT_EQ(dispositivo_grafica, 0);
}

TEST_F(PsicroGrafica, SegmentiDelCicloInvernale) {
    test::cartella_temporanea cartella;
    // with the post-heating: the room line in red from A to the supply point I
    processo(7, 6, {"21", "50", "-5", "90", "0.2", "5000", "500", "0", "39", "65"});
    scrivi_dxf_grafica((cartella / "inverno.dxf").string());
    auto e = entita_dxf(righe_file(cartella / "inverno.dxf"));
    const auto rosse = std::count_if(
        e.begin(), e.end(), [](const entita& n) { return n.tipo == "LINE" && n.valore(" 62") == "     1"; });
    EXPECT_EQ(rosse, 1);
    // without it the empty entries are joined to nothing
    processo(7, 6, {"21", "50", "-5", "90", "0.2", "5000", "500", "0", "-3", "65"});
    scrivi_dxf_grafica((cartella / "inverno2.dxf").string());
    e = entita_dxf(righe_file(cartella / "inverno2.dxf"));
    const auto colorate = std::count_if(e.begin(), e.end(), [](const entita& n) {
        return n.tipo == "LINE" && (n.valore(" 62") == "     1" || n.valore(" 62") == "     3");
    });
    EXPECT_EQ(colorate, 0);
}

}  // namespace
