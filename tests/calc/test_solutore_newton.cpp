// The test tree's Newton solver against closed forms: one pipe between two fixed heads,
// two identical pipes in parallel, a tree of fixed demands, outlets Q = K sqrt(p).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/modello_rete.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "solutore_newton.h"
#include "support/progetto_pulito.h"

using namespace idraven;
using idraven::test::problema_dal_modello;
using idraven::test::problema_rete;
using idraven::test::risolvi_newton;

namespace {

// Root of f on [a, b] (f(a) < 0 < f(b)) by halving.
double bisezione(const std::function<double(double)>& f, double a, double b) {
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        (f(m) < 0 ? a : b) = m;
    }
    return (a + b) / 2;
}

class SolutoreNewton : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { crea_sottoreti(); }
    void SetUp() override {
        alloca_modello();
        tipo_salvato_ = dati_generali.tipo_rete;
        dati_generali.tipo_rete = 20;
        test::progetto_pulito_da_capo();
        num_tubi_salvato_ = num_tubi;
        tubo_salvato_ = tubi[1];
        serie_salvata_ = serie_tubi[1];
        generico_salvato_ = generici[1];
        num_generici_salvato_ = num_generici;
        densita_salvata_ = densita;
        viscosita_salvata_ = viscosita;
        num_tubi = 1;
        tubi[1] = ttubo{"DN50", 60.3, 50, 1, 0};
        serie_tubi[1].nome = "acciaio";
        serie_tubi[1].rugosita = 50;
        densita = 1000;
        viscosita = 1.0;
        generici[1].k = 10;  // m3/h at 1 bar
        num_generici = 1;
    }
    void TearDown() override {
        num_tubi = num_tubi_salvato_;
        tubi[1] = tubo_salvato_;
        serie_tubi[1] = serie_salvata_;
        generici[1] = generico_salvato_;
        num_generici = num_generici_salvato_;
        densita = densita_salvata_;
        viscosita = viscosita_salvata_;
        dati_generali.tipo_rete = tipo_salvato_;
        progetto_pulito::TearDown();
    }

    static int ramo(int da, int a, double lunghezza, double q = 1) {
        const int i = ++num_rami;
        rami[i].nodo_iniz = da;
        rami[i].nodo_fin = a;
        rami[i].lunghezza = lunghezza;
        rami[i].tubazione = 1;
        rami[i].portata = q;
        num_nodi = std::max({num_nodi, da, a});
        return i;
    }
    static void ingresso(int nodo, double testa_m) {
        trete& t = reti_ingresso[++num_ingressi];
        t.nodoiniz = static_cast<std::uint16_t>(nodo);
        t.piniziale = testa_m;
    }
    static int utenza(int nodo, int r, double q, int codice = 0) {
        const int u = ++num_utenze;
        utenze[u].nodo = nodo;
        utenze[u].ramo = r;
        utenze[u].portata_utenza = q;
        utenze[u].codice = codice;
        utenze[u].stato = 1;
        return u;
    }
    // An active open path from the inlet branch to the user's node.
    static void percorso_aperto(int nodo_finale, double quota_finale,
                                std::initializer_list<int> rami_percorso) {
        tpercorso& p = percorsi[++num_percorsi];
        for (int r : rami_percorso) p.rami[++p.num_rami] = r;
        p.nodo_finale = static_cast<std::int16_t>(nodo_finale);
        p.quota_finale = quota_finale;
        p.attivo = 1;
        p.chiuso = 0;
    }
    // The library's loss (Pa, >= 0) of branch b at flow q >= 0.
    static double perdita(int b, double q) {
        const double salvata = rami[b].portata;
        rami[b].portata = q;
        const double h = std::fabs(calcola_perdita_ramo(b));
        rami[b].portata = salvata;
        return h;
    }

    std::uint8_t tipo_salvato_ = 7;
    std::int16_t num_tubi_salvato_ = 0, num_generici_salvato_ = 0;
    ttubo tubo_salvato_;
    tserie_tubi serie_salvata_;
    tgenerico generico_salvato_;
    double densita_salvata_ = 0, viscosita_salvata_ = 0;
};

}  // namespace

