// The archive text file, its line primitives, the reader and writer frames and the folders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/locale_con_virgola.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
using namespace idraven::archivio;
using idraven::test::cartella_temporanea;
using idraven::test::fine_programma_intercettata;
using idraven::test::programma_terminato;

namespace {

// Fixture shared by the archive-file tests. Each test gets its own temporary folder, and the
// global error state and the shared file_testo_archivi object are reset around it, so a test that
// fails midway does not leak state into the next one.
class FileArchivi : public ::testing::Test {
protected:
    // Zeroes the global counters first, so checks such as stop_calcolo == 0 see only what this
    // test caused.
    void SetUp() override {
        stop_calcolo = 0;
        num_log_errori = 0;
    }
    void TearDown() override {
        // abbandona runs first, so the shared file object starts the next test not open even when
        // this test stopped while a file was open.
        file_testo_archivi.abbandona();
        stop_calcolo = 0;
        num_log_errori = 0;
    }

    // Opens the file with the given bytes for reading.
    void apri(std::string_view contenuto) {
        // Always the same name f.txt, so a second call overwrites the first content; the tests
        // that loop over cases rely on this.
        cartella.scrivi("f.txt", contenuto);
        file_testo_archivi.assegna(cartella / "f.txt");
        // Reading goes through the global file_testo_archivi, so the free leggi_* functions called
        // afterwards read from this file.
        file_testo_archivi.apri_lettura();
    }

    // Runs f inside scrivi_archivio's writer frame and returns the bytes that ended up on disk, so
    // a test can compare the exact text written, line ends included.
    template <class F>
    std::string scrivi(F&& f) {
        scrivi_archivio(cartella / "f.txt", f);
        return cartella.leggi("f.txt");
    }

    cartella_temporanea cartella;
};

}  // namespace

// Each case gives a width w, a decimals count d, a value and the exact text expected on its line.
// The expected texts show that d is not a fixed count: with 12,4 the value 1234.6 gives "1234.6"
// while 1 gives "1.000".
TEST_F(FileArchivi, RealeConDecimaliSecondoLaGrandezza) {
    struct caso {
        int w, d;
        double x;
        const char* atteso;
    };
    // Traced examples: with width 8 and 0 decimals, 100 gives "100"; with width 7, 2.5e6 is
    // written as the seven digits 2500000 with no point; 2.0833333333e-13 switches to exponent
    // form with "E-13".
    const caso casi[] = {
        {12, 4, 0.0042, "0.0042000000000"},
        {12, 4, 1234.6, "1234.6"},
        {12, 4, 1500.25, "1500.25"},
        {12, 4, 350, "350.0"},
        {8, 2, 100, "100.00"},
        {8, 0, 100, "100"},
        {12, 4, 25.5, "25.50"},
        {12, 4, 10, "10.00"},
        {12, 4, 1.73, "1.730"},
        {12, 4, 1, "1.000"},
        {12, 4, 0.5, "0.5000"},
        {12, 4, 0.1, "0.1000"},
        {12, 4, 0.025, "0.025000000000"},
        {12, 4, 0.01, "0.010000000000"},
        {12, 4, 0, "0.0000000000000"},
        {12, 4, -5, "-5.0000000000000"},
        {12, 4, 0.0001, "0.0001000000000"},
        {12, 4, 2.0833333333e-13, "2.0833333333E-13"},
        {12, 4, -1.7992424242424e-6, "-1.7992424242E-06"},
        {12, 4, -0.0000017992424, "-0.0000017992424"},
        {7, 1, 1000, "1000.0"},
        {7, 1, 2.5e6, "2500000"},
        // the decimals by size are a minimum: what they would round gets the further ones
        {6, 1, 940.25, "940.25"},
        {6, 1, 7850.5, "7850.5"},
        {12, 4, 12.345, "12.345"},
        {12, 4, 0.12345, "0.12345"},
        {12, 4, 0.0012345678901234, "0.00123456789012"},
        {12, 4, -940.25, "-940.2500000000000"},
        {12, 4, 123456.789, "123456.789"},
        // past 12 significant digits computed noise is not spelled out
        {12, 4, 0.1 + 0.2, "0.3000"},
        {12, 4, 940.25 * (1 + 1e-15), "940.25"},
        {12, 4, 1.0 / 3.0, "0.333333333333"},
        {12, 4, 1e-6, "0.0000010000000"},
    };
    // The expected file is every case's text on its own line, in the order of the cases, each
    // ended by "\n".
    std::string atteso;
    for (const auto& c : casi) atteso += std::string(c.atteso) + "\n";
    // All values are written in one frame, so a single comparison checks the whole file.
    std::string scritto = scrivi([&] {
        for (const auto& c : casi)
            scrivi_reale(static_cast<std::uint8_t>(c.w), static_cast<std::uint8_t>(c.d), c.x);
    });
    EXPECT_EQ(scritto, atteso);
}

