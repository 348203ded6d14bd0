// Zones and downstream commands on a drawn tree. The expected branch and user sets are read
// off the drawing: a zone holds the branches between its node and the outlets beyond it (and
// the branch on the inlet side of the node); a downstream command changes the branches
// between its branch and the outlets, never its own branch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/analisi_geometria.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/sottoreti.h"
#include "calc/zone_comandi.h"
#include "components/erogatori.h"
#include "components/tubazioni.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;
using idraven::test::linea;

namespace {

struct scritta {
    std::string testo;
    double x, y;
};

class ZoneComandi : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        s_tubi_ = tubi;
        s_serie_ = serie_tubi;
        s_num_tubi_ = num_tubi;
        s_num_serie_ = num_serie_tubi;
        s_generici_ = generici;
        s_num_generici_ = num_generici;
        s_dati_ = dati_generali;
    }
    void TearDown() override {
        tubi = s_tubi_;
        serie_tubi = s_serie_;
        num_tubi = s_num_tubi_;
        num_serie_tubi = s_num_serie_;
        generici = s_generici_;
        num_generici = s_num_generici_;
        dati_generali = s_dati_;
        progetto_pulito::TearDown();
    }

    // A generic network: inlet (-100,0); a main to (300,0) with branch-offs up at (100,0) and
    // (200,0); outlets at (300,0), (100,100), (200,100); a dead-end branch down from (100,0)
    // to (100,-100) with no outlet.
    //   1: (-100,0)-(0,0)  2: (0,0)-(100,0)  3: (100,0)-(200,0)  4: (200,0)-(300,0)
    //   5: (100,0)-(100,100)  6: (200,0)-(200,100)  7: (100,0)-(100,-100)
    static void analizza(const std::vector<scritta>& comandi) {
        prepara();
        linea(-100, 0, 0, 0);
        linea(0, 0, 100, 0);
        linea(100, 0, 200, 0);
        linea(200, 0, 300, 0);
        linea(100, 0, 100, 100);
        linea(200, 0, 200, 100);
        linea(100, 0, 100, -100);
        std::vector<scritta> t = {
            {"H=30", -100, 0}, {"QH=1,0,1", 300, 0}, {"QH=1,0,1", 100, 100}, {"QH=1,0,1", 200, 100}};
        t.insert(t.end(), comandi.begin(), comandi.end());
        costruisci_e_analizza(t, 7, 3);
    }
    // A straight chain of n branches from the inlet (0,0) to one outlet.
    static void analizza_catena(int n, const std::vector<scritta>& comandi) {
        prepara();
        for (int i = 0; i < n; ++i) linea(100.0 * i, 0, 100.0 * (i + 1), 0);
        std::vector<scritta> t = {{"H=30", 0, 0}, {"QH=1,0,1", 100.0 * n, 0}};
        t.insert(t.end(), comandi.begin(), comandi.end());
        costruisci_e_analizza(t, n, 1);
    }
    static void prepara() {
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        num_righe_visore = 0;
        tubi[1] = ttubo{"DN25", 33.7, 27.3, 1, 0};
        tubi[2] = ttubo{"DN40", 48.3, 41.9, 1, 0};
        // a pipe for series 2 and 3: a series without pipes is refused
        tubi[3] = ttubo{"DN50", 60.3, 53.1, 2, 0};
        tubi[4] = ttubo{"DN65", 76.1, 68.9, 3, 0};
        num_tubi = 4;
        for (int s = 1; s <= 3; ++s) {
            serie_tubi[s].nome = "serie " + std::to_string(s);
            serie_tubi[s].classe = 1;
            serie_tubi[s].primo_tubo = static_cast<std::int16_t>(s == 1 ? 1 : s + 1);
            serie_tubi[s].ultimo_tubo = static_cast<std::int16_t>(s + 1);
        }
        num_serie_tubi = 3;
        generici[1].k = 2.0;
        generici[1].des = "rubinetto";
        num_generici = 1;
    }
    static void costruisci_e_analizza(const std::vector<scritta>& t, int n_rami, int n_utenze) {
        for (const auto& s : t) {
            ++num_testi;
            testi[num_testi] = s.testo;
            testi_x[num_testi] = s.x;
            testi_y[num_testi] = s.y;
        }
        costruisci_rete();
        ASSERT_EQ(num_rami, n_rami);
        for (int i = 1; i <= num_rami; ++i) {
            rami[i].lunghezza = 10;
            rami[i].tubazione = 1;
        }
        analizza_geometria();
        ASSERT_EQ(num_log_errori, 0);
        ASSERT_EQ(num_utenze, n_utenze);
    }

    // The node at a drawing point (the build moves the drawing so that its corner
    // (-100,-100) lies at the margin).
    static std::int32_t nodo_in(double x, double y) {
        double x0 = nodi[1].x, y0 = nodi[1].y;
        for (int i = 2; i <= num_nodi; ++i) {
            x0 = std::min(x0, nodi[i].x);
            y0 = std::min(y0, nodi[i].y);
        }
        for (int i = 1; i <= num_nodi; ++i)
            if (std::abs(nodi[i].x - x0 - (x + 100)) < 1e-9 && std::abs(nodi[i].y - y0 - (y + 100)) < 1e-9)
                return i;
        return 0;
    }
    static const tutenza& utenza_in(double x, double y) {
        const std::int32_t n = nodo_in(x, y);
        for (int u = 1; u <= num_utenze; ++u)
            if (utenze[u].nodo == n) return utenze[u];
        static tutenza nessuna;
        ADD_FAILURE() << "nessuna utenza in " << x << "," << y;
        return nessuna;
    }
    static std::set<int> marcati() {
        std::set<int> s;
        for (int i = 1; i <= max_linee; ++i)
            if (linee_marcate[i] != 0) s.insert(i);
        return s;
    }
    static std::string riga_rami(const std::set<int>& rami_zona) {
        std::string r = "rami";
        for (int b : rami_zona) r += " " + std::string(4 - std::to_string(b).size(), ' ') + std::to_string(b);
        return r;
    }
    static std::vector<std::string> listato() { return test::righe_visore_scritte(); }

    vettore<ttubo, max_tubi> s_tubi_;
    vettore<tserie_tubi, 100, 0> s_serie_;
    std::int16_t s_num_tubi_ = 0, s_num_serie_ = 0;
    vettore<tgenerico, max_erogatori> s_generici_;
    std::int16_t s_num_generici_ = 0;
    tdati_generali s_dati_;
    test::ui_registrata ui_;
};

