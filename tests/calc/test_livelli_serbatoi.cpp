// Tank levels over the time steps: the level change of one step, the tanks and sources of a
// drawn network solved step by step and checked against flows solved independently, the
// reports by user and by inlet, the charts of the history; the repeated-branch check, the
// bypass branch between two triple nodes and the file stamp.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "cad/griglia_sprinkler.h"
#include "cad/supercad.h"
#include "calc/calcolo_cross.h"
#include "calc/disegno_portate.h"
#include "calc/geometria_rete.h"
#include "calc/livelli_serbatoi.h"
#include "calc/portate_utenze.h"
#include "calc/sottoreti.h"
#include "calc/utenze_rete.h"
#include "components/dimensionamento_rami.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
#include "components/rami_al_nodo.h"
#include "components/tubazioni.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "support/cartella_temporanea.h"
#include "support/dispositivo_registrato.h"
#include "support/finestre_registrate.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"
#include "support/stato_calcolo.h"

using namespace idraven;
using idraven::test::bisezione;

namespace {

class LivelliSerbatoi : public test::progetto_pulito<> {
protected:
    test::finestre_registrate finestre_;
    test::ui_registrata ui_;
    test::dispositivo_registrato finestra{1280, 1024};
    std::vector<std::string> mostrate;  // the caption each time the chart window is shown

    void SetUp() override {
        archivi_.salva();
        prepara();
        tela_finestra_grafico = &finestra;
        dispositivo_disegno = 2;
        finestre_.grafico = [this] {
            finestra.chiamate.clear();
            ridisegna_grafico();
            mostrate.push_back(didascalia_grafico);
        };
    }
    void TearDown() override {
        procedura_grafico = nullptr;
        tela_finestra_grafico = nullptr;
        dispositivo_disegno = 0;
        archivi_.ripristina();
        num_nodi_esterni = 0;
        passo_corrente = 0;
        progetto_pulito::TearDown();
    }

    // An aqueduct project with two steel pipes and water; outlet 1 has no loss (a tank).
    static void prepara() {
        dati_generali.tipo_rete = 20;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        test::acqua_in_tubi_acciaio();
        generici[1].k = 0;
        generici[1].des = "serbatoio";
        num_generici = 1;
    }
    // A tank ("SER=") by default; the plan area is what an outlet's text gives in its place.
    static int utente(int nodo, int ramo, double quota, double superficie,
                      std::uint8_t tipo = tipo_utenza_serbatoio) {
        const int u = ++num_utenze;
        azzera_utenza(u);
        utenze[u].tipo_utenza = tipo;
        utenze[u].nodo = nodo;
        utenze[u].ramo = ramo;
        utenze[u].codice = 1;
        utenze[u].portata_utenza = 1.0;
        utenze[u].stato = 1;
        utenze[u].quota = quota;
        utenze[u].superficie = superficie;
        return u;
    }
    static void percorso(int nodo_finale, std::initializer_list<int> r, int utenza) {
        const int p = ++num_percorsi;
        percorsi[p] = tpercorso{};  // nothing of a path an earlier test left
        azzera_percorso(p);
        percorsi[p].nodo_finale = static_cast<std::int16_t>(nodo_finale);
        percorsi[p].utenza = static_cast<std::int16_t>(utenza);
        int k = 0;
        for (int b : r) percorsi[p].rami[++k] = b;
        percorsi[p].num_rami = static_cast<std::int16_t>(k);
    }
    static void ingresso(int i, int nodo, int ramo, double h = 0) {
        num_ingressi = std::max(num_ingressi, i);
        reti_ingresso[i].nodoiniz = static_cast<std::uint16_t>(nodo);
        reti_ingresso[i].nr = 1;
        reti_ingresso[i].ramo[1] = static_cast<std::uint16_t>(ramo);
        reti_ingresso[i].piniziale = h;
    }
    // n branches drawn one after another, without calculation.
    static void rami_liberi(int n) {
        for (int i = 0; i < n; ++i) test::linea(100.0 * i, 0, 100.0 * i + 100, 0);
        costruisci_rete();
    }

    static std::vector<std::string> dopo(const std::vector<std::string>& righe, const std::string& inizio) {
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (righe[i] == inizio) return {righe.begin() + static_cast<long>(i) + 1, righe.end()};
        return {};
    }
    static std::string riga_con(const std::string& inizio) {
        for (const auto& r : test::righe_visore_scritte())
            if (r.starts_with(inizio)) return r;
        return "";
    }

private:
    test::archivi_calcolo archivi_;
};

}  // namespace

