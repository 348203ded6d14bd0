// The archive table grid on the program's own archives (a copy): fill, read back of the
// cells the user changed, the checks that store nothing on a bad value, and the files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "calc/acquedotto.h"
#include "components/accidentalita.h"
#include "components/detentori.h"
#include "components/diffusori.h"
#include "components/discontinuita.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
#include "components/pompe.h"
#include "components/radiatori.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "components/ventilatori.h"
#include "editors/tabelle_archivio.h"
#include "shell/browser_unit.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

class TabelleArchivio : public ::testing::Test {
protected:
    // The folder copy is prepared before start-up because start-up reads the archives from it; the
    // interface is emptied afterwards, so any message counted by a test comes from that test
    // alone.
    void SetUp() override {
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
        avvio_programma(1024, 768, cartella.percorso());
        ui->svuota();
    }
    // Points the program's folders back at the executable's folder, so nothing after this test
    // keeps using this test's copy.
    void TearDown() override { imposta_cartelle(test::cartella_eseguibile()); }

    // Raw text of one archive file in the copy, used to compare a file before and after a save.
    std::string file(const char* nome) const { return cartella.leggi(std::string("archivi/") + nome); }
    // The grid of a kind with one cell typed.
    static celle_griglia con_cella(const griglia_archivio& g, int r, int c, const std::string& t) {
        // A copy, so g still holds the cells as filled and salva_tabella gets both the grid as
        // shown and the grid as edited.
        celle_griglia celle = g.celle;
        celle[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = t;
        return celle;
    }

    // The temporary copy of the program folders that each test works on.
    test::cartella_temporanea cartella;
    // Records the forms opened and the messages shown, by kind ("errore", "informazione"), until
    // svuota empties it.
    test::ui_registrata ui;
};

}  // namespace

// Saving a grid nobody touched changes neither the table in memory nor its file.
TEST_F(TabelleArchivio, SalvareSenzaModificheLasciaTabelleEFileUguali) {
    // K of a duct fitting that its 1-decimal cell rounds
    accidentalita[13].k = 0.25;
    // 50 characters is the name column's length (lunghezza_cella(59, 1) is 50), so the name sits
    // right at the limit.
    accidentalita[13].nome = std::string(50, 'x');
    // Writing the file makes disk and memory agree on the 0.25 and the long name before the loop
    // takes its "before" text.
    scrivi_accidentalita(cartella / "archivi" / "accidentalita.txt");
    ui->svuota();
    struct caso {
        int tipo;
        const char* file;
    };
    // Each kind code paired with the archive file its grid names; the loop fills, saves the
    // untouched cells and checks that memory and file are unchanged.
    for (caso c : {caso{21, "idranti.txt"},
                   {221, "utenze_generiche.txt"},
                   {121, "tubazioni_nuovo.txt"},
                   {23, "serietubi.txt"},
                   {88, "valvole_serie.txt"},
                   {89, "detentori_serie.txt"},
                   {31, "diametri2.txt"},
                   {42, "codici_diametri.txt"},
                   {99, "kantincendio.txt"},
                   {59, "accidentalita.txt"},
                   {200, "acquedotto.txt"},
                   {201, "domanda_acquedotto.txt"}}) {
        const std::string prima = file(c.file);
        const griglia_archivio g = riempi_griglia(c.tipo);
        EXPECT_EQ(g.file, c.file);
        // A save of the cells exactly as filled must report success, not a refusal.
        EXPECT_TRUE(salva_tabella(g, g.celle)) << c.tipo;
        // Refilling after the save gives the same cells, so nothing in memory moved.
        EXPECT_EQ(riempi_griglia(c.tipo).celle, g.celle) << c.tipo;
        EXPECT_EQ(file(c.file), prima) << c.file;
    }
    // Both values stay exactly as set across the save of kind 59, so no untouched cell was parsed
    // back into the table.
    EXPECT_DOUBLE_EQ(accidentalita[13].k, 0.25);
    EXPECT_EQ(accidentalita[13].nome.str(), std::string(50, 'x'));
    // None of the twelve saves raised an error.
    EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{});
}

