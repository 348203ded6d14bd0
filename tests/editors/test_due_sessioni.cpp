// Two sessions of the program on one program folder, as two processes: an archive edit of
// one is not undone by the other, which is told that the file changed and is not written; the
// refused edit shows no success message and leaves the memory as the file holds it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/utilita.h"
#include "components/detentori.h"
#include "components/fluidi.h"
#include "components/valvole.h"
#include "editors/editore_detentore.h"
#include "editors/editore_fluido.h"
#include "editors/editore_valvola.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Runs an edit in another process that reads the archive itself, as a second session; the
// edit must be accepted there.
template <class F>
void in_altra_sessione(F&& modifica) {
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        modifica();
        ::_exit(errore_input == 0 ? 0 : 1);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
}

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

    static void in_altra_sessione(int codice, const char* densita) {
        ::in_altra_sessione([&] {
            leggi_fluidi(cartella_archivi / "fluidi.txt");
            cambia_densita(codice, densita);
        });
    }

    test::cartella_temporanea cartella;
    test::ui_registrata ui;
    fs::path s_archivi = cartella_archivi;
    decltype(fluidi) s_fluidi = fluidi;
    std::int16_t s_num_fluidi = num_fluidi;
};

class DueSessioniDetentori : public ::testing::Test {
protected:
    void SetUp() override {
        cartella_archivi = cartella.percorso();
        fs::copy_file(test::cartella_eseguibile() / "archivi" / "detentori.txt", cartella / "detentori.txt");
        leggi_detentori(cartella / "detentori.txt");
        ASSERT_GE(num_detentori, 2);
    }
    void TearDown() override {
        cartella_archivi = s_archivi;
        detentori = s_detentori;
        num_detentori = s_num_detentori;
        detentore_corrente = s_corrente;
        modo_detentore = 1;
        errore_input = 0;
    }

    // The Kv of the first position of a lockshield typed into the editor and stored (codice
    // 0: a new lockshield copied from the first one).
    static void cambia_kv(int codice, const char* kv) {
        modo_detentore = codice == 0 ? 1 : 2;
        codice_detentore = static_cast<std::int16_t>(codice);
        teditore_detentore e;
        e.iniziarc();
        if (codice == 0) {
            e.edit[1] = "nuovo";
            e.edit[2] = "12";
            e.edit[3] = "16";
            e.edit[4] = "1";
            e.celle[2][1] = "2";
            e.celle[2][2] = "0.8";
            e.celle[1][1] = "1";
        }
        e.celle[1][2] = kv;
        esegui_protetto([&] { e.archivioildetentore(); });  // as the form runs it
    }

    static void in_altra_sessione(int codice, const char* kv) {
        ::in_altra_sessione([&] {
            leggi_detentori(cartella_archivi / "detentori.txt");
            cambia_kv(codice, kv);
        });
    }

    test::cartella_temporanea cartella;
    test::ui_registrata ui;
    fs::path s_archivi = cartella_archivi;
    decltype(detentori) s_detentori = detentori;
    std::int16_t s_num_detentori = num_detentori;
    tdetentore s_corrente = detentore_corrente;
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

TEST_F(DueSessioniDetentori, ScritturaRifiutataNonLasciaIlRecordInMemoria) {
    for (const int codice : {2, 0}) {  // a change, then a new lockshield
        SCOPED_TRACE(codice);
        ui->svuota();
        leggi_detentori(cartella / "detentori.txt");
        const std::int16_t num = num_detentori;
        const tdetentore secondo = detentori[2];
        in_altra_sessione(1, codice == 0 ? "0.31" : "0.29");
        cambia_kv(codice, "7.5");
        ASSERT_EQ(ui->messaggi("errore").size(), 1u);
        EXPECT_NE(ui->messaggi("errore")[0].find("è stato cambiato da un'altra sessione"), std::string::npos);
        EXPECT_TRUE(ui->messaggi("informazione").empty());
        EXPECT_EQ(num_detentori, num);
        EXPECT_EQ(detentori[2].kv[1], secondo.kv[1]);
        EXPECT_EQ(detentori[num + 1].kv[1], 0);
        EXPECT_NE(detentore_corrente.kv[1], 7.5);
    }
    // read again, this session's edit goes in beside the other one
    ui->svuota();
    leggi_detentori(cartella / "detentori.txt");
    cambia_kv(2, "7.5");
    EXPECT_TRUE(ui->messaggi("errore").empty());
    EXPECT_EQ(ui->messaggi("informazione").size(), 1u);
    leggi_detentori(cartella / "detentori.txt");
    EXPECT_DOUBLE_EQ(detentori[1].kv[1], 0.31);
    EXPECT_DOUBLE_EQ(detentori[2].kv[1], 7.5);
}

// The valve editor, which shares the write: a refused change keeps neither the record nor the
// valve loaded last, and shows no success message.
TEST_F(DueSessioniDetentori, ValvolaRifiutataNonLasciaIlRecordInMemoria) {
    fs::copy_file(test::cartella_eseguibile() / "archivi" / "valvolame.txt", cartella / "valvolame.txt");
    struct ripristino {
        decltype(valvolame) archivio = valvolame;
        std::int16_t num = num_valvole;
        tvalvola corrente = valvola_corrente;
        ~ripristino() {
            valvolame = archivio;
            num_valvole = num;
            valvola_corrente = corrente;
            modo_valvola = 1;
        }
    } ripristino;
    leggi_valvolame(cartella / "valvolame.txt");
    ASSERT_GE(num_valvole, 2);
    auto cambia_k = [](int codice, const char* k) {
        modo_valvola = 2;
        codice_valvola = static_cast<std::int16_t>(codice);
        teditore_valvola e;
        e.iniziarc();
        e.edit[8] = k;
        esegui_protetto([&] { e.processa_dati(); });
    };
    ::in_altra_sessione([&] {
        leggi_valvolame(cartella_archivi / "valvolame.txt");
        cambia_k(1, "3.25");
    });
    const tvalvola secondo = valvolame[2];
    cambia_k(2, "7.5");
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("è stato cambiato da un'altra sessione"), std::string::npos);
    EXPECT_TRUE(ui->messaggi("informazione").empty());
    EXPECT_EQ(valvolame[2].k, secondo.k);
    EXPECT_NE(valvola_corrente.k, 7.5);
    leggi_valvolame(cartella / "valvolame.txt");
    EXPECT_DOUBLE_EQ(valvolame[1].k, 3.25);
    EXPECT_EQ(valvolame[2].k, secondo.k);
}
