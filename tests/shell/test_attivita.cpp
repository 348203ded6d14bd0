// The work-session log: recording at exit, the 100-entry limit, damaged files, listing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/avvio_programma.h"
#include "base/errori.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "base/visore.h"
#include "shell/attivita.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Each test gets a folder of its own, named after the test, so no two tests share a log file.
// TearDown undoes what the tests set up: the clock set by sessione, and the folder with whatever
// was written into it.
class RegistroSessioni : public ::testing::Test {
protected:
    fs::path cartella;
    fs::path file;

    void SetUp() override {
        cartella = fs::temp_directory_path() /
                   ("idraven_attivita_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Any folder left from an earlier run is removed before it is created again, so each test
        // starts with no log file at all.
        fs::remove_all(cartella);
        fs::create_directories(cartella);
        file = cartella / "attivita.txt";
    }
    void TearDown() override {
        libera_orologio();
        fs::remove_all(cartella);
    }

    // A session that started at the given time and lasts the given milliseconds.
    void sessione(const data_ora& inizio, std::int64_t durata_ms) {
        // The log's start comes from inizio_sessione, and its end is read from the clock. Setting
        // both to the same instant and then advancing the clock makes the recorded end equal to
        // start plus duration. For example, marzo plus 59 000 ms ends at 09:06:06.
        inizio_sessione = inizio;
        imposta_orologio(inizio);
        avanza_orologio(durata_ms);
    }

    std::string contenuto() const {
        // Binary mode keeps the bytes exactly as written, so line ends and encodings are compared
        // as they are on disk.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void scrivi(const std::string& testo) const {
        std::ofstream out(file, std::ios::binary);
        out << testo;
    }
};

// 15/03/2024 09:05:07, the start of most sessions below.
const data_ora marzo{2024, 3, 15, 9, 5, 7};

// A log of n entries, entry i starting on day i of January 2023 and lasting i minutes.
std::string registro_di(int n) {
    std::ostringstream s;
    // The count header is right-aligned in three columns: 5 becomes "  5", 42 becomes " 42" and
    // 100 becomes "100". This matches the header the program writes.
    s << (n < 10 ? "  " : n < 100 ? " " : "") << n << "\n";
    for (int i = 1; i <= n; ++i) {
        char inizio[40], fine[40];
        // The day cycles through 1..28, so every date is valid even for 100 entries. The end
        // minute is i % 60, so the minutes written below stay within 0..99.
        std::snprintf(inizio, sizeof inizio, "%02d/01/2023 08:00:00", (i - 1) % 28 + 1);
        std::snprintf(fine, sizeof fine, "%02d/01/2023 08:%02d:00", (i - 1) % 28 + 1, i % 60);
        // The minutes are right-aligned in six columns. For example, entry 7 is written as five
        // spaces and then 7.
        s << inizio << "\n" << fine << "\n" << std::string(6 - std::to_string(i).size(), ' ') << i << "\n";
    }
    return s.str();
}

}  // namespace

