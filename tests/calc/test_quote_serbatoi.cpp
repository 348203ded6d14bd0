// Levels at any height and tanks that feed the network, on shipped examples calculated whole.
// A level a user text gives is the user's, 0 and below included: only a user without one takes
// the project's default. An inlet's "H=" is a head at any level, so no note asks for initial
// heads. A tank delivering into the network through its branch is no negative-flow fault. A
// network moved up or down as a whole keeps every flow; the flows agree with the test tree's
// Newton solver. In a variable-level run only a tank moves: an outlet keeps its level whatever
// its archive code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/calcolo_cross.h"
#include "calc/livelli_serbatoi.h"
#include "calc/utenze_rete.h"
#include "components/erogatori.h"
#include "components/rami_al_nodo.h"
#include "input/utenze_testo.h"
#include "solutore_newton.h"
#include "support/esempi_modificati.h"

using namespace idraven;

namespace {

// The flows a run leaves: per branch and per user.
struct portate {
    std::vector<double> rami;
    std::vector<double> utenze;
};

class QuoteSerbatoi : public test::calcolo_esempi {
protected:
    static portate portate_calcolate() {
        portate p;
        for (int b = 1; b <= num_rami; ++b) p.rami.push_back(rami[b].portata);
        for (int u = 1; u <= num_utenze; ++u) p.utenze.push_back(utenze[u].portata_utenza);
        return p;
    }

    static bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
        return std::find(righe.begin(), righe.end(), riga) != righe.end();
    }
    static bool contiene_parte(const std::vector<std::string>& righe, const std::string& parte) {
        return std::any_of(righe.begin(), righe.end(),
                           [&](const std::string& r) { return r.find(parte) != std::string::npos; });
    }

