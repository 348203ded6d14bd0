// The Hardy Cross iteration on small networks built from drawings, with paths laid by hand,
// checked against flows solved independently from the library's own loss laws.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/portate_utenze.h"
#include "calc/sottoreti.h"
#include "calc/verifica_idraulica.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/stato_calcolo.h"

using namespace idraven;
using idraven::test::bisezione;

namespace {

// Root of f in [a, b] by halving (f(a) and f(b) of opposite signs).
class CalcoloCross : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        archivi_.salva();
        prepara(7);
    }
    void TearDown() override {
        archivi_.ripristina();
        progetto_pulito::TearDown();
    }

    // A fresh project of the kind, with two pipes (DN25 and DN40 of one steel series), water,
    // a generic outlet of K = 2 m3/h at 1 bar and empty pump slots.
    static void prepara(std::uint8_t tipo) {
        dati_generali.tipo_rete = tipo;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        test::acqua_in_tubi_acciaio();
        tubi[3] = ttubo{"senza serie", 30, 25, 0, 0};  // no series: no loss law
        num_tubi = 3;
        generici[1].k = 2.0;
        generici[1].des = "rubinetto";
        num_generici = 1;
        test::senza_pompe_impianto();
    }

    static void linea(double x1, double y1, double x2, double y2) {
        const int i = ++num_linee;
        linee_x1[i] = x1;
        linee_y1[i] = y1;
        linee_x2[i] = x2;
        linee_y2[i] = y2;
    }
    // Builds the network and gives every branch its length and pipe.
    static void costruisci(std::initializer_list<std::pair<double, int>> dati) {
        costruisci_rete();
        int i = 0;
        for (const auto& [l, t] : dati) {
            ++i;
            rami[i].lunghezza = l;
            rami[i].tubazione = t;
        }
        ASSERT_EQ(i, num_rami);
    }
    static int utente(int nodo, int ramo, double q, int codice = 1) {
        const int u = ++num_utenze;
        azzera_utenza(u);
        utenze[u].nodo = nodo;
        utenze[u].ramo = ramo;
        utenze[u].codice = codice;
        utenze[u].portata_utenza = q;
        utenze[u].stato = 1;
        return u;
    }
    // A path from the user end to the inlet end.
    static int percorso(int nodo_finale, std::initializer_list<int> r, int utenza = 0, bool chiuso = false) {
        const int p = ++num_percorsi;
        percorsi[p] = tpercorso{};  // nothing of a path an earlier test left
        azzera_percorso(p);
        percorsi[p].nodo_finale = static_cast<std::int16_t>(nodo_finale);
        percorsi[p].utenza = static_cast<std::int16_t>(utenza);
        percorsi[p].chiuso = chiuso ? 1 : 0;
        int k = 0;
        for (int b : r) percorsi[p].rami[++k] = b;
        percorsi[p].num_rami = static_cast<std::int16_t>(k);
        return p;
    }
    static void ingresso(int nodo, double h) {
        num_ingressi = 1;
        reti_ingresso[1].nodoiniz = static_cast<std::uint16_t>(nodo);
        reti_ingresso[1].piniziale = h;
    }
    // The calculation case: flows from the users, heads, the iteration and its verification.
    static void calcola(std::uint16_t limite = 500) {
        assegna_portate_utenze();
        assegna_quote_utenze_percorsi();
        num_equazioni = conta_percorsi_attivi();
        calcolo_cross(1, 0, limite);
        verifica_rete_idraulica(1, 1);
    }

    // Pa lost by a pipe of the archive over l metres at q (m3/h), the library's own law.
    static double tubo(int codice, double l, double q) {
        return perdita_unitaria_tubo(codice, std::fabs(q)) * l;
    }
    static double uscita(double q) { return generici[1].perdita(q); }

    static std::vector<std::string> righe() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
    static int conta_righe(const std::string& testo) {
        int n = 0;
        for (const auto& r : righe())
            if (r == testo) ++n;
        return n;
    }
    static bool contiene_riga(const std::string& inizio) {
        for (const auto& r : righe())
            if (r.starts_with(inizio)) return true;
        return false;
    }
    // Sum of the signed flows leaving the node (drawn directions) plus the users' draw.
    static double bilancio_nodo(int n) {
        double s = 0;
        for (int i = 1; i <= num_rami; ++i) {
            if (rami[i].nodo_iniz == n) s += rami[i].portata;
            if (rami[i].nodo_fin == n) s -= rami[i].portata;
        }
        for (int u = 1; u <= num_utenze; ++u)
            if (utenze[u].nodo == n) s += utenze[u].portata_utenza;
        return s;
    }
    static void verifica_righe_ok() {
        for (const auto& r : righe()) {
            const bool riga =
                r.find(" aperto ") != std::string::npos || r.find(" chiuso ") != std::string::npos;
            if (r.starts_with("   ") && riga) {
                EXPECT_TRUE(r.ends_with(" OK")) << r;
            }
        }
        EXPECT_EQ(conta_righe("%Tutte le equazioni di equilibrio idraulico dei percorsi sono soddisfatte"),
                  1);
    }

