// The general data of a project by network kind: presets, the grid, its row actions and its
// closing checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tipi_rete.h"
#include "calc/driver/casi_calcolo.h"
#include "components/accidentalita.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "shell/browser_unit.h"
#include "shell/dati_generali_tipo.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// The presets read entries of the options vector, so each test saves it in SetUp and restores it
// in TearDown. The project starts from scratch before each test.
class DatiGenerali : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        opzioni_salvate_ = opzioni;
        test::progetto_pulito_da_capo();
    }
    void TearDown() override {
        opzioni = opzioni_salvate_;
        progetto_pulito::TearDown();
    }
    // A new project of the kind, as the flow prepares it, with its grid open.
    griglia_generali apri(int tipo) {
        imposta_tipo_rete(static_cast<std::uint8_t>(tipo));
        applica_preset_tipo(tipo);
        griglia_generali g;
        g.costruisci();
        return g;
    }
    // Rows are numbered from 1 as labels show them; valori is indexed from 0. The label's number
    // in brackets can differ from the row: for fire fighting, row 9 is labelled "[ 6]".
    static void scrivi(griglia_generali& g, int riga, const std::string& testo) {
        g.valori[static_cast<std::size_t>(riga - 1)] = testo;
    }
    static const std::string& valore(const griglia_generali& g, int riga) {
        return g.valori[static_cast<std::size_t>(riga - 1)];
    }
    test::ui_registrata ui_;
    // A copy of all 120 options, written back in TearDown.
    vettore<double, 120> opzioni_salvate_;
};

