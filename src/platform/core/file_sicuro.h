// Writing a whole file safely: the new content goes to a temporary file in the same folder,
// renamed over the old file only when complete.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace idraven {

// errore_file naming the file when it cannot be written; the old file stays as it was. A
// symbolic link keeps being a link: the file it leads to gets the new content.
void scrivi_file_sostituendo(const std::filesystem::path& file, std::string_view contenuto);

// The file a write replaces: a symbolic link followed (a relative target from the link's
// folder) to the file it leads to, which need not exist yet.
std::filesystem::path destinazione_scrittura(const std::filesystem::path& file);

// The mkstemp model of the temporary file of a write: "." + name + ".XXXXXX" beside it.
std::string modello_temporaneo(const std::filesystem::path& file);

// Removes the temporary files that earlier writes of the file left behind when they were
// stopped midway (the names modello_temporaneo gives). Called before a new write.
void rimuovi_temporanei_rimasti(const std::filesystem::path& file);

}  // namespace idraven
