// The project file: the format written line by line, reading it back, merging, the header
// of the project lists, the save command and the files that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/locale_con_virgola.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/valori_ammessi.h"
#include "cad/supercad.h"
#include "calc/driver/casi_calcolo.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "shell/elencoprogetti.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// Splits text at each '\n' with getline, so a final newline adds no empty element and a '\r'
// before the newline stays in the line; the tests compare files as these lists.
std::vector<std::string> righe_di(const std::string& testo) {
    std::vector<std::string> r;
    std::istringstream in(testo);
    for (std::string riga; std::getline(in, riga);) r.push_back(riga);
    return r;
}

std::string leggi_fixture(const char* nome) {
    // Binary mode keeps every byte as stored, carriage returns included, so a fixture is compared
    // exactly as it sits on disk.
    std::ifstream f(std::string(IDRAVEN_FIXTURES) + "/" + nome, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A file of the format with the given items and the 65 general-data lines of a fresh
// kind-4 project.
std::string file_con(const std::string& intestazione_e_voci) {
    // The last 65 lines of this fixture are the general data G1..G65 of a fresh kind-4 project;
    // all lines before them are the header and items, and those are dropped here.
    std::vector<std::string> golden = righe_di(leggi_fixture("radiatori_una_linea.rete"));
    std::string r = intestazione_e_voci;
    // Starting at size minus 65 copies exactly the final 65 lines after the caller's header and
    // items, so the fixture must hold at least 65 lines for the unsigned subtraction to stay in
    // range.
    for (std::size_t i = golden.size() - 65; i < golden.size(); ++i) r += golden[i] + "\n";
    return r;
}

// Each test starts from a clean model with its own temporary folder and recorded interface; the
// fixture's kind, options and batch flag are shared globals, so SetUp and TearDown set them every
// time.
class FileRete : public test::progetto_pulito<> {
protected:
    // The order matters: the model is allocated before anything is written into it, and the kind
    // is set to 4 only after the clean-project reset, so the reset cannot leave another kind.
    void SetUp() override {
        alloca_modello();
        // Options 63 and 64 feed defaults of a new project: a later test expects riservato_r3 to
        // take 100 "option 64" when its line is damaged.
        opzioni[63] = 1500;
        opzioni[64] = 100;
        dati_generali.velocita_ammissibile = 0;
        // Zeroing the permitted velocity before the reset makes a fresh project match the fixture,
        // which later tests compare byte by byte.
        test::progetto_pulito_da_capo();
        dati_generali.tipo_rete = 4;
        modo_batch = 0;
        file_progetto.clear();
    }
    // Puts the shared options, batch flag, project name and kind back to fixed values, so no later
    // suite inherits what a test here left.
    void TearDown() override {
        opzioni[63] = 0;
        opzioni[64] = 0;
        modo_batch = 0;
        file_progetto.clear();
        dati_generali.tipo_rete = 12;
    }

    // The smallest project: one line and one text.
    static void una_linea_un_testo() {
        // The arrays are indexed from 1, as the counts and the loops over log_errori show, so slot
        // 1 is the first item.
        num_linee = 1;
        // 10.7 has a fraction on purpose: the file keeps only the whole part, and the read-back
        // test expects 10.
        linee_x1[1] = 10.7;
        linee_y1[1] = 20;
        linee_x2[1] = 110;
        linee_y2[1] = 20;
        num_testi = 1;
        testi_x[1] = 50;
        testi_y[1] = 15;
        testi[1] = "D20";
    }

    // Every file a test writes goes into this folder, so no test sees another test's files.
    test::cartella_temporanea cartella;
    // The recorded interface logs each message with its kind in registro; queued strings in
    // ui->testi answer file dialogs, and an empty queue acts as a cancelled dialog.
    test::ui_registrata ui;
};

}  // namespace

// Compares line lists rather than raw bytes, so a missing newline at the end of the file would not
// count as a difference.
TEST_F(FileRete, ScrittoRigaPerRigaComeIlFormato) {
    una_linea_un_testo();
    scrivi_file_rete(cartella / "golden.rete");
    EXPECT_EQ(righe_di(cartella.leggi("golden.rete")), righe_di(leggi_fixture("radiatori_una_linea.rete")));
}

// Writes, clears the model, reads back and checks every item, then checks that the reread model
// writes the same file again.
TEST_F(FileRete, RilettoDaLoStessoModello) {
    una_linea_un_testo();
    dati_generali.intestazione1 = "Impianto via Roma";
    scrivi_file_rete(cartella / "p.rete");
    const std::string prima = cartella.leggi("p.rete");

    // Clearing the project and the drawing, then setting kind 7, means each value checked below
    // can only come from the file.
    nuovo_progetto();
    azzera_disegno();
    dati_generali.tipo_rete = 7;
    ASSERT_EQ(leggi_file_rete(cartella / "p.rete"), rete_letta);
    EXPECT_TRUE(ui->registro.empty());
    EXPECT_EQ(dati_generali.tipo_rete, 4);
    ASSERT_EQ(num_linee, 1);
    EXPECT_EQ(linee_x1[1], 10);  // truncated when written
    EXPECT_EQ(linee_y1[1], 20);
    EXPECT_EQ(linee_x2[1], 110);
    EXPECT_EQ(linee_y2[1], 20);
    ASSERT_EQ(num_testi, 1);
    EXPECT_EQ(testi[1], "D20");
    EXPECT_EQ(testi_x[1], 50);
    EXPECT_EQ(testi_y[1], 15);
    EXPECT_EQ(dati_generali.intestazione1, "IMPIANTO VIA ROMA");  // upper case when read
    // 350 and 100 are not set by the test: they are what the fresh project wrote, read back from
    // their general-data lines.
    EXPECT_EQ(dati_generali.perdita_ammessa, 350);
    EXPECT_EQ(dati_generali.riempimento, 100);

    // the same model writes the same file, but for the upper-cased header
    dati_generali.intestazione1 = "Impianto via Roma";
    // Rewritten after the header is restored to mixed case, so the second file matches the first
    // byte for byte.
    scrivi_file_rete(cartella / "q.rete");
    EXPECT_EQ(cartella.leggi("q.rete"), prima);
}

// The one slot of the supply datum, stored by a project of each kind, is read as that kind's
// meaning and as no other, and written back where it was.
TEST_F(FileRete, DatoDiAlimentazioneLettoSecondoIlTipo) {
    // dati is the 0-based index of G1; the line at index dati + n - 1 holds Gn, so dati + 8 is G9,
    // the kind, and dati + 22 is G23.
    std::vector<std::string> golden = righe_di(leggi_fixture("radiatori_una_linea.rete"));
    const std::size_t dati = golden.size() - 65;
    ASSERT_EQ(golden[dati + 8], "4");       // the kind
    // Asserting both the kind and the diameter before editing pins the layout; otherwise a shifted
    // fixture would put "25.00" into the wrong field.
    ASSERT_EQ(golden[dati + 21], "9.900");  // the minimum diameter, then the supply datum
    // The three expected values are what the accessors return for a stored 25; only the field that
    // matches the kind is 25 and the other two are 0.
    struct caso {
        int tipo;
        double carico, altezza, pendenza;
    };
    const caso casi[] = {
        {8, 25, 0, 0},  {20, 25, 0, 0}, {88, 25, 0, 0},  // supply head, m H2O
        {3, 0, 25, 0},  {4, 0, 25, 0},  {5, 0, 25, 0},   // heating plant's height, m
        {12, 0, 0, 25}, {30, 0, 0, 25},                  // drainage default slope, %
        {1, 0, 0, 0},   {2, 0, 0, 0},   {7, 0, 0, 0},   {10, 0, 0, 0},
    };
    // Each kind gets a fresh copy of the fixture, so no edit carries over from the previous case.
    for (const caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        std::vector<std::string> righe = golden;
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo);
        // The first line is set from the kind just assigned, so the name and the G9 kind byte
        // agree. Kind 3, for example, writes "RADIATORI" with byte 3.
        righe[0] = nome_file_tipo_rete();  // the kind, by its name
        righe[dati + 8] = std::to_string(c.tipo);
        righe[dati + 22] = "25.00";
        std::string file;
        for (const auto& r : righe) file += r + "\n";
        cartella.scrivi("p.rete", file);
        // The reset comes after the kind is used for the name, so the kind seen after reading
        // comes from the file alone.
        nuovo_progetto();
        azzera_disegno();
        ASSERT_EQ(leggi_file_rete(cartella / "p.rete"), rete_letta);
        const tdati_generali& d = dati_generali;
        EXPECT_EQ(d.tipo_rete, c.tipo);
        // Example: for kind 12 the slot reads as a 25 % slope, while the head and the height read
        // 0; for kinds 1, 2, 7 and 10 all three accessors give 0.
        EXPECT_EQ(d.carico_alimentazione(), c.carico);
        EXPECT_EQ(d.altezza_impianto(), c.altezza);
        EXPECT_EQ(d.pendenza_default(), c.pendenza);
        scrivi_file_rete(cartella / "q.rete");
        // The same text "25.00" must come back in the same slot, so writing keeps both the place
        // and the decimals for every kind.
        EXPECT_EQ(righe_di(cartella.leggi("q.rete"))[dati + 22], "25.00");
    }
}

