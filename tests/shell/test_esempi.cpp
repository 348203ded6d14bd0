// The example projects: the table of files, titles and categories with the list order, and
// every shipped example read, built and analysed as a calculation does it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/errori.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "calc/analisi_geometria.h"
#include "calc/driver/calcola_rete.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "shell/esempi.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// The category table as the list groups it, written as ranges of example numbers.
const char* const gruppi_categorie[13] = {
    "1,2,40,41",
    "4,5,34,42,45,46,81,83-88",
    "6",
    "3",
    "7-22,25,28-32,44,47,48,50,54,57,59-61,66,72-77,79,80",
    "24,78",
    "43,52",
    "27,37-39,89",
    "26",
    "90-94",
    "23,33,35,36,49,51,53,55,56,58,62-65,67-71,82",
    "95,96",
    "97,98",
};

std::vector<int> numeri_gruppo(const std::string& s) {
    std::vector<int> n;
    std::stringstream in(s);
    std::string parte;
    while (std::getline(in, parte, ',')) {
        const auto trattino = parte.find('-');
        if (trattino == std::string::npos) {
            n.push_back(std::stoi(parte));
        } else {
            for (int i = std::stoi(parte.substr(0, trattino)); i <= std::stoi(parte.substr(trattino + 1));
                 ++i)
                n.push_back(i);
        }
    }
    return n;
}

}  // namespace

TEST(TabellaEsempi, NovantottoEsempiConFileTitoloECategoria) {
    std::vector<int> categoria(num_esempi + 1, -1);
    for (int c = 0; c <= 12; ++c)
        for (int n : numeri_gruppo(gruppi_categorie[c])) {
            ASSERT_EQ(categoria[n], -1) << n;
            categoria[n] = c;
        }
    for (int n = 1; n <= num_esempi; ++n) {
        EXPECT_EQ(categoria_esempio(n), categoria[n]) << n;
        EXPECT_TRUE(file_esempi[n].str().ends_with(".rete")) << n;
        EXPECT_FALSE(titoli_esempi[n].vuoto()) << n;
    }
    EXPECT_THROW(categoria_esempio(0), errore_intervallo);
    EXPECT_THROW(categoria_esempio(99), errore_intervallo);

    EXPECT_EQ(file_esempi[1], "esempio_gas_bassa_pressione.rete");
    EXPECT_EQ(titoli_esempi[1], "gas bassa pressione gas naturale");
    EXPECT_EQ(titoli_esempi[7], "magliato più albero ");  // blanks kept
    EXPECT_EQ(file_esempi[98], "esempio_errori2.rete");
    // two entries run the same file under two titles
    EXPECT_EQ(file_esempi[49], file_esempi[70]);
    EXPECT_NE(titoli_esempi[49], titoli_esempi[70]);
    // the sprinkler example is titled as what it is
    EXPECT_EQ(file_esempi[66], "sprinkler_semplice.rete");
    EXPECT_EQ(titoli_esempi[66], "sprinkler semplice");
}

TEST(TabellaEsempi, OrdineDellaListaPerCategoria) {
    ordina_esempi();
    std::set<int> visti;
    for (int p = 1; p <= num_esempi; ++p) {
        const tposizione_esempio& e = ordine_esempi[p];
        EXPECT_TRUE(visti.insert(e.esempio).second) << "posizione " << p;
        EXPECT_EQ(e.categoria, categoria_esempio(e.esempio)) << p;
        if (p > 1) {
            const tposizione_esempio& prima = ordine_esempi[p - 1];
            EXPECT_TRUE(prima.categoria < e.categoria ||
                        (prima.categoria == e.categoria && prima.esempio < e.esempio))
                << "posizione " << p;
        }
    }
    EXPECT_EQ(visti.size(), 98u);
    EXPECT_EQ(ordine_esempi[1].esempio, 1);
    EXPECT_EQ(ordine_esempi[1].categoria, 0);
    EXPECT_EQ(ordine_esempi[5].esempio, 4);  // after the four gas examples, the radiators
    EXPECT_EQ(ordine_esempi[97].esempio, 97);
    EXPECT_EQ(ordine_esempi[98].esempio, 98);
    EXPECT_EQ(ordine_esempi[98].categoria, 12);
    // a second sort gives the same list
    const auto prima = ordine_esempi;
    ordina_esempi();
    for (int p = 1; p <= num_esempi; ++p) EXPECT_EQ(ordine_esempi[p].esempio, prima[p].esempio);
}

