// Drawn networks run through the whole analysis and the Hardy Cross iteration, then solved
// again by the Newton solver of the test tree on the same model: flows and heads must agree.
// Also continuity, the verification rows and the invariance under drawing direction,
// line numbering and repetition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/analisi_geometria.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/portate_utenze.h"
#include "calc/pressioni_nodi.h"
#include "calc/sottoreti.h"
#include "calc/verifica_idraulica.h"
#include "calc/verifiche_calcolo.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "solutore_newton.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/stato_calcolo.h"

using namespace idraven;

namespace {

struct tratto {
    double x1, y1, x2, y2;
    double lunghezza;
    int tubo;
};
struct scritta {
    std::string testo;
    double x, y;
};
struct pompa_su_linea {
    int linea;           // the line (branch) the pump stands on
    double h0;           // m at zero flow
    double c;            // m per (m3/h)^2
    double qmax;         // m3/h
    int numero = 0;      // pumps of the group; 0 one
    int parallelo = 0;   // 1 in parallel, 0 in series
    int velocita = 100;  // % of the nominal speed
    double qmin = 0;     // m3/h
};

struct rete_disegnata {
    std::uint8_t tipo = 7;
    std::vector<tratto> linee;
    std::vector<scritta> testi;
    std::vector<pompa_su_linea> pompe;
    double densita = 0;  // kg/m3 and cSt of the liquid; 0: the water of the fresh project
    double viscosita = 0;
};

// What a run leaves, for the comparisons.
struct esito {
    std::vector<double> portate;  // per line
    std::vector<double> utenze;   // per user node, in node order of the drawing
    std::vector<std::string> listato;
    bool convergente = false;
};

class CrossNewton : public test::progetto_pulito<> {
protected:
    void SetUp() override { archivi_.salva(); }
    void TearDown() override {
        archivi_.ripristina();
        progetto_pulito::TearDown();
    }

    // A fresh project of the kind: two steel pipes, water, a generic outlet of K = 2 m3/h at
    // 1 bar, a hydrant of K = 100 L/min at 1 bar, empty pump slots.
    static void prepara(std::uint8_t tipo) {
        dati_generali.tipo_rete = tipo;
        test::progetto_pulito_da_capo();
        dati_generali.altitudine = 0;
        tabulato_su_secondario();
        num_righe_visore = 0;
        test::acqua_in_tubi_acciaio();
        generici[1].k = 2.0;
        generici[1].des = "rubinetto";
        num_generici = 1;
        idranti[1].k = 100;
        idranti[1].qnom = 120;
        num_idranti = 1;
        test::senza_pompe_impianto();
    }

    // Draws, builds, analyses and calculates the network as a calculation case does.
    static esito calcola(const rete_disegnata& r) {
        prepara(r.tipo);
        if (r.densita > 0) {
            densita = r.densita;
            viscosita = r.viscosita;
        }
        for (const auto& l : r.linee) {
            const int i = ++num_linee;
            linee_x1[i] = l.x1;
            linee_y1[i] = l.y1;
            linee_x2[i] = l.x2;
            linee_y2[i] = l.y2;
        }
        for (const auto& t : r.testi) {
            ++num_testi;
            testi[num_testi] = t.testo;
            testi_x[num_testi] = t.x;
            testi_y[num_testi] = t.y;
        }
        costruisci_rete();
        EXPECT_EQ(num_rami, static_cast<int>(r.linee.size()));
        for (int i = 1; i <= num_rami; ++i) {
            rami[i].lunghezza = r.linee[i - 1].lunghezza;
            rami[i].tubazione = r.linee[i - 1].tubo;
        }
        int slot = 0;
        for (const auto& p : r.pompe) {
            ++slot;
            pompe_impianto[slot] = tpompa{};
            pompe_impianto[slot].nome = "pompa " + std::to_string(slot);
            pompe_impianto[slot].prevalenza[1] = p.h0;
            pompe_impianto[slot].prevalenza[3] = -p.c;
            pompe_impianto[slot].qmin = p.qmin;
            pompe_impianto[slot].qmax = p.qmax;
            dati_generali.codici_pompe[slot] = slot;
            dati_generali.rami_pompe[slot] = p.linea;
            dati_generali.numero_pompe[slot] = p.numero;
            dati_generali.pompe_in_parallelo[slot] = static_cast<std::uint8_t>(p.parallelo);
            dati_generali.velocita_pompe[slot] = static_cast<std::uint8_t>(p.velocita);
        }
        analizza_geometria();
        EXPECT_EQ(stop_calcolo, 0);
        EXPECT_EQ(num_log_errori, 0);
        for (int i = 1; i <= num_rami; ++i) EXPECT_EQ(rami[i].tubazione, r.linee[i - 1].tubo);
        if (rete_riscaldamento())
            assegna_portate_riscaldamento();
        else
            assegna_portate_utenze();
        if (rete_antincendio() || rete_irrigatori() || rete_generica() || rete_acquedotto())
            assegna_quote_utenze_percorsi();
        num_equazioni = conta_percorsi_attivi();
        calcolo_cross(1, 0, 500);
        verifica_rete_idraulica(1, 1);

        esito e;
        e.convergente = calcolo_convergente == 1;
        for (int i = 1; i <= num_rami; ++i) e.portate.push_back(rami[i].portata);
        std::vector<std::pair<int, double>> per_nodo;
        for (int u = 1; u <= num_utenze; ++u) per_nodo.emplace_back(utenze[u].nodo, utenze[u].portata_utenza);
        std::sort(per_nodo.begin(), per_nodo.end());
        for (const auto& [n, q] : per_nodo) e.utenze.push_back(q);
        for (int i = 1; i <= num_righe_visore; ++i) e.listato.push_back(righe_visore[i].str());
        return e;
    }