// testo_reale_rete pads the decimals as the value gets smaller: 1500 takes none, 350 takes one, 50
// two, 5 three and 0.5 four. The cases 0.05, 0.0042, 0 and -5 take twelve or thirteen.
TEST_F(FileRete, RealiConDecimaliSecondoGrandezza) {
    struct caso {
        double valore;
        std::uint8_t decimali;
        const char* testo;
    };
    const caso casi[] = {
        {1500, 2, "1500"},
        {1234.6, 2, "1234.6"},  // the decimals by size are a minimum: a fraction is kept
        {350, 2, "350.0"},
        {50, 2, "50.00"},
        {5, 2, "5.000"},
        {0.5, 2, "0.5000"},
        {0.05, 2, "0.050000000000"},
        {0.0042, 2, "0.0042000000000"},
        {0, 2, "0.0000000000000"},
        {-5, 2, "-5.0000000000000"},
        {100, 1, "100.0"},
        {100, 3, "100.000"},
    };
    // The first argument is the same 10 in every case; the cases vary only the decimal count and
    // the value.
    for (const caso& c : casi) EXPECT_EQ(testo_reale_rete(10, c.decimali, c.valore), c.testo) << c.valore;
    // Coordinates are cut toward zero, not rounded: 10.7 becomes "10" and -10.7 becomes "-10".
    // -0.5 becomes "0" with no minus sign.
    EXPECT_EQ(formatta_coordinata(10.7), "10");
    EXPECT_EQ(formatta_coordinata(-10.7), "-10");
    EXPECT_EQ(formatta_coordinata(-0.5), "0");
    EXPECT_EQ(formatta_coordinata(123456789012.0), "123456789012");  // whole, not cut
}

// Each code is written by name and read back; the riletto column shows which names do not come
// back as the same code.
TEST_F(FileRete, NomiDeiTipiDiRete) {
    struct caso {
        int codice;
        const char* nome;
        int riletto;
    };
    const caso casi[] = {
        {1, "GAS", 1},
        {2, "IDRO", 2},
        {3, "RADIATORI", 4},
        {4, "RADIATORI", 4},
        {5, "FANCOIL", 5},
        {7, "GENERICO", 7},
        {8, "ANTINCENDIO", 8},
        {10, "AERAULICA", 10},
        {11, "RIPRESA", 11},
        {12, "SCARICHI", 12},
        {13, "MISTO", 13},
        {16, "IDROVARIANTE", 16},
        {20, "ACQUEDOTTI", 20},
        {30, "FOGNATURE", 30},
        {77, "PISCINA", 77},
        {88, "IRRIGATORI", 88},
        {99, "ARIACOMPRESSA", 99},
        {0, "ANTINCENDIO", 8},
        {6, "ANTINCENDIO", 8},
    };
    // Codes 3 and 4 share "RADIATORI", which reads as 4. Codes 0 and 6 are written "ANTINCENDIO"
    // and read as 8.
    for (const caso& c : casi) {
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.codice);
        EXPECT_EQ(nome_file_tipo_rete(), c.nome) << c.codice;
        // Setting 50, a code no name maps to, before each read means a read that changed nothing
        // would be caught.
        dati_generali.tipo_rete = 50;
        leggi_tipo_rete(c.nome);
        EXPECT_EQ(dati_generali.tipo_rete, c.riletto) << c.nome;
    }
    // Lower case is accepted: "idro" gives 2, the same as "IDRO".
    leggi_tipo_rete("idro");
    EXPECT_EQ(dati_generali.tipo_rete, 2);
    leggi_tipo_rete("IDROSANITARIA");  // not a name: the kind stays
    EXPECT_EQ(dati_generali.tipo_rete, 2);

    // Extended names are padded to 40 characters: "idrosanitaria" is 13 letters plus 27 spaces.
    EXPECT_EQ(nome_esteso_tipo_rete(2), "idrosanitaria" + std::string(27, ' '));
    EXPECT_EQ(nome_esteso_tipo_rete(3), nome_esteso_tipo_rete(5));
    EXPECT_EQ(nome_esteso_tipo_rete(30).substr(0, 16), "fognature urbane");
    // Kind 16 has an extended name of all blanks, although its short name is "IDROVARIANTE".
    EXPECT_EQ(nome_esteso_tipo_rete(16), std::string(40, ' '));
}

