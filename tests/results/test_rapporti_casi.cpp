// Zone and fire-case tables, the flow drawn at a node by balance, the comparison of the two
// fire cases and the sprinkler design areas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/errori.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/acquedotto.h"
#include "calc/analisi_geometria.h"
#include "calc/driver/casi_calcolo.h"
#include "components/erogatori.h"
#include "components/pompe.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "results/rapporti_casi.h"
#include "rete_anello_erogatori.h"
#include "support/rete_disegnata.h"
#include "support/stato_calcolo.h"

using namespace idraven;

namespace {

class RapportiCasi : public ::testing::Test {
protected:
    test::archivi_calcolo archivi;
    vettore<std::uint8_t, numero_gruppi_unita> unita_salvate;

    void SetUp() override {
        alloca_modello();
        archivi.salva();
        unita_salvate = unita_gruppi;
        portate_zone.alloca();
        perdite_zone.alloca();
        velocita_zone.alloca();
        for (int k = 1; k <= max_slot_zone; ++k)
            for (int b = 1; b <= 20; ++b) portate_zone[k][b] = perdite_zone[k][b] = velocita_zone[k][b] = 0;
        num_rami = 0;
        num_nodi = 0;
        num_utenze = 0;
        num_aree = 0;
        num_zone = 0;
        tabulato_secondario = 1;
        num_righe_visore = 0;
        num_tabelle = 0;
        imposta_rete_antincendio();
    }
    void TearDown() override {
        archivi.ripristina();
        unita_gruppi = unita_salvate;
        num_rami = num_nodi = num_utenze = 0;
        num_aree = 0;
        num_zone = 0;
        num_righe_visore = 0;
        num_tabelle = 0;
    }

