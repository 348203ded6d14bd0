// The chooser's lists: rows and the records they return, the pump group and fitting
// parameters, the command lists by family, the recent projects and leaving without a choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/valori_ammessi.h"
#include "cad/supercad.h"
#include "components/accidentalita.h"
#include "components/detentori.h"
#include "components/diffusori.h"
#include "components/fluidi.h"
#include "components/parametri_scelta.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "editors/scelta_elenchi.h"
#include "input/comandi_testo.h"
#include "input/stato_editor.h"
#include "input/valori_comandi.h"
#include "shell/elencoprogetti.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

// Each test's fixture copies the shared tables and counts into its private members when it is
// built, before SetUp. TearDown writes them back, so what a test changes in fluidi, serie_tubi,
// dati_generali or the other saved globals does not reach the next test.
class SceltaElenchi : public ::testing::Test {
protected:
    // Every test starts with no row chosen, nothing preselected, no cancelled choice and three
    // empty command fields.
    void SetUp() override {
        indice_scelto = 0;
        indice_preselezionato = 0;
        scelta_annullata = 0;
        campo_comando_1.svuota();
        campo_comando_2.svuota();
        campo_comando_3.svuota();
    }
    // Besides the saved globals, the preselection, the cancel flag and the fields are cleared
    // again. indice_scelto is not restored here; SetUp zeroes it.
    void TearDown() override {
        fluidi = s_fluidi;
        num_fluidi = s_num_fluidi;
        fluidi_combustibili = s_comb;
        num_fluidi_combustibili = s_num_comb;
        detentori = s_detentori;
        num_detentori = s_num_detentori;
        serie_tubi = s_serie;
        num_serie_tubi = s_num_serie;
        bocchette = s_bocchette;
        num_bocchette = s_num_bocchette;
        num_pompe = s_num_pompe;
        num_accidentalita = s_num_acc;
        dati_generali = s_dati;
        modo_cad = s_modo_cad;
        progetti_recenti = s_recenti;
        nomi_serie_uni806 = s_uni806;
        cartella_archivi = s_archivi;
        indice_preselezionato = 0;
        scelta_annullata = 0;
        campo_comando_1.svuota();
        campo_comando_2.svuota();
        campo_comando_3.svuota();
    }
    // Copies the code that each row returns, in row order, so a whole list can be compared with an
    // expected vector.
    static std::vector<int> codici(const elenco_scelta& e) { return {e.valori.begin(), e.valori.end()}; }

    // A recorded interface. Tests read its messages by kind ("errore"), empty it with svuota, and
    // set the rows it answers (scelte) and the action run on a choice (azione_scelta).
    test::ui_registrata ui;

private:
    // decltype keeps each saved copy the same type as its global, so TearDown can assign the whole
    // table back in one step.
    decltype(fluidi) s_fluidi = fluidi;
    std::int16_t s_num_fluidi = num_fluidi;
    decltype(fluidi_combustibili) s_comb = fluidi_combustibili;
    std::int16_t s_num_comb = num_fluidi_combustibili;
    decltype(detentori) s_detentori = detentori;
    std::int16_t s_num_detentori = num_detentori;
    decltype(serie_tubi) s_serie = serie_tubi;
    std::int16_t s_num_serie = num_serie_tubi;
    decltype(bocchette) s_bocchette = bocchette;
    std::int16_t s_num_bocchette = num_bocchette;
    std::int16_t s_num_pompe = num_pompe;
    std::int32_t s_num_acc = num_accidentalita;
    tdati_generali s_dati = dati_generali;
    std::uint8_t s_modo_cad = modo_cad;
    tprogetti_recenti s_recenti = progetti_recenti;
    decltype(nomi_serie_uni806) s_uni806 = nomi_serie_uni806;
    std::filesystem::path s_archivi = cartella_archivi;
};

}  // namespace

