// Medium-pressure gas networks laid directly in the model: the path sizing, the pressures of
// the declared loads against Renouard's squared-pressure law, and the verification table.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/calcolo_cross.h"
#include "calc/gas_media_pressione.h"
#include "calc/imposta_gas.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"
#include "support/progetto_pulito.h"
#include "support/stato_calcolo.h"

using namespace idraven;

namespace {

// Natural gas: 0.72 kg/m3, 15.3 cSt; relative density as the gas set-up takes it.
constexpr double rho_gas = 0.72;
constexpr double nu_gas = 15.3;
constexpr double d_gas = rho_gas / 1.22;

// Renouard's quadratic law for medium pressure: P1^2 - P2^2 = 48.6 d L Q^1.82 D^-4.82, bar
// absolute, L in m, Q in standard m3/h, D in mm.
double renouard_quadratica(double l, double q, double d) {
    return 48.6 * d_gas * l * std::pow(q, 1.82) * std::pow(d, -4.82);
}

// Steel pipes of series 1 (inner diameters of EN 10255 medium series).
constexpr double diametri[] = {16.1, 21.7, 27.3, 36.0, 41.9, 53.1};

class GasMediaPressione : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        s_tubi_ = tubi;
        s_serie_ = serie_tubi;
        s_num_tubi_ = num_tubi;
        s_fluidi_ = fluidi;
        s_num_fluidi_ = num_fluidi;
        s_tipo_ = dati_generali.tipo_rete;
        s_k_ = coefficiente_renouard;
        s_f_ = fattore_densita_gas;
        s_pm_ = pressione_media_gas;
        dati_generali.tipo_rete = 1;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        for (int i = 0; i < 6; ++i)
            tubi[i + 1] = ttubo{"DN" + std::to_string(i), diametri[i] + 5, diametri[i], 1, 0};
        tubi[7] = ttubo{"PE", 40, 32.6, 2, 0};
        num_tubi = 7;
        serie_tubi[1].nome = "acciaio";
        serie_tubi[1].primo_tubo = 1;
        serie_tubi[1].ultimo_tubo = 6;
        serie_tubi[2].nome = "polietilene";
        serie_tubi[2].primo_tubo = 7;
        serie_tubi[2].ultimo_tubo = 7;
        fluidi[11].nome = "gas naturale";
        fluidi[11].viscosita = nu_gas;
        fluidi[11].densita = rho_gas;
        if (num_fluidi < 11) num_fluidi = 11;
        dati_generali.fluido = 11;
        dati_generali.serie_progetto = 1;
        dati_generali.pressione_gas = 300;  // kPa above the atmosphere
        imposta_gas();
    }
    void TearDown() override {
        tubi = s_tubi_;
        serie_tubi = s_serie_;
        num_tubi = s_num_tubi_;
        fluidi = s_fluidi_;
        num_fluidi = s_num_fluidi_;
        coefficiente_renouard = s_k_;
        fattore_densita_gas = s_f_;
        pressione_media_gas = s_pm_;
        classe_pressione_gas = 0;
        dati_generali.tipo_rete = s_tipo_;
        progetto_pulito::TearDown();
    }

    static int ramo(int da, int a, double l, double q, int tubo = 0) {
        const int i = ++num_rami;
        azzera_ramo(i);  // nothing of an earlier test's branch
        rami[i].nodo_iniz = da;
        rami[i].nodo_fin = a;
        rami[i].lunghezza = l;
        rami[i].portata = q;
        rami[i].tubazione = tubo;
        if (da > num_nodi) num_nodi = da;
        if (a > num_nodi) num_nodi = a;
        return i;
    }
    static int utenza(int nodo, int r, double pressione_bar) {
        const int u = ++num_utenze;
        utenze[u] = tutenza{};
        utenze[u].nodo = nodo;
        utenze[u].ramo = r;
        utenze[u].quota = pressione_bar;
        return u;
    }
    // A path from the user's branch to the inlet branch.
    static int percorso(int u, std::initializer_list<int> dal_utente) {
        const int p = ++num_percorsi;
        percorsi[p] = tpercorso{};
        int k = 0;
        for (int b : dal_utente) percorsi[p].rami[++k] = b;
        percorsi[p].num_rami = static_cast<std::int16_t>(k);
        percorsi[p].utenza = static_cast<std::int16_t>(u);
        return p;
    }
    static std::vector<std::string> righe() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
    static bool contiene(const std::string& t) {
        for (const auto& r : righe())
            if (r.find(t) != std::string::npos) return true;
        return false;
    }
    // Field `colonna` of a row of the check table: the branch in 6 characters, then 10 each.
    static double campo(const std::string& riga, int colonna) {
        return colonna == 0 ? std::stod(riga.substr(0, 6))
                            : std::stod(riga.substr(6 + static_cast<std::size_t>(colonna - 1) * 10, 10));
    }

    // Inlet 1 -> 2 (DN32, 50 m); 2 -> 3 to user 1 (DN20, 30 m, needs 0.5 bar); user 2 at
    // node 4 on a branch drawn 4 -> 2 toward the junction (DN25, 40 m, needs 1 bar), whose
    // flow to the user is negative.
    void albero() {
        ramo(1, 2, 50, 30, 4);
        ramo(2, 3, 30, 10, 2);
        ramo(4, 2, 40, -20, 3);
        const int u1 = utenza(3, 2, 0.5);
        const int u2 = utenza(4, 3, 1.0);
        percorso(u1, {2, 1});
        percorso(u2, {3, 1});
        for (int b = 1; b <= 3; ++b) rami[b].diametro_fisso = 1;
    }

    vettore<ttubo, max_tubi> s_tubi_;
    vettore<tserie_tubi, 100, 0> s_serie_;
    std::int16_t s_num_tubi_ = 0;
    vettore<tfluido, max_fluidi> s_fluidi_;
    std::int16_t s_num_fluidi_ = 0;
    std::uint8_t s_tipo_ = 12;
    double s_k_ = 0, s_f_ = 0, s_pm_ = 0;
};

}  // namespace

