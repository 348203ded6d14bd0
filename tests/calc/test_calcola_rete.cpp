// The calculation driver end to end: the shipped examples read, built, analysed and
// calculated as the program does, the ways a calculation ends early, and repeatability.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/driver/calcola_rete.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/verifiche_calcolo.h"
#include "components/fluidi.h"
#include "components/pompe_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "input/valori_comandi.h"
#include "shell/fishino.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"
#include "reti_generate.h"
#include "solutore_newton.h"

using namespace idraven;

namespace {

class CalcolaRete : public test::calcolo_orologio_fisso<::testing::Test> {
protected:

    // Calculates a file as the direct run does; the listing it leaves.
    std::vector<std::string> calcola(const std::filesystem::path& file) {
        ui_->svuota();
        calcola_rete(file.string(), 1);
        return test::righe_visore_scritte();
    }

    bool viewer_aperto() {
        return std::any_of(ui_->registro.begin(), ui_->registro.end(),
                           [](const test::interazione& i) { return i.tipo == "visore"; });
    }

    test::ui_registrata ui_;
};

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

bool inizia_con(const std::vector<std::string>& righe, const std::string& inizio) {
    return std::any_of(righe.begin(), righe.end(),
                       [&](const std::string& r) { return r.starts_with(inizio); });
}

TEST_F(CalcolaRete, FileMancanteUnMessaggioEFineSenzaTabulato) {
    for (const std::uint8_t batch : {0, 1}) {
        SCOPED_TRACE(int(batch));
        modo_batch = batch;
        ui_->svuota();
        const auto file = test::cartella_eseguibile() / "esempi" / "non_esiste.rete";
        calcola_rete(file.string(), 1);
        EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{"errore nella lettura del file"});
        // the reader names the file once (a box, or in batch runs a line of the main window)
        EXPECT_EQ(ui_->messaggi("errore"),
                  batch ? std::vector<std::string>{}
                        : std::vector<std::string>{"il file=" + file.string() + " non esiste!"});
        EXPECT_FALSE(viewer_aperto());
        EXPECT_EQ(stop_calcolo, 0);
        EXPECT_EQ(animazione_abilitata, 1);
    }
}

TEST_F(CalcolaRete, DisegnoVuotoNessunRamo) {
    azzera_disegno();
    ui_->svuota();
    calcola_rete("", 0);
    EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{"nessun ramo della rete!"});
    EXPECT_FALSE(viewer_aperto());
}

TEST_F(CalcolaRete, IntestazioneDelTabulato) {
    const auto righe = calcola(test::cartella_eseguibile() / "esempi" / "esempio_idro.rete");
    ASSERT_GE(righe.size(), 2u);
    EXPECT_EQ(righe[0], "%Tabulato di calcolo 12/12/2026 10:30:00 utente:");
    // the path whole, over the next lines where it passes 80 columns
    const std::string atteso =
        "%file=" + (test::cartella_eseguibile() / "esempi" / "esempio_idro.rete").string();
    std::string unite;
    for (std::size_t i = 1; i < righe.size() && unite.size() < atteso.size(); ++i) {
        EXPECT_LE(utf8_lunghezza(righe[i]), 80u) << righe[i];
        unite += righe[i];
    }
    EXPECT_EQ(unite, atteso);
}

// The examples the program ships: every one is calculated as the direct run does and must end
// as its kind ends, without a red line it does not intend, and again with the same listing.
struct esempio {
    const char* file;
    bool iterativo;   // the kind writes the convergence, line-count and time lines
    int fallite = 0;  // checks the example does not pass, each named in a red line
};
const esempio esempi[] = {
    {"esempio_gas_bassa_pressione.rete", false},
    {"esempio_gas_bassa_pressione_gpl.rete", false},
    // five branches at 11.1-12.8 m/s, above the 10 m/s the table marks
    {"esempio_gas_media_pressione.rete", false, 5},
    {"esempio_idro.rete", false},
    {"esempio_radiatori.rete", true},
    {"esempio_monotubo.rete", true},
    {"esempio_fancoil.rete", true},
    {"esempio_valvole.rete", true},
    // users below 99 % of the flow they ask: one at 90.7 %, two at 90.8 and 90.3 %
    {"esempio_cross.rete", true, 1},
    {"fate2.rete", true, 2},
    {"magliatopiualbero.rete", true},
    {"piscina_ex.rete", true},
    {"semplice_idranti_rett.rete", true},
    // its nine sprinklers get 0.99-1.16 bar against the project's minimum of 2 bar
    {"sprinkler_semplice.rete", true, 9},
    {"esempio_mandata.rete", true},
    {"esempio_aspirazione.rete", true},
    // one user at 95.2 %, two at 96.4 and 93.9 %
    {"esempio_acquedotti_senza.rete", true, 1},
    {"esempio_acquedotti.rete", true, 3},
    {"acquedotto3.rete", true},
    {"irrigazione.rete", true},
    {"esempio_ariacompressa.rete", true},
};

class EsempiCalcolati : public CalcolaRete, public ::testing::WithParamInterface<esempio> {};