TEST_F(TabelleArchivio, IdrantiPortataZeroVuotaEKConISuoiDecimali) {
    idranti[3].des = "UNI 45";
    idranti[3].qnom = 0;
    idranti[3].k = 80;
    idranti[4].des = "UNI 70";
    idranti[4].qnom = 300;
    idranti[4].k = 120;
    // Keeps rows 3 and 4 within the hydrant count; rows past the count are shown blank.
    num_idranti = std::max<std::int16_t>(num_idranti, 4);
    griglia_archivio g = riempi_griglia(21);
    EXPECT_EQ(g.righe, 50);
    // A zero nominal flow leaves both the flow and the K cells of row 3 empty, even though its K
    // is 80.
    EXPECT_EQ(g.celle[3][2], "");
    EXPECT_EQ(g.celle[3][3], "");
    // K 120 is shown with one decimal, as "120.0".
    EXPECT_EQ(g.celle[4][3], "120.0");
    // Typing 85 into the K cell stores it and leaves the flow of 300 in the same row as it was.
    ASSERT_TRUE(salva_tabella(g, con_cella(g, 4, 3, "85")));
    EXPECT_DOUBLE_EQ(idranti[4].k, 85);
    EXPECT_DOUBLE_EQ(idranti[4].qnom, 300);

    // K as the archive keeps it: 17.5 typed is kept, shown as written, and typed back
    g = riempi_griglia(21);
    // A comma is read as the decimal mark: "17,5" stores 17.5.
    ASSERT_TRUE(salva_tabella(g, con_cella(g, 4, 3, "17,5")));
    EXPECT_DOUBLE_EQ(idranti[4].k, 17.5);
    g = riempi_griglia(21);
    // The K now has more digits than the column's one decimal, so it shows as "17.50" and not
    // "17.5" rounded to "17.5" or "18".
    EXPECT_EQ(g.celle[4][3], "17.50");
    // Typing only the flow cell of the row saves the row again; the K stays 17.5 and does not take
    // the rounded value of a one-decimal cell.
    ASSERT_TRUE(salva_tabella(g, con_cella(g, 4, 2, "300")));
    EXPECT_DOUBLE_EQ(idranti[4].k, 17.5);
    generici[1].des = "Lavabo";
    generici[1].qnom = 0.36;
    generici[1].k = 0.5091;
    num_generici = std::max<std::int16_t>(num_generici, 1);
    // A generic user's K of 0.5091 is shown with all four of its decimals.
    EXPECT_EQ(riempi_griglia(221).celle[1][3], "0.5091");

    // a negative K would give no loss law: refused, nothing stored
    g = riempi_griglia(21);
    // Row 4 gets a valid new name while row 5 gets a bad K; the whole save is refused, so the
    // rename is lost too.
    celle_griglia celle = con_cella(g, 4, 1, "UNI 70 nuovo");
    celle[5][3] = "-3";
    EXPECT_FALSE(salva_tabella(g, celle));
    EXPECT_EQ(idranti[4].des.str(), "UNI 70");
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    // The single error names the bad cell by its row and column.
    EXPECT_NE(ui->messaggi("errore")[0].find("riga 5, colonna 3"), std::string::npos);
}

TEST_F(TabelleArchivio, UtenzeGenericheOltreIlNumeroVuote) {
    for (int i = 1; i <= 30; ++i) generici[i].des = "utenza " + std::to_string(i);
    for (int i = 31; i <= 50; ++i) generici[i].des = "";
    // Only the first 30 generic users count; the hydrant count of 10 has no effect on this grid.
    num_generici = 30;
    num_idranti = 10;
    const griglia_archivio g = riempi_griglia(221);
    EXPECT_EQ(g.celle[30][1], "utenza 30");
    // Header row, column 3, of the generic users' grid reads "KV".
    EXPECT_EQ(g.celle[0][3], "KV");
    // Every cell of rows 31 to 49, label column included, is empty, even though those entries are
    // in memory with empty names.
    for (int r = 31; r <= 49; ++r)
        for (const std::string& c : g.celle[static_cast<std::size_t>(r)]) EXPECT_EQ(c, "") << r;
}

TEST_F(TabelleArchivio, TubazioniSoloDalCodice618) {
    // Row 617 is set to check that it cannot be edited, and row 618 is the first editable one.
    tubi[617].nome = "fisso";
    tubi[618].nome = "nuovo";
    tubi[618].diametro_esterno = 50;
    tubi[618].diametro_interno = 44;
    tubi[618].serie = 6;
    griglia_archivio g = riempi_griglia(121);
    // The series column shows the name of series 6, not the code number.
    EXPECT_EQ(g.celle[618][5], serie_tubi[6].nome.str());
    // The thickness is derived, not stored: (50 − 44) / 2 = 3, shown five wide with one decimal as
    // "  3.0".
    EXPECT_EQ(g.celle[618][4], "  3.0");

    // A rename in row 617 and an inner diameter in row 618 go into one save; only the 618 change
    // is stored.
    celle_griglia celle = con_cella(g, 617, 1, "cambiato");
    celle[618][3] = "45.2";
    ASSERT_TRUE(salva_tabella(g, celle));
    EXPECT_EQ(tubi[617].nome.str(), "fisso");
    EXPECT_DOUBLE_EQ(tubi[618].diametro_interno, 45.2);
    EXPECT_EQ(tubi[618].serie, 6);  // the series name left as shown keeps the code

    g = riempi_griglia(121);
    // A code number typed in place of the series name selects that series: "12" stores 12.
    ASSERT_TRUE(salva_tabella(g, con_cella(g, 618, 5, "12")));
    EXPECT_EQ(tubi[618].serie, 12);

    // a series out of 0..255: the message, nothing in memory or on disk
    const std::string prima = file("tubazioni_nuovo.txt");
    g = riempi_griglia(121);
    celle = con_cella(g, 618, 1, "rinominato");
    celle[620][5] = "300";
    // Emptied so the refused save's error is the only one counted.
    ui->svuota();
    EXPECT_FALSE(salva_tabella(g, celle));
    EXPECT_EQ(tubi[618].nome.str(), "nuovo");
    // The valid rename in row 618 is lost with the bad row 620, and the file keeps its earlier
    // text.
    EXPECT_EQ(file("tubazioni_nuovo.txt"), prima);
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    // The message quotes the typed text.
    EXPECT_NE(ui->messaggi("errore")[0].find("\"300\""), std::string::npos);
}

