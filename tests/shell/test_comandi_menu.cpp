// The commands of the main menu: their guards, the numbers they accept, the recent list,
// the archive charts and the Excel offer, the mail link.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/grafaria.h"
#include "base/modello_rete.h"
#include "calc/driver/casi_calcolo.h"
#include "components/erogatori.h"
#include "components/parametri_scelta.h"
#include "components/pompe.h"
#include "components/valvole.h"
#include "components/ventilatori.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "shell/comandi_menu.h"
#include "shell/elencoprogetti.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/finestre_registrate.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// The recording interface that also records what is opened on the desktop.
class interfaccia_con_desktop : public test::interfaccia_registrata {
public:
    // Records every path handed to the desktop, in order. It returns true so that callers carry on
    // as if the desktop opened it.
    std::vector<std::string> aperti;
    bool apri_documento(const std::string& percorso) override {
        aperti.push_back(percorso);
        return true;
    }
};

// The program starts once for the whole suite. Each test then installs the recording interface and
// replaces the chart window with a hook, so commands run without real windows.
class ComandiMenu : public test::progetto_pulito<> {
protected:
    test::finestre_registrate finestre_;
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        installa_interfaccia(&ui_);
        // One entry per chart shown: true when procedura_grafico was set at the moment the window
        // was shown.
        finestre_.grafico = [this] { grafici_mostrati.push_back(procedura_grafico != nullptr); };
    }
    void TearDown() override {
        // The interface is uninstalled before the project cleanup, so nothing after this test
        // reaches ui_, a member that is destroyed with the fixture.
        installa_interfaccia(nullptr);
        progetto_pulito::TearDown();
    }
    void leggi_esempio() {
        // More than two branches are needed: the tests type branch 2 and num_rami + 1 as an
        // out-of-range value.
        ASSERT_EQ(leggi_file_rete(cartella_esempi / "esempio_cross.rete"), rete_letta);
        costruisci_rete();
        ASSERT_GT(num_rami, 2);
    }
    interfaccia_con_desktop ui_;
    std::vector<bool> grafici_mostrati;
};

// With no network the command shows its message and nothing else: exactly one interaction.
TEST_F(ComandiMenu, SchemiGraficiSenzaReteLoDice) {
    nuovo_progetto();
    comando_schemi_grafici();
    EXPECT_EQ(ui_.registro.size(), 1u);
    ASSERT_FALSE(ui_.registro.empty());
    EXPECT_EQ(ui_.registro[0].testo, "NESSUNA RETE IN MEMORIA!");
}

// "dettagli ramo": 1..num_rami gives the report; anything else typed is refused naming the box
// and its range; leaving the box does nothing.
TEST_F(ComandiMenu, DettagliRamoAccettaSoloINumeriDeiRami) {
    nuovo_progetto();
    comando_dettagli_ramo();
    EXPECT_EQ(ui_.messaggi("informazione"), std::vector<std::string>{"nessun progetto in memoria!"});

    leggi_esempio();
    const std::string oltre = std::to_string(num_rami + 1);
    const std::string intervallo = "numeri interi da 1 a " + std::to_string(num_rami);
    struct caso {
        std::optional<std::string> digitato;
        std::string errore;  // how the refusal begins, before the range; empty: none
    };
    // Each refusal begins with the box name "ramo:", then the reason, then the allowed range. An
    // empty entry is checked only for that prefix. A cancelled box (nullopt) gives no message at
    // all.
    const caso casi[] = {{oltre, "ramo:: valore " + oltre + " fuori dai limiti!"},
                         {"abc", "ramo:: valore non numerico (abc)!"},
                         {"0", "ramo:: valore 0 fuori dai limiti!"},
                         {"-2", "ramo:: valore -2 fuori dai limiti!"},
                         {"1.5", "ramo:: valore 1.5 non è un numero intero!"},
                         {"", "ramo:"},
                         {std::nullopt, ""}};
    for (const caso& c : casi) {
        SCOPED_TRACE(c.digitato.value_or("(annullato)"));
        ui_.svuota();
        ui_.testi.push_back(c.digitato);
        comando_dettagli_ramo();
        EXPECT_TRUE(ui_.messaggi("informazione").empty());
        const auto errori = ui_.messaggi("errore");
        // One error for a refused entry and none for a cancelled box. In either case no
        // information message appears.
        ASSERT_EQ(errori.size(), c.errore.empty() ? 0u : 1u);
        if (!c.errore.empty()) {
            EXPECT_EQ(errori[0].rfind(c.errore, 0), 0u) << errori[0];
            EXPECT_NE(errori[0].find(intervallo), std::string::npos) << errori[0];
        }
        // only the input box and its message: no report
        EXPECT_EQ(ui_.registro.size(), 1u + errori.size());
    }

    // a branch of the network, typed as the one rule reads it: its report, no message
    for (const char* digitato : {" 2 ", "2,0", "2e0"}) {
        // Surrounding spaces, a decimal comma and exponent notation all read as branch 2, so each
        // one produces the report.
        ui_.svuota();
        ui_.testi.push_back(std::string(digitato));
        comando_dettagli_ramo();
        EXPECT_TRUE(ui_.messaggi("informazione").empty()) << digitato;
        EXPECT_TRUE(ui_.messaggi("errore").empty()) << digitato;
        EXPECT_GT(ui_.registro.size(), 1u) << digitato;
    }
}