namespace {

// What each shipped example is: its kind after the analysis, its users, loops and inlets.
struct esempio_atteso {
    const char* file;
    int tipo;
    int utenze;
    int maglie;
    int ingressi;
    int fallite = 0;  // checks it does not pass, each named in a red line and logged
};

const esempio_atteso esempi_attesi[] = {
    {"esempio_gas_bassa_pressione.rete", 1, 6, 0, 1},
    {"esempio_gas_bassa_pressione_gpl.rete", 1, 3, 0, 1},
    {"esempio_gas_media_pressione.rete", 1, 4, 0, 1, 5},  // five branches at 11.1-12.8 m/s
    {"esempio_idro.rete", 2, 18, 0, 1},
    {"esempio_radiatori.rete", 4, 6, 0, 1},
    {"esempio_monotubo.rete", 4, 8, 0, 1},
    {"esempio_fancoil.rete", 5, 6, 0, 1},
    {"magliatopiualbero.rete", 7, 4, 1, 1},
    {"esempio_cross.rete", 7, 3, 1, 1, 1},  // users below 99 % of their flow: 90.7 %
    {"fate2.rete", 7, 5, 1, 1, 2},          // 90.8 and 90.3 %
    {"esempio_valvole.rete", 7, 3, 0, 1},
    {"esempio_acquedotti_senza.rete", 20, 4, 1, 1, 1},  // 95.2 %
    {"esempio_acquedotti.rete", 20, 4, 2, 1, 3},        // 96.4 and 93.9 %; the demand without outlet laws
    {"acquedotto3.rete", 7, 6, 1, 2},                   // tanks make a generic network
    {"irrigazione.rete", 88, 6, 0, 1},
    {"irrigatori_semplice.rete", 88, 6, 0, 1},
    {"semplice_idranti_rett.rete", 8, 5, 1, 1},
    {"sprinkler_semplice.rete", 8, 9, 0, 1, 9},  // sprinklers at 0.99-1.16 bar, minimum 2 bar
    {"esempio_mandata.rete", 10, 6, 0, 1},
    {"esempio_aspirazione.rete", 10, 4, 0, 4},  // return grilles are inlets of the duct network
    {"fognature_2.rete", 12, 12, 0, 6},         // every fixture branch starts a chain
    {"piscina_ex.rete", 77, 6, 0, 1},
    {"esempio_ariacompressa.rete", 99, 4, 1, 1},
    {"esempio_monotubo_2.rete", 4, 8, 0, 1},
    {"esempio_montanti_bilancio.rete", 4, 12, 0, 1},
    {"girivariabili.rete", 4, 10, 0, 1},
    {"esempio_bilanciamento_bm.rete", 4, 8, 0, 1},
    {"a_prova_detentori.rete", 4, 6, 0, 1},
    {"aaa_risc1.rete", 4, 9, 0, 1},
    {"aaa_risc2.rete", 4, 9, 0, 1},
    {"aaa_risc3.rete", 4, 9, 0, 1},
    {"aaa_risc4.rete", 4, 9, 0, 1},
    {"aaa_risc5.rete", 4, 9, 0, 1},
    {"aaa_risc6.rete", 4, 9, 0, 1},
    {"antincendio_1.rete", 8, 18, 3, 1, 4},  // four outlets at 1.68-1.96 bar, minimum 2 bar
    {"irrigatori_verifica.rete", 88, 6, 1, 1},
    {"esempio_antincendio_npsh.rete", 8, 4, 0, 1},
    {"idranti_tre_maglie_errato.rete", 8, 4, 3, 1},
    {"idranti_tre_maglie_cinque_erogatori.rete", 8, 5, 3, 1},
    {"brunameno.rete", 8, 8, 1, 1},
    {"esempio_piu_meno_favoriti.rete", 8, 6, 1, 1},
    {"esempio_albero_ramificato.rete", 8, 6, 0, 1},
    {"esempio_albero_ramificato_2.rete", 8, 8, 0, 1},
    {"semplice_idranti_rett_piu_favorite.rete", 8, 5, 1, 1},
    {"esempio_gas_media_pressione_gpl.rete", 1, 7, 0, 1},
    {"esempio_aeraulica.rete", 10, 8, 0, 1},
    {"esempio_misto_aria.rete", 10, 10, 0, 5},
    {"esempio_dispersioni.rete", 10, 6, 0, 1},
    {"esempio_ariacompressa2.rete", 99, 7, 1, 1},
    {"simr.rete", 77, 4, 0, 1, 1},     // branch 2 HW>70 mmH2O/m
    {"simr2.rete", 77, 6, 0, 4, 2},    // branch 2 HW>40 (suction), branch 9 HW>70
    {"simr4.rete", 77, 16, 0, 1, 1},   // branch 2 HW>70 mmH2O/m
    {"piscina_ultimo2.rete", 77, 11, 0, 1, 3},  // 98.6 and 91.3 %, branch 2 HW>70 mmH2O/m
    {"trepompe_antincendio.rete", 8, 8, 1, 3},
    {"due_pompe_parallelo.rete", 7, 6, 0, 1, 1},  // 97.7 %
    {"due_pompe_serie.rete", 7, 4, 0, 1, 1},      // 97.3 %
    {"trepompe_antincendio_1ingresso.rete", 8, 8, 3, 1},
    {"trepompe_antincendio_parallelo.rete", 8, 6, 0, 1},
    {"trepompe_antincendio_serie.rete", 8, 27, 0, 1},
    {"trepompe_antincendio_serie2.rete", 8, 4, 0, 1},
    {"pompa_multiple.rete", 7, 6, 1, 2},
    {"antincendio_verifica_tubi.rete", 8, 5, 0, 1},
    {"ACQUEDOTTO2.rete", 7, 8, 1, 1, 1},  // 97.9 %
    {"esempio_valvole_piniziale2.rete", 7, 4, 0, 1},
    {"esempio_valvole_piniziale.rete", 7, 4, 0, 1},
    {"anello_senza_uscite.rete", 7, 2, 4, 1},
    {"esempio_dc_mc_pompa.rete", 7, 5, 0, 1},
    {"esempio_quote_nodi.rete", 7, 6, 1, 1},
    {"esempio_DC_MC.rete", 7, 7, 0, 1},
    {"esempio_xyz.rete", 7, 4, 2, 1},
    {"esempio_acquedotto_senza.rete", 7, 5, 2, 1},
    {"tre_ingressi_griglia.rete", 7, 7, 6, 3},
    {"quattro_ingressi_anello.rete", 7, 4, 1, 4},
    {"cinque_serbatoi_tre_sorgenti.rete", 7, 5, 2, 3},
    {"a_valvole_prova.rete", 7, 4, 0, 1},
    {"esempio_100rami.rete", 7, 39, 6, 3},
    {"tarsovelle.rete", 7, 54, 4, 1},
    {"esempio_nuovo.rete", 7, 55, 5, 2},
    {"esempio_grande_344.rete", 7, 171, 20, 2},
    {"esempio_grande_503.rete", 7, 250, 35, 3},
    {"esempio_grande_1054.rete", 7, 506, 35, 1},
    {"anello_centrale.rete", 7, 8, 2, 1},
    {"ingressipiu.rete", 7, 4, 3, 6},
    {"esempio_anello_4maglie.rete", 7, 6, 4, 1},
    {"esempio_anello_grande.rete", 7, 7, 6, 3, 1},  // 98.8 %
    {"magliatopiualbero2.rete", 7, 5, 3, 1},
    {"maglie_collegate.rete", 7, 6, 3, 1},
    {"esempio_pettine.rete", 7, 10, 0, 1},
    {"esempio_pettine_anello.rete", 7, 7, 1, 1},
    {"griglia5x5.rete", 7, 10, 25, 1},
    {"esempio_diametri.rete", 7, 5, 2, 1},
    {"settepersettepertre.rete", 7, 24, 147, 1, 1},  // 96.7 %
    {"catena_maglie.rete", 7, 9, 4, 1, 2},           // 98.6 and 97.6 %
    {"treperdue.rete", 7, 5, 6, 1},
    {"solcatino.rete", 7, 6, 0, 1, 1},  // 97.8 %
};

// The two examples with input errors and the red lines their checks must write.
const std::pair<const char*, std::vector<std::string>> esempi_con_errori[] = {
    {"esempio_errori.rete",
     {"@[  3] codice tubazione inesistente=T=999 !",
      "@[ 17] linea    8 H=42 ignorato: nodo 4 non è un nodo di ingresso"}},
    {"esempio_errori2.rete", {"@[ 15] Serie tubi= 99  inesistente", "@[  9] codice valvola=999 inesistente"}},
};

class EsempiSpediti : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() {
        cartella_ = new test::cartella_temporanea;
        test::prepara_cartelle_programma(*cartella_, test::cartella_eseguibile());
        fs::copy(test::cartella_eseguibile() / "esempi", cartella_->percorso() / "esempi",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        test::ui_registrata ui;
        avvio_programma(1024, 768, cartella_->percorso());
    }
    static void TearDownTestSuite() {
        imposta_cartelle(test::cartella_eseguibile());
        delete cartella_;
        cartella_ = nullptr;
    }
    // a fixed clock: the drainage analysis writes the design summary with the time
    void SetUp() override {
        ui_->svuota();
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
    }
    void TearDown() override {
        libera_orologio();
        progetto_pulito::TearDown();
    }

