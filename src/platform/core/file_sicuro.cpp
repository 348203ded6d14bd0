#include "platform/core/file_sicuro.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/errori.h"

namespace idraven {

void scrivi_file_sostituendo(const std::filesystem::path& file, std::string_view contenuto) {
    std::filesystem::path cartella = file.parent_path();
    if (cartella.empty()) cartella = ".";
    std::string modello = (cartella / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(modello.data());
    if (fd < 0) throw errore_file("Impossibile scrivere il file " + file.string());
    ::fchmod(fd, 0644);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(modello.c_str());
        throw errore_file("Impossibile scrivere il file " + file.string());
    }
    bool riuscito = std::fwrite(contenuto.data(), 1, contenuto.size(), f) == contenuto.size();
    riuscito = std::fflush(f) == 0 && riuscito && ::fsync(::fileno(f)) == 0;
    riuscito = std::fclose(f) == 0 && riuscito;
    riuscito = riuscito && std::rename(modello.c_str(), file.c_str()) == 0;
    if (!riuscito) {
        ::unlink(modello.c_str());
        throw errore_file("Impossibile scrivere il file " + file.string());
    }
}

}  // namespace idraven