    // The tolerances of the comparison, in the kind's flow unit.
    static double tolleranza_portata() { return rete_antincendio() ? 0.001 / 0.06 : 0.001; }
    static constexpr double tolleranza_carico = 0.05 * 9810;

    // The Newton solution of the model the run left, against the run's figures; heads are
    // `pascal_per_metro` Pa a metre.
    static void confronta_con_newton(double pascal_per_metro = 9810) {
        const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello(pascal_per_metro));
        ASSERT_TRUE(s.convergente) << s.messaggio;
        // 0.5 % of the flow, or 0.001 m3/h
        const auto tq = [](double q) { return std::max(tolleranza_portata(), 0.005 * std::fabs(q)); };
        for (int b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(rami[b].portata, s.portate_rami[b], tq(s.portate_rami[b])) << "ramo " << b;
        for (int u = 1; u <= num_utenze; ++u)
            EXPECT_NEAR(utenze[u].portata_utenza, s.portate_utenze[u], tq(s.portate_utenze[u]))
                << "utenza " << u;
        for (int n = 1; n <= num_nodi; ++n)
            EXPECT_NEAR(pressioni_nodi[n], s.carichi[n], tolleranza_carico) << "nodo " << n;
    }

    // The model the run left, its pipes under the test tree's own Darcy law.
    static test::problema_rete problema_darcy() {
        test::problema_rete p = test::problema_dal_modello();
        for (int b = 1; b <= num_rami; ++b) {
            const double d = tubi[rami[b].tubazione].diametro_interno;
            const double l = rami[b].lunghezza;
            const double e_d = serie_tubi[1].rugosita / (d * 1000);
            p.rami[b - 1].perdita = [=](double q) {
                return test::perdita_darcy(q, d, l, e_d, densita, viscosita);
            };
        }
        return p;
    }