    // Reads, builds and analyses an example as a calculation does, on a fresh project;
    // answers the listing of the analysis.
    static std::vector<std::string> analizza(const fs::path& file) {
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        num_righe_visore = 0;
        modo_batch = 0;
        EXPECT_EQ(leggi_file_rete(file), 1) << file;
        costruisci_rete();
        analizza_geometria();
        return test::righe_visore_scritte();
    }

    static test::cartella_temporanea* cartella_;
    test::ui_registrata ui_;
};

test::cartella_temporanea* EsempiSpediti::cartella_ = nullptr;

}  // namespace

// The networks of the project comparison and of the parametric study presets are examples
// of those forms, not of the examples list.
static bool file_di_confronto(const std::string& nome) {
    return nome.starts_with("confronto_") || nome.starts_with("bloccato") || nome.starts_with("parametrico_");
}

// Every file of the examples folder is an example of the table, and the extended run and
// every network kind have theirs.
TEST_F(EsempiSpediti, FileDellaCartellaNellaTabella) {
    std::set<std::string> tabella;
    for (int n = 1; n <= num_esempi; ++n) tabella.insert(file_esempi[n].str());
    std::set<std::string> presenti;
    for (const auto& f : fs::directory_iterator(cartella_esempi))
        if (f.path().extension() == ".rete" && !file_di_confronto(f.path().filename().string()))
            presenti.insert(f.path().filename().string());
    for (const auto& f : presenti) EXPECT_TRUE(tabella.count(f)) << f << " non è nella tabella";
    for (const auto& f : tabella) EXPECT_TRUE(presenti.count(f)) << f << " manca";
    for (const char* f : esempi_esecuzione_estesa) EXPECT_TRUE(presenti.count(f)) << f;
    for (const esempio_atteso& e : esempi_attesi) EXPECT_TRUE(presenti.count(e.file)) << e.file;
    for (const auto& [file, rosse] : esempi_con_errori) EXPECT_TRUE(presenti.count(file)) << file;
    EXPECT_EQ(presenti.size(), std::size(esempi_attesi) + std::size(esempi_con_errori));
    // the list of the run of all the examples names each of them once
    std::ifstream elenco(cartella_esempi / "tutti_gli_esempi.txt");
    std::set<std::string> elencati;
    for (std::string riga; std::getline(elenco, riga);) EXPECT_TRUE(elencati.insert(riga).second) << riga;
    EXPECT_EQ(elencati, presenti);
}