// Every general-data field with a value of its own comes back from the file.
TEST_F(FileRete, DatiGeneraliAndataERitorno) {
    // Each field gets a distinct value, so a field swapped with its neighbour in the file would
    // fail.
    una_linea_un_testo();
    tdati_generali& d = dati_generali;
    d.intestazione1 = "PRIMA RIGA";
    d.intestazione2 = "SECONDA";
    d.intestazione3 = "TERZA, CON VIRGOLE";
    // An 80-character header checks that the header lines are kept whole.
    d.intestazione4 = std::string(80, 'Q');
    d.intestazione5 = "QUINTA";
    d.coefficiente_riservato = 0.031;
    d.perdita_ammessa = 210;
    d.velocita_ammissibile = 1.5;
    d.modo_progetto = 3;
    d.riservato_b1 = 7;
    d.riservato_b2 = 8;
    d.serie_progetto = 12;
    d.fluido = 3;
    d.metodo_calcolo = 22;
    d.riservato_b3 = 9;
    d.tipo_terminali = 2;
    d.riservato_w1 = 300;
    // -1, -32768 and 32767 sit at the ends of a signed 16-bit range, so both extremes and the sign
    // have to survive the file.
    d.serie_detentori = -1;
    d.serie_valvole = -32768;
    d.valvola_utenze = 32767;
    d.diametro_minimo = 12.5;
    d.pressione_alimentazione = 35;
    d.pressione_valvola_sicurezza = 3;
    d.riservato_r1 = 1.5;
    d.riservato_r2 = 2.25;
    d.temperatura_aria = 22;
    d.altitudine = 450;
    d.pressione_gas = 2.1;
    d.temperatura_mandata = 80;
    d.temperatura_esterna = -7;
    d.temperatura_esterna_canali = 15;
    d.volume_caldaia = 120;
    d.pressione_minima_erogatori = 2;
    d.salto_termico = 15;
    d.temperatura_ambiente = 18;
    d.tolleranza_canali = 30;
    d.trasmittanza_canali = 0.8;
    d.riservato_b4 = 4;
    d.tempo_funzionamento = 60;
    d.riservato_b5 = 11;
    d.opzione_testi = 1;
    d.monotubo = 1;
    d.pompa_giri_variabili = 1;
    d.riservato_b6 = 1;
    d.ottimizzazione_selezione = 1;
    d.riservato_b7 = 0;
    d.ricerca_discontinuita = 1;
    d.riservato_b8 = 1;
    d.riservato_b9 = 1;
    d.riservato_b10 = 1;
    d.bilanciamento_globale = 1;
    d.riservato_b11 = 201;
    d.riservato_b12 = 202;
    d.riservato_b13 = 203;
    d.raccordo_ripresa = 4;
    d.raccordo_mandata = 5;
    d.riservato_w2 = -2;
    d.riservato_r3 = 3.5;
    d.riservato_r4 = 4.5;
    d.riempimento = 60;
    d.riservato_r5 = 90;
    d.quota_default = 12;
    d.zona_da_elaborare = 100;
    // The copy is taken before writing, because writing can change fields: an air-duct save, for
    // one, sets quota_default.
    const tdati_generali scritti = d;
    scrivi_file_rete(cartella / "p.rete");
    std::vector<std::string> righe = righe_di(cartella.leggi("p.rete"));
    // Index 25 is the line of serie_detentori. -1 is written as the unsigned word 65535, and the
    // check below expects -1 again after reading.
    EXPECT_EQ(righe[7 + 18], "65535");  // serie_detentori -1 as its unsigned value

    nuovo_progetto();
    azzera_disegno();
    ASSERT_EQ(leggi_file_rete(cartella / "p.rete"), rete_letta);
    const tdati_generali& l = dati_generali;
    // Each field is read through a lambda that returns a double, so one EXPECT_DOUBLE_EQ loop
    // covers bytes, words and reals alike.
    struct campo {
        const char* nome;
        std::function<double(const tdati_generali&)> valore;
    };
    const campo campi[] = {
        {"coefficiente_riservato", [](auto& x) { return x.coefficiente_riservato; }},
        {"perdita_ammessa", [](auto& x) { return x.perdita_ammessa; }},
        {"velocita_ammissibile", [](auto& x) { return x.velocita_ammissibile; }},
        {"modo_progetto", [](auto& x) { return x.modo_progetto; }},
        {"riservato_b1", [](auto& x) { return x.riservato_b1; }},
        {"riservato_b2", [](auto& x) { return x.riservato_b2; }},
        {"serie_progetto", [](auto& x) { return x.serie_progetto; }},
        {"fluido", [](auto& x) { return x.fluido; }},
        {"metodo_calcolo", [](auto& x) { return x.metodo_calcolo; }},
        {"riservato_b3", [](auto& x) { return x.riservato_b3; }},
        {"tipo_terminali", [](auto& x) { return x.tipo_terminali; }},
        {"riservato_w1", [](auto& x) { return x.riservato_w1; }},
        {"serie_detentori", [](auto& x) { return x.serie_detentori; }},
        {"serie_valvole", [](auto& x) { return x.serie_valvole; }},
        {"valvola_utenze", [](auto& x) { return x.valvola_utenze; }},
        {"diametro_minimo", [](auto& x) { return x.diametro_minimo; }},
        {"pressione_alimentazione", [](auto& x) { return x.pressione_alimentazione; }},
        {"pressione_valvola_sicurezza", [](auto& x) { return x.pressione_valvola_sicurezza; }},
        {"riservato_r1", [](auto& x) { return x.riservato_r1; }},
        {"riservato_r2", [](auto& x) { return x.riservato_r2; }},
        {"temperatura_aria", [](auto& x) { return x.temperatura_aria; }},
        {"altitudine", [](auto& x) { return x.altitudine; }},
        {"pressione_gas", [](auto& x) { return x.pressione_gas; }},
        {"temperatura_mandata", [](auto& x) { return x.temperatura_mandata; }},
        {"temperatura_esterna", [](auto& x) { return x.temperatura_esterna; }},
        {"temperatura_esterna_canali", [](auto& x) { return x.temperatura_esterna_canali; }},
        {"volume_caldaia", [](auto& x) { return x.volume_caldaia; }},
        {"pressione_minima_erogatori", [](auto& x) { return x.pressione_minima_erogatori; }},
        {"salto_termico", [](auto& x) { return x.salto_termico; }},
        {"temperatura_ambiente", [](auto& x) { return x.temperatura_ambiente; }},
        {"tolleranza_canali", [](auto& x) { return x.tolleranza_canali; }},
        {"trasmittanza_canali", [](auto& x) { return x.trasmittanza_canali; }},
        {"riservato_b4", [](auto& x) { return x.riservato_b4; }},
        {"tempo_funzionamento", [](auto& x) { return x.tempo_funzionamento; }},
        {"riservato_b5", [](auto& x) { return x.riservato_b5; }},
        {"opzione_testi", [](auto& x) { return x.opzione_testi; }},
        {"monotubo", [](auto& x) { return x.monotubo; }},
        {"pompa_giri_variabili", [](auto& x) { return x.pompa_giri_variabili; }},
        {"riservato_b6", [](auto& x) { return x.riservato_b6; }},
        {"ottimizzazione_selezione", [](auto& x) { return x.ottimizzazione_selezione; }},
        {"riservato_b7", [](auto& x) { return x.riservato_b7; }},
        {"ricerca_discontinuita", [](auto& x) { return x.ricerca_discontinuita; }},
        {"riservato_b8", [](auto& x) { return x.riservato_b8; }},
        {"riservato_b9", [](auto& x) { return x.riservato_b9; }},
        {"riservato_b10", [](auto& x) { return x.riservato_b10; }},
        {"bilanciamento_globale", [](auto& x) { return x.bilanciamento_globale; }},
        {"riservato_b11", [](auto& x) { return x.riservato_b11; }},
        {"riservato_b12", [](auto& x) { return x.riservato_b12; }},
        {"riservato_b13", [](auto& x) { return x.riservato_b13; }},
        {"raccordo_ripresa", [](auto& x) { return x.raccordo_ripresa; }},
        {"raccordo_mandata", [](auto& x) { return x.raccordo_mandata; }},
        {"riservato_w2", [](auto& x) { return x.riservato_w2; }},
        {"riservato_r3", [](auto& x) { return x.riservato_r3; }},
        {"riservato_r4", [](auto& x) { return x.riservato_r4; }},
        {"riempimento", [](auto& x) { return x.riempimento; }},
        {"riservato_r5", [](auto& x) { return x.riservato_r5; }},
        {"quota_default", [](auto& x) { return x.quota_default; }},
        {"zona_da_elaborare", [](auto& x) { return x.zona_da_elaborare; }},
    };
    // The label names the field, so a failure points straight to the line that came back wrong.
    for (const campo& c : campi) EXPECT_DOUBLE_EQ(c.valore(l), c.valore(scritti)) << c.nome;
    EXPECT_EQ(l.intestazione1, "PRIMA RIGA");
    EXPECT_EQ(l.intestazione3, "TERZA, CON VIRGOLE");
    EXPECT_EQ(l.intestazione4, std::string(80, 'Q'));
    // Reading the fluid line also sets the global calculation case to the same value, 3.
    EXPECT_EQ(caso_calcolo, 3);  // the fluid line
    // quota_default, written as 12, also lands in altezza_max_canali when read, as
    // RegoleDellaLettura shows with 5.5.
    EXPECT_EQ(l.altezza_max_canali, 12);
}

// Every real of the general data reads back as the user had it, fractions and small values
// included.
TEST_F(FileRete, RealiDeiDatiGeneraliRilettiComeScritti) {
    using reale = double tdati_generali::*;
    // Member pointers let the loops below set and check all 25 real fields with one value each
    // time.
    const std::pair<const char*, reale> reali[] = {
        {"coefficiente_riservato", &tdati_generali::coefficiente_riservato},
        {"perdita_ammessa", &tdati_generali::perdita_ammessa},
        {"velocita_ammissibile", &tdati_generali::velocita_ammissibile},
        {"diametro_minimo", &tdati_generali::diametro_minimo},
        {"pressione_alimentazione", &tdati_generali::pressione_alimentazione},
        {"pressione_valvola_sicurezza", &tdati_generali::pressione_valvola_sicurezza},
        {"riservato_r1", &tdati_generali::riservato_r1},
        {"riservato_r2", &tdati_generali::riservato_r2},
        {"temperatura_aria", &tdati_generali::temperatura_aria},
        {"altitudine", &tdati_generali::altitudine},
        {"pressione_gas", &tdati_generali::pressione_gas},
        {"temperatura_mandata", &tdati_generali::temperatura_mandata},
        {"temperatura_esterna", &tdati_generali::temperatura_esterna},
        {"temperatura_esterna_canali", &tdati_generali::temperatura_esterna_canali},
        {"volume_caldaia", &tdati_generali::volume_caldaia},
        {"pressione_minima_erogatori", &tdati_generali::pressione_minima_erogatori},
        {"salto_termico", &tdati_generali::salto_termico},
        {"temperatura_ambiente", &tdati_generali::temperatura_ambiente},
        {"tolleranza_canali", &tdati_generali::tolleranza_canali},
        {"trasmittanza_canali", &tdati_generali::trasmittanza_canali},
        {"riservato_r3", &tdati_generali::riservato_r3},
        {"riservato_r4", &tdati_generali::riservato_r4},
        {"riempimento", &tdati_generali::riempimento},
        {"riservato_r5", &tdati_generali::riservato_r5},
        {"quota_default", &tdati_generali::quota_default},
    };
    una_linea_un_testo();
    // Each value has more digits than the decimals-by-size minimum: 0.123456 would be four
    // decimals by size, and 4321.125 would have none. They must still come back exactly.
    for (const double v : {1234.6, 0.05, 12.345, 1e-3, 4321.125, 150.25, 0.123456}) {
        SCOPED_TRACE(v);
        // Every field gets the same value, so this checks precision only; where each field sits is
        // checked by DatiGeneraliAndataERitorno.
        for (const auto& [nome, campo] : reali) dati_generali.*campo = v;
        scrivi_file_rete(cartella / "p.rete");
        nuovo_progetto();
        azzera_disegno();
        ASSERT_EQ(leggi_file_rete(cartella / "p.rete"), rete_letta);
        // The kind is 4 from SetUp, so 4321.125 in altitudine raises no warning here; the altitude
        // range only applies in the air-duct test.
        EXPECT_TRUE(ui->registro.empty());
        for (const auto& [nome, campo] : reali) EXPECT_EQ(dati_generali.*campo, v) << nome;
    }
}

