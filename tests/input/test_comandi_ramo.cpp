// The branch and node commands of the specific pass on a row of branches: the feedback
// lines, the fields written, and the texts reported and ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "calc/assegnazioni_rami.h"
#include "calc/calcola_rete.h"
#include "calc/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/discontinuita.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "input/analisi_testi.h"
#include "input/disegno.h"
#include "input/valori_comandi.h"
#include "support/ambiente_test.h"

using namespace idraven;

namespace {

class ComandiRamo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto archivi = test::cartella_eseguibile() / "archivi";
        leggi_serietubi(archivi / "serietubi.txt");
        leggi_tubazioni(archivi / "tubazioni_nuovo.txt");
        crea_sottoreti();
    }
    void SetUp() override {
        alloca_modello();
        dati_generali.tipo_rete = 7;
        nuovo_progetto();
        azzera_disegno();
        parametri_xyzw.riempi(0);
        tubo_base_diametri = 201;
        tabulato_esteso = 0;
        tabulato_su_secondario();
        num_pompe_testi = 0;
        num_ingressi = 0;
        // three branches along y = 0, nodes 1..4 at x = 0, 100, 200, 300
        for (int i = 0; i <= 3; ++i) {
            ++num_nodi;
            nodi[num_nodi].x = 100.0 * i;
            nodi[num_nodi].y = 0;
        }
        for (int i = 1; i <= 3; ++i) {
            ++num_rami;
            rami[num_rami].nodo_iniz = i;
            rami[num_rami].nodo_fin = i + 1;
        }
    }
    void TearDown() override {
        tabulato_secondario = 0;
        num_righe_visore = 0;
        num_ingressi = 0;
        num_pompe_testi = 0;
        azzera_disegno();
        dati_generali.tipo_rete = 12;
        nuovo_progetto();
    }
    static std::uint16_t testo(const char* t, double x = 50, double y = 30) {
        ++num_testi;
        testi[num_testi] = t;
        testi_x[num_testi] = x;
        testi_y[num_testi] = y;
        return num_testi;
    }
    // The lines of the specific pass after its separator.
    static std::vector<std::string> riscontri() {
        std::vector<std::string> r;
        for (int i = 2; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
};

}  // namespace

TEST_F(ComandiRamo, LunghezzaTubazioneENomeUtenza) {
    rami[2].tubazione = 7;
    testo("12.5");            // branch 1
    testo("T=999", 150, 30);  // no such pipe: branch 2 keeps 7
    testo("T=5", 250, 30);    // branch 3
    testo("!bagno", 210, 5);  // node 3 (x = 200)
    testo("0", 250, 30);      // no length
    analizza_testi_specifici();
    EXPECT_DOUBLE_EQ(rami[1].lunghezza, 12.5);
    EXPECT_EQ(rami[2].tubazione, 7);
    EXPECT_EQ(rami[3].tubazione, 5);
    EXPECT_EQ(rami[3].lunghezza, 0);
    ASSERT_EQ(num_nomi_utenze, 1);
    EXPECT_EQ(nomi_utenze[1].nome.str(), "BAGNO");
    EXPECT_EQ(nomi_utenze[1].nodo, 3);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "<12.5>         ramo:   1 L=   12.5",
                               "@[  2] codice tubazione inesistente=T=999 !",
                               "<T=999>        ASSEGNO AL RAMO=  2",
                               "<T=5>          ramo=3 Tubazione COD=  5",
                               "<!BAGNO>       utenza nodo=   3 nome=BAGNO",
                           }));
}

TEST_F(ComandiRamo, RaccordiGomitiESaracinesca) {
    codici_disc_parole[1] = 22;   // GOM
    codici_disc_parole[13] = 40;  // SAR
    testo("GOM 3");
    testo("SAR", 150, 30);
    testo("GOM 300", 250, 30);  // beyond a slot's count: reported, nothing placed
    analizza_testi_specifici();
    EXPECT_EQ(rami[1].codici_disc[1], 22);
    EXPECT_EQ(rami[1].numeri_disc[1], 3);
    EXPECT_EQ(rami[2].codici_disc[1], 28);
    EXPECT_EQ(rami[2].numeri_disc[1], 1);
    EXPECT_EQ(rami[2].codici_disc[2], 40);
    EXPECT_EQ(rami[2].numeri_disc[2], 1);
    EXPECT_EQ(rami[3].codici_disc[1], 0);
    const auto r = riscontri();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], "<GOM 3>        GOM 3=" + std::string(nome_disc_rete(22).str()) +
                        " ,numero=  3 ,cod= 22 ,ramo=  1");
    EXPECT_EQ(r[1], "<SAR>          SAR=" + std::string(nome_disc_rete(40).str()) +
                        " ,numero=  1 ,cod= 40 ,ramo=  2");
    EXPECT_EQ(r[2].rfind("@[  3] ", 0), 0u);
    EXPECT_EQ(r[3], "<GOM 300>      GOM 300");
}