private:
    test::archivi_calcolo archivi_;
};

}  // namespace

// One pipe from an inlet at 30 m to an outlet: the flow where the head is spent in the pipe
// and the outlet, once each. Generic and aqueduct networks give the same flow.
TEST_F(CalcoloCross, TuboSingoloComeLaBisezione) {
    for (std::uint8_t tipo : {7, 20}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        prepara(tipo);
        linea(0, 0, 100, 0);  // 1: inlet 1 -> user 2
        costruisci({{50, 1}});
        const int u = utente(2, 1, 1.0);
        percorso(2, {1}, u);
        ingresso(1, 30);
        calcola();

        const double atteso =
            bisezione([](double q) { return 30 * 9810 - tubo(1, 50, q) - uscita(q); }, 0, 50);
        EXPECT_GT(tubo(1, 50, atteso), 0.1 * 30 * 9810);  // the pipe takes its part
        EXPECT_EQ(calcolo_convergente, 1);
        EXPECT_NEAR(rami[1].portata, atteso, 0.01);
        EXPECT_DOUBLE_EQ(utenze[u].portata_utenza, rami[1].portata);
        // heads in Pa: the inlet's, and the pipe's loss spent before the outlet
        EXPECT_DOUBLE_EQ(pressioni_nodi[1], 30 * 9810);
        EXPECT_NEAR(pressioni_nodi[2], 30 * 9810 - tubo(1, 50, atteso), 200);
        EXPECT_EQ(conta_righe("%Calcolo iterativo con metodo di Cross"), 1);
        verifica_righe_ok();
    }
}

// The iteration line and the end of a run with no path to solve.
TEST_F(CalcoloCross, NessunPercorsoAttivoUnaIterazioneConvergente) {
    linea(0, 0, 100, 0);
    costruisci({{50, 1}});
    num_equazioni = 0;
    calcolo_cross(1, 0, 500);
    EXPECT_EQ(calcolo_convergente, 1);
    EXPECT_EQ(iterazioni_cross, 1);
    EXPECT_EQ(conta_righe("iterazione=    1      errore medio= 0.000 percorsi ok=   0"), 1);
    EXPECT_EQ(conta_righe("Iterazioni del calcolo iterativo=  1 scostamento medio=0.000"), 1);
}

// An error logged before the path search leaves no path: nothing is solved, nothing is
// claimed.
TEST_F(CalcoloCross, ErroriNeiDatiNessunaConvergenza) {
    linea(0, 0, 100, 0);
    costruisci({{50, 1}});
    registra_errore("utenza non associata");
    num_equazioni = 0;
    calcolo_cross(1, 0, 500);
    EXPECT_EQ(calcolo_convergente, 0);
    EXPECT_EQ(conta_righe("@calcolo iterativo non eseguito per errori nei dati della rete"), 1);
    EXPECT_FALSE(contiene_riga("iterazione="));
}

