// Per-source flows of the users (complete mixing at the nodes), the lifting power and the
// travel times, on networks laid out by hand with their flows given.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/geometria_rete.h"
#include "calc/percorsi_sorgente.h"
#include "calc/sottoreti.h"
#include "components/fluidi.h"
#include "components/rami_al_nodo.h"
#include "components/tubazioni.h"
#include "results/tempi_sorgenti.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"
#include "support/stato_calcolo.h"

using namespace idraven;
using idraven::test::righe_visore_scritte;

namespace {

// A source's cells in the flows table: the flow in 10 characters, its share in 5; nothing
// after the last figure.
std::string sorgente(const std::string& q, const std::string& quota) {
    std::string r = std::string(10 - q.size(), ' ') + q;
    if (!quota.empty()) r += std::string(5 - quota.size(), ' ') + quota;
    return r;
}

class TempiSorgenti : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        archivi_.salva();
        test::progetto_pulito_da_capo();
        imposta_rete_generica();
        azzera_sottoreti();
        num_ingressi = 0;
        num_percorsi = 0;
        num_percorsi_sorgente = 0;
        stop_calcolo = 0;
        modo_batch = 0;
        tabulato_su_secondario();
        tubi[1] = ttubo{"DN25", 33.7, 27.3, 1, 0};
        num_tubi = 1;
        // water, whatever liquid a project calculated before left
        densita = 0;
        viscosita = 0;
    }
    void TearDown() override {
        archivi_.ripristina();
        num_percorsi_sorgente = 0;
        progetto_pulito::TearDown();
    }
    // Branch from a to b carrying q (signed by the drawn direction), 100 m of pipe 1.
    static int ramo(std::int32_t a, std::int32_t b, double q) {
        const int i = ++num_rami;
        rami[i] = tramo{};
        rami[i].nodo_iniz = a;
        rami[i].nodo_fin = b;
        rami[i].portata = q;
        rami[i].lunghezza = 100;
        rami[i].tubazione = 1;
        num_nodi = std::max({num_nodi, a, b});
        return i;
    }
    // An inlet at the node whose chain begins with the branch, at head h (m).
    static void ingresso(std::int32_t nodo, std::int32_t primo_ramo, double h = 0) {
        trete& s = reti_ingresso[++num_ingressi];
        s.azzera();
        s.nodoiniz = static_cast<std::uint16_t>(nodo);
        s.addramo(primo_ramo);
        s.piniziale = h;
    }
    static int utenza(std::int32_t nodo, std::int32_t r, double quota = 0) {
        const int u = ++num_utenze;
        utenze[u] = tutenza{};
        utenze[u].nodo = nodo;
        utenze[u].ramo = r;
        utenze[u].quota = quota;
        utenze[u].stato = 1;
        return u;
    }
    // Enough solver paths for the source paths to be reported.
    static void prepara() {
        costruisci_tabella_rami_nodo();
        num_percorsi = 100;
    }
    static std::vector<std::string> da(const std::string& inizio) {
        const auto r = righe_visore_scritte();
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i] == inizio) return {r.begin() + static_cast<long>(i), r.end()};
        return {};
    }

    test::ui_registrata ui_;
    test::archivi_calcolo archivi_;
};

// Two inlets meet at node 3 (8 and 2 m3/h) and two users draw 6 and 4 from it: complete
// mixing gives every user 80 % from source 1 and 20 % from source 2. The lifting power is
// the sum of each share times 2.725 times its lift.
TEST_F(TempiSorgenti, DueSorgentiMiscelazioneCompleta) {
    const int r1 = ramo(1, 3, 8.0);
    const int r2 = ramo(2, 3, 2.0);
    ramo(3, 4, 6.0);
    ramo(5, 3, -4.0);  // drawn toward the node: the flow leaves it all the same
    ingresso(1, r1, 0);
    ingresso(2, r2, 10);
    utenza(4, 3, 20);
    utenza(5, 4, 5);
    prepara();
    potenza_sollevamento = 999;
    report_portate_per_sorgente(0);

    EXPECT_EQ(da(std::string(72, '-')),
              (std::vector<std::string>{
                  std::string(72, '-'), "Percorsi effettivi=  4", std::string(72, '-'),
                  "%Portate delle utenze per sorgente di alimentazione, sorgenti 1-2",
                  "%utenza  ramo   Q sorg1    %   Q sorg2    %", "%                  mc/h           mc/h",
                  "     1     3      4.80   80      1.20   20", "     2     4      3.20   80     0.800   20",
                  "totale            8.00           2.00", "sorgente 1: nodo 1 ramo 1",
                  "sorgente 2: nodo 2 ramo 2", std::string(72, '-'), "%totali utenze",
                  "%utenza  ramo         q", "%                  mc/h", "     1     3     6.000",
                  "     2     4     4.000", "totale utenze= 10.000", std::string(72, '-')}));
    // W = 2.725 x (4.8 x 20 + 1.2 x 10 + 3.2 x 5 - 0.8 x 5)
    EXPECT_NEAR(potenza_sollevamento, 2.725 * 120, 1e-9);
}

