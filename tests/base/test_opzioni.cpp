// Options, software switches and the small settings files and fixed tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/file_testo_archivi.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "cad/supercad.h"
#include "input/valori_comandi.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
using idraven::test::cartella_temporanea;
using idraven::test::fine_programma_intercettata;
using idraven::test::programma_terminato;

namespace {

// n lines, each the given function of its number, each ending with LF.
std::string righe(int n, const std::function<std::string(int)>& riga) {
    std::string s;
    // Line numbers start at 1, as they do in the readers' messages.
    for (int i = 1; i <= n; ++i) s += riga(i) + "\n";
    return s;
}

// The fixture points every data folder at a fresh temporary folder and zeroes the shared globals
// that the readers fill. Each test therefore starts with no stop request, no logged errors, all
// options 0 and no work folder.
class Opzioni : public ::testing::Test {
protected:
    void SetUp() override {
        imposta_cartelle(cartella.percorso());
        // The archive and system folders are created before any test writes its files into them.
        std::filesystem::create_directory(cartella_archivi_base);
        std::filesystem::create_directory(cartella_sistema);
        stop_calcolo = 0;
        num_log_errori = 0;
        opzioni.riempi(0);
        directory_lavoro = "";
    }
    // Clearing parametri_input here matters, because reading and writing options fill it and it
    // would otherwise carry into the next test.
    void TearDown() override {
        stop_calcolo = 0;
        num_log_errori = 0;
        opzioni.riempi(0);
        parametri_input.riempi(0);
    }

    // Binary mode writes the text byte for byte, so LF and the deliberate CRLF cases reach the
    // readers unchanged.
    void scrivi(const std::filesystem::path& p, const std::string& contenuto) {
        std::ofstream(p, std::ios::binary) << contenuto;
    }
    std::string leggi(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }

    // The fixture owns the temporary folder for the test's lifetime.
    cartella_temporanea cartella;
};

}  // namespace

// Line k holds k, except for a few lines that check how each line is treated.
TEST_F(Opzioni, LetturaDelleOpzioniEDeiGlobali) {
    auto p = cartella_archivi / "opzioni.txt";
    scrivi(p, righe(120, [](int k) {
               if (k == 10) return std::string("abc");
               if (k == 76) return std::string("/home/utente/lavoro");
               if (k == 80) return std::string("1,5");
               if (k == 63) return std::string("1.5");
               if (k == 64) return std::string("2.5");
               return std::to_string(k);
           }));
    // The 7 set beforehand shows that a non-number line replaces it with the delivered value
    // rather than leaving it alone.
    opzioni[10] = 7;
    leggi_opzioni(p);
    EXPECT_EQ(opzioni[1], 1);
    EXPECT_EQ(opzioni[80], 1.5);
    EXPECT_EQ(opzioni[10], 0);  // not a number: the delivered value
    EXPECT_EQ(opzioni[76], 0);
    EXPECT_EQ(opzioni[120], 120);
    EXPECT_EQ(directory_lavoro, "/home/utente/lavoro");  // only line 76 is the work folder
    // Several globals follow from the options: codici_disc_parole[i] takes option 35 + i (1 gives
    // 36, 17 gives 52), parametri_input[16] takes option 56, riservato_r4 and riservato_r3 take
    // options 63 and 64, and impostazione_cad takes option 74.
    EXPECT_EQ(codici_disc_parole[1], 36);
    EXPECT_EQ(codici_disc_parole[17], 52);
    EXPECT_EQ(parametri_input[16], 56);
    EXPECT_EQ(dati_generali.riservato_r4, 1.5);
    EXPECT_EQ(dati_generali.riservato_r3, 2.5);
    EXPECT_EQ(impostazione_cad, 74);

}