    // Every branch and user flow of the model against the Newton solution of the same model.
    static void come_newton() {
        const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
        ASSERT_TRUE(s.convergente) << s.messaggio;
        const auto tolleranza = [](double q) { return std::max(0.002, 0.002 * std::fabs(q)); };
        for (int b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(rami[b].portata, s.portate_rami[b], tolleranza(s.portate_rami[b])) << "ramo " << b;
        for (int u = 1; u <= num_utenze; ++u)
            EXPECT_NEAR(utenze[u].portata_utenza, s.portate_utenze[u], tolleranza(s.portate_utenze[u]))
                << "utenza " << u;
    }

    static void stesse_portate(const portate& a, const portate& b) {
        ASSERT_EQ(a.rami.size(), b.rami.size());
        ASSERT_EQ(a.utenze.size(), b.utenze.size());
        for (std::size_t i = 0; i < a.rami.size(); ++i)
            EXPECT_NEAR(a.rami[i], b.rami[i], 0.001) << "ramo " << i + 1;
        for (std::size_t i = 0; i < a.utenze.size(); ++i)
            EXPECT_NEAR(a.utenze[i], b.utenze[i], 0.001) << "utenza " << i + 1;
    }

    static std::string numero(double v) {
        char s[32];
        std::snprintf(s, sizeof s, "%.10g", v);
        return s;
    }

    // The project with every level moved by dz: the inlets' "H=" and the level (second value)
    // of every "QH=", "FAM=" and "SER=" text.
    static std::string spostata(std::string rete, double dz) {
        std::string fuori;
        std::size_t inizio = 0;
        while (inizio < rete.size()) {
            std::size_t fine = rete.find('\n', inizio);
            if (fine == std::string::npos) fine = rete.size();
            std::string riga = rete.substr(inizio, fine - inizio);
            if (riga.starts_with("testo=")) {
                const std::size_t t = riga.find(',', riga.find(',') + 1) + 1;
                const std::string testo = riga.substr(t);
                if (testo.starts_with("H=")) {
                    riga = riga.substr(0, t) + "H=" + numero(std::stod(testo.substr(2)) + dz);
                } else if (testo.starts_with("QH=") || testo.starts_with("FAM=") ||
                           testo.starts_with("SER=")) {
                    const std::size_t a = testo.find(',') + 1;
                    const std::size_t b = std::min(testo.find(',', a), testo.size());
                    riga = riga.substr(0, t) + testo.substr(0, a) +
                           numero(std::stod(testo.substr(a, b - a)) + dz) + testo.substr(b);
                }
            }
            fuori += riga + (fine < rete.size() ? "\n" : "");
            inizio = fine + 1;
        }
        return fuori;
    }
};

// The aqueduct example drawn 79 m lower: two users stand at -5 m and at 0 m, levels given, and
// the project's default level is 10 m. Every flow is that of the example where it stands.
TEST_F(QuoteSerbatoi, AcquedottoPiuInBassoStessePortate) {
    const std::string originale = esempio("esempio_acquedotti.rete");
    calcola(originale);
    const portate alto = portate_calcolate();
    const std::vector<std::string> rosse = test::righe_rosse_scritte();
    const std::string basso = spostata(originale, -79);
    ASSERT_NE(basso.find("FAM=40,-5"), std::string::npos);
    ASSERT_NE(basso.find("FAM=30,0"), std::string::npos);
    ASSERT_NE(basso.find("H=41"), std::string::npos);

    calcola(basso);
    stesse_portate(alto, portate_calcolate());
    come_newton();
    // the same users short of their demand, named the same
    EXPECT_EQ(test::righe_rosse_scritte(), rosse);
    // the users keep the levels given
    for (int u = 1; u <= num_utenze; ++u) {
        const long famiglie = std::lround(utenze_testo[utenze[u].comando].portata / 0.36);
        if (famiglie == 40 || famiglie == 30) {
            EXPECT_DOUBLE_EQ(utenze[u].quota, famiglie == 40 ? -5 : 0) << "utenza " << u;
        }
    }
}

// Only a text without a level gives the user the project's default (10 m in the aqueduct
// example, 5 m put into the irrigation example).
TEST_F(QuoteSerbatoi, QuotaDefaultSoloSenzaQuota) {
    struct caso {
        const char* testo;
        double quota;
    };
    const caso casi[] = {
        {"FAM=30,0", 0}, {"FAM=30,-5", -5}, {"FAM=30,-0.5NO", -0.5}, {"FAM=30", 10}, {"FAM=30,79", 79},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.testo);
        calcola(con_sostituzione("esempio_acquedotti.rete", "testo=116,216,FAM=30,79",
                                 std::string("testo=116,216,") + c.testo));
        int trovate = 0;
        for (int u = 1; u <= num_utenze; ++u) {
            if (std::lround(utenze_testo[utenze[u].comando].portata / 0.36) != 30) continue;
            ++trovate;
            EXPECT_DOUBLE_EQ(utenze[u].quota, c.quota) << "utenza " << u;
        }
        EXPECT_GE(trovate, 1);
    }

    // irrigators at 0 m stay there; the one written without a level takes the default
    std::string irrigazione = con_sostituzione("irrigatori_semplice.rete", "testo=416,46,IRR=6,0",
                                               "testo=416,46,IRR=6");
    irrigazione.replace(irrigazione.rfind("\n0.0000000000000\n0"), 18, "\n5.00\n0");
    calcola(irrigazione);
    ASSERT_DOUBLE_EQ(dati_generali.quota_default, 5);
    ASSERT_EQ(num_utenze, 6);
    std::vector<double> quote;
    for (int u = 1; u <= num_utenze; ++u) quote.push_back(utenze[u].quota);
    std::sort(quote.begin(), quote.end());
    EXPECT_EQ(quote, (std::vector<double>{0, 0, 0, 0, 0, 5}));
}

