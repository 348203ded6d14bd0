/*
 * Replaces files in one step. scrittura_sicura follows symbolic links to the real target and
 * creates a hidden temporary beside it. The caller writes through flusso(), then completa flushes,
 * syncs and renames the temporary over the target; any failure, or destruction before completa,
 * unlinks the temporary. Before each write, temporaries left in the folder by earlier writes are
 * found by name, age and the absence of a lock, and removed. The new file gets the mode of the
 * file it replaces, or 0666 minus the umask.
 */
#include "platform/core/file_sicuro.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

#include "base/errori.h"

namespace idraven {

namespace {

// Links followed at most: a longer chain is a loop.
constexpr int massimo_collegamenti = 40;

// The X's of a mkstemp model.
constexpr std::size_t lettere_casuali = 6;

// A temporary younger than this may belong to a write that has not locked it yet.
constexpr auto eta_minima_rimasto = std::chrono::minutes(1);

// The characters the six-character tail may hold, so that only names mkstemp could have made are
// matched.
bool lettera_casuale(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// True when no writer holds the temporary locked.
bool abbandonato(const std::filesystem::path& temporaneo) {
    // O_NOFOLLOW keeps a symbolic link in the temporary's place from being opened; a file that
    // cannot be opened counts as in use and is kept.
    const int fd = ::open(temporaneo.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool libero = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return libero;
}

mode_t permessi_file(const std::filesystem::path& esistente) {
    struct stat st;
    if (::stat(esistente.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    // umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

}  // namespace

// Following the chain makes the rename replace the file a link points to, not the link itself. A
// relative target is taken from the link's folder, and any error stops at the current path.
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

// The temporary is placed in the target's folder so the rename stays on one file system:
// "out/a.docx" gives "out/.a.docx.XXXXXX".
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
        if (!casuale || !voce.is_regular_file(ec_voce) || voce.is_symlink(ec_voce)) continue;
        const auto modificato = std::filesystem::last_write_time(voce.path(), ec_voce);
        if (ec_voce || std::filesystem::file_time_type::clock::now() - modificato < eta_minima_rimasto)
            continue;
        // Removal errors are ignored; a temporary that cannot be removed is simply tried again on
        // the next write.
        if (abbandonato(voce.path())) std::filesystem::remove(voce.path(), ec_voce);
    }
}

scrittura_sicura::scrittura_sicura(const std::filesystem::path& file, std::string nome)
    : nome_(nome.empty() ? file.string() : std::move(nome)), destinazione_(destinazione_scrittura(file)) {
    rimuovi_temporanei_rimasti(destinazione_);
    std::string modello = modello_temporaneo(destinazione_);
    const int fd = ::mkstemp(modello.data());
    if (fd < 0) errore();
    // Recorded before fdopen so that errore unlinks the temporary when fdopen fails.
    temporaneo_ = modello;
    flusso_ = ::fdopen(fd, "wb");
    if (!flusso_) {
        ::close(fd);
        errore();
    }
    // both best effort: a file system without locks or modes still takes the file
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    (void)::fchmod(fd, permessi_file(destinazione_));
}

scrittura_sicura::~scrittura_sicura() { abbandona(); }

void scrittura_sicura::errore() {
    abbandona();
    throw errore_file("Impossibile scrivere il file " + nome_);
}

void scrittura_sicura::completa() {
    if (!flusso_) errore();
    bool riuscito = !fallita_ && std::fflush(flusso_) == 0 && std::ferror(flusso_) == 0;
    // a library that wrote the temporary by name: its content is synced through a new handle
    const int fd = ::open(temporaneo_.c_str(), O_RDONLY | O_CLOEXEC);
    // The temporary's content must be on disk before the rename, or a crash could leave the target
    // empty.
    riuscito = riuscito && fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    // The rename happens while the stream, and with it the lock, is still open, so cleanup by
    // another writer cannot remove the temporary first.
    riuscito = riuscito && std::rename(temporaneo_.c_str(), destinazione_.c_str()) == 0;
    if (!riuscito) errore();
    temporaneo_.clear();  // renamed: nothing to remove
    const bool chiuso = std::fclose(flusso_) == 0;
    flusso_ = nullptr;
    // The file is already in place here; only the closing failed.
    if (!chiuso) throw errore_file("Impossibile scrivere il file " + nome_);
}

void scrittura_sicura::abbandona() {
    // Safe to call more than once: after the first call both the stream and the name are cleared.
    if (flusso_) std::fclose(flusso_);
    flusso_ = nullptr;
    if (!temporaneo_.empty()) ::unlink(temporaneo_.c_str());
    temporaneo_.clear();
}

void scrivi_file_sostituendo(const std::filesystem::path& nome, std::string_view contenuto) {
    scrittura_sicura s(nome);
    // A short write is recorded and turned into an error by completa, which unlinks the temporary.
    if (std::fwrite(contenuto.data(), 1, contenuto.size(), s.flusso()) != contenuto.size()) s.fallita();
    s.completa();
}

}  // namespace idraven
