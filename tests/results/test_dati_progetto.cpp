// The design summary that opens the listing, the pump data block and the non-default
// assignments: the blocks of each network kind in their order, the three write-backs, the
// pump lines and data file, the unit labels and the counts of the assignments.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/livelli_serbatoi.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "input/file_rete.h"
#include "input/valori_comandi.h"
#include "results/dati_pompa.h"
#include "results/dati_progetto.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/progetto_pulito.h"
#include "support/stato_calcolo.h"

using namespace idraven;

namespace {

// Runs the listing routines against a model whose archives are loaded once per suite, then reads
// the viewer lines back and matches exact lines or runs of consecutive lines. Each test starts
// from a clean project with an empty viewer. The fixture saves the globals these tests change and
// restores them in TearDown: units, pump 12, archive folder, project file, variable parameters,
// rains and counts. Between reports a test calls tabulato_su_secondario to empty the viewer again,
// or tipo() to start over with another network kind. The helpers turn the viewer into a vector,
// find a run of lines, test prefixes and pad cells the way the pump lines do.
const std::string separatore(72, '-');
// The heading that closes each summary; with variable parameters set it appears again after a
// separator, followed by their values.
const std::string variabili = "assegnazione parametri in funzione di dati ingresso variabili";

std::vector<std::string> tabulato() {
    std::vector<std::string> v;
    for (int i = 1; i <= num_righe_visore; ++i) v.push_back(righe_visore[i].str());
    return v;
}

// Index of the first line of `attese` when they stand in the listing one after the other; -1 otherwise.
int sequenza(const std::vector<std::string>& righe, const std::vector<std::string>& attese) {
    // std::search returns the first position where the whole run matches. For righe {a,b,c} and
    // attese {b,c} the result is 1. An empty attese matches at the start and gives 0.
    const auto it = std::search(righe.begin(), righe.end(), attese.begin(), attese.end());
    return it == righe.end() ? -1 : static_cast<int>(it - righe.begin());
}

// A single-line run, so the result is that line's index, or -1 when it is absent.
int posizione(const std::vector<std::string>& righe, const std::string& riga) {
    return sequenza(righe, {riga});
}

// rfind with start 0 only tests position 0, so this is a prefix test. It is true when any line
// starts with the prefix.
bool inizia_con(const std::vector<std::string>& righe, const std::string& prefisso) {
    return std::any_of(righe.begin(), righe.end(),
                       [&](const std::string& r) { return r.rfind(prefisso, 0) == 0; });
}

// Pads on the right to n code points, then cuts to n, so the result is exactly n wide. A
// 10-character name gains 15 spaces at n = 25; a 30-character name keeps its first 25.
std::string cella(const std::string& s, std::size_t n) { return utf8_sinistra(utf8_riempi_destra(s, n), n); }

// The content of a pump curve file: name, connection, then columns 1..4 of 10 points.
std::string file_pompa(const std::vector<std::vector<std::string>>& colonne) {
    // The report reads these first two lines as the pump name and connection ("Denominazione
    // pompa=prova", "Diametro attacco   =G 1 1/4").
    std::string s = "prova\nG 1 1/4\n";
    // Each column gives exactly ten lines, and points it lacks become empty lines. So {"10"}
    // writes "10" followed by nine blank lines, and the report prints those points as blank cells.
    for (const auto& c : colonne)
        for (int p = 0; p < 10; ++p) s += (p < static_cast<int>(c.size()) ? c[p] : "") + "\n";
    return s;
}

// Tests share one loaded model. Per-test state is reset in SetUp and put back in TearDown, and the
// saved copies live in the fields below.
class DatiProgetto : public test::progetto_pulito<> {
protected:
    // Runs once for the suite, so every test reads the same archive tables; SetUp saves and clears
    // project data but never reloads these files.
    static void SetUpTestSuite() {
        alloca_modello();
        const auto c = test::cartella_eseguibile();
        leggi_serietubi(c / "archivi" / "serietubi.txt");
        leggi_tubazioni(c / "archivi" / "tubazioni_nuovo.txt");
        leggi_pompe(c / "archivi" / "pompe.txt");
        leggi_fluidi(c / "archivi" / "fluidi.txt");
        leggi_valvole_serie(c / "archivi" / "valvole_serie.txt");
        leggi_detentori_serie(c / "archivi" / "detentori_serie.txt");
        leggi_uni806(c / "sistema" / "uni806.txt");
        leggi_wcanali(c / "sistema" / "wcanali.txt");
    }
    // Saves the globals first, so TearDown restores what was there before the test. Only then does
    // it clear the project and empty the viewer, so every report in a test is read on its own.
    void SetUp() override {
        // Paired with ripristina in TearDown.
        archivi_.salva();
        unita_ = unita_gruppi;
        // The pump data test writes pump 12's head coefficients, so the whole record is kept.
        pompa12_ = pompe[12];
        cartella_ = cartella_archivi;
        file_ = file_progetto;
        test::progetto_pulito_da_capo();
        // With no project file the header has no "File :" or file date lines.
        file_progetto.clear();
        // The arrays are used from index 1 to 4. With all zero, the summary ends with a single
        // variabili line.
        for (int i = 1; i <= 4; ++i) parametri_xyzw[i] = parametri_abcd[i] = 0;
        // Zeroing the table count makes the pump block's index entry number 1.
        num_tabelle = 0;
        modo_batch = 0;
        stop_calcolo = 0;
        // Last step, so each test begins with an empty viewer.
        tabulato_su_secondario();
    }
    // Undoes SetUp's saves, and also clears the rains and the branch and user counts that the
    // tests fill.
    void TearDown() override {
        archivi_.ripristina();
        unita_gruppi = unita_;
        pompe[12] = pompa12_;
        cartella_archivi = cartella_;
        file_progetto = file_;
        for (int i = 1; i <= 4; ++i) parametri_xyzw[i] = parametri_abcd[i] = 0;
        // Assigning a default-constructed vector clears every rain, including entry 2 that the gas
        // and sewer cases set.
        piogge = vettore<tpioggia, 100>{};
        num_rami = 0;
        num_utenze = 0;
    }
    // Restarts the project mid-test; the earlier values are cleared too (the steps field goes from
    // 5 back to 0 in the aqueduct test). The kind is set after SetUp so the reset leaves it in
    // place.
    void tipo(std::uint8_t t) {
        SetUp();
        dati_generali.tipo_rete = t;
    }
    // Copies taken in SetUp and written back in TearDown.
    test::archivi_calcolo archivi_;
    vettore<std::uint8_t, numero_gruppi_unita> unita_;
    tpompa pompa12_;
    std::filesystem::path cartella_;
    std::string file_;
};

// --- The header -----------------------------------------------------------------------------

TEST_F(DatiProgetto, IntestazioneConESenzaNomeDelFile) {
    // Unit group 4 set to 3 makes the pressure line read "bar".
    dati_generali.tipo_rete = 7;
    unita_gruppi[4] = 3;  // bar
    // The file is empty here, so the header stops at the units line.
    report_parametri_progetto(0);
    auto r = tabulato();
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(r[0], separatore);
    EXPECT_EQ(r[1], "%Dati generali");
    // The date changes between runs, so only its prefix is checked.
    EXPECT_EQ(r[2].rfind("DATA:", 0), 0u);
    EXPECT_EQ(r[3], "Tipo progetto:" + nome_esteso_tipo_rete(7));
    EXPECT_EQ(r[4], "unità di misura delle pressioni:bar");
    EXPECT_FALSE(inizia_con(r, "File :"));
    EXPECT_FALSE(inizia_con(r, "data e dimensione file="));

    test::cartella_temporanea cartella;
    // A 12-byte file, so the size field reads "dimensione=     12".
    cartella.scrivi("rete1.rete", "123456789012");
    file_progetto = (cartella / "rete1.rete").string();
    std::string data;
    // Builds the date and size text the report is expected to print.
    testo_data_file(cartella / "rete1.rete", data);
    // Empties the viewer so the second report is read alone.
    tabulato_su_secondario();
    report_parametri_progetto(1);  // from the main window: the same lines
    r = tabulato();
    // the path whole, on the next lines where it passes 80 columns
    std::string unite;
    // The lines are joined so the check does not depend on where a long path wraps; each line must
    // still stay within 80 code points.
    for (const std::string& riga : r) {
        EXPECT_LE(utf8_lunghezza(riga), 80u) << riga;
        unite += riga;
    }
    // In the joined text the file lines sit right after the type line and before the units line,
    // so nothing else comes between them.
    EXPECT_NE(unite.find("Tipo progetto:" + nome_esteso_tipo_rete(7) + "File :" + file_progetto +
                         "data e dimensione file=" + data + " bytesunità di misura delle pressioni:bar"),
              std::string::npos)
        << unite;
    EXPECT_NE(data.find("dimensione=     12"), std::string::npos);
}

// --- Per-kind blocks --------------------------------------------------------------------------

TEST_F(DatiProgetto, IdrosanitariaSerieUni806NumerataSenzaUnitaNeAssegnazioni) {
    // Kind 2 prints no pressure units line and lists no assignments.
    dati_generali.tipo_rete = 2;
    dati_generali.serie_progetto = 9;  // outside 1..8
    report_parametri_progetto(0);
    const auto r = tabulato();
    // No units line: the run below starts at index 3, right after the separator, heading and date.
    EXPECT_FALSE(inizia_con(r, "unità di misura delle pressioni:"));
    // The series line prints the stored 9 but names series 1 of the UNI 806 table.
    EXPECT_EQ(sequenza(r, {"Tipo progetto:" + nome_esteso_tipo_rete(2), "CALCOLO secondo norma UNI 806",
                           "diametri dalle unità di carico: le pressioni alle utenze non sono verificate",
                           "Serie tubi di default nel progetto: 9:" + nomi_serie_uni806[1].str(), variabili}),
              3);
    EXPECT_EQ(nomi_serie_uni806[1], "Acciaio zincato");
    EXPECT_EQ(dati_generali.serie_progetto, 1);  // written back

    // a series in range is kept and named
    dati_generali.serie_progetto = 4;
    tabulato_su_secondario();
    report_parametri_progetto(0);
    // A series in range 1..8 is printed with its own number and name.
    EXPECT_GE(posizione(tabulato(), "Serie tubi di default nel progetto: 4:PE-X reticolato"), 0);

    tabulato_su_secondario();
    // Even with a fixed-diameter branch, kind 2 writes no lines at all.
    num_rami = 1;
    azzera_ramo(1);
    rami[1].diametro_fisso = 1;
    report_assegnazioni_non_default(1);
    EXPECT_EQ(num_righe_visore, 0);
}

// Drainage shares the air kinds' family: its summary holds its own data and none of the air's.
TEST_F(DatiProgetto, ScarichiSoloIlBloccoScarichi) {
    // Kind 12 is drainage.
    dati_generali.tipo_rete = 12;
    // Several of these fields are also read by the air kinds. The test checks that only drainage
    // lines come out of them.
    dati_generali.riempimento = 50;
    dati_generali.pressione_minima_erogatori = 0.5;
    dati_generali.passi_quote_variabili = 2;
    dati_generali.pressione_alimentazione = 1;
    dati_generali.raccordo_mandata = 1;
    dati_generali.raccordo_ripresa = 2;
    // Taken before the report, so the air description can be shown absent.
    const std::string aria = descrizione_aria().str();
    report_parametri_progetto(0);
    const auto r = tabulato();
    EXPECT_FALSE(inizia_con(r, "unità di misura delle pressioni:"));
    // Index 3 again: no units line between the date and the type line.
    EXPECT_EQ(sequenza(r, {"Tipo progetto:" + nome_esteso_tipo_rete(12),
                           "Riempimento in altezza % dei tubi      =  50", "coefficiente di frequenza=0.5",
                           "tabella di default colonne=ventilazione primaria braga ad angolo",
                           "pendenza default          = 1.0", variabili}),
              3);
    for (const std::string& a : {std::string("Tolleranza nel progetto canali"), std::string("OTTIMIZZAZIONE"),
                                 std::string("fluido:Aria"), aria, std::string("DERIVAZIONE"),
                                 std::string("altezza massima canali"), std::string("Bocchette di mandata")})
        EXPECT_FALSE(inizia_con(r, a)) << a;
}

TEST_F(DatiProgetto, RiscaldamentoPompeGiriEValvolaDiSicurezzaInBar) {
    // Kind 4 is heating.
    dati_generali.tipo_rete = 4;
    dati_generali.codici_pompe[1] = 1;
    dati_generali.rami_pompe[1] = 5;
    dati_generali.codici_pompe[2] = 2;  // no branch: not listed
    dati_generali.codici_pompe[3] = 2;
    dati_generali.rami_pompe[3] = 12;
    report_parametri_progetto(0);
    auto r = tabulato();
    // The pump line gives the pump number, the code right-aligned in 3, the name in a 25-column
    // cell and the branch in 2. Pump 1 also shows its speed, and pump 3's line ends after the
    // branch.
    const std::string p1 = "Pompa: 1 cod=  1 " + cella(pompe[1].nome.str(), 25) + " Ramo:  5 giri=100%";
    const std::string p3 = "Pompa: 3 cod=  2 " + cella(pompe[2].nome.str(), 25) + " Ramo: 12";
    // Pump 2 has no branch, so p1 is followed directly by p3, then the series line.
    EXPECT_GE(sequenza(r, {"pompa a giri fisso", p1, p3,
                           "Serie tubi di default nel progetto:" +
                               serie_tubi[dati_generali.serie_progetto].nome.str()}),
              0);
    // These are the values a clean project prints; the safety valve pressure comes out in bar
    // because of the heating kind.
    const std::vector<std::string> coda = {
        "formula calcolo perdite di carico :DARCY-WEISBACH",
        "Temperatura di mandata ai corpi termici:   75.0°C  Salto termico:  10.0°C",
        "Temperatura ambiente:   20.0°C",
        "Bilancio tutto:No",
        "Serie detentori default :nessuna",
        "bilanciamento globale:NON ATTIVO",
        "Assegno a tutte le utenze la serie di valvole:nessuna",
        "Altezza max impianto[m]                        :  0.000",
        "Pressione taratura valvola sicurezza[bar]      :  2.500",
        "Volume acqua caldaia[litri]                    :  0.000",
        // a two-pipe circuit (kind 4 without the one-pipe flag) says how its return counts
        "ritorno uguale alla mandata disegnata: perdite, computo e acqua dei tubi x 2",
        variabili};
    EXPECT_GE(sequenza(r, coda), 0);

    // variable speed at 80 %, lockshield and valve series named, global balancing
    SetUp();
    // SetUp has just cleared the first case, so the pumps are set again.
    dati_generali.tipo_rete = 4;
    dati_generali.codici_pompe[1] = 1;
    dati_generali.rami_pompe[1] = 5;
    dati_generali.pompa_giri_variabili = 1;
    // Printed right-aligned in 3 as " 80%".
    dati_generali.velocita_pompe[1] = 80;
    dati_generali.serie_detentori = 2;
    dati_generali.bilanciamento_globale = 1;
    dati_generali.serie_valvole = 1;
    report_parametri_progetto(0);
    r = tabulato();
    EXPECT_GE(sequenza(r, {"pompa a giri variabili",
                           "Pompa: 1 cod=  1 " + cella(pompe[1].nome.str(), 25) + " Ramo:  5 giri= 80%"}),
              0);
    // The lockshield series is 2 and the valve series 1. When a label plus name would pass 80
    // columns, the name moves to an indented line of its own.
    EXPECT_GE(
        sequenza(r, {"Bilancio tutto:Si", "Serie detentori default :Detentori a squadra per radiatori",
                     // a name that would pass the 80 columns goes whole on the next line
                     "bilanciamento globale :ATTIVO con serie detentori=",
                     "  Detentori a squadra per radiatori",
                     "Assegno a tutte le utenze la serie di valvole:",
                     "  Valvole termostatizzabili per radiatori"}),
        0);
}

TEST_F(DatiProgetto, AntincendioModoRiportatoA3EDatiDellePompe) {
    test::cartella_temporanea cartella;
    // The name follows nome_file_curve_pompa, where code 12 is padded to "pompa_ 12.pom".
    cartella.scrivi("pompa_ 12.pom", file_pompa({{"10"}, {"60"}, {"20"}, {"1"}}));
    // stampa_dati_pompa looks for curve files in this folder.
    cartella_archivi = cartella.percorso();
    dati_generali.tipo_rete = 8;
    dati_generali.fluido = 14;  // a fluid code, not a mode
    dati_generali.codici_pompe[1] = 12;
    dati_generali.rami_pompe[1] = 3;
    dati_generali.codici_pompe[2] = 5;  // no curve file
    dati_generali.rami_pompe[2] = 4;
    report_parametri_progetto(0);
    const auto r = tabulato();
    // The pump block is inserted right after the allowed unit loss line.
    const int pompa = posizione(r, "%Dati della pompa codice=  12");
    ASSERT_GE(pompa, 0);
    EXPECT_EQ(r[pompa - 1], "perdita di carico unitaria ammessa=  350 Pa/m");
    // Pump 5 has no curve file, so no block is printed for it.
    EXPECT_EQ(posizione(r, "%Dati della pompa codice=   5"), -1);
    // the block of pump 12 (equation included), its separator, then the fire data
    EXPECT_EQ(
        sequenza(r, {separatore, "pressione minima agli erogatori antincendio[bar]:  1.730",
                     "modalità calcolo antincendio =utenze attive", "tempo di funzionamento[min]=   1"}),
        pompa + 17);
    // A fluid value outside 1..4 is written back as 3, which prints as "utenze attive".
    EXPECT_EQ(dati_generali.fluido, 3);

    // a mode in range is kept (a project read starts its calculation case from it)
    for (int modo = 1; modo <= 4; ++modo) {
        tabulato_su_secondario();
        // The stored mode and the calculation case are the same here, so both kinds of report name
        // this mode.
        dati_generali.fluido = static_cast<std::int16_t>(modo);
        caso_calcolo = static_cast<std::uint16_t>(modo);
        report_parametri_progetto(0);
        EXPECT_GE(
            posizione(tabulato(), "modalità calcolo antincendio =" + modi_calcolo_antincendio[modo].str()),
            0);
        EXPECT_EQ(dati_generali.fluido, modo);
    }

    // A MODO= text changed the case of the calculation: its listing names the case calculated,
    // the main window the stored mode.
    struct caso {
        // Argument passed to report_parametri_progetto.
        std::uint8_t modo_report;
        // Mode line that argument must produce.
        const char* atteso;
    };
    // Stored mode 3 with case 2: argument 0 prints case 2, "utenze meno favorite", and argument 1
    // prints mode 3, "utenze attive".
    for (const caso& c : {caso{0, "modalità calcolo antincendio =utenze meno favorite"},
                          caso{1, "modalità calcolo antincendio =utenze attive"}}) {
        tabulato_su_secondario();
        dati_generali.fluido = 3;
        caso_calcolo = 2;
        report_parametri_progetto(c.modo_report);
        EXPECT_GE(posizione(tabulato(), c.atteso), 0) << int(c.modo_report);
        // Neither call writes to the stored mode.
        EXPECT_EQ(dati_generali.fluido, 3);
    }
}

TEST_F(DatiProgetto, QuoteVariabiliPassiDiDefaultEAcquedotto) {
    dati_generali.tipo_rete = 7;
    dati_generali.quote_variabili = 1;
    report_parametri_progetto(0);
    // With no steps stored, the defaults 5 and 60 are printed with a "[default]" prefix and then
    // written back.
    EXPECT_GE(sequenza(tabulato(), {"Calcolo con quote variabili",
                                    "[default] numero iterazioni=  5 intervallo di tempo in sec=    60",
                                    "formula calcolo perdite di carico DARCY-WEISBACH"}),
              0);
    EXPECT_EQ(dati_generali.passi_quote_variabili, 5);
    EXPECT_EQ(dati_generali.passo_tempo_quote, 60);
    tabulato_su_secondario();
    report_parametri_progetto(0);
    // They are now stored, so the second report prints them without the prefix.
    EXPECT_GE(posizione(tabulato(), "numero iterazioni=  5 intervallo di tempo in sec=    60"), 0);

    // Kind 20 is the aqueduct.
    tipo(20);
    dati_generali.quote_variabili = 1;
    dati_generali.serie_detentori = 1;  // variable demand
    dati_generali.quota_default = 10;
    dati_generali.serie_valvole = 2;
    dati_generali.valvola_utenze = 7;
    report_parametri_progetto(0);
    const auto r = tabulato();
    EXPECT_GE(sequenza(r, {"Calcolo con quote variabili", "formula calcolo perdite di carico DARCY-WEISBACH",
                           "Calcolo con domanda variabile", "Quota geometrica di default utenze: 10.0 m",
                           "ASSEGNO A TUTTE LE UTENZE LA SERIE DI VALVOLE:  2",
                           "ASSEGNO A TUTTE LE UTENZE LA VALVOLA:  7", variabili}),
              0);
    // The variable-levels line is printed once, even though this kind also has demand and valve
    // lines.
    EXPECT_EQ(std::count(r.begin(), r.end(), "Calcolo con quote variabili"), 1);
    EXPECT_EQ(dati_generali.passi_quote_variabili, 0);  // the aqueduct writes no steps
}

TEST_F(DatiProgetto, GasAriaCompressaEFognature) {
    // The network kind, the gas pressure class and the run of lines each case expects.
    struct caso {
        std::uint8_t tipo;
        std::uint8_t classe_gas;
        std::vector<std::string> righe;
    };
    // Kind 1 at class 0 is checked against a total loss and at class 1 against a unit loss. Kind
    // 99 prints bar, Darcy and the fluid data, and kind 30 prints the rain.
    const caso casi[] = {
        {1,
         0,
         {"Pressione alimentazione=   2.5[kPa] BASSA Pressione",
          "formula di calcolo delle perdite = RENOUARDT",
          "Calcolo a perdita ammessa  350.00 Pa fra alimentazione e le utenze"}},
        {1,
         1,
         {"Pressione alimentazione=   2.5[kPa] MEDIA pressione",
          "formula di calcolo delle perdite = RENOUARDT", "Calcolo a perdita unitaria=  350.00 Pa/m"}},
        {99,
         0,
         {"Pressione alimentazione=   2.5[bar]", "formula di calcolo delle perdite = Darcy",
          "viscosità cinematica[cst]=1.50  massavolumica[kg/mc]=3.25",
          "Calcolo a perdita unitaria=  350.00 Pa/m", "fattore di contemporaneità=0.70"}},
        {30,
         0,
         {"Tipo progetto:" + nome_esteso_tipo_rete(30), "unità di misura delle pressioni:" + std::string(),
          "%Rete fognature urbane", "Pioggia=Pioggia di prova",
          "equazione pioggia= 30.5t^0.456  durata pioggia=   60", variabili}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(int(c.tipo));
        // Starts each case from a clean project; the TearDown at the end of the loop restores what
        // this SetUp saved.
        tipo(c.tipo);
        // This global is not touched by SetUp or TearDown, so it is zeroed at the end of each
        // case.
        classe_pressione_gas = c.classe_gas;
        dati_generali.pressione_gas = 2.5;
        // For kind 99 this value shows as the simultaneity factor "0.70".
        dati_generali.salto_termico = 0.7;
        viscosita = 1.5;
        densita = 3.25;
        dati_generali.tempo_funzionamento = 2;
        piogge[2].nome = "Pioggia di prova";
        piogge[2].a = 30.5;
        piogge[2].n = 0.456;
        piogge[2].durata = 60;
        std::vector<std::string> attese = c.righe;
        // The sewer units line depends on the label in use at run time, so it is filled in here
        // rather than in the table.
        if (c.tipo == 30) attese[1] = "unità di misura delle pressioni:" + etichetta_unita_pressione();
        report_parametri_progetto(0);
        EXPECT_GE(sequenza(tabulato(), attese), 0);
        classe_pressione_gas = 0;
        TearDown();
    }
}

TEST_F(DatiProgetto, ParametriVariabiliUnaODueVolte) {
    dati_generali.tipo_rete = 7;
    // With no variable parameters, the closing heading appears once and is the last line.
    report_parametri_progetto(0);
    auto r = tabulato();
    EXPECT_EQ(r.back(), variabili);
    EXPECT_EQ(std::count(r.begin(), r.end(), variabili), 1);

    tabulato_su_secondario();
    // Only non-zero parameters are printed: xyzw index 1 as " X=" and abcd index 3 as " c=", each
    // with three decimals.
    parametri_xyzw[1] = 2;
    parametri_abcd[3] = 0.5;
    report_parametri_progetto(0);
    r = tabulato();
    ASSERT_GE(r.size(), 5u);
    // The last five lines are the heading, a separator, the heading again and the two values.
    const std::vector<std::string> coda(r.end() - 5, r.end());
    EXPECT_EQ(coda, (std::vector<std::string>{variabili, separatore, variabili, " X=  2.000", " c=  0.500"}));
}

// --- Pump data block --------------------------------------------------------------------------

TEST_F(DatiProgetto, DatiPompaDalFileDelleCurveEdEquazione) {
    // The code is right-aligned in three characters: 7 gives "pompa_  7.pom".
    EXPECT_EQ(nome_file_curve_pompa(7), "pompa_  7.pom");
    EXPECT_EQ(nome_file_curve_pompa(123), "pompa_123.pom");

    test::cartella_temporanea cartella;
    cartella.scrivi("pompa_ 12.pom", file_pompa({{"10", "20", "30"},
                                                 {"60", "57", "55"},
                                                 {"20", "44", "60"},
                                                 {"1", "1.1", "un valore lungo oltre dieci"}}));
    cartella_archivi = cartella.percorso();
    pompe[12].prevalenza[1] = 12.5;
    pompe[12].prevalenza[2] = 0.0004;
    pompe[12].prevalenza[3] = -0.2;
    // Terms 4 and 5 are left out of the printed equation, giving "H=12.500+0.000400Q-0.200000Q^2
    // ".
    pompe[12].prevalenza[4] = 1e-8;  // left out with its sign
    pompe[12].prevalenza[5] = 0;
    // Pump 5 has no curve file: it returns false, writes nothing and adds no index entry.
    EXPECT_FALSE(stampa_dati_pompa(5));
    EXPECT_EQ(num_righe_visore, 0);
    EXPECT_EQ(num_tabelle, 0);

    ASSERT_TRUE(stampa_dati_pompa(12));
    const auto r = tabulato();
    // 17 lines: header, name, connection, two column heads, 10 points, "equazione pompa" and the
    // equation.
    ASSERT_EQ(r.size(), 17u);
    const std::vector<std::string> attese = {"%Dati della pompa codice=  12",
                                             "Denominazione pompa=prova",
                                             "Diametro attacco   =G 1 1/4",
                                             "punto..Q.........H..........R%........Npsh",
                                             ".......mc/h.......mH2O.................mH2O",
                                             "   1   10        60        20        1         ",
                                             "   2   20        57        44        1.1       ",
                                             "   3   30        55        60        un valore "};
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 8), attese);
    // Index 14 is point 10, whose empty values print as four 10-wide blank cells.
    EXPECT_EQ(r[14], "  10   " + std::string(40, ' '));
    EXPECT_EQ(r[15], "equazione pompa");
    EXPECT_EQ(r[16], "H=12.500+0.000400Q-0.200000Q^2 ");