// Fields without a range hold any real: one that takes more than 80 characters in fixed
// form (1e100) is written whole and reads back the same, never as another number.
TEST_F(FileRete, RealiLunghiDeiCampiRiservatiScrittiInteri) {
    una_linea_un_testo();
    // 1e100 written in fixed form has 101 digits, more than 80 characters, so the written text
    // must not be cut to a line width.
    dati_generali.riservato_r1 = 1e100;
    dati_generali.riservato_r2 = -3.5e95;
    dati_generali.riservato_r5 = 1e80;
    scrivi_file_rete(cartella / "p.rete");
    nuovo_progetto();
    azzera_disegno();
    ASSERT_EQ(leggi_file_rete(cartella / "p.rete"), rete_letta);
    EXPECT_EQ(dati_generali.riservato_r1, 1e100);
    EXPECT_EQ(dati_generali.riservato_r2, -3.5e95);
    EXPECT_EQ(dati_generali.riservato_r5, 1e80);
}

// Under a locale whose decimal point is the comma the project file is the same, and reads
// back.
TEST_F(FileRete, ScrittoColPuntoQualunqueSiaIlLocale) {
    una_linea_un_testo();
    dati_generali.altitudine = 1234.6;
    dati_generali.trasmittanza_canali = 0.05;
    dati_generali.perdita_ammessa = 12.345;
    dati_generali.coefficiente_riservato = 2.5e-7;
    // The reference file is written before the comma locale is set, so the later file can be
    // compared byte for byte.
    scrivi_file_rete(cartella / "c.rete");
    test::locale_con_virgola virgola;
    // With no comma locale installed the test is skipped rather than run under the same locale
    // twice.
    if (virgola.nome().empty())
        GTEST_SKIP() << "nessun locale con la virgola decimale installato (locale -a)";
    scrivi_file_rete(cartella / "v.rete");
    EXPECT_EQ(cartella.leggi("v.rete"), cartella.leggi("c.rete"));
    nuovo_progetto();
    azzera_disegno();
    ASSERT_EQ(leggi_file_rete(cartella / "v.rete"), rete_letta);
    EXPECT_EQ(dati_generali.altitudine, 1234.6);
    EXPECT_EQ(dati_generali.trasmittanza_canali, 0.05);
    EXPECT_EQ(dati_generali.perdita_ammessa, 12.345);
    EXPECT_EQ(dati_generali.coefficiente_riservato, 2.5e-7);
}

// An air-duct project stored with an altitude the text and the form refuse: opened with a
// warning naming the file, the line and the value, nothing changed, and not calculated.
TEST_F(FileRete, AltitudineFuoriDaiLimitiSegnalataEConservata) {
    // The range check is for air-duct projects, so this sets the project to that kind first.
    imposta_rete_aeraulica();
    una_linea_un_testo();
    dati_generali.temperatura_aria = 20;
    dati_generali.perdita_ammessa = 1.5;
    dati_generali.tolleranza_canali = 30;
    // 2500 and -10 are outside the range; 2000 and 0 are the ends of it and must pass, so the
    // range includes both ends.
    for (const double altitudine : {2500.0, -10.0, 2000.0, 0.0}) {
        SCOPED_TRACE(altitudine);
        dati_generali.altitudine = altitudine;
        scrivi_file_rete(cartella / "aria.rete");
        const std::string scritto = cartella.leggi("aria.rete");
        nuovo_progetto();
        azzera_disegno();
        // Clearing the log right before the read means any warning seen below comes from this
        // read.
        ui->svuota();
        ASSERT_EQ(leggi_file_rete(cartella / "aria.rete"), rete_letta);
        // 1-based line of G28: in this 72-line file that is 72 - 65 + 28 = 35, and the index just
        // below is riga - 1.
        const std::size_t riga = righe_di(scritto).size() - 65 + 28;  // G28
        EXPECT_EQ(leggi_reale(righe_di(scritto)[riga - 1]), altitudine);
        // A value out of range still reads as rete_letta: it is kept in the model, and the warning
        // is the only sign.
        const bool fuori = altitudine > 2000 || altitudine < 0;
        if (fuori) {
            EXPECT_EQ(
                ui->registro,
                (std::vector<test::interazione>{
                    {"avvertimento", "il file=" + (cartella / "aria.rete").string() + " ha alla riga " +
                                         std::to_string(riga) + " l'altitudine " + testo_limite(altitudine) +
                                         " m fuori dai limiti (valori ammessi da 0 a 2000): il valore è "
                                         "conservato, va corretto nei dati generali prima del calcolo"}}));
        } else {
            EXPECT_TRUE(ui->registro.empty());
        }
        EXPECT_EQ(dati_generali.altitudine, altitudine);
        EXPECT_EQ(dati_generali.temperatura_aria, 20);
        EXPECT_EQ(dati_generali.perdita_ammessa, 1.5);
        EXPECT_EQ(num_linee, 1);
        EXPECT_EQ(testi[1].str(), "D20");

        // the calculation's check: a counted error naming the value and the range
        num_log_errori = 0;
        controlla_valori_comandi();
        std::vector<std::string> errori;
        for (int n = 1; n <= num_log_errori; ++n)
            if (log_errori[n].str().find("altitudine") != std::string::npos)
                errori.push_back(log_errori[n].str());
        if (fuori) {
            EXPECT_EQ(errori,
                      std::vector<std::string>{"dato generale altitudine=" + str_reale(altitudine, 1, 3) +
                                               " fuori dai limiti 0..2000"});
        } else {
            // The streamed front() is only evaluated when the expectation fails, when the vector
            // is not empty.
            EXPECT_TRUE(errori.empty()) << errori.front();
        }
    }
}

TEST_F(FileRete, RegoleDellaLettura) {
    // a kind-4 project keeps its one-pipe flag; the same file as a sanitary one does not
    std::vector<std::string> righe = righe_di(leggi_fixture("radiatori_una_linea.rete"));
    // g is the 0-based index of G1, so g + n - 1 addresses Gn: g + 43 is G44, the one-pipe flag.
    const std::size_t g = righe.size() - 65;  // line before G1
    righe[g + 43] = "1";                      // G44
    righe[g + 9] = "0";                       // G10: 0 becomes 1
    righe[g + 13] = "2";                      // G14 fluido: the calculation case
    righe[g + 41] = "200";                    // G42: read and dropped
    righe[g + 63] = "5.5";                    // G64
    // Lines are joined with "\r\n", so the reader is checked on CRLF files too; both files differ
    // only in their first line.
    auto scrivi = [&](const char* nome, const char* tipo) {
        righe[0] = tipo;
        std::string t;
        for (const std::string& r : righe) t += r + "\r\n";
        cartella.scrivi(nome, t);
    };
    scrivi("rad.rete", "RADIATORI");
    scrivi("idro.rete", "IDRO");
    ASSERT_EQ(leggi_file_rete(cartella / "rad.rete"), rete_letta);
    // Read as RADIATORI, the G44 flag 1 is kept, G10 is raised from 0 to 1, and fluid 2 also sets
    // the calculation case to 2.
    EXPECT_EQ(dati_generali.monotubo, 1);
    EXPECT_EQ(dati_generali.modo_progetto, 1);
    EXPECT_EQ(dati_generali.fluido, 2);
    EXPECT_EQ(caso_calcolo, 2);
    EXPECT_EQ(dati_generali.altezza_max_canali, 5.5);
    // The same bytes under the name IDRO give kind 2 although G9 holds 4, and the one-pipe flag is
    // read as 0.
    ASSERT_EQ(leggi_file_rete(cartella / "idro.rete"), rete_letta);
    EXPECT_EQ(dati_generali.tipo_rete, 2);
    EXPECT_EQ(dati_generali.monotubo, 0);

    // an air-duct project carries the largest duct height in quota_default
    dati_generali.tipo_rete = 10;
    dati_generali.altezza_max_canali = 400;
    una_linea_un_testo();
    // Writing an air-duct project copies altezza_max_canali into quota_default, and the check
    // after it sees the model field itself changed.
    scrivi_file_rete(cartella / "aria.rete");
    EXPECT_EQ(dati_generali.quota_default, 400);
    // Index 7 + 63 is G64; 400 is a three-digit value, so it is written with one decimal.
    EXPECT_EQ(righe_di(cartella.leggi("aria.rete"))[7 + 63], "400.0");
}

