// The listings after the iteration: the verification table per network kind, the path and
// iteration summary and the statistics of the last corrections.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/calcolo_cross.h"
#include "calc/verifica_idraulica.h"
#include "calc/verifiche_calcolo.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

using righe_attese = std::vector<std::string>;

class VerificaIdraulica : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { alloca_modello(); }
    void SetUp() override {
        tipo_salvato_ = dati_generali.tipo_rete;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
    }
    void TearDown() override {
        dati_generali.tipo_rete = tipo_salvato_;
        progetto_pulito::TearDown();
    }
    // A path with its sums as the iteration left them; no user at its end (no terminal loss).
    static void percorso(bool chiuso, bool attivo, double qi, double qf, double hw, double hp,
                         double dq = 0) {
        const int p = ++num_percorsi;
        percorsi[p] = tpercorso{};  // nothing of a path an earlier test left
        azzera_percorso(p);
        tpercorso& pc = percorsi[p];
        pc.chiuso = chiuso ? 1 : 0;
        pc.attivo = attivo ? 1 : 0;
        pc.quota_iniziale = qi;
        pc.quota_finale = qf;
        pc.hw = hw;
        pc.h_pompe = hp;
        pc.dq = dq;
        pc.num_rami = 1;
        pc.rami[1] = 1;
        pc.nodo_finale = 99;
    }
    static righe_attese righe() {
        righe_attese r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }

private:
    std::uint8_t tipo_salvato_ = 12;
};

const std::string separatore(72, '-');

}  // namespace

// Generic users: one open path within tolerance (a thousandth of its losses), one 480 Pa off, a
// closed one checked without static head, an inactive one left out of both counts.
TEST_F(VerificaIdraulica, TabellaUtenzeGenericheConScarto) {
    dati_generali.tipo_rete = 7;
    percorso(false, true, 10, 2, 78000, 0);  // 78480 - 78000 = 480 Pa: No
    percorso(false, true, 10, 0, 98050, 0);  // 98100 - 98050 = 50 Pa < 98.06: OK
    percorso(true, true, 0, 0, 5095, 5100);  // 5 Pa < 10.2: OK
    percorso(false, false, 0, 0, 0, 0);
    verifica_rete_idraulica(1, 1);
    // the losses as they enter the residual: 78480 + 0 - 0 - 78000 = 480 Pa
    EXPECT_EQ(righe(), (righe_attese{
                           separatore,
                           "%Verifica della rete idraulica",
                           "% perc  tipo        Psta      Hpom     H ute        HW       res  stato",
                           "%                     Pa        Pa        Pa        Pa        Pa",
                           "    1  aperto     78480      0.00      0.00     78000       480  No",
                           "    2  aperto     98100      0.00      0.00     98050      50.0  OK",
                           "    3  chiuso      0.00      5100      0.00      5095      5.00  OK",
                           "I percorsi idraulici sono verificati quando la differenza fra i valori",
                           "delle colonne :Pstatica e HW=Perdite è minore dello 0.1% delle perdite",
                           "del percorso + 0.01 Pa",
                           "res=Psta+Hpom-H ute-HW",
                           "Psta=differenza fra la quota geometrica finale ed iniziale",
                           "Hpom=prevalenza pompa",
                           "H ute=caduta di pressione utenza",
                           "HW=perdita di carico del percorso",
                           "@Vi sono =  1 percorsi che non rispettano le equazioni di equilibrio",
                           "scarto<0.1% delle perdite del percorso + 0.01 Pa",
                       }));
    EXPECT_EQ(num_equazioni, 3);
    EXPECT_EQ(num_percorsi_inattivi, 1);
}

// The table judges each path as the iteration's stop does, against a thousandth of its losses:
// 200 Pa on a path of 1 MPa is within it, 100 Pa on a path of 10 kPa is not (a fixed 150 Pa used
// to call the first "No" after the iteration accepted it, and the second "OK"). A path that fails
// after a converged iteration fails a check, and the verdict says so.
TEST_F(VerificaIdraulica, StessoCriterioDelCalcoloIterativo) {
    dati_generali.tipo_rete = 7;
    percorso(false, true, 102, 0, 1000420, 0);  // 1000620 - 1000420 = 200 Pa < 1000.4
    percorso(false, true, 1, 0, 9710, 0);       // 9810 - 9710 = 100 Pa > 9.72
    calcolo_convergente = 1;
    verifiche_fallite = 0;
    utenze_non_servite = 0;
    num_log_errori = 0;
    verifica_rete_idraulica(1, 0);
    const righe_attese r = righe();
    ASSERT_GE(r.size(), 6u);
    EXPECT_TRUE(r[4].ends_with("200  OK")) << r[4];
    EXPECT_TRUE(r[5].ends_with("100  No")) << r[5];
    const std::string rossa = "@Vi sono =  1 percorsi che non rispettano le equazioni di equilibrio";
    EXPECT_NE(std::find(r.begin(), r.end(), rossa), r.end());
    EXPECT_EQ(verifiche_fallite, 1);
    ASSERT_EQ(num_log_errori, 1);
    EXPECT_EQ(log_errori[1].str(), rossa.substr(1));
    EXPECT_TRUE(verdetto_calcolo().starts_with("@Il calcolo converge ma 1 verifiche non superate"))
        << verdetto_calcolo();

    // after an iteration that did not converge the line is red, and not a second failure
    nuovo_progetto();
    num_righe_visore = 0;
    percorso(false, true, 1, 0, 9710, 0);
    calcolo_convergente = 0;
    verifiche_fallite = 0;
    verifica_rete_idraulica(1, 0);
    EXPECT_EQ(verifiche_fallite, 0);
    const righe_attese r2 = righe();
    EXPECT_NE(std::find(r2.begin(), r2.end(), rossa), r2.end());
    calcolo_convergente = 0;
}

