// The branch and node commands of the specific pass on a row of branches: the feedback
// lines, the fields written, and the texts reported and ignored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "cad/supercad.h"
#include "calc/bilanciamento.h"
#include "calc/driver/calcola_rete.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/discontinuita.h"
#include "components/pompe.h"
#include "components/rami_al_nodo.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "input/analisi_testi.h"
#include "input/assegnazioni_rami.h"
#include "input/biblio2.h"
#include "input/comandi_ramo.h"
#include "input/disegno.h"
#include "input/elenchi_disegno.h"
#include "input/valori_comandi.h"
#include "support/ambiente_test.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class ComandiRamo : public test::progetto_pulito<> {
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
        test::progetto_pulito_da_capo();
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
        num_pompe_testi = 0;
        dati_generali.tipo_rete = 12;
        progetto_pulito::TearDown();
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
    testo("0", 250, 30);      // a length of 0: the branch has none
    analizza_testi_specifici();
    EXPECT_DOUBLE_EQ(rami[1].lunghezza, 12.5);
    EXPECT_EQ(rami[2].tubazione, 7);
    EXPECT_EQ(rami[3].tubazione, 5);
    EXPECT_EQ(rami[3].lunghezza, 0);
    ASSERT_EQ(num_nomi_utenze, 1);
    EXPECT_EQ(nomi_utenze[1].nome.str(), "BAGNO");
    EXPECT_EQ(nomi_utenze[1].nodo, 3);
    // each text's own feedback line, then the driver's "<text>" line; a name text writes only
    // the latter
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "ramo:   1 L=   12.5",
                               "<12.5>         ramo:   1 L=   12.5",
                               "@[  2] codice tubazione inesistente=T=999 !",
                               "ASSEGNO AL RAMO=  2",
                               "<T=999>        ASSEGNO AL RAMO=  2",
                               "ramo=3 Tubazione COD=  5",
                               "<T=5>          ramo=3 Tubazione COD=  5",
                               "<!BAGNO>       utenza nodo=   3 nome=BAGNO",
                               "ramo:   3 L=    0.0",
                               "<0>            ramo:   3 L=    0.0",
                           }));
}

TEST_F(ComandiRamo, NomeUtenzaTagliatoSegnalatoETestoIntero) {
    // two names that differ past the label's 20 characters, one of exactly 20, one of 20
    // characters in 21 bytes
    testo("!POZZO NORD ZONA INDUSTRIALE A", 10, 5);
    testo("!POZZO NORD ZONA INDUSTRIALE B", 110, 5);
    testo("!ESATTAMENTE VENTI CA", 210, 5);
    testo("!CUCINA PIÙ BAGNO SUD", 310, 5);
    analizza_testi_specifici();
    ASSERT_EQ(num_nomi_utenze, 4);
    EXPECT_EQ(nomi_utenze[1].nome.str(), "POZZO NORD ZONA INDU");
    EXPECT_EQ(nomi_utenze[2].nome.str(), "POZZO NORD ZONA INDU");
    EXPECT_EQ(nomi_utenze[3].nome.str(), "ESATTAMENTE VENTI CA");
    EXPECT_EQ(nomi_utenze[4].nome.str(), "CUCINA PIÙ BAGNO SUD");
    std::vector<std::string> r = riscontri();
    r.resize(6);
    EXPECT_EQ(r, (std::vector<std::string>{
                     "@[  1] !POZZO NORD ZONA INDUSTRIALE A tagliato: POZZO NORD ZONA INDU",
                     "<!POZZO NORD ZONA INDUSTRIALE A> utenza nodo=   1 nome=POZZO NORD ZONA INDU",
                     "@[  2] !POZZO NORD ZONA INDUSTRIALE B tagliato: POZZO NORD ZONA INDU",
                     "<!POZZO NORD ZONA INDUSTRIALE B> utenza nodo=   2 nome=POZZO NORD ZONA INDU",
                     "<!ESATTAMENTE VENTI CA> utenza nodo=   3 nome=ESATTAMENTE VENTI CA",
                     "<!CUCINA PIÙ BAGNO SUD> utenza nodo=   4 nome=CUCINA PIÙ BAGNO SUD",
                 }));
    EXPECT_EQ(num_log_errori, 2);
    analizza_testi_specifici();  // a second pass names no cut again
    r = riscontri();
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const std::string& l) { return l.starts_with("@"); }), 2);
    EXPECT_EQ(num_log_errori, 2);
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
    // one gate valve, of the options' code, for one text
    EXPECT_EQ(rami[2].codici_disc[1], 40);
    EXPECT_EQ(rami[2].numeri_disc[1], 1);
    EXPECT_EQ(rami[2].codici_disc[2], 0);
    EXPECT_EQ(rami[3].codici_disc[1], 0);
    const auto r = riscontri();
    ASSERT_EQ(r.size(), 7u);
    const std::string gomiti =
        "GOM 3=" + std::string(nome_disc_rete(22).str()) + " ,numero=  3 ,cod= 22 ,ramo=  1";
    const std::string saracinesca =
        "SAR=" + std::string(nome_disc_rete(40).str()) + " ,numero=  1 ,cod= 40 ,ramo=  2";
    EXPECT_EQ(r[0], gomiti);
    EXPECT_EQ(r[1], "<GOM 3>        " + gomiti);
    EXPECT_EQ(r[2], saracinesca);
    EXPECT_EQ(r[3], "<SAR>          " + saracinesca);
    EXPECT_EQ(r[4].rfind("@[  3] ", 0), 0u);
    EXPECT_EQ(r[5], "GOM 300");
    EXPECT_EQ(r[6], "<GOM 300>      GOM 300");
}

// Options that give SAR no code: the archive's gate valve, once, with the typed count.
TEST_F(ComandiRamo, SaracinescaSenzaCodiceNelleOpzioni) {
    const auto opzioni = codici_disc_parole;
    codici_disc_parole[13] = 0;
    testo("SAR2", 150, 30);
    analizza_testi_specifici();
    codici_disc_parole = opzioni;
    EXPECT_EQ(rami[2].codici_disc[1], 28);
    EXPECT_EQ(rami[2].numeri_disc[1], 2);
    EXPECT_EQ(rami[2].codici_disc[2], 0);
    EXPECT_EQ(rami[2].numeri_disc[2], 0);
}

