// Help documents by code, the documentation addresses, the slide-show pages, the gas tables
// line by line, and the shipped files that these commands open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "components/discontinuita.h"
#include "editors/impostazioni_sito.h"
#include "shell/browser_unit.h"
#include "shell/documentazione.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class Documentazione : public ::testing::Test {
protected:
    static void SetUpTestSuite() { imposta_cartelle(test::cartella_eseguibile()); }
    void TearDown() override {
        pagina_assoluta = 0;
        opzioni_programma[2] = 0;
        file_help.clear();
    }
    test::ui_registrata ui_;
};

}  // namespace

TEST_F(Documentazione, DocumentoDelCodice) {
    // Codes 156 and 157 share one document, while codes 186, 7 and 0 give "helpgener_" followed by
    // the code.
    const struct {
        int codice;
        const char* nome;
    } casi[] = {{157, "help_datigen_Aria.rtf"}, {156, "help_datigen_Aria.rtf"},
                {186, "helpgener_186.rtf"},     {7, "helpgener_7.rtf"},
                {199, "informo_scuola.rtf"},    {213, "helpcad_scambIATORI.rtf"},
                {510, "tasti_supercad.rtf"},    {0, "helpgener_0.rtf"}};
    // Streaming the code after the check names the failing case in the test output.
    for (const auto& c : casi) EXPECT_EQ(nome_help_rtf(c.codice), c.nome) << c.codice;
}

// A document present is shown by its form, with file_help set; a missing one gives the
// fatal message naming folder and file, entered in the error log.
TEST_F(Documentazione, MostraOErroreFatale) {
    // Code 157 names a document that is present, so the call returns true and records exactly one
    // interaction: the help form.
    EXPECT_TRUE(mostra_help_rtf(157));
    EXPECT_EQ(file_help, "help_datigen_Aria.rtf");
    ASSERT_EQ(ui_->registro.size(), 1u);
    EXPECT_EQ(ui_->registro[0], (test::interazione{"form", "Tform_help_rtf"}));

    // Clearing the record leaves only what the missing-document case produces for the message
    // comparison below.
    ui_->svuota();
    // The count is saved so the check can require exactly one new error entry.
    const int errori = num_log_errori;
    EXPECT_FALSE(mostra_help_rtf(9999));
    // file_help is set to the derived name even when that file does not exist.
    EXPECT_EQ(file_help, "helpgener_9999.rtf");
    const std::string atteso =
        "ERRORE FATALE! Il file :" + (cartella_documentazione / "helpgener_9999.rtf").string() +
        " non esiste! ";
    EXPECT_EQ(ui_->messaggi("errore"), std::vector<std::string>{atteso});
    EXPECT_EQ(num_log_errori, errori + 1);
    // After the increment, num_log_errori indexes the entry just added, and its first 24
    // characters are the fixed prefix of the fatal message.
    EXPECT_EQ(log_errori[num_log_errori].str().substr(0, 24), "ERRORE FATALE! Il file :");
}

TEST_F(Documentazione, IndirizzoDellaPagina) {
    const std::string completo = "http://altro.example/documentazione_idraven/indice.htm";
    // With option 2 and pagina_assoluta both zero, only the last component is kept. Both a full
    // web address and a backslash path therefore map into the documentation folder.
    EXPECT_EQ(indirizzo_documentazione(completo), (cartella_documentazione / "indice.htm").string());
    EXPECT_EQ(indirizzo_documentazione("sotto\\cartella\\valvole.htm"),
              (cartella_documentazione / "valvole.htm").string());
    // With option 2 set, the page goes to the site address plus "documentazione_idraven/" and the
    // file name.
    opzioni_programma[2] = 1;
    EXPECT_EQ(indirizzo_documentazione(completo), indirizzo_sito() + "documentazione_idraven/indice.htm");
    EXPECT_EQ(indirizzo_documentazione("valvole.htm"),
              indirizzo_sito() + "documentazione_idraven/valvole.htm");
    // With pagina_assoluta set, a full address comes back unchanged, even though option 2 is still
    // set.
    pagina_assoluta = 1;
    EXPECT_EQ(indirizzo_documentazione(completo), completo);
}

TEST_F(Documentazione, PagineDelleGuide) {
    // Quick-guide pages do not map one to one onto picture numbers: page 4 shows input_1 and page
    // 14 shows input_11.
    EXPECT_EQ(immagine_pagina_rapido(1), "uso_tasti_1.jpg");
    EXPECT_EQ(immagine_pagina_rapido(4), "input_1.jpg");
    EXPECT_EQ(immagine_pagina_rapido(14), "input_11.jpg");
    EXPECT_EQ(didascalia_pagina_rapido(3), std::vector<std::string>{"Esempio di comando"});
    EXPECT_EQ(didascalia_pagina_rapido(14).size(), 3u);
    EXPECT_EQ(immagine_pagina_guida(15), "primo_15.jpg");
}