// Two routes between nodes 2 and 3 (a loop) feeding one outlet: the split where both routes
// lose the same, the total where the head is spent; continuity at every node.
TEST_F(CalcoloCross, AnelloDueTubiInParallelo) {
    linea(0, 0, 100, 0);        // 1: inlet 1 -> 2
    linea(100, 0, 200, 0);      // 2: 2 -> 3
    linea(100, 0, 100, 100);    // 3: 2 -> 4
    linea(200, 100, 100, 100);  // 4: 5 -> 4 (drawn backwards)
    linea(200, 100, 200, 0);    // 5: 5 -> 3
    linea(200, 0, 300, 0);      // 6: 3 -> user 6
    costruisci({{20, 2}, {30, 1}, {20, 1}, {30, 1}, {20, 1}, {10, 1}});
    const int u = utente(6, 6, 1.0);
    percorso(6, {6, 2, 1}, u);
    percorso(0, {2, 5, 4, 3}, 0, true);
    ingresso(1, 40);
    calcola();

    // the independent split: route 2 against route 3-4-5
    auto ripartisci = [](double q) {
        return bisezione([q](double x) { return tubo(1, 30, x) - tubo(1, 70, q - x); }, 0, q);
    };
    const double q = bisezione(
        [&](double qt) {
            const double x = ripartisci(qt);
            return 40 * 9810 - tubo(2, 20, qt) - tubo(1, 30, x) - tubo(1, 10, qt) - uscita(qt);
        },
        0.01, 50);
    const double x = ripartisci(q);
    EXPECT_EQ(calcolo_convergente, 1);
    EXPECT_NEAR(rami[1].portata, q, 0.01);
    EXPECT_NEAR(rami[6].portata, q, 0.01);
    EXPECT_NEAR(rami[2].portata, x, 0.01);
    EXPECT_NEAR(rami[3].portata, q - x, 0.01);
    EXPECT_NEAR(rami[4].portata, -(q - x), 0.01);
    EXPECT_NEAR(rami[5].portata, q - x, 0.01);
    for (int n = 2; n <= num_nodi; ++n) EXPECT_NEAR(bilancio_nodo(n), 0, 1e-9) << "nodo " << n;
    EXPECT_NEAR(rami[1].portata, utenze[u].portata_utenza, 1e-9);
    verifica_righe_ok();
}

// Drawing a branch the other way changes only the sign of its flow, the inlet branch too;
// the same network calculated twice gives the same listing.
TEST_F(CalcoloCross, VersoDelDisegnoERipetibilita) {
    auto rete = [&](bool rovescia_ingresso, bool rovescia_anello) {
        prepara(7);
        if (rovescia_ingresso)
            linea(100, 0, 0, 0);
        else
            linea(0, 0, 100, 0);
        linea(100, 0, 200, 0);
        linea(100, 0, 100, 100);
        if (rovescia_anello)
            linea(100, 100, 200, 100);
        else
            linea(200, 100, 100, 100);
        linea(200, 100, 200, 0);
        linea(200, 0, 300, 0);
        costruisci({{20, 2}, {30, 1}, {20, 1}, {30, 1}, {20, 1}, {10, 1}});
        const int ingresso_nodo = rovescia_ingresso ? 2 : 1;
        const int nodo_utente = 6;
        const int u = utente(nodo_utente, 6, 1.0);
        percorso(nodo_utente, {6, 2, 1}, u);
        percorso(0, {2, 5, 4, 3}, 0, true);
        ingresso(ingresso_nodo, 40);
        calcola();
        EXPECT_EQ(calcolo_convergente, 1);
        std::vector<double> q;
        for (int i = 1; i <= num_rami; ++i) q.push_back(rami[i].portata);
        return q;
    };
    const std::vector<double> base = rete(false, false);
    const std::vector<std::string> listato = righe();
    const std::vector<double> di_nuovo = rete(false, false);
    EXPECT_EQ(righe(), listato);
    EXPECT_EQ(di_nuovo, base);

    std::vector<double> ingresso_rovescio = rete(true, false);
    EXPECT_NEAR(ingresso_rovescio[0], -base[0], 0.01);
    std::vector<double> anello_rovescio = rete(false, true);
    EXPECT_NEAR(anello_rovescio[3], -base[3], 0.01);
    for (int i : {1, 2, 4, 5}) {
        EXPECT_NEAR(ingresso_rovescio[i], base[i], 0.01) << i;
        EXPECT_NEAR(anello_rovescio[i], base[i], 0.01) << i;
    }
}

// A pump on the inlet branch lifts from a tank at 0 m: its head at the flow is spent in the
// pipe and the outlet; the slot's head and slope are those of the library's curve.
TEST_F(CalcoloCross, PompaSulRamoDIngresso) {
    linea(0, 0, 100, 0);
    costruisci({{40, 1}});
    pompe_impianto[1] = tpompa{};
    pompe_impianto[1].nome = "prova";
    pompe_impianto[1].prevalenza[1] = 40;
    pompe_impianto[1].prevalenza[3] = -0.5;  // H = 40 - 0.5 Q^2 m
    pompe_impianto[1].qmin = 0;
    pompe_impianto[1].qmax = 8;
    dati_generali.codici_pompe[1] = 1;
    dati_generali.rami_pompe[1] = 1;
    const int u = utente(2, 1, 1.0);
    percorso(2, {1}, u);
    ingresso(1, 0);
    calcola();

    auto testa = [](double q) {
        pompa_corrente = pompe_impianto[1];
        return prevalenza_pompa(q) * 9810;
    };
    const double atteso = bisezione([&](double q) { return testa(q) - tubo(1, 40, q) - uscita(q); }, 0, 8);
    EXPECT_EQ(calcolo_convergente, 1);
    EXPECT_NEAR(rami[1].portata, atteso, 0.01);
    double h = 0, pendenza = 0;
    prevalenza_pompa_ramo(1, h, pendenza);
    EXPECT_NEAR(h, testa(rami[1].portata), 1e-6);
    EXPECT_NEAR(pendenza, testa(rami[1].portata - 0.5) - testa(rami[1].portata + 0.5), 1e-6);
    EXPECT_NEAR(percorsi[1].h_pompe, h, 1e-6);
    verifica_righe_ok();
}