// A file cut short or emptied: every missing option takes its delivered value, with one
// warning naming the file and the lines missing.
TEST_F(Opzioni, RigheMancantiPrendonoIlValorePredefinito) {
    auto p = cartella_archivi / "opzioni.txt";
    const struct {
        std::string contenuto;
        std::string avviso;
    } casi[] = {
        {righe(20, [](int k) { return k == 10 ? std::string("abc") : std::to_string(k); }),
         " ha un valore non numerico alla riga 10 e finisce alla riga 20 e non ha le righe da 21 a 120: sono "
         "stati presi i valori predefiniti"},
        {righe(35, [](int k) { return std::to_string(k); }),
         " finisce alla riga 35 e non ha le righe da 36 a 120: sono stati presi i valori predefiniti"},
        {"", " è vuoto: sono stati presi i valori predefiniti"},
    };
    for (const auto& c : casi) {
        test::ui_registrata ui;
        // Filling with 9 makes any option left unset visible, since none of the delivered values
        // checked here is 9.
        opzioni.riempi(9);
        directory_lavoro = "/home/utente/lavoro";
        scrivi(p, c.contenuto);
        leggi_opzioni(p);
        EXPECT_EQ(opzioni[36], 7);
        EXPECT_EQ(opzioni[40], 12);
        EXPECT_EQ(opzioni[56], 15);
        EXPECT_EQ(opzioni[37], 17);
        EXPECT_EQ(opzioni[120], 0);
        EXPECT_EQ(codici_disc_parole[1], 7);
        EXPECT_EQ(directory_lavoro, "/home/utente/lavoro");
        const auto avvisi = ui->messaggi("avvertimento");
        // Exactly one warning is expected, even in the first case where a non-number line and
        // missing lines come together into a single message.
        ASSERT_EQ(avvisi.size(), 1u);
        EXPECT_NE(avvisi[0].find("il file=" + p.string() + c.avviso), std::string::npos) << avvisi[0];
    }
}

// Both functions give 0 for an index outside 1..120. opzione_intera cuts toward zero (3.9 gives 3,
// -0.5 gives 0, 65535.5 gives 65535) and throws when the cut value falls outside 0..65535, as -1
// and 65536 do.
TEST_F(Opzioni, OpzioneRealeEIntera) {
    opzioni[1] = 3.9;
    opzioni[120] = 65535.5;
    EXPECT_EQ(opzione_reale(0), 0);
    EXPECT_EQ(opzione_reale(121), 0);
    EXPECT_EQ(opzione_reale(1), 3.9);
    EXPECT_EQ(opzione_intera(1), 3);
    EXPECT_EQ(opzione_intera(120), 65535);
    EXPECT_EQ(opzione_intera(0), 0);
    EXPECT_EQ(opzione_intera(121), 0);
    opzioni[2] = -1;
    opzioni[3] = 65536;
    opzioni[4] = -0.5;
    EXPECT_THROW(opzione_intera(2), errore_intervallo);
    EXPECT_THROW(opzione_intera(3), errore_intervallo);
    EXPECT_EQ(opzione_intera(4), 0);
}

TEST_F(Opzioni, ScritturaERiletturaDelleOpzioni) {
    // Option k starts as k * 0.5, so line k of the written file shows the decimals that line is
    // given.
    for (int k = 1; k <= 120; ++k) opzioni[k] = k * 0.5;
    opzioni[1] = 0.025;
    opzioni[2] = 1234.6;
    opzioni[56] = 15.5;
    opzioni[80] = 0.025;
    opzioni[71] = 1234.6;
    directory_lavoro = "/home/utente/progetti";
    scrivi_opzioni();
    // scrivi_opzioni also updates parametri_input[16] from option 56 without rounding up: 15.5
    // gives 15.
    EXPECT_EQ(parametri_input[16], 15);
    std::string testo = leggi(cartella_archivi / "opzioni.txt");
    const std::string inizio = "0.025000000000\n1234.6\n1.500\n2.000\n2.500\n3.000\n3.500\n";
    EXPECT_EQ(testo.substr(0, inizio.size()), inizio);
    EXPECT_NE(testo.find("\n37.50\n/home/utente/progetti\n38.50\n"), std::string::npos);
    // Option 120 is 60, written as "60.00", and the file ends with LF.
    EXPECT_EQ(testo.substr(testo.size() - 6), "60.00\n");

    // Options and folder are cleared before reading, so every value checked after this can only
    // come from the file.
    opzioni.riempi(0);
    directory_lavoro = "";
    leggi_opzioni(cartella_archivi / "opzioni.txt");
    EXPECT_EQ(opzioni[80], 0.025);
    EXPECT_EQ(opzioni[71], 1234.6);
    // a fraction in a whole-number option is refused on reading (the delivered 0), not rounded
    // into another code
    EXPECT_EQ(opzioni[2], 0);
    // Options 75 and 120 come back as written, 37.5 and 60.
    EXPECT_EQ(opzioni[75], 37.5);
    EXPECT_EQ(opzioni[120], 60);
    EXPECT_EQ(directory_lavoro, "/home/utente/progetti");

    // a work folder's path past 80 characters is written and read back whole
    const std::string lunga = "/home/utente/" + std::string(140, 'p') + "/progetti è";
    directory_lavoro = lunga;
    scrivi_opzioni();
    directory_lavoro = "";
    leggi_opzioni(cartella_archivi / "opzioni.txt");
    EXPECT_EQ(directory_lavoro, lunga);
    // Option 77 still reads 38.5, which shows the long path took exactly one line.
    EXPECT_EQ(opzioni[77], 38.5);
}

