// Air networks: supply and suction paths with the terminals' flows, the bypass branch and
// its loop path, the reversal of the suction paths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/analisi_geometria.h"
#include "calc/calcolo_cross.h"
#include "calc/flussi_aria.h"
#include "calc/sottoreti.h"
#include "components/canali.h"
#include "components/diffusori.h"
#include "input/comandi_ramo.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;
using idraven::test::linea;

namespace {

using v = std::vector<int>;

v rami_percorso(int p) {
    v r;
    for (int k = 1; k <= percorsi[p].num_rami; ++k) r.push_back(percorsi[p].rami[k]);
    return r;
}

std::vector<std::string> righe() { return test::righe_visore_scritte(); }

bool contiene(const std::string& riga) {
    for (const auto& r : righe())
        if (r == riga) return true;
    return false;
}

class FlussiAria : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { crea_sottoreti(); }
    void SetUp() override {
        alloca_modello();
        tipo_salvato_ = dati_generali.tipo_rete;
        bocchette_salvate_ = num_bocchette;
        canali_salvati_ = num_canali;
        dati_generali.tipo_rete = 10;
        test::progetto_pulito_da_capo();
        num_bocchette = 1;
        bocchette[1].qnom = 250;
        num_canali = 40;
        modo_batch = 0;
        tabulato_su_secondario();
        num_righe_visore = 0;
    }
    void TearDown() override {
        ramo_bypass = 0;
        dati_generali.tipo_rete = tipo_salvato_;
        num_bocchette = bocchette_salvate_;
        num_canali = canali_salvati_;
        progetto_pulito::TearDown();
    }

    static void testo(const char* t, double x, double y) {
        ++num_testi;
        testi[num_testi] = t;
        testi_x[num_testi] = x;
        testi_y[num_testi] = y;
    }

    // Supply: fan outlet S (0,0) -> T1 (100,0) -> A (200,0) -> diffusers D1 (300,0), D2
    // (200,100). Return: grilles G1 (300,300), G2 (200,400) -> J (200,300) -> T2 (100,300) ->
    // fan inlet F (0,300). With bypass, branch 9 from T1 to T2.
    static void rete_aria(bool bypass, bool bypass_invertito = false) {
        linea(0, 0, 100, 0);        // 1: S -> T1
        linea(100, 0, 200, 0);      // 2: T1 -> A
        linea(200, 0, 300, 0);      // 3: A -> D1
        linea(200, 0, 200, 100);    // 4: A -> D2
        linea(300, 300, 200, 300);  // 5: G1 -> J
        linea(200, 400, 200, 300);  // 6: G2 -> J
        linea(200, 300, 100, 300);  // 7: J -> T2
        linea(100, 300, 0, 300);    // 8: T2 -> F
        if (bypass) {
            if (bypass_invertito)
                linea(100, 300, 100, 0);  // 9: T2 -> T1
            else
                linea(100, 0, 100, 300);  // 9: T1 -> T2
        }
        testo("BO=1,300", 303, 3);
        testo("BO=1,200", 203, 103);
        testo("BR=1,250", 303, 303);
        testo("BR=1,150", 203, 403);
    }

    // The analysis of an air network ends with its flows and bypass loop.
    static void calcola() {
        costruisci_rete();
        analizza_geometria();
    }

    static std::vector<double> portate() {
        std::vector<double> q;
        for (int r = 1; r <= num_rami; ++r) q.push_back(rami[r].portata);
        return q;
    }

    std::uint8_t tipo_salvato_ = 0;
    std::int16_t bocchette_salvate_ = 0;
    std::int16_t canali_salvati_ = 0;
    test::ui_registrata ui_;
};

}  // namespace

