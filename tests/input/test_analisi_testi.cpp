// The general pass of the text analysis on small drawings: project-wide commands, their
// feedback lines, the values that do not fit their fields, and the shared keyword matchers.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/driver/calcola_rete.h"
#include "calc/driver/casi_calcolo.h"
#include "components/detentori.h"
#include "components/fluidi.h"
#include "components/tubazioni.h"
#include "input/analisi_testi.h"
#include "input/assegnazioni_rami.h"
#include "input/biblio2.h"
#include "input/disegno.h"
#include "input/elenchi_disegno.h"
#include "input/utenze_testo.h"
#include "input/valori_comandi.h"
#include "support/ambiente_test.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class AnalisiTesti : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() {
        const auto archivi = test::cartella_eseguibile() / "archivi";
        const auto sistema = test::cartella_eseguibile() / "sistema";
        leggi_fluidi(archivi / "fluidi.txt");
        leggi_serietubi(archivi / "serietubi.txt");
        leggi_tubazioni(archivi / "tubazioni_nuovo.txt");
        leggi_detentori(archivi / "detentori.txt");
        leggi_detentori_serie(archivi / "detentori_serie.txt");
        leggi_uni806(sistema / "uni806.txt");
    }
    void SetUp() override {
        alloca_modello();
        dati_generali.tipo_rete = 7;  // generic users: no kind-specific settings
        test::progetto_pulito_da_capo();
        parametri_xyzw.riempi(0);
        tubo_base_diametri = 201;
        tabulato_esteso = 0;
        tabulato_su_secondario();
    }
    void TearDown() override {
        parametri_xyzw.riempi(0);
        dati_generali.tipo_rete = 12;
        progetto_pulito::TearDown();
    }

    // A fresh drawing of one branch in a network of the given kind, with an empty listing.
    static void un_ramo_in_rete(std::uint8_t tipo) {
        num_righe_visore = 0;
        azzera_disegno();
        fila_di_rami(1);
        dati_generali.tipo_rete = tipo;
    }
    // A row of n branches along y = 0, each 100 units long.
    static void fila_di_rami(int n) {
        for (int i = 0; i <= n; ++i) {
            ++num_nodi;
            nodi[num_nodi].x = 100.0 * i;
            nodi[num_nodi].y = 0;
        }
        for (int i = 1; i <= n; ++i) {
            ++num_rami;
            rami[num_rami].nodo_iniz = i;
            rami[num_rami].nodo_fin = i + 1;
        }
    }
    static std::uint16_t testo(const char* t, double x = 50, double y = 30) {
        ++num_testi;
        testi[num_testi] = t;
        testi_x[num_testi] = x;
        testi_y[num_testi] = y;
        return num_testi;
    }
    static std::vector<std::string> righe() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
    // The lines of the analysis after its separator.
    static std::vector<std::string> riscontri() {
        auto r = righe();
        if (!r.empty()) r.erase(r.begin());
        return r;
    }
};

const std::string separatore(72, '-');

}  // namespace

TEST_F(AnalisiTesti, LunghezzaDiTuttiIRamiConsumaIlTesto) {
    fila_di_rami(3);
    const auto n = testo("tl=5");
    analizza_testi_generali();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(rami[i].lunghezza, 5);
    EXPECT_EQ(testi_marcati[n], 1);
    EXPECT_EQ(righe(), (std::vector<std::string>{separatore, "<TL=5>         tutti rami L=     5.000"}));

    // TL=0 acts too: every branch 0 m
    testi_marcati[n] = 0;
    testi[n] = "LT=0";
    analizza_testi_generali();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(rami[i].lunghezza, 0);
}

// The altitude of the air from its text over the general data's: sea level is one too.
TEST_F(AnalisiTesti, AltitudineDelTestoAncheAlLivelloDelMare) {
    const struct {
        const char* testo;
        double altitudine;
        const char* riscontro;
    } casi[] = {
        {"ALT=0", 0, "<ALT=0>        Altezza sul livello del mare[m]=  0.0"},
        {"ALT=0.0", 0, "<ALT=0.0>      Altezza sul livello del mare[m]=  0.0"},
        {"ALT=750", 750, "<ALT=750>      Altezza sul livello del mare[m]=750.0"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        un_ramo_in_rete(10);
        dati_generali.altitudine = 300;
        const auto n = testo(c.testo);
        analizza_testi_generali();
        EXPECT_EQ(dati_generali.altitudine, c.altitudine);
        EXPECT_EQ(testi_marcati[n], 1);
        EXPECT_EQ(riscontri(), std::vector<std::string>{c.riscontro});
    }
}

TEST_F(AnalisiTesti, PerditaAmmissibileEPressioneDiAlimentazione) {
    fila_di_rami(2);
    const auto pam = testo("PAM=350");
    testo("PAL=2.5");
    analizza_testi_generali();
    EXPECT_EQ(dati_generali.perdita_ammessa, 350);
    EXPECT_EQ(dati_generali.modo_progetto, 1);
    EXPECT_EQ(testi_marcati[pam], 1);
    // no calculation of generic users reads a supply pressure: named, and nothing set
    EXPECT_EQ(dati_generali.pressione_gas, 0);
    EXPECT_EQ(dati_generali.pressione_alimentazione, 0);
    EXPECT_EQ(riscontri(),
              (std::vector<std::string>{
                  "<PAM=350>      Perdita ammissibile[Pa/m]=350.000",
                  "@[  2] PAL=2.5 ignorato: pressione alimentazione solo gas/antinc./aria compr.",
              }));

    // low-pressure gas: the loss per metre is a loss in Pa; fire networks: PAL= is also
    // the supply height
    num_righe_visore = 0;
    azzera_disegno();
    imposta_rete_gas_bassa();
    testo("PAM=100");
    testo("PAL=2.5");
    analizza_testi_generali();
    EXPECT_EQ(dati_generali.pressione_gas, 2.5);
    // the value as typed, not rounded to 3
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "<PAM=100>      Perdita ammissibile[Pa]=100.000",
                               "<PAL=2.5>         Pressione alimentazione relativa[kPa]=    2.5",
                           }));

    // compressed air: the calculation reads the supply pressure in bar
    num_righe_visore = 0;
    azzera_disegno();
    dati_generali.tipo_rete = 99;
    testo("PAL=2.5");
    analizza_testi_generali();
    EXPECT_EQ(dati_generali.pressione_gas, 2.5);
    EXPECT_EQ(riscontri(),
              std::vector<std::string>{"<PAL=2.5>         Pressione alimentazione relativa[bar]=    2.5"});

    num_righe_visore = 0;
    azzera_disegno();
    dati_generali.tipo_rete = 8;
    testo("PAL=35");
    analizza_testi_generali();
    EXPECT_EQ(dati_generali.pressione_alimentazione, 35);
    EXPECT_EQ(dati_generali.pressione_gas, 35);
    EXPECT_EQ(riscontri(),
              std::vector<std::string>{"<PAL=35>          Pressione alimentazione [mH2O]=     35"});
}