TEST_F(ComandiMenu, PercorsiIdrauliciFuoriIntervalloRifiutati) {
    nuovo_progetto();
    // With no paths the command only informs. With two paths, zero, values above 2, negative
    // values and words are all refused with range 1..2.
    num_percorsi = 0;
    comando_percorsi_idraulici();
    EXPECT_EQ(ui_.messaggi("informazione"), std::vector<std::string>{"nessuna rete in memoria"});

    num_percorsi = 2;
    for (const char* digitato : {"0", "3", "-1", "uno"}) {
        ui_.svuota();
        ui_.testi.push_back(std::string(digitato));
        comando_percorsi_idraulici();
        // The input box proposes "  1" each time, before anything is typed.
        EXPECT_EQ(ui_.proposta_testo, "  1");
        const auto errori = ui_.messaggi("errore");
        ASSERT_EQ(errori.size(), 1u) << digitato;
        EXPECT_EQ(errori[0].rfind("percorso=: ", 0), 0u) << errori[0];
        EXPECT_NE(errori[0].find("numeri interi da 1 a 2"), std::string::npos) << errori[0];
        EXPECT_EQ(ui_.registro.size(), 2u) << digitato;  // the box and the refusal, no check run
    }
    // Reset so that later tests see no paths.
    num_percorsi = 0;
}

// The valve and hydrant charts open only on an entry of the archive.
TEST_F(ComandiMenu, GraficiValvoleEIdrantiSoloSuUnaVoceScelta) {
    ASSERT_GT(num_valvole, 0);
    ASSERT_GT(num_idranti, 0);
    // With no choice queued nothing is chosen, and neither chart opens.
    grafico_valvole_archivio();  // nothing chosen
    grafico_idranti_archivio();
    EXPECT_TRUE(grafici_mostrati.empty());

    // Choices are used one per list shown: entry 1 for the valves, then entry 1 for the hydrants.
    // indice_scelto keeps the last chosen index.
    ui_.scelte = {1, 1};
    grafico_valvole_archivio();
    EXPECT_EQ(indice_scelto, 1);
    grafico_idranti_archivio();
    EXPECT_EQ(grafici_mostrati, (std::vector<bool>{true, true}));
}

// The archive pump is drawn alone: one pump, no group, no working points of the network;
// afterwards the group is cleared and the working points come back. Then the Excel offer.
TEST_F(ComandiMenu, GraficoPompaDaArchivioEOffertaExcel) {
    ASSERT_GT(num_pompe, 0);
    // Settings are seeded so the effects can be seen. While drawing, the group is 1 pump, the
    // connection is 0 and there are no working points. Afterwards the group and connection are 0
    // and the 2 working points are back.
    num_punti_lavoro = 2;
    numero_pompe_gruppo = 3;
    collegamento_pompe = 1;
    // The 99 values are sentinels: if the chart is never shown, all three checks below fail.
    std::uint16_t gruppo_durante = 99, punti_durante = 99;
    std::uint8_t collegamento_durante = 99;
    finestre_.grafico = [&] {
        gruppo_durante = numero_pompe_gruppo;
        punti_durante = num_punti_lavoro;
        collegamento_durante = collegamento_pompe;
    };
    ui_.scelte = {1};
    ui_.risposte_si_no = {true};
    // The Excel question is answered yes, then the save dialog is cancelled. The dialog's file
    // filter can still be checked, but no file is expected.
    ui_.testi.push_back(std::nullopt);  // the save dialog cancelled
    grafico_pompe_archivio();
    EXPECT_EQ(gruppo_durante, 1);
    EXPECT_EQ(collegamento_durante, 0);
    EXPECT_EQ(punti_durante, 0);
    EXPECT_EQ(numero_pompe_gruppo, 0);
    EXPECT_EQ(collegamento_pompe, 0);
    EXPECT_EQ(num_punti_lavoro, 2);
    EXPECT_EQ(grafico_da_archivio, 1);
    EXPECT_EQ(ui_.messaggi("domanda"), std::vector<std::string>{"scrittura dati pompa su file Excel?"});
    EXPECT_EQ(ui_.filtro_file, "file excel|*.xlsx");
    num_punti_lavoro = 0;
}