// A process whose locale writes "1,5" (the program's under an Italian desktop) writes and
// reads the archives as any other: "." as the decimal point.
TEST_F(FileArchivi, NumeriConIlPuntoQualunqueSiaIlLocale) {
    const std::vector<double> valori = {1234.6, 0.05,   12.345,           1e-3,
                                        -3.25,  7850.5, 2.0833333333e-13, 1.0 / 3.0};
    // Builds the same file each time it is called; it runs once before and once after the switch
    // to the comma locale, so the two outputs can be compared byte for byte.
    const auto scrivi_valori = [&] {
        return scrivi([&] {
            for (const double v : valori) scrivi_reale(12, 4, v);
        });
    };
    // a literal beyond a double: too large is no number, too small is 0
    const auto fuori_dal_double = [] {
        // Too large, as in 1.5e400 or 123456789e305 (about 1.2e313), gives no value at all
        // (nullopt); too small, as in 1.5e-400, gives 0.0.
        EXPECT_EQ(idraven::leggi_reale("1.5e400"), std::nullopt);
        EXPECT_EQ(idraven::leggi_reale("-0.5e400"), std::nullopt);
        EXPECT_EQ(idraven::leggi_reale("123456789e305"), std::nullopt);
        EXPECT_EQ(idraven::leggi_reale("1.5e-400"), 0.0);
        EXPECT_EQ(idraven::leggi_reale("0.00012e-320"), 0.0);
    };
    // Checked once before the comma locale is set and again at the end under it.
    fuori_dal_double();
    const std::string nel_locale_c = scrivi_valori();
    // locale_con_virgola switches the process to a locale whose decimal point is a comma. An empty
    // name means none is installed on this machine, and the test is skipped rather than failed.
    test::locale_con_virgola virgola;
    if (virgola.nome().empty())
        GTEST_SKIP() << "nessun locale con la virgola decimale installato (locale -a)";
    // Confirms the switch took effect, so the equality below really tests independence from the
    // locale.
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    EXPECT_EQ(scrivi_valori(), nel_locale_c);
    EXPECT_EQ(nel_locale_c.find(','), std::string::npos) << nel_locale_c;
    file_testo_archivi.assegna(cartella / "f.txt");
    file_testo_archivi.apri_lettura();
    // Read back under the comma locale. 1/3 returns as 0.333333333333 because only 12 significant
    // digits were written; every other value comes back exactly.
    for (const double v : valori) EXPECT_EQ(leggi_reale(), v == 1.0 / 3.0 ? 0.333333333333 : v);
    file_testo_archivi.chiudi();

    // 1234.56 rounds to 1234.6 and is padded to width 9 with three leading blanks. -250 in
    // exponent form gives the mantissa -2.5 and a four-digit exponent +0002.
    EXPECT_EQ(str_reale(1234.56, 9, 1), "   1234.6");
    EXPECT_EQ(str_reale_esponenziale(-250, 0), "-2.5E+0002");
    fuori_dal_double();
}

