// Shared set-up of the fuzz targets: the model allocated once, a user interface that says
// nothing, the bytes of one input written as a file, and the checks that every reader must
// leave true whatever it was given.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "input/disegno.h"

namespace idraven::fuzz {

class interfaccia_muta : public interfaccia_utente {
public:
    void messaggio(tipo_messaggio, const std::string&) override {}
    bool domanda_si_no(const std::string&) override { return false; }
    std::optional<std::string> chiedi_testo(const std::string&, const std::string&,
                                            const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chiedi_file_da_aprire(const std::string&, const std::string&,
                                                     const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chiedi_file_da_salvare(const std::string&, const std::string&,
                                                      const std::string&, const std::string&) override {
        return std::nullopt;
    }
    int scegli_da_lista(int) override { return 0; }
    void mostra_tabulato() override {}
    void mostra_visore(int) override {}
    bool mostra_form(const std::string&) override { return false; }
    void segnale_acustico() override {}
};

// The folder of this process's files: IDRAVEN_FUZZ_CARTELLA when set (the test script
// removes it afterwards), else one under the temporary folder.
inline const std::filesystem::path& cartella() {
    static const std::filesystem::path c = [] {
        const char* scelta = std::getenv("IDRAVEN_FUZZ_CARTELLA");
        std::filesystem::path p = scelta && *scelta ? std::filesystem::path(scelta)
                                                    : std::filesystem::temp_directory_path() /
                                                          ("idraven_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return c;
}

// Once per process: the model, the silent interface, a fresh project.
inline void prepara() {
    static bool fatto = [] {
        static interfaccia_muta muta;
        installa_interfaccia(&muta);
        alloca_modello();
        nuovo_progetto();
        azzera_disegno();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(cartella(), ec);
        });
        return true;
    }();
    (void)fatto;
}

inline std::filesystem::path scrivi_file(const char* nome, const std::uint8_t* dati, std::size_t n) {
    std::filesystem::path p = cartella() / nome;
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(n));
    return p;
}

inline std::string leggi_file(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The store's counts within its capacities.
inline void verifica_disegno() {
    if (num_linee > max_linee || num_testi > max_testi || num_immagini > max_immagini || num_aree > max_aree)
        std::abort();
}

}  // namespace idraven::fuzz