// 10 m of head across 100 m of DN50: the flow where the library's loss is 98100 Pa, found by
// halving; drawn either way, only the sign changes.
TEST_F(SolutoreNewton, UnTuboFraDueCarichiFissi) {
    for (const bool al_contrario : {false, true}) {
        num_rami = num_nodi = 0;
        num_ingressi = 0;
        al_contrario ? ramo(2, 1, 100) : ramo(1, 2, 100);
        ingresso(1, 30);
        ingresso(2, 20);
        const double atteso = bisezione([](double q) { return perdita(1, q) - 98100; }, 0, 100);
        ASSERT_GT(atteso, 1);
        const auto s = risolvi_newton(problema_dal_modello());
        ASSERT_TRUE(s.convergente) << s.messaggio;
        EXPECT_NEAR(s.portate_rami[1], al_contrario ? -atteso : atteso, 1e-6);
        EXPECT_DOUBLE_EQ(s.carichi[1], 30 * 9810);
        EXPECT_DOUBLE_EQ(s.carichi[2], 20 * 9810);
        EXPECT_DOUBLE_EQ(rami[1].portata, 1);  // the model is left as it was
    }
}

// Generic users: the outlet of K = 10 at node 2 is on branch 1, whose library total holds
// the outlet's loss; the solver counts it once, so the split is even.
TEST_F(SolutoreNewton, DueTubiUgualiInParallelo) {
    dati_generali.tipo_rete = 7;
    ramo(1, 2, 50);
    ramo(2, 1, 50);
    const int u = utenza(2, 1, 5, 1);
    ingresso(1, 30);
    percorso_aperto(2, 0, {1});
    const auto s = risolvi_newton(problema_dal_modello());
    ASSERT_TRUE(s.convergente) << s.messaggio;
    const double q = s.portate_utenze[u];
    EXPECT_NEAR(s.portate_rami[1], q / 2, 1e-9);
    EXPECT_NEAR(s.portate_rami[2], -q / 2, 1e-9);
    // 30 m = pipe loss at q/2 + (q / K)^2 bar
    auto resto = [](double v) {
        const double salvato = rami[2].portata;
        rami[2].portata = v / 2;
        const double h = perdite_ramo_complete(2).totale;
        rami[2].portata = salvato;
        return h + (v / 10) * (v / 10) * 100000 - 30 * 9810;
    };
    EXPECT_NEAR(q, bisezione(resto, 0, 100), 1e-6);
    EXPECT_NEAR(s.carichi[2], (q / 10) * (q / 10) * 100000, 1e-3);
}

// Users at no path end draw their flows: continuity alone fixes the branches, the library's
// losses the heads.
TEST_F(SolutoreNewton, AlberoConDomandaNota) {
    ramo(1, 2, 80);
    ramo(2, 3, 40);
    ramo(4, 2, 60);  // drawn toward the junction
    ramo(3, 5, 30);
    utenza(3, 2, 2.0);
    utenza(4, 3, 1.5);
    utenza(5, 4, 0.75);
    ingresso(1, 40);
    const auto s = risolvi_newton(problema_dal_modello());
    ASSERT_TRUE(s.convergente) << s.messaggio;
    EXPECT_NEAR(s.portate_rami[1], 4.25, 1e-9);
    EXPECT_NEAR(s.portate_rami[2], 2.75, 1e-9);
    EXPECT_NEAR(s.portate_rami[3], -1.5, 1e-9);
    EXPECT_NEAR(s.portate_rami[4], 0.75, 1e-9);
    const double h2 = 40 * 9810 - perdita(1, 4.25);
    EXPECT_NEAR(s.carichi[2], h2, 1e-6);
    EXPECT_NEAR(s.carichi[3], h2 - perdita(2, 2.75), 1e-6);
    EXPECT_NEAR(s.carichi[4], h2 - perdita(3, 1.5), 1e-6);
    EXPECT_NEAR(s.carichi[5], h2 - perdita(2, 2.75) - perdita(4, 0.75), 1e-6);
    EXPECT_DOUBLE_EQ(s.portate_utenze[2], 1.5);
}