// Each kind's preset is checked after a fresh project. The options seeded here feed the heating
// and drainage presets.
TEST_F(DatiGenerali, PresetDiOgniTipo) {
    opzioni[11] = 7;
    opzioni[113] = 208;
    opzioni[57] = 2;
    opzioni[58] = 3;
    // Stored as the whole part: the safety-valve pressure below becomes 4.0.
    opzioni[86] = 4.6;  // the whole part, as a real
    // 0 counts as unset, so the drainage parameter takes 85. The end of this test sets 90 and sees
    // it used.
    opzioni[69] = 0;    // no drainage option: 85
    const tdati_generali& d = dati_generali;
    const std::vector<std::pair<int, std::function<void()>>> casi = {
        {1,
         [&] {
             EXPECT_EQ(d.serie_progetto, 14);
             EXPECT_EQ(d.fluido, 11);
             EXPECT_DOUBLE_EQ(d.perdita_ammessa, 200.0);
             EXPECT_DOUBLE_EQ(d.pressione_gas, 5.0);
         }},
        {99,
         [&] {
             EXPECT_EQ(d.serie_progetto, 14);
             EXPECT_DOUBLE_EQ(d.perdita_ammessa, 350.0);
             EXPECT_DOUBLE_EQ(d.pressione_gas, 7.0);
             EXPECT_DOUBLE_EQ(d.salto_termico, 0.75);
         }},
        {2, [&] { EXPECT_EQ(d.serie_progetto, 1); }},
        {3,
         [&] {
             EXPECT_EQ(d.serie_progetto, 7);
             EXPECT_EQ(d.fluido, 5);
             EXPECT_DOUBLE_EQ(d.perdita_ammessa, 300.0);
             EXPECT_DOUBLE_EQ(d.temperatura_ambiente, 20.0);
             EXPECT_DOUBLE_EQ(d.salto_termico, 10.0);
             EXPECT_EQ(d.parametro_riscaldamento, 208);
             EXPECT_DOUBLE_EQ(d.temperatura_mandata, 75.0);
             EXPECT_EQ(d.serie_detentori, 2);
             EXPECT_EQ(d.serie_valvole, 3);
             EXPECT_DOUBLE_EQ(d.pressione_valvola_sicurezza, 4.0);
             EXPECT_DOUBLE_EQ(d.pressione_gas, 0.0);
             // 183 days of 14 hours each gives 2562 hours.
             EXPECT_DOUBLE_EQ(d.riempimento, 183.0 * 14.0);  // the heating season's hours
         }},
        {5, [&] { EXPECT_EQ(d.serie_valvole, 3); }},
        {7,
         [&] {
             EXPECT_EQ(d.serie_progetto, 14);
             EXPECT_EQ(d.fluido, 2);
             EXPECT_DOUBLE_EQ(d.perdita_ammessa, 350.0);
             EXPECT_DOUBLE_EQ(d.riempimento, 1000.0);
         }},
        {77, [&] { EXPECT_DOUBLE_EQ(d.riempimento, 1000.0); }},
        {8,
         [&] {
             EXPECT_EQ(d.serie_progetto, 16);
             EXPECT_DOUBLE_EQ(d.perdita_ammessa, 300.0);
             EXPECT_DOUBLE_EQ(d.pressione_alimentazione, 0.0);
             EXPECT_DOUBLE_EQ(d.pressione_minima_erogatori, 2.0);
             EXPECT_EQ(caso_calcolo, 3);
             EXPECT_EQ(d.tempo_funzionamento, 60);
         }},
        {12,
         [&] {
             EXPECT_EQ(d.serie_progetto, 44);
             EXPECT_DOUBLE_EQ(d.parametro_scarichi, 85.0);
             EXPECT_DOUBLE_EQ(d.riempimento, 50.0);
             EXPECT_DOUBLE_EQ(d.pressione_minima_erogatori, 1.0);
         }},
        {20,
         [&] {
             EXPECT_EQ(d.serie_progetto, 16);
             EXPECT_DOUBLE_EQ(d.perdita_ammessa, 350.0);
             EXPECT_DOUBLE_EQ(d.quota_default, 10.0);
             EXPECT_DOUBLE_EQ(d.pressione_alimentazione, 25.0);
             EXPECT_EQ(d.serie_detentori, 0);
         }},
        {30,
         [&] {
             EXPECT_EQ(d.serie_progetto, 0);
             EXPECT_EQ(d.tempo_funzionamento, 1);
             EXPECT_DOUBLE_EQ(d.pressione_alimentazione, 3.0);
         }},
        {88,
         [&] {
             EXPECT_EQ(d.serie_progetto, 16);
             EXPECT_DOUBLE_EQ(d.perdita_ammessa, 300.0);
             EXPECT_DOUBLE_EQ(d.quota_default, 0.0);
             EXPECT_DOUBLE_EQ(d.pressione_alimentazione, 25.0);
         }},
        {10,
         [&] {
             EXPECT_DOUBLE_EQ(d.altezza_max_canali, 0.0);
             EXPECT_DOUBLE_EQ(d.temperatura_esterna_canali, 20.0);
             EXPECT_DOUBLE_EQ(d.trasmittanza_canali, 1.0);
         }},
    };
    for (const auto& [tipo, verifica] : casi) {
        SCOPED_TRACE(tipo);
        nuovo_progetto();
        // The -1 sentinel is read back after imposta_tipo_rete, which may change it. For kinds 2,
        // 10, 12 and 30 the preset must then leave that value as it is.
        dati_generali.perdita_ammessa = -1;  // a field outside the preset must stay
        imposta_tipo_rete(static_cast<std::uint8_t>(tipo));
        const double perdita = dati_generali.perdita_ammessa;
        applica_preset_tipo(tipo);
        verifica();
        if (tipo == 2 || tipo == 10 || tipo == 12 || tipo == 30) {
            EXPECT_DOUBLE_EQ(d.perdita_ammessa, perdita);
        }
    }
    // the drainage parameter from option 69 when it is set
    opzioni[69] = 90;
    applica_preset_tipo(12);
    EXPECT_DOUBLE_EQ(d.parametro_scarichi, 90.0);
}

