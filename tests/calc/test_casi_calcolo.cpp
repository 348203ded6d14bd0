// The calculation cases on drawn networks: zones one after another, each against the
// independent Newton solution of its own users; more zones than slots refused; the pump
// working points at their own index; the variable-level time steps; two runs alike.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/acquedotto.h"
#include "calc/analisi_geometria.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/portate_utenze.h"
#include "calc/sottoreti.h"
#include "calc/zone_comandi.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "solutore_newton.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"
#include "support/stato_calcolo.h"

using namespace idraven;
using idraven::test::linea;

namespace {

struct scritta {
    std::string testo;
    double x, y;
};

class CasiCalcolo : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        archivi_.salva();
        pompa_archivio_ = pompe[1];
        num_pompe_ = num_pompe;
    }
    void TearDown() override {
        archivi_.ripristina();
        pompe[1] = pompa_archivio_;
        num_pompe = num_pompe_;
        progetto_pulito::TearDown();
    }

    // A generic tree, every branch 10 m of DN25: inlet (0,0) at `h` m; 1: (0,0)-(100,0);
    // 2: (100,0)-(200,0) to an outlet; 3: (100,0)-(100,100) to an outlet. The texts add
    // zones and the like.
    static void analizza(double h, const std::vector<scritta>& comandi, bool con_pompa = false,
                         std::uint8_t tipo = 7, const char* uscita1 = "QH=1,0,1",
                         const char* uscita2 = "QH=1,0,1") {
        dati_generali.tipo_rete = tipo;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        tubi[1] = ttubo{"DN25", 33.7, 27.3, 1, 0};
        num_tubi = 1;
        serie_tubi[1].nome = "acciaio";
        serie_tubi[1].rugosita = 40;
        serie_tubi[1].classe = 1;
        densita = 998;
        viscosita = 1.0;
        generici[1].k = 2.0;
        generici[1].des = "rubinetto";
        num_generici = 1;
        for (int i = 1; i <= num_slot_pompe; ++i) {
            pompe_impianto[i].nome = "nessuna";
            dati_generali.codici_pompe[i] = 0;
            dati_generali.rami_pompe[i] = 0;
        }
        linea(0, 0, 100, 0);
        linea(100, 0, 200, 0);
        linea(100, 0, 100, 100);
        idranti[1].k = 100;
        idranti[1].qnom = 120;
        num_idranti = 1;
        std::vector<scritta> t = {
            {"H=" + std::to_string(static_cast<int>(h)), 0, 0}, {uscita1, 200, 0}, {uscita2, 100, 100}};
        t.insert(t.end(), comandi.begin(), comandi.end());
        for (const auto& s : t) {
            ++num_testi;
            testi[num_testi] = s.testo;
            testi_x[num_testi] = s.x;
            testi_y[num_testi] = s.y;
        }
        costruisci_rete();
        ASSERT_EQ(num_rami, 3);
        for (int i = 1; i <= num_rami; ++i) {
            rami[i].lunghezza = 10;
            rami[i].tubazione = 1;
        }
        if (con_pompa) {
            // H = 20 - 0.5 Q^2 m on the inlet branch, in the archive and in slot 1
            tpompa p{};
            p.nome = "prova";
            p.prevalenza[1] = 20;
            p.prevalenza[3] = -0.5;
            p.qmin = 0;
            p.qmax = 6;
            pompe[1] = p;
            num_pompe = 1;
            pompe_impianto[1] = p;
            dati_generali.codici_pompe[1] = 1;
            dati_generali.rami_pompe[1] = 1;
        }
        analizza_geometria();
        ASSERT_EQ(num_log_errori, 0);
        ASSERT_EQ(num_utenze, 2);
        if (tipo == 7)
            for (int u = 1; u <= num_utenze; ++u) utenze[u].stato = 1;
    }

    static std::vector<std::string> listato() { return test::righe_visore_scritte(); }
    static int conta(const std::string& inizio) {
        int n = 0;
        for (const auto& r : listato()) n += r.starts_with(inizio);
        return n;
    }

    // The Newton solution with the users of zone z alone drawing.
    static test::soluzione_rete newton_zona(int z) {
        attiva_utenze_zona(z);
        calcola_zona(static_cast<std::int16_t>(z), 0);
        assegna_portate_utenze();
        for (int u = 1; u <= num_utenze; ++u)
            if (utenze[u].stato != 1) utenze[u].portata_utenza = 0;  // dry outside the zone
        return test::risolvi_newton(test::problema_dal_modello());
    }