    // Continuity at every node that is not an inlet, the inlets' flow against the users',
    // and every verification row " OK".
    static void verifica_bilanci() {
        std::vector<bool> ingresso(static_cast<std::size_t>(num_nodi) + 1, false);
        for (int j = 1; j <= num_ingressi; ++j) ingresso[reti_ingresso[j].nodoiniz] = true;
        double entrante = 0, utenti = 0;
        for (int n = 1; n <= num_nodi; ++n) {
            double s = 0;
            for (int i = 1; i <= num_rami; ++i) {
                if (rami[i].nodo_iniz == n) s += rami[i].portata;
                if (rami[i].nodo_fin == n) s -= rami[i].portata;
            }
            for (int u = 1; u <= num_utenze; ++u)
                if (utenze[u].nodo == n) s += utenze[u].portata_utenza;
            if (ingresso[n])
                entrante += s;
            else
                EXPECT_NEAR(s, 0, 1e-9) << "nodo " << n;
        }
        for (int u = 1; u <= num_utenze; ++u) utenti += utenze[u].portata_utenza;
        EXPECT_GT(utenti, 0);
        EXPECT_NEAR(entrante, utenti, 1e-9);
        int righe_percorsi = 0;
        for (int i = 1; i <= num_righe_visore; ++i) {
            const std::string r = righe_visore[i].str();
            if (!r.starts_with("   ")) continue;
            if (r.find(" aperto ") == std::string::npos && r.find(" chiuso ") == std::string::npos) continue;
            ++righe_percorsi;
            EXPECT_TRUE(r.ends_with(" OK")) << r;
        }
        // the heating table has no state column
        if (!rete_riscaldamento()) {
            EXPECT_GT(righe_percorsi, 0);
        }
    }

private:
    test::archivi_calcolo archivi_;
    test::ui_registrata ui_;
};

// A main with two branch-offs: three outlets, one of them 5 m up.
rete_disegnata albero(std::uint8_t tipo = 7) {
    rete_disegnata r;
    r.tipo = tipo;
    r.linee = {
        {0, 0, 100, 0, 20, 2},      // 1: inlet 1 -> 2
        {100, 0, 200, 0, 30, 1},    // 2: 2 -> 3
        {200, 0, 300, 0, 15, 1},    // 3: 3 -> outlet
        {100, 0, 100, 100, 25, 1},  // 4: 2 -> outlet
        {200, 0, 200, 100, 10, 1},  // 5: 3 -> outlet
    };
    r.testi = {{"H=30", 0, 0}, {"QH=1,0,1", 300, 0}, {"QH=1,5,1", 100, 100}, {"QH=1,0,1", 200, 100}};
    return r;
}

// A ring of four branches A(0,0) B(100,0) C(100,100) D(0,100), one side drawn against the
// ring's sense, an outlet off B, C and D, the inlet into A.
rete_disegnata anello(double h_ingresso = 30) {
    rete_disegnata r;
    r.linee = {
        {-100, 0, 0, 0, 20, 2},      // 1: inlet -> A
        {0, 0, 100, 0, 30, 1},       // 2: A -> B
        {100, 0, 100, 100, 30, 1},   // 3: B -> C
        {0, 100, 100, 100, 30, 1},   // 4: D -> C
        {0, 0, 0, 100, 30, 1},       // 5: A -> D
        {100, 0, 100, -100, 5, 1},   // 6: B -> outlet
        {100, 100, 200, 100, 5, 1},  // 7: C -> outlet
        {0, 100, -100, 100, 5, 1},   // 8: D -> outlet
    };
    r.testi = {{"H=" + std::to_string(h_ingresso), -100, 0},
               {"QH=1,0,1", 100, -100},
               {"QH=1,2,1", 200, 100},
               {"QH=1,0,1", -100, 100}};
    return r;
}

}  // namespace

// Each network of the table against the Newton solution of the same model.
TEST_F(CrossNewton, ReteComeIlSolutoreDiNewton) {
    struct caso {
        std::string nome;
        rete_disegnata rete;
    };
    std::vector<caso> casi;
    casi.push_back({"albero di tre utenze", albero()});
    casi.push_back({"anello di quattro rami", anello()});
    {
        rete_disegnata r = anello(0);  // from a tank at 0 m
        r.pompe = {{1, 45, 0.5, 9}};
        casi.push_back({"pompa sul ramo d'ingresso", r});
    }
    {
        rete_disegnata r = anello(20);
        r.pompe = {{3, 8, 0.2, 7}};
        casi.push_back({"pompa di rilancio nell'anello", r});
    }
    {
        rete_disegnata r = anello(30);
        r.linee.push_back({100, 200, 100, 100, 10, 2});  // 9: second inlet -> C
        r.testi.push_back({"H=24", 100, 200});
        casi.push_back({"due ingressi a quote diverse", r});
    }
    casi.push_back({"acquedotto", albero(20)});
    {
        rete_disegnata r = albero();
        r.tipo = 3;
        // each radiator circuit counts its flow and return runs
        r.linee[2].lunghezza = 60;
        r.linee[3].lunghezza = 80;
        r.linee[4].lunghezza = 70;
        r.testi = {{"FT=11630,1", 300, 0}, {"FT=23260,1", 100, 100}, {"FT=5815,1", 200, 100}};
        r.pompe = {{1, 8, 0.3, 6}};
        casi.push_back({"circuito di riscaldamento", r});
    }
    {
        rete_disegnata r = albero(8);
        r.testi = {{"H=40", 0, 0}, {"IDR=1", 300, 0}, {"IDR=1", 100, 100}, {"IDR=1", 200, 100}};
        for (auto& l : r.linee) l.tubo = 2;
        casi.push_back({"antincendio in L/min", r});
    }
    {
        rete_disegnata r = anello(0);
        r.tipo = 8;
        r.testi = {{"H=0", -100, 0}, {"IDR=1", 100, -100}, {"IDR=1,2", 200, 100}, {"IDR=1", -100, 100}};
        for (auto& l : r.linee) l.tubo = 2;
        r.pompe = {{1, 50, 0.3, 12}};
        casi.push_back({"antincendio ad anello con pompa", r});
    }
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const esito e = calcola(c.rete);
        EXPECT_TRUE(e.convergente);
        confronta_con_newton();
        verifica_bilanci();
    }
}