TEST_F(TabelleArchivio, SerieTubiRifiutaDensitaERugositaNegative) {
    const griglia_archivio g = riempi_griglia(23);
    // the classes by the names the series listing prints for them
    EXPECT_EQ(g.suggerimento, "1=ghisa 2=acciaio 3=inox,rame 4=plastica");
    EXPECT_EQ(g.titolo, "SERIE TUBAZIONI materiale: 1=ghisa 2=acciaio 3=inox,rame 4=plastica");
    // The roughness of series 2 is kept to check that neither refused save below changes it.
    const double rugosita = serie_tubi[2].rugosita;
    // Columns 2 and 3 of series 2 (density and roughness); −1 is refused in either one.
    for (int colonna : {2, 3}) {
        EXPECT_FALSE(salva_tabella(g, con_cella(g, 2, colonna, "-1"))) << colonna;
        EXPECT_DOUBLE_EQ(serie_tubi[2].rugosita, rugosita);
    }
    // A positive roughness is accepted and stored.
    ASSERT_TRUE(salva_tabella(g, con_cella(g, 2, 3, "1.5")));
    EXPECT_DOUBLE_EQ(serie_tubi[2].rugosita, 1.5);
}

TEST_F(TabelleArchivio, AccidentalitaNonModificabiliENomiLunghi) {
    // The lock takes the kind and the row: row 5 is locked only for kind 59, and kind 21 leaves
    // its row 5 editable.
    EXPECT_TRUE(cella_non_modificabile(59, 5));
    EXPECT_FALSE(cella_non_modificabile(59, 13));
    EXPECT_FALSE(cella_non_modificabile(21, 5));
    // Codes listed first are the locked ones; those in the second list can be edited.
    for (int c : {1, 12, 19, 21, 24, 25, 29, 33, 67, 77}) EXPECT_FALSE(accidentalita_modificabile(c)) << c;
    for (int c : {0, 13, 20, 26, 34, 66, 78}) EXPECT_TRUE(accidentalita_modificabile(c)) << c;

    griglia_archivio g = riempi_griglia(59);
    // A locked row shows "non modificabile" in its K cell in place of a number.
    EXPECT_EQ(g.celle[5][2], "non modificabile");
    EXPECT_EQ(lunghezza_cella(59, 1), 50);
    const std::string nome5 = accidentalita[5].nome.str();
    const std::string lungo = "curva a settori con deflettori interni e raccordi.";
    // Guards the test string itself: it must be exactly the 50-character limit.
    ASSERT_EQ(lungo.size(), 50u);
    // The rename of locked row 5 is dropped, while row 13 takes a full-length name and a new K in
    // the same save.
    celle_griglia celle = con_cella(g, 5, 1, "cambio");
    celle[13][1] = lungo;
    celle[13][2] = "0.35";
    ASSERT_TRUE(salva_tabella(g, celle));
    EXPECT_EQ(accidentalita[5].nome.str(), nome5);
    EXPECT_EQ(accidentalita[13].nome.str(), lungo);
    EXPECT_DOUBLE_EQ(accidentalita[13].k, 0.35);
    // The last information message starts with "archiviate ": rfind from position 0 is a
    // starts-with test.
    EXPECT_EQ(ui->messaggi("informazione").back().rfind("archiviate ", 0), 0u);

    g = riempi_griglia(59);
    // A negative K is refused, and the 0.35 stored by the earlier save stays.
    EXPECT_FALSE(salva_tabella(g, con_cella(g, 13, 2, "-0.2")));
    EXPECT_DOUBLE_EQ(accidentalita[13].k, 0.35);
}

