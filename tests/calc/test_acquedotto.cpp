// The aqueduct demand: the simultaneity table, the data files written back, the 24-hour run
// on a drawn network checked against flows solved independently from the library's own
// loss laws, its tables and charts, and the side-by-side comparison of projects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "cad/supercad.h"
#include "calc/acquedotto.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/portate_utenze.h"
#include "calc/sottoreti.h"
#include "calc/verifiche_calcolo.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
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

// The simultaneity table by families: the points themselves, values between them and the ends.
TEST(Contemporaneita, TabellaPerFamiglie) {
    struct caso {
        long long famiglie;
        double atteso;
    };
    for (const caso& c :
         {caso{0, 0}, caso{1, 1.0}, caso{2, 0.677}, caso{3, 0.354}, caso{12, 0.180}, caso{100, 0.088},
          caso{600, 0.0815}, caso{1000, 0.077}, caso{1001, 0.075}, caso{50000, 0.075}}) {
        EXPECT_NEAR(coeff_contemporaneita(c.famiglie), c.atteso, 1e-12) << c.famiglie;
    }
}

class Acquedotto : public test::progetto_pulito<> {
protected:
    test::finestre_registrate finestre_;
    test::ui_registrata ui_;
    test::dispositivo_registrato finestra{1280, 1024};
    std::vector<std::vector<std::string>> disegni;  // the window's calls at each showing

    void SetUp() override {
        archivi_.salva();
        s_domanda_ = domanda_oraria;
        s_tabella_ = tabella_acquedotto;
        prepara();
        tela_finestra_grafico = &finestra;
        dispositivo_disegno = 2;
        finestre_.grafico = [this] {
            finestra.chiamate.clear();
            ridisegna_grafico();
            disegni.push_back(finestra.chiamate);
        };
    }
    void TearDown() override {
        procedura_grafico = nullptr;
        tela_finestra_grafico = nullptr;
        dispositivo_disegno = 0;
        archivi_.ripristina();
        domanda_oraria = s_domanda_;
        tabella_acquedotto = s_tabella_;
        ore_domanda = 0;
        progetto_pulito::TearDown();
    }

    // An aqueduct project: two steel pipes, water, a generic outlet of K = 2 m3/h at 1 bar.
    static void prepara() {
        dati_generali.tipo_rete = 20;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        test::acqua_in_tubi_acciaio();
        generici[1].k = 2.0;
        generici[1].des = "utenza";
        num_generici = 1;
    }
    static void domanda(std::initializer_list<int> ore) {
        domanda_oraria.riempi(0);
        int h = 0;
        for (int d : ore) domanda_oraria[++h] = d;
    }