TEST_P(EsempiCalcolati, FinisconoComeIlLoroTipoESiRipetono) {
    const auto file = test::cartella_eseguibile() / "esempi" / GetParam().file;
    const auto prima = calcola(file);
    ASSERT_GT(prima.size(), 20u);
    EXPECT_TRUE(viewer_aperto());
    const int fallite = GetParam().fallite;
    if (fallite == 0) {
        EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});
    } else {
        // each failed check named, and the verdict says how many
        EXPECT_EQ(test::righe_rosse_scritte().size(), static_cast<std::size_t>(fallite) + 1);
        EXPECT_EQ(num_log_errori, fallite);
        EXPECT_TRUE(contiene(prima, GetParam().iterativo ? "@Il calcolo converge ma " + str_intero(fallite) +
                                                               " verifiche non superate: vedi report errori"
                                                         : "@verifiche non superate: " + str_intero(fallite) +
                                                               ", vedi report errori"));
    }
    EXPECT_TRUE(contiene(prima, "%-----------Computi-----------"));
    if (GetParam().iterativo) {
        EXPECT_EQ(contiene(prima, "%Il calcolo iterativo è OK"), fallite == 0);
        EXPECT_TRUE(inizia_con(prima, "%numero linee tabulato="));
        EXPECT_TRUE(inizia_con(prima, "%Tempo di calcolo="));
    } else {
        EXPECT_FALSE(inizia_con(prima, "%Il calcolo iterativo"));
        EXPECT_FALSE(inizia_con(prima, "@Il calcolo iterativo"));
        EXPECT_FALSE(inizia_con(prima, "%numero linee tabulato="));
    }
    // the same project again, and after another one: the same listing
    EXPECT_EQ(calcola(file), prima);
    calcola(test::cartella_eseguibile() / "esempi" / "esempio_radiatori.rete");
    EXPECT_EQ(calcola(file), prima);

    // the drawing in memory calculated twice, as the editor does: the same listing
    std::vector<std::string> in_memoria[2];
    for (auto& righe : in_memoria) {
        ui_->svuota();
        calcola_rete(file.string(), 0);
        righe = test::righe_visore_scritte();
    }
    EXPECT_TRUE(contiene(in_memoria[0], "%-----------Computi-----------"));
    EXPECT_EQ(in_memoria[1], in_memoria[0]);

    // in batch mode only the summary is stored, with the verdict of the iterating kinds
    modo_batch = 1;
    tabulato_su_secondario();
    num_righe_visore = 0;
    ui_->svuota();
    calcola_rete(file.string(), 1);
    const auto riepilogo = test::righe_visore_scritte();
    EXPECT_FALSE(viewer_aperto());
    EXPECT_TRUE(inizia_con(riepilogo, "Esame della rete:["));
    EXPECT_EQ(contiene(riepilogo, "il procedimento di calcolo iterativo=OK!"),
              GetParam().iterativo && fallite == 0);
    EXPECT_EQ(inizia_con(riepilogo, "@"), fallite > 0);
    EXPECT_EQ(inizia_con(riepilogo, "$"), fallite > 0);
}

INSTANTIATE_TEST_SUITE_P(Esempi, EsempiCalcolati, ::testing::ValuesIn(esempi),
                         [](const ::testing::TestParamInfo<esempio>& i) {
                             std::string n = i.param.file;
                             n = n.substr(0, n.find('.'));
                             std::erase_if(
                                 n, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return n;
                         });

TEST_F(CalcolaRete, RetiDiScaricoSoloLeTabelleDelloScarico) {
    const auto file = test::cartella_eseguibile() / "esempi" / "fognature_2.rete";
    rami_visitati.riempi(1);  // what the walks of an earlier calculation may leave
    const auto righe = calcola(file);
    // a drainage calculation ends right after the marks are cleared: every branch's mark
    for (int r = 1; r <= max_rami; ++r) ASSERT_EQ(rami_visitati[r], 0) << r;
    EXPECT_TRUE(viewer_aperto());  // the drainage tables, without closing lines
    EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});
    EXPECT_EQ(calcola(file), righe);
    EXPECT_FALSE(contiene(righe, "%-----------Computi-----------"));
    EXPECT_FALSE(inizia_con(righe, "%Il calcolo iterativo"));
    EXPECT_FALSE(inizia_con(righe, "%numero linee tabulato="));
}

// An irrigation network whose branches have no pipe gets them sized: none is calculated
// without losses.
TEST_F(CalcolaRete, IrrigazioneSenzaTubiDimensionata) {
    const auto righe = calcola(std::string(IDRAVEN_FIXTURES) + "/irrigazione_senza_tubi.rete");
    ASSERT_EQ(num_rami, 11);
    for (int r = 1; r <= num_rami; ++r) EXPECT_GT(rami[r].tubazione, 0) << r;
    EXPECT_TRUE(contiene(righe, "%Il calcolo iterativo è OK"));
}

// More zones than the 24 result slots: nothing can be calculated, so the calculation ends
// with its red line and the error report, and the batch summary names it.
TEST_F(CalcolaRete, VenticinqueZoneFinisconoIlCalcolo) {
    for (const std::uint8_t batch : {0, 1}) {
        SCOPED_TRACE(int(batch));
        const auto file = test::cartella_eseguibile() / "esempi" / "irrigazione.rete";
        calcola(file);
        ASSERT_EQ(num_zone, 2);
        for (int z = 3; z <= 25; ++z) {
            ++num_testi;
            testi[num_testi] = ">ZO=" + std::to_string(z);
            testi_x[num_testi] = testi_x[1];
            testi_y[num_testi] = testi_y[1];
        }
        modo_batch = batch;
        tabulato_su_secondario();
        num_righe_visore = 0;
        ui_->svuota();
        calcola_rete(file.string(), 0);
        const auto righe = test::righe_visore_scritte();
        const std::string riga = "zone=25 oltre le 24 ammesse: calcolo non eseguito";
        if (batch == 0) {
            EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{"@" + riga});
            EXPECT_TRUE(viewer_aperto());
        } else {
            EXPECT_TRUE(contiene(righe, "$[  1] " + riga));
        }
        EXPECT_FALSE(contiene(righe, "%-----------Computi-----------"));
        EXPECT_FALSE(inizia_con(righe, "   zona="));
        modo_batch = 0;
    }
}