// Each branch carries the sum of the terminals it serves, on both sides (summed by hand);
// the bypass carries none; the loop runs from the first diffuser through the bypass.
TEST_F(FlussiAria, PortateMandataRipresaEPercorsoBypass) {
    rete_aria(true);
    testo("BYP=7", 500, 500);
    calcola();
    ASSERT_EQ(num_rami, 9);
    ASSERT_EQ(stop_calcolo, 0);
    EXPECT_EQ(ramo_bypass, 9);
    EXPECT_TRUE(contiene("ramo bypass=   9"));
    EXPECT_EQ(rami[9].tubazione, 7);
    EXPECT_EQ(rami[9].diametro_fisso, 1);
    const std::vector<double> attese{500, 500, 300, 200, 250, 150, 400, 400, 0};
    EXPECT_EQ(portate(), attese);

    ASSERT_EQ(num_percorsi, 5);
    EXPECT_EQ(rami_percorso(1), (v{3, 2, 1}));
    EXPECT_EQ(rami_percorso(2), (v{4, 2, 1}));
    // suction paths, fan end first, ending at their grille
    EXPECT_EQ(rami_percorso(3), (v{8, 7, 5}));
    EXPECT_EQ(rami_percorso(4), (v{8, 7, 6}));
    EXPECT_EQ(percorsi[3].nodo_finale, rami[5].nodo_iniz);
    EXPECT_EQ(percorsi[4].nodo_finale, rami[6].nodo_iniz);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(percorsi[p].aspirazione, p >= 3 ? 1 : 0) << p;
        EXPECT_EQ(percorsi[p].aggiunto, 0) << p;
    }
    EXPECT_EQ(rami_percorso(5), (v{3, 2, 9, 8}));
    EXPECT_EQ(percorsi[5].nodo_finale, percorsi[1].nodo_finale);
    EXPECT_EQ(percorsi[5].aggiunto, 1);
    EXPECT_EQ(percorsi[5].attivo, 1);
    EXPECT_EQ(num_equazioni, 4);
    for (const auto& r : righe()) EXPECT_FALSE(r.starts_with("prg=")) << r;
}

// The same drawing calculated twice: same listing, flows and paths.
TEST_F(FlussiAria, DueCalcoliUgualiEBypassDisegnatoAlRovescio) {
    for (bool invertito : {false, true}) {
        SCOPED_TRACE(invertito);
        azzera_disegno();
        rete_aria(true, invertito);
        num_righe_visore = 0;
        calcola();
        const auto listato = righe();
        const auto q = portate();
        std::vector<v> cammini;
        for (int p = 1; p <= num_percorsi; ++p) cammini.push_back(rami_percorso(p));

        num_righe_visore = 0;
        calcola();
        EXPECT_EQ(righe(), listato);
        EXPECT_EQ(portate(), q);
        std::vector<v> ancora;
        for (int p = 1; p <= num_percorsi; ++p) ancora.push_back(rami_percorso(p));
        EXPECT_EQ(ancora, cammini);
        EXPECT_EQ(ramo_bypass, 9);
        EXPECT_EQ(q, (std::vector<double>{500, 500, 300, 200, 250, 150, 400, 400, 0}));
    }
}

// Without a bypass branch: no bypass line, no loop path; without "BYP=" the bypass keeps its
// duct.
TEST_F(FlussiAria, SenzaBypass) {
    rete_aria(false);
    calcola();
    EXPECT_EQ(ramo_bypass, 0);
    for (const auto& r : righe()) EXPECT_FALSE(r.starts_with("ramo bypass=")) << r;
    EXPECT_EQ(num_percorsi, 4);
    EXPECT_EQ(portate(), (std::vector<double>{500, 500, 300, 200, 250, 150, 400, 400}));

    azzera_disegno();
    rete_aria(true);
    calcola();
    EXPECT_EQ(ramo_bypass, 9);
    EXPECT_EQ(rami[9].diametro_fisso, 0);
}

// Return and supply joined through the unit (fan inlet F -> fan outlet S) rather than only
// through a bypass: the supply paths run on to a grille and the suction paths to a diffuser,
// which would count every terminal's air on both sides. The network is refused with two red
// lines, no branch keeps a flow and no bypass loop is added; with a bypass as well the line
// says the sides are joined outside it too.
TEST_F(FlussiAria, MandataERipresaUniteRifiutate) {
    const std::string rimedio = "separare ripresa e mandata o unirle con un ramo bypass: calcolo interrotto";
    struct caso {
        bool bypass;
        std::string causa;
    };
    const std::vector<caso> casi{
        {false, "ripresa e mandata unite senza ramo bypass: ramo    5 comune ai due lati"},
        {true, "ripresa e mandata unite fuori dal bypass: ramo    5 comune ai due lati"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.bypass);
        azzera_disegno();
        rete_aria(c.bypass);
        linea(0, 300, 0, 0);  // the unit: F -> S
        num_righe_visore = 0;
        num_log_errori = 0;
        calcola();
        EXPECT_EQ(ramo_bypass, c.bypass ? 9 : 0);
        EXPECT_EQ(stop_calcolo, 1);
        std::vector<std::string> rosse;
        for (const auto& r : righe())
            if (r.starts_with("@")) rosse.push_back(r);
        EXPECT_EQ(rosse, (std::vector<std::string>{"@" + c.causa, "@" + rimedio}));
        ASSERT_EQ(num_log_errori, 1);
        EXPECT_EQ(std::string(log_errori[1]), c.causa);
        for (int r = 1; r <= num_rami; ++r) EXPECT_EQ(rami[r].portata, 0) << r;
        for (int p = 1; p <= num_percorsi; ++p) EXPECT_EQ(percorsi[p].aggiunto, 0) << p;
    }
    stop_calcolo = 0;
    num_log_errori = 0;
}