// Both gas pages as the listing shows them, every line.
TEST_F(Documentazione, TabelleGasRigaPerRiga) {
    // Batch mode off and the secondary listing make the printed lines go to the viewer, where
    // righe_visore_scritte reads them back.
    modo_batch = 0;
    tabulato_su_secondario();
    // the lengths the calculation reads
    const auto gas = k_concentrate_gas, gpl = k_concentrate_gpl;
    // The rows here are the four diameter classes and the columns the five fittings. The loop
    // transposes them into [fitting][class]; for example metano[0][3] = 1.5 becomes
    // k_concentrate_gas[4][1], the cross at <=22.5 shown as 1.50.
    const double metano[4][5] = {
        {1, 0.2, 0.8, 1.5, 0.3}, {1.5, 0.5, 2, 4, 0.8}, {3, 0.8, 4, 8, 1.5}, {4.5, 1.5, 6.5, 13, 2}};
    const double lpg[4][5] = {
        {1, 0.2, 1, 2, 0.3}, {2, 0.5, 2.5, 5, 0.8}, {3, 1, 4.5, 9, 1.5}, {5, 1.5, 7.5, 15, 2}};
    for (int f = 1; f <= 5; ++f)
        for (int c = 1; c <= 4; ++c) {
            k_concentrate_gas[f][c] = metano[c - 1][f - 1];
            k_concentrate_gpl[f][c] = lpg[c - 1][f - 1];
        }
    stampa_formule_perdite_gas();
    stampa_lunghezze_equivalenti_gas();
    // The real tables are put back before any assertion, so a failing check cannot leave changed
    // lengths for later tests.
    k_concentrate_gas = gas;
    k_concentrate_gpl = gpl;
    const std::string sep(72, '-');
    // Each value keeps three significant figures: 1 prints as 1.00, 0.2 as 0.200 and 13 as 13.0.
    // Heading lines start with %.
    const std::vector<std::string> attese = {
        sep,
        "%Formule impiegate per il calcolo delle perdite di carico",
        "d*=(d/1.22) (22/v)^-0.2  densità fittizia",
        "K renouardt=2320000 d*",
        "d=densità kg/mc  v=viscosità cinematica [cst]  Q[stmc/h] D[mm] L[m]",
        "reti gas in bassa pressione(fino a p<=5 kPa)",
        "K =2320000 d*",
        "DP[Pa]=k x L x  Q^1.82/D^4.82  ",
        "reti gas in media pressione(fino a p<=400 kPa)",
        "K =26,071 d*",
        "P1^2-P2^2=[ K x L x Q^1.82/D^4.82]",
        " P1,P2[bar]",
        sep,
        "%Lunghezze equivalenti delle discontinuità calcolo gas naturale/metano",
        "%D int              gomito  curva 90°  pezzo a T      Croce    Valvola",
        "%mm                      m          m          m          m          m",
        "<=22.5               1.00      0.200      0.800       1.50      0.300",
        "22.5-57.5            1.50      0.500       2.00       4.00      0.800",
        "57.5-80              3.00      0.800       4.00       8.00       1.50",
        ">80                  4.50       1.50       6.50       13.0       2.00",
        sep,
        "%Lunghezze equivalenti delle discontinuità calcolo GPL",
        "%D int              gomito  curva 90°  pezzo a T      Croce    Valvola",
        "%mm                      m          m          m          m          m",
        "<=22.5               1.00      0.200       1.00       2.00      0.300",
        "22.5-57.5            2.00      0.500       2.50       5.00      0.800",
        "57.5-80              3.00       1.00       4.50       9.00       1.50",
        ">80                  5.00       1.50       7.50       15.0       2.00",
    };
    EXPECT_EQ(test::righe_visore_scritte(), attese);
    // The listing globals this test filled are reset by hand because TearDown does not touch them.
    tabulato_secondario = 0;
    num_righe_visore = 0;
}

// Every file these commands open is shipped: the help documents of the table, the generic
// ones the program asks, the index, the slides and the sprinkler-help pictures.
TEST_F(Documentazione, FileDistribuiti) {
    // The index and the two generic documents are opened directly by the program, so they are
    // listed apart from the table of codes.
    std::vector<std::string> doc = {"indice.htm", "helpgener_186.rtf", "helpgener_7.rtf"};
    // Each name comes from nome_help_rtf itself, so a change in the code-to-file mapping is
    // checked against the shipped files.
    for (int c : {101, 102, 104, 150, 151, 152, 153, 154, 155, 156, 158, 159, 170, 171, 172, 173,
                  174, 175, 176, 177, 178, 180, 181, 182, 183, 185, 187, 190, 193, 199, 200, 201,
                  202, 203, 205, 207, 208, 210, 212, 213, 381, 382, 383, 400, 405, 500, 510})
        doc.push_back(nome_help_rtf(c));
    for (int p = 1; p <= pagine_help_rapido; ++p) doc.push_back(immagine_pagina_rapido(p));
    for (int p = 1; p <= pagine_guida; ++p) doc.push_back(immagine_pagina_guida(p));
    // Every name is resolved under the base documentation folder, and a missing one is printed
    // with the failure.
    for (const auto& n : doc)
        EXPECT_TRUE(std::filesystem::is_regular_file(risolvi_file_dati(cartella_documentazione_base, n)))
            << n;
    // The sprinkler-help pictures are looked up in the image folder rather than the documentation
    // folder.
    for (const char* n : {"aiuto_1.bmp", "aiuto_2.bmp"})
        EXPECT_TRUE(std::filesystem::is_regular_file(risolvi_file_dati(cartella_immagini, n))) << n;
}

// The index links every page of the documentation folder.
TEST_F(Documentazione, IndiceDiOgniPagina) {
    // The whole index is read into one string; an empty result stops the test, since every search
    // below would otherwise fail.
    std::ifstream f(cartella_documentazione_base / "indice.htm");
    const std::string indice((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(indice.empty());
    for (const auto& voce : std::filesystem::directory_iterator(cartella_documentazione_base)) {
        const std::string nome = voce.path().filename().string();
        const std::string est = voce.path().extension().string();
        // Every .htm or .html page other than the index itself must appear as an exact
        // double-quoted href. A link with a path prefix or other quoting does not count.
        if ((est == ".htm" || est == ".html") && nome != "indice.htm") {
            EXPECT_NE(indice.find("href=\"" + nome + "\""), std::string::npos) << nome;
        }
    }
}