TEST_F(TabelleArchivio, AcquedottoEDomandaOraria) {
    tabella_acquedotto.famiglie[4] = 10;
    tabella_acquedotto.coefficiente[4] = 950;
    griglia_archivio g = riempi_griglia(200);
    // The untouched cells are saved first, so the refill below shows the families and coefficient
    // from the table.
    ASSERT_TRUE(salva_tabella(g, g.celle));
    g = riempi_griglia(200);
    // Both columns are six characters wide, right-aligned.
    EXPECT_EQ(g.celle[4][1], "    10");
    EXPECT_EQ(g.celle[4][2], "   950");
    // 70000 is refused, and the coefficient stays 950.
    EXPECT_FALSE(salva_tabella(g, con_cella(g, 4, 2, "70000")));
    EXPECT_EQ(tabella_acquedotto.coefficiente[4], 950);
    // Here an emptied cell stores 0 and is accepted, where kind 21 refuses an empty K as a missing
    // value.
    ASSERT_TRUE(salva_tabella(g, con_cella(g, 4, 1, "")));
    EXPECT_EQ(tabella_acquedotto.famiglie[4], 0);

    domanda_oraria[3] = 40;
    g = riempi_griglia(201);
    // A header row plus 24 hour rows; the shared righe_tabella holds the 24 data rows.
    EXPECT_EQ(g.righe, 25);
    EXPECT_EQ(righe_tabella, 24);
    // Hour labels are three characters wide.
    EXPECT_EQ(g.celle[24][0], " 24");
    ASSERT_TRUE(salva_tabella(g, con_cella(g, 3, 1, "")));
    EXPECT_EQ(domanda_oraria[3], 0);
    // Each line checked is six characters plus a newline, so if every line has that width, offset
    // 2 × 7 = 14 is the third hour, which now reads 0.
    EXPECT_EQ(file("domanda_acquedotto.txt").substr(14, 7), "     0\n");
}

TEST_F(TabelleArchivio, DiametriAntincendioECodiciInteri) {
    griglia_archivio g = riempi_griglia(42);
    // 17 data rows below the header, with the first two columns fixed.
    EXPECT_EQ(g.righe - 1, 17);
    EXPECT_EQ(g.colonne_fisse, 2);
    EXPECT_EQ(g.celle[0][1], "DIAM");
    // Column 2 of row 3 maps to codici_diametri[3][2].
    ASSERT_TRUE(salva_tabella(g, con_cella(g, 3, 2, "13")));
    EXPECT_DOUBLE_EQ(codici_diametri[3][2], 13);

    g = riempi_griglia(31);
    EXPECT_EQ(g.celle[0][0], "progr");
    // This header keeps its trailing space.
    EXPECT_EQ(g.celle[0][1], "diametro ");
    EXPECT_EQ(g.righe - 1, 13);

    g = riempi_griglia(99);
    // Row 3 of kind 99 is labelled with a material class name, and its column 1 holds
    // coefficienti_hw[3].
    EXPECT_EQ(g.celle[3][0], "inox,rame");
    ASSERT_TRUE(salva_tabella(g, con_cella(g, 3, 1, "135")));
    EXPECT_EQ(coefficienti_hw[3], 135);
}

TEST_F(TabelleArchivio, TabelleInSolaLetturaNonScrivonoNulla) {
    const griglia_archivio g = riempi_griglia(41);
    // Kind 41 is read-only and has no archive file.
    EXPECT_TRUE(g.sola_lettura);
    // Its header row shows the diameters from codici_diametri, four wide with no decimals.
    EXPECT_EQ(g.celle[0][2], str_reale(codici_diametri[1][1], 4, 0));
    EXPECT_EQ(g.celle[1][1], nomi_conc_antincendio[1].str());
    EXPECT_TRUE(g.file.empty());
    const griglia_archivio h = riempi_griglia(43);
    EXPECT_EQ(h.righe, 9);
    EXPECT_EQ(h.colonne, 9);
    // Saving the 9×9 grid of kind 43 with a typed cell still reports success.
    EXPECT_TRUE(salva_tabella(h, con_cella(h, 1, 2, "99")));
}

TEST_F(TabelleArchivio, InfoApreLaPaginaDelTipo) {
    // Kind 121 opens the browser form once, on the pipes page; kind 99 opens nothing.
    apri_info_tabella(121);
    ASSERT_EQ(ui->registro.size(), 1u);
    EXPECT_EQ(ui->registro[0], (test::interazione{"form", "Tmiobrowser"}));
    EXPECT_EQ(fs::path(pagina_browser).filename(), "tubazioni.htm");
    ui->svuota();
    apri_info_tabella(99);
    EXPECT_TRUE(ui->registro.empty());
}

TEST_F(TabelleArchivio, ScritturaFallitaSegnalataEFormAperto) {
    const griglia_archivio g = riempi_griglia(88);
    // The archive folder is pointed under a directory that does not exist, so writing the file
    // must fail.
    cartella_archivi = cartella / "non_esiste" / "archivi";
    EXPECT_FALSE(salva_tabella(g, con_cella(g, 1, 1, "serie nuova")));
    // The failure is reported by exactly one error, and the save returns false.
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);
}