// Both radiator kinds are written "RADIATORI": the kind byte of the general data brings a
// two-pipe project back as two-pipe, a one-pipe one as one-pipe.
TEST_F(FileRete, RadiatoriBituboEMonotuboRiletti) {
    // Both radiator kinds share the name "RADIATORI" on the first line, so the kind byte in the
    // general data is what tells them apart.
    for (const std::uint8_t tipo : {std::uint8_t{3}, std::uint8_t{4}}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        una_linea_un_testo();
        dati_generali.tipo_rete = tipo;
        dati_generali.monotubo = tipo == 4 ? 1 : 0;
        scrivi_file_rete(cartella / "r.rete");
        EXPECT_EQ(righe_di(cartella.leggi("r.rete"))[0], "RADIATORI");
        // Kind 2 set before reading shows the value after reading comes from the file.
        dati_generali.tipo_rete = 2;
        ASSERT_EQ(leggi_file_rete(cartella / "r.rete"), rete_letta);
        EXPECT_EQ(dati_generali.tipo_rete, tipo);
        EXPECT_EQ(dati_generali.monotubo, tipo == 4 ? 1 : 0);
    }
}

TEST_F(FileRete, TestiVirgoleENomiLunghi) {
    una_linea_un_testo();
    // Coordinates well beyond 16 bits, negative ones included, are used for texts and images.
    testi_x[1] = -1234567;
    testi_y[1] = 987654321;
    testi[1] = "QP=12,5,3 commento, con virgole e una frase lunga fino a 60";
    num_immagini = 1;
    // The name has a space, a slash and a comma, and it runs past 80 characters.
    const std::string nome_lungo = "cartella con spazi/" + std::string(55, 'f') + ",x.bmp";
    immagini_disegno[1].nome = nome_lungo;
    immagini_disegno[1].x = -40;
    immagini_disegno[1].y = 70000000;
    num_aree = 1;
    // The checks below read this area back as x2 65535 and tipo 2; x1 ... y2 and the kind follow
    // in that order, as UnioneSpostaEAccoda also shows.
    aree[1] = tarea{1, 2, 65535, 4, 2};
    scrivi_file_rete(cartella / "p.rete");
    std::vector<std::string> righe = righe_di(cartella.leggi("p.rete"));
    // Index 6 is the text line after the five header lines and the branch; past 80 characters it
    // is still one line.
    EXPECT_GT(righe[6].size(), 80u);  // whole lines
    // The name is the last field, so its own comma stays part of the name instead of splitting it.
    EXPECT_EQ(righe[7], "img=-40,70000000," + nome_lungo);

    // Only the drawing is cleared, so the general data of the same project stay in place for the
    // read.
    azzera_disegno();
    ASSERT_EQ(leggi_file_rete(cartella / "p.rete"), rete_letta);
    EXPECT_EQ(testi[1], "QP=12,5,3 COMMENTO, CON VIRGOLE E UNA FRASE LUNGA FINO A 60");
    EXPECT_EQ(testi_x[1], -1234567);
    EXPECT_EQ(testi_y[1], 987654321);
    ASSERT_EQ(num_immagini, 1);
    EXPECT_EQ(immagini_disegno[1].nome.str(), "CARTELLA CON SPAZI/" + std::string(55, 'F') + ",X.BMP");
    EXPECT_EQ(immagini_disegno[1].x, -40);
    EXPECT_EQ(immagini_disegno[1].y, 70000000);
    ASSERT_EQ(num_aree, 1);
    EXPECT_EQ(aree[1].x2, 65535);
    EXPECT_EQ(aree[1].tipo, 2);

    // a text longer than 60 characters is cut when read
    cartella.scrivi("lungo.rete", file_con("IDRO\nrami=0\ntesti=1\nimmagini=0\nrettangoli=0\ntesto=1,2," +
                                           std::string(70, 'a') + "\n"));
    ASSERT_EQ(leggi_file_rete(cartella / "lungo.rete"), rete_letta);
    EXPECT_EQ(testi[1], std::string(60, 'A'));
}

TEST_F(FileRete, OltreLaCapacitaLetturaFinoAlMassimo) {
    std::string aree_file;
    // Eleven areas with x1 1..11; only 10 fit, and the tenth keeps x1 10.
    for (int i = 1; i <= 11; ++i) aree_file += "ret=" + std::to_string(i) + ",0,20,20,1\n";
    cartella.scrivi("aree.rete",
                    file_con("RADIATORI\nrami=0\ntesti=0\nimmagini=0\nrettangoli=11\n" + aree_file));
    ASSERT_EQ(leggi_file_rete(cartella / "aree.rete"), rete_letta);
    EXPECT_EQ(num_aree, 10);
    EXPECT_EQ(aree[10].x1, 10);
    ASSERT_EQ(ui->messaggi("avvertimento").size(), 1u);
    EXPECT_NE(ui->messaggi("avvertimento")[0].find("11 aree rettangolari"), std::string::npos);
    // The eleventh area line is skipped, not read as general data, so G-lines still land in their
    // place and perdita_ammessa reads 350.
    EXPECT_EQ(dati_generali.perdita_ammessa, 350);  // the general data are read in their place

    std::string linee;
    // 5001 branches with x1 equal to their number; the model keeps 5000, and the 5000th has x1
    // 5000.
    for (int i = 1; i <= 5001; ++i)
        linee += "ramo=" + std::to_string(i) + ",0," + std::to_string(i) + ",50\n";
    cartella.scrivi("linee.rete", file_con("GAS\nrami=5001\ntesti=0\nimmagini=0\nrettangoli=0\n" + linee));
    ASSERT_EQ(leggi_file_rete(cartella / "linee.rete"), rete_letta);
    EXPECT_EQ(num_linee, 5000);
    EXPECT_EQ(linee_x1[5000], 5000);
    EXPECT_EQ(dati_generali.tipo_rete, 1);
}

