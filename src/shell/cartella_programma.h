// The program folder the program starts from.
#pragma once

#include <filesystem>

namespace idraven {

// The folder named by IDRAVEN_CARTELLA when it is set and not empty, whatever folder the
// executable sits in; otherwise the executable's own folder.
std::filesystem::path cartella_programma_avvio(const std::filesystem::path& cartella_eseguibile);

}  // namespace idraven
