// Path heads, the velocity check and tank inlets of pools and the energy summary, on small
// networks laid out by hand with their flows given.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "components/ventilatori.h"
#include "input/disegno.h"
#include "results/formattatori_report.h"
#include "results/prevalenze_percorsi.h"
#include "results/tempi_sorgenti.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"
#include "support/stato_calcolo.h"

using namespace idraven;
using idraven::test::righe_visore_scritte;

namespace {

using righe = std::vector<std::string>;

// The text padded with blanks to n characters.
std::string a(const std::string& s, std::size_t n) {
    return s + std::string(n > s.size() ? n - s.size() : 0, ' ');
}

const std::string separatore(72, '-');

class PrevalenzePercorsi : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        archivi_.salva();
        valvole_ = valvolame;
        num_valvole_ = num_valvole;
        unita_ = unita_gruppi;
        prepara(7);
    }
    void TearDown() override {
        archivi_.ripristina();
        valvolame = valvole_;
        num_valvole = num_valvole_;
        unita_gruppi = unita_;
        potenza_idraulica_tubazioni = 0;
        progetto_pulito::TearDown();
    }

    // A fresh project of the kind with one DN25 steel pipe, water, a generic outlet of
    // K = 2 m3/h at 1 bar, a valve of Kv 2 and empty pump slots.
    static void prepara(std::uint8_t tipo) {
        dati_generali.tipo_rete = tipo;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        tubi[1] = ttubo{"DN25", 33.7, 27.3, 1, 0};
        num_tubi = 1;
        serie_tubi[1].nome = "acciaio";
        serie_tubi[1].rugosita = 40;
        serie_tubi[1].classe = 1;
        densita = 998;
        viscosita = 1.0;
        generici[1].k = 2.0;
        num_generici = 1;
        valvolame[1] = tvalvola{"valvola", 0, 0, 100, 0, 0, 2.0};
        num_valvole = 1;
        for (int i = 1; i <= num_slot_pompe; ++i) {
            dati_generali.codici_pompe[i] = 0;
            dati_generali.rami_pompe[i] = 0;
        }
    }
    // Branch from a to b carrying q (signed by the drawn direction), l metres of pipe 1.
    static int ramo(std::int32_t a, std::int32_t b, double q, double l = 50) {
        const int i = ++num_rami;
        rami[i] = tramo{};
        rami[i].nodo_iniz = a;
        rami[i].nodo_fin = b;
        rami[i].portata = q;
        rami[i].lunghezza = l;
        rami[i].tubazione = 1;
        num_nodi = std::max({num_nodi, a, b});
        return i;
    }
    static void nodo(int n, double x, double y) {
        nodi[n].x = x;
        nodi[n].y = y;
    }
    static void ingresso(std::int32_t nodo_ingresso) {
        trete& s = reti_ingresso[++num_ingressi];
        s.azzera();
        s.nodoiniz = static_cast<std::uint16_t>(nodo_ingresso);
    }
    // A path from the user end to the inlet end.
    static int percorso(int nodo_finale, std::initializer_list<int> r, bool chiuso = false) {
        const int p = ++num_percorsi;
        percorsi[p] = tpercorso{};
        percorsi[p].nodo_finale = static_cast<std::int16_t>(nodo_finale);
        percorsi[p].chiuso = chiuso ? 1 : 0;
        int k = 0;
        for (int b : r) percorsi[p].rami[++k] = b;
        percorsi[p].num_rami = static_cast<std::int16_t>(k);
        return p;
    }
    static void testo(const std::string& t, double x, double y) {
        const int i = ++num_testi;
        testi[i] = t;
        testi_x[i] = x;
        testi_y[i] = y;
    }
    // Pa lost by pipe 1 over l metres at q, the library's own law.
    static double tubo(double l, double q) { return perdita_unitaria_tubo(1, std::fabs(q)) * l; }
    // m3/h that runs at v m/s in pipe 1.
    static double portata_a(double v) { return v * std::numbers::pi * 0.0273 * 0.0273 / 4 * 3600; }

    test::ui_registrata ui_;

private:
    test::archivi_calcolo archivi_;
    vettore<tvalvola, max_valvole> valvole_;
    std::int16_t num_valvole_ = 0;
    vettore<std::uint8_t, numero_gruppi_unita> unita_;
};