// Files that are not readable projects: a message naming the line; nothing in memory
// changes.
TEST_F(FileRete, FileNonValidiNonCambianoNulla) {
    const std::string testa = "RADIATORI\nrami=1\ntesti=1\nimmagini=0\nrettangoli=0\n";
    const std::string voci = "ramo=10,20,110,20\ntesto=50,15,D20\n";
    std::string completo = file_con(testa + voci);
    std::vector<std::string> righe = righe_di(completo);
    // Returns the complete file with 1-based line i replaced, so each case changes exactly one
    // line.
    auto con_riga = [&](std::size_t i, const std::string& nuova) {
        std::vector<std::string> r = righe;
        r[i - 1] = nuova;
        std::string t;
        for (const std::string& x : r) t += x + "\n";
        return t;
    };
    const char grezzo[] = "RAD\0\xff\xfe\x01rami=\x80\x81\n\0\0\0";
    // sizeof minus one drops only the terminating NUL of the literal; the NULs inside it stay in
    // the string.
    std::string binario(grezzo, sizeof grezzo - 1);
    // 200 more bytes, computed from the index, are added to the raw prefix.
    for (int i = 0; i < 200; ++i) binario += static_cast<char>((i * 37 + 11) % 256);
    struct caso {
        const char* nome;
        std::string contenuto;
        const char* frammento;
    };
    // Each case gives a fragment of the one error it must cause; the line number in the fragment
    // is 1-based.
    const caso casi[] = {
        {"vuoto", "", "manca la riga 1"},
        {"troncato", completo.substr(0, completo.size() - 40), "è incompleto"},
        {"senza dati generali", testa + voci, "manca la riga 8"},
        {"conteggio maggiore", file_con("RADIATORI\nrami=2\ntesti=1\nimmagini=0\nrettangoli=0\n" + voci),
         "riga 7, le righe non corrispondono ai conteggi"},
        {"conteggio minore", file_con("RADIATORI\nrami=1\ntesti=0\nimmagini=0\nrettangoli=0\n" + voci),
         "riga 7, le righe non corrispondono ai conteggi"},
        {"conteggio enorme", con_riga(2, "rami=99999999999"), "riga 2, conteggio fuori dai limiti"},
        {"conteggio negativo", con_riga(3, "testi=-1"), "riga 3, conteggio fuori dai limiti"},
        {"conteggio non numerico", con_riga(2, "rami=tre"), "riga 2, conteggio non valido"},
        {"chiave mancante", con_riga(4, "foto=0"), "riga 4, manca \"immagini=\""},
        {"binario", binario, "riga 2"},
        {"coordinata enorme", con_riga(6, "ramo=10,20,1e12,20"), "riga 6, coordinata fuori dai limiti"},
        {"ramo con tre valori", con_riga(6, "ramo=10,20,110"), "riga 6, coordinate del ramo non valide"},
        {"testo senza virgole", con_riga(7, "testo=50 15 D20"), "riga 7, mancano le coordinate"},
        {"area fuori limiti",
         file_con("RADIATORI\nrami=0\ntesti=0\nimmagini=0\nrettangoli=1\nret=1,2,70000,4,1\n"),
         "riga 6, valori dell'area fuori dai limiti"},
        {"immagine senza nome", file_con("RADIATORI\nrami=0\ntesti=0\nimmagini=1\nrettangoli=0\nimg=1\n"),
         "riga 6, mancano le coordinate"},
    };
    // The model holds values unlike any file's, so the checks in the loop would catch any field
    // the failed read changed.
    una_linea_un_testo();
    dati_generali.perdita_ammessa = 123;
    dati_generali.tipo_rete = 7;
    caso_calcolo = 4;
    for (const caso& c : casi) {
        ui->svuota();
        cartella.scrivi("x.rete", c.contenuto);
        EXPECT_EQ(leggi_file_rete(cartella / "x.rete"), rete_non_valida) << c.nome;
        std::vector<std::string> errori = ui->messaggi("errore");
        ASSERT_EQ(errori.size(), 1u) << c.nome;
        EXPECT_NE(errori[0].find(c.frammento), std::string::npos) << c.nome << ": " << errori[0];
        // Every error message starts with "il file=" and the full path.
        EXPECT_EQ(errori[0].find("il file=" + (cartella / "x.rete").string()), 0u) << c.nome;
        EXPECT_EQ(num_linee, 1) << c.nome;
        EXPECT_EQ(linee_x1[1], 10.7) << c.nome;
        EXPECT_EQ(num_testi, 1) << c.nome;
        EXPECT_EQ(dati_generali.perdita_ammessa, 123) << c.nome;
        EXPECT_EQ(dati_generali.tipo_rete, 7) << c.nome;
        EXPECT_EQ(caso_calcolo, 4) << c.nome;
    }
    // the untouched file is read
    cartella.scrivi("x.rete", completo);
    // The unchanged file reads, so each failure above came from its own change alone.
    EXPECT_EQ(leggi_file_rete(cartella / "x.rete"), rete_letta);
}

// A general-data line that holds no value of its kind: the field takes the value of a new
// project, one warning names the lines, the drawing and the other values are read.
TEST_F(FileRete, DatoGeneraleNonValidoPrendeIlPredefinito) {
    una_linea_un_testo();
    // A header that looks like a branch line must stay text, because the general data are read by
    // position.
    dati_generali.intestazione1 = "RAMO=1,2,3,4";  // a header may look like a drawing line
    dati_generali.coefficiente_riservato = 0.5;
    dati_generali.perdita_ammessa = 200;
    dati_generali.serie_progetto = 9;
    dati_generali.fluido = 3;
    dati_generali.temperatura_mandata = 60;
    dati_generali.opzione_testi = 1;
    dati_generali.riservato_r3 = 7;
    dati_generali.riservato_r4 = 8;
    dati_generali.zona_da_elaborare = 100;
    scrivi_file_rete(cartella / "p.rete");
    std::vector<std::string> righe = righe_di(cartella.leggi("p.rete"));
    // Five header lines, a branch and a text make 7; the 65 general-data lines make 72.
    ASSERT_EQ(righe.size(), 72u);
    // line 7 + n holds G n
    const std::pair<std::size_t, std::string> guasti[] = {
        {13, "trecento"},                      // G6 real
        {14, "1" + std::string(400, '0')},     // G7 real, not finite
        {16, "300"},                           // G9 the kind, dropped
        {20, "70000"},                         // G13 integer beyond 16 bits
        {21, "6.5"},                           // G14 integer with decimals
        {50, "x"},                             // G43 flag
        {67, std::string(100000, '7') + "x"},  // G60 real
        {72, "-1"},                            // G65 word
    };
    // The line numbers in guasti are 1-based, so index riga - 1 is replaced.
    for (const auto& [riga, contenuto] : guasti) righe[riga - 1] = contenuto;
    std::string testo;
    for (const std::string& r : righe) testo += r + "\n";
    cartella.scrivi("p.rete", testo);

    nuovo_progetto();
    azzera_disegno();
    // These values are neither what the file holds nor the defaults, so each field checked below
    // proves it was assigned.
    dati_generali.perdita_ammessa = 123;  // not what a damaged line gives
    dati_generali.fluido = 5;
    caso_calcolo = 9;
    ASSERT_EQ(leggi_file_rete(cartella / "p.rete"), rete_letta);
    // Exactly one warning lists every damaged line, in rising order, rather than one message per
    // line.
    EXPECT_EQ(
        ui->registro,
        (std::vector<test::interazione>{
            {"avvertimento", "il file=" + (cartella / "p.rete").string() +
                                 " ha valori non validi alle righe 13, 14, 16, 20, 21, 50, 67, 72: sono "
                                 "stati presi i valori predefiniti"}}));
    ASSERT_EQ(num_linee, 1);
    EXPECT_EQ(linee_x2[1], 110);
    ASSERT_EQ(num_testi, 1);
    EXPECT_EQ(testi[1].str(), "D20");
    const tdati_generali& d = dati_generali;
    EXPECT_EQ(d.intestazione1.str(), "RAMO=1,2,3,4");
    // Damaged G9 is dropped, and the kind stays 4, as named by "RADIATORI" on the first line.
    EXPECT_EQ(d.tipo_rete, 4);
    EXPECT_EQ(d.coefficiente_riservato, 0.025);
    EXPECT_EQ(d.perdita_ammessa, 350.0);
    EXPECT_EQ(d.serie_progetto, 6);
    EXPECT_EQ(d.fluido, 14);
    // The default fluid 14 also sets the calculation case to 14, over the 9 set before.
    EXPECT_EQ(caso_calcolo, 14);
    EXPECT_EQ(d.opzione_testi, 0);
    EXPECT_EQ(d.riservato_r3, 100.0);  // option 64
    EXPECT_EQ(d.zona_da_elaborare, 0);
    // the lines around them are read
    EXPECT_EQ(d.velocita_ammissibile, 0.0);
    EXPECT_EQ(d.temperatura_mandata, 60.0);
    EXPECT_EQ(d.riservato_r4, 8.0);

    // one line; in batch mode the warning goes to the main window's panel
    ui->svuota();
    modo_batch = 1;
    cartella.scrivi("q.rete", file_con("RADIATORI\nrami=0\ntesti=0\nimmagini=0\nrettangoli=0\n"));
    righe = righe_di(cartella.leggi("q.rete"));
    righe[5 + 30 - 1] = "trenta";  // G30
    testo.clear();
    for (const std::string& r : righe) testo += r + "\n";
    cartella.scrivi("q.rete", testo);
    dati_generali.temperatura_mandata = 60;
    ASSERT_EQ(leggi_file_rete(cartella / "q.rete"), rete_letta);
    EXPECT_EQ(ui->registro, (std::vector<test::interazione>{
                                {"principale", "il file=" + (cartella / "q.rete").string() +
                                                   " ha un valore non valido alla riga 35: è stato preso il "
                                                   "valore predefinito"}}));
    // 75 is the new-project default of temperatura_mandata; the 60 set before the read is
    // replaced.
    EXPECT_EQ(dati_generali.temperatura_mandata, 75.0);
    EXPECT_EQ(num_linee, 0);
}