// Each example reads, builds and analyses with no red line and no message box, finds the
// users, loops and inlets it was drawn with, and gives the same listing a second time.
TEST_F(EsempiSpediti, LettiCostruitiEAnalizzatiSenzaErrori) {
    for (const esempio_atteso& e : esempi_attesi) {
        SCOPED_TRACE(e.file);
        ui_->svuota();
        const auto righe = analizza(cartella_esempi / e.file);
        EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});
        for (const char* tipo : {"informazione", "errore", "avvertimento"})
            EXPECT_EQ(ui_->messaggi(tipo), std::vector<std::string>{}) << tipo;
        EXPECT_EQ(stop_calcolo, 0);
        EXPECT_EQ(dati_generali.tipo_rete, e.tipo);
        EXPECT_EQ(num_utenze, e.utenze);
        EXPECT_EQ(num_maglie, e.maglie);
        EXPECT_EQ(num_ingressi, e.ingressi);
        for (std::int32_t r = 1; r <= num_rami; ++r) EXPECT_GT(rami[r].lunghezza, 0) << "ramo " << r;
        // a radiator's water flow carries its heat at the design drop (10 K unless the project
        // sets another): Q = P / (c_p rho dT), 1.163 Wh/(l K) for water
        const double salto = dati_generali.salto_termico > 0 ? dati_generali.salto_termico : 10.0;
        if (e.tipo == 4 && dati_generali.monotubo == 0)
            for (std::int32_t u = 1; u <= num_utenze; ++u) {
                EXPECT_GT(utenze[u].potenza, 0) << "utenza " << u;
                EXPECT_NEAR(utenze[u].portata_utenza, utenze[u].potenza / (1.163 * salto) / 1000,
                            0.02 * utenze[u].portata_utenza)
                    << "utenza " << u;
            }
        EXPECT_EQ(analizza(cartella_esempi / e.file), righe);
    }
}