TEST_F(DatiGenerali, EtichetteEValoriDelGas) {
    griglia_generali g = apri(1);
    EXPECT_EQ(g.titolo, "Progetto rete gas  bassa/media pressione");
    ASSERT_EQ(g.num_righe(), 4);
    EXPECT_EQ(g.etichette[0], "[ 1]    serie tubazione per il progetto");
    EXPECT_EQ(g.etichette[2],
              "[ 3] Caduta pressione alimentazione-utenze[Pa]/ perdita ammessa progetto[Pa/m]");
    // Only rows 1 and 2 of the gas grid open a list when clicked; rows 3 and 4 are typed.
    EXPECT_EQ(g.con_lista, (std::vector<bool>{true, true, false, false}));
    // labels and values keep the case the program writes them with
    std::string serie = nome_serie_tubi(14).str();
    // The series name comes padded with trailing spaces. The cell shows it trimmed, and the
    // trimmed name must not be empty.
    serie.erase(serie.find_last_not_of(' ') + 1);
    EXPECT_EQ(valore(g, 1), serie);
    EXPECT_FALSE(valore(g, 1).empty());
    // The typed values are right-aligned in four columns: 200 becomes " 200" and 5 becomes "   5".
    EXPECT_EQ(valore(g, 3), " 200");
    EXPECT_EQ(valore(g, 4), "   5");
    // a heating grid: units as written elsewhere, the pumps' yearly hours in row 13
    griglia_generali r = apri(3);
    EXPECT_EQ(r.etichette[2], "[ 3] PERDITA DI PRESSIONE AMMESSA[Pa/m]=");
    EXPECT_EQ(r.etichette[3], "[ 4] TEMPERATURA DI MANDATA      [°C] =");
    EXPECT_EQ(r.etichette[8], "[ 9] VOLUME ACQUA CALDAIA  [litri] =");
    EXPECT_EQ(r.etichette[12], "[13] ORE ANNUE FUNZIONAMENTO [h] =");
    EXPECT_EQ(r.etichette[13], "[14]     BILANCIAMENTO GLOBALE");
    EXPECT_EQ(r.righe_mostrate, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // fire fighting: the rows without a label are not shown
    griglia_generali f = apri(8);
    // All nine rows exist, but only those with a label are shown: 1, 2, 3, 5, 7 and 9.
    EXPECT_EQ(f.righe_mostrate, (std::vector<int>{1, 2, 3, 5, 7, 9}));
    EXPECT_EQ(f.etichette[8], "[ 6] tempo di funzionamento           [minuti]");
}

// The project's series is chosen and shown by its code, whatever the number of named series:
// one named far above it, or one left above it when lower names are blanked.
TEST_F(DatiGenerali, SerieOltreIlNumeroDelleSerieNominate) {
    // The table of series and their count are restored when the test ends, even after a failed
    // assertion, because this test blanks and renames entries.
    struct serie_lette {
        decltype(serie_tubi) tabella = serie_tubi;
        std::int16_t numero = num_serie_tubi;
        ~serie_lette() {
            serie_tubi = tabella;
            num_serie_tubi = numero;
        }
    } ripristino;
    ASSERT_FALSE(nome_serie_tubi(46).vuoto());
    serie_tubi[60].nome = "Mia serie 60";
    // Blanking 15..18 makes conta_serie_tubi count fewer than 46, while series 46 and 60 keep
    // their names.
    for (const int s : {15, 16, 17, 18}) serie_tubi[s].nome = "";
    conta_serie_tubi();
    ASSERT_LT(num_serie_tubi, 46);
    griglia_generali g = apri(1);
    ui_->scelte = {60};
    // The code chosen in the list is stored as it is and shown by its own name, even though it
    // lies above the count of named series.
    g.clic(1);
    EXPECT_EQ(dati_generali.serie_progetto, 60);
    EXPECT_EQ(valore(g, 1), "Mia serie 60");
    dati_generali.serie_progetto = 46;
    g.costruisci();
    EXPECT_EQ(valore(g, 1), "PP scarichi EN 1451");
    dati_generali.serie_progetto = 17;  // a blanked code names nothing
    g.costruisci();
    EXPECT_EQ(valore(g, 1), "");
}

// The pumps' yearly hours row: in the grid of exactly the kinds whose pump report gives a
// yearly energy, with one label (heating row 13, a generic network or a pool its last row),
// read back into the field on closing.
TEST_F(DatiGenerali, OreAnnueFunzionamentoNeiTipiDelRapportoPompe) {
    const std::string etichetta = "ORE ANNUE FUNZIONAMENTO [h] =";
    for (const int tipo : {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 16, 20, 30, 77, 88, 99}) {
        SCOPED_TRACE(tipo);
        griglia_generali g = apri(tipo);
        int riga = 0;
        for (int r = 1; r <= g.num_righe(); ++r)
            if (g.etichette[static_cast<std::size_t>(r - 1)].ends_with("] " + etichetta)) riga = r;
        EXPECT_EQ(riga != 0, ore_funzionamento_nel_modulo(tipo));
        if (riga == 0) continue;
        // Generic networks and pools (7, 77) have the row sixth; every other kind that has it has
        // it thirteenth.
        EXPECT_EQ(riga, tipo == 7 || tipo == 77 ? 6 : 13);
        scrivi(g, riga, "1234");
        EXPECT_TRUE(g.chiudi());
        // The hours typed in that row are stored in the riempimento field.
        EXPECT_DOUBLE_EQ(dati_generali.riempimento, 1234.0);
    }
}

TEST_F(DatiGenerali, GasMediaPressioneNonTornaBassa) {
    griglia_generali g = apri(1);
    scrivi(g, 4, "6");
    g.chiudi();
    EXPECT_DOUBLE_EQ(dati_generali.pressione_gas, 6.0);
    // The gas pressure is stored as typed, and the supply pressure is 1000 times it: 6 gives 6000.
    // Class 1 is set here.
    EXPECT_DOUBLE_EQ(dati_generali.pressione_alimentazione, 6000.0);
    EXPECT_EQ(classe_pressione_gas, 1);
    g.costruisci();
    scrivi(g, 4, "3");
    g.chiudi();
    EXPECT_DOUBLE_EQ(dati_generali.pressione_alimentazione, 3000.0);
    // Lowering the pressure to 3 changes the supply pressure to 3000, but the class stays 1. No
    // message is shown.
    EXPECT_EQ(classe_pressione_gas, 1);
    EXPECT_TRUE(ui_->registro.empty());
}

TEST_F(DatiGenerali, ValoreNonToccatoRestaEsatto) {
    // values with more decimals than their rows once showed, opened and closed unedited
    griglia_generali g = apri(1);
    dati_generali.pressione_gas = 0.7;
    dati_generali.perdita_ammessa = 123.4567;
    g.costruisci();
    // The cells show at most three decimals: 123.4567 appears as "123.457" and 0.7 as " 0.7".
    EXPECT_EQ(valore(g, 4), " 0.7");
    EXPECT_EQ(valore(g, 3), "123.457");
    g.chiudi();
    EXPECT_DOUBLE_EQ(dati_generali.pressione_gas, 0.7);
    // Closing an unedited grid keeps the exact stored values rather than reading back the rounded
    // text. The supply pressure is still recomputed: 0.7 × 1000 = 700.
    EXPECT_DOUBLE_EQ(dati_generali.perdita_ammessa, 123.4567);
    EXPECT_DOUBLE_EQ(dati_generali.pressione_alimentazione, 700.0);

    // generic networks show and keep the current velocities
    griglia_generali v = apri(7);
    // The velocities are set after apri, so the cells show the current globals. Closing unedited
    // leaves them unchanged.
    velocita_max_aspirazione = 1.75;
    velocita_max_mandata = 3.5;
    v.costruisci();
    EXPECT_EQ(valore(v, 4), "1.75");
    EXPECT_EQ(valore(v, 5), " 3.5");
    v.chiudi();
    EXPECT_DOUBLE_EQ(velocita_max_aspirazione, 1.75);
    EXPECT_DOUBLE_EQ(velocita_max_mandata, 3.5);

    // drainage frequency coefficient
    griglia_generali s = apri(12);
    dati_generali.pressione_minima_erogatori = 0.85;
    s.costruisci();
    // The drainage frequency coefficient is shown in row 3 from pressione_minima_erogatori, with
    // two decimals.
    EXPECT_EQ(valore(s, 3), "0.85");
    s.chiudi();
    EXPECT_DOUBLE_EQ(dati_generali.pressione_minima_erogatori, 0.85);
    EXPECT_TRUE(ui_->registro.empty());
}

TEST_F(DatiGenerali, ControlliDiChiusura) {
    griglia_generali g = apri(3);
    scrivi(g, 4, "25");
    scrivi(g, 5, "12,5");  // a comma is a decimal point
    scrivi(g, 6, "abc");
    scrivi(g, 3, "10000");
    // one box names every refused datum with its range; nothing is stored and the form stays
    EXPECT_FALSE(g.chiudi());
    EXPECT_EQ(
        ui_->messaggi("errore"),
        (std::vector<std::string>{
            "PERDITA DI PRESSIONE AMMESSA[Pa/m]: VALORE INTRODOTTO(10000) MAGGIORE DI:9999! valori ammessi "
            "da "
            "1 a 9999\n"
            "TEMPERATURA DI MANDATA [°C]: VALORE INRODOTTO(25) MINORE DI:30! valori ammessi da 30 a 99\n"
            "Temperatura ambiente default[°C]: VALORE NON NUMERICO nella riga : 6 (abc)! valori ammessi da 0 "
            "a 30"}));
    EXPECT_EQ(g.riga_rifiutata, 3);
    EXPECT_DOUBLE_EQ(dati_generali.temperatura_mandata, 75.0);
    EXPECT_DOUBLE_EQ(dati_generali.salto_termico, 10.0);
    EXPECT_DOUBLE_EQ(dati_generali.temperatura_ambiente, 20.0);
    EXPECT_DOUBLE_EQ(dati_generali.perdita_ammessa, 300.0);
    EXPECT_EQ(valore(g, 6), "abc");  // the cells keep what was typed
    // corrected: every value stored
    ui_->svuota();
    scrivi(g, 4, "80");
    scrivi(g, 6, "18");
    scrivi(g, 3, "250");
    EXPECT_TRUE(g.chiudi());
    EXPECT_TRUE(ui_->registro.empty());
    EXPECT_DOUBLE_EQ(dati_generali.temperatura_mandata, 80.0);
    // "12,5" is read as 12.5, so a decimal comma is accepted.
    EXPECT_DOUBLE_EQ(dati_generali.salto_termico, 12.5);
    EXPECT_DOUBLE_EQ(dati_generali.temperatura_ambiente, 18.0);
    EXPECT_DOUBLE_EQ(dati_generali.perdita_ammessa, 250.0);

    // an emptied cell is a value missing, refused naming the row, even where 0 is in range
    dati_generali.volume_caldaia = 150;
    g.costruisci();
    // A cell holding only a space counts as empty. It is refused as a missing value even though 0
    // would be in range.
    scrivi(g, 9, " ");  // boiler volume: 0 is in range
    ui_->svuota();
    EXPECT_FALSE(g.chiudi());
    ASSERT_EQ(ui_->messaggi("errore").size(), 1u);
    EXPECT_NE(ui_->messaggi("errore")[0].find(": VALORE MANCANTE nella riga : 9! valori ammessi da 0 a "),
              std::string::npos)
        << ui_->messaggi("errore")[0];
    EXPECT_EQ(g.riga_rifiutata, 9);
    EXPECT_DOUBLE_EQ(dati_generali.volume_caldaia, 150.0);
    scrivi(g, 9, "0");  // typed, 0 is stored
    // Typed as "0", the same row is accepted and 0 is stored.
    EXPECT_TRUE(g.chiudi());
    EXPECT_DOUBLE_EQ(dati_generali.volume_caldaia, 0.0);
    g.costruisci();
    scrivi(g, 4, "");
    ui_->svuota();
    EXPECT_FALSE(g.chiudi());
    EXPECT_EQ(ui_->messaggi("errore"),
              std::vector<std::string>{
                  "TEMPERATURA DI MANDATA [°C]: VALORE MANCANTE nella riga : 4! valori ammessi "
                  "da 30 a 99"});
    EXPECT_DOUBLE_EQ(dati_generali.temperatura_mandata, 80.0);
}

// The fire-fighting grid has nine value rows. Row 9 holds the running minutes, right-aligned in
// five columns, and messages name it row 6, as its label does.
TEST_F(DatiGenerali, Antincendio) {
    griglia_generali g = apri(8);
    EXPECT_EQ(g.num_righe(), 9);
    EXPECT_EQ(valore(g, 9), "   60");
    EXPECT_EQ(valore(g, 5), "utenze attive");
    scrivi(g, 9, "300");
    scrivi(g, 7, "45.5");
    // Row 9 exceeds 255, so the valid 45.5 in row 7 is not stored either: a closing stores all
    // rows or none.
    EXPECT_FALSE(g.chiudi());
    // the message names the datum and shows the row number the user sees
    EXPECT_EQ(
        ui_->messaggi("errore"),
        std::vector<std::string>{"tempo di funzionamento [minuti]: VALORE INTRODOTTO(300) MAGGIORE DI:255! "
                                 "numeri interi da 0 a 255"});
    EXPECT_EQ(dati_generali.tempo_funzionamento, 60);
    EXPECT_DOUBLE_EQ(dati_generali.pressione_alimentazione, 0.0);  // nothing stored
    scrivi(g, 9, "abc");
    ui_->svuota();
    EXPECT_FALSE(g.chiudi());
    EXPECT_NE(ui_->messaggi("errore")[0].find("VALORE NON NUMERICO nella riga : 6 (abc)!"),
              std::string::npos);
    scrivi(g, 9, "30");
    EXPECT_TRUE(g.chiudi());
    EXPECT_DOUBLE_EQ(dati_generali.pressione_alimentazione, 45.5);

    // a fraction in a whole-number row is refused, never cut
    g.costruisci();
    scrivi(g, 9, "90.7");
    ui_->svuota();
    EXPECT_FALSE(g.chiudi());
    EXPECT_EQ(ui_->messaggi("errore"),
              std::vector<std::string>{"tempo di funzionamento [minuti]: VALORE INTRODOTTO(90.7) NON INTERO! "
                                       "numeri interi da 0 a 255"});
    EXPECT_EQ(dati_generali.tempo_funzionamento, 30);
    scrivi(g, 9, "9e1");
    // "9e1" reads as 90, a whole number, so it is accepted while 90.7 is not.
    EXPECT_TRUE(g.chiudi());
    EXPECT_EQ(dati_generali.tempo_funzionamento, 90);

    // the row shows caso_calcolo, the cycle goes on from the fluid field
    caso_calcolo = 2;
    // Each click on row 5 moves fluido through 1→2→3→4→1 and copies it into caso_calcolo. So 1
    // becomes 2, then three more clicks give 3, 4 and finally 1.
    dati_generali.fluido = 1;  // the kind's default
    g.costruisci();
    EXPECT_EQ(valore(g, 5), "utenze meno favorite");
    g.clic(5);
    EXPECT_EQ(caso_calcolo, 2);
    EXPECT_EQ(dati_generali.fluido, 2);
    g.clic(5);
    g.clic(5);
    g.clic(5);
    EXPECT_EQ(caso_calcolo, 1);
    EXPECT_EQ(valore(g, 5), "utenze più favorite");
    // Out of range, fluido is taken as 3, so one click gives 4.
    dati_generali.fluido = 9;  // outside 1..4: the cycle starts from 3
    g.clic(5);
    EXPECT_EQ(caso_calcolo, 4);
}

TEST_F(DatiGenerali, SanitariaMostraLaTabellaUno) {
    for (int serie : {0, 9}) {
        griglia_generali g = apri(2);
        // A project series of 0 or 9 is replaced by 1 when the grid is built.
        dati_generali.serie_progetto = static_cast<std::int16_t>(serie);
        g.costruisci();
        EXPECT_EQ(dati_generali.serie_progetto, 1);
        EXPECT_EQ(valore(g, 1), "1=Acciaio zincato");  // line 1 of uni806.txt
    }
    griglia_generali g = apri(2);
    ui_->scelte = {3, 0};
    g.clic(1);
    EXPECT_EQ(dati_generali.serie_progetto, 3);
    EXPECT_EQ(valore(g, 1), "3:Acciaio inossidabile");
    // The queued 0 leaves the list without a choice, so series 3 is kept.
    g.clic(1);  // leaving the list keeps the table
    EXPECT_EQ(dati_generali.serie_progetto, 3);
    EXPECT_EQ(ui_->registro[0], (test::interazione{"scelta", "39"}));
}

TEST_F(DatiGenerali, ScarichiSoloLeSueRigheESuaPagina) {
    griglia_generali g = apri(12);
    EXPECT_EQ(g.titolo, "PROGETTO RETE FOGNARIA");
    // Only five rows, with their own labels and title. Rows that the other kinds use, such as the
    // allowed loss, are neither shown nor stored.
    ASSERT_EQ(g.num_righe(), 5);
    EXPECT_EQ(valore(g, 4), "ventilazione primaria braga ad angolo");  // the kind's table 2
    dati_generali.perdita_ammessa = -7;                                // no drainage row stores it
    scrivi(g, 3, "0.3");
    scrivi(g, 2, "");
    EXPECT_FALSE(g.chiudi());
    EXPECT_EQ(
        ui_->messaggi("errore"),
        (std::vector<std::string>{"Riempimento % in altezza dei tubi: VALORE MANCANTE nella riga : 2! "
                                  "valori ammessi da 1 a 100\n"
                                  "Coefficiente di frequenza(da 0,5 a 1,2): VALORE INRODOTTO(0.3) MINORE "
                                  "DI:0.5! valori ammessi da 0.5 a 1.2"}));
    EXPECT_DOUBLE_EQ(dati_generali.riempimento, 50.0);
    EXPECT_DOUBLE_EQ(dati_generali.perdita_ammessa, -7);

    // Clicks on row 1 alternate between series 43 and 44, starting from the preset 44.
    g.clic(1);
    EXPECT_EQ(dati_generali.serie_progetto, 43);
    g.clic(1);
    EXPECT_EQ(dati_generali.serie_progetto, 44);

    ui_->svuota();
    // Help opens the browser form on the drainage page of the documentation folder.
    g.vai_help();
    EXPECT_EQ(ui_->registro, (std::vector<test::interazione>{{"form", "Tmiobrowser"}}));
    EXPECT_EQ(pagina_browser, (cartella_documentazione / "reti_scarico.htm").string());
}

TEST_F(DatiGenerali, RiscaldamentoSceltaEInterruttori) {
    griglia_generali g = apri(3);
    dati_generali.serie_valvole = 0;
    dati_generali.serie_detentori = 0;
    g.costruisci();
    // Valve and lockshield series 0 leave rows 7 and 8 empty.
    EXPECT_EQ(valore(g, 7), "");
    EXPECT_EQ(valore(g, 8), "");
    const tdati_generali prima = dati_generali;
    ui_->scelte = {0};
    // The list is left with choice 0, so the lockshields stay 0 and the valve series is untouched.
    g.clic(8);
    EXPECT_EQ(ui_->registro, (std::vector<test::interazione>{{"scelta", "130"}}));
    EXPECT_EQ(dati_generali.serie_detentori, 0);
    EXPECT_EQ(dati_generali.serie_valvole, prima.serie_valvole);
    EXPECT_EQ(dati_generali.bilanciamento_globale, 0);
    // Rows 14 and 12 are toggled by clicking and show "SI" when on. Two clicks on row 12 leave
    // variable-speed pumps off.
    g.clic(14);
    EXPECT_EQ(dati_generali.bilanciamento_globale, 1);
    EXPECT_EQ(valore(g, 14), "SI");
    g.clic(12);
    EXPECT_EQ(valore(g, 12), "SI");
    g.clic(12);
    EXPECT_EQ(dati_generali.pompa_giri_variabili, 0);
}

TEST_F(DatiGenerali, AeraulicaRaccordiEAltezza) {
    griglia_generali g = apri(10);
    dati_generali.raccordo_mandata = 2;
    dati_generali.raccordo_ripresa = 3;
    dati_generali.quota_default = 400;
    g.costruisci();
    // Supply fittings are described with first argument 1 and return fittings with 0. Building the
    // grid copies quota_default (400) into the maximum duct height.
    EXPECT_EQ(valore(g, 6), descrizione_raccordo(1, 2));
    EXPECT_EQ(valore(g, 7), descrizione_raccordo(0, 3));
    EXPECT_FALSE(valore(g, 6).empty());
    EXPECT_DOUBLE_EQ(dati_generali.altezza_max_canali, 400.0);
    EXPECT_EQ(valore(g, 9), "  400");

    ui_->scelte = {5, 0};
    g.clic(6);
    EXPECT_EQ(dati_generali.raccordo_mandata, 5);
    EXPECT_EQ(valore(g, 6), descrizione_raccordo(1, 5));
    // Leaving the list clears the fitting to 0, and the cell shows empty.
    g.clic(7);  // leaving the list: no fitting
    EXPECT_EQ(dati_generali.raccordo_ripresa, 0);
    EXPECT_EQ(valore(g, 7), "");

    scrivi(g, 9, "600");
    g.chiudi();
    EXPECT_DOUBLE_EQ(dati_generali.altezza_max_canali, 600.0);
    // The height typed in row 9 is stored in both fields.
    EXPECT_DOUBLE_EQ(dati_generali.quota_default, 600.0);
}

TEST_F(DatiGenerali, AltriTipiSenzaRighe) {
    // Kind 13 gets the generic title and five rows. Clicking, closing and help all produce no
    // interaction.
    griglia_generali g = apri(13);
    EXPECT_EQ(g.titolo, "DATI GENERALI");
    EXPECT_EQ(g.num_righe(), 5);
    g.clic(1);
    g.chiudi();
    g.vai_help();
    EXPECT_TRUE(ui_->registro.empty());
}

TEST_F(DatiGenerali, OgniPaginaDiAiutoEsiste) {
    // Every kind with a grid names a help page that exists in the documentation folder. Kind 30
    // names none, and kinds 7 and 77 name pages of their own.
    for (int tipo : {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 16, 20, 77, 88, 99}) {
        const std::string pagina = pagina_help_generali(tipo);
        SCOPED_TRACE(tipo);
        ASSERT_FALSE(pagina.empty());
        EXPECT_TRUE(std::filesystem::exists(cartella_documentazione / pagina));
    }
    EXPECT_EQ(pagina_help_generali(30), "");
    EXPECT_EQ(pagina_help_generali(77), "reti_piscine.html");
    EXPECT_EQ(pagina_help_generali(7), "reti_generiche.html");
}

}  // namespace