// What a calculation leaves for the pump chart and the zone views is its own: the pump's
// working point of each run of the drawing in memory (batch runs too), and no zone once the
// zone texts are gone from it.
TEST_F(CalcolaRete, PuntiDiLavoroEZonaDiOgniCalcolo) {
    calcola(test::cartella_eseguibile() / "esempi" / "esempio_radiatori.rete");
    EXPECT_EQ(num_punti_lavoro, 1);
    for (const std::uint8_t batch : {0, 1, 1}) {
        SCOPED_TRACE(int(batch));
        modo_batch = batch;
        calcola_rete("", 0);
        EXPECT_EQ(num_punti_lavoro, 1);
    }
    modo_batch = 0;
    calcola(test::cartella_eseguibile() / "esempi" / "irrigazione.rete");
    ASSERT_EQ(zona_corrente, 2);
    for (int t = 1; t <= num_testi; ++t)
        if (testi[t].str().starts_with(">ZO=")) testi[t] = "";
    calcola_rete("", 0);
    EXPECT_EQ(num_zone, 0);
    EXPECT_EQ(zona_corrente, 0);
    EXPECT_TRUE(contiene(test::righe_visore_scritte(), "%Il calcolo iterativo è OK"));
}

// A gas project whose design loss is not the sequence's 200 Pa: calculated twice as the
// editor does, the same listing, and the project keeps its loss.
TEST_F(CalcolaRete, GasDueVolteConLaPropriaPerdita) {
    for (const char* f : {"esempio_gas_bassa_pressione.rete", "esempio_gas_media_pressione.rete"}) {
        SCOPED_TRACE(f);
        calcola(test::cartella_eseguibile() / "esempi" / f);
        dati_generali.perdita_ammessa = 150;
        std::vector<std::string> righe[2];
        for (auto& r : righe) {
            ui_->svuota();
            calcola_rete("", 0);
            r = test::righe_visore_scritte();
            EXPECT_EQ(dati_generali.perdita_ammessa, 150);
        }
        EXPECT_EQ(righe[1], righe[0]);
    }
}

// Heating networks take no zones: a zone text left in a radiator drawing does not keep
// the circuit from being solved.
TEST_F(CalcolaRete, RiscaldamentoConUnaZonaCalcolato) {
    calcola(test::cartella_eseguibile() / "esempi" / "esempio_radiatori.rete");
    ++num_testi;
    testi[num_testi] = ">ZO=1";
    testi_x[num_testi] = testi_x[1];
    testi_y[num_testi] = testi_y[1];
    ui_->svuota();
    calcola_rete("", 0);
    ASSERT_EQ(num_zone, 1);
    EXPECT_TRUE(contiene(test::righe_visore_scritte(), "%Il calcolo iterativo è OK"));
    EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});
}

// The kinds' own roads through the main case: compressed air is solved again after its
// design ("Ricalcolo.."); a heating network without pumps is not iterated and ends with the
// three-line pump warning.
TEST_F(CalcolaRete, AriaCompressaRicalcolataRiscaldamentoSenzaPompe) {
    const auto aria = calcola(test::cartella_eseguibile() / "esempi" / "esempio_ariacompressa.rete");
    const auto ricalcolo = std::find(aria.begin(), aria.end(), "Ricalcolo..");
    ASSERT_NE(ricalcolo, aria.end());
    EXPECT_GE(std::count(aria.begin(), ricalcolo, "%Calcolo iterativo con metodo di Cross"), 1);
    EXPECT_EQ(std::count(ricalcolo, aria.end(), "%Calcolo iterativo con metodo di Cross"), 1);

    // the plant's height is no supply head: with it or without it the same road
    for (const double altezza : {20.0, 0.0}) {
        SCOPED_TRACE(altezza);
        calcola(test::cartella_eseguibile() / "esempi" / "esempio_radiatori.rete");
        for (int t = 1; t <= num_testi; ++t)
            if (testi[t].str() == "P=1") testi[t] = "";
        for (int i = 1; i <= num_slot_pompe; ++i) dati_generali.codici_pompe[i] = 0;
        dati_generali.pressione_alimentazione = altezza;
        ui_->svuota();
        calcola_rete("", 0);
        const auto righe = test::righe_visore_scritte();
        EXPECT_TRUE(viewer_aperto());
        EXPECT_TRUE(ui_->messaggi("informazione").empty());
        EXPECT_EQ(std::count(righe.begin(), righe.end(), "%Calcolo iterativo con metodo di Cross"), 0);
        const auto avviso = std::find(righe.begin(), righe.end(),
                                      "nel calcolo RISCALDAMENTO occorre sempre definire almeno una pompa!");
        ASSERT_NE(avviso, righe.end());
        ASSERT_TRUE(avviso != righe.begin() && avviso + 1 != righe.end());
        EXPECT_EQ(*(avviso - 1), *(avviso + 1));
        EXPECT_TRUE((avviso - 1)->starts_with("-----"));
    }
}