// The general supply datum is a head, a plant height or a slope by kind: a text sets it only
// as what it is in the drawing's kind, and a text meant for another kind is refused.
TEST_F(AnalisiTesti, DatoDiAlimentazioneSecondoIlTipo) {
    struct caso {
        std::uint8_t tipo;
        const char* testo;
        double atteso;
        const char* riscontro;
    };
    const caso casi[] = {
        {20, "HIMP=40", 40, "<HIMP=40>      pressione alimentazione[m]= 40.0"},
        {4, "HIMP=12", 12, "<HIMP=12>      altezza max impianto= 12.0"},
        {4, "HMAX=15", 15, "<HMAX=15>      altezza max impianto= 15.0"},
        {12, "TPEN=2", 2, "<TPEN=2>        pendenza default= 2.0"},
        {30, "TPEN=1.5", 1.5, "<TPEN=1.5>      pendenza default= 1.5"},
        // a head must not become a drainage slope, nor a slope a supply head or a height
        {12, "HIMP=40", 7, "@[  1] HIMP=40 ignorato: questo tipo di rete non ha pressione di alimentazione"},
        {7, "HIMP=40", 7, "@[  1] HIMP=40 ignorato: questo tipo di rete non ha pressione di alimentazione"},
        {20, "TPEN=2", 7, "@[  1] TPEN=2 ignorato: pendenza default solo in scarichi e fognature"},
        {4, "TPEN=2", 7, "@[  1] TPEN=2 ignorato: pendenza default solo in scarichi e fognature"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.testo);
        SCOPED_TRACE(int(c.tipo));
        un_ramo_in_rete(c.tipo);
        dati_generali.pressione_alimentazione = 7;
        testo(c.testo);
        analizza_testi_generali();
        EXPECT_DOUBLE_EQ(dati_generali.pressione_alimentazione, c.atteso);
        EXPECT_EQ(riscontri(), std::vector<std::string>{c.riscontro});
    }
}

// Drainage reads the outlets' minimum pressure as its frequency coefficient, the tank steps as
// its stack table and the pumps' yearly hours as its filling: a text sets such a slot only in
// the kinds it belongs to, and elsewhere is refused by name with every slot as it was.
TEST_F(AnalisiTesti, DatiCondivisiConGliScarichi) {
    struct caso {
        std::uint8_t tipo;
        const char* testo;
        bool specifico;       // read by the specific pass
        const char* rifiuto;  // nullptr: accepted
    };
    const caso casi[] = {
        {12, "FRE=0.7", false, nullptr},
        {30, "TTAB=2", false, nullptr},
        {12, "RIE=60", false, nullptr},
        {20, "ITER=3,600", false, nullptr},
        {8, "PMIN=3", true, nullptr},
        {8, "FRE=0.5", false,
         "@[  1] FRE=0.5 ignorato: coefficiente di frequenza solo in scarichi e fognature"},
        {20, "TTAB=1", false, "@[  1] TTAB=1 ignorato: tabella default solo in scarichi e fognature"},
        {7, "RIE=50", false, "@[  1] RIE=50 ignorato: riempimento solo in scarichi e fognature"},
        {12, "ITER=3,600", false,
         "@[  1] ITER=3,600 ignorato: livelli variabili non in scarichi e fognature"},
        {30, "ITER=3,600", false,
         "@[  1] ITER=3,600 ignorato: livelli variabili non in scarichi e fognature"},
        {12, "PMIN=3", true, "@[  1] PMIN=3 ignorato: pressione minima idranti non in scarichi e fognature"},
        // a branch slope is read by building drainage alone, whatever its value
        {30, "PEN=2", false, "@[  1] PEN=2 ignorato: pendenza solo in scarichi"},
        {3, "PEN=0", false, "@[  1] PEN=0 ignorato: pendenza solo in scarichi"},
        // a drainage stack table beyond its byte
        {12, "TTAB=300", false, "@[  1] TTAB=300 ignorato: valore fuori dai limiti 0..255"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.testo);
        SCOPED_TRACE(int(c.tipo));
        un_ramo_in_rete(c.tipo);
        dati_generali.pressione_minima_erogatori = 1.5;
        dati_generali.passi_quote_variabili = 4;
        dati_generali.riempimento = 80;
        testo(c.testo);
        if (c.specifico)
            analizza_testi_specifici();
        else
            analizza_testi_generali();
        const bool cambiato = dati_generali.pressione_minima_erogatori != 1.5 ||
                              dati_generali.passi_quote_variabili != 4 || dati_generali.riempimento != 80;
        EXPECT_EQ(cambiato, c.rifiuto == nullptr);
        if (c.rifiuto) {
            EXPECT_EQ(riscontri(), std::vector<std::string>{c.rifiuto});
        }
    }
}