// Writes one value through each primitive, checks the exact text, then reads each value back in
// the same order.
TEST_F(FileArchivi, OgniPrimitivaRiletta) {
    // 81 characters with a 'b' at index 79, the last one kept. The expected text holds only the
    // first 80, so the 'b' shows that the cut falls right after the 80th character.
    std::string lunga(81, 'a');
    lunga[79] = 'b';
    std::string scritto = scrivi([&] {
        scrivi_reale(12, 4, 0.0042);
        scrivi_reale(12, 4, 1234.6);
        scrivi_reale(12, 4, -3.25);
        // -1 appears in the file as 65535, the unsigned 16-bit pattern; leggi_intero turns 65535
        // back into -1.
        scrivi_intero(-1, 5);
        scrivi_intero(1234, 8);
        scrivi_byte(200, 6);
        // The expected text shows 1 written as "1" and 2 written as "0".
        scrivi_booleano(1);
        scrivi_booleano(2);
        scrivi_stringa("Tubo acciaio zincato è");
        scrivi_stringa(lunga);
        scrivi_stringa("");
    });
    EXPECT_EQ(scritto,
              "0.0042000000000\n1234.6\n-3.2500000000000\n65535\n1234\n200\n1\n0\n"
              "Tubo acciaio zincato è\n" +
                  lunga.substr(0, 80) + "\n\n");

    file_testo_archivi.assegna(cartella / "f.txt");
    file_testo_archivi.apri_lettura();
    EXPECT_DOUBLE_EQ(leggi_reale(), 0.0042);
    EXPECT_EQ(leggi_reale(), 1234.6);
    EXPECT_EQ(leggi_reale(), -3.25);
    EXPECT_EQ(leggi_intero(), -1);
    EXPECT_EQ(leggi_intero(), 1234);
    EXPECT_EQ(leggi_byte(), 200);
    EXPECT_TRUE(leggi_booleano());
    EXPECT_FALSE(leggi_booleano());
    EXPECT_EQ(leggi_stringa(), "Tubo acciaio zincato è");
    // The overload that fills a stringa given by the caller cuts at 80 characters, like the
    // overload that returns one.
    stringa s;
    leggi_stringa(s);
    EXPECT_EQ(s, lunga.substr(0, 80));
    EXPECT_EQ(leggi_stringa(), "");
    // After the empty last line the file reports its end, and chiudi leaves it closed.
    EXPECT_TRUE(file_testo_archivi.fine_file());
    file_testo_archivi.chiudi();
    EXPECT_FALSE(file_testo_archivi.aperto());
}

TEST_F(FileArchivi, NumeriInteriSegnoECifre) {
    // Traced: 65535 read as an int gives -1. 256 read as a byte gives 0, and as a boolean false. 2
    // gives true. "12,5" read as a real takes the comma. " -7 " ignores the blanks. 70000 wraps by
    // 65536 to 4464. "+3" allows the plus sign.
    apri("65535\n256\n256\n2\n12,5\n -7 \n70000\n+3\n");
    EXPECT_EQ(leggi_intero(), -1);
    EXPECT_EQ(leggi_byte(), 0);
    EXPECT_FALSE(leggi_booleano());
    EXPECT_TRUE(leggi_booleano());
    EXPECT_EQ(leggi_reale(), 12.5);
    EXPECT_EQ(leggi_intero(), -7);
    EXPECT_EQ(leggi_intero(), 70000 - 65536);
    EXPECT_EQ(leggi_intero(), 3);
}

