#include "support/ambiente_test.h"

#include <stdlib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace idraven::test {

namespace fs = std::filesystem;

namespace {

// The copy of one process; removed at exit (a crashed test leaves it under the temporary folder).
struct copia_programma {
    fs::path percorso;
    copia_programma() {
        std::string modello = (fs::temp_directory_path() / "idraven_programma_XXXXXX").string();
        if (!::mkdtemp(modello.data())) throw std::runtime_error("mkdtemp: " + modello);
        percorso = modello;
        const fs::path origine = cartella_build();
        for (const auto& voce : fs::directory_iterator(origine)) {
            if (!voce.is_directory()) continue;
            // the build's own folders beside the executables are not program data; the
            // installation's shipped copies (.distribuiti) are
            const std::string nome = voce.path().filename().string();
            if (nome.empty() || nome.ends_with("_autogen")) continue;
            if (nome[0] == '.' && nome != ".distribuiti") continue;
            fs::copy(voce.path(), percorso / nome, fs::copy_options::recursive);
        }
    }
    ~copia_programma() {
        std::error_code ec;
        fs::remove_all(percorso, ec);
    }
};

}  // namespace

std::filesystem::path cartella_build() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path cartella_eseguibile() {
    static const copia_programma copia;
    return copia.percorso;
}

}  // namespace idraven::test