// Kinds that skip unnamed records return the record's own code, not the row number.
TEST_F(SceltaElenchi, RigheSenzaNomeSaltateERigaMappataAlCodice) {
    // The third name is empty, so each kind skips record 3 and five records give four rows. Row
    // index 3 is then record 5, "E", and choosing it must set indice_scelto to 5, the record's
    // code, not 4.
    const char* nomi[5] = {"A", "B", "", "D", "E"};
    struct caso {
        int tipo;
        // metti writes name n into record i of the kind's table. conta then makes the kind's count
        // cover those five records.
        std::function<void(int, const char*)> metti;
        std::function<void()> conta;
    };
    const caso casi[] = {
        {1, [](int i, const char* n) { fluidi[i].nome = n; }, [] { num_fluidi = 5; }},
        {4, [](int i, const char* n) { detentori[i].descrizione = n; }, [] { num_detentori = 5; }},
        {21, [](int i, const char* n) { serie_tubi[i].nome = n; },
         [] {
             // Series 6 to 100 are blanked first so that conta_serie_tubi counts only the five
             // just written and no leftover named series from the shared table.
             for (int i = 6; i <= 100; ++i) serie_tubi[i].nome = "";
             conta_serie_tubi();
         }},
        {41, [](int i, const char* n) { bocchette[i].nome = n; }, [] { num_bocchette = 5; }},
    };
    for (const caso& c : casi) {
        for (int i = 1; i <= 5; ++i) c.metti(i, nomi[i - 1]);
        c.conta();
        const elenco_scelta e = prepara_elenco_scelta(c.tipo);
        ASSERT_EQ(e.righe.size(), 4u) << c.tipo;
        EXPECT_EQ(e.righe[3].find('E') != std::string::npos, true) << c.tipo;
        // The parameters come from prepara_parametri_scelta on the same list, as the chooser would
        // pass them. Row 3 is the fourth row, which here is record 5.
        ASSERT_TRUE(scelta_riga(e, 3, prepara_parametri_scelta(e))) << c.tipo;
        EXPECT_EQ(indice_scelto, 5) << c.tipo;
    }
}

// Every named pipe series is offered, however few the named ones are; the duct series have a
// list of their own.
TEST_F(SceltaElenchi, SerieTubiOltreIlNumeroDelleNominate) {
    // Every series is reset to an empty record, so only the five names written next exist. The two
    // duct series are named too, to show that kind 21 leaves them out.
    serie_tubi.riempi(tserie_tubi{});
    serie_tubi[3].nome = "TRE";
    serie_tubi[60].nome = "SESSANTA";
    serie_tubi[serie_canali_circolari].nome = "CANALI CIRCOLARI";
    serie_tubi[serie_canali_rettangolari].nome = "CANALI RETTANGOLARI";
    serie_tubi[max_serie_tubi].nome = "ULTIMA";
    conta_serie_tubi();
    // Expected: three rows, with codes 3, 60 and max_serie_tubi. The codes are not contiguous and
    // reach past the count of named series, and the two duct series are absent.
    const elenco_scelta e = prepara_elenco_scelta(21);
    EXPECT_EQ(e.righe, (std::vector<std::string>{"TRE", "SESSANTA", "ULTIMA"}));
    EXPECT_EQ(codici(e), (std::vector<int>{3, 60, max_serie_tubi}));
}

// Kind 110 lists fuels through fluidi_combustibili. Position 1 points at fluid 7, which is unnamed
// and skipped, so METANO at position 2 becomes row 0. Choosing it returns 2, its place in the fuel
// list, not its fluid code 9.
TEST_F(SceltaElenchi, CombustibiliESerieCanaliRestituisconoLaPosizione) {
    fluidi[7].nome = "";
    fluidi[9].nome = "METANO";
    num_fluidi = 10;
    num_fluidi_combustibili = 2;
    fluidi_combustibili[1] = 7;
    fluidi_combustibili[2] = 9;
    elenco_scelta e = prepara_elenco_scelta(110);
    ASSERT_EQ(e.righe, std::vector<std::string>{"METANO"});
    scelta_riga(e, 0, {});
    EXPECT_EQ(indice_scelto, 2);

    // Kind 210 lists only the two duct series. The circular one is unnamed here, so the single row
    // is the rectangular series, and it returns its position 2.
    serie_tubi[serie_canali_circolari].nome = "";
    serie_tubi[serie_canali_rettangolari].nome = "RETTANGOLARI";
    e = prepara_elenco_scelta(210);
    ASSERT_EQ(e.righe.size(), 1u);
    scelta_riga(e, 0, {});
    EXPECT_EQ(indice_scelto, 2);
}