    // the index entry spans the lines written, its starts at the cells of the point rows
    ASSERT_EQ(num_tabelle, 1);
    const auto& e = indice_tabelle[1];
    // These are viewer line numbers, one more than vector indexes: header r[0] is 1 and points
    // r[5]..r[14] are 6..15.
    EXPECT_EQ(e.riga_intestazione, 1);
    EXPECT_EQ(e.riga_colonne, 4);
    EXPECT_EQ(e.riga_unita, 5);
    EXPECT_EQ(e.prima_riga, 6);
    EXPECT_EQ(e.ultima_riga, 15);
    EXPECT_EQ(e.num_colonne, 5);
    // The point number cell is 7 wide and each value cell 10 wide: 1, 8, 18, 28, 38, with 48
    // marking the end.
    const int inizi[] = {1, 8, 18, 28, 38, 48};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(e.colonne[k + 1], inizi[k]);
    // r[6] is point 2; its R% cell starts at 28 and holds "44" padded to 10.
    EXPECT_EQ(utf8_copia(r[6], 28, 10), "44        ");
}

// --- Non-default assignments -------------------------------------------------------------------

TEST_F(DatiProgetto, AssegnazioniSerieTuboFissoValvoleDetentori) {
    dati_generali.tipo_rete = 7;
    // Four branches give the three kinds of condition: pipes (branches 1 and 2), valves (branches
    // 3 and 4) and lockshields (branches 3 and 4).
    num_rami = 4;
    for (int i = 1; i <= 4; ++i) azzera_ramo(i);
    rami[1].serie_default = 0;
    rami[1].serie = 2;
    rami[2].serie_default = 0;  // a series and a fixed pipe: counted twice, one line
    rami[2].serie = 3;
    rami[2].diametro_fisso = 1;
    rami[2].tubazione = 202;
    rami[3].valvole_default = 0;
    rami[3].valvola = 1;
    rami[3].numero_valvole = 2;
    rami[4].valvole_default = 0;
    rami[4].serie_valvole = 5;
    rami[3].detentori_default = 0;
    rami[3].serie_detentori = 3;
    rami[4].detentori_default = 0;
    rami[4].nessuna_serie_detentori = 1;
    // The pipe count is 3 because branch 2 counts once for its series and once for its fixed pipe.
    report_assegnazioni_non_default(1);
    const std::vector<std::string> attese = {
        "%Esame assegnazioni non di default.. ", "%scelta tubazioni",
        "ramo:  1  serie:" + serie_tubi[2].nome.str(),
        // a long series name leaves the code beyond the 80 characters of a line
        utf8_sinistra("ramo:  2  nessun progetto: " + serie_tubi[16].nome.str() + " " + nome_tubo(202).str() +
                          " cod=202",
                      80),
        "%TUBAZIONI:criteri di progetto", "condizioni non di default delle tubazioni=  3", "%VALVOLE",
        "ramo:  3 valvola codice:  1 Num:  2", "ramo:  4  serie valvole:  5",
        "condizioni non di default delle valvole=  2", "%DETENTORI", "ramo:  3  serie detentori:  3",
        "ramo:  4  nessuna serie detentori", "condizioni non di default detentori=  2"};
    EXPECT_EQ(tabulato(), attese);

    // below the third pressure method: no valves nor lockshield valves
    tabulato_su_secondario();
    // With method 2 only the pipe part is written, the first 6 lines; argument 0 gives the same
    // pipe lines as 1.
    dati_generali.metodo_calcolo = 2;
    report_assegnazioni_non_default(0);
    EXPECT_EQ(tabulato(), std::vector<std::string>(attese.begin(), attese.begin() + 6));
}