// A series list with every name cleared is refused: the file of no series is one start-up
// cannot use. Clearing all but one name is stored.
TEST_F(TabelleArchivio, SerieSenzaNessunNomeRifiutate) {
    for (const int tipo : {88, 89}) {
        // Kind 88 writes the valve series file and kind 89 the detentor series file.
        const char* nome = tipo == 88 ? "valvole_serie.txt" : "detentori_serie.txt";
        // Every failure inside the loop is labelled with the file it concerns.
        SCOPED_TRACE(nome);
        ui->svuota();
        const std::string prima = file(nome);
        const griglia_archivio g = riempi_griglia(tipo);
        celle_griglia vuote = g.celle;
        // Column 1 (the name) of every data row is cleared, which leaves no series at all.
        for (std::size_t r = 1; r < vuote.size(); ++r) vuote[r][1] = "";
        EXPECT_FALSE(salva_tabella(g, vuote));
        ASSERT_EQ(ui->messaggi("errore").size(), 1u);
        EXPECT_NE(ui->messaggi("errore")[0].find("nessuna serie: ne serve almeno una"), std::string::npos)
            << ui->messaggi("errore")[0];
        // Neither memory nor file changed after the refusal.
        EXPECT_EQ(riempi_griglia(tipo).celle, g.celle);
        EXPECT_EQ(file(nome), prima);

        // With one name kept, the save succeeds, and the file holds just that name and a newline,
        // so rows with cleared names are left out.
        vuote[3][1] = "serie rimasta";
        ASSERT_TRUE(salva_tabella(g, vuote));
        EXPECT_EQ(file(nome), "serie rimasta\n");
    }
}

// Letters and values outside a field's range are refused with the range; nothing is stored.
TEST_F(TabelleArchivio, ValoriIlleggibiliOFuoriLimiteNonMemorizzati) {
    idranti[4].des = "UNI 70";
    idranti[4].qnom = 300;
    idranti[4].k = 120;
    num_idranti = std::max<std::int16_t>(num_idranti, 4);
    // Writes the hydrants file from memory so the "before" text matches what a save would write.
    scrivi_idranti(cartella / "archivi" / "idranti.txt");
    struct caso {
        int tipo, riga, colonna;
        const char* testo;
        const char* file;
        const char* motivo;
    };
    // Each case gives a kind, a cell, the typed text, the file that must not change and the reason
    // in the message.
    const caso casi[] = {
        {21, 4, 2, "-3", "idranti.txt", "fuori dai limiti, valori ammessi da 0 a 100000"},
        {21, 4, 2, "trecento", "idranti.txt", "valore non numerico, valori ammessi da 0 a 100000"},
        {23, 2, 3, "1e300", "serietubi.txt", "fuori dai limiti, valori ammessi da 0 a 10000"},
        {23, 2, 2, "ghisa", "serietubi.txt", "valore non numerico, valori ammessi da 0 a 30000"},
        // a material class no series has, one that the 16-bit field would turn negative
        {23, 2, 4, "5", "serietubi.txt", "fuori dai limiti, numeri interi da 0 a 4"},
        {23, 2, 4, "40000", "serietubi.txt", "fuori dai limiti, numeri interi da 0 a 4"},
        // a pipe diameter beyond the one range of every diameter table
        {121, 618, 2, "10001", "tubazioni_nuovo.txt", "fuori dai limiti, valori ammessi da 0 a 10000"},
        {59, 13, 2, "0..5", "accidentalita.txt", "valore non numerico, valori ammessi da 0 a 10000"},
        {99, 2, 1, "cento", "kantincendio.txt", "valore non numerico, numeri interi da 30 a 200"},
        {99, 3, 1, "0", "kantincendio.txt", "fuori dai limiti, numeri interi da 30 a 200"},
        // a pipe wider inside than outside
        {121, 618, 3, "600", "tubazioni_nuovo.txt", "diametro interno maggiore del diametro esterno"},
        // a fraction where the archive keeps whole numbers, an emptied value, a negative share
        {42, 3, 2, "17,5", "codici_diametri.txt", "non è un numero intero, numeri interi da 0 a 10000"},
        {31, 2, 2, "-1", "diametri2.txt", "fuori dai limiti, valori ammessi da 0 a 10000"},
        {99, 2, 1, "17.5", "kantincendio.txt", "non è un numero intero, numeri interi da 30 a 200"},
        {21, 4, 3, "", "idranti.txt", "valore mancante, valori ammessi da 0 a 100000"},
        {23, 2, 2, " ", "serietubi.txt", "valore mancante, valori ammessi da 0 a 30000"},
        {201, 3, 1, "-3", "domanda_acquedotto.txt", "fuori dai limiti, numeri interi da 0 a 100"},
    };
    for (const caso& c : casi) {
        ui->svuota();
        const std::string prima = file(c.file);
        const griglia_archivio g = riempi_griglia(c.tipo);
        // Exactly one bad cell per case; the save is refused.
        EXPECT_FALSE(salva_tabella(g, con_cella(g, c.riga, c.colonna, c.testo))) << c.testo;
        EXPECT_EQ(riempi_griglia(c.tipo).celle, g.celle) << c.testo;  // nothing in memory
        EXPECT_EQ(file(c.file), prima) << c.testo;
        ASSERT_EQ(ui->messaggi("errore").size(), 1u) << c.testo;
        // The full message for the first case: valore illegale alla riga 4, colonna 2: "-3" (fuori
        // dai limiti, valori ammessi da 0 a 100000). Nessun dato memorizzato.
        EXPECT_EQ(ui->messaggi("errore")[0], "valore illegale alla riga " + std::to_string(c.riga) +
                                                 ", colonna " + std::to_string(c.colonna) + ": \"" + c.testo +
                                                 "\" (" + c.motivo + "). Nessun dato memorizzato.");
    }
}

