// The one safe writer behind every whole-file save (archives, plain files, workbooks): the
// mode of the file it replaces, links, and the temporaries of other writers left alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "base/file_testo_archivi.h"
#include "platform/core/cartella_excel.h"
#include "platform/core/file_sicuro.h"
#include "support/cartella_temporanea.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

struct scrittore {
    const char* nome;
    std::function<void(const fs::path&)> scrivi;
};

const scrittore scrittori[] = {
    {"archivio", [](const fs::path& p) { scrivi_archivio(p, [] { archivio::scrivi_stringa("nuovo"); }); }},
    {"sostituendo", [](const fs::path& p) { scrivi_file_sostituendo(p, "nuovo\n"); }},
    {"cartella excel",
     [](const fs::path& p) {
         cartella_excel c;
         c.aggiungi_foglio("uno");
         c.scrivi_cella("nuovo", 1, 1);
         c.salva(p);
     }},
};

fs::perms permessi(const fs::path& p) { return fs::status(p).permissions(); }

void invecchia(const fs::path& p) {
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(5));
}

}  // namespace

// A private file (600) stays private and a shared one (664) shared; through a link the
// target keeps its mode and the link stays; a new file takes the umask's mode.
TEST(ScrittoreUnico, TieneIPermessiDelFileCheSostituisce) {
    for (const scrittore& s : scrittori) {
        SCOPED_TRACE(s.nome);
        test::cartella_temporanea c;
        for (const auto& [nome, modo] :
             {std::pair{"privato.ese", fs::perms::owner_read | fs::perms::owner_write},
              std::pair{"condiviso.ese", fs::perms(0664)}}) {
            c.scrivi(nome, "vecchio\n");
            fs::permissions(c / nome, modo);
            s.scrivi(c / nome);
            EXPECT_EQ(permessi(c / nome), modo) << nome;
            EXPECT_NE(c.leggi(nome), "vecchio\n");
        }
        fs::create_symlink("privato.ese", c / "collegamento.ese");
        s.scrivi(c / "collegamento.ese");
        EXPECT_TRUE(fs::is_symlink(c / "collegamento.ese"));
        EXPECT_EQ(permessi(c / "privato.ese"), fs::perms::owner_read | fs::perms::owner_write);

        const mode_t maschera = ::umask(027);
        s.scrivi(c / "nuovo.ese");
        ::umask(maschera);
        EXPECT_EQ(permessi(c / "nuovo.ese"), fs::perms(0640));
        EXPECT_EQ(c.numero_voci(), 4u);  // no temporary left
    }
}

// The temporary of a write going on (locked by its writer, or younger than a minute, as
// between its creation and its lock) is not removed by another save of the same file; an
// old unlocked one is.
TEST(ScrittoreUnico, TemporaneiDiUnaScritturaInCorsoRestano) {
    test::cartella_temporanea c;
    c.scrivi("p.ese", "vecchio\n");
    c.scrivi(".p.ese.Bloc01", "scrittura in corso");
    c.scrivi(".p.ese.Giov01", "appena creato");
    c.scrivi(".p.ese.Vecc01", "rimasto");
    invecchia(c / ".p.ese.Bloc01");
    invecchia(c / ".p.ese.Vecc01");
    const int fd = ::open((c / ".p.ese.Bloc01").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    scrivi_file_sostituendo(c / "p.ese", "nuovo\n");
    EXPECT_TRUE(fs::exists(c / ".p.ese.Bloc01"));
    EXPECT_TRUE(fs::exists(c / ".p.ese.Giov01"));
    EXPECT_FALSE(fs::exists(c / ".p.ese.Vecc01"));
    ::close(fd);  // the writer gone: its temporary is left over now
    scrivi_file_sostituendo(c / "p.ese", "ancora\n");
    EXPECT_FALSE(fs::exists(c / ".p.ese.Bloc01"));
    EXPECT_EQ(c.leggi("p.ese"), "ancora\n");
}

// Two processes saving one file over and over: every save succeeds and the file is always
// one of the two whole contents.
TEST(ScrittoreUnico, DueProcessiSalvanoLoStessoFile) {
    test::cartella_temporanea c;
    const std::string a(20000, 'a'), b(20000, 'b');
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        int esito = 0;
        for (int i = 0; i < 300; ++i) try {
                scrivi_file_sostituendo(c / "p.ese", b);
            } catch (...) {
                esito = 1;
            }
        ::_exit(esito);
    }
    int fallite = 0;
    for (int i = 0; i < 300; ++i) try {
            scrivi_file_sostituendo(c / "p.ese", a);
        } catch (...) {
            ++fallite;
        }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    EXPECT_EQ(fallite, 0);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    const std::string letto = c.leggi("p.ese");
    EXPECT_TRUE(letto == a || letto == b);
    EXPECT_EQ(c.numero_voci(), 1u);
}
