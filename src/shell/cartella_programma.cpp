#include "shell/cartella_programma.h"

#include <cstdlib>

namespace idraven {

std::filesystem::path cartella_programma_avvio(const std::filesystem::path& cartella_eseguibile) {
    const char* nominata = std::getenv("IDRAVEN_CARTELLA");
    if (nominata && *nominata) return std::filesystem::path(nominata);
    return cartella_eseguibile;
}

}  // namespace idraven
