// The kind a drawing is calculated as comes from one decision: a drawing of a fixed kind keeps it
// whatever user text strays into it, the stray text named as a command of another network and
// counted; a generic drawing takes the kind of its user texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/driver/calcola_rete.h"
#include "input/disegno.h"
#include "support/esempi_modificati.h"

using namespace idraven;

namespace {

using test::che_contengono;
using test::sostituisci;

// The drawing in memory with every text beginning with `da` given `a` in place of `da`.
void cambia_testi(const std::string& da, const std::string& a) {
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = testi[n].str();
        if (t.starts_with(da)) testi[n] = testo_disegno(a + t.substr(da.size()));
    }
}

class TipoReteTesti : public test::calcolo_esempi {};

// One stray text of each examiner's family in a drawing of another kind. Before: the drainage
// example with a diffuser was calculated as an air network with every drainage user refused,
// the gas example with a radiator became a heating network that did not converge.
TEST_F(TipoReteTesti, TestoDiAltroTipoRifiutatoTipoInvariato) {
    struct caso {
        const char* file;
        const char* testo;
        std::uint8_t tipo;    // the kind of the drawing, kept
        const char* rossa;    // the one red line naming the text
    };
    const caso casi[] = {
        {"fognature_2.rete", "-300,100,BO=4,500", 12,
         "BO=4,500 ignorato: comando di rete aeraulica in rete fognature"},
        {"esempio_gas_bassa_pressione.rete", "0,0,FT=1200,40", 1,
         "FT=1200,40 ignorato: comando di rete riscaldamento in rete gas"},
        {"esempio_gas_bassa_pressione.rete", "0,0,FCH=1", 1, "FCH=1 ignorato: comando di rete riscaldamento"},
        {"esempio_radiatori.rete", "0,0,TIDR=1,2", 4, "TIDR=1,2 ignorato: comando di rete antincendio"},
        {"esempio_idro.rete", "0,0,IDR=1,2", 2, "IDR=1,2 ignorato: comando di rete antincendio"},
        {"antincendio_1.rete", "0,0,IRR=1,2", 8, "IRR=1,2 ignorato: comando di rete irrigatori"},
        {"irrigatori_semplice.rete", "0,0,SPR=1,2", 88, "SPR=1,2 ignorato: comando di rete antincendio"},
        {"esempio_idro.rete", "0,0,QP=5,20", 2, "QP=5,20 ignorato: comando di rete gas"},
        {"esempio_aeraulica.rete", "0,0,UC=2", 10, "UC=2 ignorato: comando di rete idrosanitaria"},
        {"esempio_radiatori.rete", "0,0,GASOLIO", 4, "GASOLIO ignorato: comando di rete gas"},
        {"esempio_gas_bassa_pressione.rete", "0,0,FAM=10,5", 1,
         "FAM=10,5 ignorato: comando di rete acquedotto"},
        {"antincendio_1.rete", "0,0,SER=1,10", 8, "SER=1,10 ignorato: comando di rete generica"},
        // a tank does not take a drainage drawing's users away
        {"fognature_2.rete", "1016,1016,SER=13,130,0", 12,
         "SER=13,130,0 ignorato: comando di rete generica in rete fognature"},
        {"esempio_acquedotti.rete", "0,0,BR=4,100", 20, "BR=4,100 ignorato: comando di rete aeraulica"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::string(c.file) + " + " + c.testo);
        calcola(esempio(c.file));
        const auto errori_propri = num_log_errori;
        const auto righe = calcola(con_testo(c.file, c.testo));
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_EQ(dati_generali.tipo_rete, c.tipo);
        EXPECT_EQ(che_contengono(rosse, c.rossa).size(), 1u) << testing::PrintToString(rosse);
        EXPECT_EQ(num_log_errori, errori_propri + 1) << testing::PrintToString(rosse);
        EXPECT_EQ(che_contengono(rosse, "calcolata come"), std::vector<std::string>{});
        EXPECT_EQ(che_contengono(rosse, "calcolo non eseguito"), std::vector<std::string>{});
        EXPECT_TRUE(che_contengono(righe, "%Il calcolo iterativo è OK").empty());
    }
}

// The users of the drawing are calculated as without the stray text: the diffuser does not
// turn the drainage users away.
TEST_F(TipoReteTesti, UtenzeDelTipoCalcolateConTestoEstraneo) {
    calcola(esempio("fognature_2.rete"));
    const std::int32_t utenze_proprie = num_utenze;
    ASSERT_GT(utenze_proprie, 0);
    calcola(con_testo("fognature_2.rete", "-300,100,BO=4,500"));
    EXPECT_EQ(num_utenze, utenze_proprie);
    EXPECT_EQ(che_contengono(test::righe_rosse_scritte(), "US="), std::vector<std::string>{});
}