// A user fed through a node where another user draws: only the share of what goes on
// toward it reaches it. A source path of one branch brings the whole branch flow.
TEST_F(TempiSorgenti, PrelievoAlNodoEPercorsoDiUnRamo) {
    const int r1 = ramo(1, 2, 10.0);  // user A draws 4 at node 2
    ramo(2, 3, 6.0);
    ingresso(1, r1);
    utenza(2, 1);
    utenza(3, 2);
    costruisci_tabella_rami_nodo();
    costruisci_percorsi_sorgente(0);
    ASSERT_EQ(percorsi_sorgente[2].num_rami, 2);
    EXPECT_DOUBLE_EQ(portata_percorso_sorgente(1), 10.0);
    EXPECT_DOUBLE_EQ(portata_percorso_sorgente(2), 6.0);  // not the 10 that enters node 2
}

// Shares below 0.0001 show as 0, but the column total adds them as they are; a user without
// flow shows "----" for its percentages. Five sources make two blocks, the fifth alone.
TEST_F(TempiSorgenti, ArrotondamentoEBlocchi) {
    const int r1 = ramo(1, 3, 5.99946);
    const int r2 = ramo(2, 3, 0.00054);
    for (int n = 4; n <= 9; ++n) utenza(n, ramo(3, n, 1.0));
    const int r9 = ramo(10, 11, 0.0);  // a user on an inlet branch without flow
    const int r10 = ramo(12, 13, 1.0);
    const int r11 = ramo(14, 15, 1.0);
    ingresso(1, r1);
    ingresso(2, r2);
    ingresso(10, r9);
    ingresso(12, r10);
    ingresso(14, r11);
    utenza(11, r9);
    utenza(15, r11);
    prepara();
    report_portate_per_sorgente(0);
    const auto r = righe_visore_scritte();
    // the lines that begin so, one per block
    using righe = std::vector<std::string>;
    auto cerca = [&](const std::string& inizio) {
        righe trovate;
        for (const auto& x : r)
            if (x.starts_with(inizio)) trovate.push_back(x);
        return trovate;
    };
    // each of the six users gets 0.00009 m3/h from source 2, the column 0.00054
    const std::string zero = sorgente("0.00", "0");
    const std::string vuota = sorgente("0.00", "----");
    EXPECT_EQ(cerca("     1     3"),
              (righe{"     1     3" + sorgente("1.000", "100") + zero + zero + zero, "     1     3" + zero,
                     "     1     3     1.000"}));  // the last in the users' totals
    EXPECT_EQ(cerca("     7     9"), (righe{"     7     9" + vuota + vuota + vuota + vuota,
                                            "     7     9" + vuota, "     7     9     0.000"}));
    EXPECT_EQ(cerca("     8    11"),
              (righe{"     8    11" + zero + zero + zero + zero, "     8    11" + sorgente("1.00", "100"),
                     "     8    11     1.000"}));
    const std::string spazio(5, ' ');
    EXPECT_EQ(cerca("totale  "),
              (righe{"totale      " + sorgente("6.00", "") + spazio + sorgente("0.000540", "") + spazio +
                         sorgente("0.00", "") + spazio + sorgente("0.00", ""),
                     "totale      " + sorgente("1.00", "")}));
    EXPECT_EQ(cerca("%Portate delle utenze per sorgente di alimentazione"),
              (righe{"%Portate delle utenze per sorgente di alimentazione, sorgenti 1-4",
                     "%Portate delle utenze per sorgente di alimentazione, sorgenti 5-5"}));
    EXPECT_EQ(cerca("sorgente 5:"), righe{"sorgente 5: nodo 14 ramo " + std::to_string(r11)});
}