private:
    test::archivi_calcolo archivi_;
    tpompa pompa_archivio_;
    std::int16_t num_pompe_ = 0;
};

}  // namespace

// Two zones: each zone's slot holds its own solution (its outlets drawing, the others dry),
// with the branch losses and velocities beside the flows; the iteration converges in each
// zone although the zones have different paths to solve.
TEST_F(CasiCalcolo, ZoneCiascunaLaPropriaSoluzione) {
    analizza(30, {{">ZO=1", 198, 2}, {">ZO=2", 102, 98}});
    ASSERT_EQ(num_zone, 2);
    calcolo_a_zone();
    EXPECT_EQ(stop_calcolo, 0);
    EXPECT_EQ(zona_corrente, 2);
    EXPECT_EQ(conta("   zona=  1/  2"), 1);
    EXPECT_EQ(conta("   zona=  2/  2"), 1);
    EXPECT_EQ(conta("@"), 0);
    EXPECT_EQ(calcolo_convergente, 1);
    for (int b = 1; b <= max_linee; ++b) ASSERT_EQ(linee_marcate[b], 0) << b;

    for (int z = 1; z <= 2; ++z) {
        SCOPED_TRACE(z);
        const test::soluzione_rete s = newton_zona(z);
        ASSERT_TRUE(s.convergente) << s.messaggio;
        for (int b = 1; b <= num_rami; ++b) {
            EXPECT_NEAR(portate_zone[z][b], s.portate_rami[b], 0.01) << "ramo " << b;
            const double q = std::fabs(portate_zone[z][b]);
            EXPECT_NEAR(velocita_zone[z][b], q / 3600 / (M_PI * 0.0273 * 0.0273 / 4), 1e-3) << "ramo " << b;
            EXPECT_GE(perdite_zone[z][b], 0);
            EXPECT_EQ(perdite_zone[z][b] > 0, q > 0) << "ramo " << b;
        }
    }
    // zone 1 is the outlet at the end of the main: the branch-off up is dry, zone 2 the reverse
    EXPECT_EQ(portate_zone[1][3], 0);
    EXPECT_GT(std::fabs(portate_zone[1][2]), 0.1);
    EXPECT_EQ(portate_zone[2][2], 0);
    EXPECT_GT(std::fabs(portate_zone[2][3]), 0.1);
}

// More zones than the 24 slots: refused with one red line, nothing calculated or stored.
TEST_F(CasiCalcolo, VenticinqueZoneRifiutate) {
    analizza(30, {{">ZO=1", 198, 2}});
    num_zone = 25;
    portate_zone[1][2] = 123;
    const int prima = num_righe_visore;
    calcolo_a_zone();
    ASSERT_EQ(num_righe_visore, prima + 1);
    EXPECT_EQ(righe_visore[num_righe_visore].str(),
              "@zone=25 oltre le 24 ammesse: calcolo a zone non eseguito");
    EXPECT_EQ(portate_zone[1][2], 123);
    EXPECT_EQ(zona_corrente, 0);
}

// Each run of the active-users case stores the pump's working flow at its own index; a fifth
// run stores nothing more. The flow is that of the independent solver (2 m at the inlet,
// H = 20 - 0.5 Q^2 m).
TEST_F(CasiCalcolo, PuntiDiLavoroDellaPompa) {
    analizza(2, {}, true);
    assegna_portate_utenze();  // the nominal flows the design sizing leaves
    for (int k = 1; k <= 5; ++k) calcola_caso_utenze(3);
    EXPECT_EQ(calcolo_convergente, 1);
    ASSERT_EQ(num_punti_lavoro, 4);
    const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
    ASSERT_TRUE(s.convergente) << s.messaggio;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(punti_lavoro_q[n], s.portate_rami[1], 0.01);
    }
    // the active-users case of a generic network: the path heads and the pump-lift check
    EXPECT_EQ(conta("%Controllo quote geometriche.."), 5);
    EXPECT_EQ(conta("%------------Calcolo con utenze attive"), 0);  // a fire network's line only
}

