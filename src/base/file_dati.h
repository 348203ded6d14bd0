// Data files inside the program's folders.
#pragma once

#include <filesystem>
#include <string_view>

namespace idraven {

// The path of a data file inside a folder: "\" is read as "/", and every component is
// matched case-insensitively against what the folder holds. When nothing matches, the
// name is returned as given under the folder (a writer creates it there).
std::filesystem::path risolvi_file_dati(const std::filesystem::path& cartella, std::string_view nome);
// Whether the data file is there: its name looked up in its folder as above.
bool file_presente(const std::filesystem::path& percorso);

}  // namespace idraven