TEST_F(FileRete, FileMancante) {
    una_linea_un_testo();
    // A missing file returns rete_mancante with one error, and the model keeps its branch.
    EXPECT_EQ(leggi_file_rete(cartella / "nessuno.rete"), rete_mancante);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"il file=" + (cartella / "nessuno.rete").string() + " non esiste!"});
    EXPECT_EQ(num_linee, 1);

    // in batch mode the line goes to the main window's panel, and no box is shown
    ui->svuota();
    modo_batch = 1;
    EXPECT_EQ(leggi_file_rete(cartella / "nessuno.rete"), rete_mancante);
    EXPECT_EQ(ui->registro,
              (std::vector<test::interazione>{
                  {"principale", "il file=" + (cartella / "nessuno.rete").string() + " non esiste!"}}));
    // Merging a missing file returns 0, and both offset globals stay 0.
    EXPECT_EQ(unisci_file_rete(cartella / "nessuno.rete", 5, 5), 0);
    EXPECT_EQ(unione_dx, 0);
    EXPECT_EQ(unione_dy, 0);

    // names are matched without regard to letter case
    modo_batch = 0;
    // Written under mixed case and opened under upper case, the file is still found.
    scrivi_file_rete(cartella / "Progetto.rete");
    EXPECT_EQ(leggi_file_rete(cartella / "PROGETTO.RETE"), rete_letta);
}

TEST_F(FileRete, UnioneSpostaEAccoda) {
    una_linea_un_testo();
    num_immagini = 1;
    immagini_disegno[1] = timmagine{"A.BMP", 5, 6};
    num_aree = 1;
    aree[1] = tarea{1, 20, 30, 40, 1};
    dati_generali.perdita_ammessa = 200;
    scrivi_file_rete(cartella / "u.rete");
    dati_generali.perdita_ammessa = 300;

    // A merge returns 1 and appends after the current items, so each merge adds one branch, one
    // text, one image and one area.
    ASSERT_EQ(unisci_file_rete(cartella / "u.rete", 0, 0), 1);
    EXPECT_EQ(num_linee, 2);  // the same lines twice: the building takes them as duplicates
    EXPECT_EQ(linee_x1[2], 10);
    // The offsets are added to every item: branch x1 10 becomes 110, y1 20 becomes 10, text 50,15
    // becomes 150,5, image 5,6 becomes 105,-4, area x1 1 becomes 101 and y2 40 becomes 30.
    ASSERT_EQ(unisci_file_rete(cartella / "u.rete", 100, -10), 1);
    // After a merge the offsets are put back to 0.
    EXPECT_EQ(unione_dx, 0);
    EXPECT_EQ(unione_dy, 0);
    EXPECT_EQ(num_linee, 3);
    EXPECT_EQ(linee_x1[3], 110);
    EXPECT_EQ(linee_y1[3], 10);
    EXPECT_EQ(linee_x2[3], 210);
    EXPECT_EQ(testi_x[3], 150);
    EXPECT_EQ(testi_y[3], 5);
    EXPECT_EQ(num_immagini, 3);
    EXPECT_EQ(immagini_disegno[3].x, 105);
    EXPECT_EQ(immagini_disegno[3].y, -4);
    EXPECT_EQ(num_aree, 3);
    EXPECT_EQ(aree[3].x1, 101);
    EXPECT_EQ(aree[3].y2, 30);
    // Only the drawing is merged: perdita_ammessa keeps the 300 set after the file was written,
    // not the 200 in it.
    EXPECT_EQ(dati_generali.perdita_ammessa, 300);  // the merged file's general data stay out

    // an area pushed below 0 refuses the merge
    EXPECT_EQ(unisci_file_rete(cartella / "u.rete", 0, -100), 0);
    EXPECT_EQ(num_aree, 3);
    EXPECT_EQ(num_linee, 3);
    EXPECT_EQ(unione_dy, 0);
}

TEST_F(FileRete, UnioneOltreLaCapacitaRifiutata) {
    una_linea_un_testo();
    // The saved file carries these 6 areas too, and 6 + 6 = 12 is over the limit of 10, so nothing
    // merges.
    num_aree = 6;
    scrivi_file_rete(cartella / "u.rete");
    EXPECT_EQ(unisci_file_rete(cartella / "u.rete", 0, 0), 0);
    EXPECT_EQ(num_aree, 6);
    EXPECT_EQ(num_linee, 1);
    EXPECT_EQ(num_testi, 1);
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("le aree rettangolari supererebbero il massimo di 10"),
              std::string::npos);

    num_aree = 0;
    // With 5000 branches one more would pass the limit, so the merge is refused and texts are not
    // added either.
    num_linee = 5000;
    EXPECT_EQ(unisci_file_rete(cartella / "u.rete", 0, 0), 0);
    EXPECT_EQ(num_linee, 5000);
    EXPECT_EQ(num_testi, 1);
}

TEST_F(FileRete, ComandoUnisciDisegno) {
    una_linea_un_testo();
    scrivi_file_rete(cartella / "u.rete");
    inserimento_file = 1;
    // The queued path answers the file dialog the command opens.
    ui->testi.push_back((cartella / "u.rete").string());
    unisci_disegno(10, 20);
    EXPECT_EQ(inserimento_file, 0);
    EXPECT_EQ(num_linee, 2);
    // The click offset 10,20 shifts the branch: x1 10 + 10 = 20.
    EXPECT_EQ(linee_x1[2], 20);
    ASSERT_EQ(ui->messaggi("informazione").size(), 1u);
    // The counts in the message are padded to three characters.
    EXPECT_EQ(ui->messaggi("informazione")[0], "lettura file=" + (cartella / "u.rete").string() +
                                                   " inseriti rami=  1 testi=  1 immagini=  0 aree rett=  0");
    EXPECT_EQ(ui->registro[0].testo, "leggi il file rete");
    EXPECT_EQ(ui->filtro_file, "files |*.rete");

    // a cancelled dialog merges nothing
    ui->svuota();
    inserimento_file = 1;
    // Nothing is queued, so the dialog counts as cancelled: no merge, no message, and the insert
    // flag still goes back to 0.
    unisci_disegno(10, 20);
    EXPECT_EQ(num_linee, 2);
    EXPECT_EQ(inserimento_file, 0);
    EXPECT_TRUE(ui->messaggi("informazione").empty());
}

TEST_F(FileRete, IntestazionePerGliElenchi) {
    una_linea_un_testo();
    scrivi_file_rete(cartella / "p.rete");
    num_linee = 0;
    num_testi = 0;
    dati_generali.tipo_rete = 1;
    std::string sommario;
    // Reading the header returns 1 and also sets the kind and the item counts in the model: the
    // kind goes from 1 to 4 and the counts from 0 to 1.
    ASSERT_EQ(leggi_intestazione_rete(cartella / "p.rete", sommario), 1);
    // The summary is the kind's extended description followed by padded counts of branches and
    // texts.
    EXPECT_EQ(sommario, "riscaldamento     1      1   ");
    EXPECT_EQ(dati_generali.tipo_rete, 4);
    EXPECT_EQ(num_linee, 1);
    EXPECT_EQ(num_testi, 1);

    // what a broken header holds: counts that cannot be read are 0, and nothing is said
    cartella.scrivi("rotto.rete", "\x01\x02GAS\nrami=x\ntesti=7\n");
    dati_generali.tipo_rete = 2;
    ASSERT_EQ(leggi_intestazione_rete(cartella / "rotto.rete", sommario), 1);
    EXPECT_EQ(sommario, "idrosanitaria     0      7   ");
    EXPECT_EQ(num_linee, 0);
    EXPECT_EQ(num_immagini, 0);
    EXPECT_TRUE(ui->registro.empty());

    // A missing file returns 0 with one error.
    EXPECT_EQ(leggi_intestazione_rete(cartella / "manca.rete", sommario), 0);
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);
}

