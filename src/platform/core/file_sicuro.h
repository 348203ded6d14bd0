// Writing a whole file safely: the new content goes to a temporary file in the same folder,
// renamed over the old file only when complete.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace idraven {

// One write of a whole file. The constructor creates the temporary beside the file (a
// symbolic link followed to the file it leads to) with the mode of the file it replaces, or
// the umask's for a new file, and locks it while it is written; completa renames it over
// the file. Anything else (an error, the destructor) removes it and leaves the old file as
// it was. Every failure throws errore_file "Impossibile scrivere il file " + nome (by
// default the file's path as given).
class scrittura_sicura {
public:
    explicit scrittura_sicura(const std::filesystem::path& file, std::string nome = {});
    scrittura_sicura(const scrittura_sicura&) = delete;
    scrittura_sicura& operator=(const scrittura_sicura&) = delete;
    ~scrittura_sicura();

    std::FILE* flusso() const { return flusso_; }
    // The temporary's path, for a library that writes a file by name: it may replace the
    // content of the temporary (not the file itself) before completa.
    const std::string& temporaneo() const { return temporaneo_; }
    // Marks the write as failed: completa will throw.
    void fallita() { fallita_ = true; }
    // Flushes and syncs the temporary and renames it over the file.
    void completa();
    void abbandona();

private:
    [[noreturn]] void errore();

    std::string nome_;
    std::filesystem::path destinazione_;
    std::string temporaneo_;
    std::FILE* flusso_ = nullptr;
    bool fallita_ = false;
};

// errore_file naming the file when it cannot be written; the old file stays as it was. A
// symbolic link keeps being a link: the file it leads to gets the new content.
void scrivi_file_sostituendo(const std::filesystem::path& file, std::string_view contenuto);

// The file a write replaces: a symbolic link followed (a relative target from the link's
// folder) to the file it leads to, which need not exist yet.
std::filesystem::path destinazione_scrittura(const std::filesystem::path& file);

// The mkstemp model of the temporary file of a write: "." + name + ".XXXXXX" beside it.
std::string modello_temporaneo(const std::filesystem::path& file);

// Removes the temporary files that earlier writes of the file left behind when they were
// stopped midway (the names modello_temporaneo gives): only those older than a minute that
// no writer holds locked, so a write going on in another process keeps its own.
void rimuovi_temporanei_rimasti(const std::filesystem::path& file);

}  // namespace idraven