// An error that stops the calculation (here a gas without viscosity in the fluid archive)
// is shown: the listing with its red line and a closing red line in a direct run, the
// error in the batch summary; never a calculation that ends without a word.
TEST_F(CalcolaRete, UnErroreCheFermaIlCalcoloSiVede) {
    const auto file = test::cartella_eseguibile() / "esempi" / "esempio_gas_bassa_pressione.rete";
    const double viscosita = fluidi[11].viscosita;
    fluidi[11].viscosita = 0;
    const std::string errore = "fluido 11 senza viscosità o densità: perdite del gas non calcolabili";
    const auto righe = calcola(file);
    EXPECT_TRUE(viewer_aperto());
    EXPECT_EQ(test::righe_rosse_scritte(),
              (std::vector<std::string>{"@" + errore, "@calcolo interrotto: risultati non validi"}));
    EXPECT_FALSE(contiene(righe, "%-----------Computi-----------"));
    EXPECT_EQ(stop_calcolo, 0);

    modo_batch = 1;
    tabulato_su_secondario();
    num_righe_visore = 0;
    ui_->svuota();
    calcola_rete(file.string(), 1);
    fluidi[11].viscosita = viscosita;
    EXPECT_TRUE(contiene(test::righe_visore_scritte(), "$[  1] " + errore));
    EXPECT_TRUE(contiene(test::righe_visore_scritte(), "$[  2] calcolo interrotto: risultati non validi"));
    EXPECT_FALSE(viewer_aperto());
}

// An error before the main case (here a valve series not in the archive) ends the calculation
// there: the iteration would clear the stop and close the listing as a sound result.
TEST_F(CalcolaRete, UnErrorePrimaDelCalcoloNonVieneCancellato) {
    calcola(test::cartella_eseguibile() / "esempi" / "esempio_valvole.rete");
    ++num_testi;
    testi[num_testi] = ">SV=300";
    testi_x[num_testi] = testi_x[2];
    testi_y[num_testi] = testi_y[2];
    ui_->svuota();
    calcola_rete("", 0);
    const auto righe = test::righe_visore_scritte();
    EXPECT_TRUE(viewer_aperto());
    const auto rosse = test::righe_rosse_scritte();
    ASSERT_EQ(rosse.size(), 2u);
    EXPECT_TRUE(rosse[0].ends_with("codice serie valvole inesistente: >SV=300")) << rosse[0];
    EXPECT_EQ(rosse[1], "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito");
    EXPECT_FALSE(contiene(righe, "%Calcolo iterativo con metodo di Cross"));
    EXPECT_FALSE(inizia_con(righe, "%Il calcolo iterativo"));
    EXPECT_EQ(stop_calcolo, 0);
}

// The compressed-air design sizes at a simultaneity of 0.75 without changing the project's
// own factor, which a save would write.
TEST_F(CalcolaRete, AriaCompressaTieneIlFattoreDelProgetto) {
    const auto file = test::cartella_eseguibile() / "esempi" / "esempio_ariacompressa.rete";
    calcola(file);
    dati_generali.salto_termico = 0.5;
    ui_->svuota();
    calcola_rete(file.string(), 0);
    const auto righe = test::righe_visore_scritte();
    EXPECT_TRUE(contiene(righe, "Ricalcolo.."));
    EXPECT_DOUBLE_EQ(dati_generali.salto_termico, 0.5);
}

// Sewers have no pressure unit of their own: a calculation shows bar whatever unit the
// calculation before it used.
TEST_F(CalcolaRete, UnitaDiPressioneNonEreditata) {
    const std::string fogne = std::string(IDRAVEN_FIXTURES) + "/../../results/fixtures/tipo_fognature.rete";
    const auto prima = calcola(fogne);
    unita_pressione_corrente = 2;  // Pa, as a generic network may leave it
    EXPECT_EQ(calcola(fogne), prima);
    EXPECT_EQ(unita_pressione_corrente, 0);
}

// Batch runs store no listing line but the summary of each run.
TEST_F(CalcolaRete, InModoBatchIlRiepilogo) {
    modo_batch = 1;
    tabulato_su_secondario();
    num_righe_visore = 0;
    ui_->svuota();
    const auto file = test::cartella_eseguibile() / "esempi" / "esempio_acquedotto_senza.rete";
    calcola_rete(file.string(), 1);
    EXPECT_FALSE(viewer_aperto());
    EXPECT_EQ(modo_batch, 1);
    const auto righe = test::righe_visore_scritte();
    ASSERT_GE(righe.size(), 8u);
    EXPECT_EQ(righe[0], std::string(54, '-'));
    EXPECT_TRUE(righe[1].starts_with("Esame della rete:["));
    // the line as the listing keeps it: 80 characters at most, the path cut there
    const auto chiusa = righe[1].find("]=");
    ASSERT_NE(chiusa, std::string::npos);
    EXPECT_EQ(righe[1], utf8_sinistra(righe[1].substr(0, chiusa + 2) + file.string(), 80));
    EXPECT_TRUE(contiene(righe, "il procedimento di calcolo iterativo=OK!"));
}