TEST_F(Opzioni, OpzioniTutteCreateQuandoMancano) {
    auto p = cartella_archivi_base / "opzioni_tutte.txt";
    // Filling with 7, a value no switch takes, shows that the reader set all three.
    opzioni_programma.riempi(7);
    leggi_opzioni_tutte();
    EXPECT_EQ(leggi(p), "SI\nSI\nNO\n");  // the documentation from the local folder
    EXPECT_EQ(opzioni_programma[0], 0);
    EXPECT_EQ(opzioni_programma[1], 1);
    EXPECT_EQ(opzioni_programma[2], 0);
    scrivi_opzioni_tutte();
    EXPECT_EQ(leggi(p), "SI\nSI\nNO\n");

    struct caso {
        const char* file;
        std::uint8_t b0, b1, b2;
        const char* riscritto;
    };
    const caso casi[] = {
        {"NO\nNO\nNO\n", 1, 0, 0, "NO\nNO\nNO\n"},
        {"NO\r\nSI\r\n", 1, 1, 0, "NO\nSI\nNO\n"},  // a missing line is "NO"
    };
    for (const auto& c : casi) {
        scrivi(p, c.file);
        leggi_opzioni_tutte();
        EXPECT_EQ(opzioni_programma[0], c.b0) << c.file;
        EXPECT_EQ(opzioni_programma[1], c.b1) << c.file;
        EXPECT_EQ(opzioni_programma[2], c.b2) << c.file;
        scrivi_opzioni_tutte();
        EXPECT_EQ(leggi(p), c.riscritto);
    }

    // a switch neither SI nor NO, or no switch at all: named, the switches at their defaults
    for (const char* guasto : {"NO\r\nSI\r\nforse\r\n", "si\nSI\n", "", "\n\n"}) {
        scrivi(p, guasto);
        opzioni_programma.riempi(7);
        EXPECT_THROW(leggi_opzioni_tutte(), errore_file) << guasto;
        EXPECT_EQ(opzioni_programma[0], 0) << guasto;
        EXPECT_EQ(opzioni_programma[1], 1) << guasto;
        EXPECT_EQ(opzioni_programma[2], 0) << guasto;
    }
}

TEST_F(Opzioni, SerieSenzaRigheVuote) {
    auto p = cartella_archivi / "valvole_serie.txt";
    // blank lines at the end are no damage; one inside would move the names after it
    scrivi(p, "Serie A\nSerie B\n   \n\n");
    // The old fill shows that the read replaces the entries. The count of 2 shows that blank or
    // space-only lines at the end are not counted.
    serie_valvole.riempi("vecchia");
    leggi_valvole_serie(p);
    EXPECT_EQ(num_serie_valvole, 2);
    EXPECT_EQ(serie_valvole[1], "Serie A");
    EXPECT_EQ(serie_valvole[2], "Serie B");
    scrivi(p, "Serie C\n\nSerie D\n");
    // A blank line between names throws errore_riga_archivio, naming the line and the series
    // number it should hold.
    try {
        leggi_valvole_serie(p);
        ADD_FAILURE() << "a blank line inside read";
    } catch (const errore_riga_archivio& e) {
        EXPECT_NE(
            std::string(e.what()).find("alla riga 2 c'è una riga vuota dove il file deve avere il nome della "
                                       "serie 2."),
            std::string::npos)
            << e.what();
    }
    // The failed read did not store "Serie C", so the table keeps what the first read gave.
    EXPECT_EQ(serie_valvole[1], "Serie A");

    // Writing skips empty entries up to entry 50 and cuts each name to 40 characters, so the
    // 45-character name is written as 40.
    serie_valvole.riempi("");
    serie_valvole[1] = "prima";
    serie_valvole[3] = std::string(45, 'n');
    serie_valvole[50] = "ultima";
    scrivi_valvole_serie(p);
    EXPECT_EQ(leggi(p), "prima\n" + std::string(40, 'n') + "\nultima\n");

    auto d = cartella_archivi / "detentori_serie.txt";
    // Of 55 lines, only the first 50 are kept, and writing them back gives exactly 50 lines.
    scrivi(d, righe(55, [](int i) { return "detentore " + std::to_string(i); }));
    leggi_detentori_serie(d);
    EXPECT_EQ(num_serie_detentori, 50);
    EXPECT_EQ(serie_detentori[50], "detentore 50");
    scrivi_detentori_serie(d);
    EXPECT_EQ(leggi(d), righe(50, [](int i) { return "detentore " + std::to_string(i); }));
}