// A command that a kind reads and whose calculation does not use it is never echoed as
// applied, its value as if set: it is named with the note. The variable-speed pump check runs in air
// duct and heating networks (building drainage shares the air kind but examines no circuit), the
// tanks' variable levels in generic networks, the outlets' minimum pressure in fire networks.
TEST_F(AnalisiTesti, ComandoNonUsatoDalTipoNonRiscontratoComeApplicato) {
    struct caso {
        std::uint8_t tipo;
        const char* testo;
        bool specifico;
        const char* riscontro;
    };
    const std::string nota = " (non usato dal calcolo)";
    const caso casi[] = {
        {20, "VAR", false, "<VAR>          pompa a giri variabili (non usato dal calcolo)"},
        {8, "VAR", false, "<VAR>          pompa a giri variabili (non usato dal calcolo)"},
        {10, "VAR", false, "pompa a giri variabili"},
        // building drainage names a command it leaves out as the texts table does
        {12, "VAR", false, "<VAR>          pompa a giri variabili (non usato dal calcolo)"},
        {12, "K=5", true, "trasmittanza=5.000 (non usato dal calcolo)"},
        {4, "VAR", false, "pompa a giri variabili"},
        {20, "ITER=3,600", false, "livelli variabili (non usato dal calcolo)"},
        {7, "ITER=3,600", false, "Quote variabili ITERAZIONI= 3 INTERVALLO TEMPO[SEC]=600"},
        {20, "PMIN=2", true, "pressione minima idranti (non usato dal calcolo)"},
        {88, "PMIN=2", true, "pressione minima idranti (non usato dal calcolo)"},
        {8, "PMIN=2", true, " pressione minima richiesta agli idranti=2.00"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.testo);
        SCOPED_TRACE(int(c.tipo));
        un_ramo_in_rete(c.tipo);
        testo(c.testo);
        if (c.specifico)
            analizza_testi_specifici();
        else
            analizza_testi_generali();
        const auto r = riscontri();
        ASSERT_FALSE(r.empty());
        EXPECT_TRUE(r.back().starts_with("<" + std::string(c.testo) + ">")) << r.back();
        EXPECT_TRUE(r.back().ends_with(c.riscontro)) << r.back();
        EXPECT_EQ(r.back().ends_with(nota), std::string(c.riscontro).ends_with(nota)) << r.back();
    }
}

// A command of another kind's family that the kind's reader refuses is named in the texts table
// by its family, as the coded commands of that family are: an outside temperature in an
// irrigation network reads as the boiler temperature does; a heating network keeps it unused.
TEST_F(AnalisiTesti, ComandiDiAltreFamiglieNellElencoDeiTesti) {
    struct caso {
        std::uint8_t tipo;
        const char* testo;
        const char* elenco;
    };
    const caso casi[] = {
        {88, "TES=-5", "comandi riscaldamento (ignorato)"},
        {88, "TMA=70", "comandi riscaldamento (ignorato)"},
        {88, "DT=15", "comandi riscaldamento (ignorato)"},
        {88, "RIE=60", "comandi fognature (ignorato)"},
        {4, "TES=-5", "comandi riscaldamento (non usato dal calcolo)"},
        {4, "TMA=70", "comandi riscaldamento"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " in rete " + std::to_string(c.tipo));
        un_ramo_in_rete(c.tipo);
        testo(c.testo);
        analizza_testi_generali();
        num_righe_visore = 0;
        stampa_testi_disegno();
        const auto elenco = righe();
        const auto riga =
            std::ranges::find_if(elenco, [](const std::string& x) { return x.starts_with("    1  "); });
        ASSERT_NE(riga, elenco.end()) << testing::PrintToString(elenco);
        EXPECT_EQ(riga->substr(29), c.elenco);
    }
}

TEST_F(AnalisiTesti, ParametriXYZWEDiametriNominali) {
    fila_di_rami(2);
    const auto x = testo("X=D25");
    const auto y = testo("Y=12");
    const auto z = testo("Z=-3");
    testo("W=2X");
    analizza_testi_generali();
    EXPECT_EQ(parametri_xyzw[1], 202);
    EXPECT_EQ(parametri_xyzw[2], 12);
    EXPECT_EQ(parametri_xyzw[3], 0);  // not above 0: unchanged
    EXPECT_EQ(parametri_xyzw[4], 404);
    EXPECT_EQ(testi_marcati[x], 1);
    EXPECT_EQ(testi_marcati[y], 1);
    EXPECT_EQ(testi_marcati[z], 0);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{"<X=D25>        X= 202", "<Y=12>         Y=  12",
                                                     "<W=2X>         W= 404"}));
    // a study line is no drawing text: nothing is consumed
    assegna_parametri_xyzw("z=7", 0);
    EXPECT_EQ(parametri_xyzw[3], 7);
}