    // Inlet at 30 m (node 1) -> node 2 (DN40, 40 m) -> two outlets: node 3 (DN25, 20 m, drawn
    // toward the tee) and node 4 (DN25, 30 m).
    static void rete_due_utenze() {
        test::linea(0, 0, 100, 0);      // 1: 1 -> 2
        test::linea(200, 0, 100, 0);    // 2: 3 -> 2, drawn backwards
        test::linea(100, 0, 100, 100);  // 3: 2 -> 4
        costruisci_rete();
        ASSERT_EQ(num_rami, 3);
        rami[1].lunghezza = 40;
        rami[1].tubazione = 2;
        rami[2].lunghezza = 20;
        rami[2].tubazione = 1;
        rami[3].lunghezza = 30;
        rami[3].tubazione = 1;
        utente(3, 2);
        utente(4, 3);
        percorso(3, {2, 1}, 1);
        percorso(4, {3, 1}, 2);
        num_ingressi = 1;
        reti_ingresso[1].nodoiniz = 1;
        reti_ingresso[1].piniziale = 30;
    }
    static void utente(int nodo, int ramo) {
        const int u = ++num_utenze;
        azzera_utenza(u);
        utenze[u].nodo = nodo;
        utenze[u].ramo = ramo;
        utenze[u].codice = 1;
        utenze[u].portata_utenza = 1.0;
        utenze[u].stato = 1;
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
    // The nominal solution, then the demand curve.
    static void calcola() {
        assegna_portate_utenze();
        assegna_quote_utenze_percorsi();
        num_equazioni = conta_percorsi_attivi();
        calcolo_cross(1, 0, 500);
        calcolo_curva_domanda();
    }

    // Independent solution of the two-outlet network at the hour's outlet coefficient: the
    // flows where both routes spend the 30 m.
    static std::pair<double, double> soluzione(double k) {
        auto tubo = [](int c, double l, double q) { return perdita_unitaria_tubo(c, std::fabs(q)) * l; };
        auto uscita = [k](double q) { return std::pow(q / k, 2) * 100000; };
        const double H = 30 * 9810;
        // outlet 4's flow for a given head at the tee
        auto ramo = [&](double l, double h) {
            return bisezione([&](double q) { return h - tubo(1, l, q) - uscita(q); }, 0, 50);
        };
        const double q = bisezione(
            [&](double qt) {
                const double h = H - tubo(2, 40, qt);
                return qt - ramo(20, h) - ramo(30, h);
            },
            0.01, 50);
        const double h = H - tubo(2, 40, q);
        return {ramo(20, h), ramo(30, h)};
    }

    static std::vector<std::string> dopo(const std::vector<std::string>& righe, const std::string& inizio) {
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (righe[i] == inizio) return {righe.begin() + static_cast<long>(i) + 1, righe.end()};
        return {};
    }
    static std::vector<double> numeri(const std::string& riga) {
        std::vector<double> v;
        std::size_t pos = 0;
        while (pos < riga.size()) {
            std::size_t fine = 0;
            try {
                v.push_back(std::stod(riga.substr(pos), &fine));
                pos += fine;
            } catch (...) {
                break;
            }
        }
        return v;
    }

private:
    test::archivi_calcolo archivi_;
    vettore<std::int32_t, 24> s_domanda_;
    ttabella_acquedotto s_tabella_;
};

}  // namespace

// The two data files written back are read as they were, in their fixed widths; a file
// that cannot be written is reported and the old one stays.
TEST_F(Acquedotto, FileDatiScrittiERiletti) {
    test::cartella_temporanea cartella;
    for (int i = 1; i <= 100; ++i) {
        tabella_acquedotto.famiglie[i] = static_cast<std::uint16_t>(i * 10);
        tabella_acquedotto.coefficiente[i] = static_cast<std::uint16_t>(1000 - i);
    }
    for (int h = 1; h <= 24; ++h) domanda_oraria[h] = h * 4;
    scrivi_acquedotto(cartella / "acquedotto.txt");
    scrivi_domanda_acquedotto(cartella / "domanda_acquedotto.txt");
    auto righe = leggi_righe_file(cartella / "acquedotto.txt");
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe->size(), 200u);
    EXPECT_EQ((*righe)[0], "  10");
    EXPECT_EQ((*righe)[1], "   999");
    EXPECT_EQ(leggi_righe_file(cartella / "domanda_acquedotto.txt")->at(23), "    96");

    const ttabella_acquedotto scritta = tabella_acquedotto;
    tabella_acquedotto = {};
    domanda_oraria.riempi(0);
    leggi_acquedotto(cartella / "acquedotto.txt");
    leggi_domanda_acquedotto(cartella / "domanda_acquedotto.txt");
    for (int i = 1; i <= 100; ++i) {
        EXPECT_EQ(tabella_acquedotto.famiglie[i], scritta.famiglie[i]);
        EXPECT_EQ(tabella_acquedotto.coefficiente[i], scritta.coefficiente[i]);
    }
    EXPECT_EQ(domanda_oraria[24], 96);

    ui_->svuota();
    scrivi_domanda_acquedotto(cartella / "manca" / "domanda_acquedotto.txt");
    EXPECT_EQ(ui_->messaggi("errore").size(), 1u);
}