// Each station draws its declared load; the pressures follow from the supply by Renouard's
// quadratic law, branch after branch, and the table's KL - D1 vanishes.
TEST_F(GasMediaPressione, CarichiDichiaratiEPressioniComeRenouard) {
    albero();
    ASSERT_TRUE(rete_gas_media());
    iterazione_gas_media(400);
    EXPECT_EQ(rami[1].portata, 30);
    EXPECT_EQ(rami[2].portata, 10);
    EXPECT_EQ(rami[3].portata, -20);
    const double p1 = 4.01325;
    const double pj = std::sqrt(p1 * p1 - renouard_quadratica(50, 30, 36.0));
    const double p3 = std::sqrt(pj * pj - renouard_quadratica(30, 10, 21.7));
    const double p4 = std::sqrt(pj * pj - renouard_quadratica(40, 20, 27.3));
    EXPECT_DOUBLE_EQ(pressioni_nodi[1], p1);
    EXPECT_NEAR(pressioni_nodi[2], pj, 0.005);
    EXPECT_NEAR(pressioni_nodi[3], p3, 0.005);
    EXPECT_NEAR(pressioni_nodi[4], p4, 0.005);
    EXPECT_EQ(stazioni_sotto_pressione, 0);  // above the 1.5 and 2 bar(A) they need

    num_righe_visore = 0;
    verifica_gas_media();
    const auto r = righe();
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[1], "%verifica della uguaglianza P1^2-p2^2=K L Q^1,82/D^4,82");
    EXPECT_EQ(r[2], "%  ramo         q       pin      pfin        D1        KL      diff");
    EXPECT_EQ(r[3], "%            mc/h    bar(A)    bar(A)     bar^2     bar^2     bar^2");
    EXPECT_EQ(r[7], "D1=P1^2-p2^2  KL = k x L x Q^1,82/D^4,82");
    EXPECT_EQ(r[8], "%ogni utenza riceve la propria portata alla pressione richiesta");
    EXPECT_EQ(r[4].substr(0, 6), "     1");
    EXPECT_EQ(r[4].substr(16, 10), "     4.013");  // P1 = 300 kPa above the atmosphere
    for (int b = 1; b <= 3; ++b) {
        const std::string& riga = r[static_cast<std::size_t>(b) + 3];
        EXPECT_EQ(std::stoi(riga.substr(0, 6)), b);
        const double d1 = campo(riga, 4), kl = campo(riga, 5);
        EXPECT_GT(d1, 0) << riga;  // pin is where the flow enters, whatever the drawing
        EXPECT_LT(std::fabs(kl - d1), 0.01 * d1) << riga;
        EXPECT_NEAR(campo(riga, 6), kl - d1, 0.0015) << riga;
        EXPECT_NEAR(campo(riga, 1), std::fabs(rami[b].portata), 0.0005) << riga;
    }
}