// A pump at 80 % speed: by the affinity laws its curve is r^2 H(Q/r), H = 30 - 0.01 Q^2 m, over
// r qmin .. r qmax = 4 .. 40 m3/h, the flow held there. The head the calculation reads and the
// one the pump report prints and stores are one figure, worked by hand: 2 m3/h (below the
// range) 0.64 H(5) = 19.04 m; 4.5 m3/h, below the full-speed qmin of 5 but within the reduced
// range, 0.64 H(5.625) = 18.9975 m (the flow was held at the full-speed qmin, 18.95 m, while
// the report printed 18.9975); 20 m3/h 15.2 m; 45 m3/h (above) 0.64 H(50) = 3.2 m.
TEST_F(CalcoloCross, PompaAGiriRidottiUnaSolaPrevalenza) {
    const tpompa archivio_1 = pompe[1];
    const std::int16_t num_archivio = num_pompe;
    tpompa p{};
    p.nome = "ridotta";
    p.prevalenza[1] = 30;
    p.prevalenza[3] = -0.01;
    p.qmin = 5;
    p.qmax = 50;
    pompe[1] = p;
    num_pompe = 1;
    pompe_impianto[1] = p;
    linea(0, 0, 100, 0);
    costruisci({{40, 1}});
    dati_generali.codici_pompe[1] = 1;
    dati_generali.rami_pompe[1] = 1;
    dati_generali.velocita_pompe[1] = 80;
    const struct {
        double q, h;
    } casi[] = {{2, 19.04}, {4.5, 18.9975}, {20, 15.2}, {45, 3.2}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.q);
        rami[1].portata = c.q;
        double h = 0, pendenza = 0;
        prevalenza_pompa_ramo(1, h, pendenza);
        EXPECT_NEAR(h / 9810, c.h, 1e-9);
        rapporto_pompe(0);
        EXPECT_NEAR(dati_generali.prevalenza_pompe[1], c.h, 1e-9);
    }
    dati_generali.velocita_pompe[1] = 100;
    pompe[1] = archivio_1;
    num_pompe = num_archivio;
}

// A booster inside a ring of four branches with two outlets: the pump's head keeps its sign
// along the loop whatever the flows, the ring balances and every outlet gets its share.
TEST_F(CalcoloCross, PompaDiRilancioNellAnello) {
    linea(0, 0, 100, 0);        // 1: inlet 1 -> 2
    linea(100, 0, 200, 0);      // 2: 2 -> 3 (booster)
    linea(200, 0, 200, 100);    // 3: 3 -> 4
    linea(200, 100, 100, 100);  // 4: 4 -> 5
    linea(100, 100, 100, 0);    // 5: 5 -> 2
    costruisci({{10, 2}, {30, 1}, {30, 1}, {30, 1}, {30, 1}});
    pompe_impianto[1] = tpompa{};
    pompe_impianto[1].nome = "rilancio";
    pompe_impianto[1].prevalenza[1] = 10;
    pompe_impianto[1].prevalenza[3] = -0.2;
    pompe_impianto[1].qmax = 7;
    dati_generali.codici_pompe[1] = 1;
    dati_generali.rami_pompe[1] = 2;
    const int u3 = utente(3, 2, 1.0);
    const int u4 = utente(4, 3, 1.0);
    const int u5 = utente(5, 4, 1.0);
    percorso(3, {2, 1}, u3);
    percorso(4, {3, 2, 1}, u4);
    percorso(5, {5, 1}, u5);
    percorso(0, {2, 3, 4, 5}, 0, true);
    ingresso(1, 20);
    calcola();

    EXPECT_EQ(calcolo_convergente, 1);
    for (int n = 2; n <= num_nodi; ++n) EXPECT_NEAR(bilancio_nodo(n), 0, 1e-9) << "nodo " << n;
    // the ring, recomputed from the flows with the library's laws: losses along 2-3-4-5
    // balance the booster's head
    pompa_corrente = pompe_impianto[1];
    const double lift = prevalenza_pompa(std::fabs(rami[2].portata)) * 9810;
    double anello = 0;
    for (int i = 2; i <= 5; ++i) anello += std::copysign(tubo(1, 30, rami[i].portata), rami[i].portata);
    EXPECT_NEAR(anello, lift, 150);
    // each outlet: the head from the inlet along its path
    const double q3 = utenze[u3].portata_utenza;
    EXPECT_NEAR(20 * 9810 - tubo(2, 10, rami[1].portata) -
                    std::copysign(tubo(1, 30, rami[2].portata), rami[2].portata) + lift - uscita(q3),
                0, 150);
    verifica_righe_ok();
}