TEST_F(ComandiRamo, PompeEValvole) {
    num_pompe = 6;
    num_valvole = 4;
    testo("P=5,3P", 150, 30);
    testo("P=7", 150, 30);  // no pump 7: reported, no slot
    testo("V=2,3", 250, 30);
    testo("V=9,1", 50, 30);    // no valve 9
    testo("V=3,300", 50, 30);  // more valves than the branch's field holds: nothing placed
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
    EXPECT_EQ(rami[1].numero_valvole, 0);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "POMPA ordine:1 cod:  5 RAMO=   2 Parall N=3",
                               "<P=5,3P>       POMPA ordine:1 cod:  5 RAMO=   2 Parall N=3",
                               "@[  2] codice pompa=  7  inesistente",
                               "ASSEGNO AL RAMO=  2",
                               "<P=7>          ASSEGNO AL RAMO=  2",
                               "Ramo=  3 valvola cod=  2 NUM=  3",
                               "<V=2,3>        Ramo=  3 valvola cod=  2 NUM=  3",
                               "@[  4] codice valvola=  9 inesistente",
                               "@[  5] V=3,300 ignorato: valore fuori dai limiti 1..255",
                           }));
}

TEST_F(ComandiRamo, PressioneAllIngressoEQuota) {
    num_ingressi = 1;
    reti_ingresso[1].nodoiniz = 1;
    dati_generali.pressione_alimentazione = 7;
    const auto altrove = testo("H=30", 290, 5);  // node 4
    testo("H=30", 5, 5);                         // node 1, inlet 1
    testo("@12.5", 195, 5);                      // node 3
    analizza_testi_specifici();
    EXPECT_DOUBLE_EQ(reti_ingresso[1].piniziale, 30);
    EXPECT_DOUBLE_EQ(dati_generali.pressione_alimentazione, 7);  // the inlet's own, not the project's
    EXPECT_EQ(testi_stato[altrove], 3);
    EXPECT_EQ(testi_ignorati[altrove], 1);
    EXPECT_DOUBLE_EQ(nodi[3].quota_testo, 12.5);
    EXPECT_EQ(nodi[3].quota, 0);
    EXPECT_EQ(riscontri(),
              (std::vector<std::string>{
                  "@[  1] H=30 ignorato: nodo 4 non è un nodo di ingresso",
                  "pressione iniziale ingresso   1= 30.0 mH2O",
                  "<H=30>         pressione iniziale ingresso   1= 30.0 mH2O",
              }));
}

// Every kind's reader gives the node its elevation; only the kinds whose calculation lists the
// nodes with their elevations (generic users, pools, aqueducts, fire fighting, medium-pressure
// gas) use it. Elsewhere the echo and the texts table say it is not used, never as applied.
TEST_F(ComandiRamo, QuotaNodoNonUsataDalTipoNominata) {
    struct caso {
        int tipo_rete;
        std::uint8_t classe_gas;
        const char* eco;  // the pass's own line; nullptr: none, as where the elevation is used
        const char* elenco;  // the kind in the texts table
    };
    const char* const non_usata = "quota nodo (non usato dal calcolo)";
    const caso casi[] = {
        {7, 0, nullptr, "quota nodo"},
        {77, 0, nullptr, "quota nodo"},
        {20, 0, nullptr, "quota nodo"},
        {8, 0, nullptr, "quota nodo"},
        {1, 1, nullptr, "quota nodo"},
        {1, 0, non_usata, non_usata},
        {2, 0, non_usata, non_usata},
        {16, 0, non_usata, non_usata},
        {4, 0, non_usata, non_usata},
        {5, 0, non_usata, non_usata},
        {10, 0, non_usata, non_usata},
        {12, 0, non_usata, non_usata},  // one wording in the echo and the texts table
        {30, 0, non_usata, non_usata},
        {88, 0, non_usata, non_usata},
        {99, 0, non_usata, non_usata},
        {11, 0, non_usata, non_usata},
        {13, 0, non_usata, non_usata},
    };
    const auto classe_prima = classe_pressione_gas;
    for (const caso& c : casi) {
        SCOPED_TRACE("rete " + std::to_string(c.tipo_rete) + " classe gas " + std::to_string(c.classe_gas));
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo_rete);
        classe_pressione_gas = c.classe_gas;
        nodi[3].quota_testo = 0;
        num_testi = 0;
        num_righe_visore = 0;
        testo("@12.5", 195, 5);  // node 3
        analizza_testi_specifici();
        EXPECT_DOUBLE_EQ(nodi[3].quota_testo, 12.5);
        const std::vector<std::string> eco =
            c.eco == nullptr ? std::vector<std::string>{}
                             : std::vector<std::string>{c.eco, "<@12.5>        " + std::string(c.eco)};
        EXPECT_EQ(riscontri(), eco);
        num_righe_visore = 0;
        stampa_testi_disegno();
        const auto elenco = riscontri();
        const auto riga =
            std::ranges::find_if(elenco, [](const std::string& x) { return x.starts_with("    1  "); });
        ASSERT_NE(riga, elenco.end()) << testing::PrintToString(elenco);
        EXPECT_EQ(riga->substr(29), c.elenco);
    }
    classe_pressione_gas = classe_prima;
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
    EXPECT_EQ(comandi_rete[2].tipo, comando_bilancia_a_valle);  // not the pipe command's kind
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

// A fire network's hydrants draw only by its cases: a zone would be solved as irrigators at
// absurd figures, so the zone commands (">ZO=", "ZONA=") are refused, each named once with its
// text in one shape and counted, however many passes meet it; the other kinds keep their zones.
TEST_F(ComandiRamo, ZoneRifiutateNellaReteAntincendio) {
    for (const std::uint8_t tipo : {std::uint8_t{8}, std::uint8_t{88}, std::uint8_t{7}}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        SetUp();
        dati_generali.tipo_rete = tipo;
        dati_generali.zona_da_elaborare = 0;
        testo(">T=5", 150, 30);
        const std::uint16_t n = testo(">ZO=1", 250, 30);
        const std::uint16_t z = testo("ZONA=T", 250, 60);
        for (int passata = 0; passata < 2; ++passata) {
            for (std::uint16_t k = 1; k <= num_testi; ++k) testi_marcati[k] = 0;
            analizza_testi_generali();
            analizza_testi_specifici();
        }
        EXPECT_EQ(num_comandi_serie, 1);
        if (tipo != 8) {
            EXPECT_EQ(num_zone, 1);
            EXPECT_EQ(dati_generali.zona_da_elaborare, 100);
            EXPECT_EQ(num_log_errori, 0);
            continue;
        }
        EXPECT_EQ(num_zone, 0);
        EXPECT_EQ(comandi_zona[1].tipo, 0);
        EXPECT_EQ(dati_generali.zona_da_elaborare, 0);
        EXPECT_EQ(num_log_errori, 2);
        EXPECT_EQ(testi_errore[n], 1);
        EXPECT_EQ(testi_errore[z], 1);
        const std::vector<std::string> righe = riscontri();
        for (const auto& [t, testo_zona] : {std::pair{n, ">ZO=1"}, std::pair{z, "ZONA=T"}}) {
            const std::string rossa = "@[" + str_intero(t, 3) + "] " + testo_zona +
                                      " ignorato: zone non ammesse nella rete antincendio";
            EXPECT_EQ(std::ranges::count(righe, rossa), 1) << testing::PrintToString(righe);
        }
        EXPECT_EQ(std::ranges::count(righe, "<ZONA=T>       zone da elaborare =tutte"), 0);
    }
}

