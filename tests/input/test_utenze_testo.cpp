// The user examiners on a small drawing: one row of three branches whose end node is the
// terminal of one derivation; the kind of network each user command sets, the entries it
// records, unknown outlet codes, and repeated examinations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/driver/calcola_rete.h"
#include "calc/sottoreti.h"
#include "components/diffusori.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/radiatori.h"
#include "input/disegno.h"
#include "input/utenze_testo.h"
#include "support/esame_utenze.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class UtenzeTesto : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        crea_sottoreti();
        azzera_sottoreti();
        crea_erogatori();
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        tabulato_esteso = 0;
        tabulato_su_secondario();
        test::catena_di_quattro_nodi();
        num_idranti = 3;
        idranti[1].qnom = 120;
        idranti[1].k = 80;
        idranti[2].qnom = 57;
        idranti[2].k = 40;
        idranti[3].qnom = 100;  // no K factor
        num_irrigatori = 2;
        irrigatori[1].qnom = 1.5;
        irrigatori[1].aq = 2.1;
        irrigatori[1].bq = 1.9;
        irrigatori[2].qnom = 1.2;  // no law: its points could not be fitted
        num_bocchette = 1;
        bocchette[1].qnom = 250;
        radiatori_prima_ = num_radiatori;
        fancoil_prima_ = num_fancoil;
        num_radiatori = 1;
        num_fancoil = 2;
    }
    void TearDown() override {
        num_radiatori = radiatori_prima_;
        num_fancoil = fancoil_prima_;
        dati_generali.tipo_rete = 12;
        progetto_pulito::TearDown();
    }
    static std::uint16_t testo(const char* t, double x = 300, double y = 10) {
        ++num_testi;
        testi[num_testi] = t;
        testi_x[num_testi] = x;
        testi_y[num_testi] = y;
        return num_testi;
    }
    std::int32_t radiatori_prima_ = 0;
    std::int16_t fancoil_prima_ = 0;
    static void esame() { test::esamina_tutte_le_utenze(); }
    static std::vector<std::string> righe() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
};

}  // namespace

TEST_F(UtenzeTesto, UnCasoPerTipoDiRete) {
    struct caso {
        const char* testo;
        int tipo_rete;
        int tipo_utenza;
        int codice;
        int stato;
        double portata;
        double quota;
    };
    const caso casi[] = {
        {"IDR=1,2.5", 8, 10, 1, 1, 120, 2.5},  // hydrant 1: its nominal flow
        {"SPR=2,0,-", 8, 11, 2, 4, 57, 0},     // least favoured sprinkler
        {"IDR=2,1,NO", 8, 10, 2, 2, 57, 1},    // not active
        {"IDR=1,1,+FAV", 8, 10, 1, 3, 120, 1},
        {"IDR=1,1.2-", 8, 10, 1, 4, 120, 1.2},  // the state right after the value: H is 1.2, not 0
        {"QH=3,2.5NO", 7, 10, 0, 2, 3, 2.5},    // no kind of its own
        {"IRR=1,3", 88, 12, 1, 1, 1.5, 3},
        {"QP=5,20", 1, 1, 1, 1, 5, 20},  // medium-pressure gas: P is the quota
        {"UC=3", 2, 1, 1, 1, 3, 0},
        {"FCH=2", 5, 2, 2, 1, 0, 0},
        {"BO=1,0", 10, 1, 1, 1, 250, 0},       // Q 0: the diffuser's nominal flow
        {"FAM=10,4,0", 20, 20, 0, 1, 3.6, 4},  // aqueduct families: 0.36 x Q
        {"SER=2,5,0", 7, 30, 0, 1, 2, 5},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.testo);
        azzera_disegno();
        testo(c.testo);
        dati_generali.tipo_rete = codice_rete_generica;  // a generic drawing takes the texts' kind
        esame();
        EXPECT_EQ(dati_generali.tipo_rete, c.tipo_rete);
        ASSERT_EQ(num_utenze_testo, 1);
        const tutenza_testo& u = utenze_testo[1];
        EXPECT_EQ(u.nodo, 4);
        EXPECT_EQ(u.tipo_utenza, c.tipo_utenza);
        EXPECT_EQ(u.codice, c.codice);
        EXPECT_EQ(u.stato, c.stato);
        EXPECT_DOUBLE_EQ(u.portata, c.portata);
        EXPECT_DOUBLE_EQ(u.quota, c.quota);
    }

    // radiators: power, FC 1 and the default room temperature; the node's branch
    azzera_disegno();
    dati_generali.tipo_rete = codice_rete_generica;
    testo("FT=1500");
    esame();
    EXPECT_EQ(dati_generali.tipo_rete, 4);
    ASSERT_EQ(num_utenze_testo, 1);
    EXPECT_EQ(utenze_testo[1].potenza, 1500);
    EXPECT_EQ(utenze_testo[1].fattore, 1);
    EXPECT_EQ(utenze_testo[1].tamb_default, 1);
    EXPECT_EQ(utenze_testo[1].ramo, 3);

    // drainage users go straight into the users, after the earlier ones are dropped
    azzera_disegno();
    dati_generali.tipo_rete = codice_rete_generica;
    testo("US=4");
    num_utenze = 3;
    esame();
    EXPECT_EQ(dati_generali.tipo_rete, 12);
    ASSERT_EQ(num_utenze, 1);
    EXPECT_EQ(utenze[1].nodo, 4);
    EXPECT_EQ(utenze[1].portata_utenza, 4);

    // compressed air leaves the kind as it was
    azzera_disegno();
    dati_generali.tipo_rete = 99;
    dati_generali.pressione_gas = 7;
    testo("QA=30");
    esame();
    EXPECT_EQ(dati_generali.tipo_rete, 99);
    ASSERT_EQ(num_utenze_testo, 1);
    EXPECT_NEAR(utenze_testo[1].fattore, std::sqrt(0.5 / (0.0093 * 7 + 0.0091)), 1e-12);
}