// 36 m3/h into 10 m2 for 60 s rises 0.060 m, whichever way the branch is drawn; the flow out
// of a tank lowers it. A tank without a plan area, a user without a branch and an outlet
// (its archive code, 48, where a tank has its area) are not moved and have no row; the
// history is kept by user number, with what each user on a branch takes in.
TEST_F(LivelliSerbatoi, VariazioneDiQuotaDiUnPasso) {
    rami_liberi(5);  // nodes 1-2-3-4-5-6
    dati_generali.passo_tempo_quote = 60;
    dati_generali.passi_quote_variabili = 1;
    const int senza_ramo = utente(1, 0, 7, 10);
    const int verso_nodo = utente(2, 1, 1, 10);  // branch 1 ends at node 2: +36 enters
    const int dal_nodo = utente(3, 3, 2, 10);    // branch 3 starts at node 3: -36 enters
    const int svuota = utente(4, 4, 3, 10);      // branch 4 starts at node 4: +36 leaves
    const int non_serbatoio = utente(5, 4, 4, 0);
    const int erogatore = utente(6, 5, 5, 48, 10);
    utenze[erogatore].codice = 48;
    rami[1].portata = 36;
    rami[3].portata = -36;
    rami[4].portata = 36;
    rami[5].portata = 36;
    inizia_storia_serbatoi();
    aggiorna_quote_serbatoi();

    EXPECT_DOUBLE_EQ(utenze[verso_nodo].quota, 1.060);
    EXPECT_DOUBLE_EQ(utenze[dal_nodo].quota, 2.060);
    EXPECT_DOUBLE_EQ(utenze[svuota].quota, 2.940);
    EXPECT_EQ(utenze[non_serbatoio].quota, 4);
    EXPECT_EQ(utenze[erogatore].quota, 5);
    EXPECT_EQ(utenze[senza_ramo].quota, 7);
    const auto righe = test::righe_visore_scritte();
    const std::vector<std::string> attese = {
        "%portate quote e variazioni di quota(DH) iterazione= 1",
        "%  ute  nodo  ramo        q    quota       DH",
        "%                      mc/h        m        m",
        "    2     2     1   36.000    1.060   0.0600",
        "    3     3     3   36.000    2.060   0.0600",
        "    4     4     4  -36.000    2.940  -0.0600",
    };
    ASSERT_EQ(righe.size(), attese.size() + 1);
    EXPECT_EQ(std::vector<std::string>(righe.begin() + 1, righe.end()), attese);
    for (const auto& r : righe) EXPECT_EQ(r.find("nan"), std::string::npos);
    EXPECT_EQ(storia_serbatoi[1][senza_ramo].livello, 7);
    EXPECT_EQ(storia_serbatoi[2][senza_ramo].livello, 7);
    EXPECT_EQ(storia_serbatoi[1][dal_nodo].portata, 36);
    EXPECT_DOUBLE_EQ(storia_serbatoi[2][dal_nodo].livello, 2.060);
    EXPECT_EQ(storia_serbatoi[1][non_serbatoio].portata, 36);  // fixed level, its intake kept
    EXPECT_EQ(storia_serbatoi[1][erogatore].portata, 36);
    EXPECT_EQ(storia_serbatoi[2][erogatore].livello, 5);
}

// A constant inflow raises the level by the same DH at each step; the report shows a row per
// step, at the time the step starts (its level, its flow from then on), and the final level
// alone at the run's end, 3 x 60 s; the column of the user without a branch is its own.
TEST_F(LivelliSerbatoi, AfflussoCostanteERapportoSerbatoi) {
    rami_liberi(1);
    dati_generali.passo_tempo_quote = 60;
    dati_generali.passi_quote_variabili = 3;
    utente(1, 0, 5, 0);
    const int u = utente(2, 1, 1, 10);
    rami[1].portata = 36;
    ingresso(1, 1, 1);
    inizia_storia_serbatoi();
    for (int s = 1; s <= 3; ++s) aggiorna_quote_serbatoi();
    EXPECT_NEAR(utenze[u].quota, 1.180, 1e-12);
    num_righe_visore = 0;
    report_serbatoi_sorgenti();
    const auto rapporto = dopo(test::righe_visore_scritte(), "%Report  portate volumi serbatoi");
    const std::vector<std::string> attese = {
        std::string(72, '-'),
        "%Serbatoi: Q, H e dV ai nodi 1 2",
        "% ite tempo       Q       H     dV       Q       H     dV",
        "%         s    mc/h       m     mc    mc/h       m     mc",
        "   1     0   0.000   5.000  0.000  36.000   1.000  0.600",
        "   2    60   0.000   5.000  0.000  36.000   1.060  0.600",
        "   3   120   0.000   5.000  0.000  36.000   1.120  0.600",
        "   4   180           5.000                  1.180",
        "volumi totali[mc]: nodo 1: 0.000 nodo 2: 1.800",
    };
    ASSERT_GE(rapporto.size(), attese.size());
    EXPECT_EQ(std::vector<std::string>(rapporto.begin(), rapporto.begin() + 9), attese);
    EXPECT_EQ(riga_con("volume acquisito rete="),
              "volume acquisito rete=   1.800 mc erogato dalle sorgenti=   1.800 mc");
}