// The two examples with errors: the checks write their red lines, and the calculation, in
// the normal and the batch mode, ends without a crash and logs the errors.
TEST_F(EsempiSpediti, EsempiConErroriSegnalati) {
    for (const auto& [file, attese] : esempi_con_errori) {
        SCOPED_TRACE(file);
        analizza(cartella_esempi / file);
        const auto rosse = test::righe_rosse_scritte();
        for (const std::string& r : attese)
            EXPECT_NE(std::find(rosse.begin(), rosse.end(), r), rosse.end()) << r;
        for (int batch = 0; batch <= 1; ++batch) {
            ui_->svuota();
            tabulato_su_secondario();
            num_righe_visore = 0;
            modo_batch = static_cast<std::uint8_t>(batch);
            calcola_rete((cartella_esempi / file).string(), 1);
            modo_batch = 0;
            EXPECT_GT(num_log_errori, 0);
            EXPECT_GT(num_righe_visore, 0);
        }
    }
}

// The examples written with the program's writer read back to the same file.
TEST_F(EsempiSpediti, RiscrittiUguali) {
    const fs::path copia = cartella_->percorso() / "copia.rete";
    std::vector<std::string> file;
    for (const esempio_atteso& e : esempi_attesi) file.push_back(e.file);
    for (const auto& [f, rosse] : esempi_con_errori) file.push_back(f);
    for (const std::string& f : file) {
        SCOPED_TRACE(f);
        nuovo_progetto();
        azzera_disegno();
        ASSERT_EQ(leggi_file_rete(cartella_esempi / f), 1);
        scrivi_file_rete(copia);
        EXPECT_EQ(cartella_->leggi("copia.rete"), cartella_->leggi("esempi/" + f));
    }
}

namespace {

bool inizia(const std::string& riga, const char* prefisso) { return riga.rfind(prefisso, 0) == 0; }

// The kinds whose calculation iterates and so closes with a convergence line.
bool iterativa(int tipo) { return tipo != 1 && tipo != 2 && tipo != 12; }

// Continuity at every junction that feeds no user: what the branches bring in, they take
// out. Sanitary and drainage flows are design flows with simultaneity, not additive.
void controlla_continuita() {
    std::vector<double> bilancio(num_nodi + 1, 0.0), portata(num_nodi + 1, 0.0);
    std::vector<int> rami_al_nodo(num_nodi + 1, 0);
    for (std::int32_t r = 1; r <= num_rami; ++r) {
        const tramo& b = rami[r];
        bilancio[b.nodo_iniz] -= b.portata;
        bilancio[b.nodo_fin] += b.portata;
        portata[b.nodo_iniz] += std::fabs(b.portata);
        portata[b.nodo_fin] += std::fabs(b.portata);
        ++rami_al_nodo[b.nodo_iniz];
        ++rami_al_nodo[b.nodo_fin];
    }
    std::set<int> con_utenza;
    for (std::int32_t u = 1; u <= num_utenze; ++u) con_utenza.insert(utenze[u].nodo);
    for (std::int32_t j = 1; j <= num_nodi; ++j) {
        if (rami_al_nodo[j] < 2 || con_utenza.count(j)) continue;
        EXPECT_NEAR(bilancio[j], 0.0, 1e-3 * std::max(1.0, portata[j])) << "nodo " << j;
    }
}

}  // namespace