// Nine hours with a zero hour inside: one solution per hour, each equal to the independent
// solution at the hour's scaled outlet law, no flow in the hour of no demand; the branch and
// user tables in blocks of 8 hours, the hourly totals; a new project calculated again gives
// the same listing.
TEST_F(Acquedotto, CurvaDomandaUnaSoluzionePerOra) {
    const std::vector<int> d = {50, 60, 0, 80, 100, 90, 70, 40, 30};
    domanda({50, 60, 0, 80, 100, 90, 70, 40, 30});
    rete_due_utenze();
    calcola();
    const auto righe = test::righe_visore_scritte();
    EXPECT_EQ(ore_domanda, 9);
    EXPECT_EQ(ora_domanda, 9);
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(std::count(righe.begin(), righe.end(),
                             " calcolo secondo curva domanda progr=" + str_intero(k, 3)),
                  1);
        if (d[k - 1] == 0) {  // nobody draws
            for (int b = 1; b <= num_rami; ++b) EXPECT_EQ(portate_zone[k][b], 0) << b;
            continue;
        }
        const auto [q3, q4] = soluzione(2.0 * d[k - 1] / 100);
        EXPECT_NEAR(std::fabs(portate_zone[k][2]), q3, 0.01);
        EXPECT_NEAR(portate_zone[k][3], q4, 0.01);
        EXPECT_NEAR(portate_zone[k][1], q3 + q4, 0.02);
        EXPECT_LT(portate_zone[k][2], 0);  // drawn toward the tee
        EXPECT_GT(perdite_zone[k][1], 0);
        EXPECT_NEAR(velocita_zone[k][1], velocita_tubo(2, portate_zone[k][1]), 1e-9);
    }
    for (int k = 10; k <= 24; ++k) EXPECT_EQ(portate_zone[k][1], 0);

    // branch table: two indexed blocks, hours 1-8 and hour 9, each hour titled with its demand
    auto rami_t = dopo(righe, "%Report  portate rami in funzione domanda");
    ASSERT_GE(rami_t.size(), 10u);
    EXPECT_EQ(rami_t[0], "% ramo   prog.1   prog.2   prog.3   prog.4   prog.5   prog.6   prog.7   prog.8");
    EXPECT_EQ(rami_t[1], "% dom%       50       60        0       80      100       90       70       40");
    EXPECT_EQ(rami_t[2].substr(0, 5), "    1");
    std::vector<double> riga = numeri(rami_t[3]);
    ASSERT_EQ(riga.size(), 9u);
    EXPECT_NEAR(riga[5], portate_zone[5][2], 0.0005);
    EXPECT_EQ(rami_t[6], "%Report  portate rami in funzione domanda");
    EXPECT_EQ(rami_t[7], "% ramo   prog.9");
    EXPECT_EQ(rami_t[8], "% dom%       30");

    // user table: the magnitude of the user's branch flow
    auto ute = dopo(righe, "%Report  portate utenze in funzione domanda");
    ASSERT_GE(ute.size(), 5u);
    EXPECT_EQ(ute[0].substr(0, 9), "%  ute   ");
    riga = numeri(ute[2]);
    ASSERT_EQ(riga.size(), 9u);
    EXPECT_NEAR(riga[5], std::fabs(portate_zone[5][2]), 0.0005);

    // totals: the sum of the users' flows, kept for the chart
    auto tot = dopo(righe, "%report totali utenze");
    ASSERT_GE(tot.size(), 11u);
    EXPECT_EQ(tot[0], "%prog  domanda        qtot");
    EXPECT_EQ(tot[1], "%            %        mc/h");
    for (int k = 1; k <= 9; ++k) {
        riga = numeri(tot[k + 1]);
        ASSERT_EQ(riga.size(), 3u);
        EXPECT_EQ(riga[0], k);
        EXPECT_EQ(riga[1], d[k - 1]);
        EXPECT_NEAR(riga[2], std::fabs(portate_zone[k][2]) + std::fabs(portate_zone[k][3]), 0.0005);
        EXPECT_EQ(x_grafico[k], d[k - 1]);
        EXPECT_NEAR(y_grafico[k], portate_zone[k][1], 1e-6);
    }

    // again from a new project: the same listing
    prepara();
    domanda({50, 60, 0, 80, 100, 90, 70, 40, 30});
    rete_due_utenze();
    calcola();
    EXPECT_EQ(test::righe_visore_scritte(), righe);
}