// No pump slot in use: no working point.
TEST_F(CasiCalcolo, SenzaPompaNessunPuntoDiLavoro) {
    analizza(30, {});
    calcola_caso_utenze(0);
    EXPECT_EQ(num_punti_lavoro, 0);
    EXPECT_EQ(caso_piu_favorito, 0);
    EXPECT_EQ(caso_meno_favorito, 0);
}

// Steps and time step 0 become 5 steps of 60 s: one heading per step with its time.
TEST_F(CasiCalcolo, QuoteVariabiliCinquePassiDiSessantaSecondi) {
    analizza(30, {});
    dati_generali.passi_quote_variabili = 0;
    dati_generali.passo_tempo_quote = 0;
    calcolo_quote_variabili();
    EXPECT_EQ(dati_generali.passi_quote_variabili, 5);
    EXPECT_EQ(dati_generali.passo_tempo_quote, 60);
    std::vector<std::string> titoli;
    for (const auto& r : listato())
        if (r.starts_with("%Calcolo con quote serbatoi variabili")) titoli.push_back(r);
    ASSERT_EQ(titoli.size(), 5u);
    EXPECT_EQ(titoli[0], "%Calcolo con quote serbatoi variabili iterazione=  1 tempo=    60 sec");
    EXPECT_EQ(titoli[4], "%Calcolo con quote serbatoi variabili iterazione=  5 tempo=   300 sec");
    EXPECT_EQ(calcolo_convergente, 1);
    EXPECT_EQ(stop_calcolo, 0);
}

// The zone calculation twice on the same project gives the same listing and slots.
TEST_F(CasiCalcolo, DueCalcoliAZoneUguali) {
    std::vector<std::string> prima, dopo;
    std::vector<double> slot_prima, slot_dopo;
    for (auto* esito : {&prima, &dopo}) {
        analizza(30, {{">ZO=1", 198, 2}, {">ZO=2", 102, 98}});
        calcolo_a_zone();
        *esito = listato();
        auto& s = esito == &prima ? slot_prima : slot_dopo;
        for (int z = 1; z <= 2; ++z)
            for (int b = 1; b <= num_rami; ++b) s.push_back(portate_zone[z][b]);
    }
    EXPECT_EQ(prima, dopo);
    EXPECT_EQ(slot_prima, slot_dopo);
}

// Fire case 4: the most and then the least favoured outlet, two iterations, each case's
// flows in its slot as the independent solver gives them with that case's outlets drawing.
TEST_F(CasiCalcolo, AntincendioPiuEMenoFavoriti) {
    analizza(40, {}, false, 8, "IDR=1", "IDR=1");
    // the outlet at the end of the main most favoured, the one up the branch-off least
    for (int u = 1; u <= num_utenze; ++u)
        utenze[u].stato = rami[utenze[u].ramo].nodo_fin == rami[2].nodo_fin ? 3 : 4;
    report_casi_favoriti(4);
    EXPECT_EQ(conta("%Calcolo iterativo con metodo di Cross"), 2);
    EXPECT_EQ(conta("%------------Calcolo con utenze più favorite"), 1);
    EXPECT_EQ(conta("%------------Calcolo con utenze meno favorite"), 1);
    EXPECT_EQ(conta("portate in L/min perdite in "), 1);
    EXPECT_EQ(stop_calcolo, 0);
    EXPECT_EQ(calcolo_convergente, 1);
    for (int caso = 1; caso <= 2; ++caso) {
        SCOPED_TRACE(caso);
        caso_piu_favorito = caso == 1 ? 1 : 0;
        caso_meno_favorito = caso == 2 ? 1 : 0;
        assegna_portate_utenze();
        for (int u = 1; u <= num_utenze; ++u)
            if (utenze[u].stato != caso + 2) utenze[u].portata_utenza = 0;  // dry in this case
        const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
        ASSERT_TRUE(s.convergente) << s.messaggio;
        for (int b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(portate_zone[caso][b], s.portate_rami[b], 0.01 / 0.06) << "ramo " << b;
    }
    EXPECT_GT(std::fabs(portate_zone[1][2]), 10);
    EXPECT_EQ(portate_zone[1][3], 0);
    EXPECT_EQ(portate_zone[2][2], 0);
    EXPECT_GT(std::fabs(portate_zone[2][3]), 10);
}