TEST_F(Opzioni, CodiciDiametri) {
    auto p = cartella_archivi / "codici_diametri.txt";
    // Seventeen rows of four comma-separated values: row 1, then 15 rows starting with their own
    // number, then a row whose spaces after the commas are accepted and whose first value has a
    // fraction.
    scrivi(p, "15,20,25,32\n" + righe(15, [](int i) { return std::to_string(i) + ",5,100,1000"; }) +
                  "1.5, 2, 0,0\n");
    leggi_codici_diametri(p);
    EXPECT_EQ(codici_diametri[1][1], 15);
    EXPECT_EQ(codici_diametri[1][4], 32);
    EXPECT_EQ(codici_diametri[16][1], 15);
    EXPECT_EQ(codici_diametri[16][3], 100);
    EXPECT_EQ(codici_diametri[17][1], 1.5);
    EXPECT_EQ(codici_diametri[17][2], 2);
    EXPECT_EQ(codici_diametri[17][4], 0);

    // Writing puts each value right-aligned in at least two characters, with commas between, and
    // with no decimals.
    scrivi_codici_diametri(p);
    std::string testo = leggi(p);
    EXPECT_EQ(testo.substr(0, 12), "15,20,25,32\n");
    EXPECT_EQ(testo.substr(12, 14), " 1, 5,100,1000");            // a three-digit value keeps its digits
    EXPECT_EQ(testo.substr(testo.size() - 12), " 2, 2, 0, 0\n");  // 1.5 rounds to 2

    // After clearing, the second read shows that the rounded text written is what gets stored.
    codici_diametri.riempi({});
    leggi_codici_diametri(p);
    EXPECT_EQ(codici_diametri[2][3], 100);
    EXPECT_EQ(codici_diametri[2][4], 1000);
    EXPECT_EQ(codici_diametri[17][1], 2);  // written without decimals
}

// A value of a line of several values is refused with the message of every ranged reader: the
// file, the line, the value named and its range; a diameter takes the range of the valve forms.
TEST_F(Opzioni, CodiciDiametriFuoriDaiLimiti) {
    auto p = cartella_archivi / "codici_diametri.txt";
    const struct {
        const char* riga;
        const char* atteso;
    } casi[] = {
        {"15,20,10001,32", "il diametro massimo, un numero da 0 a 10000"},
        {"-1,20,25,32", "il diametro, un numero da 0 a 10000"},
        {"15,20,25,3.5", "il codice del tubo, un numero intero da 0 a 100000"},
    };
    for (const auto& c : casi) {
        scrivi(p, righe(3, [](int) { return std::string("15,20,25,32"); }) + c.riga + "\n" +
                      righe(13, [](int) { return std::string("15,20,25,32"); }));
        // A value set beforehand must survive the failed read, which shows the table is untouched
        // when a later line is refused.
        codici_diametri[4][1] = 7;
        try {
            leggi_codici_diametri(p);
            ADD_FAILURE() << c.riga;
        } catch (const errore_riga_archivio& e) {
            EXPECT_EQ(std::string(e.what()), "Il file " + p.string() + " non si legge: alla riga 4 c'è \"" +
                                                 c.riga + "\" dove il file deve avere " + c.atteso + ".");
        }
        EXPECT_EQ(codici_diametri[4][1], 7);
    }
    // the same text as a reader of one value a line
    scrivi(p, "10001\n");
    // The one-value reader archivio::leggi_reale runs on the shared file_testo_archivi after
    // assegna and apri_lettura, and gives the same message text.
    file_testo_archivi.assegna(p);
    file_testo_archivi.apri_lettura();
    try {
        archivio::leggi_reale(diametro_tabelle_minimo, diametro_tabelle_massimo, "il diametro massimo");
        ADD_FAILURE();
    } catch (const errore_riga_archivio& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Il file " + p.string() +
                      " non si legge: alla riga 1 c'è \"10001\" dove il file deve avere "
                      "il diametro massimo, un numero da 0 a 10000.");
    }
    file_testo_archivi.abbandona();
}