// The K of the duct fittings is shown with the digits it has: 0.15 and 0.09 read apart.
TEST_F(TabelleArchivio, AccidentalitaMostraTutteLeCifreDiK) {
    accidentalita[13].k = 0.15;
    accidentalita[14].k = 0.09;
    accidentalita[15].k = 1.0 / 3.0;
    const griglia_archivio g = riempi_griglia(59);
    // Shown as "0.15" and "0.09", not cut to one decimal, where the two would read as 0.2 and 0.1.
    EXPECT_EQ(g.celle[13][2], "0.15");
    EXPECT_EQ(g.celle[14][2], "0.09");
    // the text reads back to the same value
    EXPECT_EQ(leggi_reale(g.celle[15][2]), 1.0 / 3.0);
    // Changing row 14 leaves row 13 as it was.
    ASSERT_TRUE(salva_tabella(g, con_cella(g, 14, 2, "0.1")));
    EXPECT_DOUBLE_EQ(accidentalita[13].k, 0.15);
    EXPECT_DOUBLE_EQ(accidentalita[14].k, 0.1);
}

// A value with more decimals than its column shows is shown whole, and a save after another
// cell of its row was typed keeps it, in memory and in the archive file.
TEST_F(TabelleArchivio, ValoriConPiuDecimaliDellaColonnaMostratiESalvatiInteri) {
    idranti[1].des = "UNI 25";
    idranti[1].k = 40;
    num_idranti = std::max<std::int16_t>(num_idranti, 1);
    tubi[618].nome = "nuovo";
    tubi[618].diametro_interno = 44.05;
    tubi[618].serie = 6;
    struct caso {
        int tipo, riga, colonna;
        // Points at the global field the cell shows, so each case sets the value and reads it back
        // through the same place.
        double* campo;
        double valore;
        const char* mostrato;
        const char* file;  // "" for a table that is only shown
        // Re-reads the archive into memory; it is null for tables that have no file.
        void (*rileggi)(const fs::path&);
    };
    const caso casi[] = {
        {21, 1, 2, &idranti[1].qnom, 12.25, "12.25", "idranti.txt", leggi_idranti},
        {121, 618, 2, &tubi[618].diametro_esterno, 50.25, "50.25", "tubazioni_nuovo.txt", leggi_tubazioni},
        {121, 618, 3, &tubi[618].diametro_interno, 44.05, "44.05", "tubazioni_nuovo.txt", leggi_tubazioni},
        {121, 618, 6, &tubi[618].costo, 3.456, "3.456", "tubazioni_nuovo.txt", leggi_tubazioni},
        {23, 2, 3, &serie_tubi[2].rugosita, 0.04, "0.04", "serietubi.txt", leggi_serietubi},
        {31, 2, 2, &tabella_diametri_pollici[2].diametro_min, 12.5, "12.5", "diametri2.txt", leggi_diametri2},
        {42, 2, 1, &codici_diametri[2][1], 20.75, "20.75", "", nullptr},
        {41, 1, 2, &leq_conc_antincendio[1][1], 0.04, "0.04", "", nullptr},
        {43, 1, 2, &k_conc_ariacompressa[1][1], 0.04, "0.04", "", nullptr},
    };
    for (const caso& c : casi) {
        *c.campo = c.valore;
        griglia_archivio g = riempi_griglia(c.tipo);
        const std::string& cella =
            g.celle[static_cast<std::size_t>(c.riga)][static_cast<std::size_t>(c.colonna)];
        // Leading spaces are stripped, since columns are right-aligned to their width.
        EXPECT_EQ(cella.substr(cella.find_first_not_of(' ')), c.mostrato) << c.tipo << " " << c.colonna;
        if (!c.rileggi) continue;
        // Typing column 1 of the same row makes the save touch that row, so the row is written
        // with the extra-decimal value kept.
        ASSERT_TRUE(salva_tabella(g, con_cella(g, c.riga, 1, "rinominato"))) << c.tipo;
        *c.campo = 0;
        c.rileggi(cartella / "archivi" / c.file);
        // Exact equality: the file keeps every digit of the value.
        EXPECT_EQ(*c.campo, c.valore) << c.tipo << " " << c.colonna;
    }
    // the thickness, not stored, from the two diameters without a binary tail
    EXPECT_EQ(riempi_griglia(121).celle[618][4], "  3.1");
    EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{});
}