// An inlet's "H=" is a head at any level: with the users at or below 0 m the listing asks for
// no initial heads, and the flows are those of the network where it stands.
TEST_F(QuoteSerbatoi, CaricoDatoNessunaNotaQuoteIniziali) {
    const std::string nota = "le quote piezometriche iniziali!";
    const std::string anello = esempio("anello_centrale.rete");
    ASSERT_NE(anello.find("H=58"), std::string::npos);
    auto righe = calcola(anello);
    const portate alto = portate_calcolate();
    EXPECT_FALSE(contiene(righe, nota));
    for (const double dz : {-62.0, -57.99}) {
        SCOPED_TRACE(dz);
        righe = calcola(spostata(anello, dz));
        EXPECT_FALSE(contiene(righe, nota));
        EXPECT_TRUE(contiene(righe, "%Il calcolo iterativo è OK"));
        stesse_portate(alto, portate_calcolate());
        come_newton();
    }
    // irrigators at 0 m fed from H=28
    righe = calcola(esempio("irrigatori_semplice.rete"));
    EXPECT_TRUE(contiene(righe, "ingresso  1 nodo    1 carico=   28.00 m: H= del testo dell'ingresso"));
    EXPECT_FALSE(contiene(righe, nota));
}

// The central ring with its users 10 m lower and a tank at 57.5 m (fixed level) in place of
// one user, below the 58 m supply: the tank feeds the ring through its branch, as the Newton
// solver finds. No red line, no negative-flow report, and the verdict is OK.
TEST_F(QuoteSerbatoi, SerbatoioCheAlimentaLaRete) {
    std::string rete = spostata(esempio("anello_centrale.rete"), -10);
    const std::string utenza = "testo=1966,1166,QH=22,31.6";
    ASSERT_NE(rete.find(utenza), std::string::npos);
    rete.replace(rete.find(utenza), utenza.size(), "testo=1966,1166,SER=13,57.5,0");
    rete.replace(rete.find("H=48"), 4, "H=58");

    const auto righe = calcola(rete);
    int serbatoio = 0;
    for (int u = 1; u <= num_utenze; ++u)
        if (utenza_serbatoio(u)) serbatoio = u;
    ASSERT_NE(serbatoio, 0);
    EXPECT_LT(utenze[serbatoio].portata_utenza, -30);  // it delivers
    come_newton();
    EXPECT_FALSE(contiene_parte(righe, "Q<0!"));
    EXPECT_FALSE(contiene(righe, "@portate delle derivazioni negative"));
    // nor the hints that blame a too high outlet: the one rule excepts the tank there too
    EXPECT_FALSE(contiene_parte(righe, "portata negativa(?)"));
    EXPECT_FALSE(contiene_parte(righe, "prevalenze insufficienti"));
    EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});
    EXPECT_EQ(verifiche_fallite, 0);
    EXPECT_TRUE(contiene(righe, "%Il calcolo iterativo è OK"));
}

// A tank makes the drawing a generic network: a drainage user text in it is named and refused,
// and no user of it is solved. Tank, outlet and every branch keep the flows of the network
// without that text, the Newton solver's.
TEST_F(QuoteSerbatoi, TestoDiScaricoConSerbatoioNonCambiaLaRete) {
    std::string rete = esempio("anello_senza_uscite.rete");
    for (const auto& [da, a] : {std::pair<std::string, std::string>{"SER=13,82,0", "SER=13,130,0"},
                                {"SER=16,76,0", "QH=5,110"}}) {
        const auto i = rete.find(da);
        ASSERT_NE(i, std::string::npos) << da;
        rete.replace(i, da.size(), a);
    }
    calcola(rete);
    ASSERT_EQ(num_utenze, 2);
    const portate senza = portate_calcolate();
    come_newton();

    const auto righe = calcola(con_testo_in(rete, "5000,5000,US=2"));
    EXPECT_TRUE(contiene_parte(test::righe_rosse_scritte(),
                               "US=2 ignorato: comando di rete fognature in rete generica"));
    EXPECT_FALSE(contiene_parte(righe, "esclusa dal calcolo"));
    ASSERT_EQ(num_utenze, 2);
    stesse_portate(senza, portate_calcolate());
    come_newton();
}