TEST_F(GasMediaPressione, PressioniAssolute) {
    EXPECT_DOUBLE_EQ(pressione_assoluta_ingresso(), 4.01325);  // 300 kPa above the atmosphere
    const int u = utenza(1, 0, 0.02);
    EXPECT_DOUBLE_EQ(pressione_assoluta_utenza(u), 1.03325);
}

TEST_F(GasMediaPressione, SenzaPercorsiConvergeAllaPrimaIterazione) {
    ramo(1, 2, 10, 5, 3);
    iterazioni_cross = 0;
    iterazione_gas_media(400);
    EXPECT_EQ(iterazioni_cross, 1);
    EXPECT_FALSE(contiene("NON CONVERGE"));
}

// A station needing 2.98 bar above the atmosphere from a 3 bar supply, 100 m3/h through 30 m
// of DN20: it still draws its load, and the pressure it misses is said in a red line, in the
// error report and in the table's closing line.
TEST_F(GasMediaPressione, StazioneSottoLaPressioneRichiesta) {
    const int b = ramo(1, 2, 30, 100, 2);
    rami[b].diametro_fisso = 1;
    percorso(utenza(2, b, 2.98), {b});
    num_log_errori = 0;
    iterazione_gas_media(400);
    EXPECT_EQ(rami[b].portata, 100);
    const double p2 = std::sqrt(4.01325 * 4.01325 - renouard_quadratica(30, 100, 21.7));
    EXPECT_NEAR(pressioni_nodi[2], p2, 0.005);
    ASSERT_LT(p2, 3.99325);
    EXPECT_EQ(stazioni_sotto_pressione, 1);
    EXPECT_EQ(num_log_errori, 1);
    EXPECT_TRUE(contiene("@utenza   1 nodo    2 pressione="));
    verifica_gas_media();
    EXPECT_TRUE(contiene("@1 utenze sotto la pressione richiesta: la rete non le serve"));
}

// Each branch gets the first pipe of its series whose Renouard loss at the path's mean
// pressure stays within the path's gradient; branch 1 lies on both paths and the later
// path decides it.
TEST_F(GasMediaPressione, DimensionamentoPerPercorsi) {
    albero();
    for (int b = 1; b <= 3; ++b) {
        rami[b].diametro_fisso = 0;
        rami[b].tubazione = 0;
    }
    rami[1].portata = 120;
    dimensiona_gas_media();

    const double p1 = 4.01325;
    struct caso {
        int ramo;
        double l_percorso, p2;
    };
    for (const caso c : {caso{2, 80, 1.51325}, caso{3, 90, 2.01325}, caso{1, 90, 2.01325}}) {
        const tramo& r = rami[c.ramo];
        const double pm = (p1 + c.p2) / 2;
        const double ammessa = (p1 - c.p2) / c.l_percorso * r.lunghezza;
        // dP = (P1^2 - P2^2) / (2 pm)
        auto perdita = [&](int tubo) {
            return renouard_quadratica(r.lunghezza, std::fabs(r.portata), diametri[tubo - 1]) / (2 * pm);
        };
        ASSERT_GE(r.tubazione, 1) << c.ramo;
        EXPECT_EQ(r.tubazione_dimensionata, r.tubazione);
        EXPECT_LE(perdita(r.tubazione), ammessa * 1.005) << c.ramo;
        if (r.tubazione > 1) {
            EXPECT_GT(perdita(r.tubazione - 1), ammessa * 0.995) << c.ramo;
        }
    }
    EXPECT_NEAR(pressione_media_gas, (p1 + 2.01325) / 2, 1e-12);
}