// A value typed in a grid is written whole and read back as typed; one the archive's decimals
// already hold is written as before.
TEST_F(TabelleArchivio, ValoreDigitatoScrittoEdRilettoIntero) {
    struct caso {
        int colonna;
        const char* testo;
        const char* riga;
        double valore;
    };
    // Each case gives the column, the typed text, the expected line in the file and the value read
    // back; density keeps its typed digits, while roughness is padded to the archive's decimals
    // when those hold the value.
    const caso casi[] = {
        {2, "940.25", "940.25", 940.25},
        {2, "7850,5", "7850.5", 7850.5},
        {2, "12.345", "12.345", 12.345},
        {2, "7850", "7850", 7850},
        {2, "940.3", "940.3", 940.3},
        {3, "0.04", "0.040000000000", 0.04},
        {3, "1.5", "1.500", 1.5},
        {3, "0.0015", "0.0015000000000", 0.0015},
        {3, "0.123456", "0.123456", 0.123456},
    };
    // Path of the series file, re-read after each save.
    const fs::path serie = cartella / "archivi" / "serietubi.txt";
    for (const caso& c : casi) {
        // Refilled for each case, so the grid reflects the previous save.
        const griglia_archivio g = riempi_griglia(23);
        ASSERT_TRUE(salva_tabella(g, con_cella(g, 2, c.colonna, c.testo))) << c.testo;
        // series 2 is the second block of six lines: name, density, roughness, ...
        const std::string testo = file("serietubi.txt");
        std::vector<std::string> righe;
        // Splits the text on newlines; a last line without a newline is kept as well.
        for (std::size_t i = 0, j; i < testo.size(); i = j + 1) {
            j = testo.find('\n', i);
            if (j == std::string::npos) j = testo.size();
            righe.push_back(testo.substr(i, j - i));
        }
        // At least ten lines, so index 8, the roughness of series 2, exists.
        ASSERT_GT(righe.size(), 9u);
        EXPECT_EQ(righe[static_cast<std::size_t>(6 + c.colonna - 1)], c.riga) << c.testo;
        leggi_serietubi(serie);
        // Re-reading the file gives back exactly the typed value.
        EXPECT_EQ(c.colonna == 2 ? serie_tubi[2].densita : serie_tubi[2].rugosita, c.valore) << c.testo;
    }
}