// Four pumps give four rows. The title holds two spaces between its words.
TEST_F(SceltaElenchi, PompaInModificaPrecompilaGruppoECollegamento) {
    num_pompe = 4;
    const elenco_scelta e = prepara_elenco_scelta(7);
    ASSERT_EQ(e.righe.size(), 4u);
    EXPECT_EQ(e.titolo, "Scelta  pompa");
    // In modo_cad 2, field 1 preselects pump 3. Field 2 "2P" splits into a count of 2 and letter
    // P, which is connection 1, "Parallelo".
    modo_cad = 2;
    campo_comando_1 = "3";
    campo_comando_2 = "2P";
    parametri_scelta p = prepara_parametri_scelta(e);
    EXPECT_EQ(indice_preselezionato, 3);
    EXPECT_EQ(p.numero, 2);
    EXPECT_EQ(p.collegamento, 1);
    EXPECT_STREQ(voci_collegamento[p.collegamento], "Parallelo");

    // "60V" keeps both digits as the count and maps V to "Variabile".
    campo_comando_2 = "60V";
    p = prepara_parametri_scelta(e);
    EXPECT_EQ(p.numero, 60);
    EXPECT_STREQ(voci_collegamento[p.collegamento], "Variabile");

    campo_comando_2 = "12P";  // a group of twelve keeps both digits
    EXPECT_EQ(prepara_parametri_scelta(e).numero, 12);
    // A count that does not parse gives back the default count 1, not the 60 of the earlier call.
    campo_comando_2 = "xS";  // a count that is not a number leaves the box as it was
    EXPECT_EQ(prepara_parametri_scelta(e).numero, 1);

    // choosing "Serie" with 3 pumps
    cambia_collegamento(p, 2);
    EXPECT_EQ(p.numero, 2);
    EXPECT_EQ(p.etichetta_numero, "numero pompe");
    p.numero = 3;
    campo_comando_3 = "x";
    // Choosing row 1 writes count and letter back into field 2 as "3S", empties field 3 and
    // returns pump 2 (row 1 plus one) with numero_scelto 3.
    ASSERT_TRUE(scelta_riga(e, 1, p));
    EXPECT_EQ(campo_comando_2.str(), "3S");
    EXPECT_EQ(campo_comando_3.str(), "");
    EXPECT_EQ(indice_scelto, 2);
    EXPECT_EQ(numero_scelto, 3);

    // After "Singola" is chosen, field 2 is written empty, whatever the count.
    cambia_collegamento(p, 0);  // "Singola" changes nothing but the connection
    EXPECT_EQ(p.numero, 3);
    scelta_riga(e, 1, p);
    EXPECT_EQ(campo_comando_2.str(), "");

    // Switching to "Variabile" replaces the count with 50 and makes the box a percentage of speed.
    cambia_collegamento(p, 3);
    EXPECT_EQ(p.numero, 50);
    EXPECT_EQ(p.etichetta_numero, "%percentuale giri");
}

// In modo_cad 0 the command fields are ignored. Even with "2" and "4S" typed, nothing is
// preselected and the connection is single with one pump.
TEST_F(SceltaElenchi, PompaInInserimentoSingolaEUna) {
    num_pompe = 2;
    const elenco_scelta e = prepara_elenco_scelta(7);
    modo_cad = 0;
    campo_comando_1 = "2";
    campo_comando_2 = "4S";
    const parametri_scelta p = prepara_parametri_scelta(e);
    EXPECT_EQ(p.collegamento, 0);
    EXPECT_EQ(p.numero, 1);
    EXPECT_EQ(indice_preselezionato, 0);
}

