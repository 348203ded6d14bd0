// The charts of outlets, valves, lockshield valves and fan-coils drawn on the recording
// device: titles and axes, the curves traced where their laws put them, the marked points,
// the two windows of the lockshield chart, and the same picture on the printer page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/schermo.h"
#include "cad/supercad.h"
#include "components/parametri_scelta.h"
#include "stato_utenze.h"
#include "support/dispositivo_registrato.h"
#include "support/finestre_registrate.h"

using namespace idraven;

namespace {

class GraficiUtenze : public test::StatoUtenze {
protected:
    test::finestre_registrate finestre_;
    test::dispositivo_registrato finestra{1280, 1024};
    test::dispositivo_registrato stampante{3508, 2480};
    std::vector<std::string> mostrate;              // the caption each time the window is shown
    std::vector<std::vector<std::string>> disegni;  // the window's calls at each showing

    void SetUp() override {
        StatoUtenze::SetUp();
        crea_erogatori();
        tela_finestra_grafico = &finestra;
        tela_stampante_grafico = &stampante;
        dispositivo_disegno = 2;
        spessore_penna_grafico = 2;
        colore_penna_grafico = 0;
        procedura_grafico = nullptr;
        didascalia_grafico = "GRAFICO";
        ora_domanda = 0;
        finestre_.grafico = [this] {
            finestra.chiamate.clear();
            ridisegna_grafico();
            mostrate.push_back(didascalia_grafico);
            disegni.push_back(finestra.chiamate);
        };
    }
    void TearDown() override {
        procedura_grafico = nullptr;
        tela_finestra_grafico = nullptr;
        tela_stampante_grafico = nullptr;
        dispositivo_disegno = 0;
        indice_scelto = 0;
        grafico_da_archivio = 0;
        didascalia_grafico = "GRAFICO";
        StatoUtenze::TearDown();
    }

    void disegna(void (*pittore)()) {
        procedura_grafico = pittore;
        mostra_finestra_grafico();
    }
    static bool contiene(const std::vector<std::string>& chiamate, const std::string& c) {
        for (const auto& x : chiamate)
            if (x == c) return true;
        return false;
    }
    static std::vector<std::string> con(const std::vector<std::string>& chiamate,
                                        const std::string& prefisso) {
        std::vector<std::string> r;
        for (const auto& c : chiamate)
            if (c.rfind(prefisso, 0) == 0) r.push_back(c);
        return r;
    }
    // The texts written, without their position.
    static std::vector<std::string> testi(const std::vector<std::string>& chiamate) {
        std::vector<std::string> r;
        for (const auto& c : con(chiamate, "testo ")) r.push_back(c.substr(c.find(' ', 6) + 1));
        return r;
    }
    static bool ha_testo(const std::vector<std::string>& chiamate, const std::string& t) {
        for (const auto& x : testi(chiamate))
            if (x == t) return true;
        return false;
    }
    // The world points of the lines drawn with a pen colour, under the mapping in force;
    // only those after the last time the pen took that colour when `ultimo_tratto`.
    static std::vector<std::pair<double, double>> punti_con_penna(const std::vector<std::string>& chiamate,
                                                                  const std::string& penna,
                                                                  bool ultimo_tratto = true) {
        std::vector<std::pair<double, double>> r;
        bool attiva = false;
        const tarea_grafico& a = area_grafico;
        for (const auto& c : chiamate) {
            if (c.rfind("penna ", 0) == 0) {
                const bool prima = attiva;
                attiva = c.rfind("penna " + penna, 0) == 0;
                if (attiva && !prima && ultimo_tratto) r.clear();
            }
            int px = 0, py = 0;
            if (attiva && (std::sscanf(c.c_str(), "linea %d,%d", &px, &py) == 2 ||
                           std::sscanf(c.c_str(), "sposta %d,%d", &px, &py) == 2))
                r.push_back({a.xmin + (px - a.x0) / a.sx, a.ymin + (a.vh - py - a.y0) / a.sy});
        }
        return r;
    }
};

}  // namespace