// A path of three branches, the middle one drawn against it: HW is the sum of the three
// pipe losses (not two minus one), the outlet counted once as putenza; a closed path
// writes no row. The unit line names the display unit.
TEST_F(PrevalenzePercorsi, PrevalenzaConRamoControverso) {
    unita_gruppi[4] = 5;  // generic networks in m of water
    ramo(1, 2, 2.0);
    ramo(3, 2, -2.0);  // the flow runs 2 -> 3, along the path
    const int r3 = ramo(3, 4, 2.0);
    const int u = ++num_utenze;
    utenze[u] = tutenza{};
    utenze[u].nodo = 4;
    utenze[u].ramo = r3;
    utenze[u].codice = 1;
    utenze[u].portata_utenza = 2.0;
    const int p = percorso(4, {3, 2, 1});
    percorsi[p].quota_iniziale = 0;
    percorsi[p].quota_finale = 10;
    percorso(1, {1, 2, 3}, true);
    for (int i = 1; i <= 3; ++i) rami[i].perdita = 7;

    report_prevalenze_percorsi(0);

    const double hw = 3 * tubo(50, 2.0);
    const double putenza = (2.0 / 2.0) * (2.0 / 2.0) * 100000;  // (q / K)^2 bar
    const double hnomin = hw + putenza + 10 * 9810;
    EXPECT_GT(hw, 0.1 * putenza);  // the pipes take their part
    auto m = [](double pa) { return cifre_in_campo(pa / 9810, 10, 4); };
    EXPECT_EQ(righe_visore_scritte(),
              (righe{separatore, "%Prevalenze nominali percorsi aperti",
                     "% perc       QG2       QG1   QG2-QG1        HW   putenza    Hnomin",
                     "%              m         m         m      mH2O      mH2O      mH2O",
                     "    1      10.0      0.00      10.0" + m(hw) + m(putenza) + m(hnomin)}));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(rami[i].perdita, 7) << i;  // the calculation's values stay
}

// Pool: the pump on branch 2 puts it and the branches toward the tank on the suction side;
// a branch on two paths takes the side of the last one. 3.2 m/s raises the alarm on the
// suction side only; a branch of length 0 has no unit loss.
TEST_F(PrevalenzePercorsi, VerificaVelocitaPiscina) {
    prepara(77);
    const double q = portata_a(3.2);
    ramo(1, 2, 0.5);     // 1: tank side; suction on path 1, delivery on path 2
    ramo(2, 3, q);       // 2: pump
    ramo(3, 4, q);       // 3: delivery
    ramo(2, 5, 0.5, 0);  // 4: no length
    dati_generali.codici_pompe[1] = 9;
    dati_generali.rami_pompe[1] = 2;
    percorso(4, {3, 2, 1});
    percorso(5, {4, 1});

    verifiche_fallite = 0;
    report_verifica_velocita();

    EXPECT_EQ(rami[1].lato_aspirazione, 0);
    EXPECT_EQ(rami[2].lato_aspirazione, 1);
    EXPECT_EQ(rami[3].lato_aspirazione, 0);
    auto j = [&](double portata) { return cifre_in_campo(tubo(1, portata) / 9.81, 10, 3); };
    auto v = [](double x) { return cifre_in_campo(x, 8, 3); };
    const double v1 = 0.5 / portata_a(1);
    EXPECT_EQ(
        righe_visore_scritte(),
        (righe{separatore, "%Verifica velocità e perdite nei rami di mandata ed aspirazione",
               "% ramo     vel         J  lato", "%          m/s   mmH2O/m",
               "    1" + v(v1) + j(0.5) + "  mandata",
               "    2" + v(3.2) + j(q) + "  aspirazione Vasp>Vmax  HW>40 mmH2O/m",
               "    3" + v(3.2) + j(q) + a("  mandata", 24) + " HW>70 mmH2O/m",
               "    4" + v(v1) + "      ----" + "  mandata", "J=perdita unitaria",
               // each alarm is a failed check
               "@ramo   2 aspirazione vel=3.200 m/s: Vasp>Vmax",
               "@ramo   2 aspirazione J=" + str_reale(tubo(1, q) / 9.81, 1, 3) + " mmH2O/m: HW>40 mmH2O/m",
               "@ramo   3 mandata J=" + str_reale(tubo(1, q) / 9.81, 1, 3) + " mmH2O/m: HW>70 mmH2O/m",
               separatore}));
    EXPECT_EQ(verifiche_fallite, 3);
}