// Hand-made paths on hand-made branches (node numbers as given).
class FlussiAriaPercorsi : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        num_righe_visore = 0;
        stop_calcolo = 0;
    }
    void TearDown() override {
        ramo_bypass = 0;
        progetto_pulito::TearDown();
    }
    // branches[i] = {nodo_iniz, nodo_fin} of branch i + 1
    static void rami_dati(const std::vector<std::pair<int, int>>& r) {
        num_rami = static_cast<std::int32_t>(r.size());
        for (int i = 0; i < num_rami; ++i) {
            rami[i + 1] = tramo{};
            rami[i + 1].nodo_iniz = static_cast<std::int16_t>(r[i].first);
            rami[i + 1].nodo_fin = static_cast<std::int16_t>(r[i].second);
        }
    }
    static void percorso(int p, int nodo_finale, const v& r) {
        percorsi[p] = tpercorso{};
        percorsi[p].nodo_finale = static_cast<std::int16_t>(nodo_finale);
        percorsi[p].num_rami = static_cast<std::int16_t>(r.size());
        for (std::size_t k = 0; k < r.size(); ++k) percorsi[p].rami[static_cast<int>(k) + 1] = r[k];
    }
    static void utenza(int u, int nodo, double q) {
        utenze[u] = tutenza{};
        utenze[u].nodo = nodo;
        utenze[u].portata_utenza = q;
    }
    test::ui_registrata ui_;
};