TEST_F(GraficiUtenze, IdranteCurvaEPuntoNominale) {
    idranti[3].des = "Sprinkler K80";
    idranti[3].qnom = 80;
    idranti[3].k = 80;
    indice_scelto = 3;
    disegna(disegna_grafico_idrante);
    const auto& c = disegni.back();
    EXPECT_TRUE(ha_testo(c, " Sprinkler K80 cod=  3"));
    EXPECT_TRUE(ha_testo(c, " Q[L/min]"));
    EXPECT_TRUE(ha_testo(c, " P[mH20]"));
    // the blue curve is (q / 80)^2 bar in m of water, from 40 to 120 L/min
    const auto curva = punti_con_penna(c, "#0000FF");
    ASSERT_GE(curva.size(), 20u);
    const double un_pixel_y = 1 / area_grafico.sy, un_pixel_x = 1 / area_grafico.sx;
    EXPECT_NEAR(curva.front().first, 40, un_pixel_x);
    for (const auto& [q, h] : curva)  // within a pixel each way, the slope being 2 q / 6400 x 10.19 m
        EXPECT_NEAR(h, std::pow(q / 80, 2) * 100000 / 9810, un_pixel_y + un_pixel_x * q / 3200 * 10.2) << q;
    EXPECT_NEAR(curva.back().first, 120, un_pixel_x);
    // the nominal point: a red circle at 80 L/min, 10.19 m, and its label beside it
    const punto_grafico p = punto_dispositivo(80, 100000 / 9810.0);
    const int r = 8;  // 1280 / 160
    EXPECT_TRUE(contiene(c, "ellisse " + std::to_string(p.x - r) + "," + std::to_string(p.y - r) + " " +
                                std::to_string(p.x + r) + "," + std::to_string(p.y + r)));
    const punto_grafico e = punto_dispositivo(82, 100000 / 9810.0);
    EXPECT_TRUE(contiene(c, "testo " + std::to_string(e.x) + "," + std::to_string(e.y) + "  Punto nominale"));
}

TEST_F(GraficiUtenze, UtenzaGenericaInMetriCubiOra) {
    generici[2].des = "Vasca da bagno";
    generici[2].qnom = 0.72;
    generici[2].k = 1.2;
    indice_scelto = 2;
    disegna(disegna_grafico_generico);
    const auto& c = disegni.back();
    EXPECT_TRUE(ha_testo(c, " Vasca da bagno cod=  2"));
    EXPECT_TRUE(ha_testo(c, " Q[mc/h]"));
    const auto curva = punti_con_penna(c, "#0000FF");
    const auto& ultimo = curva.back();
    EXPECT_NEAR(ultimo.first, 1.08, 0.01);
    EXPECT_NEAR(ultimo.second, std::pow(1.08 / 1.2, 2) * 100000 / 9810, 0.05);

    // nothing chosen: nothing drawn
    indice_scelto = 0;
    disegna(disegna_grafico_generico);
    EXPECT_TRUE(testi(disegni.back()).empty());
}