// Levels of a hundred metres and more, volumes of a thousand cubic metres: every figure keeps
// a blank before it, none runs into its neighbour.
TEST_F(LivelliSerbatoi, CifreLargheSeparate) {
    rami_liberi(1);
    dati_generali.passo_tempo_quote = 3600;
    dati_generali.passi_quote_variabili = 1;
    utente(2, 1, 128.0, 1000);
    rami[1].portata = 1200;
    ingresso(1, 1, 1);
    inizia_storia_serbatoi();
    aggiorna_quote_serbatoi();
    EXPECT_EQ(riga_con("    1     2     1"), "    1     2     1 1200.000  129.200    1.200");
    num_righe_visore = 0;
    report_serbatoi_sorgenti();
    const auto serbatoi = dopo(test::righe_visore_scritte(), "%Report  portate volumi serbatoi");
    ASSERT_GE(serbatoi.size(), 7u);
    EXPECT_EQ(serbatoi[4], "   1     0 1200.00 128.000 1200.0");
    EXPECT_EQ(serbatoi[5], "   2  3600         129.200");
    const auto sorgenti = dopo(test::righe_visore_scritte(), "%Report  portate sorgenti");
    ASSERT_GE(sorgenti.size(), 6u);
    EXPECT_EQ(sorgenti[4], "   1     0 1200.00 1200.00");
}

// Five inlets give two source groups, 1-3 and 4-5, each column with its own inlet.
TEST_F(LivelliSerbatoi, CinqueSorgentiInDueGruppi) {
    rami_liberi(5);
    dati_generali.passo_tempo_quote = 3600;
    dati_generali.passi_quote_variabili = 1;
    for (int i = 1; i <= 5; ++i) {
        rami[i].portata = i;
        ingresso(i, rami[i].nodo_iniz, i);
    }
    inizia_storia_serbatoi();
    aggiorna_quote_serbatoi();
    num_righe_visore = 0;
    report_serbatoi_sorgenti();
    const auto r = dopo(test::righe_visore_scritte(), "%Report  portate sorgenti");
    ASSERT_GE(r.size(), 13u);
    EXPECT_EQ(r[1], "%Sorgenti: Q e dV ai nodi 1 2 3");
    EXPECT_EQ(r[4], "   1     0   1.000   1.000   2.000   2.000   3.000   3.000");
    EXPECT_EQ(r[5], "volumi totali[mc]: nodo 1: 1.000 nodo 2: 2.000 nodo 3: 3.000");
    EXPECT_EQ(r[7], "%Sorgenti: Q e dV ai nodi 4 5");
    EXPECT_EQ(r[10], "   1     0   4.000   4.000   5.000   5.000");
    EXPECT_EQ(r[11], "volumi totali[mc]: nodo 4: 4.000 nodo 5: 5.000");
    EXPECT_EQ(r[12], "volume acquisito rete=   0.000 mc erogato dalle sorgenti=  15.000 mc");
}