// A fire outlet far below what the inlet gives reaches its flow in a few whole steps, and the
// flow balances its path on the same laws (found here by halving).
TEST_F(CalcoloCross, AntincendioLontanoDallaSoluzione) {
    prepara(8);
    idranti[1].k = 100;  // L/min at 1 bar
    num_idranti = 1;
    linea(0, 0, 100, 0);
    costruisci({{50, 2}});
    const int u = utente(2, 1, 10, 1);  // far below what 50 m gives
    percorso(2, {1}, u);
    ingresso(1, 50);
    assegna_portate_utenze();
    assegna_quote_utenze_percorsi();
    num_equazioni = conta_percorsi_attivi();
    calcolo_cross(1, 0, 500);
    EXPECT_EQ(calcolo_convergente, 1);
    EXPECT_LE(iterazioni_cross, 10);
    const double q = rami[1].portata;
    EXPECT_DOUBLE_EQ(utenze[u].portata_utenza, q);
    const double atteso = bisezione(
        [](double x) {
            rami[1].portata = x;
            return 50 * 9810 - std::fabs(calcola_perdita_ramo_semplice(1)) - idranti[1].perdita(x);
        },
        10, 2000);
    EXPECT_NEAR(q, atteso, 0.001 * atteso);
}

// A path whose derivative sum is zero (no pipe, no outlet law) is never corrected; a limit of
// 500 then runs 501 iterations and the run does not converge.
TEST_F(CalcoloCross, DerivataNullaELimiteIterazioni) {
    linea(0, 0, 100, 0);
    costruisci({{50, 3}});
    const int u = utente(2, 1, 1.0, 0);
    percorso(2, {1}, u);
    ingresso(1, 10);
    assegna_portate_utenze();
    assegna_quote_utenze_percorsi();
    num_equazioni = conta_percorsi_attivi();
    calcolo_cross(1, 0, 500);
    EXPECT_EQ(calcolo_convergente, 0);
    EXPECT_EQ(iterazioni_cross, 501);
    EXPECT_DOUBLE_EQ(percorsi[1].dq, 0);
    EXPECT_DOUBLE_EQ(rami[1].portata, 1.0);
    // the history holds 600 iterations: a larger limit stops there
    calcolo_cross(0, 0, 2000);
    EXPECT_EQ(iterazioni_cross, 600);
}

// A path through a blocked branch is named once, not solved and not counted; the other
// paths converge.
TEST_F(CalcoloCross, RamoBloccato) {
    linea(0, 0, 100, 0);      // 1: inlet 1 -> 2
    linea(100, 0, 200, 0);    // 2: 2 -> 3
    linea(100, 0, 100, 100);  // 3: 2 -> 4
    costruisci({{10, 2}, {20, 1}, {20, 1}});
    rami[3].bloccato = 1;
    const int u3 = utente(3, 2, 1.0);
    const int u4 = utente(4, 3, 1.0);
    percorso(3, {2, 1}, u3);
    percorso(4, {3, 1}, u4);
    ingresso(1, 30);
    calcola();
    EXPECT_EQ(calcolo_convergente, 1);
    EXPECT_EQ(conta_righe("ramo=  3 bloccato"), 1);
    EXPECT_EQ(percorsi[2].attivo, 0);
    EXPECT_DOUBLE_EQ(rami[3].portata, 0);
    const double atteso =
        bisezione([](double q) { return 30 * 9810 - tubo(2, 10, q) - tubo(1, 20, q) - uscita(q); }, 0, 50);
    EXPECT_NEAR(rami[2].portata, atteso, 0.01);
}
