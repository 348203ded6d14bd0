// Two sessions of the program on one program folder, as two processes: an archive edit of
// one is not undone by the other, which is told that the file changed and is not written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/utilita.h"
#include "components/fluidi.h"
#include "editors/editore_fluido.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

class DueSessioni : public ::testing::Test {
protected:
    void SetUp() override {
        cartella_archivi = cartella.percorso();
        fs::copy_file(test::cartella_eseguibile() / "archivi" / "fluidi.txt", cartella / "fluidi.txt");
        leggi_fluidi(cartella / "fluidi.txt");
        ASSERT_GE(num_fluidi, 7);
    }
    void TearDown() override {
        cartella_archivi = s_archivi;
        fluidi = s_fluidi;
        num_fluidi = s_num_fluidi;
        modo_fluido = 1;
        errore_input = 0;
    }

    // The density of a fluid typed into the fluid editor and stored.
    static void cambia_densita(int codice, const char* densita) {
        modo_fluido = 2;
        codice_fluido = static_cast<std::uint16_t>(codice);
        teditore_fluido e;
        e.iniziarc();
        e.edit[3] = densita;
        esegui_protetto([&] { e.processo_dati(); });  // as the form runs it
    }

    // Runs the edit in another process that reads the archive itself, as a second session.
    static void in_altra_sessione(int codice, const char* densita) {
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            leggi_fluidi(cartella_archivi / "fluidi.txt");
            cambia_densita(codice, densita);
            ::_exit(errore_input == 0 ? 0 : 1);
        }
        int stato = 0;
        ::waitpid(figlio, &stato, 0);
        ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    }

    test::cartella_temporanea cartella;
    test::ui_registrata ui;
    fs::path s_archivi = cartella_archivi;
    decltype(fluidi) s_fluidi = fluidi;
    std::int16_t s_num_fluidi = num_fluidi;
};

}  // namespace

TEST_F(DueSessioni, LaModificaDellAltraSessioneNonVieneCancellata) {
    const double densita_7 = fluidi[7].densita;
    in_altra_sessione(6, "999.5");
    cambia_densita(7, "1001");
    // one error box naming the file, no success message, the memory as the file holds it
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find((cartella / "fluidi.txt").string() + " è stato cambiato"),
              std::string::npos)
        << ui->messaggi("errore")[0];
    EXPECT_TRUE(ui->messaggi("informazione").empty());
    EXPECT_DOUBLE_EQ(fluidi[7].densita, densita_7);
    leggi_fluidi(cartella / "fluidi.txt");
    EXPECT_DOUBLE_EQ(fluidi[6].densita, 999.5);
    EXPECT_DOUBLE_EQ(fluidi[7].densita, densita_7);

    // read again, this session's edit goes in beside the other one
    ui->svuota();
    cambia_densita(7, "1001");
    EXPECT_TRUE(ui->messaggi("errore").empty());
    leggi_fluidi(cartella / "fluidi.txt");
    EXPECT_DOUBLE_EQ(fluidi[6].densita, 999.5);
    EXPECT_DOUBLE_EQ(fluidi[7].densita, 1001);
}