// A generic drawing is calculated as the kind its user texts make, with the pressure class of
// its gas users; the one counted line names the kind.
TEST_F(TipoReteTesti, GenericoPrendeIlTipoDeiTesti) {
    struct caso {
        const char* file;
        const char* intestazione;
        std::uint8_t tipo;
        int classe_gas;  // -1 not a gas network
        const char* rossa;  // empty where the kind is of the generic family
    };
    const caso casi[] = {
        {"esempio_gas_bassa_pressione.rete", "GAS\n", 1, 0, "rete generica calcolata come gas"},
        {"esempio_gas_media_pressione.rete", "GAS\n", 1, 1, "rete generica calcolata come gas"},
        {"esempio_idro.rete", "IDRO\n", 2, -1, "rete generica calcolata come idrosanitaria"},
        {"antincendio_1.rete", "ANTINCENDIO\n", 8, -1, "rete generica calcolata come antincendio"},
        {"irrigatori_semplice.rete", "IRRIGATORI\n", 88, -1, "rete generica calcolata come irrigatori"},
        {"esempio_fancoil.rete", "FANCOIL\n", 5, -1, "rete generica calcolata come riscaldamento"},
        {"esempio_acquedotti.rete", "ACQUEDOTTI\n", 20, -1, ""},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.file);
        calcola(esempio(c.file));
        const auto errori_propri = num_log_errori;
        calcola(sostituisci(esempio(c.file), c.intestazione, "GENERICO\n"));
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_EQ(dati_generali.tipo_rete, c.tipo);
        if (c.classe_gas >= 0) {
            EXPECT_EQ(classe_pressione_gas, c.classe_gas);
        }
        EXPECT_EQ(che_contengono(rosse, "ignorato"), std::vector<std::string>{});
        const bool nominato = *c.rossa != '\0';
        if (nominato) {
            EXPECT_EQ(che_contengono(rosse, c.rossa).size(), 1u) << testing::PrintToString(rosse);
        }
        EXPECT_EQ(num_log_errori, errori_propri + (nominato ? 1 : 0)) << testing::PrintToString(rosse);
    }
}

// The kind a generic drawing's texts decided is not kept: the drawing in memory calculated again
// after its texts changed follows them. Before: the first decided kind stayed for every later
// calculation and refused the texts of the drawing's new kind.
TEST_F(TipoReteTesti, GenericoSegueITestiAdOgniCalcolo) {
    const std::string gas = sostituisci(esempio("esempio_gas_bassa_pressione.rete"), "GAS\n", "GENERICO\n");
    calcola(gas);
    ASSERT_EQ(dati_generali.tipo_rete, 1);
    const std::int32_t utenze_gas = num_utenze;
    ASSERT_GT(utenze_gas, 0);
    struct caso {
        const char* testo;    // the text added to the generic gas drawing
        const char* scritto;  // as the drawing holds it
        std::uint8_t tipo;    // the kind it makes
    };
    for (const caso c : {caso{"0,0,FT=1200,40", "FT=1200,40", 4}, caso{"-300,105,US=4.9", "US=4.9", 12}}) {
        SCOPED_TRACE(c.testo);
        calcola(con_testo_in(gas, c.testo));
        EXPECT_EQ(dati_generali.tipo_rete, c.tipo);
        cambia_testi(c.scritto, "X");
        ui_->svuota();
        calcola_rete((cartella_ / "prova.rete").string(), 0);
        EXPECT_EQ(dati_generali.tipo_rete, 1);
        EXPECT_EQ(num_utenze, utenze_gas);
        EXPECT_EQ(che_contengono(test::righe_rosse_scritte(), "comando di rete"), std::vector<std::string>{});
    }
    // a generic drainage drawing whose users become gas users
    calcola(sostituisci(esempio("fognature_2.rete"), "SCARICHI\n", "GENERICO\n"));
    EXPECT_EQ(dati_generali.tipo_rete, 12);
    cambia_testi("US=", "N=");
    ui_->svuota();
    calcola_rete((cartella_ / "prova.rete").string(), 0);
    EXPECT_EQ(dati_generali.tipo_rete, 1);
    EXPECT_EQ(che_contengono(test::righe_rosse_scritte(), "comando di rete"), std::vector<std::string>{});
}

// A generic drawing whose values are refused in the kind its texts made names that kind before the
// stop. Before: only the refused value was named, not the sanitary kind it was checked as.
TEST_F(TipoReteTesti, TipoDecisoNominatoPrimaDelRifiutoDeiValori) {
    const std::string gas = sostituisci(esempio("esempio_gas_bassa_pressione.rete"), "GAS\n", "GENERICO\n");
    calcola(con_testo_in(gas, "0,0,UC=2"));
    const auto rosse = test::righe_rosse_scritte();
    const auto tipo = std::find_if(rosse.begin(), rosse.end(), [](const std::string& r) {
        return r.find("rete generica calcolata come idrosanitaria") != std::string::npos;
    });
    const auto stop = std::find_if(rosse.begin(), rosse.end(), [](const std::string& r) {
        return r.find("calcolo non eseguito") != std::string::npos;
    });
    ASSERT_NE(stop, rosse.end()) << testing::PrintToString(rosse);
    EXPECT_LT(tipo, stop) << testing::PrintToString(rosse);
}

}  // namespace