TEST_F(AnalisiTesti, OgniParolaDiametroConLaStessaRegola) {
    // the shipped options give D20 its pipe code and the sixteen diameters consecutive codes
    leggi_opzioni(test::cartella_eseguibile() / "archivi" / "opzioni.txt");
    imposta_parametri_griglia();
    const char* parole[] = {"D20",  "D25",  "D32",  "D40",  "D50",  "D65",  "D80",  "D100",
                            "D125", "D150", "D200", "D250", "D300", "D350", "D400", "D500"};
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(indice_diametro_nominale(parole[k - 1]), k);
        EXPECT_EQ(codice_tubo_diametro(parole[k - 1]), tubo_base_diametri + k - 1) << parole[k - 1];
        EXPECT_EQ(valori_estratti[1], tubo_base_diametri + k - 1);
    }
    EXPECT_EQ(codice_tubo_diametro("d200"), static_cast<std::int32_t>(opzione_reale(117)));
    EXPECT_EQ(codice_tubo_diametro("D250"), static_cast<std::int32_t>(opzione_reale(118)));
    for (const char* altra : {"D15", ">D=", "D 20", "", "D2000"})
        EXPECT_EQ(codice_tubo_diametro(altra), 0) << altra;
    EXPECT_EQ(indice_diametro_nominale("d20"), 0);  // exact comparison
}

TEST_F(AnalisiTesti, ModalitaDiCalcoloEValoriOltreIlCampo) {
    fila_di_rami(2);
    const auto modo = testo("MODO=2");
    // the calculation case is a fire network's: only its reader takes it
    const auto tipo = dati_generali.tipo_rete;
    dati_generali.tipo_rete = 8;
    analizza_testi_generali();
    dati_generali.tipo_rete = tipo;
    EXPECT_EQ(caso_calcolo, 2);
    EXPECT_EQ(caso_piu_favorito, 0);
    EXPECT_EQ(caso_meno_favorito, 1);
    EXPECT_EQ(testi_marcati[modo], 0);
    EXPECT_EQ(riscontri(), std::vector<std::string>{"<MODO=2>       modalità calcolo=utenze meno favorite"});

    // each value beyond its field is reported on its text and ignored, as is a command the kind
    // does not read; the rest goes on
    num_righe_visore = 0;
    azzera_disegno();
    struct caso {
        const char* testo;
        const char* motivo;
    };
    const caso fuori[] = {
        {"MODO=1", "modalità calcolo solo in antincendio"},
        {"MODO=5", "modalità calcolo solo in antincendio"},
        {"ITER=300,60", "valore fuori dai limiti 0..255"},
        {"ITER=3,-5", "valore fuori dai limiti 0..32767"},
        {"BIL=40000", "bilanciamento solo in aeraulica e riscaldamento"},
        {"VU=1234567", "valore fuori dai limiti 0..32767"},
        {"RET=-5,0,10,10", "valore fuori dai limiti 0..65535"},
    };
    for (const auto& c : fuori) testo(c.testo);
    const auto dopo = testo("TL=7");
    analizza_testi_generali();
    std::vector<std::string> attese;
    for (std::uint16_t n = 1; n <= std::size(fuori); ++n) {
        const std::string messaggio = std::string(fuori[n - 1].testo) + " ignorato: " + fuori[n - 1].motivo;
        attese.push_back("@[" + str_intero(n, 3) + "] " + messaggio);
        EXPECT_EQ(log_errori[n], messaggio);
        EXPECT_EQ(testi_errore[n], 1) << fuori[n - 1].testo;
    }
    attese.push_back("<TL=7>         tutti rami L=     7.000");
    EXPECT_EQ(riscontri(), attese);
    EXPECT_EQ(num_log_errori, std::size(fuori));
    EXPECT_EQ(caso_calcolo, 2);
    EXPECT_EQ(caso_piu_favorito, 0);
    EXPECT_EQ(caso_meno_favorito, 1);
    EXPECT_EQ(dati_generali.passi_quote_variabili, 0);
    EXPECT_EQ(dati_generali.passo_tempo_quote, 0);
    EXPECT_EQ(dati_generali.bilanciamento_globale, 0);
    EXPECT_EQ(dati_generali.serie_valvole, 0);
    EXPECT_EQ(dati_generali.opzione_testi, 0);
    EXPECT_EQ(num_aree, 0);
    EXPECT_EQ(testi_errore[dopo], 0);
    EXPECT_EQ(rami[1].lunghezza, 7);
}

