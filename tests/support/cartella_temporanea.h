// A temporary folder for one test, and an end of program that tests can catch.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/cartelle.h"

namespace idraven::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class cartella_temporanea {
public:
    cartella_temporanea() {
        std::string modello = (std::filesystem::temp_directory_path() / "idraven_test_XXXXXX").string();
        if (!::mkdtemp(modello.data())) throw std::runtime_error("mkdtemp");
        percorso_ = modello;
    }
    ~cartella_temporanea() {
        std::error_code ec;
        std::filesystem::permissions(percorso_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(percorso_, ec);
    }
    cartella_temporanea(const cartella_temporanea&) = delete;
    cartella_temporanea& operator=(const cartella_temporanea&) = delete;

    const std::filesystem::path& percorso() const { return percorso_; }
    std::filesystem::path operator/(std::string_view nome) const { return percorso_ / nome; }

    // Writes the bytes as they are (no line-end translation).
    void scrivi(std::string_view nome, std::string_view contenuto) const {
        std::ofstream f(percorso_ / nome, std::ios::binary);
        f << contenuto;
    }
    std::string leggi(std::string_view nome) const {
        std::ifstream f(percorso_ / nome, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    // Number of entries of the folder.
    std::size_t numero_voci() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& v : std::filesystem::directory_iterator(percorso_)) ++n;
        return n;
    }

private:
    std::filesystem::path percorso_;
};

// The program's data folders (archivi and sistema copied from beside the test executable,
// the other four empty) inside a temporary folder, for a start-up that may change them.
inline void prepara_cartelle_programma(const cartella_temporanea& cartella,
                                       const std::filesystem::path& origine) {
    namespace fs = std::filesystem;
    fs::copy(origine / "archivi", cartella / "archivi", fs::copy_options::recursive);
    fs::copy(origine / "sistema", cartella / "sistema", fs::copy_options::recursive);
    for (const char* c : {"documentazione", "esempi", "immagini", "progetti"})
        fs::create_directory(cartella / c);
}

// One copy, kept for the process's life, of the six data folders found in origine (benchmarks
// whose start-up may write its options and session files there).
inline const cartella_temporanea& copia_cartelle_dati(const std::filesystem::path& origine) {
    namespace fs = std::filesystem;
    static const cartella_temporanea cartella;
    [[maybe_unused]] static const bool copiata = [&origine] {
        for (const char* d : {"archivi", "sistema", "documentazione", "esempi", "immagini", "progetti"})
            fs::copy(origine / d, cartella / d, fs::copy_options::recursive);
        return true;
    }();
    return cartella;
}

// Thrown by the replaced end of program.
struct programma_terminato {};

// For its life, ending the program throws programma_terminato instead of exiting.
class fine_programma_intercettata {
public:
    fine_programma_intercettata() : precedente_(termina_programma) {
        termina_programma = [] { throw programma_terminato{}; };
    }
    ~fine_programma_intercettata() { termina_programma = precedente_; }

private:
    std::function<void()> precedente_;
};

}  // namespace idraven::test
