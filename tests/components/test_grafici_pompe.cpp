// The pump and fan charts drawn on the recording device: titles, the curves in their
// pens, the working points, the system curves of a fire network and the NPSH line; and the
// launchers of the chart window with the painters installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "ambiente_pompe.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "cad/supercad.h"
#include "calc/driver/casi_calcolo.h"
#include "support/dispositivo_registrato.h"
#include "support/finestre_registrate.h"

using namespace idraven;

namespace {

// A line drawn with one pen: its colour and device points.
struct tratto {
    std::string colore;
    std::vector<std::pair<int, int>> punti;
};

class GraficiPompe : public test::AmbientePompe {
protected:
    test::finestre_registrate finestre_;
    test::dispositivo_registrato finestra{1280, 1024};

    void SetUp() override {
        AmbientePompe::SetUp();
        tela_finestra_grafico = &finestra;
        dispositivo_disegno = 2;
        spessore_penna_grafico = 2;
        colore_penna_grafico = 0;
        passi_funzione = 25;
        num_percorsi = 0;
        num_punti_lavoro = 0;
        caso_calcolo = 3;
        finestre_.grafico = [] { ridisegna_grafico(); };
    }
    void TearDown() override {
        procedura_grafico = nullptr;
        oggetto_grafico = oggetto_grafico2 = posizione_pompa_grafico = 0;
        grafico_pompa_da_archivio = 0;
        tela_finestra_grafico = nullptr;
        dispositivo_disegno = 0;
        num_punti_lavoro = 0;
        caso_calcolo = 3;
        rami[1] = tramo{};
        punto_richiesto_pompa = {};
        AmbientePompe::TearDown();
    }

    // H = 30 - 0.01 Q^2 between 5 and 50 m3/h, efficiency 3 Q - 0.045 Q^2 (50 % at 33.3),
    // NPSH 1 + 0.001 Q^2, as pump 1.
    static void pompa_completa() {
        tpompa p = pompa_quadratica(5, 50);
        p.nome = "ARGINE 65-160";
        p.con_rendimento = 1;
        p.con_npsh = 1;
        p.rendimento[2] = 3;
        p.rendimento[3] = -0.045;
        p.npsh[1] = 1;
        p.npsh[3] = 0.001;
        una_pompa(p);
    }