TEST_F(FileArchivi, RigaNumericaSenzaNumeroEUnErroreConFileERiga) {
    // Accepted real forms: a leading blank, a comma as the decimal point, a leading plus with no
    // integer digit, and an exponent with a capital E.
    apri(" 7.5\n-0,25\n+.5\n1.2345000000E-05\n");
    for (double v : {7.5, -0.25, 0.5, 1.2345e-05}) EXPECT_EQ(leggi_reale(), v);

    const struct {
        const char* riga;
        double (*leggi)();
    } casi[] = {
        {"", [] { return leggi_reale(); }},
        {"abc", [] { return leggi_reale(); }},
        {"3.5 m", [] { return leggi_reale(); }},
        {"nan", [] { return leggi_reale(); }},
        {"1e999", [] { return leggi_reale(); }},
        {"", [] { return double(leggi_intero()); }},
        {"abc", [] { return double(leggi_byte()); }},
        {"-x", [] { return double(leggi_booleano()); }},
        {"12x", [] { return double(leggi_intero()); }},
        {"1.5e1", [] { return double(leggi_intero()); }},
        {"12,5", [] { return double(leggi_intero()); }},
        {"1.9", [] { return double(leggi_byte()); }},
        {"1 2", [] { return double(leggi_booleano()); }},
    };
    for (const auto& c : casi) {
        apri("1\n" + std::string(c.riga) + "\n");
        leggi_intero();
        try {
            // Must throw errore_riga_archivio; returning is a failure, and any other exception
            // type escapes the catch and fails the test.
            c.leggi();
            ADD_FAILURE() << "read \"" << c.riga << "\" as a number";
        } catch (const errore_riga_archivio& e) {
            const std::string m = e.what();
            // The message must hold the file path, the line number and, unless the line is empty,
            // the offending text in double quotes.
            EXPECT_NE(m.find((cartella / "f.txt").string()), std::string::npos) << m;
            EXPECT_NE(m.find("alla riga 2"), std::string::npos) << m;
            if (*c.riga) {
                EXPECT_NE(m.find(std::string("\"") + c.riga + "\""), std::string::npos) << m;
            }
        }
        // Releases the file the throw left open before the next case reopens it.
        file_testo_archivi.abbandona();
    }
}

TEST_F(FileArchivi, FiniRigaEUltimaRigaVuota) {
    struct caso {
        const char* contenuto;
        std::vector<std::string> righe;
    };
    // Lines split on LF, CR LF and a lone CR alike. A final line end adds no empty line, but an
    // empty line before it counts: "a\n\n" gives "a" and "".
    const caso casi[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
        {"\xEF\xBB\xBFSI\r\n", {"SI"}},
    };
    for (const auto& c : casi) {
        apri(c.contenuto);
        std::vector<std::string> lette;
        while (!file_testo_archivi.fine_file()) lette.push_back(leggi_stringa().str());
        EXPECT_EQ(lette, c.righe) << c.contenuto;
        file_testo_archivi.chiudi();
    }
}

TEST_F(FileArchivi, TestoWindows1252ERigheLunghe) {
    // The bytes outside ASCII come back as "è" and "€", and the 100-character line is cut to 80.
    apri("perdita \xE8 \x80\r\n" + std::string(100, 'x') + "\n");
    EXPECT_EQ(leggi_stringa(), "perdita è €");
    EXPECT_EQ(leggi_stringa(), std::string(80, 'x'));
}

TEST_F(FileArchivi, LetturaOltreLaFineEUnErroreConIlNome) {
    apri("1\n");
    EXPECT_EQ(leggi_intero(), 1);
    try {
        // This second read finds no line: errore_fine_file carries the file name, and the file is
        // closed after the throw.
        leggi_reale();
        FAIL() << "nessun errore";
    } catch (const errore_fine_file& e) {
        EXPECT_NE(std::string(e.what()).find((cartella / "f.txt").string()), std::string::npos);
    }
    EXPECT_FALSE(file_testo_archivi.aperto());
    // The action is aborted with the message; the program goes on.
    test::ui_registrata ui;
    apri("");
    // With the recorded UI, esegui_protetto catches the same error, returns false and shows it
    // once as an "errore" message instead of passing the exception on.
    EXPECT_FALSE(esegui_protetto([] { leggi_stringa(); }));
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_EQ(ui->messaggi("errore")[0], "Lettura oltre la fine del file " + (cartella / "f.txt").string());
}