// A ring of four equal pipes fed at node 1 and drawn every which way, the demand at the
// opposite node 3: by symmetry each side carries half of it.
TEST_F(SolutoreNewton, AnelloSimmetrico) {
    ramo(1, 2, 40);
    ramo(3, 2, 40);
    ramo(4, 1, 40);
    ramo(4, 3, 40);
    utenza(3, 2, 6);
    ingresso(1, 25);
    const auto s = risolvi_newton(problema_dal_modello());
    ASSERT_TRUE(s.convergente) << s.messaggio;
    EXPECT_NEAR(s.portate_rami[1], 3, 1e-9);
    EXPECT_NEAR(s.portate_rami[2], -3, 1e-9);
    EXPECT_NEAR(s.portate_rami[3], -3, 1e-9);
    EXPECT_NEAR(s.portate_rami[4], 3, 1e-9);
    EXPECT_NEAR(s.carichi[3], 25 * 9810 - 2 * perdita(1, 3), 1e-6);
}

// An outlet on a fixed head, p = H - z: Q = K sqrt(p / 1 bar) for the library's generic user
// and hydrant laws (loss (Q / K)^2 bar).
TEST_F(SolutoreNewton, ErogatoreSuCaricoFisso) {
    struct caso {
        double k, carico, quota, atteso;
    };
    const caso casi[] = {
        {10, 300000, 0, 10 * std::sqrt(3.0)},
        {2.5, 196200, 5 * 9810, 2.5 * std::sqrt(1.4715)},
        {80, 49050, -9810, 80 * std::sqrt(0.5886)},
    };
    for (const caso& c : casi) {
        for (const bool idrante : {false, true}) {
            tgenerico g;
            g.k = c.k;
            tidrante i;
            i.k = c.k;
            problema_rete p;
            p.num_nodi = 1;
            p.carichi_fissi.push_back({1, c.carico});
            problema_rete::utenza u;
            u.nodo = 1;
            u.quota = c.quota;
            u.domanda = 0;
            u.legge = idrante ? std::function<double(double)>([i](double q) { return i.perdita(q); })
                              : std::function<double(double)>([g](double q) { return g.perdita(q); });
            p.utenze.push_back(u);
            const auto s = risolvi_newton(p);
            ASSERT_TRUE(s.convergente) << s.messaggio;
            EXPECT_NEAR(s.portate_utenze[1], c.atteso, 1e-7) << c.k << (idrante ? " idrante" : "");
        }
    }

    // the same law at the end of a pipe, through the model: loss + (Q / K)^2 bar = 25 m
    ramo(1, 2, 100);
    const int u = utenza(2, 1, 1, 1);
    ingresso(1, 30);
    percorso_aperto(2, 5, {1});
    const auto s = risolvi_newton(problema_dal_modello());
    ASSERT_TRUE(s.convergente) << s.messaggio;
    const double atteso =
        bisezione([](double q) { return perdita(1, q) + (q / 10) * (q / 10) * 100000 - 25 * 9810; }, 0, 100);
    EXPECT_NEAR(s.portate_utenze[u], atteso, 1e-6);
    EXPECT_NEAR(s.portate_rami[1], atteso, 1e-9);
    EXPECT_NEAR(s.carichi[2], 5 * 9810 + (atteso / 10) * (atteso / 10) * 100000, 1e-3);
}

// A pump of H = 30 - 0.01 Q^2 m on a branch drawn from the low to the high fixed head lifts
// water 10 m: loss(Q) = pump(Q) - 10 m, found by halving; the head acts from nodo_iniz to
// nodo_fin whatever the branch's place.
TEST_F(SolutoreNewton, PompaFraDueCarichiFissi) {
    const auto salvate = pompe_impianto;
    for (int i = 1; i <= 8; ++i) pompe_impianto[i].nome = "nessuna";
    pompe_impianto[1] = tpompa{};  // no coefficient of a pump loaded before
    pompe_impianto[1].nome = "prova";
    pompe_impianto[1].prevalenza[1] = 30;
    pompe_impianto[1].prevalenza[3] = -0.01;
    pompe_impianto[1].qmin = 0;
    pompe_impianto[1].qmax = 50;
    dati_generali.codici_pompe[1] = 1;
    dati_generali.rami_pompe[1] = 1;
    ramo(1, 2, 100);
    ingresso(1, 10);
    ingresso(2, 20);
    const auto s = risolvi_newton(problema_dal_modello());
    pompe_impianto = salvate;
    ASSERT_TRUE(s.convergente) << s.messaggio;
    const double atteso =
        bisezione([](double q) { return perdita(1, q) - (30 - 0.01 * q * q) * 9810 + 10 * 9810; }, 0, 50);
    EXPECT_NEAR(s.portate_rami[1], atteso, 1e-6);
    EXPECT_GT(atteso, 5);
}