TEST_F(GraficiUtenze, IrrigatorePressioneERaggio) {
    tirrigatore& e = irrigatori[1];
    e.des = "Irrigatore dinamico 3/4";
    e.qnom = 1.2;
    e.aq = 2.5;
    e.bq = 2;
    e.al = 4;
    e.bl = 0.5;
    const double q[] = {0.8, 1.2, 1.6};
    for (int j = 1; j <= 3; ++j) {
        e.q[j] = q[j - 1];
        e.p[j] = 2.5 * q[j - 1] * q[j - 1];
        e.r[j] = 4 * std::sqrt(q[j - 1]);
    }
    indice_scelto = 1;
    grafico_da_archivio = 0;  // from the input form: the measured points too
    disegna(disegna_grafico_irrigatore);
    const auto& c = disegni.back();
    EXPECT_TRUE(ha_testo(c, " Irrigatore dinamico 3/4  pressione raggio"));
    EXPECT_TRUE(ha_testo(c, " P[bar]"));
    EXPECT_TRUE(ha_testo(c, " raggio[m]"));
    // the throw curve in red under the radius axis: 4 sqrt(q) from 0 (the empty fourth
    // measure) to 1.6 m3/h
    const auto raggi = punti_con_penna(c, "#FF0000");
    ASSERT_GE(raggi.size(), 20u);
    for (const auto& [x, y] : raggi)
        if (x > 0.05) {
            EXPECT_NEAR(y, 4 * std::sqrt(x), 0.05) << x;
        }
    // three pressures and three radii marked
    EXPECT_EQ(con(c, "ellisse").size(), 6u);
    const punto_grafico p = punto_dispositivo(1.2, 4 * std::sqrt(1.2));
    EXPECT_TRUE(contiene(c, "ellisse " + std::to_string(p.x - 8) + "," + std::to_string(p.y - 8) + " " +
                                std::to_string(p.x + 8) + "," + std::to_string(p.y + 8)));

    grafico_da_archivio = 1;  // from the archive: the laws only
    disegna(disegna_grafico_irrigatore);
    EXPECT_TRUE(con(disegni.back(), "ellisse").empty());
}

TEST_F(GraficiUtenze, ValvolaTraUnoEVenticinqueKilopascal) {
    valvolame.riempi(tvalvola{});
    valvolame[2] = tvalvola{"Valvola di taratura", 1, 10, 20, 0, 2, 1000};
    num_valvole = 2;
    indice_scelto = 2;
    disegna(disegna_grafico_valvola);
    const auto& c = disegni.back();
    EXPECT_EQ(valvola_grafico, 2);
    EXPECT_TRUE(ha_testo(c, " Valvola di taratura cod=  2"));
    EXPECT_TRUE(ha_testo(c, " H[mH20]"));
    // 1000 Q^2 Pa from 1 to 5 m3/h: 0.102 to 2.55 m of water
    const auto curva = punti_con_penna(c, "#0000FF");
    ASSERT_GE(curva.size(), 20u);
    EXPECT_NEAR(curva.front().first, 1, 0.01);
    EXPECT_NEAR(curva.back().first, 5, 0.01);
    for (const auto& [q, h] : curva) EXPECT_NEAR(h, 1000 * q * q / 9810, 0.03) << q;

    indice_scelto = 0;
    disegna(disegna_grafico_valvola);
    EXPECT_EQ(valvola_grafico, 0);
    EXPECT_TRUE(testi(disegni.back()).empty());
}

TEST_F(GraficiUtenze, DetentoreInDueFinestre) {
    imposta_rete_radiatori();
    detentori.riempi(tdetentore{});
    tdetentore& d = detentori[4];
    d.descrizione = "Detentore diritto 1/2";
    d.posizioni = 5;
    const double kv[] = {0.25, 0.45, 0.7, 1.0, 1.3};
    for (int i = 1; i <= 5; ++i) d.kv[i] = kv[i - 1];
    num_detentori = 4;
    mostra_grafico_detentore(4);
    ASSERT_EQ(disegni.size(), 2u);
    EXPECT_EQ(mostrate, (std::vector<std::string>{"GRAFICO detentore", "GRAFICO detentore"}));
    EXPECT_EQ(grafico_da_archivio, 1);
    auto etichette = [](const std::vector<std::string>& c) {
        std::vector<std::string> r;
        for (const auto& t : con(c, "testo"))
            if (t.find("KV=") != std::string::npos) r.push_back(t.substr(t.find("KV=")));
        return r;
    };
    EXPECT_EQ(etichette(disegni[0]), (std::vector<std::string>{"KV=  0.250", "KV=  0.450"}));
    EXPECT_EQ(etichette(disegni[1]), (std::vector<std::string>{"KV=  0.700", "KV=  1.000", "KV=  1.300"}));
    EXPECT_TRUE(contiene(disegni[1], "carattere times new roman 10 #FF0000"));  // the "$" labels are red
    EXPECT_TRUE(ha_testo(disegni[1], " Detentore diritto 1/2"));
    EXPECT_TRUE(ha_testo(disegni[0], " L/h"));
    // second window: x up to 451 Kv(5) = 586 L/h; each curve is (Q/1000/Kv)^2 bar in mm of water
    EXPECT_GE(area_grafico.xmax, 586.3);
    for (const auto& [q, h] : punti_con_penna(disegni[1], "#0000FF", false))
        if (q > 11 && q < 586 && h > 1 && h < 1999) {
            double migliore = 1e9;
            for (double k : {0.7, 1.0, 1.3})
                migliore = std::min(migliore, std::fabs(h - std::pow(q / 1000 / k, 2) * 1e5 / 9.81));
            EXPECT_LT(migliore, 6) << q << " " << h;
        }

    disegni.clear();
    mostra_grafico_detentore(0);
    EXPECT_TRUE(disegni.empty());
    EXPECT_EQ(oggetto_grafico, 0);
}