TEST_F(AnalisiTesti, FluidoESerieTubiSoloSeEsistono) {
    fila_di_rami(2);
    const auto flu = testo("FLU=999");
    testo("FLU=1");
    testo("TUBI=999");
    testo("TUBI=1");
    analizza_testi_generali();
    EXPECT_EQ(dati_generali.fluido, 1);
    EXPECT_EQ(dati_generali.serie_progetto, 1);
    EXPECT_EQ(testi_marcati[flu], 1);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "@[  1] codice fluido=999  inesistente",
                               "<FLU=1>        FLUIDO=Acqua 10°C antincendio/irrig.",
                               "@[  3] Serie tubi=999  inesistente",
                               "<TUBI=1>       Serie tubi=Rame EN 1057 R250 semiduro (barre)",
                           }));

    // a code that does not exist leaves the field as it was
    num_righe_visore = 0;
    azzera_disegno();
    testo("FLU=500");
    testo("TUBI=500");
    analizza_testi_generali();
    EXPECT_EQ(dati_generali.fluido, 1);
    EXPECT_EQ(dati_generali.serie_progetto, 1);

    // sanitary networks name the eight sanitary series
    num_righe_visore = 0;
    azzera_disegno();
    dati_generali.tipo_rete = 2;
    testo("TUBI=9");
    testo("TUBI=2");
    analizza_testi_generali();
    EXPECT_EQ(dati_generali.serie_progetto, 2);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{"@[  1] Serie tubi=  9  inesistente",
                                                     "<TUBI=2>       Serie tubi=Rame"}));
}

TEST_F(AnalisiTesti, AreeAggiunteUnaVoltaFinoAllaCapacita) {
    fila_di_rami(2);
    aree[1].tipo = 2;
    testo("RET=10,20,30,40");
    analizza_testi_generali();
    analizza_testi_generali();  // a second calculation of the same drawing
    ASSERT_EQ(num_aree, 1);
    EXPECT_EQ(aree[1].x1, 10);
    EXPECT_EQ(aree[1].y1, 20);
    EXPECT_EQ(aree[1].x2, 30);
    EXPECT_EQ(aree[1].y2, 40);
    EXPECT_EQ(aree[1].tipo, 2);  // the kind stays as it was
    EXPECT_EQ(testi_marcati[1], 0);
    EXPECT_EQ(righe(), (std::vector<std::string>{separatore, separatore}));  // no feedback

    for (const char* t : {"RET=1,1,2,2", "RET=3,3,4,4", "RET=5,5,6,6", "RET=7,7,8,8", "RET=9,9,9,9"})
        testo(t);
    num_righe_visore = 0;
    analizza_testi_generali();
    EXPECT_EQ(num_aree, 5);
    EXPECT_EQ(aree[5].x1, 7);  // the sixth area was refused, the fifth kept
    EXPECT_EQ(riscontri(), std::vector<std::string>{"@[  6] RET=9,9,9,9 ignorato: troppe aree (massimo 5)"});
}

TEST_F(AnalisiTesti, ConCentoRamiNessunaRigaPerTesto) {
    fila_di_rami(100);
    testo("TL=5");
    testo("FLU=999");
    analizza_testi_generali();
    EXPECT_EQ(rami[100].lunghezza, 5);
    // errors are still written
    EXPECT_EQ(riscontri(), std::vector<std::string>{"@[  2] codice fluido=999  inesistente"});

    num_righe_visore = 0;
    num_log_errori = 0;  // a new calculation
    num_rami = 99;
    testi_marcati[1] = testi_marcati[2] = 0;  // both consumed by the first analysis
    analizza_testi_generali();
    EXPECT_EQ(riscontri(), (std::vector<std::string>{"<TL=5>         tutti rami L=     5.000",
                                                     "@[  2] codice fluido=999  inesistente"}));
}

TEST_F(AnalisiTesti, TestiConsumatiSenzaRiga) {
    fila_di_rami(2);
    testo("PAM=350");
    const auto gia = testo("TL=5");
    testi_marcati[gia] = 1;
    testo("%commento");
    analizza_testi_generali();
    EXPECT_EQ(rami[1].lunghezza, 0);
    EXPECT_EQ(riscontri(), std::vector<std::string>{"<PAM=350>      Perdita ammissibile[Pa/m]=350.000"});
}

TEST_F(AnalisiTesti, TubazioneDeiRamiSenzaTubo) {
    fila_di_rami(3);
    rami[2].tubazione = 7;
    testo("TT=12");
    testo("TT=99999");
    analizza_testi_generali();
    EXPECT_EQ(rami[1].tubazione, 12);
    EXPECT_EQ(rami[1].diametro_fisso, 1);
    EXPECT_EQ(rami[2].tubazione, 7);
    EXPECT_EQ(rami[3].tubazione, 12);
    EXPECT_EQ(riscontri(),
              (std::vector<std::string>{"<TT=12>        Tutti i rami CODICE tubazione=    12.000",
                                        "@[  2] codice tubazione inesistente=TT=99999 !"}));
}