// Texts beginning "VAS" and "COM" mark the pool-tank and compensation-tank inlets by the
// node nearest to them; without texts the two "none" lines and no split.
TEST_F(PrevalenzePercorsi, IngressiVasche) {
    prepara(77);
    ramo(1, 2, 6.0);
    ramo(3, 2, 2.0);
    nodo(1, 0, 0);
    nodo(2, 100, 0);
    nodo(3, 500, 0);
    ingresso(1);
    ingresso(3);
    report_ingressi_vasche();
    EXPECT_EQ(righe_visore_scritte(),
              (righe{separatore, "%Individuazione Ingressi", " non ci sono ingressi dalla vasca di compenso",
                     " non ci sono ingressi dalla vasca piscina"}));

    num_righe_visore = 0;
    testo("Vasca", 10.7, 3.9);
    testo("Compenso", 498, -2);
    testo("VA", 0, 0);
    report_ingressi_vasche();
    EXPECT_EQ(righe_visore_scritte(),
              (righe{separatore, "%Individuazione Ingressi", separatore, "%ingressi da vasca di compenso",
                     "% nodo  ramo         q", "%                 mc/h", "    3     2     2.000", separatore,
                     "%ingressi dalla vasca piscina", "% nodo  ramo         q", "%                 mc/h",
                     "    1     1     6.000", "%portata da vasca di compenso=  2.000 25.0%",
                     "%portata da vasca    piscina =  6.000 75.0%", "portata totale               =  8.000",
                     separatore}));
    EXPECT_EQ(ingresso_vasca_compenso(2), 1);
    EXPECT_EQ(ingresso_vasca_compenso(1), 0);
    EXPECT_EQ(ingresso_vasca_compenso(3), 0);
}

// Generic network: the pump row is read at its branch's flow, not from the last pump report:
// H = 30 - 2.5 Q^2 gives 20 m of water at 2 m3/h; Widr = rho g Q H = 1000 x 9.81 x 2 / 3600 x 20
// = 109.0 W; eta = 25 Q = 50 %, Wass = 218.0 W.
// Each pipe row is Q x dp / 3600; a valve of Kv 2 at 2 m3/h loses 1 bar (55.6 W); the lifting
// power of the per-source report is shown once. The network's hydraulic power is pumps +
// pipes + valves.
TEST_F(PrevalenzePercorsi, RiassuntoEnergetico) {
    ramo(1, 2, 2.0);
    const int r2 = ramo(2, 3, -2.0);
    rami[r2].valvola = 1;
    const auto pompe_prima = pompe;
    const auto num_pompe_prima = num_pompe;
    tpompa& p = pompe[5];
    p = tpompa{};
    p.nome = "prova";
    p.prevalenza[1] = 30;
    p.prevalenza[3] = -2.5;
    p.con_rendimento = 1;
    p.rendimento[2] = 25;
    p.qmin = 1;
    p.qmax = 3;
    num_pompe = 5;
    tdati_generali& g = dati_generali;
    g.codici_pompe[1] = 5;
    g.rami_pompe[1] = 1;
    // a stale pump report: the row does not read it
    g.portata_pompe[1] = 10;
    g.prevalenza_pompe[1] = 20;
    g.rendimento_pompe[1] = 50;
    g.potenza_pompe[1] = 1090;
    potenza_sollevamento = 327;
    passo_portate_rami = "ora 24";

    report_riassunto_energetico();
    pompe = pompe_prima;
    num_pompe = num_pompe_prima;

    const auto r = righe_visore_scritte();
    ASSERT_EQ(r.size(), 23u);
    EXPECT_EQ(righe(r.begin(), r.begin() + 12),
              (righe{separatore, "%ora 24: Riassunto energetico della rete", separatore, "%Pompe",
                     "% Pompa codice  ramo   portata      Prev      Widr    rend      Wass",
                     "%                         mc/h         m         W       %         W",
                     "     1      5     1     2.000     20.00     109.0    50.0     218.0",
                     "%Potenza idraulica totale=109.0 W assorbita=218.0 W", separatore,
                     "%Potenza idraulica per il moto nelle tubazioni", "% ramo   portata      Prev      Widr",
                     "%           mc/h         m         W"}));
    const double dp = tubo(50, 2.0);
    for (int i = 12; i <= 13; ++i) {
        const std::string& riga = r[static_cast<std::size_t>(i)];
        EXPECT_EQ(riga.substr(0, 25),
                  "    " + std::to_string(i - 11) + "     2.000" + cifre_in_campo(dp / 9810, 10, 4));
        EXPECT_NEAR(std::stod(riga.substr(25)), 2.0 * dp / 3600, 0.1);
    }
    const double w_tubi = 2 * std::stod(r[12].substr(25));
    EXPECT_EQ(r[14].substr(0, 37), "%Potenza idraulica tubazioni        :");
    EXPECT_NEAR(std::stod(r[14].substr(37)), w_tubi, 0.05);
    EXPECT_EQ(
        righe(r.begin() + 15, r.end()),
        (righe{separatore, "%Potenza idraulica per il moto nelle valvole",
               "% ramo   val   portata      Prev      Widr", "%                 mc/h         m         W",
               "    2     1     2.000     10.19     55.56", "%Potenza idraulica valvole          :55.6 W",
               "%Potenza  assorbita per sollevamento:327.0 W", separatore}));
    const double w_pompa = 1000 * 9.81 * 2.0 / 3600 * 20;
    EXPECT_NEAR(potenza_idraulica_tubazioni, w_pompa + 2 * 2.0 * dp / 3600 + 2.0 * 100000 / 3600, 1e-6);
    // never shown by a later calculation
    EXPECT_EQ(potenza_sollevamento, 0);
    EXPECT_TRUE(passo_portate_rami.empty());
}