// A user's level is given when its field reads as a number, 0 and below included; a missing or
// empty field gives none, whatever state closes the text.
TEST_F(UtenzeTesto, QuotaDataQuandoIlSuoCampoELetto) {
    const struct {
        const char* testo;
        bool quota_data;
    } casi[] = {
        {"IDR=1,2.5", true},   {"IDR=2,0,NO", true}, {"SPR=2,0,-", true}, {"IDR=1,-3+FAV", true},
        {"IDR=1", false},      {"IDR=1,,NO", false}, {"IDR=1NO", false},  {"QH=3,2.5NO", true},
        {"QH=3", false},       {"QH=3,,2", false},   {"FAM=10,-4,0", true}, {"SER=2,0,0", true},
        {"IRR=1,3", true},     {"IRR=1", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        azzera_disegno();
        testo(c.testo);
        dati_generali.tipo_rete = codice_rete_generica;  // a generic drawing takes the texts' kind
        esame();
        ASSERT_EQ(num_utenze_testo, 1);
        EXPECT_EQ(utenze_testo[1].quota_data, c.quota_data);
    }
}

TEST_F(UtenzeTesto, DecideLUltimoEsaminatoreCheTrovaUnComando) {
    testo("FT=1000");  // heating runs after the fire outlets
    testo("IDR=1,0", 300, -10);
    esame();
    EXPECT_EQ(dati_generali.tipo_rete, 4);
    EXPECT_EQ(num_utenze_testo, 1);  // the hydrant is a command of another network
    EXPECT_EQ(testi_ignorati[2], 1);

    azzera_disegno();
    dati_generali.tipo_rete = codice_rete_generica;
    testo("BO=1,0");  // air after sanitary
    testo("UC=2", 300, -10);
    esame();
    EXPECT_EQ(dati_generali.tipo_rete, 10);
}

TEST_F(UtenzeTesto, OgniVoceRiparteDaiValoriDiAzzeramento) {
    const auto n = testo("QP=5,20");
    esame();
    ASSERT_EQ(num_utenze_testo, 1);
    EXPECT_EQ(utenze_testo[1].quota, 20);
    // "Q=" writes neither kind, code, state nor elevation: none of the earlier entry's
    testi[n] = "Q=7";
    testi_marcati[n] = 0;
    esame();
    ASSERT_EQ(num_utenze_testo, 1);
    const tutenza_testo& u = utenze_testo[1];
    EXPECT_EQ(u.tipo_utenza, 0);
    EXPECT_EQ(u.codice, 0);
    EXPECT_EQ(u.stato, 1);
    EXPECT_EQ(u.quota, 0);
    EXPECT_EQ(u.portata, 7);
    EXPECT_EQ(u.potenza, 7);
}

TEST_F(UtenzeTesto, CodiciSconosciutiSegnalatiSenzaUtenza) {
    // the command was read, so it still decides the kind of network
    struct caso {
        const char* testo;
        const char* riga;
        int tipo_rete;
    };
    const caso casi[] = {
        {"IDR=4,0", "@[  1] IDR=4,0 ignorato: erogatore inesistente", 8},    // empty slot
        {"SPR=60,0", "@[  1] SPR=60,0 ignorato: erogatore inesistente", 8},  // above 50
        {"IRR=3,0", "@[  1] IRR=3,0 ignorato: irrigatore inesistente", 88},
        // a loaded outlet without its law would draw its flow at no loss
        {"IDR=3,0", "@[  1] IDR=3,0 ignorato: erogatore 3 senza coefficiente K", 8},
        {"IRR=2,0", "@[  1] IRR=2,0 ignorato: irrigatore 2 senza legge pressione-portata", 88},
        {"BO=0", "@[  1] BO=0 ignorato: bocchetta inesistente", 10},
        {"TIDR=9,0", "@[  1] TIDR=9,0 ignorato: erogatore inesistente", 8},
        {"TSPR=0.5,0", "@[  1] TSPR=0.5,0 ignorato: erogatore inesistente", 8},
        {"TIRR=5,0", "@[  1] TIRR=5,0 ignorato: irrigatore inesistente", 88},
        {"QT=10,7,0", "@[  1] QT=10,7,0 ignorato: erogatore inesistente", 7},  // kind unchanged
        {"VER=2,10", "@[  1] VER=2,10 ignorato: radiatore inesistente", 4},
        {"FCH=3", "@[  1] FCH=3 ignorato: fan-coil inesistente", 5},
        {"FCH=0", "@[  1] FCH=0 ignorato: fan-coil inesistente", 5},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.testo);
        azzera_disegno();
        num_righe_visore = 0;
        dati_generali.tipo_rete = 7;
        testo(c.testo);
        esame();
        EXPECT_EQ(num_utenze_testo, 0);
        EXPECT_EQ(righe(), std::vector<std::string>{c.riga});
        EXPECT_EQ(dati_generali.tipo_rete, c.tipo_rete);
    }

    // an unknown total does not empty the list that an earlier total made
    azzera_disegno();
    dati_generali.tipo_rete = codice_rete_generica;
    testo("TIDR=1,2");
    testo("TIDR=7,0");
    esame();
    ASSERT_EQ(num_utenze_testo, 1);
    EXPECT_EQ(utenze_testo[1].portata, 120);
    EXPECT_EQ(utenze_testo[1].ramo, 3);
}