// One inlet (its branch drawn toward it) feeds two tanks (one branch drawn from its tank):
// each step's flows are those solved independently at the current levels, the tanks rise by
// what they took, the source gives what the tanks take; calculating twice gives the same
// listing.
TEST_F(LivelliSerbatoi, DueSerbatoiDaUnaSorgente) {
    double quota_a = 0, quota_b = 0;
    auto calcola = [&] {
        prepara();
        dati_generali.passo_tempo_quote = 600;
        dati_generali.passi_quote_variabili = 3;
        test::linea(100, 0, 0, 0);      // 1: tee -> inlet
        test::linea(100, 0, 200, 0);    // 2: tee -> tank A
        test::linea(100, 100, 100, 0);  // 3: tank B -> tee
        costruisci_rete();
        const int tee = rami[1].nodo_iniz, in = rami[1].nodo_fin, a = rami[2].nodo_fin, b = rami[3].nodo_iniz;
        rami[1].lunghezza = 50;
        rami[1].tubazione = 2;
        rami[2].lunghezza = 20;
        rami[2].tubazione = 1;
        rami[3].lunghezza = 30;
        rami[3].tubazione = 1;
        EXPECT_EQ(tee, rami[2].nodo_iniz);
        const int ua = utente(a, 2, 2, 5);
        const int ub = utente(b, 3, 5, 8);
        percorso(a, {2, 1}, ua);
        percorso(b, {3, 1}, ub);
        ingresso(1, in, 1, 20);
        num_nodi_esterni = 3;
        assegna_quote_utenze_percorsi();
        inizia_storia_serbatoi();
        for (int j = 1; j <= 3; ++j) {
            assegna_portate_utenze();
            assegna_carichi_nodi(false);
            num_equazioni = conta_percorsi_attivi();
            calcolo_cross(1, 0, 500);

            auto tubo = [](int c, double l, double q) { return perdita_unitaria_tubo(c, std::fabs(q)) * l; };
            const double za = utenze[ua].quota * 9810, zb = utenze[ub].quota * 9810;
            auto q_da = [&](double l, double h) {
                return h <= 0 ? 0.0 : bisezione([&](double q) { return h - tubo(1, l, q); }, 0, 100);
            };
            // the total flow whose head at the tee feeds both tanks with it
            auto testa = [&](double qt) { return 20 * 9810 - tubo(2, 50, qt); };
            const double qt =
                bisezione([&](double qt) { return qt - q_da(20, testa(qt) - za) - q_da(30, testa(qt) - zb); },
                          0.01, 50);
            const double qa = q_da(20, testa(qt) - za), qb = q_da(30, testa(qt) - zb);
            EXPECT_NEAR(rami[2].portata, qa, 0.02) << j;
            EXPECT_NEAR(-rami[3].portata, qb, 0.02) << j;
            const double livello_a = utenze[ua].quota, livello_b = utenze[ub].quota;
            aggiorna_quote_serbatoi();
            EXPECT_NEAR(utenze[ua].quota - livello_a, 600 * rami[2].portata / (5 * 3600.0), 1e-12);
            EXPECT_NEAR(utenze[ub].quota - livello_b, 600 * -rami[3].portata / (8 * 3600.0), 1e-12);
            EXPECT_NEAR(portate_ingressi[j][1],
                        storia_serbatoi[j][ua].portata + storia_serbatoi[j][ub].portata, 1e-9);
            EXPECT_GT(portate_ingressi[j][1], 0);
        }
        quota_a = utenze[ua].quota;
        quota_b = utenze[ub].quota;
        report_serbatoi_sorgenti();
    };
    calcola();
    const auto righe = test::righe_visore_scritte();
    EXPECT_GT(quota_a, 2.1);
    EXPECT_GT(quota_b, 5.05);
    const std::string totali = riga_con("volume acquisito rete=");
    ASSERT_EQ(totali.size(), 68u);
    EXPECT_EQ(totali.substr(22, 8), totali.substr(57, 8));  // what the source gave, the tanks took
    calcola();
    EXPECT_EQ(test::righe_visore_scritte(), righe);
}