// A fire network's branch loss has no valve term: a valve, a valve series and a downstream
// valve series are each named once and counted, and nothing reaches the branches; a generic
// network takes all three.
TEST_F(ComandiRamo, ValvoleRifiutateNellaReteAntincendio) {
    for (const std::uint8_t tipo : {std::uint8_t{8}, std::uint8_t{7}}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        SetUp();
        dati_generali.tipo_rete = tipo;
        num_valvole = 4;
        const std::uint16_t valvola = testo("V=2,3", 250, 30);
        const std::uint16_t serie = testo("SV=4");
        const std::uint16_t a_valle = testo(">SV=2", 150, 30);
        const std::uint16_t utenze_serie = testo("VU=3", 400, 400);
        dati_generali.serie_valvole = 0;
        analizza_testi_generali();
        analizza_testi_specifici();
        if (tipo != 8) {
            EXPECT_EQ(rami[3].valvola, 2);
            EXPECT_EQ(rami[1].serie_valvole, 4);
            EXPECT_EQ(num_comandi_serie, 1);
            EXPECT_EQ(dati_generali.serie_valvole, 3);
            EXPECT_EQ(num_log_errori, 0);
            continue;
        }
        EXPECT_EQ(dati_generali.serie_valvole, 0);
        EXPECT_EQ(testi_errore[utenze_serie], 1);
        EXPECT_EQ(rami[3].valvola, 0);
        EXPECT_EQ(rami[3].numero_valvole, 0);
        EXPECT_EQ(rami[1].serie_valvole, 0);
        EXPECT_EQ(rami[1].valvole_default, 1);
        EXPECT_EQ(num_comandi_serie, 0);
        EXPECT_EQ(num_log_errori, 4);
        for (const std::uint16_t n : {valvola, serie, a_valle}) EXPECT_EQ(testi_errore[n], 1);
        // no echo says anything was assigned
        const std::string perche = " ignorato: la rete antincendio non calcola le valvole";
        std::vector<std::string> rosse = riscontri();
        std::erase_if(rosse, [](const std::string& r) { return !r.starts_with("@"); });
        EXPECT_EQ(rosse, (std::vector<std::string>{"@[  4] VU=3" + perche, "@[  1] V=2,3" + perche,
                                                         "@[  2] SV=4" + perche, "@[  3] >SV=2" + perche}));
    }
}

TEST_F(ComandiRamo, AltezzaMassimaDeiCanali) {
    dati_generali.tipo_rete = 10;
    testo("HMAX=300");
    analizza_testi_specifici();
    EXPECT_DOUBLE_EQ(dati_generali.altezza_max_canali, 300);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{"altezza max canali rettangolari=300",
                                                     "<HMAX=300>     altezza max canali rettangolari=300"}));
}

TEST_F(ComandiRamo, SerieTubiESezioniDeiCanali) {
    rami[1].diametro_fisso = 1;  // an imposed pipe wins over a series
    rami[1].tubazione = 7;
    testo("ST=3");
    testo("ST=3", 150, 30);
    testo("ST=999", 250, 30);  // reported; the rest of the branch commands skipped
    analizza_testi_specifici();
    EXPECT_EQ(rami[1].serie, 0);
    EXPECT_EQ(rami[2].serie, 3);
    EXPECT_EQ(rami[2].serie_default, 0);
    EXPECT_EQ(rami[3].serie_default, 1);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "ASSEGNO AL RAMO=  1 la SERIE TUBI=  3",
                               "<ST=3>         ASSEGNO AL RAMO=  1 la SERIE TUBI=  3",
                               "ASSEGNO AL RAMO=  2 la SERIE TUBI=  3",
                               "<ST=3>         ASSEGNO AL RAMO=  2 la SERIE TUBI=  3",
                               "@[  3] Serie tubi=999  inesistente",
                               "ASSEGNO AL RAMO=  3",
                               "<ST=999>       ASSEGNO AL RAMO=  3",
                           }));

    // sewers: "T=" gives a circular section, "O=", "R=", "TR=" the other shapes
    dati_generali.tipo_rete = 30;
    num_testi = 0;
    num_righe_visore = 0;
    testo("T=5");
    testo("O=6", 150, 30);
    testo("TR=8", 250, 30);
    testo("R=0.5", 250, 30);  // below 1: nothing assigned
    analizza_testi_specifici();
    EXPECT_EQ(rami[1].tubazione, 5);
    EXPECT_EQ(rami[1].detentore, 1);
    EXPECT_EQ(rami[2].tubazione, 6);
    EXPECT_EQ(rami[2].detentore, 4);
    EXPECT_EQ(rami[3].tubazione, 8);
    EXPECT_EQ(rami[3].detentore, 3);
    EXPECT_EQ(rami[3].diametro_fisso, 1);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "ramo=1 canale COD=  5circolari",
                               "<T=5>          ramo=1 canale COD=  5circolari",
                               "ramo=2 canale COD=  6ovoidali",
                               "<O=6>          ramo=2 canale COD=  6ovoidali",
                               "ramo=3 canale COD=  8trapezia",
                               "<TR=8>         ramo=3 canale COD=  8trapezia",
                               "ramo=3 canale COD=  8rettangolari",
                               "<R=0.5>        ramo=3 canale COD=  8rettangolari",
                           }));
}