TEST_F(FileArchivi, NomeCercatoSenzaMaiuscole) {
    // The file on disk is named in capitals. A lower-case name still finds it, and writing under a
    // third spelling replaces it rather than adding a second entry.
    cartella.scrivi("OPZIONI.TXT", "5\n");
    file_testo_archivi.assegna(cartella / "opzioni.txt");
    file_testo_archivi.apri_lettura();
    EXPECT_EQ(leggi_intero(), 5);
    file_testo_archivi.chiudi();
    scrivi_archivio(cartella / "Opzioni.txt", [] { scrivi_intero(6, 1); });
    EXPECT_EQ(cartella.leggi("OPZIONI.TXT"), "6\n");
    EXPECT_EQ(cartella.numero_voci(), 1u);
}

TEST_F(FileArchivi, ScritturaInterrottaLasciaIlFileDiPrima) {
    cartella.scrivi("f.txt", "vecchio\n");
    // The exception passes through unchanged, and the old content must survive the aborted
    // writing.
    EXPECT_THROW(scrivi_archivio(cartella / "f.txt",
                                 [] {
                                     scrivi_stringa("nuovo");
                                     throw errore_intervallo("interrotto");
                                 }),
                 errore_intervallo);
    EXPECT_EQ(cartella.leggi("f.txt"), "vecchio\n");
    EXPECT_EQ(cartella.numero_voci(), 1u);  // no temporary file left
    // The frame also closes the file on the throw path.
    EXPECT_FALSE(file_testo_archivi.aperto());

    // Until it is complete the new file is not visible; then it replaces the old one.
    file_testo_archivi.assegna(cartella / "f.txt");
    file_testo_archivi.apri_scrittura();
    scrivi_stringa("nuovo");
    // Between apri_scrittura and chiudi the old content is still what the path holds. Only chiudi
    // puts the new content in its place, leaving one entry.
    EXPECT_EQ(cartella.leggi("f.txt"), "vecchio\n");
    file_testo_archivi.chiudi();
    EXPECT_EQ(cartella.leggi("f.txt"), "nuovo\n");
    EXPECT_EQ(cartella.numero_voci(), 1u);
}

// A file another session changed since this one read it is not written; the message says
// how to keep this session's work.
TEST_F(FileArchivi, FileCambiatoDaAltraSessioneNonScrittoDiceComeConservareIlLavoro) {
    cartella.scrivi("f.txt", "vecchio\n");
    // Reading the file first is what lets scrivi_archivio notice that another writer changed it
    // afterwards; the other session's content must survive.
    apri("vecchio\n");
    file_testo_archivi.chiudi();
    cartella.scrivi("f.txt", "dell'altra sessione\n");
    try {
        scrivi_archivio(cartella / "f.txt", [] { scrivi_stringa("nuovo"); });
        FAIL() << "written";
    } catch (const errore_file& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("altra sessione"), std::string::npos) << m;
        EXPECT_NE(m.find("salvandolo con un altro nome"), std::string::npos) << m;
    }
    EXPECT_EQ(cartella.leggi("f.txt"), "dell'altra sessione\n");
}