// The ring of esempio_cross with its inlet head given only in the general data, in a kind
// whose form shows that head: the inlet takes it, and the flows are those of the example with
// its "H=45" text.
TEST_F(CalcolaRete, PressioneDiIngressoDaiDatiGenerali) {
    const auto leggi = [](const std::filesystem::path& file) {
        std::ifstream f(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    test::cartella_temporanea cartella;
    cartella.scrivi(
        "esempio.rete",
        "IRRIGATORI" + leggi(test::cartella_eseguibile() / "esempi" / "esempio_cross.rete").substr(8));
    cartella.scrivi(
        "generale.rete",
        "IRRIGATORI" + leggi(std::string(IDRAVEN_FIXTURES) + "/cross_pressione_generale.rete").substr(8));
    for (const std::uint8_t batch : {0, 1}) {
        SCOPED_TRACE(int(batch));
        modo_batch = batch;
        tabulato_su_secondario();
        num_righe_visore = 0;
        calcola(cartella / "esempio.rete");
        std::vector<double> attese;
        for (int b = 1; b <= num_rami; ++b) attese.push_back(rami[b].portata);
        // the same red lines too (a user the ring serves in part)
        const std::vector<std::string> rosse = test::righe_rosse_scritte();
        tabulato_su_secondario();
        num_righe_visore = 0;
        const auto righe = calcola(cartella / "generale.rete");
        EXPECT_EQ(test::righe_rosse_scritte(), rosse);
        EXPECT_DOUBLE_EQ(reti_ingresso[1].piniziale, 45);
        EXPECT_EQ(calcolo_convergente, 1);
        ASSERT_EQ(num_rami, static_cast<int>(attese.size()));
        for (int b = 1; b <= num_rami; ++b) EXPECT_NEAR(rami[b].portata, attese[b - 1], 1e-6) << "ramo " << b;
    }
}

// Neither an "H=" text nor a supply head, and no pump: the calculation is refused by name, in
// the direct run and in batch runs, and nothing is called OK.
TEST_F(CalcolaRete, IngressoSenzaPressioneRifiutato) {
    const std::string riga = "@ingresso  1 nodo    1 senza H= né P alimentazione: calcolo non eseguito";
    for (const std::uint8_t batch : {0, 1}) {
        SCOPED_TRACE(int(batch));
        modo_batch = batch;
        tabulato_su_secondario();
        num_righe_visore = 0;
        const auto righe = calcola(std::string(IDRAVEN_FIXTURES) + "/cross_senza_pressione.rete");
        if (batch == 0) {
            EXPECT_TRUE(contiene(righe, riga));
            EXPECT_TRUE(viewer_aperto());
        }
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
        EXPECT_FALSE(contiene(righe, "il procedimento di calcolo iterativo=OK!"));
        EXPECT_GT(num_log_errori, 0);
        // the error report shows its entries whole after "[nnn] " in 80 columns
        for (int i = 1; i <= num_log_errori; ++i)
            EXPECT_LE(utf8_lunghezza(log_errori[i].str()), larghezza_voce_report) << log_errori[i].str();
        EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{});
    }
}

// An inlet head is a level: at 0 m or below it is a head as any other. Users 36-38 m below
// an inlet at -4 m (and at 0 m) are calculated in the direct run as in batch runs, served,
// with the flows of the Newton solution of the same network.
TEST_F(CalcolaRete, CaricoDiIngressoNulloONegativo) {
    std::ifstream f(std::string(IDRAVEN_FIXTURES) + "/cross_utenze_alte.rete", std::ios::binary);
    const std::string alte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (const char* h : {"-4", "0"}) {
        SCOPED_TRACE(h);
        std::string testo = alte;
        const auto sostituisci = [&testo](const std::string& da, const std::string& a) {
            const auto i = testo.find(da);
            ASSERT_NE(i, std::string::npos) << da;
            testo.replace(i, da.size(), a);
        };
        sostituisci("QH=20,35", "QH=20,-40");
        sostituisci("QH=30,33", "QH=30,-42");
        sostituisci("QH=15,38", "QH=15,-38");
        sostituisci(",H=30", std::string(",H=") + h);
        test::cartella_temporanea cartella;
        cartella.scrivi("sotto.rete", testo);
        std::vector<double> portate[2];
        for (const std::uint8_t batch : {0, 1}) {
            SCOPED_TRACE(int(batch));
            modo_batch = batch;
            tabulato_su_secondario();
            num_righe_visore = 0;
            const auto righe = calcola(cartella / "sotto.rete");
            EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{});
            EXPECT_EQ(test::righe_rosse_scritte(), std::vector<std::string>{});
            EXPECT_EQ(calcolo_convergente, 1);
            if (batch == 0) {
                EXPECT_TRUE(contiene(righe, "%Il calcolo iterativo è OK"));
            }
            for (int b = 1; b <= num_rami; ++b) portate[batch].push_back(rami[b].portata);
            const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
            ASSERT_TRUE(s.convergente) << s.messaggio;
            for (int b = 1; b <= num_rami; ++b)
                EXPECT_NEAR(rami[b].portata, s.portate_rami[b],
                            std::max(0.001, 0.005 * std::fabs(s.portate_rami[b])))
                    << "ramo " << b;
            for (int u = 1; u <= num_utenze; ++u) EXPECT_GT(utenze[u].portata_utenza, 1) << "utenza " << u;
        }
        EXPECT_EQ(portate[0], portate[1]);
    }
}