TEST_F(ComandiRamo, TubiDiDerivazioniMontantiEAnelli) {
    num_derivazioni = 1;
    derivazioni[1].addramo(2);
    derivazioni[1].addramo(3);
    num_montanti = 1;
    montanti[1].addramo(1);
    num_maglie = 1;
    maglie[1].addramo(3);
    // D20 is pipe 201, so D25 is 202 and D32 203; every form of the derivation command reads
    struct caso {
        const char* testo;
        std::int32_t tubo;
    };
    for (const caso& c : {caso{">D=D25", 202}, {">DD32", 203}, {">D=25", 202}, {">D32", 203}}) {
        SCOPED_TRACE(c.testo);
        rami[2].tubazione = rami[3].tubazione = 0;
        num_testi = 0;
        num_righe_visore = 0;
        testo(c.testo, 150, 30);
        analizza_testi_specifici();
        EXPECT_EQ(rami[2].tubazione, c.tubo);
        EXPECT_EQ(rami[3].tubazione, c.tubo);
        EXPECT_EQ(rami[1].tubazione, 0);
        EXPECT_EQ(riscontri().back().substr(15), "ramo codice tubo=" + std::to_string(c.tubo));
    }
    rami[2].tubazione = rami[3].tubazione = 0;
    num_testi = 0;
    num_righe_visore = 0;
    testo(">D=D25");           // branch 1 lies in no derivation: reported
    testo(">D=D27", 150, 30);  // no nominal diameter: nothing
    testo(">MC=7");            // riser of branch 1
    testo("AN=D40", 250, 30);  // loop of branch 3
    testo(">MC=7", 150, 30);   // branch 2 lies in no riser
    testo(">MC=9999");         // no such pipe
    analizza_testi_specifici();
    EXPECT_EQ(rami[1].tubazione, 7);
    EXPECT_EQ(rami[2].tubazione, 0);
    EXPECT_EQ(rami[3].tubazione, 204);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "@[  1]  Il comando=[>D=D25] non è riferito a nessuna derivazione!",
                               ">MC=7 rami montanti codice tubo",
                               "<>MC=7>        >MC=7 rami montanti codice tubo",
                               "AN=D40 rami anello codice tubo",
                               "<AN=D40>       AN=D40 rami anello codice tubo",
                               "@[  5]  Il comando=[>MC=7] non è riferito a nessun montante!",
                               "@[  6] codice tubazione inesistente=>MC=9999 !",
                           }));
}

TEST_F(ComandiRamo, ImmaginiDaiTesti) {
    immagine_scelta.svuota();
    testo("BMP=1", 12.7, -3.9);
    analizza_testi_specifici();
    EXPECT_EQ(num_immagini, 0);  // nothing chosen: reported, nothing added
    EXPECT_EQ(riscontri().front(), "@[  1] BMP=1 ignorato: nessuna immagine scelta");

    immagine_scelta = "pompa.bmp";
    num_righe_visore = 0;
    analizza_testi_specifici();
    analizza_testi_specifici();  // a second calculation adds nothing
    ASSERT_EQ(num_immagini, 1);
    EXPECT_EQ(immagini_disegno[1].nome.str(), "pompa.bmp");
    EXPECT_EQ(immagini_disegno[1].x, 12);
    EXPECT_EQ(immagini_disegno[1].y, -3);
    EXPECT_EQ(riscontri().back(), "<BMP=1>        immagine =pompa.bmp");

    // the table holds 50 pictures: a further one is reported
    for (int i = 2; i <= 50; ++i) immagini_disegno[++num_immagini].nome = "altra.bmp";
    num_righe_visore = 0;
    testo("BMP=2", 100, 100);
    analizza_testi_specifici();
    EXPECT_EQ(num_immagini, 50);
    EXPECT_EQ(riscontri()[2], "@[  2] BMP=2 ignorato: troppe immagini (massimo 50)");
}

TEST_F(ComandiRamo, RaccordiPerCodiceESerieAValle) {
    const auto disc_prima = num_discontinuita;
    num_discontinuita = 37;
    discontinuita[22].nome = "Gomito 90";
    testo("DIS=22,0");  // a count of 0 places one
    testo("DISC=22,4", 150, 30);
    testo("DIS=250,1", 250, 30);  // no such fitting
    testo(">ST=3", 150, 30);
    testo(">ST=999", 150, 30);  // no such series: no record
    testo(">T=9999", 250, 30);  // no such pipe: no record
    analizza_testi_specifici();
    EXPECT_EQ(rami[1].codici_disc[1], 22);
    EXPECT_EQ(rami[1].numeri_disc[1], 1);
    EXPECT_EQ(rami[2].codici_disc[1], 22);
    EXPECT_EQ(rami[2].numeri_disc[1], 4);
    EXPECT_EQ(rami[3].codici_disc[1], 0);
    ASSERT_EQ(num_comandi_serie, 1);
    EXPECT_EQ(comandi_rete[1].tipo, 3);
    EXPECT_EQ(comandi_rete[1].valore, 3);
    EXPECT_EQ(comandi_rete[1].ramo, 2);
    const std::string nome = nome_disc_rete(22).str();
    EXPECT_EQ(riscontri(),
              (std::vector<std::string>{
                  "ramo=   1 DIS= 22 " + nome + " N=  1",
                  "<DIS=22,0>     ramo=   1 DIS= 22 " + nome + " N=  1",
                  "ramo=   2 DIS= 22 " + nome + " N=  4",
                  "<DISC=22,4>    ramo=   2 DIS= 22 " + nome + " N=  4",
                  "@[  3] codice discontinuità inesistente=DIS=250,1 !",
                  "ramo=3",
                  "<DIS=250,1>    ramo=3",
                  "serie tubi a valle del ramo=" + std::string(nome_serie_tubi(3).str()),
                  "<>ST=3>        serie tubi a valle del ramo=" + std::string(nome_serie_tubi(3).str()),
                  "@[  5] Serie tubi=999  inesistente",
                  "@[  6] codice tubazione inesistente=>T=9999 !",
              }));
    num_discontinuita = disc_prima;
}

// Building drainage is laid in pipes: DIS= names a water fitting, is checked against the
// water fittings archive (not the duct fittings) and is kept on the branch as a pipe fitting
// without duct parameters; its echo says the drainage sizing does not take it.
TEST_F(ComandiRamo, RaccordiDegliScarichiSonoDiTubazioni) {
    dati_generali.tipo_rete = 12;
    const auto disc_prima = num_discontinuita;
    const auto accid_prima = num_accidentalita;
    num_discontinuita = 37;
    num_accidentalita = 10;
    discontinuita[22].nome = "Gomito 90";
    testo("DIS=22,2,0.5,1");  // beyond the duct fittings, within the water ones
    testo("DIS=38,1", 150, 30);  // beyond the water fittings
    analizza_testi_specifici();
    EXPECT_EQ(rami[1].codici_disc[1], 22);
    EXPECT_EQ(rami[1].numeri_disc[1], 2);
    EXPECT_EQ(rami[1].param1_disc[1], 0);  // no duct parameters on a pipe fitting
    EXPECT_EQ(rami[2].codici_disc[1], 0);
    const auto r = riscontri();
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[0], "ramo=   1 DIS= 22 N=  2 (escluso dal calcolo scarichi) Gomito 90");
    EXPECT_EQ(r[2], "@[  2] codice discontinuità inesistente=DIS=38,1 !");
    num_discontinuita = disc_prima;
    num_accidentalita = accid_prima;
}

