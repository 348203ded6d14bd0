#include "platform/core/file_sicuro.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <system_error>

#include "base/errori.h"

namespace idraven {

namespace {

// Links followed at most: a longer chain is a loop.
constexpr int massimo_collegamenti = 40;

// The X's of a mkstemp model.
constexpr std::size_t lettere_casuali = 6;

bool lettera_casuale(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::filesystem::path destinazione_scrittura(const std::filesystem::path& file) {
    std::filesystem::path p = file;
    for (int i = 0; i < massimo_collegamenti; ++i) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) return p;
        const std::filesystem::path bersaglio = std::filesystem::read_symlink(p, ec);
        if (ec) return p;
        p = bersaglio.is_absolute() ? bersaglio : p.parent_path() / bersaglio;
    }
    return p;
}

std::string modello_temporaneo(const std::filesystem::path& file) {
    std::filesystem::path cartella = file.parent_path();
    if (cartella.empty()) cartella = ".";
    return (cartella / ("." + file.filename().string() + "." + std::string(lettere_casuali, 'X'))).string();
}

void rimuovi_temporanei_rimasti(const std::filesystem::path& file) {
    std::filesystem::path cartella = file.parent_path();
    if (cartella.empty()) cartella = ".";
    const std::string prefisso = "." + file.filename().string() + ".";
    std::error_code ec;
    std::filesystem::directory_iterator it(cartella, ec);
    if (ec) return;
    for (const std::filesystem::directory_entry& voce : it) {
        const std::string nome = voce.path().filename().string();
        if (nome.size() != prefisso.size() + lettere_casuali || !nome.starts_with(prefisso)) continue;
        bool casuale = true;
        for (std::size_t i = prefisso.size(); i < nome.size(); ++i)
            casuale = casuale && lettera_casuale(nome[i]);
        std::error_code ec_voce;
        if (casuale && voce.is_regular_file(ec_voce) && !voce.is_symlink(ec_voce))
            std::filesystem::remove(voce.path(), ec_voce);
    }
}

void scrivi_file_sostituendo(const std::filesystem::path& nome, std::string_view contenuto) {
    const std::filesystem::path file = destinazione_scrittura(nome);
    rimuovi_temporanei_rimasti(file);
    std::string modello = modello_temporaneo(file);
    const int fd = ::mkstemp(modello.data());
    if (fd < 0) throw errore_file("Impossibile scrivere il file " + nome.string());
    ::fchmod(fd, 0644);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(modello.c_str());
        throw errore_file("Impossibile scrivere il file " + nome.string());
    }
    bool riuscito = std::fwrite(contenuto.data(), 1, contenuto.size(), f) == contenuto.size();
    riuscito = std::fflush(f) == 0 && riuscito && ::fsync(::fileno(f)) == 0;
    riuscito = std::fclose(f) == 0 && riuscito;
    riuscito = riuscito && std::rename(modello.c_str(), file.c_str()) == 0;
    if (!riuscito) {
        ::unlink(modello.c_str());
        throw errore_file("Impossibile scrivere il file " + nome.string());
    }
}

}  // namespace idraven