// A liquid lighter and one heavier than water: levels, inlet heads and pump heads are metres
// of that liquid, friction takes its density and viscosity.
TEST_F(CrossNewton, LiquidoDiversoDallAcqua) {
    struct liquido {
        const char* nome;
        double densita, viscosita;
    };
    std::vector<std::pair<std::string, rete_disegnata>> reti;
    {
        rete_disegnata r = anello(30);
        r.linee.push_back({100, 200, 100, 100, 10, 2});  // 9: second inlet -> C
        r.testi.push_back({"H=24", 100, 200});
        reti.emplace_back("due ingressi a quote diverse", r);
    }
    {
        rete_disegnata r = anello(0);
        r.pompe = {{1, 45, 0.5, 9}};
        reti.emplace_back("pompa sul ramo d'ingresso", r);
    }
    for (const liquido& l : {liquido{"gasolio", 835, 5.5}, liquido{"glicole etilenico 40%", 1061, 4.8}}) {
        for (auto [nome, r] : reti) {
            SCOPED_TRACE(std::string(l.nome) + ", " + nome);
            r.densita = l.densita;
            r.viscosita = l.viscosita;
            const esito e = calcola(r);
            EXPECT_TRUE(e.convergente);
            EXPECT_DOUBLE_EQ(densita, l.densita);
            confronta_con_newton(l.densita * 9.81);
            verifica_bilanci();
        }
    }
    // the inlet holds its head as a column of the liquid: 30 m of gas oil, 2.457 bar
    rete_disegnata r = anello(30);
    r.densita = 835;
    r.viscosita = 5.5;
    calcola(r);
    EXPECT_NEAR(pressioni_nodi[reti_ingresso[1].nodoiniz], 245740.5, 0.01);
}

// Pump groups lifting a liquid that is not water, from a tank at 0 m: two in parallel, two in
// series, one at 85 % of its speed and two at 70 % with a full-speed minimum of 5 m3/h: one
// whose flow (about 4.7 m3/h) lies between 0.7 x 5 = 3.5 and 5, one whose flow is below 3.5. At
// a reduced speed r the curve is r^2 H(Q/r) over r qmin .. r qmax, the flow held there. Each
// head is metres of the liquid; the engine agrees with the independent solver, which reads
// the pump curves on its own.
TEST_F(CrossNewton, GruppiDiPompeConLiquidoDiversoDallAcqua) {
    struct gruppo {
        const char* nome;
        pompa_su_linea pompa;
        double q_da = 0, q_a = 0;  // where the pump's flow must lie, when given
    };
    const gruppo gruppi[] = {
        {"due in parallelo", {1, 45, 0.5, 9, 2, 1}},
        {"due in serie", {1, 25, 0.5, 9, 2, 0}},
        {"giri all'85 %", {1, 45, 0.5, 9, 0, 0, 85}},
        {"giri al 70 % tra r qmin e qmin", {1, 45, 0.5, 9, 0, 0, 70, 5}, 3.5, 5},
        {"giri al 70 % sotto r qmin", {1, 20, 0.5, 9, 0, 0, 70, 5}, 0, 3.5},
    };
    for (const auto& [nome_liquido, rho, nu] :
         {std::tuple{"gasolio", 835.0, 5.5}, std::tuple{"glicole etilenico 40%", 1061.0, 4.8}}) {
        for (const gruppo& g : gruppi) {
            SCOPED_TRACE(std::string(nome_liquido) + ", " + g.nome);
            rete_disegnata r = anello(0);
            r.pompe = {g.pompa};
            r.densita = rho;
            r.viscosita = nu;
            const esito e = calcola(r);
            EXPECT_TRUE(e.convergente);
            if (g.q_a > 0) {
                EXPECT_GT(std::fabs(rami[1].portata), g.q_da);
                EXPECT_LT(std::fabs(rami[1].portata), g.q_a);
            }
            confronta_con_newton(rho * 9.81);
            verifica_bilanci();
        }
    }
}