// A gas fluid word makes a generic drawing a low-pressure gas network and sets its fluid. Written
// with more after it ("GASOLIO", "GAS PROPANO") the kind is still made, but the fluid is not: the
// rest would be dropped and the network sized for the word's fluid, so the text is refused.
TEST_F(AnalisiTesti, GasDaParolaChiave) {
    struct caso {
        const char* testo;
        std::int16_t fluido;  // -1: left as it was
        const char* riscontro;
    };
    const std::string consiglio = " ignorato: fluido non valido (si scrive GAS, NAT, GPL o CITTA)";
    const caso casi[] = {
        {"GPL", 13, "<GPL>          fluido=GPL"},
        {"nat", 11, "<NAT>          fluido=gas naturale"},
        {"CITTA", 10, "<CITTA>        fluido=Gas di città"},
        {"GASOLIO", -1, "GASOLIO"},
        {"natur", -1, "NATUR"},
        {"GAS PROPANO", -1, "GAS PROPANO"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        num_righe_visore = 0;
        azzera_disegno();
        dati_generali.tipo_rete = codice_rete_generica;  // a generic drawing takes the texts' kind
        dati_generali.fluido = -1;
        classe_pressione_gas = 1;
        const auto n = testo(c.testo);
        decidi_tipo_rete();
        analizza_testi_generali();
        EXPECT_TRUE(rete_gas_bassa());
        EXPECT_EQ(dati_generali.fluido, c.fluido);
        EXPECT_EQ(testi_marcati[n], 1);
        const std::string riscontro =
            c.fluido < 0 ? "@[  1] " + std::string(c.riscontro) + consiglio : std::string(c.riscontro);
        EXPECT_EQ(riscontri(), std::vector<std::string>{riscontro});
    }
}

// A gas fluid named by a word the table lacks set nothing, and the GPL network was sized for the
// fluid it had: in a gas network the reader names the text ignored, with how the fluid is written,
// and keeps the fluid. A label with other words is left to the later passes.
TEST_F(AnalisiTesti, FluidoFuoriTabellaIgnoratoNelleRetiGas) {
    const std::string consiglio = " ignorato: fluido non valido (si scrive GAS, NAT, GPL o CITTA)";
    const std::pair<const char*, const char*> casi[] = {
        {"PROPANO", "@[  1] PROPANO"}, {"metano", "@[  1] METANO"},           {"CITTÀ", "@[  1] CITTÀ"},
        {"Città", "@[  1] CITTà"},     {"PROPANO G31", "@[  1] PROPANO G31"}, {"IMPIANTO A METANO", nullptr},
        {"$METANO", nullptr},          {"!PROPANO", nullptr},
    };
    for (const auto& [t, riscontro] : casi) {
        SCOPED_TRACE(t);
        un_ramo_in_rete(1);
        dati_generali.fluido = 13;
        const auto n = testo(t);
        analizza_testi_generali();
        EXPECT_EQ(dati_generali.fluido, 13);
        EXPECT_EQ(testi_marcati[n], riscontro != nullptr ? 1 : 0);
        const auto attesi = riscontro != nullptr ? std::vector<std::string>{riscontro + consiglio}
                                                 : std::vector<std::string>{};
        EXPECT_EQ(riscontri(), attesi);
    }
}

TEST_F(AnalisiTesti, BilanciamentoConSerieDetentori) {
    fila_di_rami(2);
    // heating: the series must exist; the heating settings run twice, reported once
    dati_generali.tipo_rete = 3;
    const auto falsa = testo("BIL=99");
    const auto vera = testo("BIL=1");
    testo("TMA=70");
    testo("pta=3");
    analizza_testi_generali();
    EXPECT_EQ(testi_marcati[falsa], 0);
    EXPECT_EQ(testi_marcati[vera], 1);
    EXPECT_EQ(dati_generali.serie_detentori, 1);
    EXPECT_EQ(dati_generali.bilanciamento_globale, 1);
    EXPECT_EQ(dati_generali.temperatura_mandata, 70);
    EXPECT_EQ(dati_generali.temperatura_aria, 70);
    EXPECT_EQ(dati_generali.pressione_valvola_sicurezza, 3);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "@[  1] Serie detentori= 99  inesistente",
                               "<BIL=1>        BILANCIO CON DETENTORI=Detentori diritti per radiatori",
                               "<TMA=70>         Temperatura mandata= 70.0",
                               "<PTA=3>        pressione taratura=   3.0",
                           }));

    // a series that does not exist is not kept by the global balancing either
    nuovo_progetto();
    dati_generali.tipo_rete = 3;
    for (int i = 1; i <= 4; ++i) testi_marcati[i] = 0;
    for (int i = 2; i <= 4; ++i) testi[i].svuota();
    analizza_testi_generali();
    EXPECT_EQ(dati_generali.serie_detentori, 0);
    EXPECT_EQ(dati_generali.bilanciamento_globale, 0);

    // air networks keep the number, written as the listing's real without decimals
    num_righe_visore = 0;
    azzera_disegno();
    dati_generali.tipo_rete = 10;
    testo("BIL=3");
    analizza_testi_generali();
    EXPECT_EQ(dati_generali.serie_detentori, 3);
    EXPECT_EQ(riscontri(), std::vector<std::string>{
                               "<BIL=3>        bilanciamento globale con serie detentori= 3.0E+0000"});

    // elsewhere the slot is another datum (at 1 the aqueduct's demand curve): named, not set
    nuovo_progetto();
    num_righe_visore = 0;
    azzera_disegno();
    dati_generali.tipo_rete = 20;
    testo("BIL=1");
    analizza_testi_generali();
    EXPECT_EQ(dati_generali.serie_detentori, 0);
    EXPECT_EQ(dati_generali.bilanciamento_globale, 0);
    EXPECT_EQ(riscontri(), std::vector<std::string>{
                               "@[  1] BIL=1 ignorato: bilanciamento solo in aeraulica e riscaldamento"});
}