// tipo_rete 10 gives the air-duct fitting list. Row index 20 shows fitting 21 as "[ 21]", padded
// to three columns, followed by the names of the parameters it takes.
TEST_F(SceltaElenchi, ParametriDiscontinuitaCanaliDaiCampiCheSonoNumeri) {
    dati_generali.tipo_rete = 10;
    num_accidentalita = 40;
    const elenco_scelta e = prepara_elenco_scelta(20);
    ASSERT_EQ(e.righe.size(), 40u);
    EXPECT_NE(e.righe[20].find("[ 21]"), std::string::npos);
    EXPECT_NE(e.righe[20].find(" [R/W,H/W]"), std::string::npos);
    parametri_scelta p;
    p.testo2 = "0.8";
    p.testo3 = "a";
    parametro_discontinuita_1 = 5;
    parametro_discontinuita_2 = 7;
    // indice_scelto is set to 0 beforehand, so the check below shows that a refused pick leaves it
    // alone.
    indice_scelto = 0;
    EXPECT_FALSE(scelta_riga(e, 20, p));  // "a" is no H/W: nothing chosen, nothing set
    EXPECT_EQ(indice_scelto, 0);
    EXPECT_DOUBLE_EQ(parametro_discontinuita_1, 5);
    EXPECT_DOUBLE_EQ(parametro_discontinuita_2, 7);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"H/W: valore non numerico (a)! valori ammessi da 0 a 1000000000"});
    // A decimal comma is accepted, so "0,25" is stored as 0.25.
    p.testo3 = "0,25";
    ASSERT_TRUE(scelta_riga(e, 20, p));
    EXPECT_DOUBLE_EQ(parametro_discontinuita_1, 0.8);
    EXPECT_DOUBLE_EQ(parametro_discontinuita_2, 0.25);

    // Row index 18 is fitting 19. It takes R/D from testo1 and no second parameter, so parameter 2
    // is reset to 0 and does not keep 0.25.
    p.testo1 = "1.5";
    scelta_riga(e, 18, p);  // row 19: R/D, the second parameter cleared
    EXPECT_DOUBLE_EQ(parametro_discontinuita_1, 1.5);
    EXPECT_DOUBLE_EQ(parametro_discontinuita_2, 0);
}