// A fitting word in building drainage is placed as in the other kinds, and its echo says that
// the drainage sizing leaves it out.
TEST_F(ComandiRamo, ParoleDeiRaccordiEscluseDalCalcoloScarichi) {
    codici_disc_parole[1] = 22;  // GOM
    for (const int tipo : {12, 7}) {
        SCOPED_TRACE(tipo);
        dati_generali.tipo_rete = static_cast<std::uint8_t>(tipo);
        rami[1].codici_disc.riempi(0);
        num_testi = 0;
        num_righe_visore = 0;
        testo("GOM 2");
        analizza_testi_specifici();
        EXPECT_EQ(rami[1].codici_disc[1], 22);
        EXPECT_EQ(rami[1].numeri_disc[1], 2);
        const auto r = riscontri();
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r[0].find("(escluso dal calcolo scarichi)") != std::string::npos, tipo == 12) << r[0];
        if (tipo == 12)
            EXPECT_EQ(r[0], "GOM 2 ,numero=  2 ,ramo=  1 (escluso dal calcolo scarichi)");
        else
            EXPECT_TRUE(r[0].starts_with("GOM 2=") && r[0].ends_with(" ,numero=  2 ,cod= 22 ,ramo=  1"))
                << r[0];
    }
}

// A fitting count is a whole number 0..255 in every kind: a fractional or negative count is
// refused by name and places nothing (not rounded in the echo and truncated on the branch).
TEST_F(ComandiRamo, NumeroDeiPezziIntero) {
    codici_disc_parole[1] = 22;  // GOM
    struct caso {
        int tipo_rete;
        const char* testo;
        const char* motivo;  // nullptr: placed
    };
    for (const caso& c : {caso{7, "GOM 2.5", "valore non intero"},
                          {12, "GOM 2.5", "valore non intero"},
                          {7, "GOM -1", "valore fuori dai limiti 0..255"},
                          {12, "TEE -1", "valore fuori dai limiti 0..255"},
                          {12, "TEE 300", "valore fuori dai limiti 0..255"},
                          {7, "GOM 2.0", nullptr}}) {
        SCOPED_TRACE(std::string(c.testo) + " in rete " + std::to_string(c.tipo_rete));
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo_rete);
        rami[1].codici_disc.riempi(0);
        rami[1].numeri_disc.riempi(0);
        num_testi = 0;
        num_righe_visore = 0;
        num_log_errori = 0;
        testo(c.testo);
        analizza_testi_specifici();
        const auto r = riscontri();
        const std::string atteso =
            std::string("@[  1] ") + c.testo + " ignorato: " + (c.motivo ? c.motivo : "");
        const bool rifiutato = std::ranges::any_of(r, [&](const std::string& x) { return x == atteso; });
        EXPECT_EQ(rifiutato, c.motivo != nullptr);
        EXPECT_EQ(num_log_errori, c.motivo != nullptr ? 1 : 0);
        if (c.motivo != nullptr) EXPECT_EQ(rami[1].numeri_disc[1], 0);
        else EXPECT_EQ(rami[1].numeri_disc[1], 2);
    }
}

// Building drainage keeps every fitting word outside its sizing: a word its reader has no
// fitting for is echoed with the note like the others, places nothing and is no error; the
// kinds that size by losses refuse it by name.
TEST_F(ComandiRamo, ParoleDeiRaccordiSenzaPezzoNegliScarichi) {
    struct caso {
        int tipo_rete;
        const char* testo;
        const char* riga;
    };
    for (const caso& c :
         {caso{12, "TEE 2", "TEE 2 ,numero=  2 ,ramo=  1 (escluso dal calcolo scarichi)"},
          {12, "CRO", "CRO ,numero=  1 ,ramo=  1 (escluso dal calcolo scarichi)"},
          {12, "RUB", "RUB ,numero=  1 ,ramo=  1 (escluso dal calcolo scarichi)"},
          {12, "RIT 3", "RIT 3 ,numero=  3 ,ramo=  1 (escluso dal calcolo scarichi)"},
          {7, "TEE 2", "@[  1] TEE 2 ignorato: pezzo speciale assente in questo tipo di rete"}}) {
        SCOPED_TRACE(std::string(c.testo) + " in rete " + std::to_string(c.tipo_rete));
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo_rete);
        rami[1].codici_disc.riempi(0);
        rami[1].numeri_disc.riempi(0);
        num_testi = 0;
        num_righe_visore = 0;
        num_log_errori = 0;
        testi_errore[1] = 0;
        testo(c.testo);
        analizza_testi_specifici();
        const auto r = riscontri();
        EXPECT_TRUE(std::ranges::find(r, std::string(c.riga)) != r.end()) << testing::PrintToString(r);
        EXPECT_EQ(num_log_errori, c.tipo_rete == 12 ? 0 : 1);
        EXPECT_EQ(rami[1].codici_disc[1], 0);
        EXPECT_EQ(rami[1].numeri_disc[1], 0);
        // the texts table says the same
        num_righe_visore = 0;
        stampa_testi_disegno();
        const auto elenco = riscontri();
        const auto riga = std::ranges::find_if(elenco, [&](const std::string& x) {
            return x.starts_with("    1  " + std::string(c.testo));
        });
        ASSERT_NE(riga, elenco.end()) << testing::PrintToString(elenco);
        const char* tipo = c.tipo_rete == 12 ? "(escluso dal calcolo scarichi)" : "(ignorato)";
        EXPECT_TRUE(riga->ends_with(tipo)) << *riga;
    }
}

// A command the kind reads and whose calculation leaves it out says so in the texts table.
TEST_F(ComandiRamo, ComandiSenzaEffettoNellElencoDeiTesti) {
    struct caso {
        int tipo_rete;
        const char* testo;
        const char* nota;  // the end of the text's row; nullptr: no note
    };
    for (const caso& c : {caso{4, "TES=-5", " (non usato dal calcolo)"},
                          {12, "K=2", " (non usato dal calcolo)"},
                          {10, "K=2", nullptr},
                          {4, "TMA=70", nullptr}}) {
        SCOPED_TRACE(std::string(c.testo) + " in rete " + std::to_string(c.tipo_rete));
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo_rete);
        num_testi = 0;
        num_righe_visore = 0;
        testo(c.testo);
        stampa_testi_disegno();
        const auto elenco = riscontri();
        const auto riga = std::ranges::find_if(
            elenco, [&](const std::string& x) { return x.starts_with("    1  " + std::string(c.testo)); });
        ASSERT_NE(riga, elenco.end()) << testing::PrintToString(elenco);
        if (c.nota != nullptr)
            EXPECT_TRUE(riga->ends_with(c.nota)) << *riga;
        else
            EXPECT_EQ(riga->find(" ("), std::string::npos) << *riga;
    }
}