// A material class typed in the series grid is the one the session uses and the one the next
// start-up reads: the file, the series listing and the Hazen-Williams class and loss of a
// fire branch on the series' pipe.
TEST_F(TabelleArchivio, ClasseDigitataUsataERilettaAlRiavvio) {
    struct caso {
        int serie;
        const char* testo;
        std::int16_t classe;
        const char* nome;
        std::uint8_t classe_hw;  // a series without a class is computed as steel
    };
    // cast iron made plastic, copper made steel, plastic cleared
    const caso casi[] = {{43, "4", 4, "plastica", 4}, {1, "2", 2, "acciaio", 2}, {19, "0", 0, "", 2}};
    const double q = 500;  // L/min
    // Hazen-Williams class and Pa/m of one branch a series, on its first pipe
    const auto rami_antincendio = [&] {
        std::vector<std::pair<int, double>> v;
        num_rami = 3;
        for (int b = 1; b <= 3; ++b) {
            // Each branch starts from a default tramo, so the class read after the call is the one
            // from this call.
            rami[b] = tramo{};
            const double j = perdita_hazen_williams(serie_tubi[casi[b - 1].serie].primo_tubo, b, q);
            v.emplace_back(rami[b].classe_hw, j);
        }
        return v;
    };
    const auto prima = rami_antincendio();
    EXPECT_EQ(prima[0].first, 1);  // as shipped: cast iron, copper, plastic
    EXPECT_EQ(prima[1].first, 3);
    EXPECT_EQ(prima[2].first, 4);

    const griglia_archivio g = riempi_griglia(23);
    celle_griglia celle = g.celle;
    // Column 4 is the material class of each series.
    for (const caso& c : casi) celle[static_cast<std::size_t>(c.serie)][4] = c.testo;
    ASSERT_TRUE(salva_tabella(g, celle));
    EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{});

    const auto righe_elenco = [&] {
        std::vector<std::string> v;
        stringa riga;
        for (const caso& c : casi) {
            // Builds the listing row of each series into riga, so the same text can be compared
            // after the restart.
            riga_archivio_serie(static_cast<std::uint16_t>(c.serie), riga);
            v.push_back(riga.str());
        }
        return v;
    };
    // the class name is the listing's last cell, from column 66
    const std::vector<std::string> elenco_nella_sessione = righe_elenco();
    for (std::size_t k = 0; k < std::size(casi); ++k) {
        EXPECT_EQ(serie_tubi[casi[k].serie].classe, casi[k].classe) << casi[k].serie;
        EXPECT_EQ(togli_spazi(elenco_nella_sessione[k].substr(65)), casi[k].nome) << casi[k].serie;
    }
    // the loss follows the typed class: Hazen-Williams J ~ C^-1.85
    const auto nella_sessione = rami_antincendio();
    for (std::size_t k = 0; k < std::size(casi); ++k) {
        EXPECT_EQ(nella_sessione[k].first, casi[k].classe_hw) << casi[k].serie;
        // With J proportional to C^−1.85, the new loss is the old one times (C_old / C_new)^1.85,
        // using the coefficients of the old and new classes.
        const double rapporto = std::pow(
            static_cast<double>(coefficienti_hw[prima[k].first]) / coefficienti_hw[casi[k].classe_hw], 1.85);
        EXPECT_NEAR(nella_sessione[k].second, prima[k].second * rapporto, 1e-9 * prima[k].second)
            << casi[k].serie;
        // Each case changes its class, so each loss must differ from the one before.
        EXPECT_NE(nella_sessione[k].second, prima[k].second) << casi[k].serie;
    }
    // Snapshot of the grid in this session, compared after the restart.
    const celle_griglia griglia_nella_sessione = riempi_griglia(23).celle;

    // a restart on the same folder
    avvio_programma(1024, 768, cartella.percorso());
    for (const caso& c : casi) EXPECT_EQ(serie_tubi[c.serie].classe, c.classe) << c.serie;
    EXPECT_EQ(riempi_griglia(23).celle, griglia_nella_sessione);
    EXPECT_EQ(righe_elenco(), elenco_nella_sessione);
    EXPECT_EQ(rami_antincendio(), nella_sessione);
    // Resets the shared branch count set by the lambda.
    num_rami = 0;
}

// Every archive the program ships, loaded and written back by its writer, is the same text.
TEST_F(TabelleArchivio, ArchiviDelProgrammaRiscrittiIdentici) {
    const fs::path a = cartella / "archivi";
    struct caso {
        const char* file;
        // Some writers take no argument and some take a path; the lambdas bind the path so the
        // loop calls them all the same way.
        std::function<void()> scrivi;
    };
    const caso casi[] = {
        {"fluidi.txt", scrivi_fluidi},
        {"serietubi.txt", scrivi_serietubi},
        {"tubazioni_nuovo.txt", scrivi_tubazioni},
        {"pompe.txt", scrivi_pompe},
        {"detentori.txt", scrivi_detentori},
        {"diffusori.txt", scrivi_diffusori},
        {"discontinuita.txt", scrivi_discontinuita},
        {"fancoil.txt", scrivi_fancoil},
        {"valvolame.txt", scrivi_valvolame},
        {"ventilatori.txt", scrivi_ventilatori},
        {"accidentalita.txt", [&] { scrivi_accidentalita(a / "accidentalita.txt"); }},
        {"idranti.txt", [&] { scrivi_idranti(a / "idranti.txt"); }},
        {"utenze_generiche.txt", [&] { scrivi_utenze_generiche(a / "utenze_generiche.txt"); }},
        {"irrigatori.txt", [&] { scrivi_irrigatori(a / "irrigatori.txt"); }},
        {"radiatori.txt", [&] { scrivi_radiatori(a / "radiatori.txt"); }},
        {"codici_diametri.txt", [&] { scrivi_codici_diametri(a / "codici_diametri.txt"); }},
        {"diametri2.txt", [&] { scrivi_diametri2(a / "diametri2.txt"); }},
        {"kantincendio.txt", [&] { scrivi_kantincendio(a / "kantincendio.txt"); }},
        {"acquedotto.txt", [&] { scrivi_acquedotto(a / "acquedotto.txt"); }},
        {"domanda_acquedotto.txt", [&] { scrivi_domanda_acquedotto(a / "domanda_acquedotto.txt"); }},
        {"opzioni.txt", scrivi_opzioni},
    };
    // The writers called with no argument use cartella_archivi, so it must be the copy's archive
    // folder.
    ASSERT_EQ(cartella_archivi, a);
    for (const caso& c : casi) {
        const std::string prima = file(c.file);
        // Writes the archive from what start-up loaded; the text must match the file as shipped.
        c.scrivi();
        EXPECT_EQ(file(c.file), prima) << c.file;
    }
}
