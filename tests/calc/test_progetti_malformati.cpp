// Malformed projects through the calculation driver, as the direct run and the batch runs
// calculate them: each ends with its message box or its red line, never an exception, a
// non-finite figure, a pending stop or, after a message box, a viewer. The fixtures are
// shipped examples with one fault each.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "base/avanzamento.h"
#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "calc/calcolo_cross.h"
#include "input/disegno.h"
#include "shell/fishino.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

// The progress window as the driver drives it.
struct finestra_registrata : avanzamento_calcolo {
    std::vector<std::string> chiamate;
    void apri() override { chiamate.push_back("apri"); }
    void posiziona(int) override {}
    void chiudi() override { chiamate.push_back("chiudi"); }
};

struct caso {
    const char* file;
    const char* messaggio;            // the message box that ends it; "" none
    const char* riga;                 // the red line of the listing (direct run); "" none
    const char* riepilogo;            // the line of the batch summary; "" none
    bool messaggio_in_batch = false;  // the message box ends the batch run too
};

const char* const nessun_percorso = "@nessun percorso dagli ingressi alle utenze: calcolo non eseguito";
const char* const mandata_ripresa_unite =
    "@separare ripresa e mandata o unirle con un ramo bypass: calcolo interrotto";

const caso casi[] = {
    // no lines at all
    {"malformato_senza_linee.rete", "nessun ramo della rete!", "", "", true},
    // the inlet line and its head removed from the sanitary example
    {"malformato_senza_ingresso.rete", "", nessun_percorso, "$[  1] nessun ingresso nella rete!"},
    // the tank head removed from the looped aqueduct: the inlet takes the 25 m of the general
    // data, below every user, and none of them is served
    {"malformato_senza_ingresso_maglie.rete", "", "@utenza   1 nodo    8 Q=0.000: utenza non servita",
     "@la rete non serve tutte le utenze: 4 non servite"},
    // a line that touches nothing, beside the sanitary and the aqueduct network
    {"malformato_parte_staccata.rete", "", nessun_percorso, "$[  1] Ramo:  19 non collegato!"},
    {"malformato_parte_staccata_maglie.rete", "", nessun_percorso, "$[  1] Ramo:  13 non collegato!"},
    // the ring of the general-data example with two pipes and two users drawn apart: from a
    // junction of their own (no inlet), or from an end that becomes an inlet of its own
    {"malformato_parte_senza_ingresso.rete", "",
     "@parte di rete senza ingresso, rami 9 10: calcolo non eseguito",
     "$[  1] parte di rete senza ingresso, rami 9 10: calcolo non eseguito"},
    // (its user text at the end that becomes the inlet is named ignored first)
    {"malformato_parte_con_ingresso_proprio.rete", "",
     "@parte staccata con un suo ingresso, rami 9 10: calcolo non eseguito",
     "$[  2] parte staccata con un suo ingresso, rami 9 10: calcolo non eseguito"},
    // a user text far from its terminal node: it falls on a junction no branch ends at
    {"malformato_utenza_senza_ramo.rete", "", "@utenza   8 nodo    3 senza ramo: esclusa dal calcolo",
     "$[  1] utenza   8 nodo    3 senza ramo: esclusa dal calcolo"},
    // a length text 0 in the sanitary tree and in the radiator circuit
    {"malformato_lunghezza_zero.rete", "", "@lunghezza non definita nel ramo 2: perdite distribuite nulle",
     "$[  1] lunghezza non definita nel ramo 2"},
    {"malformato_lunghezza_zero_maglie.rete", "",
     "@lunghezza non definita nel ramo 2: perdite distribuite nulle",
     "$[  1] lunghezza non definita nel ramo 2"},
    // pump code 999 in the radiator circuit: the text is named and nothing is calculated
    // without the pump, in a direct run as in a batch one
    {"malformato_pompa_999.rete", "", "@[  2] linea    1 codice pompa inesistente: P=999",
     "$[  1] linea    1 codice pompa inesistente: P=999"},
    // the low-pressure gas example without its users: nothing to feed
    {"malformato_gas_senza_utenze.rete", "", nessun_percorso, "$[  1] Non sono state definite utenze"},
    // the office unit with return and supply joined through the fans and no bypass
    {"malformato_mandata_ripresa_unite.rete", "",
     "@ripresa e mandata unite senza ramo bypass: ramo    7 comune ai due lati",
     "$[  1] ripresa e mandata unite senza ramo bypass: ramo    7 comune ai due lati"},
};