// The whole calculation of each example, as the examples list runs it: no red line, no
// error logged, the closing lines of its kind with convergence where it iterates, and the
// same listing again on a second run but for its date and time.
TEST_F(EsempiSpediti, CalcolatiSenzaErrori) {
    for (const esempio_atteso& e : esempi_attesi) {
        SCOPED_TRACE(e.file);
        std::vector<std::string> righe[2];
        for (auto& r : righe) {
            ui_->svuota();
            modo_batch = 0;
            calcola_rete((cartella_esempi / e.file).string(), 1);
            r = test::righe_visore_scritte();
            for (const char* tipo : {"informazione", "errore", "avvertimento"})
                EXPECT_EQ(ui_->messaggi(tipo), std::vector<std::string>{}) << tipo;
            // the date and time of the run
            for (auto& riga : r)
                if (inizia(riga, "%Tabulato di calcolo ") || inizia(riga, "%Tempo di calcolo=") ||
                    inizia(riga, "DATA:"))
                    riga.clear();
        }
        // a failed check is named and logged, and the verdict counts it
        EXPECT_EQ(test::righe_rosse_scritte().size(), static_cast<std::size_t>(e.fallite + (e.fallite > 0)));
        EXPECT_EQ(num_log_errori, e.fallite);
        if (iterativa(e.tipo)) {
            EXPECT_EQ(
                std::find(righe[0].begin(), righe[0].end(), "%Il calcolo iterativo è OK") != righe[0].end(),
                e.fallite == 0);
        }
        ASSERT_EQ(righe[0].size(), righe[1].size());
        for (std::size_t i = 0; i < righe[0].size(); ++i) EXPECT_EQ(righe[0][i], righe[1][i]) << "riga " << i;
        if (e.tipo != 2 && e.tipo != 12) controlla_continuita();
        // tanks at variable level: what the tanks took in, the sources gave out
        for (const auto& r : righe[0]) {
            if (!inizia(r, "volume acquisito rete=")) continue;
            const auto erogato = r.find("erogato dalle sorgenti=");
            ASSERT_NE(erogato, std::string::npos) << r;
            const double acquisito = std::stod(r.substr(std::string("volume acquisito rete=").size()));
            const double sorgenti =
                std::stod(r.substr(erogato + std::string("erogato dalle sorgenti=").size()));
            EXPECT_GT(acquisito, 0) << r;
            EXPECT_NEAR(acquisito, sorgenti, 0.01) << r;
        }
    }
}

// The same in batch mode, as the run of all the examples does it: each example writes only
// its summary block, with no red line, no logged error, and convergence where it iterates;
// a drainage network too, after its sizing.
TEST_F(EsempiSpediti, CalcolatiInModoBatch) {
    for (const esempio_atteso& e : esempi_attesi) {
        SCOPED_TRACE(e.file);
        ui_->svuota();
        tabulato_su_secondario();
        num_righe_visore = 0;
        modo_batch = 1;
        calcola_rete((cartella_esempi / e.file).string(), 1);
        modo_batch = 0;
        const auto righe = test::righe_visore_scritte();
        for (const char* tipo : {"informazione", "errore", "avvertimento"})
            EXPECT_EQ(ui_->messaggi(tipo), std::vector<std::string>{}) << tipo;
        ASSERT_FALSE(righe.empty());
        EXPECT_TRUE(inizia(righe[1], "Esame della rete:[")) << righe[1];
        const auto errori =
            std::count_if(righe.begin(), righe.end(), [](const std::string& r) { return inizia(r, "$["); });
        EXPECT_EQ(errori, e.fallite);
        if (e.fallite == 0) {
            EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});
        }
        if (iterativa(e.tipo)) {
            EXPECT_EQ(std::find(righe.begin(), righe.end(), "il procedimento di calcolo iterativo=OK!") !=
                          righe.end(),
                      e.fallite == 0);
        }
    }
}

// A rectangle area drawn over a sprinkler network marks its outlets as the most favoured
// ones when the network is analysed.
TEST_F(EsempiSpediti, AreaDeiPiuFavoritiNellaAnalisi) {
    const fs::path file = cartella_esempi / "sprinkler_semplice.rete";
    nuovo_progetto();
    azzera_disegno();
    tabulato_su_secondario();
    num_righe_visore = 0;
    ASSERT_EQ(leggi_file_rete(file), 1);
    num_aree = 1;
    aree[1] = tarea{0, 0, 65000, 65000, 1};
    costruisci_rete();
    analizza_geometria();
    ASSERT_GT(num_utenze, 0);
    for (std::int32_t u = 1; u <= num_utenze; ++u) EXPECT_EQ(utenze[u].stato, 3) << "utenza " << u;
    bool riga = false;
    for (int i = 1; i <= num_righe_visore; ++i)
        riga = riga || righe_visore[i].str() == "%Esame erogatori compresi nelle aree rettangolari";
    EXPECT_TRUE(riga);
}
