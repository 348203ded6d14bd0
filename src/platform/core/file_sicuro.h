// Writing a whole file safely: the new content goes to a temporary file in the same folder,
// renamed over the old file only when complete.
#pragma once

#include <filesystem>
#include <string_view>

namespace idraven {

// errore_file naming the file when it cannot be written; the old file stays as it was.
void scrivi_file_sostituendo(const std::filesystem::path& file, std::string_view contenuto);

}  // namespace idraven