class ProgettiMalformati : public ::testing::TestWithParam<caso> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        stop_calcolo = 0;
        installa_avanzamento_calcolo(&finestra_);
    }
    void TearDown() override {
        installa_avanzamento_calcolo(nullptr);
        libera_orologio();
        test::progetto_pulito_da_capo();
    }

    // Calculates the fixture in the given mode; the lines it stored (the listing, or the
    // batch summary).
    std::vector<std::string> calcola(std::uint8_t batch) {
        modo_batch = batch;
        tabulato_su_secondario();
        num_righe_visore = 0;
        ui_->svuota();
        finestra_.chiamate.clear();
        const auto file = std::filesystem::path(IDRAVEN_FIXTURES) / GetParam().file;
        EXPECT_NO_THROW(calcola_rete(file.string(), 1));
        return test::righe_visore_scritte();
    }

    bool viewer_aperto() {
        return std::any_of(ui_->registro.begin(), ui_->registro.end(),
                           [](const test::interazione& i) { return i.tipo == "visore"; });
    }

    // What every way out must leave, whatever the case.
    void fine_pulita(const std::vector<std::string>& righe, bool batch) {
        EXPECT_EQ(stop_calcolo, 0);
        EXPECT_EQ(animazione_abilitata, 1);
        // the progress window of a direct run is opened once and closed on the way out; a
        // batch run opens none
        const auto& f = finestra_.chiamate;
        if (batch)
            EXPECT_EQ(std::count(f.begin(), f.end(), "apri"), 0);
        else
            EXPECT_EQ(f, (std::vector<std::string>{"apri", "chiudi"}));
        static const std::regex non_finito("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)");
        for (const auto& r : righe) EXPECT_FALSE(std::regex_search(r, non_finito)) << r;
        const std::string messaggio = !batch || GetParam().messaggio_in_batch ? GetParam().messaggio : "";
        const auto info = ui_->messaggi("informazione");
        if (!messaggio.empty()) {
            EXPECT_NE(std::find(info.begin(), info.end(), messaggio), info.end());
            EXPECT_FALSE(viewer_aperto());
        }
    }

    test::ui_registrata ui_;
    finestra_registrata finestra_;
};

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

TEST_P(ProgettiMalformati, EsecuzioneDirettaFinisceConIlSuoMessaggio) {
    const auto righe = calcola(0);
    fine_pulita(righe, false);
    if (*GetParam().riga) {
        EXPECT_TRUE(contiene(righe, GetParam().riga));
    }
    if (!*GetParam().messaggio) {
        EXPECT_TRUE(viewer_aperto());
    }
    // a network that was not calculated lists no figures of one
    const bool parte_staccata = std::string_view(GetParam().riga).starts_with("@parte ");
    if (contiene(righe, nessun_percorso) || contiene(righe, mandata_ripresa_unite) || parte_staccata) {
        EXPECT_FALSE(contiene(righe, "%Dimensionamento tubazioni"));
        for (const auto& r : righe) EXPECT_FALSE(r.starts_with("%Progetto tubazioni")) << r;
        EXPECT_FALSE(contiene(righe, "%Perdite di carico rami"));
        EXPECT_FALSE(contiene(righe, "%-----------Computi-----------"));
        EXPECT_TRUE(righe.back().starts_with("[") && righe.back().find("] ") == 4)
            << "the error report ends the listing";
        for (const auto& r : righe) EXPECT_EQ(r.find("iterazione="), std::string::npos) << r;
    }
}

TEST_P(ProgettiMalformati, InModoBatchIlRiepilogoLoDice) {
    const auto righe = calcola(1);
    fine_pulita(righe, true);
    EXPECT_FALSE(viewer_aperto());
    if (*GetParam().riepilogo) {
        EXPECT_TRUE(contiene(righe, GetParam().riepilogo));
    }
    // a network refused before the iteration is not said not to converge
    const std::string_view riga = GetParam().riga;
    if (riga == nessun_percorso || riga.starts_with("@parte ")) {
        EXPECT_FALSE(contiene(righe, "@Il procedimento di calcolo iterativo non converge!"));
    }
    // and says it was not carried out, in every kind (sanitary and gas too)
    if (riga == nessun_percorso || riga.starts_with("@parte ")) {
        EXPECT_TRUE(contiene(righe, "@calcolo non eseguito: cause negli errori elencati sotto"));
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, ProgettiMalformati, ::testing::ValuesIn(casi),
                         [](const ::testing::TestParamInfo<caso>& i) {
                             std::string n = i.param.file;
                             n = n.substr(std::string("malformato_").size());
                             n = n.substr(0, n.find('.'));
                             std::erase_if(n, [](char c) { return c == '_'; });
                             return n;
                         });

}  // namespace

namespace {

// Two pipes drawn apart from the ring, with neither inlet nor user: they carry no flow, the
// ring is calculated as without them and nothing is refused.
TEST(PartiStaccate, TubiSenzaUtenzeNeIngressoNonCambianoLaRete) {
    avvio_programma(1024, 768, test::cartella_eseguibile());
    imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
    test::ui_registrata ui;
    const auto calcola = [](const char* nome) {
        nuovo_progetto();
        azzera_disegno();
        tabulato_su_secondario();
        num_righe_visore = 0;
        calcola_rete((std::filesystem::path(IDRAVEN_FIXTURES) / nome).string(), 1);
        std::vector<double> portate;
        for (int b = 1; b <= num_rami; ++b) portate.push_back(rami[b].portata);
        return portate;
    };
    const std::vector<double> anello = calcola("../../../data/esempi/esempio_cross.rete");
    const std::vector<double> con_tubi = calcola("tubi_staccati_senza_utenze.rete");
    const auto righe = test::righe_visore_scritte();
    for (const auto& r : righe) EXPECT_FALSE(r.starts_with("@parte ")) << r;
    EXPECT_EQ(calcolo_convergente, 1);
    ASSERT_EQ(anello.size(), 8u);
    ASSERT_EQ(con_tubi.size(), 10u);
    for (std::size_t b = 0; b < 8; ++b) EXPECT_NEAR(con_tubi[b], anello[b], 1e-6) << "ramo " << b + 1;
    EXPECT_EQ(con_tubi[8], 0);
    EXPECT_EQ(con_tubi[9], 0);
    libera_orologio();
    nuovo_progetto();
    azzera_disegno();
}

}  // namespace