// A user whose code names an empty archive entry (K = 0: the shipped archive's entry 50) has
// no outlet law: its text is refused by the check, and nothing is calculated or
// called OK.
TEST_F(CalcolaRete, UtenzaConCodiceSenzaLeggeRifiutata) {
    std::ifstream f(std::string(IDRAVEN_FIXTURES) + "/cross_utenze_alte.rete", std::ios::binary);
    const std::string alte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::string testo = alte;
    const auto i = testo.find("QH=20,35");
    ASSERT_NE(i, std::string::npos);
    testo.replace(i, 8, "QH=20,10,50");
    test::cartella_temporanea cartella;
    cartella.scrivi("codice.rete", testo);
    const auto righe = calcola(cartella / "codice.rete");
    const auto rosse = test::righe_rosse_scritte();
    ASSERT_GE(rosse.size(), 2u);
    EXPECT_TRUE(rosse[0].ends_with("codice utenza generica inesistente: QH=20,10,50")) << rosse[0];
    EXPECT_TRUE(contiene(righe, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"));
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    EXPECT_GT(num_log_errori, 0);
}

// Variable tank levels keep the users' check: a user at 300 m among the tanks of acquedotto3,
// above both inlets, gets nothing (never a backward flow) and the verdict says it is not served.
TEST_F(CalcolaRete, QuoteVariabiliUtenzaNonServitaNominata) {
    std::ifstream f(test::cartella_eseguibile() / "esempi" / "acquedotto3.rete", std::ios::binary);
    std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto i = testo.find("SER=10,128,150");
    ASSERT_NE(i, std::string::npos);
    testo.replace(i, 14, "QH=10,300");
    test::cartella_temporanea cartella;
    cartella.scrivi("alta.rete", testo);
    const auto righe = calcola(cartella / "alta.rete");
    ASSERT_EQ(dati_generali.quote_variabili, 1);
    EXPECT_EQ(utenze_non_servite, 1);
    for (int u = 1; u <= num_utenze; ++u) {
        if (utenze[u].quota == 300) {
            EXPECT_NEAR(utenze[u].portata_utenza, 0, 1e-4);
        }
    }
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    EXPECT_TRUE(
        inizia_con(righe, "@Il calcolo converge ma la rete non serve tutte le utenze (1 non servite)"));
}

// The ring of three users all set at the 30 m supply head: the run converges, each user is
// "non servita" in its red line and in its path rows (never "OK"), and no derivation table
// reports a negative flow for users that get nothing.
TEST_F(CalcolaRete, UtenzeAllaQuotaDiIngressoNellAnello) {
    std::ifstream f(std::string(IDRAVEN_FIXTURES) + "/cross_utenze_alte.rete", std::ios::binary);
    std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (const char* qh : {"QH=20,35", "QH=30,33", "QH=15,38"}) {
        const auto i = testo.find(qh);
        ASSERT_NE(i, std::string::npos) << qh;
        testo.replace(i, 8, std::string(qh, 6) + "30,1");
    }
    test::cartella_temporanea cartella;
    cartella.scrivi("pari.rete", testo);
    const auto righe = calcola(cartella / "pari.rete");
    EXPECT_EQ(calcolo_convergente, 1);
    EXPECT_EQ(utenze_non_servite, 3);
    EXPECT_TRUE(
        inizia_con(righe, "@Il calcolo converge ma la rete non serve tutte le utenze (3 non servite)"));
    int righe_non_servite = 0;
    for (const auto& r : righe) {
        EXPECT_EQ(r.find("derivazioni negative"), std::string::npos) << r;
        EXPECT_EQ(r.find("Q<0!"), std::string::npos) << r;
        if (r.find(" aperto ") == std::string::npos) continue;
        EXPECT_TRUE(r.ends_with("  non servita")) << r;
        ++righe_non_servite;
    }
    // two paths reach each user
    EXPECT_EQ(righe_non_servite, 6);
}

// Under a 40 m supply two users at 33-35 m get a fraction of their flow and one at 45 m gets
// nothing: the verdict names the user not served first, then the two failed checks (the two
// users served in part; the two paths that reach the one above the supply are that user's
// fault, not counted again).
TEST_F(CalcolaRete, VerdettoNominaOgniCausa) {
    std::ifstream f(std::string(IDRAVEN_FIXTURES) + "/cross_utenze_alte.rete", std::ios::binary);
    std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::pair<const char*, const char*> sostituzioni[] = {{"QH=20,35", "QH=20,35,1"},
                                                                {"QH=30,33", "QH=30,33,1"},
                                                                {"QH=15,38", "QH=15,45,1"},
                                                                {"testo=-30,282,H=30", "testo=-30,282,H=40"}};
    for (const auto& [da, a] : sostituzioni) {
        const auto i = testo.find(da);
        ASSERT_NE(i, std::string::npos) << da;
        testo.replace(i, std::string_view(da).size(), a);
    }
    test::cartella_temporanea cartella;
    cartella.scrivi("alto.rete", testo);
    const auto righe = calcola(cartella / "alto.rete");
    ASSERT_EQ(calcolo_convergente, 1);
    EXPECT_EQ(utenze_non_servite, 1);
    EXPECT_EQ(verifiche_fallite, 2);
    const auto v = std::find(righe.begin(), righe.end(),
                             "@Il calcolo converge ma la rete non serve tutte le utenze (1 non servite)");
    ASSERT_NE(v, righe.end());
    ASSERT_NE(v + 1, righe.end());
    EXPECT_EQ(*(v + 1), "@inoltre 2 verifiche non superate: vedi report errori");
}

// Irrigation by zones: a sprinkler of the first zone set above the supply (or 1 m above it)
// gets nothing; the zone names it and the verdict says the network does not serve it, though
// the last zone run serves all of its own.
TEST_F(CalcolaRete, IrrigatoreNonServitoInUnaZona) {
    std::ifstream f(test::cartella_eseguibile() / "esempi" / "irrigatori_semplice.rete", std::ios::binary);
    const std::string originale((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (const char* quota : {"IRR=7,60", "IRR=7,29"}) {
        SCOPED_TRACE(quota);
        std::string testo = originale;
        const auto i = testo.find("IRR=7,0");
        ASSERT_NE(i, std::string::npos);
        testo.replace(i, 7, quota);
        test::cartella_temporanea cartella;
        cartella.scrivi("zone.rete", testo);
        const auto righe = calcola(cartella / "zone.rete");
        ASSERT_GT(num_zone, 1);
        EXPECT_EQ(utenze_non_servite, 1);
        int nominate = 0;
        for (const auto& r : test::righe_rosse_scritte())
            if (r.starts_with("@zona  1: utenza") && r.ends_with(": utenza non servita")) ++nominate;
        EXPECT_EQ(nominate, 1);
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
        EXPECT_TRUE(
            inizia_con(righe, "@Il calcolo converge ma la rete non serve tutte le utenze (1 non servite)"));
    }
}

// The inlet at 30 m under users asking for 33-38 m: each user the network does not serve is
// named, and the closing verdict says so in the listing and in the batch summary.
TEST_F(CalcolaRete, UtenzeNonServiteNominate) {
    const auto righe = calcola(std::string(IDRAVEN_FIXTURES) + "/cross_utenze_alte.rete");
    int non_servite = 0;
    for (const auto& r : test::righe_rosse_scritte())
        if (r.starts_with("@utenza") && r.ends_with(": utenza non servita")) ++non_servite;
    EXPECT_GE(non_servite, 1);
    EXPECT_EQ(non_servite, utenze_non_servite);
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    EXPECT_TRUE(inizia_con(righe, "@Il calcolo converge ma la rete non serve tutte le utenze ("));

    modo_batch = 1;
    tabulato_su_secondario();
    num_righe_visore = 0;
    const auto riepilogo = calcola(std::string(IDRAVEN_FIXTURES) + "/cross_utenze_alte.rete");
    EXPECT_FALSE(contiene(riepilogo, "il procedimento di calcolo iterativo=OK!"));
    EXPECT_TRUE(inizia_con(riepilogo, "@la rete non serve tutte le utenze: "));
}

// A value no network can have, in a drawing text or in the general data, is named with its
// text and line, and nothing is calculated on it.
TEST_F(CalcolaRete, ValoriImpossibiliRifiutati) {
    std::ifstream f(test::cartella_eseguibile() / "esempi" / "esempio_cross.rete", std::ios::binary);
    const std::string originale((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    test::cartella_temporanea cartella;
    struct caso {
        std::string da, a;  // the text of the example and its replacement
        std::string rossa;  // the red line expected
    };
    const caso casi[] = {
        {"H=45", "H=1E308", "@[ 12] linea    4 valore fuori dai limiti -1000..2000: H=1E308"},
        {"H=45", "H=NAN", "@[ 12] linea    4 valore non numerico o parametro non definito: H=NAN"},
        {"H=45", "H=X", "@[ 12] linea    4 valore non numerico o parametro non definito: H=X"},
        {"QH=20,35", "QH=NAN,35", "@[  9] valore non numerico o parametro non definito: QH=NAN,35"},
        {"286,300\n", "286,1E308\n", "@[  2] linea    2 valore fuori dai limiti 0..100000: 1E308"},
        {"\n350.0\n", "\n1e308\n",
         "@dato generale perdita ammessa=1e+308 fuori dai limiti 0..100000"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.a);
        std::string testo = originale;
        const auto p = testo.find(c.da);
        ASSERT_NE(p, std::string::npos);
        testo.replace(p, c.da.size(), c.a);
        cartella.scrivi("prova.rete", testo);
        const auto righe = calcola(cartella / "prova.rete");
        EXPECT_TRUE(inizia_con(righe, c.rossa)) << testing::PrintToString(test::righe_rosse_scritte());
        EXPECT_TRUE(
            contiene(righe, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"));
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
        EXPECT_FALSE(inizia_con(righe, "%Calcolo iterativo con metodo di Cross"));
        EXPECT_GT(num_log_errori, 0);
    }
}

// Parameters set by a drawing text belong to its project: the next project, read or
// calculated, starts without them ("H=X" with no "X=" text is refused, not run at 150 m).
TEST_F(CalcolaRete, ParametriNonPassanoAlProgettoSeguente) {
    const auto esempi = test::cartella_eseguibile() / "esempi";
    calcola(esempi / "esempio_xyz.rete");
    EXPECT_GT(parametri_xyzw[1], 0);
    const auto righe = calcola(esempi / "parametrico_cross.rete");
    EXPECT_EQ(parametri_xyzw[1], 0);
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
        return r.starts_with("@[") && r.ends_with(": H=X");
    }));
    for (const auto& r : righe) EXPECT_EQ(r.find("X=150"), std::string::npos) << r;
}

// Medium-pressure gas: each reducing station draws its declared load (250 and 60 m3/h on
// its branch), and with the supply lowered from 400 to 370 kPa the station left below its
// required pressure is named, with the closing line and the error report saying so.
TEST_F(CalcolaRete, GasMediaPressioneCarichiDichiarati) {
    const auto file = test::cartella_eseguibile() / "esempi" / "esempio_gas_media_pressione.rete";
    auto righe = calcola(file);
    // its only red lines: the branches above 10 m/s
    const auto rosse = test::righe_rosse_scritte();
    ASSERT_EQ(rosse.size(), 6u);
    for (std::size_t i = 0; i + 1 < rosse.size(); ++i)
        EXPECT_NE(rosse[i].find(" m/s oltre 10 m/s ("), std::string::npos) << rosse[i];
    EXPECT_EQ(rosse.back(), "@verifiche non superate: 5, vedi report errori");
    EXPECT_NEAR(std::fabs(rami[4].portata), 250, 1e-9);
    EXPECT_NEAR(std::fabs(rami[7].portata), 60, 1e-9);
    EXPECT_TRUE(contiene(righe, "%ogni utenza riceve la propria portata alla pressione richiesta"));

    std::ifstream f(file, std::ios::binary);
    std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto p = testo.find("\n400.0\n");
    ASSERT_NE(p, std::string::npos);
    testo.replace(p, 7, "\n370.0\n");
    test::cartella_temporanea cartella;
    cartella.scrivi("gas.rete", testo);
    righe = calcola(cartella / "gas.rete");
    EXPECT_NEAR(std::fabs(rami[4].portata), 250, 1e-9);
    EXPECT_NEAR(std::fabs(rami[7].portata), 60, 1e-9);
    EXPECT_EQ(test::righe_rosse_scritte(),
              (std::vector<std::string>{"@utenza   1 nodo    5 pressione=4.479 < richiesta=4.513 bar(A)",
                                        "@ramo   1 velocità=12.6 m/s oltre 10 m/s (PE 90x8,2)",
                                        "@1 utenze sotto la pressione richiesta: la rete non le serve",
                                        "@verifiche non superate: 2, vedi report errori"}));
    EXPECT_TRUE(inizia_con(righe, "%report errori calcolo=  2"));
}

// A drawing that needs more nodes than the model holds: the build drops a line with its
// message, and the calculation is refused with a red line instead of calculating a network
// that is not the drawn one.
TEST_F(CalcolaRete, LineeOltreLaCapacitaRifiutate) {
    azzera_disegno();
    for (int i = 0; i < 2501; ++i) test::linea(20 + 40 * i, 20, 20 + 40 * i, 60);
    ui_->svuota();
    tabulato_su_secondario();
    num_righe_visore = 0;
    calcola_rete("", 0);
    EXPECT_EQ(test::righe_rosse_scritte(),
              std::vector<std::string>{
                  "@1 linea del disegno oltre la capacità di 5000 nodi e rami: calcolo non eseguito"});
    EXPECT_GT(num_log_errori, 0);
}

// The ring of esempio_cross with every length text 0: no branch has a loss, no path can be
// balanced, and the iteration runs out. Its flows are no results: the listing ends with the
// red lines that say so, and no table of branches, nodes or users follows.
TEST_F(CalcolaRete, IterazioneNonConvergenteSenzaTabelle) {
    std::ifstream f(test::cartella_eseguibile() / "esempi" / "esempio_cross.rete", std::ios::binary);
    std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (const char* da : {",286,100\n", ",286,300\n", ",150,250\n", ",-14,300\n", ",286,20\n", ",-14,20\n"})
        for (auto p = testo.find(da); p != std::string::npos; p = testo.find(da)) {
            const std::string a = std::string(da).substr(0, std::string(da).rfind(',') + 1) + "0\n";
            testo.replace(p, std::string(da).size(), a);
        }
    test::cartella_temporanea cartella;
    cartella.scrivi("zero.rete", testo);
    const auto righe = calcola(cartella / "zero.rete");
    const auto fine =
        std::find(righe.begin(), righe.end(), "@calcolo iterativo non convergente: risultati non validi");
    ASSERT_NE(fine, righe.end());
    EXPECT_EQ(*(fine + 1), "@calcolo interrotto: risultati non validi");
    EXPECT_EQ(calcolo_convergente, 0);
    EXPECT_FALSE(inizia_con(righe, "%Il calcolo iterativo"));
    for (auto r = fine; r != righe.end(); ++r) {
        EXPECT_EQ(r->find("*****"), std::string::npos) << *r;
        EXPECT_FALSE(r->starts_with("%Pressioni ai nodi")) << *r;
        EXPECT_FALSE(r->starts_with("%Calcolo perdite di carico")) << *r;
    }
}


// Whatever a calculation wrote in the path records, the project reset leaves every one of
// them as a fresh record: each shipped example (copied: the tests never write beside the
// executable) and the generated building, each calculated and followed by the reset.
TEST_F(CalcolaRete, DopoIlCalcoloIlNuovoProgettoLasciaOgniPercorsoComeNuovo) {
    test::cartella_temporanea cartella;
    std::vector<std::filesystem::path> progetti;
    for (const auto& e : std::filesystem::directory_iterator(test::cartella_eseguibile() / "esempi"))
        if (e.path().extension() == ".rete") {
            progetti.push_back(cartella / e.path().filename().string());
            std::filesystem::copy_file(e.path(), progetti.back());
        }
    ASSERT_GT(progetti.size(), 50u);
    std::sort(progetti.begin(), progetti.end());
    test::disegna_edificio(33);
    progetti.push_back(cartella / "edificio_33.rete");
    scrivi_file_rete(progetti.back());
    int con_percorsi = 0;
    for (const auto& file : progetti) {
        test::progetto_pulito_da_capo();
        calcola(file);
        con_percorsi += num_percorsi > 0;
        // only the records the calculation wrote are left for the reset to clear
        EXPECT_LE(percorsi.toccati(), num_percorsi) << file.filename();
        nuovo_progetto();
        int diversi = 0;
        for (int p = 1; p <= max_percorsi; ++p) diversi += !(std::as_const(percorsi)[p] == tpercorso{});
        EXPECT_EQ(diversi, 0) << file.filename();
    }
    EXPECT_GT(con_percorsi, 50);
}

}  // namespace

// A heating circuit whose variable-speed pump runs at a reduced speed, its flow below the
// full-speed curve's start but within the reduced-speed range: the engine's flows and heads are
// those of the test tree's own Newton solution, which reads the pump by the affinity laws.
TEST_F(CalcolaRete, PompaAGiriVariabiliComeIlSolutoreDiNewton) {
    calcola(std::string(IDRAVEN_FIXTURES) + "/pompa_giri_variabili_sotto_curva.rete");
    ASSERT_EQ(calcolo_convergente, 1);
    const std::uint8_t giri = dati_generali.velocita_pompe[1];
    ASSERT_GT(giri, 0);
    ASSERT_LT(giri, 100);
    const double q = std::fabs(rami[dati_generali.rami_pompe[1]].portata);
    ASSERT_LT(q, pompe_impianto[1].qmin);
    const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
    ASSERT_TRUE(s.convergente) << s.messaggio;
    for (int b = 1; b <= num_rami; ++b)
        EXPECT_NEAR(rami[b].portata, s.portate_rami[b],
                    std::max(0.0005, 0.005 * std::fabs(s.portate_rami[b])))
            << "ramo " << b;
}