    // The polylines of the recording: a move starts one, lines extend it.
    std::vector<tratto> tratti() const {
        std::vector<tratto> r;
        std::string colore = "#000000";
        for (const auto& c : finestra.chiamate) {
            if (c.rfind("penna ", 0) == 0) colore = c.substr(6, 7);
            int x, y;
            if (std::sscanf(c.c_str(), "sposta %d,%d", &x, &y) == 2) r.push_back({colore, {{x, y}}});
            if (std::sscanf(c.c_str(), "linea %d,%d", &x, &y) == 2 && !r.empty())
                r.back().punti.push_back({x, y});
        }
        return r;
    }
    // The sampled curves of one colour (lines of at least 5 points: axes, ticks and
    // segments have 2).
    std::vector<tratto> curve(const std::string& colore) const {
        std::vector<tratto> r;
        for (const auto& t : tratti())
            if (t.colore == colore && t.punti.size() >= 5) r.push_back(t);
        return r;
    }
    std::vector<std::string> testi() const {
        std::vector<std::string> r;
        for (const auto& c : finestra.chiamate)
            if (c.rfind("testo ", 0) == 0) r.push_back(c.substr(c.find(' ', 6) + 1));
        return r;
    }
    bool scritto(const std::string& testo) const {
        for (const auto& t : testi())
            if (t.find(testo) != std::string::npos) return true;
        return false;
    }
    // Circle markers in the plot area (the legend's stand in the band above it, 5 c = 65
    // pixels high).
    int cerchi() const {
        int n = 0;
        for (const auto& c : finestra.chiamate) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (std::sscanf(c.c_str(), "ellisse %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4 && y1 > 65) ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(GraficiPompe, PompaDellArchivio) {
    pompa_completa();
    mostra_grafico_pompa(1, 0, 1);
    EXPECT_EQ(didascalia_grafico, "GRAFICO POMPA");
    EXPECT_EQ(numero_assi_y, 3);
    EXPECT_TRUE(scritto("ARGINE 65-160 cod.1: prevalenza, rendimento e NPSH"));
    EXPECT_TRUE(scritto("REND %"));
    EXPECT_TRUE(scritto("NPSH[m]"));
    // the head in black, falling from left to right across the whole range (26 samples)
    const auto prevalenza = curve("#000000");
    ASSERT_EQ(prevalenza.size(), 1u);
    ASSERT_EQ(prevalenza[0].punti.size(), 26u);
    for (std::size_t i = 1; i < 26; ++i) {
        EXPECT_GT(prevalenza[0].punti[i].first, prevalenza[0].punti[i - 1].first);
        EXPECT_GT(prevalenza[0].punti[i].second, prevalenza[0].punti[i - 1].second);  // y grows down
    }
    // efficiency in red, NPSH in blue; no working point on an archive chart
    EXPECT_EQ(curve("#FF0000").size(), 1u);
    ASSERT_EQ(curve("#0000FF").size(), 1u);
    EXPECT_EQ(cerchi(), 0);
    // the NPSH rises with the flow
    const auto npsh = curve("#0000FF")[0].punti;
    EXPECT_LT(npsh.back().second, npsh.front().second);
}

// The efficiency axis runs from 30 to 80 % unless the curve lies outside: a circulator
// working at 13.75 to 25 % gets an axis down to 10 %, its whole curve drawn (26 samples);
// a pump at 46 to 70 % keeps 30 to 80 (85 after rounding to the step of 5).
TEST_F(GraficiPompe, AsseDelRendimentoAllargatoAllaCurva) {
    struct caso {
        const char* nome;
        double qmin, qmax;
        double r1, r2, r3;  // efficiency r1 + r2 Q + r3 Q^2
        double basso, alto;
    };
    for (caso c : {caso{"circolatore", 0.5, 3, 5, 20, -5, 10, 85}, {"pompa", 20, 80, 30, 1, -0.01, 30, 85}}) {
        tpompa p = pompa_quadratica(c.qmin, c.qmax);
        p.nome = c.nome;
        p.con_rendimento = 1;
        p.rendimento[1] = c.r1;
        p.rendimento[2] = c.r2;
        p.rendimento[3] = c.r3;
        una_pompa(p);
        finestra.chiamate.clear();
        mostra_grafico_pompa(1, 0, 1);
        EXPECT_EQ(area_grafico.titolo_y.str(), "REND %");
        EXPECT_EQ(area_grafico.ymin, c.basso) << c.nome;
        EXPECT_EQ(area_grafico.ymax, c.alto) << c.nome;
        const auto rendimento = curve("#FF0000");
        ASSERT_EQ(rendimento.size(), 1u) << c.nome;
        EXPECT_EQ(rendimento[0].punti.size(), 26u) << c.nome;
    }
}

TEST_F(GraficiPompe, NienteSenzaCodice) {
    pompa_completa();
    oggetto_grafico = 0;
    prepara_dispositivo_grafico();
    finestra.chiamate.clear();
    disegna_grafico_pompa();
    EXPECT_TRUE(finestra.chiamate.empty());
}

TEST_F(GraficiPompe, PompaDiRetePuntoDiLavoroEVelocita) {
    pompa_completa();
    dati_generali.tipo_rete = 3;
    dati_generali.codici_pompe[2] = 1;
    dati_generali.rami_pompe[2] = 1;
    dati_generali.velocita_pompe[2] = 80;
    num_rami = 1;
    rami[1].portata = -20;  // the magnitude is the working flow
    mostra_grafico_pompa(1, 1, 0);
    EXPECT_EQ(posizione_pompa_grafico, 2);
    EXPECT_EQ(pompa_in_calcolo, 2);
    EXPECT_TRUE(scritto("ARGINE 65-160 cod.1 giri%= 80: prevalenza, rendimento e NPSH"));
    // markers on the head, the efficiency and the NPSH curves
    EXPECT_EQ(cerchi(), 3);
    ASSERT_EQ(curve("#000000").size(), 1u);
}

// A heating pump at its working point (20 m3/h, 26 m) with the duty the network asks (12
// m3/h, 24 m): a light grid under the curves, the duty as a green diamond at its place on
// the head scale, and a legend naming each curve and point with its values.
TEST_F(GraficiPompe, PuntoRichiestoGrigliaELegenda) {
    pompa_completa();
    dati_generali.tipo_rete = 3;
    dati_generali.codici_pompe[1] = 1;
    dati_generali.rami_pompe[1] = 1;
    num_rami = 1;
    rami[1].portata = 20;
    punto_richiesto_pompa = {1, 12, 24};
    mostra_grafico_pompa(1, 1, 0);
    for (const char* voce : {"prevalenza [mH2O]", "rendimento [%]", "NPSH pompa [m]",
                             "punto richiesto Q=12 mc/h H=24 m", "punto di lavoro Q=20 mc/h H=26 m"})
        EXPECT_TRUE(scritto(voce)) << voce;
    // Head axis: Q 5..50 -> 5..52.5 by 2.5; H 5..29.75 (the duty inside) x 0.95 / 1.05 ->
    // 2.5..32.5 by 2.5. Three y axes: x0 = 18 c = 234, vw = 1203, sx = 969 / 47.5 = 20.4;
    // y0 = 123, cima = 910 - 5.4 c - 2 rows of the axes' titles (16 + 0.3 c) = 800, sy =
    // 677 / 30. The duty at x = 234 + 7 x 20.4 = 376.8, y = 910 - (123 + 21.5 x 22.5667) =
    // 301.8; the diamond round(1280 / 120) = 11 to a corner.
    const std::string rombo = "poligono 377,291 388,302 377,313 366,302";
    const auto& c = finestra.chiamate;
    const auto dove = std::find(c.begin(), c.end(), rombo);
    ASSERT_NE(dove, c.end());
    auto penna = std::find_if(std::make_reverse_iterator(dove), c.rend(),
                              [](const std::string& s) { return s.rfind("penna ", 0) == 0; });
    ASSERT_NE(penna, c.rend());
    EXPECT_EQ(*penna, "penna #008000 2 0");
    // the legend's diamond, the only other polygon of four corners, in the band above the
    // plot (the arrowheads have three)
    std::vector<std::string> rombi;
    for (const auto& s : c)
        if (s.rfind("poligono", 0) == 0 && std::count(s.begin(), s.end(), ',') == 4) rombi.push_back(s);
    ASSERT_EQ(rombi.size(), 2u);
    int xl = 0, yl = 0;
    ASSERT_EQ(std::sscanf(rombi[1].c_str(), "poligono %d,%d", &xl, &yl), 2);
    EXPECT_LT(yl, 65);
    // the grid: silver hairlines within the plot area, drawn before the head curve
    int griglia = 0;
    for (const auto& t : tratti())
        if (t.colore == "#C0C0C0") {
            ++griglia;
            for (const auto& [x, y] : t.punti) {
                EXPECT_TRUE(x >= 234 && x <= 1203) << x;
                EXPECT_TRUE(y >= 65 && y <= 787) << y;
            }
        }
    EXPECT_EQ(griglia, 19 + 12);  // x ticks 1..19, y ticks 1..12
    EXPECT_EQ(test::fuori_dal_disegno(finestra), std::vector<std::string>{});
    // the working point marked on the head curve as before
    EXPECT_EQ(cerchi(), 3);

    // no duty for another branch, nor in a network kind without the critical-circuit exam
    punto_richiesto_pompa.ramo = 2;
    finestra.chiamate.clear();
    mostra_grafico_pompa(1, 1, 0);
    EXPECT_FALSE(scritto("punto richiesto"));
    punto_richiesto_pompa.ramo = 1;
    dati_generali.tipo_rete = 7;
    finestra.chiamate.clear();
    mostra_grafico_pompa(1, 1, 0);
    EXPECT_FALSE(scritto("punto richiesto"));
    EXPECT_TRUE(scritto("punto di lavoro Q=20 mc/h H=26 m"));
}

// A network pump lifting gas oil (835 kg/m3): its heads are metres of the liquid, charted in
// metres of water column as its report shows them: at 20 m3/h 26 m of gas oil, 0.835 x 26 =
// 21.71 mH2O; the same pump read from the archive keeps the catalogue's 26 m.
TEST_F(GraficiPompe, PompaDiReteInColonnaDAcqua) {
    pompa_completa();
    dati_generali.tipo_rete = 7;
    densita = 835;
    viscosita = 5.5;
    dati_generali.codici_pompe[1] = 1;
    dati_generali.rami_pompe[1] = 1;
    num_rami = 1;
    rami[1].portata = 20;
    mostra_grafico_pompa(1, 1, 0);
    const bool in_colonna = scritto("punto di lavoro Q=20 mc/h H=21.71 m");
    densita = 0;
    viscosita = 0;
    EXPECT_TRUE(in_colonna);
    EXPECT_TRUE(scritto("prevalenza [mH2O]"));
}

TEST_F(GraficiPompe, AntincendioDueCasiCurveImpiantoENpshDisponibile) {
    pompa_completa();
    dati_generali.tipo_rete = 8;
    dati_generali.codici_pompe[1] = 1;
    dati_generali.rami_pompe[1] = 4;
    caso_calcolo = 4;
    num_punti_lavoro = 2;
    punti_lavoro_q[1] = 500;  // L/min: 30 m3/h
    punti_lavoro_q[2] = 250;  // 15 m3/h
    npsh_disponibile = 6 * 9810.0;
    num_percorsi = 2;
    percorsi[1].quota_iniziale = 4;
    percorsi[2].quota_iniziale = 9;
    mostra_grafico_pompa(1, 4, 0);
    EXPECT_DOUBLE_EQ(curva_impianto_h0, 9);  // the highest initial head of the paths
    // the system curve of the second case passes through its working point
    EXPECT_DOUBLE_EQ(curva_impianto_q, 15);
    EXPECT_DOUBLE_EQ(curva_impianto_h, 30 - 0.01 * 225);
    EXPECT_TRUE(scritto("=+favoriti"));
    EXPECT_TRUE(scritto("=-favoriti"));
    EXPECT_TRUE(scritto("punti Npsh di lavoro pompa"));
    EXPECT_TRUE(scritto("NPSHa"));
    // the legend names both working points with their values and both system curves
    for (const char* voce : {"punto di lavoro +favoriti Q=30 mc/h H=21 m", "curva impianto +favoriti",
                             "punto di lavoro -favoriti Q=15 mc/h H=27.75 m", "curva impianto -favoriti"})
        EXPECT_TRUE(scritto(voce)) << voce;
    EXPECT_EQ(test::fuori_dal_disegno(finestra), std::vector<std::string>{});
    // head and efficiency points of both cases, NPSH points of both
    EXPECT_EQ(cerchi(), 6);
    // system curves: one blue for the most favoured case, one red for the least
    EXPECT_EQ(curve("#0000FF").size(), 2u);  // system curve and NPSH curve
    EXPECT_EQ(curve("#FF0000").size(), 2u);  // system curve and efficiency curve
    percorsi[1] = tpercorso{};
    percorsi[2] = tpercorso{};
}

TEST_F(GraficiPompe, VentilatoreDArchivioEDiRete) {
    tventilatore v;
    v.nome = "Cassonetto centrifugo";
    v.pressione[1] = 800;
    v.pressione[3] = -0.0001;
    v.qmin = 500;
    v.qmax = 2500;
    ventilatori[3] = v;
    num_ventilatori = 3;
    mostra_grafico_ventilatore_archivio(3);
    EXPECT_EQ(didascalia_grafico, "VENTILATORE:Cassonetto centrifugo");
    EXPECT_EQ(numero_assi_y, 1);
    EXPECT_TRUE(scritto("Cassonetto centrifugo cod:PREV"));  // name and code cut to 25
    EXPECT_EQ(curve("#000000").size(), 1u);
    EXPECT_EQ(cerchi(), 0);

    // a network fan with an efficiency curve, its branch at 1500 m3/h
    ventilatori[3].rendimento[1] = 20;
    ventilatori[3].rendimento[2] = 0.04;  // 80 % at 1500
    ventilatori[3].scala_rendimento = 70;
    dati_generali.tipo_rete = 10;
    num_rami = 1;
    rami[1].portata = 1500;
    finestra.chiamate.clear();
    mostra_grafico_ventilatore(3, 1);
    EXPECT_EQ(didascalia_grafico, "GRAFICO VENTILATORE");
    EXPECT_EQ(numero_assi_y, 2);
    EXPECT_TRUE(scritto("Cassonetto centrifugo cod: Prev e rend% Q[mc/h]=  1500 H[Pa] 575.0 R%=  80.0"));
    EXPECT_EQ(curve("#FF0000").size(), 1u);  // efficiency, its axis high enough for 80 %
    EXPECT_EQ(cerchi(), 2);
    // drawn against its branch: marked at the negative flow, no efficiency point
    rami[1].portata = -600;
    finestra.chiamate.clear();
    mostra_grafico_ventilatore(3, 1);
    EXPECT_EQ(cerchi(), 0);  // outside the drawable window: no circle
    EXPECT_FALSE(scritto("R%="));
}