// One zone at a time, with its listing: the branches it marks and the users it binds.
TEST_F(ZoneComandi, ZonaSegnaIRamiAValleELeUtenzeInFondo) {
    struct caso {
        const char* nome;
        double x, y;                                           // the zone text, next to its node
        std::set<int> rami_attesi;                             // marked branches
        std::vector<std::pair<double, double>> utenze_attese;  // outlets bound to the zone
    };
    const caso casi[] = {
        {"nodo a meta' del collettore", 202, 3, {3, 4, 6}, {{300, 0}, {200, 100}}},
        {"nodo d'ingresso", -98, 2, {1, 2, 3, 4, 5, 6}, {{300, 0}, {100, 100}, {200, 100}}},
        {"nodo finale di un solo percorso", 101, 102, {5}, {{100, 100}}},
        {"nodo su nessun percorso", 101, -102, {}, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        analizza({{">ZO=1", c.x, c.y}});
        ASSERT_EQ(num_zone, 1);
        for (int u = 1; u <= num_utenze; ++u) {
            utenze[u].stato = 2;
            utenze[u].zona = 0;
        }
        const std::int32_t nodo = nodo_in(std::round(c.x / 100) * 100, std::round(c.y / 100) * 100);
        num_righe_visore = 0;
        calcola_zona(1, 1);

        EXPECT_EQ(marcati(), c.rami_attesi);
        const auto righe = listato();
        ASSERT_EQ(righe.size(), 3u);
        EXPECT_EQ(righe[1], "%Calcolo zona=  1 rami a valle del nodo=" + std::string(nodo < 10 ? "  " : " ") +
                                std::to_string(nodo));
        EXPECT_EQ(righe[2], riga_rami(c.rami_attesi));
        std::set<int> attese;
        for (const auto& [x, y] : c.utenze_attese) attese.insert(utenza_in(x, y).nodo);
        for (int u = 1; u <= num_utenze; ++u) {
            const bool nella_zona = attese.count(utenze[u].nodo) > 0;
            EXPECT_EQ(utenze[u].stato, nella_zona ? 1 : 2) << "utenza " << u;
            EXPECT_EQ(utenze[u].zona, nella_zona ? 1 : 0) << "utenza " << u;
        }
    }
}

// All zones: each user keeps the last zone that reaches it; no line mark survives, even one
// the user had set on the drawing.
TEST_F(ZoneComandi, TutteLeZoneLascianoLUltimaZonaESvuotanoLeMarche) {
    analizza({{">ZO=1", 202, 3}, {">ZO=2", 101, 102}, {">ZO=3", 298, 2}});
    ASSERT_EQ(num_zone, 3);
    linee_marcate[7] = 1;
    linee_marcate[4000] = 1;
    num_righe_visore = 0;
    calcola_tutte_zone();

    EXPECT_TRUE(marcati().empty());
    EXPECT_EQ(utenza_in(300, 0).zona, 3);
    EXPECT_EQ(utenza_in(200, 100).zona, 1);
    EXPECT_EQ(utenza_in(100, 100).zona, 2);
    for (int u = 1; u <= num_utenze; ++u) EXPECT_EQ(utenze[u].stato, 1);
    EXPECT_EQ(listato().size(), 1u);  // the separator only
}

// A zone number outside the table or a record of another kind: no line, no user changes.
TEST_F(ZoneComandi, ZonaFuoriTabellaOAltroTipoNonFaNulla) {
    analizza({{">ZO=1", 202, 3}});
    struct caso {
        std::int16_t zona;
        std::int16_t tipo;
    };
    for (const caso c : {caso{0, 1}, caso{2, 1}, caso{-1, 1}, caso{1, 3}}) {
        SCOPED_TRACE(c.zona);
        comandi_zona[1].tipo = c.tipo;
        for (int u = 1; u <= num_utenze; ++u) utenze[u].zona = 0;
        linee_marcate[3] = 1;
        num_righe_visore = 0;
        calcola_zona(c.zona, 1);
        EXPECT_TRUE(listato().empty());
        EXPECT_TRUE(marcati().empty());
        for (int u = 1; u <= num_utenze; ++u) EXPECT_EQ(utenze[u].zona, 0);
    }
}

// The analysis twice on the same drawing with zones gives the same listing and zones.
TEST_F(ZoneComandi, DueCalcoliStessoTabulato) {
    std::vector<std::string> prima, dopo;
    std::vector<int> zone_prima, zone_dopo;
    for (auto* esito : {&prima, &dopo}) {
        analizza({{">ZO=1", 202, 3}, {">ZO=2", 101, 102}});
        calcola_tutte_zone();
        calcola_zona(1, 1);
        calcola_zona(2, 1);
        *esito = listato();
        auto& z = esito == &prima ? zone_prima : zone_dopo;
        for (int u = 1; u <= num_utenze; ++u) z.push_back(utenze[u].zona);
    }
    EXPECT_EQ(prima, dopo);
    EXPECT_EQ(zone_prima, zone_dopo);
}

// Downstream commands typed on the drawing: the branches between the command's branch and
// the outlets take the value; the command's branch, the branches upstream and the branch-offs
// elsewhere keep theirs. A later command wins on the branches it shares with an earlier one.
TEST_F(ZoneComandi, ComandiAValleAssegnanoIRamiFraIlRamoELeUtenze) {
    analizza({{">ST=2", 50, 2}, {">ST=3", 150, 2}, {">SV=7", 150, -2}, {">T=2", 202, 50}});
    ASSERT_EQ(num_comandi_serie, 4);
    for (int i = 1; i <= num_rami; ++i) {
        rami[i].serie = 0;
        rami[i].serie_default = 1;
        rami[i].serie_valvole = 0;
        rami[i].tubazione = 1;
    }
    analizza_comandi_serie(0, 2);
    analizza_comandi_serie(0, 3);
    analizza_comandi_serie(0, 4);

    struct atteso {
        int serie, predefinita, valvole, tubo;
    };
    const atteso per_ramo[] = {
        {0, 1, 0, 1},  // 1 inlet
        {0, 1, 0, 1},  // 2 the >ST=2 branch keeps its series
        {2, 0, 0, 1},  // 3 the >ST=3 branch: series 2 from upstream, its own valve series
        {3, 0, 7, 1},  // 4
        {2, 0, 0, 1},  // 5 downstream of branch 2 only
        {3, 0, 7, 1},  // 6 the >T=2 branch keeps its pipe
        {0, 1, 0, 1},  // 7 dead end, on no path
    };
    for (int b = 1; b <= 7; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(rami[b].serie, per_ramo[b - 1].serie);
        EXPECT_EQ(rami[b].serie_default, per_ramo[b - 1].predefinita);
        EXPECT_EQ(rami[b].serie_valvole, per_ramo[b - 1].valvole);
        EXPECT_EQ(rami[b].tubazione, per_ramo[b - 1].tubo);
    }
    EXPECT_EQ(stop_calcolo, 0);
    EXPECT_TRUE(test::righe_rosse_scritte().empty());
}

// A pipe command: every branch downstream takes the pipe; a command on a branch no open path
// holds, a balance record and an unknown kind change nothing.
TEST_F(ZoneComandi, TubazioneAValleERiferimentiSenzaPercorso) {
    analizza({{">T=2", 50, 2}, {">SV=5", 102, -50}});
    ASSERT_EQ(num_comandi_serie, 2);
    comandi_rete[++num_comandi_serie] = comandi_rete[1];
    comandi_rete[num_comandi_serie].tipo = 6;  // downstream balance, not a pipe
    comandi_rete[num_comandi_serie].valore = 1;
    for (int i = 1; i <= num_rami; ++i) {
        rami[i].tubazione = 1;
        rami[i].serie_valvole = 0;
    }
    for (std::int16_t tipo : {0, 1, 2, 3, 5, 6}) analizza_comandi_serie(0, tipo);
    for (int b = 1; b <= 7; ++b) EXPECT_EQ(rami[b].tubazione, 1) << b;
    for (int b = 1; b <= 7; ++b) EXPECT_EQ(rami[b].serie_valvole, 0) << b;

    analizza_comandi_serie(0, 4);
    const int attesi[] = {1, 1, 2, 2, 2, 2, 1};
    for (int b = 1; b <= 7; ++b) EXPECT_EQ(rami[b].tubazione, attesi[b - 1]) << b;
    EXPECT_EQ(rami[3].diametro_fisso, rami[4].diametro_fisso);
}

// A valve series that does not fit a branch is refused with a red line and stops the
// calculation; no branch changes.
TEST_F(ZoneComandi, SerieOltreIlByteFermaIlCalcolo) {
    analizza({{">SV=300", 50, 2}});
    ASSERT_EQ(num_comandi_serie, 1);
    for (int i = 1; i <= num_rami; ++i) rami[i].serie_valvole = 0;
    num_righe_visore = 0;
    analizza_comandi_serie(0, 2);
    for (int b = 1; b <= 7; ++b) EXPECT_EQ(rami[b].serie_valvole, 0) << b;
    EXPECT_EQ(stop_calcolo, 1);
    const auto rosse = test::righe_rosse_scritte();
    ASSERT_EQ(rosse.size(), 1u);
    EXPECT_EQ(rosse[0], "@linea    2 >SV=300 ignorato: serie fuori dai limiti 0..255, ramo 2");
}

// A zone over more branches than the line holds: the "rami" line stops at 80 characters.
TEST_F(ZoneComandi, RigaRamiTroncataA80Caratteri) {
    analizza_catena(20, {{">ZO=1", 2, 2}});
    num_righe_visore = 0;
    calcola_zona(1, 1);
    std::set<int> tutti;
    for (int b = 1; b <= 20; ++b) tutti.insert(b);
    EXPECT_EQ(marcati(), tutti);
    const auto righe = listato();
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[2], riga_rami(tutti).substr(0, 80));
    EXPECT_EQ(righe[2].substr(0, 24), "rami    1    2    3    4");
}

TEST_F(ZoneComandi, SommaPortateSenzaUtenzeZero) {
    nuovo_progetto();
    num_utenze = 0;
    EXPECT_EQ(somma_portate_utenze(), 0.0);
}

}  // namespace
