/*
 * Picks the startup program folder: the environment variable's folder when it is set and
 * non-empty, otherwise the executable's own folder.
 */
#include "shell/cartella_programma.h"

#include <cstdlib>

#include "base/cartelle.h"

namespace idraven {

std::filesystem::path cartella_programma_avvio(const std::filesystem::path& cartella_eseguibile) {
    const char* nominata = std::getenv(variabile_cartella_programma);
    // An empty value counts as unset.
    if (nominata && *nominata) return std::filesystem::path(nominata);
    return cartella_eseguibile;
}

}  // namespace idraven