// A gridded range between two cross mains of a ring, fed from both ends: each sprinkler on
// it is split into two half users, one per side of the chain, and is still one outlet. What
// the branches bring to its node is K sqrt(P) at the node's pressure, and the outlets give out
// what the inlet takes in.
TEST_F(CrossNewton, SprinklerDiUnaDerivazioneChiusa) {
    rete_disegnata r;
    r.tipo = 8;
    r.linee = {
        {-100, 0, 0, 0, 5, 2},        // 1: inlet -> A
        {0, 0, 400, 0, 20, 2},        // 2: bottom cross main
        {0, 0, 0, 100, 10, 2},        // 3: left main A -> L
        {0, 100, 0, 200, 10, 1},      // 4: L -> top left
        {0, 200, 400, 200, 20, 1},    // 5: top cross main
        {400, 200, 400, 100, 10, 1},  // 6: top right -> R
        {400, 100, 400, 0, 10, 2},    // 7: R -> bottom right
        {0, 100, 100, 100, 3, 1},     // 8: the range L -> R, three sprinklers
        {100, 100, 200, 100, 4, 1},   // 9
        {200, 100, 300, 100, 4, 1},   // 10
        {300, 100, 400, 100, 3, 1},   // 11
    };
    r.testi = {{"H=40", -100, 0}, {"IDR=1", 100, 100}, {"IDR=1", 200, 100}, {"IDR=1", 300, 100}};
    const esito e = calcola(r);
    ASSERT_TRUE(e.convergente);
    ASSERT_EQ(num_utenze, 6);  // each sprinkler in two halves
    calcola_pressioni_nodi();  // the corners of the top main lie on no open path
    confronta_con_newton();
    verifica_bilanci();

    double erogata = 0;
    for (int n = 1; n <= num_nodi; ++n) {
        if (cerca_utenza_nodo(n) == 0) continue;
        double arriva = 0;  // what the branches bring to the node
        for (int i = 1; i <= num_rami; ++i) {
            if (rami[i].nodo_fin == n) arriva += rami[i].portata;
            if (rami[i].nodo_iniz == n) arriva -= rami[i].portata;
        }
        const double k = idranti[1].k;  // L/min at 1 bar
        const double p_bar = pressioni_nodi[n] / 100000;
        ASSERT_GT(p_bar, 0) << "nodo " << n;
        EXPECT_NEAR(arriva, k * std::sqrt(p_bar), 0.1) << "nodo " << n;
        double q = 0;
        std::int32_t codice = 0;
        somma_portata_utenza_nodo(n, q, codice);
        EXPECT_NEAR(q, arriva, 1e-6) << "nodo " << n;
        erogata += arriva;
    }
    EXPECT_NEAR(erogata, std::fabs(rami[1].portata), 1e-6);
    EXPECT_NEAR(portata_erogata_totale(), std::fabs(rami[1].portata), 1e-6);
}

// Generic and aqueduct networks count the outlet once: the same drawing gives the same flows.
TEST_F(CrossNewton, GenericaEAcquedottoStessePortate) {
    const esito generica = calcola(albero(7));
    const esito acquedotto = calcola(albero(20));
    ASSERT_EQ(generica.portate.size(), acquedotto.portate.size());
    for (std::size_t i = 0; i < generica.portate.size(); ++i)
        EXPECT_NEAR(generica.portate[i], acquedotto.portate[i], 0.01) << "ramo " << i + 1;
    EXPECT_EQ(generica.utenze.size(), 3u);
    ASSERT_EQ(generica.utenze.size(), acquedotto.utenze.size());
    for (std::size_t i = 0; i < generica.utenze.size(); ++i)
        EXPECT_NEAR(generica.utenze[i], acquedotto.utenze[i], 0.01) << "utenza " << i + 1;
}