TEST_F(ComandiRamo, CanaleDiBypass) {
    dati_generali.tipo_rete = 10;
    const auto canali_prima = num_canali;
    num_canali = 5;
    canali[5].lato_a = 250;
    canali[5].lato_b = 0;
    testo("BYP=5");
    testo("BYP=6");  // no such duct: reported, the bypass keeps duct 5
    analizza_testi_specifici();
    EXPECT_EQ(canale_bypass, 5);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "BYPASS canale:D=250",
                               "<BYP=5>        BYPASS canale:D=250",
                               "@[  2] codice canale inesistente=BYP=6 !",
                           }));
    num_testi = 0;
    analizza_testi_specifici();  // a drawing without the text has no bypass duct
    EXPECT_EQ(canale_bypass, 0);
    num_canali = canali_prima;
}

// A stack of three branches (x = 0, y from 0 to 300) with a collector leaving its middle.
TEST_F(ComandiRamo, PendenzaEColonnaDiTabella) {
    dati_generali.tipo_rete = 12;
    num_nodi = 0;
    num_rami = 0;
    const double punti[][2] = {{0, 0}, {0, 100}, {0, 200}, {0, 300}, {200, 100}};
    for (const auto& p : punti) {
        ++num_nodi;
        nodi[num_nodi].x = p[0];
        nodi[num_nodi].y = p[1];
    }
    const int estremi[][2] = {{1, 2}, {2, 3}, {3, 4}, {2, 5}};
    for (const auto& e : estremi) {
        ++num_rami;
        rami[num_rami].nodo_iniz = e[0];
        rami[num_rami].nodo_fin = e[1];
    }
    costruisci_tabella_rami_nodo();
    testo("TAB=3", 5, 150);   // the stack's middle branch: the whole stack takes column 3
    testo("PEN=2", 100, 95);  // the collector
    analizza_testi_specifici();
    for (int r = 1; r <= 3; ++r) EXPECT_DOUBLE_EQ(rami[r].leq_aggiunta, 3) << r;
    EXPECT_DOUBLE_EQ(rami[4].leq_aggiunta, 0);
    EXPECT_DOUBLE_EQ(rami[4].posizione_detentore, 2);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "ASSEGNO AL RAMO=  2 tabella colonna= 3",
                               "<TAB=3>        ASSEGNO AL RAMO=  2 tabella colonna= 3",
                               "ASSEGNO AL RAMO=  4  pendenza%=2.0",
                               "<PEN=2>        ASSEGNO AL RAMO=  4  pendenza%=2.0",
                           }));
    // 0 is the project's slope, said so and kept in the branch
    dati_generali.imposta_pendenza_default(1.5);
    num_testi = 0;
    testo("PEN=0", 100, 95);
    analizza_testi_specifici();
    EXPECT_DOUBLE_EQ(rami[4].posizione_detentore, 1.5);
    EXPECT_EQ(riscontri().back(), "<PEN=0>        ASSEGNO AL RAMO=  4  pendenza%=1.5 (default)");
}

// In the other kinds the two fields are a lockshield position and an extra loss: the
// drainage commands leave them alone.
TEST_F(ComandiRamo, PendenzaEColonnaSoloNelleRetiDiScarico) {
    for (const int tipo : {3, 7, 2}) {
        SCOPED_TRACE(tipo);
        dati_generali.tipo_rete = static_cast<decltype(dati_generali.tipo_rete)>(tipo);
        num_nodi = 2;
        nodi[1].x = 0;
        nodi[1].y = 0;
        nodi[2].x = 0;
        nodi[2].y = 100;
        num_rami = 1;
        rami[1] = tramo{};
        rami[1].nodo_iniz = 1;
        rami[1].nodo_fin = 2;
        costruisci_tabella_rami_nodo();
        num_testi = 0;
        testo("TAB=3", 5, 50);
        testo("PEN=2", 5, 50);
        analizza_testi_specifici();
        EXPECT_DOUBLE_EQ(rami[1].leq_aggiunta, 0);
        EXPECT_DOUBLE_EQ(rami[1].posizione_detentore, 0);
    }
}

TEST_F(ComandiRamo, ParoleDeiRaccordiPerTipoDiRete) {
    struct caso {
        int tipo_rete;
        const char* parola;
        std::int16_t codice;
    };
    // gas: the gas table (RUB and SAR both the tap); fire: the fire table; compressed air: its
    // own table's gate valve, not the archive's, which its table does not hold
    for (const caso& c : {caso{1, "RUB", 5},
                          {1, "SAR", 5},
                          {1, "TEE", 3},
                          {1, "GOM", 1},
                          {8, "CUR", 1},
                          {8, "SAR", 6},
                          {8, "RIT", 7},
                          {99, "SAR", 5},
                          {99, "SARACINESCA", 5}}) {
        SCOPED_TRACE(std::string(c.parola) + " in rete " + std::to_string(c.tipo_rete));
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo_rete);
        rami[1].codici_disc.riempi(0);
        rami[1].numeri_disc.riempi(0);
        num_testi = 0;
        testo(c.parola);
        analizza_testi_specifici();
        EXPECT_EQ(rami[1].codici_disc[1], c.codice);
        EXPECT_EQ(rami[1].numeri_disc[1], 1);
        EXPECT_EQ(rami[1].codici_disc[2], 0);
    }
}