TEST_F(FileArchivi, CartellaNonScrivibileEUnErroreConIlNome) {
    auto percorso = cartella / "manca" / "f.txt";
    try {
        scrivi_archivio(percorso, [] { scrivi_stringa("x"); });
        FAIL() << "nessun errore";
    } catch (const errore_file& e) {
        // For a folder that does not exist, the message is exactly "Impossibile scrivere il file "
        // followed by the path.
        EXPECT_EQ(std::string(e.what()), "Impossibile scrivere il file " + percorso.string());
    }
    if (::geteuid() != 0) {  // the superuser writes anywhere
        cartella.scrivi("f.txt", "vecchio\n");
        // The folder is made read-only, so the new file cannot be created even though f.txt
        // exists. The permissions are restored before the content is checked.
        std::filesystem::permissions(cartella.percorso(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_THROW(scrivi_archivio(cartella / "f.txt", [] { scrivi_stringa("x"); }), errore_file);
        std::filesystem::permissions(cartella.percorso(), std::filesystem::perms::owner_all);
        EXPECT_EQ(cartella.leggi("f.txt"), "vecchio\n");
    }
}

// A line break inside a value would move the lines after it, and any other control byte
// would make the reader refuse the file: each is written as a blank; a tab stays.
TEST_F(FileArchivi, RigaACapoDentroUnValoreNonSpostaLeRighe) {
    // Each control byte inside a value becomes a blank. The five-byte string, its length given so
    // the NUL is kept, becomes "c d  ", while the tab in "e\tf" stays.
    EXPECT_EQ(scrivi([] {
                  scrivi_stringa("a\nb");
                  scrivi_intero(1, 1);
                  scrivi_stringa(std::string("c\0d\x1A\x7F", 5));
                  scrivi_stringa("e\tf");
              }),
              "a b\n1\nc d  \ne\tf\n");
    apri(cartella.leggi("f.txt"));
    // Exactly four lines, so the line break inside the first value did not split it.
    EXPECT_EQ(file_testo_archivi.numero_righe(), 4u);
}

// A control byte other than tab, CR and LF is damage wherever it is, a line never read
// included: opening refuses the file naming it and the line.
TEST_F(FileArchivi, CarattereDiControlloEUnFileDanneggiatoConFileERiga) {
    const struct {
        std::string contenuto;
        int riga;
        int codice;
    } casi[] = {
        {std::string("1\n2\n\0\0\0", 7), 3, 0},      // NUL appended after the last line
        {std::string("1\n2\n\0\0\n", 7), 3, 0},
        {std::string("pom\0pa\n2\n", 9), 1, 0},       // inside a text line
        {"1\r\n\x1A\r\n2\r\n", 2, 26},               // an end-of-file mark before the end
        {"1\r\n2\x1A" "3\r\n", 2, 26},
        {"1\n2\x07\n", 2, 7},
        {"1\n\x7F\n", 2, 127},
        {"1\n\x1B[0m\n", 2, 27},
    };
    for (const auto& c : casi) {
        // SCOPED_TRACE labels any failure with the expected line, so the failing case can be told
        // apart.
        SCOPED_TRACE(c.riga);
        cartella.scrivi("f.txt", c.contenuto);
        file_testo_archivi.assegna(cartella / "f.txt");
        try {
            // The refusal comes from apri_lettura itself, before any value is read, and the file
            // is left closed.
            file_testo_archivi.apri_lettura();
            ADD_FAILURE() << "opened";
        } catch (const errore_archivio_illeggibile& e) {
            EXPECT_EQ(e.file(), cartella / "f.txt");
            EXPECT_EQ(std::string(e.what()),
                      "Il file " + (cartella / "f.txt").string() + " non si legge: alla riga " +
                          std::to_string(c.riga) + " c'è un carattere di controllo (codice " +
                          std::to_string(c.codice) + ") che un file di testo non ha: il file è danneggiato.");
        }
        EXPECT_FALSE(file_testo_archivi.aperto());
    }
    apri("a\tb\r\n\r\n");  // a tab, line ends and a blank line are text
    // A tab, CR LF and an empty line are accepted: two lines.
    EXPECT_EQ(file_testo_archivi.numero_righe(), 2u);
    // the end-of-file mark an old editor leaves after the last byte is no line and no damage
    for (const char* con_fine : {"a\r\nb\r\n\x1A", "a\r\nb\x1A", "a\r\nb\r\n\x1A\x1A"}) {
        apri(con_fine);
        EXPECT_EQ(file_testo_archivi.numero_righe(), 2u) << con_fine;
        // Trailing marks are dropped even when the mark directly follows "b" with no line end:
        // still two lines, the second "b".
        EXPECT_EQ(file_testo_archivi.riga_n(2), "b");
    }
}

TEST_F(FileArchivi, AvvisoDiFileMancante) {
    test::ui_registrata ui;
    cartella.scrivi("c.txt", "");
    // An existing file, found here despite the different case, returns 0 and shows nothing.
    EXPECT_EQ(file_esiste_avviso(cartella / "C.TXT"), 0);
    EXPECT_TRUE(ui->registro.empty());

    auto corto = cartella / "d.txt";
    // A missing file returns 1 and shows an "errore" message, but leaves stop_calcolo at 0.
    EXPECT_EQ(file_esiste_avviso(corto), 1);
    auto lungo = cartella / (std::string(60, 'z') + ".txt");
    EXPECT_EQ(file_esiste_avviso(lungo), 1);
    auto errori = ui->messaggi("errore");
    ASSERT_EQ(errori.size(), 2u);
    // one line while it fits in 80 columns, whatever the temporary folder's length
    const std::string inizio = "il file=" + corto.string();
    // 12 is the length of " non esiste!". Example: a 50-character start gives 62, which is at most
    // 80, so a blank joins it on one line; a longer start breaks the line instead.
    EXPECT_EQ(errori[0], inizio + (utf8_lunghezza(inizio) + 12 <= 80 ? " " : "\n") + "non esiste!");
    // whole, its end on the next line
    EXPECT_EQ(errori[1], "il file=" + lungo.string() + "\nnon esiste!");
    EXPECT_EQ(stop_calcolo, 0);
    EXPECT_FALSE(file_testo_archivi.aperto());
}

TEST_F(FileArchivi, FileMancanteFataleETermina) {
    test::ui_registrata ui;
    fine_programma_intercettata fine;
    auto percorso = cartella / "fluidi.txt";
    int record = 0;
    // The record function is never called; stop_calcolo becomes 1 and the program end is raised,
    // caught here as programma_terminato.
    EXPECT_THROW(leggi_archivio(percorso, [&] { ++record; }), programma_terminato);
    EXPECT_EQ(record, 0);
    EXPECT_EQ(stop_calcolo, 1);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"ERRORE FATALE! Il file :" + percorso.string() + " non esiste!"});

    // Without a fatal condition the check goes on.
    stop_calcolo = 0;
    cartella.scrivi("fluidi.txt", "");
    EXPECT_FALSE(controlla_file_esiste(percorso));
    // With stop_calcolo back at 0, arresta_se_fatale returns without ending the program.
    EXPECT_NO_THROW(arresta_se_fatale());
}