// An outlet law is one by its archive coefficient: an hour whose share scales it below the
// least coefficient still draws by it, a small share of the design flow, not by the pipes alone.
TEST_F(Acquedotto, OraScarsaTieneLaLeggeDiUscita) {
    generici[1].k = 0.5;
    domanda({1, 100});
    rete_due_utenze();
    calcola();
    ASSERT_EQ(calcolo_convergente, 1);
    for (const auto& [ora, k] : {std::pair{1, 0.005}, std::pair{2, 0.5}}) {
        SCOPED_TRACE(ora);
        const auto [q3, q4] = soluzione(k);
        EXPECT_NEAR(std::fabs(portate_zone[ora][2]), q3, 0.01 * q3 + 1e-4);
        EXPECT_NEAR(portate_zone[ora][3], q4, 0.01 * q4 + 1e-4);
    }
    // at 1 % each outlet draws about 1 % of its full-demand flow (less pipe loss, a little more)
    for (int b : {2, 3}) {
        const double r = std::fabs(portate_zone[1][b] / portate_zone[2][b]);
        EXPECT_GT(r, 0.01) << b;
        EXPECT_LT(r, 0.0105) << b;
    }
}

// An hour that does not settle is a failed check named by its hour, as a variable-level step's:
// pipes without losses and an hour whose share leaves the outlets almost none bound no flow.
TEST_F(Acquedotto, OraNonConvergenteVerificaFallita) {
    domanda({100, 2000000000});
    rete_due_utenze();
    for (int b = 1; b <= num_rami; ++b) rami[b].tubazione = 0;
    verifiche_fallite = 0;
    num_log_errori = 0;
    calcola();
    EXPECT_EQ(calcolo_convergente, 0);
    EXPECT_GT(portate_zone[1][1], 0);  // hour 1 settled
    ASSERT_EQ(num_log_errori, 1);
    EXPECT_EQ(log_errori[1].str(), "ora  2: calcolo iterativo non convergente");
    EXPECT_EQ(verifiche_fallite, 1);
}

// A user without an outlet law (no generic-user code) keeps its fixed flow whatever the hour's
// demand: the run names it in a red line and fails a check, so that its flat hourly flows are
// not read as following the demand. Users that all have a law pass.
TEST_F(Acquedotto, UtenzeAPortataFissaNominateNellaCurvaDomanda) {
    for (const bool senza_codice : {false, true}) {
        SCOPED_TRACE(senza_codice);
        prepara();
        domanda({50, 100, 30});
        rete_due_utenze();
        if (senza_codice) utenze[2].codice = 0;
        verifiche_fallite = 0;
        calcola();
        const auto righe = test::righe_visore_scritte();
        const auto rossa =
            std::find(righe.begin(), righe.end(), "@domanda variabile non applicata alle utenze 2");
        EXPECT_EQ(rossa != righe.end(), senza_codice);
        EXPECT_EQ(verifiche_fallite, senza_codice ? 1 : 0);
    }
}