// A variable-level run keeps every flow and level of a user as it was; the tanks' own are
// solved per step.
struct storia_passi {
    std::vector<double> rami;                  // the last step's branch flows
    std::vector<std::vector<double>> livelli;  // [s][u - 1], blocks 1..passi + 1
    std::vector<std::vector<double>> portate;  // [s][u - 1], steps 1..passi
    std::string volumi;                        // "volume acquisito rete=..."
};

storia_passi storia_calcolata(const std::vector<std::string>& righe) {
    storia_passi h;
    for (int b = 1; b <= num_rami; ++b) h.rami.push_back(rami[b].portata);
    const int passi = passi_quote_effettivi();
    for (int s = 1; s <= passi + 1; ++s) {
        std::vector<double> l, q;
        for (int u = 1; u <= num_utenze; ++u) {
            l.push_back(storia_serbatoi[s][u].livello);
            q.push_back(storia_serbatoi[s][u].portata);
        }
        h.livelli.push_back(l);
        if (s <= passi) h.portate.push_back(q);
    }
    for (const auto& r : righe)
        if (r.starts_with("volume acquisito rete=")) h.volumi = r;
    return h;
}

double valore_dopo(const std::string& riga, const std::string& chiave) {
    return std::stod(riga.substr(riga.find(chiave) + chiave.size()));
}

// The outlet of the variable-level aqueduct with its archive code (record 48, K = 80) where a
// tank stood: an outlet open to the air, whose code is no plan area. It keeps its level, has
// no row among the moved tanks and adds nothing to the volume the tanks take in; at every
// step the tanks, the sources and the outlet take the flows the test tree's Newton solver
// finds with the tanks at that step's levels and the outlet at its own. Its code used to
// raise it as a tank of 48 m2 (100 -> 102.7 m, 66.1 -> 63.8 m3/h under "OK"); the tank report
// no longer gives it a column.
TEST_F(QuoteSerbatoi, ErogatoreConCodiceNonESerbatoio) {
    const std::string rete =
        con_sostituzione("acquedotto3.rete", "testo=316,116,SER=10,128,150", "testo=316,116,QH=60,100,48");
    const auto righe = calcola(rete);
    ASSERT_EQ(calcolo_convergente, 1);
    const int passi = passi_quote_effettivi();
    ASSERT_EQ(passi, 12);
    int erogatore = 0;
    std::vector<int> serbatoi;
    for (int u = 1; u <= num_utenze; ++u) {
        if (utenza_serbatoio(u))
            serbatoi.push_back(u);
        else
            erogatore = u;
    }
    ASSERT_NE(erogatore, 0);
    ASSERT_EQ(utenze[erogatore].codice, 48);
    ASSERT_EQ(serbatoi.size(), 5u);

    EXPECT_DOUBLE_EQ(utenze[erogatore].quota, 100);
    for (int s = 1; s <= passi + 1; ++s) EXPECT_DOUBLE_EQ(storia_serbatoi[s][erogatore].livello, 100) << s;
    // each step lists the five tanks it moved, and only them
    int righe_passo = 0;
    const std::string riga_erogatore = str_intero(erogatore, 5) + str_intero(utenze[erogatore].nodo, 6);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (!righe[i].starts_with("%portate quote e variazioni di quota(DH) iterazione=")) continue;
        for (std::size_t j = i + 3; j < righe.size() && !righe[j].empty() && righe[j][0] == ' '; ++j) {
            EXPECT_FALSE(righe[j].starts_with(riga_erogatore)) << righe[j];
            ++righe_passo;
        }
    }
    EXPECT_EQ(righe_passo, 5 * passi);
    // the tank report has the tanks' columns alone
    std::vector<std::string> gruppi;
    for (const auto& r : righe)
        if (r.starts_with("%Serbatoi: Q, H e dV ai nodi")) gruppi.push_back(r);
    std::string attesi = "%Serbatoi: Q, H e dV ai nodi";
    for (std::size_t k = 0; k < 3; ++k) attesi += " " + std::to_string(utenze[serbatoi[k]].nodo);
    EXPECT_EQ(gruppi, (std::vector<std::string>{attesi, "%Serbatoi: Q, H e dV ai nodi " +
                                                            std::to_string(utenze[serbatoi[3]].nodo) + " " +
                                                            std::to_string(utenze[serbatoi[4]].nodo)}));

    const double dt = passo_tempo_effettivo();
    double acquisito = 0, erogato = 0;
    for (int s = 1; s <= passi; ++s) {
        SCOPED_TRACE("passo " + std::to_string(s));
        test::problema_rete p = test::problema_dal_modello();
        for (const int u : serbatoi)
            p.utenze[static_cast<std::size_t>(u - 1)].quota = storia_serbatoi[s][u].livello * 9810;
        p.utenze[static_cast<std::size_t>(erogatore - 1)].quota = 100 * 9810;
        const test::soluzione_rete n = test::risolvi_newton(p);
        ASSERT_TRUE(n.convergente) << n.messaggio;
        const auto tolleranza = [](double q) { return std::max(0.002, 0.002 * std::fabs(q)); };
        double ai_serbatoi = 0, presa = 0;
        for (const int u : serbatoi) {
            const double q = n.portate_utenze[static_cast<std::size_t>(u)];
            EXPECT_NEAR(storia_serbatoi[s][u].portata, q, tolleranza(q)) << "serbatoio " << u;
            ai_serbatoi += q;
            presa += storia_serbatoi[s][u].portata;
        }
        // what the sources gave and the tanks did not take went out of the outlet, whose chart
        // shows it
        double sorgenti = 0;
        for (int i = 1; i <= num_ingressi; ++i) sorgenti += portate_ingressi[s][i];
        const double q_erogatore = n.portate_utenze[static_cast<std::size_t>(erogatore)];
        EXPECT_GT(q_erogatore, 60);
        EXPECT_NEAR(sorgenti - presa, q_erogatore, tolleranza(q_erogatore));
        EXPECT_NEAR(storia_serbatoi[s][erogatore].portata, q_erogatore, tolleranza(q_erogatore));
        acquisito += dt * ai_serbatoi / 3600;
        erogato += dt * (ai_serbatoi + q_erogatore) / 3600;
        if (s == passi) come_newton();  // the last step's flows, every branch and user
    }
    const std::string volumi = storia_calcolata(righe).volumi;
    ASSERT_FALSE(volumi.empty());
    EXPECT_NEAR(valore_dopo(volumi, "rete="), acquisito, 0.002 * acquisito + 0.002);
    EXPECT_NEAR(valore_dopo(volumi, "sorgenti="), erogato, 0.002 * erogato + 0.002);
}