// Inlets beyond the 20th share column 20.
TEST_F(TempiSorgenti, OltreVentiSorgenti) {
    for (int i = 1; i <= 21; ++i) {
        const int b = ramo(2 * i - 1, 2 * i, 1.0 * i);
        ingresso(2 * i - 1, b);
        utenza(2 * i, b);
    }
    prepara();
    report_portate_per_sorgente(0);
    // the last block holds sources 17..20; users 20 and 21 both land in column 20
    std::string riga_20, riga_21, totale;
    for (const auto& x : righe_visore_scritte()) {
        // the flows table's rows, not the users' totals
        if (x.starts_with("    20    20") && x.size() > 30) riga_20 = x;
        if (x.starts_with("    21    21") && x.size() > 30) riga_21 = x;
        if (x.starts_with("totale  ")) totale = x;
    }
    const std::string zero = sorgente("0.00", "0");
    EXPECT_EQ(riga_20, "    20    20" + zero + zero + zero + sorgente("20.0", "100"));
    EXPECT_EQ(riga_21, "    21    21" + zero + zero + zero + sorgente("21.0", "100"));
    const std::string spazio(5, ' ');
    EXPECT_EQ(totale, "totale      " + sorgente("17.0", "") + spazio + sorgente("18.0", "") + spazio +
                          sorgente("19.0", "") + spazio + sorgente("41.0", ""));
}

// More source paths than solver paths, or one inlet (the report does not run): no table and
// no lifting power from an earlier calculation.
TEST_F(TempiSorgenti, NessunaTabellaNessunaPotenza) {
    const int r1 = ramo(1, 3, 8.0);
    const int r2 = ramo(2, 3, 2.0);
    ramo(3, 4, 10.0);
    ingresso(1, r1);
    ingresso(2, r2);
    utenza(4, 3, 30);
    costruisci_tabella_rami_nodo();
    num_percorsi = 1;  // two source paths
    potenza_sollevamento = 123;
    report_portate_per_sorgente(0);
    EXPECT_EQ(righe_visore_scritte(),
              (std::vector<std::string>{std::string(72, '-'), "Percorsi effettivi=  2"}));
    EXPECT_EQ(potenza_sollevamento, 0);

    potenza_sollevamento = 123;
    azzera_potenza_sollevamento();
    EXPECT_EQ(potenza_sollevamento, 0);
}

// Seconds from each source: length over velocity summed along the path; a branch without
// flow gives "----"; a user without a branch has blank cells. Other kinds get no table.
TEST_F(TempiSorgenti, TempiDiPercorrenza) {
    const int r1 = ramo(1, 3, 2.0);
    const int r2 = ramo(2, 3, 1.0);
    ramo(3, 4, 3.0);
    const int r4 = ramo(5, 6, 0.0);
    rami[r4].lunghezza = 50;
    ingresso(1, r1);
    ingresso(2, r2);
    ingresso(5, r4);
    utenza(4, 3);
    utenza(6, r4);
    utenza(7, 0);
    prepara();
    costruisci_percorsi_sorgente(0);
    num_righe_visore = 0;
    report_tempi_percorrenza();
    EXPECT_EQ(num_righe_visore, 0);
    imposta_rete_acquedotto();
    report_tempi_percorrenza();

    const double area = std::numbers::pi * 0.0273 * 0.0273 / 4;
    auto secondi = [&](double q) { return 100 / (q / 3600 / area); };
    const long t1 = std::lround(secondi(2.0) + secondi(3.0));
    const long t2 = std::lround(secondi(1.0) + secondi(3.0));
    EXPECT_EQ(t1, 176);  // 105.4 s + 70.2 s
    auto cella = [](long t) {
        std::string s = std::to_string(t);
        return std::string(8 - s.size(), ' ') + s;
    };
    // one table a block of sources, each time under its source; a user on a branch of no
    // path has no time, one whose path stands still has "----"
    EXPECT_EQ(righe_visore_scritte(),
              (std::vector<std::string>{
                  std::string(72, '-'), "%Tempi di percorrenza fra sorgente ed utenza, sorgenti 1-3",
                  "%utenza  ramo   sorg1   sorg2   sorg3", "%                   s       s       s",
                  "     1     3" + cella(t1) + cella(t2), "     2     4" + std::string(16, ' ') + "    ----",
                  "     3     0", std::string(72, '-')}));
}

}  // namespace