TEST_F(AnalisiTesti, ImpostazioniDelleRetiAeraulicheSenzaConsumo) {
    fila_di_rami(2);
    dati_generali.tipo_rete = 10;
    const auto cir = testo("CIR", 50, 10);
    testo("ret", 150, 10);
    testo("CANALI=2");
    testo("CANALI=7");
    testo("MST=300");
    testo("MST=3");
    testo("OPT");
    analizza_testi_generali();
    EXPECT_EQ(rami[1].serie, 1);
    EXPECT_EQ(rami[2].serie, 2);
    EXPECT_EQ(rami[1].serie_default, 0);
    EXPECT_EQ(rami[2].serie_default, 0);  // a rectangular branch does not follow the project series
    EXPECT_EQ(dati_generali.serie_progetto, 2);
    EXPECT_EQ(dati_generali.raccordo_mandata, 3);
    EXPECT_EQ(dati_generali.ricerca_discontinuita, 1);
    EXPECT_EQ(dati_generali.ottimizzazione_selezione, 1);
    EXPECT_EQ(testi_marcati[cir], 0);
    EXPECT_EQ(riscontri(), (std::vector<std::string>{
                               "<CIR>             serie=canali circolari",
                               "<RET>             serie=canali rettangolari",
                               "<CANALI=2>     rettang Lam Zinc",
                               "@[  4] Serie tubi=  7  inesistente",
                               "@[  5] MST=300 ignorato: valore fuori dai limiti 0..255",
                               "<OPT>          OTTIMIZZAZIONE NEL PROGETTO CANALI",
                           }));
}

TEST_F(AnalisiTesti, IntestazioneEPassataSpecifica) {
    analizza_testi_generali();
    EXPECT_EQ(num_righe_visore, 0);  // no texts, no lines
    fila_di_rami(2);
    tabulato_esteso = 1;
    const auto n = testo("QQQ", 50, 10);
    const auto consumato = testo("TL=3");
    testi_ramo[n] = 9;
    testi_ramo[consumato] = 9;
    testi_marcati[consumato] = 1;
    analizza_testi_specifici();
    EXPECT_EQ(righe(), (std::vector<std::string>{separatore, "%Analisi testi specifici input grafico"}));
    EXPECT_EQ(testi_ramo[n], 0);          // no branch command bound it
    EXPECT_EQ(testi_ramo[consumato], 9);  // skipped
    num_righe_visore = 0;
    analizza_testi_generali();
    EXPECT_EQ(righe(), (std::vector<std::string>{separatore, "%Analisi testi generali input grafico"}));
}

TEST_F(AnalisiTesti, LetturaDeiValoriDopoLaChiave) {
    fila_di_rami(2);
    parametri_xyzw[1] = 4;  // X
    struct caso {
        const char* testo;
        const char* chiave;
        bool risposta;
        double valore;
    };
    const caso casi[] = {
        {"pam=350", "PAM=", true, 350},    {"PAM=350", "pam=", true, 350}, {"PAM=12 , 5", "PAM=", true, 12},
        {"PAM=0", "PAM=", false, 0},       {"PAM=-3", "PAM=", false, -3},  {"PAM=2X", "PAM=", true, 8},
        {"PAM=X", "PAM=", true, 4},        {"PAM=2.5Y", "PAM=", false, 0}, {"XPAM=3", "PAM=", false, -1},
        {"PAM=3", "", false, -1},          {"PA", "PAM=", false, -1},      {"pAm=7", "PAM=", true, 7},
        {"P\u00c0M=3", "PAM=", false, -1}, {"PAM=", "PAM=", false, 0},     {"\u00e0PAM=3", "PAM=", false, -1},
    };
    for (const auto& c : casi) {
        double v = -1;
        EXPECT_EQ(valore_parola_chiave(c.testo, c.chiave, v), c.risposta) << c.testo;
        EXPECT_EQ(v, c.valore) << c.testo;
    }

    double a = 0, b = 0, c3 = 0, d = 0;
    EXPECT_TRUE(due_valori_parola_chiave("ITER=3,60", "ITER=", a, b));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 60);
    EXPECT_FALSE(tre_valori_parola_chiave("SER=0,2,3", "SER=", a, b, c3));
    EXPECT_EQ(c3, 3);

    // the branch commands bind to the nearest branch and read an expression of a parameter
    x_testo_corrente = 150;
    y_testo_corrente = 10;
    std::int32_t ramo = 0;
    double v = 0;
    EXPECT_TRUE(valore_parola_chiave_ramo("T=2X+1", "T=", v, ramo));
    EXPECT_EQ(v, 9);
    EXPECT_EQ(ramo, 2);
    EXPECT_EQ(ramo_trovato, 2);
    EXPECT_EQ(risposta_comando, "ASSEGNO AL RAMO=  2");
    EXPECT_TRUE(valore_parola_chiave_ramo("T=0", "T=", v, ramo));  // whatever the value
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(valore_parola_chiave_ramo("K=2X", "K=", v, ramo));
    EXPECT_EQ(v, 8);
    EXPECT_FALSE(valore_parola_chiave_ramo("ST=2", "T=", v, ramo));

    x_testo_corrente = 50;
    EXPECT_TRUE(quattro_valori_parola_chiave_ramo("DIS=3,2,0.5,1", "DIS=", a, ramo, b, c3, d));
    EXPECT_EQ(ramo, 1);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c3, 0.5);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(risposta_comando, "ramo=1");
}