TEST_F(GraficiUtenze, FancoilDalLanciatoreDopoLaLettura) {
    // the painter comes with the archive read at start-up
    cartella.scrivi("fancoil.txt",
                    "Ventilconvettore FC 30\n1/2\"\n1600\n500.0\n2.900\n0.0012000000000\n0.0000000000000\n"
                    "600.0\n2.000\n0.0000000000000\n0.0000000000000\n0.0000000000000\n200.0\n800.0\n"
                    "0.0000400000000\n1.800\n0\n");
    leggi_fancoil(cartella / "fancoil.txt");
    mostra_grafico_fancoil(1);
    ASSERT_EQ(disegni.size(), 1u);
    const auto& c = disegni.back();
    EXPECT_EQ(mostrate.back(), "fancoil:Ventilconvettore FC 30");
    EXPECT_TRUE(ha_testo(c, " Ventilconvettore FC 30 cod.1: resa termica e perdite di carico"));
    EXPECT_TRUE(ha_testo(c, " RESA[W]"));
    EXPECT_TRUE(ha_testo(c, " h[m]"));
    // the output curve in black ends at (800, 2200 W) with "Q"; the loss curve in blue
    // ends at (800, 4e-5 x 800^1.8) with "H"
    auto testo_dopo_ultima_linea = [&c](const std::string& testo) {
        std::string ultima;
        for (const auto& x : c) {
            if (x.rfind("linea ", 0) == 0) ultima = x.substr(6);
            if (x.size() > 6 && x.rfind("testo ", 0) == 0 && x.substr(x.find(' ', 6)) == "  " + testo)
                return x.substr(6, x.find(' ', 6) - 6) == ultima;
        }
        return false;
    };
    EXPECT_TRUE(testo_dopo_ultima_linea("Q"));
    EXPECT_TRUE(testo_dopo_ultima_linea("H"));
    // under the loss axis in force at the end, the blue curve is the loss law
    const auto perdite = punti_con_penna(c, "#0000FF");
    ASSERT_GE(perdite.size(), 20u);
    EXPECT_NEAR(perdite.front().first, 200, 1);
    for (const auto& [q, h] : perdite) EXPECT_NEAR(h, 4e-5 * std::pow(q, 1.8), 0.05) << q;
}

TEST_F(GraficiUtenze, StessoGraficoSullaStampante) {
    idranti[1].des = "Idrante UNI 45";
    idranti[1].qnom = 120;
    idranti[1].k = 78;
    indice_scelto = 1;
    procedura_grafico = disegna_grafico_idrante;
    dispositivo_disegno = 3;
    ridisegna_grafico();
    dispositivo_disegno = 2;
    EXPECT_TRUE(finestra.chiamate.empty());
    EXPECT_TRUE(ha_testo(stampante.chiamate, " Idrante UNI 45 cod=  1"));
    EXPECT_EQ(con(stampante.chiamate, "ellisse").size(), 1u);
}