TEST_F(Opzioni, DiametriInPollici) {
    auto p = cartella_archivi / "diametri2.txt";
    // 13 names are followed by 26 values. Row i takes value 2i - 1 as its minimum and 2i as its
    // maximum, so row 13 gets 250 and 260.
    std::string nomi =
        righe(13, [](int i) { return i == 1 ? "1/2\" pollice molto lungo" : "riga " + std::to_string(i); });
    std::string valori = righe(26, [](int i) {
        // "15,5" reads as 15.5, so a comma works as the decimal mark here too.
        if (i == 1) return std::string("15,5");
        if (i == 2) return std::string("xx");
        return std::to_string(i * 10);
    });
    scrivi(p, nomi + valori);
    // a diameter that is not a number: the file is not read
    tabella_diametri_pollici[1].diametro_max = 99;
    // "xx" stands where row 1's maximum belongs. The throw leaves the 99 stored beforehand in
    // place.
    EXPECT_THROW(leggi_diametri2(p), errore_riga_archivio);
    EXPECT_EQ(tabella_diametri_pollici[1].diametro_max, 99);
    valori.replace(valori.find("\nxx\n"), 4, "\n0\n");
    scrivi(p, nomi + valori);
    leggi_diametri2(p);
    // Names are cut to 20 characters.
    EXPECT_EQ(tabella_diametri_pollici[1].nome, "1/2\" pollice molto l");
    EXPECT_EQ(tabella_diametri_pollici[1].diametro_min, 15.5);
    EXPECT_EQ(tabella_diametri_pollici[1].diametro_max, 0);
    EXPECT_EQ(tabella_diametri_pollici[13].diametro_min, 250);
    EXPECT_EQ(tabella_diametri_pollici[13].diametro_max, 260);

    scrivi_diametri2(p);
    std::string testo = leggi(p);
    EXPECT_EQ(testo.substr(0, 21), "1/2\" pollice molto l\n");
    // Positive values are written in five characters (15.50, 30.00, 250.0), while zero is written
    // as 0.0000000000000.
    EXPECT_NE(testo.find("\nriga 13\n15.50\n0.0000000000000\n30.00\n"), std::string::npos);
    EXPECT_EQ(testo.substr(testo.size() - 12), "250.0\n260.0\n");
}

TEST_F(Opzioni, TabelleFisseDelSistema) {
    auto conc = cartella_sistema / "concentrate_antincendio.txt";
    // Line i holds "i.0j" for j below 10 and "i.j" otherwise, so entry [i][j] reads back as i +
    // j/100: row 7, column 12 gives 7.12.
    scrivi(conc, righe(7, [](int i) {
                     std::string r;
                     for (int j = 1; j <= 12; ++j)
                         r += std::to_string(i) + (j < 10 ? ".0" : ".") + std::to_string(j) +
                              (j < 12 ? "," : "");
                     return r;
                 }) + righe(7, [](int i) { return "curva " + std::to_string(i); }));
    leggi_concentrate_antincendio(conc);
    EXPECT_EQ(leq_conc_antincendio[1][1], 1.01);
    EXPECT_EQ(leq_conc_antincendio[7][12], 7.12);
    EXPECT_EQ(nomi_conc_antincendio[7], "curva 7");
    // Only seven names are read, so entry 8 stays empty.
    EXPECT_EQ(nomi_conc_antincendio[8], "");

    auto uni = cartella_sistema / "uni806.txt";
    // Names are cut to 80 characters, and their leading spaces are kept.
    scrivi(uni, righe(8, [](int i) { return "  prospetto " + std::to_string(i) + std::string(90, '.'); }));
    leggi_uni806(uni);
    EXPECT_EQ(nomi_serie_uni806[8], ("  prospetto 8" + std::string(90, '.')).substr(0, 80));

    auto parole = cartella_sistema / "parole_chiave.txt";
    // Each keyword is cut to 10 characters: "PAROLA1=XY" and "PAROLA135=".
    scrivi(parole, righe(135, [](int n) { return "PAROLA" + std::to_string(n) + "=XYZWQ"; }));
    leggi_parole_chiave(parole);
    EXPECT_EQ(parole_chiave[1], "PAROLA1=XY");
    EXPECT_EQ(parole_chiave[135], "PAROLA135=");

    // The heading is line 1; line c + 1 explains code c.
    auto spieg = cartella_sistema / "parole_chiave_spiegazioni.txt";
    scrivi(spieg, "comandi del programma\n" +
                      righe(135, [](int c) { return "spiegazione del codice " + std::to_string(c); }));
    leggi_spiegazioni_comandi(spieg);
    EXPECT_EQ(spiegazioni_comandi[0], "comandi del programma");
    EXPECT_EQ(spiegazioni_comandi[1], "spiegazione del codice 1");
    EXPECT_EQ(spiegazioni_comandi[135], "spiegazione del codice 135");
}

