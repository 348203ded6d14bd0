// The two whole-file writers (the archive text file and the plain safe writer) through a
// symbolic link and beside the temporaries of a save stopped midway; the size limit of the
// readers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/errori.h"
#include "base/file_testo_archivi.h"
#include "platform/core/file_sicuro.h"
#include "support/cartella_temporanea.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

struct scrittore {
    const char* nome;
    std::function<void(const fs::path&, const std::string&)> scrivi;
};

const scrittore scrittori[] = {
    {"archivio",
     [](const fs::path& p, const std::string& riga) {
         scrivi_archivio(p, [&] { archivio::scrivi_stringa(riga); });
     }},
    {"sostituendo",
     [](const fs::path& p, const std::string& riga) { scrivi_file_sostituendo(p, riga + "\n"); }},
};

// Saving over a symbolic link writes the file it leads to, in that file's folder: the link
// stays a link, and no temporary is left in either folder. (The link used to be replaced
// by a regular file, the linked file left old.)
TEST(ScritturaSicura, AttraversoUnCollegamentoSimbolico) {
    for (const scrittore& s : scrittori) {
        SCOPED_TRACE(s.nome);
        test::cartella_temporanea progetti, altrove;
        fs::create_directory(altrove / "sub");
        altrove.scrivi("sub/vero.rete", "vecchio\n");
        fs::create_symlink(altrove / "sub" / "vero.rete", progetti / "assoluto.rete");
        fs::create_symlink("sub/vero.rete", altrove / "relativo.rete");
        fs::create_symlink("relativo.rete", altrove / "catena.rete");

        s.scrivi(progetti / "assoluto.rete", "primo");
        EXPECT_TRUE(fs::is_symlink(progetti / "assoluto.rete"));
        EXPECT_EQ(altrove.leggi("sub/vero.rete"), "primo\n");

        s.scrivi(altrove / "catena.rete", "secondo");
        EXPECT_TRUE(fs::is_symlink(altrove / "catena.rete"));
        EXPECT_TRUE(fs::is_symlink(altrove / "relativo.rete"));
        EXPECT_EQ(altrove.leggi("sub/vero.rete"), "secondo\n");

        EXPECT_EQ(progetti.numero_voci(), 1u);
        EXPECT_EQ(altrove.numero_voci(), 3u);  // sub and the two links
        EXPECT_EQ(std::distance(fs::directory_iterator(altrove / "sub"), fs::directory_iterator{}), 1);
    }
}

// A save stopped midway leaves its hidden temporary beside the file: a later save of the
// same file removes it; those of other files, and other names, stay.
TEST(ScritturaSicura, TemporaneiRimastiTolti) {
    for (const scrittore& s : scrittori) {
        SCOPED_TRACE(s.nome);
        test::cartella_temporanea c;
        c.scrivi("p.rete", "vecchio\n");
        c.scrivi(".p.rete.a1B2c3", "mezzo salvataggio");
        c.scrivi(".p.rete.Zz9Zz9", "un altro");
        c.scrivi(".q.rete.a1B2c3", "di un altro file");
        c.scrivi(".p.rete.bak", "non temporaneo");
        c.scrivi(".p.rete.a1B2c3d", "non temporaneo");
        for (const char* rimasto : {".p.rete.a1B2c3", ".p.rete.Zz9Zz9"})
            fs::last_write_time(c / rimasto, fs::file_time_type::clock::now() - std::chrono::minutes(2));
        s.scrivi(c / "p.rete", "nuovo");
        EXPECT_EQ(c.leggi("p.rete"), "nuovo\n");
        EXPECT_FALSE(fs::exists(c / ".p.rete.a1B2c3"));
        EXPECT_FALSE(fs::exists(c / ".p.rete.Zz9Zz9"));
        EXPECT_TRUE(fs::exists(c / ".q.rete.a1B2c3"));
        EXPECT_TRUE(fs::exists(c / ".p.rete.bak"));
        EXPECT_TRUE(fs::exists(c / ".p.rete.a1B2c3d"));
        EXPECT_EQ(c.numero_voci(), 4u);
    }
}

// A file above the limit is refused before it is read, with its size in the message; one
// at the limit is read. (The files are sparse: nothing is written to the disk.)
TEST(ScritturaSicura, FileTroppoGrandeRifiutatoSubito) {
    test::cartella_temporanea c;
    c.scrivi("grande.txt", "");
    fs::resize_file(c / "grande.txt", 100u * 1024u * 1024u);
    const std::string atteso = "il file=" + (c / "grande.txt").string() +
                               " è troppo grande (100.0 MB): il massimo è 20 MB, il file non è stato letto";
    EXPECT_EQ(file_troppo_grande(c / "GRANDE.txt"),
              "il file=" + (c / "GRANDE.txt").string() +
                  " è troppo grande (100.0 MB): il massimo è 20 MB, il file "
                  "non è stato letto");
    EXPECT_FALSE(leggi_righe_file(c / "grande.txt"));
    file_testo_archivi.assegna(c / "grande.txt");
    try {
        file_testo_archivi.apri_lettura();
        ADD_FAILURE() << "letto";
    } catch (const errore_file& e) {
        EXPECT_EQ(std::string(e.what()), atteso);
    }
    EXPECT_FALSE(file_testo_archivi.aperto());

    c.scrivi("limite.txt", "");
    fs::resize_file(c / "limite.txt", dimensione_massima_file);
    EXPECT_FALSE(file_troppo_grande(c / "limite.txt"));
    EXPECT_FALSE(file_troppo_grande(c / "manca.txt"));
}

}  // namespace