TEST_F(FileArchivi, CornicePerRecordConUltimaRigaVuota) {
    struct record {
        std::string nome;
        double valore;
    };
    std::vector<record> letti;
    // Reads one record of two lines, a name and then a real; leggi_archivio calls it repeatedly
    // over the file.
    auto leggi_record = [&] {
        record r;
        r.nome = leggi_stringa().str();
        r.valore = leggi_reale();
        letti.push_back(r);
    };
    // a final line end: two records; blank lines after the last record are no record
    cartella.scrivi("a.txt", "uno\n1\ndue\n2,5\n");
    EXPECT_TRUE(leggi_archivio(cartella / "a.txt", leggi_record));
    ASSERT_EQ(letti.size(), 2u);
    EXPECT_EQ(letti[1].valore, 2.5);
    EXPECT_FALSE(file_testo_archivi.aperto());

    // Trailing lines that are empty or only blanks do not start another record.
    for (const char* coda : {"\n", "\n\n", "\n \n\n"}) {
        letti.clear();
        cartella.scrivi("a.txt", std::string("uno\n1\n") + coda);
        EXPECT_TRUE(leggi_archivio(cartella / "a.txt", leggi_record));
        EXPECT_EQ(letti.size(), 1u);
    }

    // a blank line inside: the line it moved where a number should be is named
    letti.clear();
    cartella.scrivi("a.txt", "uno\n1\n\ndue\n2\n");
    try {
        leggi_archivio(cartella / "a.txt", leggi_record);
        ADD_FAILURE() << "read";
    } catch (const errore_riga_archivio& e) {
        EXPECT_NE(std::string(e.what()).find("alla riga 4 c'è \"due\" dove il file deve avere un numero"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(file_testo_archivi.aperto());

    // a file with no record is no archive
    for (const char* vuoto : {"", "\n\n"}) {
        cartella.scrivi("a.txt", vuoto);
        try {
            leggi_archivio(cartella / "a.txt", leggi_record);
            ADD_FAILURE() << "empty file read";
        } catch (const errore_file_incompleto& e) {
            EXPECT_NE(std::string(e.what()).find((cartella / "a.txt").string() + " è vuoto"),
                      std::string::npos)
                << e.what();
        }
    }

    // A record cut short aborts the reading; the records read so far stay.
    letti.clear();
    cartella.scrivi("a.txt", "uno\n1\ndue\n");
    // The second record lacks its number: errore_fine_file passes out, the first record stays
    // collected and the file is closed.
    EXPECT_THROW(leggi_archivio(cartella / "a.txt", leggi_record), errore_fine_file);
    EXPECT_EQ(letti.size(), 1u);
    EXPECT_FALSE(file_testo_archivi.aperto());
}

TEST_F(FileArchivi, FileCortoUnErroreCheNonFermaIlProgramma) {
    test::ui_registrata ui;
    fine_programma_intercettata fine;
    auto percorso = cartella / "t.txt";
    // Needs three integer lines. leggi_file_completo reports a shorter file as incomplete, naming
    // its last line, and an empty file as empty.
    auto tre_righe = [] {
        for (int i = 0; i < 3; ++i) leggi_intero();
    };
    const struct {
        const char* contenuto;
        const char* messaggio;
    } casi[] = {
        {"1\n2\n", " è incompleto! Finisce alla riga 2"},
        {"", " è vuoto"},
    };
    for (const auto& c : casi) {
        cartella.scrivi("t.txt", c.contenuto);
        try {
            leggi_file_completo(percorso, tre_righe);
            ADD_FAILURE() << "read whole";
        } catch (const errore_file_incompleto& e) {
            EXPECT_NE(std::string(e.what()).find(percorso.string() + c.messaggio), std::string::npos)
                << e.what();
        }
        // Unlike a missing file, this error leaves stop_calcolo at 0 and shows nothing through the
        // UI; it is only thrown.
        EXPECT_EQ(stop_calcolo, 0);
        EXPECT_TRUE(ui->registro.empty());
        EXPECT_FALSE(file_testo_archivi.aperto());
    }

    // blank lines are no data: a file of texts that holds only blank lines is empty, and one
    // cut short ends at its last line that is not blank
    auto tre_testi = [] {
        for (int i = 0; i < 3; ++i) leggi_stringa();
    };
    const struct {
        const char* contenuto;
        const char* messaggio;
    } bianche[] = {
        {"\n\n", " è vuoto"},
        {" \n\t\n", " è vuoto"},
        {"a\n\n", " è incompleto! Finisce alla riga 1,"},
    };
    for (const auto& c : bianche) {
        cartella.scrivi("t.txt", c.contenuto);
        try {
            leggi_file_completo(percorso, tre_testi);
            ADD_FAILURE() << "read whole";
        } catch (const errore_file_incompleto& e) {
            EXPECT_NE(std::string(e.what()).find(percorso.string() + c.messaggio), std::string::npos)
                << e.what();
        }
    }

    stop_calcolo = 0;
    cartella.scrivi("t.txt", "1\n2\n3\n");
    // A file with exactly three lines reads whole and returns true.
    EXPECT_TRUE(leggi_file_completo(percorso, tre_righe));
}

TEST(Cartelle, CartelleSottoQuellaDelProgramma) {
    // Each folder is the program folder plus a fixed subfolder; the current archive and
    // documentation folders start equal to their base ones.
    imposta_cartelle("/opt/idraven");
    EXPECT_EQ(cartella_documentazione_base, "/opt/idraven/documentazione");
    EXPECT_EQ(cartella_archivi_base, "/opt/idraven/archivi");
    EXPECT_EQ(cartella_sistema, "/opt/idraven/sistema");
    EXPECT_EQ(cartella_archivi, cartella_archivi_base);
    EXPECT_EQ(cartella_immagini, "/opt/idraven/immagini");
    EXPECT_EQ(cartella_progetti, "/opt/idraven/progetti");
    EXPECT_EQ(cartella_documentazione, cartella_documentazione_base);
    EXPECT_EQ(cartella_esempi, "/opt/idraven/esempi");
}