// Fire flows are L/min, and a fire branch's loss is its pipe and fittings: a valve on it (its
// law would lose 5 m at 600 L/min) has no row and no power. Air networks: a fan of 3600 m3/h
// at 500 Pa gives 500.0 W, heads in Pa, no valve section. Sanitary networks: only the
// separator, and no power left for the studies.
TEST_F(PrevalenzePercorsi, RiassuntoPerTipoDiRete) {
    prepara(8);
    valvolame[1].k = 600 / std::sqrt(5 * 9810 / 100000.0);
    const int b = ramo(1, 2, 600, 0);
    rami[b].valvola = 1;
    report_riassunto_energetico();
    auto r = righe_visore_scritte();
    EXPECT_EQ(
        r, (righe{separatore, "%Riassunto energetico della rete", separatore,
                  "%Potenza idraulica per il moto nelle tubazioni", "% ramo   portata      Prev      Widr",
                  "%          L/min         m         W", "    1     600.0     0.000     0.000",
                  "%Potenza idraulica tubazioni        :0.0 W", "%Potenza idraulica valvole          :0.0 W",
                  "%Potenza  assorbita per sollevamento:0.0 W", separatore}));
    EXPECT_EQ(potenza_idraulica_tubazioni, 0);

    // a fan without an efficiency curve absorbs its hydraulic power, as its report says
    prepara(10);
    // 3600 m3/h through no length: the fan's row alone carries power; p = 700 - Q / 18 = 500 Pa
    ramo(1, 2, 3600, 0);
    const auto ventilatori_prima = ventilatori;
    const auto num_ventilatori_prima = num_ventilatori;
    ventilatori[3] = tventilatore{};
    ventilatori[3].pressione[1] = 700;
    ventilatori[3].pressione[2] = -1.0 / 18;
    ventilatori[3].qmin = 1000;
    ventilatori[3].qmax = 5000;
    num_ventilatori = 3;
    tdati_generali& g = dati_generali;
    g.codici_pompe[2] = 3;
    g.rami_pompe[2] = 1;
    report_riassunto_energetico();
    ventilatori = ventilatori_prima;
    num_ventilatori = num_ventilatori_prima;
    r = righe_visore_scritte();
    EXPECT_EQ(r,
              (righe{separatore, "%Riassunto energetico della rete", separatore, "%Ventilatori",
                     "%ventil codice  ramo   portata      Prev      Widr    rend      Wass",
                     "%                         mc/h        Pa         W       %         W",
                     "     2      3     1      3600     500.0     500.0    0.00     500.0",
                     "%Potenza idraulica totale=500.0 W assorbita=500.0 W", separatore,
                     "%Potenza idraulica per il moto nelle tubazioni", "% ramo   portata      Prev      Widr",
                     "%           mc/h        Pa         W", "    1      3600     0.000     0.000",
                     "%Potenza idraulica tubazioni        :0.0 W", separatore}));
    EXPECT_NEAR(potenza_idraulica_tubazioni, 500, 1e-9);

    prepara(2);
    ramo(1, 2, 1.0);
    potenza_sollevamento = 5;
    report_riassunto_energetico();
    EXPECT_EQ(righe_visore_scritte(), righe{separatore});
    EXPECT_EQ(potenza_idraulica_tubazioni, 0);
    EXPECT_EQ(potenza_sollevamento, 0);
}

}  // namespace