// What is typed in the air-duct fitting boxes reaches the drawn command as the value typed:
// the interpreter reads back the same numbers, whatever their digits; a parameter left at 0
// before a given one keeps its place; a negative one is refused naming its box.
TEST_F(SceltaElenchi, ParametriDiscontinuitaCanaliArrivanoAlComandoComeDigitati) {
    // Eighty fittings make rows 76 and the others used below exist in the list.
    dati_generali.tipo_rete = 10;
    num_accidentalita = 80;
    const elenco_scelta e = prepara_elenco_scelta(20);
    struct caso {
        int riga;
        const char *p1, *p2;  // R/D (Edit1) or R/W (Edit2); H/W (Edit3)
        const char* composto;
    };
    const caso casi[] = {
        {19, "0.125", "", "DIS=19,1,0.125"},
        {19, "0,125", "", "DIS=19,1,0.125"},
        {19, "0.123456", "", "DIS=19,1,0.123456"},
        {19, "1e-3", "", "DIS=19,1,0.001"},
        {19, "1e-5", "", "DIS=19,1,1e-05"},
        {76, "22.5", "", "DIS=76,1,22.5"},
        {21, "0.8", "0,25", "DIS=21,1,0.8,0.25"},
        {21, "0", "0.75", "DIS=21,1,0,0.75"},
        {21, "0.5", "0", "DIS=21,1,0.5"},
        {32, "1.375", "", "DIS=32,1,1.375"},
        // both 0 read as parameters not given
        {19, "0", "", "DIS=19,1"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.riga) + " " + c.p1 + " " + c.p2);
        parametri_scelta p;
        (c.riga == 21 || c.riga == 32 ? p.testo2 : p.testo1) = c.p1;
        p.testo3 = c.p2;
        ui->svuota();
        ui->scelte = {c.riga};
        // When the recorded ui presents the list, it answers with row c.riga and runs this action.
        // The action performs the pick that scegli_codice_comando then composes into
        // testo_comando.
        ui->azione_scelta = [&](int) { ASSERT_TRUE(scelta_riga(e, c.riga - 1, p)); };
        modo_cad = 0;
        ASSERT_TRUE(scegli_codice_comando(20, num_accidentalita, "DIS="));
        // The expected texts show the rules. A comma becomes a point, and 1e-5 prints as 1e-05. A
        // trailing 0 second parameter is dropped, but a 0 before a given one is kept.
        EXPECT_EQ(testo_comando.str(), c.composto);
        EXPECT_TRUE(ui->messaggi("errore").empty());
        // read back as the interpreter reads the command's values
        estrai_valori(4, testo_comando.str().substr(4));
        EXPECT_EQ(valori_estratti[3], numero_digitato(c.p1).value_or(0));
        EXPECT_EQ(valori_estratti[4], numero_digitato(c.p2).value_or(0));
    }
    // picks in a row, the boxes keeping what was typed: a command carries only what its row
    // takes, never what an earlier row left
    parametri_scelta p;
    // The boxes keep "3", "1" and "0.5" through every pick. Row 21 takes R/W and H/W, row 32 only
    // R/W (by then "2"), row 5 nothing, row 19 only R/D and row 33 only R/W.
    const std::pair<int, const char*> di_seguito[] = {
        {21, "DIS=21,1,1,0.5"}, {32, "DIS=32,1,2"}, {5, "DIS=5,1"}, {19, "DIS=19,1,3"}, {33, "DIS=33,1,2"}};
    p.testo1 = "3";
    p.testo2 = "1";
    p.testo3 = "0.5";
    for (const auto& [r, composto] : di_seguito) {
        // riga is a plain local copy that the lambda below captures by reference.
        const int riga = r;
        SCOPED_TRACE(riga);
        if (riga == 32) p.testo2 = "2";
        ui->svuota();
        ui->scelte = {riga};
        ui->azione_scelta = [&](int) { ASSERT_TRUE(scelta_riga(e, riga - 1, p)); };
        ASSERT_TRUE(scegli_codice_comando(20, num_accidentalita, "DIS="));
        EXPECT_EQ(testo_comando.str(), composto);
    }

    // what the command cannot take is refused naming the box, and nothing is set
    p.testo1 = "2e9";
    ui->svuota();
    EXPECT_FALSE(scelta_riga(e, 18, p));
    EXPECT_DOUBLE_EQ(parametro_discontinuita_1, 2);  // the last pick's
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("R/D"), std::string::npos) << ui->messaggi("errore")[0];
    EXPECT_NE(ui->messaggi("errore")[0].find("da 0 a 1000000000"), std::string::npos);
    // a ratio, an angle or an area share below 0 means nothing: refused, the box named
    const std::tuple<int, const char*, const char*, const char*> negativi[] = {
        {19, "-1", "",
         "R/D[A1/A2][angolo][area%]: valore -1 fuori dai limiti! valori ammessi da 0 a 1000000000"},
        {32, "-5", "", "R/W: valore -5 fuori dai limiti! valori ammessi da 0 a 1000000000"},
        {21, "0.8", "-0,25", "H/W: valore -0,25 fuori dai limiti! valori ammessi da 0 a 1000000000"},
    };
    for (const auto& [riga, primo, secondo, messaggio] : negativi) {
        SCOPED_TRACE(riga);
        parametri_scelta q;
        (riga == 19 ? q.testo1 : q.testo2) = primo;
        q.testo3 = secondo;
        ui->svuota();
        indice_scelto = 0;
        EXPECT_FALSE(scelta_riga(e, riga - 1, q));
        EXPECT_EQ(indice_scelto, 0);
        EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{messaggio});
    }
}