// 59 seconds are recorded as 0 minutes, so the minutes are whole minutes with the rest dropped.
// The end also becomes visible through fine_sessione.
TEST_F(RegistroSessioni, PrimaUscitaCreaIlRegistroEUnaSessioneBreveVale0Minuti) {
    sessione(marzo, 59'000);
    registra_sessione_lavoro(file);
    EXPECT_EQ(contenuto(), "  1\n15/03/2024 09:05:07\n15/03/2024 09:06:06\n     0\n");
    EXPECT_EQ(testo_data_ora_breve(fine_sessione), "15/03/2024 09:06:06");
}

TEST_F(RegistroSessioni, LaNuovaSessioneVaInTestaAlleVecchie) {
    scrivi("  1\n14/03/2024 18:00:00\n14/03/2024 18:30:00\n    30\n");
    // 2 hours 5 minutes 59 seconds, across midnight
    sessione({2024, 3, 15, 23, 0, 0}, (2 * 3600 + 5 * 60 + 59) * 1000LL);
    registra_sessione_lavoro(file);
    EXPECT_EQ(contenuto(),
              "  2\n15/03/2024 23:00:00\n16/03/2024 01:05:59\n   125\n"
              "14/03/2024 18:00:00\n14/03/2024 18:30:00\n    30\n");
}

// At 100 entries the header stays 100. The new entry is added at the head and entry 100, the last
// in the file, is dropped.
TEST_F(RegistroSessioni, ConCentoSessioniLaPiuVecchiaEsce) {
    scrivi(registro_di(100));
    sessione(marzo, 10 * 60'000);
    registra_sessione_lavoro(file);
    std::string atteso = registro_di(100);
    // the new head, then entries 1..99 of the old log
    std::string vecchie = atteso.substr(atteso.find('\n') + 1);
    // Each pass cuts the last line. Searching from size() - 2 skips the trailing newline, so three
    // passes remove the start, end and minutes lines of entry 100.
    for (int i = 0; i < 3; ++i) vecchie.erase(vecchie.rfind('\n', vecchie.size() - 2) + 1);
    EXPECT_EQ(contenuto(), "100\n15/03/2024 09:05:07\n15/03/2024 09:15:07\n    10\n" + vecchie);
}

// An unreadable header, an empty file and a negative count all leave only the new entry. A
// truncated file keeps its complete entries. CR characters are dropped, and the 0xEC byte is
// written back as a two-byte UTF-8 sequence.
TEST_F(RegistroSessioni, FileDanneggiati) {
    struct caso {
        const char* nome;
        std::string file;
        std::string vecchie;  // what is kept after the new head
        int totale;
    };
    const caso casi[] = {
        {"prima riga non numerica", "abc\n14/03/2024 18:00:00\n14/03/2024 18:30:00\n    30\n", "", 1},
        {"file vuoto", "", "", 1},
        {"conteggio negativo", " -4\n", "", 1},
        // three entries announced, two complete: only complete entries are kept
        {"file troncato", "  3\na1\nb1\n     1\na2\nb2\n     2\na3\n", "a1\nb1\n     1\na2\nb2\n     2\n", 3},
        // line ends of another machine, a Windows-1252 accented letter
        {"CRLF e Windows-1252", "  1\r\n14/03/2024 18:00:00\r\nluned\xEC 18:30\r\n    30\r\n",
         "14/03/2024 18:00:00\nluned\xC3\xAC 18:30\n    30\n", 2},
    };
    for (const auto& c : casi) {
        scrivi(c.file);
        // 60 000 ms gives one minute and an end of 09:06:07, the same for every case.
        sessione(marzo, 60'000);
        registra_sessione_lavoro(file);
        EXPECT_EQ(contenuto(), "  " + std::to_string(c.totale) +
                                   "\n15/03/2024 09:05:07\n15/03/2024 09:06:07\n     1\n" + c.vecchie)
            << c.nome;
    }
}

TEST_F(RegistroSessioni, ErroreDiScritturaSegnalatoSenzaTerminare) {
    test::ui_registrata ui;
    sessione(marzo, 0);
    // The target folder does not exist. esegui_protetto returns false instead of the program
    // ending, exactly one error is shown, and the missing folder is not created.
    bool completato = esegui_protetto([&] { registra_sessione_lavoro(cartella / "manca" / "attivita.txt"); });
    EXPECT_FALSE(completato);
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("Impossibile scrivere il file"), std::string::npos);
    EXPECT_FALSE(fs::exists(cartella / "manca"));
}

// Listing with no log creates a log with a "0" header. It gives one information message, opens no
// viewer and fills no viewer rows.
TEST_F(RegistroSessioni, ElencoSenzaRegistroCreaIlFileEAvvisa) {
    test::ui_registrata ui;
    elenca_sessioni_lavoro(file);
    EXPECT_EQ(contenuto(), "0\n");
    EXPECT_EQ(ui->messaggi("informazione"), std::vector<std::string>{"nessuna attività registrata!"});
    for (const auto& i : ui->registro) EXPECT_NE(i.tipo, "visore");
    EXPECT_EQ(num_righe_visore, 0);
}

TEST_F(RegistroSessioni, ElencoComeScrittoNelRegistro) {
    test::ui_registrata ui;
    // dates in another machine's format and a minutes text wider than its column
    scrivi(
        "  2\n2024-03-15 09:05\n2024-03-15 11:00\n   115\n"
        "15/03/2024 09:05:07 una data piu lunga di trenta caratteri\nfine\n12345678901234\n");
    // Viewer row 1 holds the title, row 2 the column header, and each entry fills one row from row
    // 3 on. The minutes column holds ten characters, so "12345678901234" is shown as its first
    // ten.
    elenca_sessioni_lavoro(file);
    ASSERT_EQ(num_righe_visore, 4);
    EXPECT_EQ(righe_visore[1], "%Sessioni di lavoro  del software IDRAVEN");
    EXPECT_EQ(righe_visore[2], "%prog data/ora inizio" + std::string(10, ' ') + "   data/ora fine" +
                                   std::string(9, ' ') + "     minuti" + std::string(4, ' '));
    EXPECT_EQ(righe_visore[3], " 1   2024-03-15 09:05" + std::string(9, ' ') + "   2024-03-15 11:00" +
                                   std::string(9, ' ') + "   " + "   115    ");
    // the start was cut to 30 characters when read and to 25 in the listing
    EXPECT_EQ(righe_visore[4],
              " 2   15/03/2024 09:05:07 una d   fine" + std::string(21, ' ') + "   1234567890");
    // These three viewer settings are left as the listing sets them. The last interaction is the
    // viewer itself.
    EXPECT_EQ(tabulato_secondario, 1);
    EXPECT_EQ(visore_ridotto, 1);
    EXPECT_EQ(modo_visore, 10);
    ASSERT_FALSE(ui->registro.empty());
    EXPECT_EQ(ui->registro.back().tipo, "visore");
}