TEST_F(AnalisiTesti, ValoreDelRamoOltreIlCampoSegnalato) {
    fila_di_rami(2);
    testo("SV=1234567", 150, 10);
    testo_corrente = 1;
    x_testo_corrente = 150;
    y_testo_corrente = 10;
    leggi_valore_ramo(3, "SV=1234567");
    EXPECT_EQ(valore_comando, 1234567);
    EXPECT_EQ(ramo_trovato, 2);
    long long serie = -1;
    EXPECT_FALSE(valore_nel_campo(valore_comando, 0, 255, "SV=1234567", serie));
    EXPECT_EQ(serie, -1);
    EXPECT_EQ(testi_errore[1], 1);
    EXPECT_EQ(righe(),
              std::vector<std::string>{"@[  1] SV=1234567 ignorato: valore fuori dai limiti 0..255"});
    EXPECT_TRUE(valore_nel_campo(255.9, 0, 255, "GOM 255", serie));
    EXPECT_EQ(serie, 255);
    EXPECT_FALSE(valore_nel_campo(256, 0, 255, "GOM 256", serie));
    EXPECT_FALSE(valore_nel_campo(1e30, 0, 255, "SV=1E30", serie));

    leggi_valore_ramo(3, "SV=12345678901");  // the text is taken in 10 characters
    EXPECT_EQ(valore_comando, 1234567);
}

TEST_F(AnalisiTesti, UtentiDeiTestiFinoAllaCapacita) {
    fila_di_rami(2);
    testo("Q=5,2", 190, 5);
    testo_corrente = 1;
    num_utenze_testo = 0;
    double v = 0, secondo = 0;
    std::int32_t nodo = 0;
    EXPECT_TRUE(valore_parola_chiave_nodo("Q=5,2", "Q=", v, nodo, 190, 5));
    EXPECT_EQ(nodo, 3);
    EXPECT_EQ(secondo_valore_comando, 2);
    EXPECT_EQ(num_utenze_testo, 1);
    EXPECT_EQ(risposta_comando, "utenza   1  nodo=  3");
    EXPECT_FALSE(valore_parola_chiave_nodo("Q=0", "Q=", v, nodo, 190, 5));
    EXPECT_TRUE(valore_utenza_parola_chiave("IDR=3,12", "IDR=", v, nodo, secondo, 10, 5));
    EXPECT_EQ(nodo, 1);
    EXPECT_EQ(secondo, 12);
    EXPECT_EQ(risposta_comando, "utenza   2 nodo=  1");
    EXPECT_FALSE(valore_utenza_parola_chiave("IDR=0.5", "IDR=", v, nodo, secondo, 10, 5));
    double terzo = 0;
    EXPECT_TRUE(tre_valori_utenza_parola_chiave("QH=0,3,4", "QH=", v, nodo, terzo, secondo, 90, 0));
    EXPECT_EQ(terzo, 4);
    EXPECT_EQ(num_utenze_testo, 3);

    // a full work list takes no more users and says so once
    analizza_testi_generali();  // a new analysis
    num_righe_visore = 0;
    num_utenze_testo = max_utenze_testo;
    EXPECT_FALSE(valore_parola_chiave_nodo("Q=5", "Q=", v, nodo, 190, 5));
    EXPECT_FALSE(tre_valori_utenza_parola_chiave("QH=1", "QH=", v, nodo, terzo, secondo, 90, 0));
    EXPECT_EQ(num_utenze_testo, max_utenze_testo);
    EXPECT_EQ(righe(),
              std::vector<std::string>{"@[  1] utenza Q=5 ignorata: troppe utenze nei testi (massimo 5000)"});
    num_utenze_testo = 0;
}

// A node elevation is named as not used exactly where the calculation lists no node with its
// elevation: a generic or aqueduct network solved step by step with variable tank levels, or
// zone by zone, whether the zone text comes before the "@" text or after it.
TEST_F(AnalisiTesti, QuotaNodoNonUsataDoveNessunaTabellaDeiNodi) {
    struct caso {
        std::uint8_t tipo;
        bool variabili;
        const char* zona_prima;
        const char* zona_dopo;
    };
    const caso casi[] = {
        {7, true, nullptr, nullptr},
        {20, true, nullptr, nullptr},
        {7, false, ">ZO=1", nullptr},
        {7, false, nullptr, ">ZO=1"},
        {20, false, nullptr, ">ZO=2"},
    };
    const auto riscontro_quota = [] {
        for (const std::string& r : riscontri())
            if (r.starts_with("<@12>")) return r;
        return std::string();
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.tipo) + (c.variabili ? " livelli variabili" : "") +
                     (c.zona_prima ? " zona prima" : "") + (c.zona_dopo ? " zona dopo" : ""));
        un_ramo_in_rete(c.tipo);
        dati_generali.quote_variabili = c.variabili ? 1 : 0;
        if (c.zona_prima) testo(c.zona_prima);
        testo("@12", 100, 0);
        if (c.zona_dopo) testo(c.zona_dopo);
        analizza_testi_specifici();
        EXPECT_EQ(riscontro_quota(), "<@12>          quota nodo (non usato dal calcolo)");
        // the node table is not written either
        EXPECT_FALSE(rete_con_quote_nodi());
    }
    // solved in one case: the node table lists the elevation, the text has no note
    un_ramo_in_rete(20);
    dati_generali.quote_variabili = 0;
    testo("@12", 100, 0);
    analizza_testi_specifici();
    EXPECT_EQ(riscontro_quota(), "");
    EXPECT_TRUE(rete_con_quote_nodi());
}