TEST_F(ComandiRamo, PompeEValvole) {
    num_pompe = 6;
    num_valvole = 4;
    testo("P=5,3P", 150, 30);
    testo("P=7", 150, 30);  // no pump 7: reported, no slot
    testo("V=2,3", 250, 30);
    testo("V=9,1", 50, 30);  // no valve 9
    analizza_testi_specifici();
    EXPECT_EQ(num_pompe_testi, 1);
    EXPECT_EQ(dati_generali.codici_pompe[1], 5);
    EXPECT_EQ(dati_generali.rami_pompe[1], 2);
    EXPECT_EQ(dati_generali.pompe_in_parallelo[1], 1);
    EXPECT_EQ(dati_generali.numero_pompe[1], 3);
    EXPECT_EQ(rami[3].valvola, 2);
    EXPECT_EQ(rami[3].numero_valvole, 3);
    EXPECT_EQ(rami[3].nessuna_serie_valvole, 1);
    EXPECT_EQ(rami[3].valvole_default, 0);
    EXPECT_EQ(rami[1].valvola, 0);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "<P=5,3P>       POMPA ordine:1 cod:  5 RAMO=   2 Parall N=3",
                               "@[  2] codice pompa=  7  inesistente",
                               "<P=7>          ASSEGNO AL RAMO=  2",
                               "<V=2,3>        Ramo=  3 valvola cod=  2 NUM=  3",
                               "@[  4] codice valvola=  9 inesistente",
                           }));
}

TEST_F(ComandiRamo, PressioneAllIngressoEQuota) {
    num_ingressi = 1;
    reti_ingresso[1].nodoiniz = 1;
    const auto altrove = testo("H=30", 290, 5);  // node 4
    testo("H=30", 5, 5);                         // node 1, inlet 1
    testo("@12.5", 195, 5);                      // node 3
    analizza_testi_specifici();
    EXPECT_DOUBLE_EQ(reti_ingresso[1].piniziale, 30);
    EXPECT_DOUBLE_EQ(dati_generali.pressione_alimentazione, 30);
    EXPECT_EQ(testi_stato[altrove], 3);
    EXPECT_DOUBLE_EQ(nodi[3].quota_testo, 12.5);
    EXPECT_EQ(nodi[3].quota, 0);
    EXPECT_EQ(riscontri(),
              (std::vector<std::string>{
                  "@[  1]  Il comando=[H=30] nel nodo=  4 non è riferito a nessun nodo di ingresso!",
                  "<H=30>         pressione iniziale ingresso   1= 30.0 mH2O",
              }));
}

TEST_F(ComandiRamo, ZoneEComandiAValleInDueTabelle) {
    testo(">ZO=2");
    testo(">T=5", 150, 30);
    testo(">B=3");
    analizza_testi_specifici();
    ASSERT_EQ(num_zone, 1);
    ASSERT_EQ(num_comandi_serie, 2);
    EXPECT_EQ(comandi_zona[1].tipo, 1);
    EXPECT_EQ(comandi_zona[1].valore, 2);
    EXPECT_EQ(comandi_rete[1].tipo, 4);
    EXPECT_EQ(comandi_rete[1].ramo, 2);
    EXPECT_EQ(comandi_rete[1].valore, 5);
    EXPECT_EQ(comandi_rete[2].tipo, 4);
    EXPECT_EQ(comandi_rete[2].valore, 3);
    // a second analysis starts from empty tables; the 51st record is reported and ignored
    for (int i = 0; i < 50; ++i) testo(">ZO=1");
    num_righe_visore = 0;
    analizza_testi_specifici();
    EXPECT_EQ(num_zone, 50);
    EXPECT_EQ(num_comandi_serie, 2);
    EXPECT_EQ(comandi_zona[1].valore, 2);
    int rosse = 0;
    for (const auto& r : riscontri()) rosse += r.rfind("@", 0) == 0;
    EXPECT_EQ(rosse, 1);
}

TEST_F(ComandiRamo, AltezzaMassimaDeiCanali) {
    dati_generali.tipo_rete = 10;
    testo("HMAX=300");
    analizza_testi_specifici();
    EXPECT_DOUBLE_EQ(dati_generali.altezza_max_canali, 300);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{"<HMAX=300>     altezza max canali rettangolari=300"}));
}