// A ring side drawn the other way changes only the sign of its flow; the lines numbered in
// another order leave every flow as it was; the same network twice gives the same listing.
TEST_F(CrossNewton, InvariantiDelDisegno) {
    const rete_disegnata base = anello();
    const esito e = calcola(base);
    ASSERT_TRUE(e.convergente);

    const esito ancora = calcola(base);
    EXPECT_EQ(ancora.listato, e.listato);
    EXPECT_EQ(ancora.portate, e.portate);

    for (int rovescia : {2, 4}) {  // a side drawn with the ring's sense and one against
        SCOPED_TRACE(rovescia);
        rete_disegnata r = base;
        tratto& l = r.linee[rovescia - 1];
        std::swap(l.x1, l.x2);
        std::swap(l.y1, l.y2);
        const esito v = calcola(r);
        EXPECT_TRUE(v.convergente);
        for (int i = 1; i <= static_cast<int>(e.portate.size()); ++i)
            EXPECT_NEAR(v.portate[i - 1], i == rovescia ? -e.portate[i - 1] : e.portate[i - 1], 0.01)
                << "ramo " << i;
    }

    // lines in reverse order, the inlet line last
    rete_disegnata r = base;
    std::reverse(r.linee.begin(), r.linee.end());
    const esito v = calcola(r);
    EXPECT_TRUE(v.convergente);
    const int n = static_cast<int>(e.portate.size());
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(v.portate[n - i], e.portate[i - 1], 0.01) << "ramo " << i;
    // the users' nodes are numbered otherwise: their flows, as a set
    std::vector<double> a = e.utenze, b = v.utenze;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 0.01);
}

namespace {

// A square grid of n x n nodes 100 units apart, its lines drawn rightwards and upwards, fed
// at one corner; a service branch from each of the three other corners to a user held at
// 0 m (no outlet law: the flows follow from the pipes alone).
// The inlet line (10 m of DN40) and the DN40 pipes of an n x n grid of nodes 100 units apart.
rete_disegnata maglie_griglia(int n, double lunghezza) {
    rete_disegnata r;
    r.linee.push_back({-100, 0, 0, 0, 10, 2});
    for (int j = 0; j < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            r.linee.push_back({100.0 * i, 100.0 * j, 100.0 * (i + 1), 100.0 * j, lunghezza, 2});
            r.linee.push_back({100.0 * j, 100.0 * i, 100.0 * j, 100.0 * (i + 1), lunghezza, 2});
        }
    return r;
}

rete_disegnata griglia(int n, double lunghezza, double servizio, double h) {
    rete_disegnata r = maglie_griglia(n, lunghezza);
    const double lato = 100.0 * (n - 1);
    r.linee.push_back({lato, lato, lato + 100, lato, servizio, 1});
    r.linee.push_back({lato, 0, lato + 100, 0, servizio, 1});
    r.linee.push_back({0, lato, -100, lato, servizio, 1});
    r.testi = {{"H=" + std::to_string(h), -100, 0},
               {"QH=1,0", lato + 100, lato},
               {"QH=1,0", lato + 100, 0},
               {"QH=1,0", -100, lato}};
    return r;
}

}  // namespace

// Grids whose pipes run near Re 2000-4000, where a friction factor with a step at Re 2100
// kept the iteration cycling for 501 iterations: they converge, and agree with the Newton
// solution of the same pipes under the test tree's own Darcy law.
TEST_F(CrossNewton, GriglieNellaTransizioneLaminareTurbolenta) {
    struct caso {
        const char* nome;
        rete_disegnata rete;
    };
    const caso casi[] = {{"griglia 4x4", griglia(4, 50, 300, 0.15)},
                         {"griglia 10x10", griglia(10, 20, 100, 0.05)}};
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const esito e = calcola(c.rete);
        EXPECT_TRUE(e.convergente);
        // some pipe of the grid flows in the transition
        bool in_transizione = false;
        for (int b = 2; b <= num_rami - 3; ++b) {
            const double d = 41.9e-3;
            const double v = std::fabs(rami[b].portata) / 3600 / (3.14159265358979 * d * d / 4);
            const double re = v * d / 1e-6;
            if (re > 1500 && re < 4500) in_transizione = true;
        }
        EXPECT_TRUE(in_transizione);
        calcola_pressioni_nodi();  // grid nodes on no open path
        test::problema_rete p = problema_darcy();
        const test::soluzione_rete s = test::risolvi_newton(p);
        ASSERT_TRUE(s.convergente) << s.messaggio;
        // flows within 0.5 % (or 0.001 m3/h), heads within 1 cm
        for (int b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(rami[b].portata, s.portate_rami[b],
                        std::max(0.001, 0.005 * std::fabs(s.portate_rami[b])))
                << "ramo " << b;
        for (int n = 1; n <= num_nodi; ++n)
            EXPECT_NEAR(pressioni_nodi[n], s.carichi[n], 98.1) << "nodo " << n;
    }
}