TEST_F(FileRete, SalvaDisegno) {
    // The archive and work folders are globals, saved here and put back at the end of the test.
    const std::filesystem::path archivi = cartella_archivi_base;
    const std::string lavoro = directory_lavoro;
    cartella_archivi_base = cartella.percorso();
    // An empty recent list is created in the archive folder, which is now the temporary folder.
    cartella.scrivi("recenti.txt", "");
    // a work folder past 80 characters is offered whole
    const std::filesystem::path lavoro_lungo = cartella / std::string(90, 'l');
    std::filesystem::create_directory(lavoro_lungo);
    directory_lavoro = lavoro_lungo.string();

    // With no branches, saving only warns and opens no dialog.
    salva_disegno();  // no lines
    EXPECT_EQ(ui->messaggi("avvertimento"), std::vector<std::string>{"nessun ramo inserito !"});

    una_linea_un_testo();
    file_progetto = "/progetti/vecchio.rete";
    ui->svuota();
    // With no answer queued the dialog is cancelled: the current project name is the one offered
    // and it stays; the folder offered is the long one, whole.
    salva_disegno();  // cancelled: nothing written, the name kept
    EXPECT_EQ(file_progetto, "/progetti/vecchio.rete");
    EXPECT_EQ(ui->nome_proposto_file, "/progetti/vecchio.rete");
    EXPECT_EQ(ui->registro.at(0).testo, "salva il progetto");
    EXPECT_EQ(ui->filtro_file, "files progetti|*.rete");
    EXPECT_EQ(ui->cartella_file, lavoro_lungo.string());
    // The two entries are recenti.txt and the long folder, so the cancelled save wrote no file.
    EXPECT_EQ(cartella.numero_voci(), 2u);

    // A name with no extension is saved with ".rete" added, while the recent list keeps the name
    // without it.
    ui->testi.push_back((cartella / "nuovo").string());
    salva_disegno();
    EXPECT_EQ(file_progetto, (cartella / "nuovo.rete").string());
    EXPECT_EQ(righe_di(cartella.leggi("nuovo.rete")), righe_di(leggi_fixture("radiatori_una_linea.rete")));
    ASSERT_TRUE(leggi_progetti_recenti());
    ASSERT_EQ(progetti_recenti.numero, 1);
    EXPECT_EQ(progetti_recenti.nome[1], (cartella / "nuovo").string());
    EXPECT_EQ(progetti_recenti.tipo[1], 4);
    EXPECT_EQ(progetti_recenti.linee[1], 1);
    std::vector<std::string> recenti = righe_di(cartella.leggi("recenti.txt"));
    // The saved project adds four lines to recenti.txt; the kind is padded to 2 characters and the
    // branch count to 4.
    ASSERT_EQ(recenti.size(), 4u);
    EXPECT_EQ(recenti[1], " 4");
    EXPECT_EQ(recenti[2], "   1");

    // a name that ends in ".rete" is kept
    ui->testi.push_back((cartella / "altro.rete").string());
    salva_disegno();
    EXPECT_EQ(file_progetto, (cartella / "altro.rete").string());
    EXPECT_TRUE(std::filesystem::exists(cartella / "altro.rete"));
    cartella_archivi_base = archivi;
    directory_lavoro = lavoro;
}

TEST_F(FileRete, ScritturaRifiutataNonToccaIlFile) {
    una_linea_un_testo();
    scrivi_file_rete(cartella / "p.rete");
    const std::string prima = cartella.leggi("p.rete");
    // 70000 does not fit in a 16-bit word, so writing throws errore_intervallo, as does a
    // coordinate of 1e300.
    dati_generali.zona_da_elaborare = 70000;
    EXPECT_THROW(scrivi_file_rete(cartella / "p.rete"), errore_intervallo);
    dati_generali.zona_da_elaborare = 0;
    linee_x2[1] = 1e300;
    EXPECT_THROW(scrivi_file_rete(cartella / "p.rete"), errore_intervallo);
    // The file from before is unchanged after both refused writes.
    EXPECT_EQ(cartella.leggi("p.rete"), prima);
    EXPECT_EQ(cartella.numero_voci(), 1u);  // no temporary file left
    linee_x2[1] = 110;
    // A folder that does not exist makes the write throw errore_file.
    EXPECT_THROW(scrivi_file_rete(cartella / "manca" / "p.rete"), errore_file);
}

TEST_F(FileRete, ImmaginiTrovateSenzaMaiuscole) {
    const std::filesystem::path immagini = cartella_immagini;
    cartella_immagini = cartella.percorso();
    cartella.scrivi("Foto Impianto.bmp", "BM");
    num_immagini = 2;
    immagini_disegno[1].nome = "FOTO IMPIANTO.BMP";
    immagini_disegno[2].nome = "..\\..\\ETC\\PASSWD";
    // The stored name is upper case but still matches the file on disk, which differs only in
    // letter case.
    EXPECT_EQ(percorso_immagine_disegno(1), cartella / "Foto Impianto.bmp");
    // A name built from parent-folder parts gives an empty path.
    EXPECT_TRUE(percorso_immagine_disegno(2).empty());
    cartella_immagini = immagini;
}

// The bytes of a project read by the reader that loads it, changing nothing: every shipped
// example reads whole; the same cut at a line, a web page or a server's error text does not,
// and the message names the file; loading the cut file says the same.
TEST_F(FileRete, ProgettoInteroDaiSuoiByte) {
    namespace fs = std::filesystem;
    // The kind and the velocity are saved to show that checking the examples changes no global.
    const tdati_generali prima = dati_generali;
    int esempi = 0;
    for (const auto& voce : fs::directory_iterator(test::cartella_eseguibile() / "esempi")) {
        if (voce.path().extension() != ".rete") continue;
        std::ifstream in(voce.path(), std::ios::binary);
        const std::string byte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // An empty string means the bytes make a whole project; otherwise the result is the
        // message naming the given file.
        EXPECT_EQ(progetto_non_intero(byte, voce.path()), "") << voce.path();
        // Cutting at the first newline past half the file leaves whole lines, so only the missing
        // tail should be reported.
        const std::size_t meta = byte.find('\n', byte.size() / 2);
        ASSERT_NE(meta, std::string::npos) << voce.path();
        const std::string mezzo = progetto_non_intero(byte.substr(0, meta + 1), "mezzo.txt");
        EXPECT_NE(mezzo.find("mezzo.txt"), std::string::npos) << voce.path() << ": " << mezzo;
        ++esempi;
    }
    EXPECT_GT(esempi, 50);
    EXPECT_EQ(dati_generali.tipo_rete, prima.tipo_rete);
    EXPECT_EQ(dati_generali.velocita_ammissibile, prima.velocita_ammissibile);
    EXPECT_EQ(num_linee, 0);

    const std::string intero =
        file_con("RADIATORI\nrami=1\ntesti=0\nimmagini=0\nrettangoli=0\nramo=10,20,110,20\n");
    EXPECT_EQ(progetto_non_intero(intero, "web.txt"), "");
    // These cases cover empty bytes, a web page, a server error, half the file, text past the end
    // and a wrong first line; each must give a message naming web.txt.
    for (const std::string& non : {std::string(), std::string("<!-- generated -->\n<html>"),
                                   std::string("404 Not Found"), intero.substr(0, intero.size() / 2),
                                   intero + "dopo la fine\n", std::string("TUBI\n") + intero.substr(10)}) {
        const std::string m = progetto_non_intero(non, "web.txt");
        EXPECT_NE(m.find("il file=web.txt"), std::string::npos) << non << "\n" << m;
    }
    // This local folder hides the fixture's own folder for the rest of the test.
    test::cartella_temporanea cartella;
    const std::string mezzo = intero.substr(0, intero.find('\n', intero.size() / 2) + 1);
    cartella.scrivi("mezzo.rete", mezzo);
    EXPECT_EQ(leggi_file_rete(cartella / "mezzo.rete"), rete_non_valida);
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    // Loading the cut file gives the same error text as the byte check, so both paths report the
    // same words.
    EXPECT_EQ(ui->messaggi("errore")[0], progetto_non_intero(mezzo, cartella / "mezzo.rete"));
    // a project that loads with a warning is not whole, in the loading's words
    const std::string oltre = intero + "dopo la fine\n";
    cartella.scrivi("oltre.rete", oltre);
    // Extra text after the end still loads, but with one warning, and the byte check returns that
    // same warning.
    EXPECT_EQ(leggi_file_rete(cartella / "oltre.rete"), rete_letta);
    ASSERT_EQ(ui->messaggi("avvertimento").size(), 1u);
    EXPECT_EQ(ui->messaggi("avvertimento")[0], progetto_non_intero(oltre, cartella / "oltre.rete"));
}