// prepara_parole_per_tipo is called before any kind-100 list is built.
TEST_F(SceltaElenchi, ComandiDellaFamigliaDelProgetto) {
    prepara_parole_per_tipo();
    // building drainage: not the compressed-air flow (132) nor BLO (135), which no pass reads
    std::vector<int> scarichi = {14, 15, 19, 20, 48, 71, 72,  73,  74,  87,  88,
                                 89, 90, 95, 96, 97, 98, 129, 130, 131, 133, 134};

    // tipo_rete 12 lists exactly the drainage codes above, in that order. Row 2 is the third entry
    // and returns command code 19.
    dati_generali.tipo_rete = 12;
    elenco_scelta e = prepara_elenco_scelta(100);
    EXPECT_EQ(e.titolo, "tutti i  comandi ");
    EXPECT_EQ(codici(e), scarichi);
    ASSERT_TRUE(scelta_riga(e, 2, {}));
    EXPECT_EQ(indice_scelto, 19);
    // tipo_rete 30 gets the same list minus 90, 97 and 130.
    dati_generali.tipo_rete = 30;  // sewers take the drainage commands but the stack table and the slope
    std::erase_if(scarichi, [](int c) { return c == 90 || c == 97 || c == 130; });
    EXPECT_EQ(codici(prepara_elenco_scelta(100)), scarichi);

    auto contiene = [](const std::vector<int>& v, int c) {
        return std::find(v.begin(), v.end(), c) != v.end();
    };
    // Fire (8) and irrigation (88) split codes 6, 7, 93, 94 and 9, 92 between them. Each group
    // appears in one list only.
    dati_generali.tipo_rete = 8;
    std::vector<int> fuoco = codici(prepara_elenco_scelta(100));
    dati_generali.tipo_rete = 88;
    std::vector<int> irrigazione = codici(prepara_elenco_scelta(100));
    for (int c : {6, 7, 93, 94}) {
        EXPECT_TRUE(contiene(fuoco, c)) << c;
        EXPECT_FALSE(contiene(irrigazione, c)) << c;
    }
    for (int c : {9, 92}) {
        EXPECT_FALSE(contiene(fuoco, c)) << c;
        EXPECT_TRUE(contiene(irrigazione, c)) << c;
    }

    // only what the kind reads: the fittings of its own reader, the forms a dialog composes
    // into another command (TAMB= as TAM=) but not those no pass reads
    EXPECT_FALSE(contiene(fuoco, 65));                                   // RUB
    for (int c : {58, 59}) EXPECT_FALSE(contiene(irrigazione, c)) << c;  // CRO, TEE
    // Radiator networks (3) drop 58, 59, 65 and 78 but keep 56, 116 and 117.
    dati_generali.tipo_rete = 3;
    const std::vector<int> radiatori = codici(prepara_elenco_scelta(100));
    for (int c : {58, 59, 65, 78}) EXPECT_FALSE(contiene(radiatori, c)) << c;
    for (int c : {56, 116, 117}) EXPECT_TRUE(contiene(radiatori, c)) << c;

    dati_generali.tipo_rete = 10;
    const std::vector<int> aria = codici(prepara_elenco_scelta(100));
    for (int c : {66, 67}) EXPECT_FALSE(contiene(aria, c)) << c;  // DST=, PST=
    for (int c : {68, 69, 125, 130}) EXPECT_TRUE(contiene(aria, c)) << c;
    // Kinds 11 and 13 get the air list (tipo_rete 10) minus 68, 69, 125 to 127 and 130, and
    // nothing else changes.
    for (int tipo : {11, 13}) {
        dati_generali.tipo_rete = static_cast<std::uint8_t>(tipo);
        std::vector<int> altri = aria;
        std::erase_if(altri, [](int c) { return c == 68 || c == 69 || (c >= 125 && c <= 127) || c == 130; });
        EXPECT_EQ(codici(prepara_elenco_scelta(100)), altri) << tipo;
    }
    // A network kind with no command family gives an empty list.
    dati_generali.tipo_rete = 99;
    EXPECT_TRUE(prepara_elenco_scelta(100).righe.empty());
}