namespace {

// A square grid of n x n nodes 100 units apart, DN40 pipes of `lunghezza` m drawn rightwards
// and upwards, fed at one corner from an inlet at `h` m through 10 m of DN40; from every grid
// node a DN25 service branch of `servizio` m to a user at `quota` m with the outlet law of
// code 1 (K = 2 m3/h at 1 bar).
rete_disegnata griglia_utenze(int n, double lunghezza, double servizio, double h, double quota) {
    rete_disegnata r = maglie_griglia(n, lunghezza);
    r.testi.push_back({"H=" + std::to_string(h), -100, 0});
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const double x = 100.0 * i + 40, y = 100.0 * j + 40;
            r.linee.push_back({100.0 * i, 100.0 * j, x, y, servizio, 1});
            r.testi.push_back({"QH=1," + std::to_string(quota) + ",1", x, y});
        }
    return r;
}

}  // namespace

// Meshed grids of K-law users against the exact solution of the same network written with the
// test tree's own laws (Darcy pipes, K outlets), solved node by node from a neutral start:
// every flow within 0.5 % (or 0.001 m3/h). On the marginal grid the far users get a few
// hundredths of a m3/h, and each of them is served.
TEST_F(CrossNewton, GriglieDiUtenzeComeLaSoluzioneEsatta) {
    struct caso {
        const char* nome;
        rete_disegnata rete;
    };
    const caso casi[] = {{"griglia 4x4", griglia_utenze(4, 50, 300, 10, 0)},
                         {"griglia 10x10", griglia_utenze(10, 50, 300, 10, 0)},
                         {"griglia 10x10 al limite", griglia_utenze(10, 50, 300, 10.8, 10)}};
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const esito e = calcola(c.rete);
        EXPECT_TRUE(e.convergente);
        test::problema_rete p = problema_darcy();
        int erogatori = 0;
        for (int u = 1; u <= num_utenze; ++u) {
            auto& ut = p.utenze[u - 1];
            ASSERT_TRUE(ut.legge) << "utenza " << u;
            ++erogatori;
            ut.quota = utenze[u].quota * 9810;
            ut.domanda = 0.01;
            ut.legge = [](double q) { return q * std::fabs(q) / 4 * 100000; };
        }
        ASSERT_EQ(erogatori, static_cast<int>(c.rete.testi.size()) - 1);
        const test::soluzione_rete s = test::risolvi_newton(p);
        ASSERT_TRUE(s.convergente) << s.messaggio;
        const auto vicino = [](double a, double b) {
            return std::fabs(a - b) <= std::max(0.001, 0.005 * std::fabs(b));
        };
        double minima = 1e9;
        for (int b = 1; b <= num_rami; ++b)
            EXPECT_PRED2(vicino, rami[b].portata, s.portate_rami[b]) << "ramo " << b;
        for (int u = 1; u <= num_utenze; ++u) {
            EXPECT_PRED2(vicino, utenze[u].portata_utenza, s.portate_utenze[u]) << "utenza " << u;
            minima = std::min(minima, s.portate_utenze[u]);
        }
        EXPECT_GT(minima, 0);
        EXPECT_EQ(segnala_utenze_non_servite(), 0);
    }
}