TEST_F(FlussiAriaPercorsi, InversioneDeiPercorsi) {
    rami_dati({{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
    struct caso {
        v prima, dopo;
        int nodo_finale;
    };
    const std::vector<caso> casi{
        {{3}, {3}, 3},                          // one branch: unchanged, end node its start node
        {{1, 2, 3, 4}, {4, 3, 2, 1}, 1},        // even: every entry moves
        {{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, 1},  // odd: the middle one stays
    };
    num_percorsi = 0;
    for (const caso& c : casi) percorso(++num_percorsi, 99, c.prima);
    percorso(++num_percorsi, 42, {1, 2});  // outside the range
    inverti_percorsi(1, 3);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(rami_percorso(p), casi[p - 1].dopo) << p;
        EXPECT_EQ(percorsi[p].nodo_finale, casi[p - 1].nodo_finale) << p;
    }
    EXPECT_EQ(rami_percorso(4), (v{1, 2}));
    EXPECT_EQ(percorsi[4].nodo_finale, 42);
}

// Supply: only the first path through the terminal's node takes its |Q|, from the terminal
// to the fan; a terminal on no path changes nothing.
TEST_F(FlussiAriaPercorsi, PortateMandata) {
    // 1 -> 2 -> 3 (branches 1, 2); 2 -> 4 (3); 2 -> 5 (4) twice drawn on two paths
    rami_dati({{1, 2}, {2, 3}, {2, 4}, {6, 2}});
    num_percorsi = 0;
    percorso(++num_percorsi, 3, {2, 1});
    percorso(++num_percorsi, 4, {3, 1});
    percorso(++num_percorsi, 4, {3, 4});  // a second path through node 4
    num_utenze = 0;
    utenza(++num_utenze, 3, 120);
    utenza(++num_utenze, 4, -80);  // a flow stored with its sign: its magnitude is served
    utenza(++num_utenze, 7, 55);   // on no path
    num_equazioni = 0;
    elabora_portate_mandata(0);
    EXPECT_DOUBLE_EQ(rami[1].portata, 200);
    EXPECT_DOUBLE_EQ(rami[2].portata, 120);
    EXPECT_DOUBLE_EQ(rami[3].portata, 80);
    EXPECT_DOUBLE_EQ(rami[4].portata, 0);
    EXPECT_EQ(num_equazioni, 3);
}

// Suction, on paths already reversed (fan end first): a grille in the middle of a path
// serves the branches from it to the fan only; paths out of the range are not searched.
TEST_F(FlussiAriaPercorsi, PortateAspirazione) {
    // grille 1 -> 2 -> 3 -> fan 4 (branches 1, 2, 3); grille 5 -> 2 (4)
    rami_dati({{1, 2}, {2, 3}, {3, 4}, {5, 2}});
    num_percorsi = 0;
    percorso(++num_percorsi, 1, {1, 2, 3});  // a supply path with the same nodes
    percorso(++num_percorsi, 1, {3, 2, 1});
    percorso(++num_percorsi, 5, {3, 2, 4});
    num_utenze = 0;
    utenza(++num_utenze, 1, 100);
    utenza(++num_utenze, 5, 40);
    utenza(++num_utenze, 2, 10);  // a terminal at the junction
    utenza(++num_utenze, 9, 70);  // on no path
    elabora_portate_aspirazione(0, 2, 3);
    EXPECT_DOUBLE_EQ(rami[1].portata, 100);
    EXPECT_DOUBLE_EQ(rami[4].portata, 40);
    EXPECT_DOUBLE_EQ(rami[2].portata, 150);
    EXPECT_DOUBLE_EQ(rami[3].portata, 150);
    EXPECT_EQ(percorsi[1].aspirazione, 0);
    EXPECT_EQ(percorsi[2].aspirazione, 1);
    EXPECT_EQ(percorsi[3].aspirazione, 1);
}

// The loop: path 1 up to the bypass, the bypass, then the first entry of the last path
// that touches it; the "prg=" line when that entry reaches the bypass by its end node b2.
TEST_F(FlussiAriaPercorsi, PercorsoBypass) {
    // supply 1 -> 2 -> 3 -> 4 (1, 2, 3), path 1 stops at branch 2; bypass 2 -> 6 (4); return 7 -> 6 (5), 6 ->
    // 8 (6)
    rami_dati({{1, 2}, {2, 3}, {3, 4}, {2, 6}, {7, 6}, {6, 8}});
    struct caso {
        v aspirazione, atteso;
        std::vector<std::string> righe;
    };
    const std::vector<caso> casi{
        {{6, 5}, {3, 2, 4, 6}, {}},
        {{5, 6}, {3, 2, 4, 5}, {"prg=  1 ramo=   5"}},
    };
    for (const caso& c : casi) {
        num_righe_visore = 0;
        num_percorsi = 0;
        percorso(++num_percorsi, 4, {3, 2, 1});
        percorso(++num_percorsi, 7, c.aspirazione);
        ramo_bypass = 4;
        crea_percorso_bypass();
        ASSERT_EQ(num_percorsi, 3);
        EXPECT_EQ(rami_percorso(3), c.atteso);
        EXPECT_EQ(percorsi[3].nodo_finale, 4);
        EXPECT_EQ(percorsi[3].aggiunto, 1);
        EXPECT_EQ(percorsi[3].attivo, 1);
        EXPECT_EQ(righe(), c.righe);
    }

    // without a bypass, or with no path to start from, nothing is added
    ramo_bypass = 0;
    crea_percorso_bypass();
    EXPECT_EQ(num_percorsi, 3);
    ramo_bypass = 4;
    num_percorsi = 0;
    crea_percorso_bypass();
    EXPECT_EQ(num_percorsi, 0);
}

// A full path table: a red line, the calculation stops, no record is overwritten.
TEST_F(FlussiAriaPercorsi, TabellaPercorsiPiena) {
    rami_dati({{1, 2}, {2, 3}});
    for (int p = 1; p <= max_percorsi; ++p) percorsi[p] = tpercorso{};
    percorso(1, 3, {2});
    num_percorsi = max_percorsi;
    ramo_bypass = 1;
    crea_percorso_bypass();
    EXPECT_EQ(num_percorsi, max_percorsi);
    EXPECT_EQ(stop_calcolo, 1);
    EXPECT_EQ(
        righe(),
        (std::vector<std::string>{"@percorsi oltre 9000: percorso bypass non creato, calcolo interrotto"}));
}