TEST_F(UtenzeTesto, DueTotaliRestaSoloIlSecondo) {
    testo("TIDR=1,2");
    testo("TSPR=2,1");
    esame();
    EXPECT_EQ(dati_generali.tipo_rete, 8);
    ASSERT_EQ(num_utenze_testo, 4);  // every node of the derivation
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(utenze_testo[j].nodo, j);
        EXPECT_EQ(utenze_testo[j].tipo_utenza, 11);
        EXPECT_EQ(utenze_testo[j].portata, 57);
    }
}

TEST_F(UtenzeTesto, NessunaUtenzaAntincendioNonTogliRighe) {
    scrivi_riga_tabulato("riga precedente");
    testo("UC=2");
    esamina_utenze_antincendio();
    EXPECT_EQ(righe(), std::vector<std::string>{"riga precedente"});
}

TEST_F(UtenzeTesto, LoStessoDisegnoDueVolteDaLaStessaLista) {
    testo("FT=800,0,1.2,18", 300, -10);
    testo("QH=2,3,0", 310, 0);
    testo("QH=2,3,0", 0, 10);  // not a terminal node: dropped after its line
    auto lista = [] {
        std::vector<std::string> r;
        for (int i = 1; i <= num_utenze_testo; ++i) {
            const tutenza_testo& u = utenze_testo[i];
            r.push_back(std::to_string(u.nodo) + " " + std::to_string(u.ramo) + " " +
                        std::to_string(u.tipo_utenza) + " " + std::to_string(u.codice) + " " +
                        std::to_string(u.stato) + " " + std::to_string(u.portata) + " " +
                        std::to_string(u.potenza) + " " + std::to_string(u.fattore));
        }
        return r;
    };
    esame();
    const auto prima = lista();
    const int tipo = dati_generali.tipo_rete;
    ASSERT_EQ(prima.size(), 2u);
    for (int n = 1; n <= num_testi; ++n) testi_marcati[n] = 0;
    esame();
    EXPECT_EQ(lista(), prima);
    EXPECT_EQ(dati_generali.tipo_rete, tipo);
}

TEST_F(UtenzeTesto, GasLaClasseDiPressioneLaDecideUnaUtenzaRegistrata) {
    // 'QP=0.5,20' is ignored (Q at least 1) and leaves the medium pressure of the first text
    testo("QP=5,20");
    testo("QP=0.5,20", 300, -10);
    esame();
    EXPECT_EQ(dati_generali.tipo_rete, 1);
    EXPECT_EQ(classe_pressione_gas, 1);
    ASSERT_EQ(num_utenze_testo, 1);
    EXPECT_EQ(utenze_testo[1].portata, 5);

    // 'Q=0.5' is taken: low pressure
    azzera_disegno();
    testo("Q=0.5");
    esame();
    EXPECT_EQ(classe_pressione_gas, 0);
    ASSERT_EQ(num_utenze_testo, 1);
    EXPECT_EQ(utenze_testo[1].portata, 0.5);

    // "N=" kW: a project without a fluid is calculated with natural gas (code 11)
    const tfluido metano = fluidi[11];
    fluidi[11].pci = 36000;  // kJ/kg
    dati_generali.fluido = 0;
    azzera_disegno();
    testo("N=10");
    esame();
    ASSERT_EQ(num_utenze_testo, 1);
    EXPECT_EQ(dati_generali.fluido, 11);
    EXPECT_DOUBLE_EQ(utenze_testo[1].portata, 1.0);  // 10 kW x 3600 s/h / 36000 kJ/kg
    EXPECT_EQ(utenze_testo[1].portata_bis, 10);
    fluidi[11] = metano;
}