// Outlets open to the air never feed the network. A user above what reaches it gives nothing
// (its node head stays at or below its level), the other flows are those of the network
// without it, and each case agrees with the Newton solution of the same model whose outlets
// are non-return; the user is "non servita". What a closed outlet lets back stays below the
// last figure printed (0.0001). A user held at its own level (no outlet law)
// behaves the same way.
TEST_F(CrossNewton, UtenzeCheNonAlimentanoLaRete) {
    struct caso {
        std::string nome;
        rete_disegnata rete;
        double quota;  // the level of the user that gets nothing, m
    };
    std::vector<caso> casi;
    {
        rete_disegnata r = anello(40);
        r.testi[2].testo = "QH=1,45,1";  // the user off C, 5 m above the supply
        casi.push_back({"anello con un'utenza sopra l'ingresso", r, 45});
    }
    {
        rete_disegnata r = anello(40);
        r.testi[2].testo = "QH=1,45";  // no outlet law: held at its level
        casi.push_back({"utenza senza legge sopra l'ingresso", r, 45});
    }
    {
        rete_disegnata r = albero(8);
        r.testi = {{"H=40", 0, 0}, {"IDR=1", 300, 0}, {"IDR=1,46", 100, 100}, {"IDR=1", 200, 100}};
        for (auto& l : r.linee) l.tubo = 2;
        casi.push_back({"idrante sopra l'ingresso", r, 46});
    }
    {
        // a booster in the ring lifts C and D: the user off B, near the inlet, is left above
        // the head that reaches it while the boosted users draw
        rete_disegnata r = anello(20);
        r.testi[1].testo = "QH=1,19.5,1";
        r.pompe = {{3, 25, 0.2, 12}};
        casi.push_back({"pompa di rilancio e utenza a monte", r, 19.5});
    }
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const esito e = calcola(c.rete);
        EXPECT_TRUE(e.convergente);
        const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
        if (!s.convergente) {
            ADD_FAILURE() << s.messaggio;
            continue;
        }
        const auto tq = [](double q) { return std::max(tolleranza_portata(), 0.005 * std::fabs(q)); };
        for (int b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(rami[b].portata, s.portate_rami[b], tq(s.portate_rami[b])) << "ramo " << b;
        int chiuse = 0, non_servite_attese = 0;
        for (int u = 1; u <= num_utenze; ++u) {
            EXPECT_NEAR(utenze[u].portata_utenza, s.portate_utenze[u], tq(s.portate_utenze[u]))
                << "utenza " << u;
            EXPECT_GT(utenze[u].portata_utenza, -1e-4) << "utenza " << u;
            if (s.chiuse[u]) ++chiuse;
        }
        EXPECT_GE(chiuse, 1);
        // the user that gets nothing: its node no higher than its level
        for (int u = 1; u <= num_utenze; ++u) {
            if (std::fabs(utenze[u].quota - c.quota) > 1e-9) continue;
            ++non_servite_attese;
            EXPECT_NEAR(utenze[u].portata_utenza, 0, 1e-4);
            EXPECT_LE(pressioni_nodi[utenze[u].nodo], c.quota * 9810 + 1) << "nodo " << utenze[u].nodo;
        }
        EXPECT_EQ(non_servite_attese, 1);
        EXPECT_EQ(segnala_utenze_non_servite(), 1);
    }
}

// Meshed networks whose users all stand exactly at the supply head: the run converges with
// no flow anywhere, as the Newton solution of the same model with non-return outlets, and each
// user is "non servita".
TEST_F(CrossNewton, MaglieConUtenzeAllaQuotaDiIngresso) {
    struct caso {
        const char* nome;
        rete_disegnata rete;
    };
    rete_disegnata a = anello(30);
    for (std::size_t t = 1; t < a.testi.size(); ++t) a.testi[t].testo = "QH=1,30,1";
    const caso casi[] = {{"anello", a}, {"griglia 4x4", griglia_utenze(4, 50, 300, 10, 10)}};
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const esito e = calcola(c.rete);
        EXPECT_TRUE(e.convergente);
        const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
        ASSERT_TRUE(s.convergente) << s.messaggio;
        for (int b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(rami[b].portata, s.portate_rami[b], tolleranza_portata()) << "ramo " << b;
        for (int u = 1; u <= num_utenze; ++u)
            EXPECT_NEAR(utenze[u].portata_utenza, s.portate_utenze[u], tolleranza_portata())
                << "utenza " << u;
        EXPECT_EQ(segnala_utenze_non_servite(), num_utenze);
        for (int i = 1; i <= num_righe_visore; ++i) {
            const std::string r = righe_visore[i].str();
            EXPECT_EQ(r.find("percorsi che non rispettano"), std::string::npos) << r;
        }
    }
}

// Users exactly at the supply head get nothing: each one is "non servita", whatever the sign
// of its round-off, and none of them is "servita in parte".
TEST_F(CrossNewton, UtenzeAllaQuotaDiIngressoNonServite) {
    rete_disegnata r = albero();
    r.testi = {{"H=30", 0, 0}, {"QH=1,30,1", 300, 0}, {"QH=1,30,1", 100, 100}, {"QH=1,30,1", 200, 100}};
    calcola(r);
    EXPECT_EQ(segnala_utenze_non_servite(), 3);
    int non_servite = 0, in_parte = 0;
    for (int i = 1; i <= num_righe_visore; ++i) {
        const std::string riga = righe_visore[i].str();
        if (riga.ends_with("Q=0.000: utenza non servita")) ++non_servite;
        if (riga.ends_with("servita in parte")) ++in_parte;
    }
    EXPECT_EQ(non_servite, 3);
    EXPECT_EQ(in_parte, 0);
}