// The same outlet law under another archive code gives the same run: record 50 filled as a
// copy of record 48 (it used to be a larger "tank", 63.894 against 63.800 m3/h at the end).
TEST_F(QuoteSerbatoi, StessoErogatoreAltroCodiceStessiRisultati) {
    const auto rete = [](const char* qh) {
        return con_sostituzione("acquedotto3.rete", "testo=316,116,SER=10,128,150",
                                std::string("testo=316,116,") + qh);
    };
    const storia_passi con_48 = storia_calcolata(calcola(rete("QH=60,100,48")));
    ASSERT_EQ(calcolo_convergente, 1);

    const tgenerico salvato = generici[50];
    const std::int16_t num_salvato = num_generici;
    generici[50] = generici[48];
    num_generici = 50;
    const storia_passi con_50 = storia_calcolata(calcola(rete("QH=60,100,50")));
    generici[50] = salvato;
    num_generici = num_salvato;
    ASSERT_EQ(calcolo_convergente, 1);

    EXPECT_EQ(con_50.rami, con_48.rami);
    EXPECT_EQ(con_50.livelli, con_48.livelli);
    EXPECT_EQ(con_50.portate, con_48.portate);
    EXPECT_EQ(con_50.volumi, con_48.volumi);
}

}  // namespace