TEST_F(DatiProgetto, AssegnazioniCanaliERadiatori) {
    // Kind 10 uses ducts, so the heading reads "Scelta canali" and fixed sizes are named with
    // nome_canale.
    dati_generali.tipo_rete = 10;
    num_rami = 2;
    for (int i = 1; i <= 2; ++i) azzera_ramo(i);
    rami[1].serie_default = 0;
    rami[1].serie = 1;  // duct series 1 is entry 90
    rami[2].diametro_fisso = 1;
    rami[2].tubazione = 50;  // rectangular: entry 91
    // Two conditions: branch 1's series and branch 2's fixed duct.
    report_assegnazioni_non_default(0);
    EXPECT_EQ(tabulato(),
              (std::vector<std::string>{
                  "%Esame assegnazioni non di default.. ", "%Scelta canali",
                  "ramo:  1  serie:" + serie_tubi[90].nome.str(),
                  "ramo:  2  nessun progetto: " + serie_tubi[91].nome.str() + " " + nome_canale(50).str(),
                  "%TUBAZIONI:criteri di progetto", "condizioni non di default delle tubazioni=  2"}));

    tipo(4);
    // This terminal type makes the report list heating units.
    dati_generali.tipo_terminali = 1;
    num_rami = 8;
    for (int i = 1; i <= 8; ++i) azzera_ramo(i);
    num_utenze = 3;
    for (int u = 1; u <= 3; ++u) azzera_utenza(u);
    // Only user 1 is listed: it has a branch and its element count is given. User 2 is still to be
    // designed, and user 3 has no branch, so the count is 1.
    utenze[1].ramo = 7;  // elements given by the user
    utenze[1].elementi_da_progetto = 0;
    utenze[1].numero_elementi = 12;
    utenze[2].ramo = 8;                  // to be designed
    utenze[3].elementi_da_progetto = 0;  // no branch
    report_assegnazioni_non_default(0);
    const auto r = tabulato();
    EXPECT_EQ(std::vector<std::string>(r.end() - 3, r.end()),
              (std::vector<std::string>{"%CORPI TERMICI", "ramo :  7  verifica  numero elem: 12",
                                        "condizioni non di default tradiatori=  1"}));
}

}  // namespace