    static void ramo(int b, int da, int a) {
        azzera_ramo(b);
        rami[b].nodo_iniz = da;
        rami[b].nodo_fin = a;
        num_rami = std::max(num_rami, b);
        num_nodi = std::max({num_nodi, da, a});
    }
    static int utente(int ramo, int nodo, int codice = 1) {
        const int u = ++num_utenze;
        azzera_utenza(u);
        utenze[u].ramo = ramo;
        utenze[u].nodo = nodo;
        utenze[u].codice = codice;
        return u;
    }
    static int riga(const std::string& testo) {
        for (int i = 1; i <= num_righe_visore; ++i)
            if (righe_visore[i].str() == testo) return i;
        return 0;
    }
    // The cell of a row between the index's column start c and the next one (or the end).
    static std::string cella(const ttabella_tabulato& t, int riga_visore, int c) {
        const std::string r = righe_visore[riga_visore].str();
        const int da = t.colonne[c];
        const int a = c < 12 && t.colonne[c + 1] != 0 ? t.colonne[c + 1] : static_cast<int>(r.size()) + 1;
        std::string s = utf8_copia(r, da, a - da);
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
};

// By case: the key of the case tables, the two columns and cells that the outputs cut at the
// registered starts; values below 0.0001 print 0; losses in the display unit.
TEST_F(RapportiCasi, TabellePerCasoColonneAlleInizi) {
    ramo(1, 1, 2);
    ramo(2, 2, 3);
    portate_zone[1][1] = 1234.5;
    portate_zone[2][1] = -310.25;
    portate_zone[1][2] = 0.00004;
    portate_zone[2][2] = -0.00009;
    perdite_zone[1][1] = 200000;  // 2 bar
    perdite_zone[2][1] = 9810;    // 0.0981 bar
    unita_gruppi[5] = 3;          // fire networks in bar

    report_rami_zone_casi(1, 0);
    ASSERT_EQ(num_tabelle, 1);
    const ttabella_tabulato& t = indice_tabelle[1];
    EXPECT_EQ(t.titolo.str(), "reportq");
    EXPECT_EQ(righe_visore[t.riga_intestazione].str(), "%Portate dei rami suddivise per caso");
    EXPECT_EQ(righe_visore[t.riga_colonne].str(), "%  ramo     +fav     -fav");
    EXPECT_EQ(righe_visore[t.riga_unita].str(), "%          L/min    L/min");
    EXPECT_EQ(t.num_colonne, 3);
    EXPECT_EQ(t.ultima_riga - t.prima_riga + 1, 2);
    EXPECT_EQ(cella(t, t.prima_riga, 1), "1");
    EXPECT_EQ(cella(t, t.prima_riga, 2), "1235");    // no decimals from 1000 on
    EXPECT_EQ(cella(t, t.prima_riga, 3), "-310.3");  // the half away from zero
    EXPECT_EQ(cella(t, t.prima_riga + 1, 2), "0.000");
    EXPECT_EQ(cella(t, t.prima_riga + 1, 3), "0.000");  // not "-0.000"

    report_rami_zone_casi(2, 0);
    const ttabella_tabulato& p = indice_tabelle[2];
    EXPECT_EQ(p.titolo.str(), "reportperd");
    EXPECT_EQ(righe_visore[p.riga_intestazione].str(), "%Perdite dei rami suddivise per caso");
    EXPECT_EQ(righe_visore[p.riga_unita].str(), "%            bar      bar");
    EXPECT_EQ(cella(p, p.prima_riga, 2), "2.00");
    EXPECT_EQ(cella(p, p.prima_riga, 3), "0.0981");  // three figures, not 0.098

    report_rami_zone_casi(3, 0);
    EXPECT_EQ(indice_tabelle[3].titolo.str(), "reportvel");
}

// By zone: keys of their own, one value column for one zone, flows in the unit they are
// stored in (L/min in fire networks); more zones than fit in 80 characters go on in a
// further block, no cell cut.
TEST_F(RapportiCasi, TabellePerZona) {
    ramo(1, 1, 2);
    num_zone = 1;
    portate_zone[1][1] = 3.5;
    imposta_rete_generica();
    report_rami_zone_casi(1, 1);
    EXPECT_EQ(righe_visore[indice_tabelle[1].riga_intestazione].str(),
              "%Portate dei rami suddivise per zona");
    EXPECT_EQ(righe_visore[indice_tabelle[1].riga_unita].str(), "%           mc/h");
    num_righe_visore = 0;
    num_tabelle = 0;
    imposta_rete_antincendio();
    report_rami_zone_casi(1, 1);
    const ttabella_tabulato& t = indice_tabelle[1];
    EXPECT_EQ(t.titolo.str(), "reportqzone");
    EXPECT_EQ(righe_visore[t.riga_colonne].str(), "%  ramo    zona1");
    EXPECT_EQ(righe_visore[t.riga_unita].str(), "%          L/min");
    EXPECT_EQ(righe_visore[t.prima_riga].str(), "     1    3.500");
    EXPECT_EQ(t.num_colonne, 2);
    EXPECT_EQ(t.colonne[2], 7);
    report_rami_zone_casi(2, 1);
    report_rami_zone_casi(3, 1);
    EXPECT_EQ(indice_tabelle[2].titolo.str(), "reportperdzone");
    EXPECT_EQ(indice_tabelle[3].titolo.str(), "reportvelzone");

    num_righe_visore = 0;
    num_tabelle = 0;
    num_zone = 12;
    for (int z = 1; z <= 12; ++z) velocita_zone[z][1] = z + 0.25;
    report_rami_zone_casi(3, 1);
    const ttabella_tabulato& v = indice_tabelle[1];
    EXPECT_EQ(v.num_colonne, 9);
    EXPECT_EQ(cella(v, v.prima_riga, 9), "8.25");
    for (int i = 1; i <= num_righe_visore; ++i) EXPECT_LE(utf8_lunghezza(righe_visore[i].str()), 80u);
    // zones 9 to 12 in a second table of their own
    ASSERT_EQ(num_tabelle, 2);
    const ttabella_tabulato& w = indice_tabelle[2];
    EXPECT_EQ(righe_visore[w.riga_colonne].str(), "%  ramo    zona9   zona10   zona11   zona12");
    EXPECT_EQ(righe_visore[w.prima_riga].str(), "     1     9.25     10.3     11.3     12.3");
}

// The draw at a node is its balance of the stored flows, for any number of branches.
TEST_F(RapportiCasi, PortataUtenzaCasoPerBilancio) {
    struct caso {
        const char* nome;
        std::vector<std::array<int, 2>> rami;  // start, end node of branches 1..n
        std::vector<double> q;                 // flows in slot 1
        int nodo;
        double atteso;
    };
    const std::vector<caso> casi = {
        {"ramo morto verso l'utenza", {{1, 2}}, {50}, 2, 50},
        {"ramo morto disegnato via dall'utenza", {{2, 1}}, {-50}, 2, 50},
        {"in linea", {{1, 2}, {2, 3}}, {80, 30}, 2, 50},
        {"in linea, entrambi contro il disegno", {{1, 2}, {2, 3}}, {-30, -80}, 2, 50},
        {"alimentata dai due lati", {{1, 2}, {2, 3}}, {40, -25}, 2, 65},
        {"alimentata dai due lati, disegno convergente", {{1, 2}, {3, 2}}, {40, 25}, 2, 65},
        {"tre rami", {{1, 2}, {2, 3}, {2, 4}}, {100, 30, 45}, 2, 25},
        {"nodo senza rami", {{1, 2}}, {50}, 5, 0},
    };
    for (const caso& c : casi) {
        num_rami = 0;
        for (std::size_t i = 0; i < c.rami.size(); ++i) {
            ramo(static_cast<int>(i + 1), c.rami[i][0], c.rami[i][1]);
            portate_zone[1][static_cast<int>(i + 1)] = c.q[i];
        }
        EXPECT_DOUBLE_EQ(portata_utenza_caso(1, c.nodo), c.atteso) << c.nome;
    }
    EXPECT_EQ(portata_utenza_caso(1, 0), 0.0);
}

// Outlet pressures from the K factor, (q / K)^2 bar in m of water; blank for no draw; totals
// in L/min and m3/h.
TEST_F(RapportiCasi, ConfrontoFavoriti) {
    idranti[3].k = 80;
    ramo(1, 1, 2);
    ramo(2, 2, 3);
    ramo(3, 2, 4);
    ramo(4, 2, 5);  // outlet 5 draws only in the least favoured case
    utente(2, 3, 3);
    utente(3, 4, 3);
    utente(4, 5, 3);
    portate_zone[1][2] = 100;
    portate_zone[1][3] = 120;
    portate_zone[2][2] = 90;
    portate_zone[2][3] = 95;
    portate_zone[2][4] = 60;
    report_confronto_favoriti();
    const int h = riga("%Confronto caso più favorite meno favorite");
    ASSERT_EQ(h, 2);
    EXPECT_EQ(righe_visore[3].str(), "%  ramo  nodo codice    Q+fav    Q-fav    P+fav    P-fav");
    EXPECT_EQ(righe_visore[4].str(), "%                       L/min    L/min        m        m");
    // 100 L/min at K 80: 1.5625 bar = 15.928 m; 90: 1.265625 bar = 12.901 m
    EXPECT_EQ(righe_visore[5].str(), "     2     3      3    100.0    90.00     15.9     12.9");
    EXPECT_EQ(righe_visore[7].str(), "     4     5      3    0.000    60.00              5.73");
    EXPECT_EQ(righe_visore[8].str(), "totali [L/min]  220.0  245.0");
    EXPECT_EQ(righe_visore[9].str(), "totali [mc/h]    13.2   14.7");

    num_righe_visore = 0;
    utenze[2].codice = 51;
    EXPECT_THROW(report_confronto_favoriti(), errore_intervallo);
}

// An outlet split in a closed chain is one row with the whole flow drawn at its node, and
// the totals count it once. The ring: outlets at nodes 3, 4, 5 of the chain draw 100, 90
// and 80 L/min in the most favoured case; those at the exits 11 and 12 of the open
// derivations 70 and 60 in the least favoured one. K 80: (q / 80)^2 bar, in m of water.
TEST_F(RapportiCasi, ConfrontoFavoritiErogatoreDivisoUnaRiga) {
    idranti[1].k = 80;
    test::rete_anello_erogatori(std::array<test::erogatore_anello, 5>{
        {{3, 1, 0, 0}, {4, 1, 0, 0}, {5, 1, 0, 0}, {11, 1, 0, 0}, {12, 1, 0, 0}}});
    ASSERT_EQ(num_utenze, 8);
    // a flow from node da to node a along branch b, whichever way the branch is drawn
    auto flusso = [](int caso, int b, int da, int a, double q) {
        const bool diritto = rami[b].nodo_iniz == da && rami[b].nodo_fin == a;
        ASSERT_TRUE(diritto || (rami[b].nodo_iniz == a && rami[b].nodo_fin == da)) << b;
        portate_zone[caso][b] = diritto ? q : -q;
    };
    // the chain fed from both ends: 150 in at node 3, 120 at node 6
    flusso(1, 2, 2, 3, 150);
    flusso(1, 3, 3, 4, 50);
    flusso(1, 4, 5, 4, 40);
    flusso(1, 5, 6, 5, 120);
    flusso(1, 6, 7, 6, 120);
    flusso(2, 10, 7, 10, 130);
    flusso(2, 11, 10, 11, 70);
    flusso(2, 12, 10, 12, 60);
    num_righe_visore = 0;
    report_confronto_favoriti();
    std::vector<std::string> r = test::righe_visore_scritte();
    for (auto& s : r) s.erase(s.find_last_not_of(' ') + 1);
    EXPECT_EQ(r, (std::vector<std::string>{
                     std::string(72, '-'),
                     "%Confronto caso più favorite meno favorite",
                     "%  ramo  nodo codice    Q+fav    Q-fav    P+fav    P-fav",
                     "%                       L/min    L/min        m        m",
                     "     3     3      1    100.0    0.000     15.9",
                     "     4     4      1    90.00    0.000     12.9",
                     "     5     5      1    80.00    0.000     10.2",
                     "    11    11      1    0.000    70.00              7.80",
                     "    12    12      1    0.000    60.00              5.73",
                     "totali [L/min]  270.0  130.0",
                     "totali [mc/h]    16.2    7.8",
                 }));
    azzera_disegno();
    azzera_stato_topologia();
}

// Areas: corners included, corners in any order, the last area wins, two consecutive users on
// one node examined once, other kinds change nothing.
TEST_F(RapportiCasi, AreeErogatori) {
    ramo(1, 1, 2);
    ramo(2, 2, 3);
    ramo(3, 3, 4);
    const double xy[][2] = {{10, 10}, {100, 50}, {200, 50}, {300, 80}};
    for (int n = 1; n <= 4; ++n) {
        nodi[n].x = xy[n - 1][0];
        nodi[n].y = xy[n - 1][1];
    }
    const int u2 = utente(1, 2);
    const int u2bis = utente(1, 2);
    const int u3 = utente(2, 3);
    const int u4 = utente(3, 4);
    num_aree = 3;
    aree[1] = tarea{100, 50, 200, 60, 1};  // corners on nodes 2 and 3
    aree[2] = tarea{250, 90, 200, 40, 2};  // drawn from the other corner: node 3 only
    aree[3] = tarea{290, 70, 310, 90, 7};  // node 4, a kind that marks nothing
    esamina_erogatori_aree();
    EXPECT_EQ(utenze[u2].stato, 3);
    EXPECT_EQ(utenze[u2bis].stato, 2);  // same node as the user just before: not examined
    EXPECT_EQ(utenze[u3].stato, 4);     // the last area wins
    EXPECT_EQ(utenze[u4].stato, 2);
    EXPECT_EQ(
        test::righe_visore_scritte(),
        (std::vector<std::string>{std::string(72, '-'), "%Esame erogatori compresi nelle aree rettangolari",
                                  "nodo=   2 +favorito", "nodo=   3 +favorito", "nodo=   3 -favorito"}));

    num_righe_visore = 0;
    num_aree = 0;
    esamina_erogatori_aree();
    EXPECT_EQ(num_righe_visore, 0);
}

// The build leaves a drawing with negative coordinates where it is, with its areas: the
// area drawn around an outlet still holds it.
TEST_F(RapportiCasi, AreeNelloStessoRiferimentoDeiNodi) {
    azzera_disegno();
    test::linea(-100, 50, 50, 50);
    test::linea(50, 50, 200, 50);
    num_aree = 1;
    aree[1] = tarea{190, 40, 210, 60, 1};  // around the end (200, 50)
    costruisci_rete();
    ASSERT_EQ(num_rami, 2);
    std::int32_t fine = 0;
    for (int n = 1; n <= num_nodi; ++n)
        if (nodi[n].x == 200) fine = n;  // where it was drawn
    ASSERT_GT(fine, 0);
    num_utenze = 0;
    utente(2, fine);
    esamina_erogatori_aree();
    EXPECT_EQ(utenze[1].stato, 3);
    azzera_disegno();
}

// Pump slots: empty slots and codes within the archive pass silently; each code beyond it
// is logged and the check fails.
TEST_F(RapportiCasi, CodiciPompe) {
    const std::int16_t pompe_salvate = num_pompe;
    num_pompe = 12;
    num_log_errori = 0;
    dati_generali.codici_pompe.riempi(0);
    EXPECT_TRUE(verifica_codici_pompe());
    EXPECT_EQ(num_log_errori, 0);
    dati_generali.codici_pompe[1] = 12;
    dati_generali.codici_pompe[3] = 13;
    dati_generali.codici_pompe[8] = 250;
    EXPECT_FALSE(verifica_codici_pompe());
    ASSERT_EQ(num_log_errori, 2);
    EXPECT_EQ(log_errori[1].str(), "pompa codice= 13 inesistente nell archivio");
    EXPECT_EQ(log_errori[2].str(), "pompa codice=250 inesistente nell archivio");
    num_log_errori = 0;
    num_pompe = pompe_salvate;
}

}  // namespace