// The second argument picks the component named in the question: 2 gives ventilatore and 3 gives
// fancoil. A name typed without an extension is saved with ".xlsx" added.
TEST_F(ComandiMenu, OffertaExcelScriveUnaCartellaXlsx) {
    test::cartella_temporanea cartella;
    ASSERT_GT(num_ventilatori, 0);
    ui_.risposte_si_no = {true};
    ui_.testi.push_back((cartella.percorso() / "ventilatore").string());
    offri_dati_excel(1, 2);
    EXPECT_EQ(ui_.messaggi("domanda"), std::vector<std::string>{"scrittura dati ventilatore su file Excel?"});
    EXPECT_TRUE(fs::exists(cartella.percorso() / "ventilatore.xlsx"));

    // "no": no dialog
    ui_.svuota();
    // With the answer no, only the question is asked: one interaction and no save dialog.
    offri_dati_excel(1, 3);
    EXPECT_EQ(ui_.messaggi("domanda"), std::vector<std::string>{"scrittura dati fancoil su file Excel?"});
    EXPECT_EQ(ui_.registro.size(), 1u);
}

// ".xlsx" is added unless the name already ends with it in any letter case. ".xls" alone does not
// count, so it becomes ".xls.xlsx".
TEST(NomeFileExcel, XlsxAggiuntoSalvoCheCiSiaGia) {
    const std::pair<const char*, const char*> casi[] = {
        {"/tmp/pompa", "/tmp/pompa.xlsx"},         {"/tmp/pompa.xlsx", "/tmp/pompa.xlsx"},
        {"/tmp/pompa.XLSX", "/tmp/pompa.XLSX"},    {"/tmp/pompa.XlSx", "/tmp/pompa.XlSx"},
        {"/tmp/pompa.xls", "/tmp/pompa.xls.xlsx"}, {"x", "x.xlsx"}};
    for (const auto& [nome, atteso] : casi) EXPECT_EQ(nome_file_excel(nome), atteso) << nome;
}

TEST_F(ComandiMenu, ProgettiRecentiVuotiLoDiconoSenzaScelta) {
    test::cartella_temporanea cartella;
    const fs::path salvata = cartella_archivi_base;
    // The archive folder points to an empty temporary folder for the call only, and is restored
    // before the checks.
    cartella_archivi_base = cartella.percorso();
    comando_progetti_recenti();
    cartella_archivi_base = salvata;
    EXPECT_EQ(ui_.messaggi("avvertimento"), std::vector<std::string>{"Archivio recenti vuoto!!"});
    EXPECT_TRUE(ui_.messaggi("scelta").empty());
    // The choice kind is set to 101 even though the empty archive gives a warning and no list.
    EXPECT_EQ(tipo_scelta, 101);
}

TEST_F(ComandiMenu, ScriviAllAutorePassaIlMailtoAlDesktop) {
    scrivi_all_autore();
    ASSERT_EQ(ui_.aperti.size(), 1u);
    // The link carries the support address, a fixed subject, an empty body and an Attach field
    // holding two quote marks. It is handed to the desktop once, unchanged.
    EXPECT_EQ(ui_.aperti[0],
              "mailto:" + indirizzo_email_assistenza() + "?Subject=software idraven&Body=&Attach=\"\"");
    EXPECT_EQ(ui_.aperti[0].rfind("mailto:", 0), 0u);
}

}  // namespace