// The chart of flow against demand in %: the fitted degree-4 curve passes near the points;
// with fewer than 5 different demands, or no flow, a message and no chart.
TEST_F(Acquedotto, GraficoCurvaDomanda) {
    domanda({20, 40, 60, 80, 100, 70});
    rete_due_utenze();
    calcola();
    grafico_domanda_acquedotto();
    ASSERT_EQ(disegni.size(), 1u);
    EXPECT_EQ(didascalia_grafico,
              "grafico della portata in % rispetto alla massima in funzione della domanda %");
    int linee = 0;
    for (const auto& c : disegni[0]) {
        if (c.starts_with("linea ")) ++linee;
        EXPECT_EQ(c.find("nan"), std::string::npos) << c;
    }
    EXPECT_GT(linee, 20);
    const double qmax = std::fabs(portate_zone[5][1]);
    for (int k = 1; k <= 6; ++k) {
        const double x = domanda_oraria[k];  // the largest demand is 100
        const double atteso = std::fabs(portate_zone[k][1]) * 100 / qmax;
        double y = 0;
        for (int i = 5; i >= 1; --i) y = y * x + coeff_grafico[i];
        EXPECT_NEAR(y, atteso, 1.0) << k;
    }

    for (auto dati : {std::vector<int>{50, 100, 50, 100, 80, 60}, std::vector<int>{100, 100}}) {
        disegni.clear();
        ui_->svuota();
        domanda_oraria.riempi(0);
        for (std::size_t h = 0; h < dati.size(); ++h) domanda_oraria[static_cast<int>(h) + 1] = dati[h];
        calcolo_curva_domanda();
        grafico_domanda_acquedotto();
        EXPECT_TRUE(disegni.empty());
        EXPECT_EQ(ui_->messaggi("avvertimento").size(), 1u);
    }
    // every user without a flow
    disegni.clear();
    ui_->svuota();
    domanda({20, 40, 60, 80, 100});
    calcolo_curva_domanda();
    for (int k = 1; k <= 24; ++k)
        for (int b = 1; b <= num_rami; ++b) portate_zone[k][b] = 0;
    grafico_domanda_acquedotto();
    EXPECT_TRUE(disegni.empty());
    EXPECT_EQ(ui_->messaggi("avvertimento").size(), 1u);
}

// The histogram stops before the first hour of zero demand; a first hour of zero is empty.
// Its value axis starts at 0 %, so the bars' heights compare as the demands do.
TEST_F(Acquedotto, IstogrammaDomanda) {
    domanda({10, 30, 20, 0, 50});
    istogramma_domanda_acquedotto();
    EXPECT_EQ(disegni.size(), 1u);
    EXPECT_EQ(dati_grafico_xy.titolo.str(), "istogramma curva domanda acquedotto in %");
    EXPECT_EQ(dati_grafico_xy.etichetta_x.str(), "periodo");
    ASSERT_EQ(dati_grafico_xy.n, 3);
    EXPECT_EQ(dati_grafico_xy.valori[2], 30);
    EXPECT_EQ(dati_grafico_xy.ascisse[3], 3);
    EXPECT_EQ(dati_grafico_xy.minimo, 0);
    EXPECT_EQ(dati_grafico_xy.massimo, 32.5);  // 30 rounded up by its step of 2.5
    domanda({22, 30, 25});
    istogramma_domanda_acquedotto();
    EXPECT_EQ(dati_grafico_xy.minimo, 0);
    domanda({0, 30});
    istogramma_domanda_acquedotto();
    EXPECT_EQ(dati_grafico_xy.n, 0);
}

// Five compared projects: each line holds what fits in 80 characters, four projects whole.
TEST_F(Acquedotto, ConfrontoPortateCinqueProgetti) {
    rete_due_utenze();
    for (int k = 1; k <= 5; ++k) {
        rami[1].portata = k;
        rami[2].portata = -0.5 * k;
        rami[1].tubazione = k % 2 + 1;
        memorizza_portate_confronto(k, "progetto" + std::to_string(k) + ".rete");
    }
    report_confronto_portate(5);
    const auto righe = test::righe_visore_scritte();
    ASSERT_EQ(righe.size(), 5u + 2 + 3);
    EXPECT_EQ(righe[0], "file=1 progetto1.rete");
    EXPECT_EQ(righe[4], "file=5 progetto5.rete");
    EXPECT_EQ(righe[5].substr(0, 31), "      1                 2      ");
    EXPECT_EQ(righe[6].substr(0, 24), "ramo..q[mc/h]..tubo.....");
    EXPECT_EQ(righe[7], std::string("   1  ") + "  1.000  DN40     " + "  2.000  DN25     " +
                            "  3.000  DN40     " + "  4.000  DN25     " + "  ");
    EXPECT_EQ(righe[8].substr(0, 24), "   2   -0.500  DN25     ");
    for (const auto& r : righe) EXPECT_LE(r.size(), 80u);
    EXPECT_EQ(num_confronti, 5);
    EXPECT_EQ(ui_->registro.back().tipo, "visore");
}