// The duct commands are read in air-duct networks only: building drainage shares the air
// kinds' readers, not their ducts, and the other kinds have no reader for them. The global
// balancing is read in heating and air networks only: elsewhere its series slot is another
// datum (the aqueduct's demand curve at 1). The fitting words place archive fittings, which
// a duct's slots would read as duct fittings. Elsewhere the text is named ignored, and nothing
// is set.
TEST_F(ComandiRamo, ComandiLettiSoloNeiLoroTipi) {
    codici_disc_parole[1] = 22;   // GOM
    codici_disc_parole[3] = 11;   // CUR
    codici_disc_parole[13] = 40;  // SAR
    struct caso {
        int tipo_rete;
        const char* testo;
        bool ignorato;
    };
    for (const caso& c : {caso{12, "CIR", true},
                          {12, "RET", true},
                          {12, "OPT", true},
                          {12, "AUTO", true},
                          {12, "HMAX=7", true},
                          {12, "BYP=1", true},
                          {12, "MST=2", true},
                          {12, "K=2", false},  // read, its echo says drainage leaves it out
                          {7, "OPT", true},
                          {4, "AUTO", true},
                          {10, "CIR", false},
                          {10, "OPT", false},
                          {10, "AUTO", false},
                          {10, "K=2", false},
                          {10, "HMAX=7", false},
                          {7, "BIL=1", true},
                          {20, "BIL=1", true},
                          {12, "BIL=1", true},
                          {10, "BIL=1", false},
                          // a duct's fittings are its own (DIS=), not the water archive's
                          {10, "CUR", true},
                          {10, "GOM 2", true},
                          {10, "SAR", true},
                          // the longer spellings the other kinds place by their first letters
                          {10, "CURVA", true},
                          {10, "GOMITO", true},
                          {10, "SARACINESCA", true},
                          {7, "CURVA", false},
                          {7, "CUR", false},
                          {12, "GOM 2", false},
                          // the keywords read at the head of a text, as their readers take them
                          {12, "OPTIMUM", true},
                          {7, "OPTIMUM", true},
                          {10, "OPTIMUM", false},
                          {12, "AUTOMATICO", true},
                          {12, "BIL", true},
                          {7, "BILANCIO", true},
                          {10, "BIL", false},
                          // other words those letters begin are labels where the air reader
                          // is not run; the air reader takes them by their head
                          {1, "AUTOCLAVE", false},
                          {7, "AUTOCLAVE", false},
                          {12, "AUTOCLAVE", false},
                          {1, "OPTIONAL", false},
                          {12, "OPTIONAL", false},
                          {2, "AUTORIMESSA", false},
                          {8, "AUTORIMESSA", false},
                          {7, "BILE", false},
                          {12, "BILE", false},
                          {10, "AUTOCLAVE", false},
                          {10, "BILE", false},
                          // in gas and fire networks a label such as CALDAIA: no error, the
                          // texts table says it is not read
                          {1, "CALDAIA", false},
                          {8, "RADIATORE 2", false},
                          // data only some kinds' calculations use
                          {7, "PAL=20", true},
                          {2, "PAL=20", true},
                          {10, "PAL=20", true},
                          {1, "PAL=20", false},
                          {8, "PAL=20", false},
                          {99, "PAL=20", false}}) {
        SCOPED_TRACE(std::string(c.testo) + " in rete " + std::to_string(c.tipo_rete));
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo_rete);
        dati_generali.altezza_max_canali = 0;
        dati_generali.serie_detentori = 0;
        dati_generali.bilanciamento_globale = 0;
        dati_generali.ottimizzazione_selezione = 0;
        dati_generali.pressione_gas = 0;
        rami[1].serie = 0;
        rami[1].trasmittanza = 0;
        rami[1].codici_disc.riempi(0);
        num_testi = 0;
        testi_marcati.azzera();  // a text an earlier case's general pass took
        num_righe_visore = 0;
        num_log_errori = 0;
        testi_errore[1] = 0;
        testo(c.testo);
        analizza_testi_generali();
        analizza_testi_specifici();
        const auto r = riscontri();
        const bool ignorato = std::ranges::any_of(r, [&](const std::string& x) {
            return x.starts_with("@[  1] ") && x.find(std::string(c.testo) + " ignorato: ") != x.npos;
        });
        EXPECT_EQ(ignorato, c.ignorato) << testing::PrintToString(r);
        if (c.ignorato) {
            EXPECT_EQ(rami[1].serie, 0);
            EXPECT_EQ(rami[1].trasmittanza, 0);
            EXPECT_EQ(dati_generali.altezza_max_canali, 0);
            EXPECT_EQ(dati_generali.serie_detentori, 0);
            EXPECT_EQ(dati_generali.bilanciamento_globale, 0);
            EXPECT_EQ(dati_generali.ottimizzazione_selezione, 0);
            EXPECT_EQ(dati_generali.pressione_gas, 0);
            EXPECT_EQ(rami[1].codici_disc[1], 0);
        }
    }
}

// A length for every branch gives a branch its length only where no text of its own does: the
// texts table says when it gave none.
TEST_F(ComandiRamo, LunghezzaDiTuttiIRamiNellElencoDeiTesti) {
    testo("TL=7.5", 50, 60);
    testo("4");
    testo("5", 150, 30);
    const auto tipo_di_tl = [] {
        num_righe_visore = 0;
        stampa_testi_disegno();
        for (int i = 1; i <= num_righe_visore; ++i)
            if (righe_visore[i].str().starts_with("    1  TL=7.5")) return righe_visore[i].str().substr(29);
        return std::string("?");
    };
    analizza_testi_generali();
    analizza_testi_specifici();
    EXPECT_DOUBLE_EQ(rami[3].lunghezza, 7.5);
    EXPECT_EQ(tipo_di_tl(), "lunghezze");
    testo("6", 250, 30);
    testi_marcati.azzera();
    analizza_testi_generali();
    analizza_testi_specifici();
    EXPECT_DOUBLE_EQ(rami[3].lunghezza, 6);
    EXPECT_EQ(tipo_di_tl(), "lunghezze (ogni ramo ha la sua lunghezza)");
}

TEST_F(ComandiRamo, LunghezzaConParametroENonaPompa) {
    parametri_xyzw[1] = 4;  // X
    num_pompe = 6;
    testo("2X");
    testo("-3", 150, 30);
    for (int i = 0; i < 9; ++i) testo("P=1", 250, 30);
    analizza_testi_specifici();
    EXPECT_DOUBLE_EQ(rami[1].lunghezza, 8);
    EXPECT_EQ(rami[2].lunghezza, 0);
    EXPECT_EQ(num_pompe_testi, 8);  // the ninth pump text finds no slot
    EXPECT_EQ(dati_generali.rami_pompe[8], 3);
}

TEST_F(ComandiRamo, ConCentoRamiRestaLaRigaDelComando) {
    // 97 more branches along y = 0: with 100 branches the driver lists no "<text>" lines,
    // while each command still writes its own
    for (int i = 4; i <= 100; ++i) {
        ++num_nodi;
        nodi[num_nodi].x = 100.0 * i;
        nodi[num_nodi].y = 0;
        ++num_rami;
        rami[num_rami].nodo_iniz = i;
        rami[num_rami].nodo_fin = i + 1;
    }
    testo("12.5");
    testo("NOTA");
    testo("!BAGNO", 210, 5);
    testo("T=999", 150, 30);
    analizza_testi_specifici();
    EXPECT_EQ(num_nomi_utenze, 1);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "ramo:   1 L=   12.5",
                               "@[  4] codice tubazione inesistente=T=999 !",
                               "ASSEGNO AL RAMO=  2",
                           }));
}