TEST_F(UtenzeTesto, RadiatoriPerElementiEUtenzeGenericheFuoriNodo) {
    const tradiatore salvato = archivio_radiatori[1];
    archivio_radiatori[1].e50 = 100;
    struct caso {
        const char* testo;
        int elementi;
        double potenza;
    };
    const caso casi[] = {
        {"VER=0,12", 12, 0},     // no radiator: the sections, no power
        {"VER=1,10", 10, 1000},  // 10 sections of 100 W
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.testo);
        azzera_disegno();
        testo(c.testo);
        esame();
        EXPECT_EQ(dati_generali.tipo_rete, 4);
        ASSERT_EQ(num_utenze_testo, 1);
        EXPECT_EQ(utenze_testo[1].numero_elementi, c.elementi);
        EXPECT_EQ(utenze_testo[1].elementi_da_progetto, 0);
        EXPECT_DOUBLE_EQ(utenze_testo[1].potenza, c.potenza);
    }
    archivio_radiatori[1] = salvato;

    // a generic user away from the terminal node: its red line alone (no note for a user that
    // is kept), no entry, the text left free and named ignored
    azzera_disegno();
    num_righe_visore = 0;
    dati_generali.tipo_rete = 7;
    const auto n = testo("QH=2,3,0", 0, 10);
    esame();
    EXPECT_EQ(num_utenze_testo, 0);
    EXPECT_EQ(testi_marcati[n], 0);
    EXPECT_EQ(testi_ignorati[n], 1);
    EXPECT_EQ(righe(),
              (std::vector<std::string>{"@[  1] utenza QH=2,3,0 ignorata: nodo 1 non terminale di uscita"}));
}

TEST_F(UtenzeTesto, ListaPienaSegnalataUnaVolta) {
    // 1300 derivations of 4 nodes: "TSPR=" would give 5200 sprinklers
    for (int d = 2; d <= 1300; ++d) derivazioni[d] = derivazioni[1];
    num_derivazioni = 1300;
    dati_generali.tipo_rete = 8;
    testo("TSPR=2,1");
    testo("TSPR=1,1", 300, -10);
    esame();
    EXPECT_EQ(num_utenze_testo, max_utenze_testo);
    EXPECT_EQ(utenze_testo[max_utenze_testo].nodo, 4);
    EXPECT_EQ(righe(), std::vector<std::string>{
                           "@[  1] utenza TSPR=2,1 ignorata: troppe utenze nei testi (massimo 5000)"});
}

// The heading of the generic users goes before the first user recorded: a tank in an irrigation
// network is a command of another network, its red line alone, and leaves the kind. Two generic user texts at
// one node are both recorded, each with its text, for the repeat removal to choose between.
TEST_F(UtenzeTesto, UtenzeGenericheRifiutateSenzaIntestazioneEDueNelloStessoNodo) {
    tabulato_esteso = 1;
    dati_generali.tipo_rete = 88;
    testo("SER=10,100,0", 0, 10);
    esamina_utenze_generiche();
    EXPECT_EQ(dati_generali.tipo_rete, 88);
    EXPECT_EQ(num_utenze_testo, 0);
    EXPECT_EQ(righe(), (std::vector<std::string>{
                           "@[  1] SER=10,100,0 ignorato: comando di rete generica in rete irrigatori"}));

    const char* const coppie[][2] = {
        {"FAM=35,80", "QH=3.5,50.3"},
        {"QH=2,30", "SER=10,100,0"},
    };
    for (const auto& c : coppie) {
        SCOPED_TRACE(c[1]);
        azzera_disegno();
        num_righe_visore = 0;
        dati_generali.tipo_rete = 7;
        const auto primo = testo(c[0]);
        const auto secondo = testo(c[1], 300, 20);
        esame();
        ASSERT_EQ(num_utenze_testo, 2);
        EXPECT_EQ(utenze_testo[1].nodo, 4);
        EXPECT_EQ(utenze_testo[2].nodo, 4);
        EXPECT_EQ(utenze_testo[1].testo, primo);
        EXPECT_EQ(utenze_testo[2].testo, secondo);
        EXPECT_EQ(testi_ignorati[secondo], 0);
        EXPECT_EQ(righe(), std::vector<std::string>{"%Esame utenze generico"});
    }
    tabulato_esteso = 0;
}