// Heads left undetermined (no fixed head) are reported, not invented.
TEST_F(SolutoreNewton, SenzaCarichiFissiNonConverge) {
    ramo(1, 2, 10);
    utenza(2, 1, 1);
    const auto s = risolvi_newton(problema_dal_modello());
    EXPECT_FALSE(s.convergente);
    EXPECT_FALSE(s.messaggio.empty());
}

// Two pumps in parallel from a suction at 0 Pa to node 3, one delivery branch to a tank at
// node 4. Pumps 500000 and 300000 Pa less 100 Q|Q|, every branch losing 100 Q|Q| (Pa, m3/h).
// Tank at 400000 Pa: pump 1 alone holds node 3 at 500000 - 200 Q^2 = 400000 + 100 Q^2, so
// Q = sqrt(1000/3) and 433333 Pa, above the 300000 Pa pump 2 gives at zero flow: its check
// valve shuts it. Without the valve the same network drives water back through pump 2. Tank
// at 100000 Pa: both run, Q1 + Q2 = Q3 with each pump's branch and the delivery on one head.
TEST(SolutoreNewtonRitegno, DuePompeInParalleloUnaChiusa) {
    const auto quadra = [](double c) { return [c](double q) { return c * q * std::fabs(q); }; };
    const auto pompa = [](double h0) { return [h0](double q) { return h0 - 100 * q * std::fabs(q); }; };
    const auto rete = [&](double serbatoio, bool ritegno) {
        problema_rete p;
        p.num_nodi = 4;
        p.rami = {{1, 3, quadra(100), pompa(500000), ritegno},
                  {2, 3, quadra(100), pompa(300000), ritegno},
                  {3, 4, quadra(100), {}, false}};
        p.carichi_fissi = {{1, 0}, {2, 0}, {4, serbatoio}};
        return p;
    };

    const auto chiusa = risolvi_newton(rete(400000, true));
    ASSERT_TRUE(chiusa.convergente) << chiusa.messaggio;
    EXPECT_NEAR(chiusa.portate_rami[1], std::sqrt(1000.0 / 3), 1e-6);
    EXPECT_EQ(chiusa.portate_rami[2], 0);
    EXPECT_TRUE(chiusa.rami_chiusi[2]);
    EXPECT_FALSE(chiusa.rami_chiusi[1]);
    EXPECT_NEAR(chiusa.carichi[3], 400000 + 100000.0 / 3, 1e-3);
    EXPECT_NEAR(chiusa.spinte_rami[2], 300000 - (400000 + 100000.0 / 3), 1e-3);

    const auto senza_valvola = risolvi_newton(rete(400000, false));
    ASSERT_TRUE(senza_valvola.convergente) << senza_valvola.messaggio;
    EXPECT_LT(senza_valvola.portate_rami[2], -1);

    // both open: the head at node 3 where the two pumps' flows make the delivery's
    const double h3 = bisezione(
        [](double h) {
            return std::sqrt((h - 100000) / 100) - std::sqrt((500000 - h) / 200) -
                   std::sqrt((300000 - h) / 200);
        },
        100000, 300000);
    const auto aperte = risolvi_newton(rete(100000, true));
    ASSERT_TRUE(aperte.convergente) << aperte.messaggio;
    EXPECT_FALSE(aperte.rami_chiusi[2]);
    EXPECT_NEAR(aperte.portate_rami[1], std::sqrt((500000 - h3) / 200), 1e-6);
    EXPECT_NEAR(aperte.portate_rami[2], std::sqrt((300000 - h3) / 200), 1e-6);
    EXPECT_NEAR(aperte.carichi[3], h3, 1e-3);
}