// The header takes row 0, so two recent projects give three rows.
TEST_F(SceltaElenchi, ProgettiRecentiIntestazioneNonSceglie) {
    progetti_recenti = {};
    imposta_progetto_recente(1, "/home/utente/progetti/scuola", "12/12/2026 10:30:15", 12, 25);
    imposta_progetto_recente(2, "/home/utente/progetti/ospedale", "11/12/2026 09:00:00", 8, 310);
    progetti_recenti.numero = 2;
    const elenco_scelta e = prepara_elenco_scelta(101);
    ASSERT_EQ(e.righe.size(), 3u);
    EXPECT_EQ(e.righe[0], intestazione_recenti);
    // Each row puts the path padded to 45 columns, then a six-column field holding 25 at column
    // 60, and from column 66 the timestamp cut to minutes.
    const std::string riga = e.righe[1];
    EXPECT_EQ(riga.substr(0, 45), "/home/utente/progetti/scuola" + std::string(17, ' '));
    EXPECT_EQ(riga.substr(60, 6), "  25  ");
    EXPECT_EQ(riga.substr(66), "12/12/2026 10:30");

    // indice_scelto starts at 9 to show that picking the header resets it to 0 and reports no
    // choice. Row 2 returns 2, the second project.
    indice_scelto = 9;
    EXPECT_FALSE(scelta_riga(e, 0, {}));
    EXPECT_EQ(indice_scelto, 0);
    EXPECT_TRUE(scelta_riga(e, 2, {}));
    EXPECT_EQ(indice_scelto, 2);
}

// scelta_nessuna sets indice_scelto to 0 and raises scelta_annullata. A later pick returns its row
// but leaves the flag up; only SetUp and TearDown reset it.
TEST_F(SceltaElenchi, UscitaSenzaSceltaRestaSegnalata) {
    num_fluidi = 2;
    fluidi[1].nome = "ACQUA";
    fluidi[2].nome = "ARIA";
    indice_scelto = 2;
    scelta_nessuna();
    EXPECT_EQ(indice_scelto, 0);
    EXPECT_EQ(scelta_annullata, 1);
    const elenco_scelta e = prepara_elenco_scelta(1);
    scelta_riga(e, 0, {});
    EXPECT_EQ(indice_scelto, 1);
    EXPECT_EQ(scelta_annullata, 1);  // a later choice does not clear it
}

// Kind 39 lists the eight UNI 806 names, coded 1 to 8 in order.
TEST_F(SceltaElenchi, TabelleUni806EdElenchiSconosciuti) {
    for (int i = 1; i <= 8; ++i) nomi_serie_uni806[i] = "serie " + std::to_string(i);
    const elenco_scelta e = prepara_elenco_scelta(39);
    ASSERT_EQ(e.righe.size(), 8u);
    EXPECT_EQ(e.righe[7], "serie 8");
    EXPECT_EQ(codici(e), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // An unknown kind gives an empty list with an empty title.
    const elenco_scelta ignoto = prepara_elenco_scelta(250);
    EXPECT_TRUE(ignoto.righe.empty());
    EXPECT_TRUE(ignoto.titolo.empty());
}

// Kind 60 reads ELENCO_FILE.txt, written here in capitals, from cartella_archivi, one path per
// row. A folder without that file gives no rows.
TEST_F(SceltaElenchi, PreferitiDalFileDelleCartelleQualunqueMaiuscole) {
    test::cartella_temporanea cartella;
    cartella.scrivi("ELENCO_FILE.txt", "/progetti/a.rete\n/progetti/b.rete\n");
    cartella_archivi = cartella.percorso();
    const elenco_scelta e = prepara_elenco_scelta(60);
    EXPECT_EQ(e.righe, (std::vector<std::string>{"/progetti/a.rete", "/progetti/b.rete"}));
    test::cartella_temporanea vuota;
    cartella_archivi = vuota.percorso();
    EXPECT_TRUE(prepara_elenco_scelta(60).righe.empty());
}

// Fixed lists: each case gives the kind, its title (empty for 150), the row count and the first
// row.
TEST_F(SceltaElenchi, ListeFisseConTitoli) {
    struct caso {
        int tipo;
        const char* titolo;
        std::size_t righe;
        const char* prima;
    };
    for (const caso& c : {caso{80, "diametri", 16, "D20"},
                          caso{44, "tabella colonne UNI 12056", 4, "1 ventilazione primaria braga a squadra"},
                          caso{150, "", 4, "utenze più favorite"}}) {
        const elenco_scelta e = prepara_elenco_scelta(c.tipo);
        EXPECT_EQ(e.titolo, c.titolo) << c.tipo;
        ASSERT_EQ(e.righe.size(), c.righe) << c.tipo;
        EXPECT_EQ(e.righe[0], c.prima) << c.tipo;
    }
}