// The charts of a tank's levels and flows and of an inlet's flows over the steps; the level
// chart draws every step the calculation may record.
TEST_F(LivelliSerbatoi, GraficiDellaStoria) {
    rami_liberi(1);
    dati_generali.passo_tempo_quote = 60;
    dati_generali.passi_quote_variabili = 2;
    utente(1, 0, 9, 0);
    const int u = utente(2, 1, 1, 10);
    ingresso(1, 1, 1);
    inizia_storia_serbatoi();
    rami[1].portata = 36;
    aggiorna_quote_serbatoi();
    rami[1].portata = -18;
    aggiorna_quote_serbatoi();

    grafico_quote_serbatoio(u);
    EXPECT_EQ(dati_grafico_xy.titolo.str(), "nodo=  2 quote serbatoio");
    ASSERT_EQ(dati_grafico_xy.n, 3);
    EXPECT_DOUBLE_EQ(dati_grafico_xy.ascisse[3], 120.0 / 3600);  // hours
    // the time under each bar in hours, each axis labelled with its unit
    auto scritto = [this](const std::string& testo) {
        for (const auto& c : finestra.chiamate)
            if (c.rfind("testo ", 0) == 0 && c.size() >= testo.size() &&
                c.compare(c.size() - testo.size(), testo.size(), testo) == 0)
                return true;
        return false;
    };
    for (const char* t : {" 0.000", " 0.017", " 0.033", " t[h]", " quota[m]"}) EXPECT_TRUE(scritto(t)) << t;
    EXPECT_FALSE(scritto("120")) << "no seconds";
    EXPECT_EQ(test::fuori_dal_disegno(finestra), std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(dati_grafico_xy.valori[1], 1);
    EXPECT_DOUBLE_EQ(dati_grafico_xy.valori[2], 1.06);
    EXPECT_DOUBLE_EQ(dati_grafico_xy.valori[3], 1.03);
    // the axis over the change of level: a little below the lowest, a little above the highest
    EXPECT_LT(dati_grafico_xy.minimo, 1);
    EXPECT_GT(dati_grafico_xy.minimo, 0.94);
    EXPECT_GT(dati_grafico_xy.massimo, 1.06);
    EXPECT_LT(dati_grafico_xy.massimo, 1.12);

    grafico_ingresso_serbatoio(u, 1);
    EXPECT_EQ(mostrate.back(), "Grafico Portate nodo=  2");
    ASSERT_EQ(dati_portate_ingresso.n, 2);
    EXPECT_EQ(dati_portate_ingresso.portate[2], 18);
    // the run's end on the axis; each step's flow at its start, the time of its level
    EXPECT_DOUBLE_EQ(dati_portate_ingresso.xmax, 120.0 / 3600);
    EXPECT_DOUBLE_EQ(dati_portate_ingresso.tempi[1], 0);
    EXPECT_DOUBLE_EQ(dati_portate_ingresso.tempi[2], 60.0 / 3600);
    for (int s = 1; s <= 2; ++s)
        EXPECT_DOUBLE_EQ(dati_portate_ingresso.tempi[s], dati_grafico_xy.ascisse[s]) << s;
    EXPECT_EQ(area_grafico.titolo_x.str(), "t[h]");
    EXPECT_EQ(dati_portate_ingresso.ymin, 0);  // the axis from zero
    // the chart itself says what it shows, so a saved picture does too
    EXPECT_TRUE(scritto("Grafico Portate nodo=  2"));
    grafico_ingresso_serbatoio(1, 0);
    EXPECT_EQ(mostrate.back(), "Grafico ingresso=  1 nodo=1");
    EXPECT_TRUE(scritto("Grafico ingresso=  1 nodo=1"));
    EXPECT_EQ(dati_portate_ingresso.portate[2], -18);
    EXPECT_EQ(dati_portate_ingresso.ymin, -18);
    EXPECT_EQ(dati_portate_ingresso.ymax, 36);

    // every step the calculation may record: 24 steps (25 points) and the most, 99
    dati_generali.passi_quote_variabili = max_passi_serbatoi;
    for (const int passi : {24, max_passi_serbatoi}) {
        SCOPED_TRACE(passi);
        const double inizio = utenze[u].quota;
        inizia_storia_serbatoi();
        for (int s = 1; s <= passi; ++s) {
            rami[1].portata = s % 2 ? 36 : -18;
            aggiorna_quote_serbatoi();
        }
        finestra.chiamate.clear();
        const auto mostrati = mostrate.size();
        grafico_quote_serbatoio(u);
        EXPECT_EQ(mostrate.size(), mostrati + 1);
        ASSERT_EQ(dati_grafico_xy.n, passi + 1);
        EXPECT_DOUBLE_EQ(dati_grafico_xy.ascisse[passi + 1], passi * 60.0 / 3600);
        // 36 mc/h for a minute into 10 m2: +0.06 m; -18: -0.03 m
        const double ultimo = inizio + (passi + 1) / 2 * 0.06 - passi / 2 * 0.03;
        EXPECT_NEAR(dati_grafico_xy.valori[passi + 1], ultimo, 1e-9);
        EXPECT_TRUE(scritto(" t[h]"));
        EXPECT_EQ(test::fuori_dal_disegno(finestra), std::vector<std::string>{});
    }
    EXPECT_TRUE(ui_->messaggi("errore").empty());
}

// More steps than the history holds end the calculation with a red line.
TEST_F(LivelliSerbatoi, TroppiPassiFermanoIlCalcolo) {
    rami_liberi(1);
    dati_generali.passi_quote_variabili = 200;
    utente(2, 1, 1, 10);
    inizia_storia_serbatoi();
    for (int s = 1; s <= 99; ++s) aggiorna_quote_serbatoi();
    EXPECT_EQ(stop_calcolo, 0);
    aggiorna_quote_serbatoi();
    EXPECT_EQ(stop_calcolo, 1);
    EXPECT_EQ(test::righe_rosse_scritte(),
              std::vector<std::string>{"@superato il numero massimo di passi delle quote variabili=99"});
}

// Repeated branches: none writes nothing; twelve repeated pairs write 10 lines only.
TEST_F(LivelliSerbatoi, RamiRipetutiNeiPercorsi) {
    rami_liberi(3);
    percorso(4, {3, 2, 1}, 0);
    controlla_rami_ripetuti();
    EXPECT_TRUE(test::righe_visore_scritte().empty());
    percorso(4, {3, 2, 3, 1}, 0);
    for (int p = 0; p < 11; ++p) percorso(4, {1, 1}, 0);
    controlla_rami_ripetuti();
    const auto righe = test::righe_visore_scritte();
    ASSERT_EQ(righe.size(), 10u);
    EXPECT_EQ(righe[0], "percorso=   2 ramo=   3 ripetuto");
    EXPECT_EQ(righe[1], "percorso=   3 ramo=   1 ripetuto");
}

// The bypass branch: at its start two branches enter and one leaves, at its end one enters
// and two leave; a branch with four at one end, or a network of supply terminals only, has
// none.
TEST_F(LivelliSerbatoi, RamoFraNodiTripli) {
    dati_generali.tipo_rete = 10;
    test::linea(0, 100, 100, 100);    // 1: enters S
    test::linea(0, 0, 100, 100);      // 2: enters S
    test::linea(100, 100, 200, 100);  // 3: S -> E, the bypass
    test::linea(200, 100, 300, 100);  // 4: leaves E
    test::linea(200, 100, 300, 0);    // 5: leaves E
    costruisci_rete();
    costruisci_tabella_rami_nodo();
    utente(rami[4].nodo_fin, 4, 0, 0);
    utenze[1].tipo_utenza = 1;
    EXPECT_EQ(cerca_ramo_fra_nodi_tripli(), 0);  // supply terminals only
    utente(rami[5].nodo_fin, 5, 0, 0);
    utenze[2].tipo_utenza = 2;
    EXPECT_EQ(cerca_ramo_fra_nodi_tripli(), 3);

    std::uint16_t n = 0;
    std::int32_t entranti = 0, uscenti = 0;
    rami_al_nodo(rami[3].nodo_fin, 0, n, 0, 0, 0, 0);
    conta_rami_entranti_uscenti(rami[3].nodo_fin, entranti, uscenti);
    EXPECT_EQ(entranti, 1);
    EXPECT_EQ(uscenti, 2);

    // a fourth branch at the end node
    test::linea(200, 100, 200, 200);
    costruisci_rete();
    costruisci_tabella_rami_nodo();
    EXPECT_EQ(cerca_ramo_fra_nodi_tripli(), 0);
}

// The stamp of a project file: its date, time and size; nothing for a missing file, no size
// for an empty one.
TEST_F(LivelliSerbatoi, TimbroDelFile) {
    test::cartella_temporanea cartella;
    std::string testo = "x";
    testo_data_file(cartella / "manca.rete", testo);
    EXPECT_EQ(testo, "");
    testo_data_file("", testo);
    EXPECT_EQ(testo, "");

    cartella.scrivi("rete.rete", "dodici byte!");
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    t.tm_isdst = -1;
    const auto sys = std::chrono::system_clock::from_time_t(std::mktime(&t));
    std::filesystem::last_write_time(cartella / "rete.rete", std::chrono::file_clock::from_sys(sys));
    testo_data_file(cartella / "rete.rete", testo);
    EXPECT_EQ(testo, "05/03/2024 14:07:09 dimensione=     12");
    cartella.scrivi("vuoto.rete", "");
    std::filesystem::last_write_time(cartella / "vuoto.rete", std::chrono::file_clock::from_sys(sys));
    testo_data_file(cartella / "vuoto.rete", testo);
    EXPECT_EQ(testo, "05/03/2024 14:07:09");
}