// The other kinds' headers, rows and notes; without rows no table.
TEST_F(VerificaIdraulica, TabellePerTipoDiRete) {
    struct caso {
        std::uint8_t tipo;
        std::uint8_t righe_on;
        righe_attese attese;
    };
    const std::string vi_sono = "@Vi sono =  1 percorsi che non rispettano le equazioni di equilibrio";
    const std::string fine = "scarto<0.1% delle perdite del percorso + 0.01 Pa";
    const caso casi[] = {
        {8,
         1,
         {separatore, "%Verifica della rete idraulica",
          "% perc  tipo        Psta      Hpom     H idr        HW       res  stato",
          "%                     Pa        Pa        Pa        Pa        Pa",
          "    1  aperto     19620      0.00      0.00     19610      10.0  OK", "res=Psta+Hpom-H idr-HW",
          "Psta=differenza fra la quota geometrica finale ed iniziale", "Hpom=prevalenza pompa",
          "H idr=caduta di pressione idrante/sprinkler", "HW=perdita di carico del percorso",
          "%Tutte le equazioni di equilibrio idraulico dei percorsi sono soddisfatte", fine}},
        {10,
         1,
         {separatore, "%Verifica della rete idraulica",
          "% perc   H bocch      Hven        HW       res  stato",
          "%             Pa        Pa        Pa        Pa",
          "    1      0.00      0.00     19610    -19610  No", "res=Hven-H bocch-HW",
          "Hpom=prevalenza ventilatore", "H bocch=caduta di pressione bocchetta",
          "HW=perdita di carico del percorso", vi_sono, fine}},
        {3, 0, {"res=Hpom-HW", "Hpom=prevalenza pompa", "HW=perdita di carico del percorso", vi_sono, fine}},
        {99, 1, {"HW=perdita di carico del percorso", vi_sono, fine}},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        dati_generali.tipo_rete = c.tipo;
        nuovo_progetto();
        num_righe_visore = 0;
        percorso(false, true, 2, 0, 19610, 0);
        verifica_rete_idraulica(c.righe_on, 0);
        EXPECT_EQ(righe(), c.attese);
    }
}

// The summary after a run and the statistics of the last corrections: the mean correction
// over every path, the mean deviation over the active ones.
TEST_F(VerificaIdraulica, RiassuntoEIncrementi) {
    dati_generali.tipo_rete = 7;
    percorso(false, true, 0, 0, 0, 0, -0.5);
    percorso(false, false, 0, 0, 0, 0, 0.25);
    percorso(true, true, 0, 0, 0, 0, 0.1);
    iterazioni_cross = 12;
    stampa_storia_iterazioni(1);
    stampa_incrementi_portata();
    EXPECT_EQ(righe(), (righe_attese{
                           "Percorsi idraulici chiusi=  1 aperti=  2 totali=  3 attivi   2 non attivi=   1",
                           "Iterazioni del calcolo iterativo= 12 scostamento medio=0.300",
                           "minimo  valore di incremento di portata nella iterazione:-0.5000",
                           "massimo valore di incremento di portata nella iterazione:0.2500",
                           "valore medio di incremento di portata nella iterazione  :-0.0500",
                       }));
    EXPECT_EQ(num_equazioni, 2);
    EXPECT_EQ(num_percorsi_inattivi, 1);

    nuovo_progetto();
    num_righe_visore = 0;
    stampa_storia_iterazioni(0);
    stampa_incrementi_portata();
    stampa_storia_iterazioni(1);
    EXPECT_EQ(righe(), (righe_attese{
                           "minimo  valore di incremento di portata nella iterazione:0.0000",
                           "massimo valore di incremento di portata nella iterazione:0.0000",
                           "valore medio di incremento di portata nella iterazione  :0.0000",
                           "Percorsi idraulici chiusi=  0 aperti=  0 totali= attivi   0 non attivi=   0",
                           "Iterazioni del calcolo iterativo= 12 scostamento medio=0.000",
                       }));
}