TEST_F(ComandiRamo, PompaDegliEsempi) {
    // while all the examples run, a code beyond the archive stands for pump 128, which takes
    // a slot only when the archive holds it
    esempi_in_corso = 1;
    num_pompe = 6;
    testo("P=9", 150, 30);
    analizza_testi_specifici();
    EXPECT_EQ(num_pompe_testi, 0);
    EXPECT_EQ(riscontri().front(), "@[  1] codice pompa=128  inesistente");

    num_pompe = 130;
    num_testi = 0;
    num_righe_visore = 0;
    testo("P=200", 250, 30);
    analizza_testi_specifici();
    esempi_in_corso = 0;
    ASSERT_EQ(num_pompe_testi, 1);
    EXPECT_EQ(dati_generali.codici_pompe[1], 128);
    EXPECT_EQ(dati_generali.rami_pompe[1], 3);
    EXPECT_EQ(riscontri().front(), "POMPA ordine:1 cod:128 RAMO=   3");
}

// A stack of four branches drawn downward (x = 0, y from 0 to 400) with a collector leaving
// node 3: a column given to any branch of the stack reaches the whole stack and not the
// collector.
TEST_F(ComandiRamo, ColonnaDiTabellaSuTuttaLaColonna) {
    dati_generali.tipo_rete = 12;
    num_nodi = 0;
    num_rami = 0;
    const double punti[][2] = {{0, 0}, {0, 100}, {0, 200}, {0, 300}, {0, 400}, {200, 200}};
    for (const auto& p : punti) {
        ++num_nodi;
        nodi[num_nodi].x = p[0];
        nodi[num_nodi].y = p[1];
    }
    const int estremi[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {3, 6}};
    for (const auto& e : estremi) {
        ++num_rami;
        rami[num_rami].nodo_iniz = e[0];
        rami[num_rami].nodo_fin = e[1];
    }
    costruisci_tabella_rami_nodo();
    for (int legato = 1; legato <= 4; ++legato) {
        SCOPED_TRACE(legato);
        for (int r = 1; r <= num_rami; ++r) rami[r].leq_aggiunta = 0;
        num_testi = 0;
        testo("TAB=4", 5, 100.0 * legato - 50);
        analizza_testi_specifici();
        EXPECT_EQ(ramo_trovato, legato);
        for (int r = 1; r <= 4; ++r) EXPECT_DOUBLE_EQ(rami[r].leq_aggiunta, 4) << r;
        EXPECT_DOUBLE_EQ(rami[5].leq_aggiunta, 0);
    }
}

TEST_F(ComandiRamo, ComandiDiRamoDiNodoEDiPompa) {
    num_pompe = 6;
    num_maglie = 1;
    maglie[1].addramo(3);
    testo("D25");               // D20 is pipe 201
    testo("K=1.5", 150, 30);    // a duct transmittance: outside air networks it is ignored
    testo("ASP=3", 250, 30);    // a suction height: outside fire networks it fills no field
    testo("SV=4");              // valve series
    testo(">MB=2,3", 150, 30);  // balance record
    testo(">SV=2", 250, 30);    // downstream valve series
    testo("P=5,2S", 150, 30);   // two in series
    testo("P=6,85V", 250, 30);  // 85 % speed
    testo("ANE=D32", 250, 30);  // the loop of branch 3
    dati_generali.altitudine = 250;
    dati_generali.serie_detentori = 2;
    analizza_testi_specifici();
    EXPECT_EQ(rami[1].tubazione, 202);
    EXPECT_EQ(rami[1].diametro_fisso, 1);
    EXPECT_DOUBLE_EQ(rami[2].trasmittanza, 0);
    EXPECT_TRUE(aspirazione_da_testo);
    EXPECT_DOUBLE_EQ(dati_generali.altitudine, 250);
    EXPECT_EQ(dati_generali.serie_detentori, 2);
    EXPECT_EQ(rami[1].serie_valvole, 4);
    EXPECT_EQ(rami[1].numero_valvole, 1);
    EXPECT_EQ(rami[1].valvole_default, 0);
    ASSERT_EQ(num_comandi_serie, 2);
    EXPECT_EQ(comandi_rete[1].tipo, comando_bilancia_colonne);  // not the series command's kind
    EXPECT_EQ(comandi_rete[1].valore, 2);
    EXPECT_EQ(comandi_rete[1].secondo_valore, 3);
    EXPECT_EQ(comandi_rete[2].tipo, 2);
    EXPECT_EQ(comandi_rete[2].ramo, 3);
    EXPECT_EQ(comandi_rete[2].valore, 2);
    ASSERT_EQ(num_pompe_testi, 2);
    EXPECT_EQ(dati_generali.pompe_in_parallelo[1], 0);
    EXPECT_EQ(dati_generali.numero_pompe[1], 2);
    EXPECT_EQ(dati_generali.codici_pompe[2], 6);
    EXPECT_EQ(dati_generali.velocita_pompe[2], 85);
    EXPECT_EQ(dati_generali.pompa_giri_variabili, 1);
    EXPECT_EQ(rami[3].tubazione, 203);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "ramo=  1 codice tubazione=202",
                               "<D25>          ramo=  1 codice tubazione=202",
                               "@[  2] K=1.5 ignorato: trasmittanza solo in aeraulica",
                               "VALVOLA SERIE=  4  ramo:  1",
                               "<SV=4>         VALVOLA SERIE=  4  ramo:  1",
                               "Bilancio colonne det=  2 deriv=  3",
                               "<>MB=2,3>      Bilancio colonne det=  2 deriv=  3",
                               "serie valvole a valle del ramo= 2.0",
                               "<>SV=2>        serie valvole a valle del ramo= 2.0",
                               "POMPA ordine:1 cod:  5 RAMO=   2 SERIE N=2",
                               "<P=5,2S>       POMPA ordine:1 cod:  5 RAMO=   2 SERIE N=2",
                               "POMPA ordine:2 cod:  6 RAMO=   3",
                               "<P=6,85V>      POMPA ordine:2 cod:  6 RAMO=   3",
                               "ANE=D32 rami anello codice tubo",
                               "<ANE=D32>      ANE=D32 rami anello codice tubo",
                           }));
    // in a fire network the text gives the suction height and branch of the NPSH check
    dati_generali.tipo_rete = 8;
    num_testi = 0;
    testo("ASP=3", 250, 30);
    analizza_testi_specifici();
    EXPECT_TRUE(aspirazione_da_testo);
    EXPECT_DOUBLE_EQ(dati_generali.altitudine, 3);
    EXPECT_EQ(dati_generali.serie_detentori, 3);
}

TEST_F(ComandiRamo, SerieSenzaNomeInesistente) {
    // the archive names series 1..46, 90 and 91: 48 named series, so 47 lies within the count
    ASSERT_EQ(num_serie_tubi, 48);
    testo("ST=47");
    testo("ST=46", 150, 30);
    analizza_testi_specifici();
    EXPECT_EQ(rami[1].serie, 0);
    EXPECT_EQ(rami[2].serie, 46);
    EXPECT_EQ(riscontri().front(), "@[  1] Serie tubi= 47  inesistente");
}