// Each reader of a fixed-size file with no file: the fatal message names the file and the
// program ends before anything further is read. With a file one line short the reader
// throws naming the file, and the program goes on (start-up recovers the shipped copy).
TEST_F(Opzioni, FileMancantiTerminanoIlProgrammaFileCortiSonoUnErrore) {
    struct caso {
        std::filesystem::path percorso;
        int righe;
        void (*leggi)(const std::filesystem::path&);
        // riga is the text repeated on every line. A line count of 0 marks the files whose missing
        // lines take delivered values, so they have no short case.
        const char* riga = "1";  // a line each row of the file can hold
    };
    // The full line counts: 17 rows of diameter codes, 13 names plus 26 values, 7 rows plus 7
    // names, 8 series, 135 keywords, and a heading plus 135 explanations.
    const caso casi[] = {
        {cartella_archivi / "codici_diametri.txt", 17, leggi_codici_diametri, "1,2,3,4"},
        {cartella_archivi / "diametri2.txt", 39, leggi_diametri2},
        {cartella_sistema / "concentrate_antincendio.txt", 14, leggi_concentrate_antincendio,
         "1,1,1,1,1,1,1,1,1,1,1,1"},
        {cartella_sistema / "uni806.txt", 8, leggi_uni806},
        {cartella_sistema / "parole_chiave.txt", 135, leggi_parole_chiave},
        {cartella_sistema / "parole_chiave_spiegazioni.txt", 136, leggi_spiegazioni_comandi},
        {cartella_archivi / "opzioni.txt", 0, leggi_opzioni},
        {cartella_archivi / "valvole_serie.txt", 0, leggi_valvole_serie},
        {cartella_archivi / "detentori_serie.txt", 0, leggi_detentori_serie},
    };
    // fine_programma_intercettata turns the end of the program into a programma_terminato
    // exception, so the loop can go on after a fatal message.
    fine_programma_intercettata fine;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.percorso.string());
        for (bool corto : {false, true}) {
            if (corto && c.righe == 0) continue;
            test::ui_registrata ui;
            stop_calcolo = 0;
            std::filesystem::remove(c.percorso);
            if (corto) {
                // c.righe - 1 lines make the file exactly one line short.
                scrivi(c.percorso, righe(c.righe - 1, [&](int) { return std::string(c.riga); }));
                try {
                    c.leggi(c.percorso);
                    ADD_FAILURE() << "read whole";
                } catch (const errore_file_incompleto& e) {
                    EXPECT_NE(std::string(e.what()).find(c.percorso.string() + " è incompleto!"),
                              std::string::npos)
                        << e.what();
                }
                // A short file neither sets a stop nor shows anything: the error only travels as
                // the exception.
                EXPECT_EQ(stop_calcolo, 0);
                EXPECT_TRUE(ui->registro.empty());
            } else {
                EXPECT_THROW(c.leggi(c.percorso), programma_terminato);
                // A missing file sets stop_calcolo to 1 and shows exactly one fatal error before
                // the program ends.
                EXPECT_EQ(stop_calcolo, 1);
                EXPECT_EQ(ui->messaggi("errore"),
                          std::vector<std::string>{"ERRORE FATALE! Il file :" + c.percorso.string() +
                                                   " non esiste!"});
            }
            // Whether the file was missing or short, the shared reader is left closed afterwards.
            EXPECT_FALSE(file_testo_archivi.aperto());
        }
        if (c.righe > 0) {  // complete: read without a message
            test::ui_registrata ui;
            stop_calcolo = 0;
            // The same line repeated c.righe times makes a complete file, which must read with no
            // throw and nothing shown.
            scrivi(c.percorso, righe(c.righe, [&](int) { return std::string(c.riga); }));
            EXPECT_NO_THROW(c.leggi(c.percorso));
            EXPECT_TRUE(ui->registro.empty());
        }
    }
}