TEST_F(GasMediaPressione, DimensionamentoCasiLimite) {
    // 1: every pipe too small -> the series' last; 2: fixed by the user; 3: its own series
    const int b1 = ramo(1, 2, 100, 5000);
    const int b2 = ramo(2, 3, 10, 5, 2);
    const int b3 = ramo(2, 4, 10, 5);
    rami[b2].diametro_fisso = 1;
    rami[b3].serie_default = 0;
    rami[b3].serie = 2;
    percorso(utenza(3, b2, 0.02), {b2, b1});
    percorso(utenza(4, b3, 0.02), {b3, b1});
    // a path of zero length and one without a user: named, their pipes untouched
    const int b4 = ramo(5, 6, 0, 5, 3);
    percorso(utenza(6, b4, 0.02), {b4});
    const int b5 = ramo(7, 8, 10, 5, 3);
    percorso(0, {b5});
    rami[b4].tubazione_dimensionata = 9;
    dimensiona_gas_media();
    EXPECT_EQ(rami[b1].tubazione, 6);
    EXPECT_EQ(rami[b2].tubazione, 2);
    EXPECT_EQ(rami[b2].tubazione_dimensionata, 0);
    EXPECT_EQ(rami[b3].tubazione, 7);
    EXPECT_EQ(rami[b4].tubazione, 3);
    EXPECT_EQ(rami[b4].tubazione_dimensionata, 0);
    EXPECT_EQ(rami[b5].tubazione, 3);
    EXPECT_TRUE(contiene("@percorso 3 di lunghezza nulla: tubazioni non dimensionate"));
    EXPECT_TRUE(contiene("@percorso 4 senza utenza: tubazioni non dimensionate"));
    EXPECT_TRUE(std::isfinite(dati_generali.perdita_ammessa));

    // the zero-length path runs through the iteration and the table without inf or NaN
    iterazione_gas_media(400);
    verifica_gas_media();
    for (const auto& r : righe()) {
        EXPECT_EQ(r.find("nan"), std::string::npos) << r;
        EXPECT_EQ(r.find("inf"), std::string::npos) << r;
    }
}

// The medium-pressure sizing counts a branch's extra length as the calculation does: the
// same branch with 60 m added to its 20 m loses as 80 m of pipe and takes a larger pipe.
TEST_F(GasMediaPressione, LunghezzaAggiuntaNellaStessaPerdita) {
    const int b = ramo(1, 2, 20, 40, 3);
    const double pm = 3;
    EXPECT_NEAR(perdita_ramo_gas_media(b, 3, 40, pm), renouard_quadratica(20, 40, diametri[2]) / (2 * pm),
                0.005 * perdita_ramo_gas_media(b, 3, 40, pm));
    rami[b].leq_aggiunta = 60;
    EXPECT_NEAR(perdita_ramo_gas_media(b, 3, -40, pm), renouard_quadratica(80, 40, diametri[2]) / (2 * pm),
                0.005 * perdita_ramo_gas_media(b, 3, 40, pm));
    EXPECT_NEAR(perdite_ramo_complete(b).totale, perdita_ramo_gas(b, 3, 40), 1e-9);

    rami[b].tubazione = 0;
    percorso(utenza(2, b, 2.99), {b});  // 0.01 bar over the branch
    dimensiona_gas_media();
    const int con_aggiunta = rami[b].tubazione;
    rami[b].leq_aggiunta = 0;
    dimensiona_gas_media();
    EXPECT_EQ(con_aggiunta, 4);
    EXPECT_EQ(rami[b].tubazione, 3);
}
