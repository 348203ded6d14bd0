/*
 * Returns a non-empty IDRAVEN_SITO setting, else the built-in address, always ending in "/".
 */
#include "shell/apri_url.h"

#include <cstdlib>

namespace idraven {

std::string indirizzo_sito() {
    const char* sito = std::getenv("IDRAVEN_SITO");
    std::string s = sito && *sito ? sito : "http://www.idraven.example/";
    if (s.back() != '/') s += '/';
    return s;
}

}  // namespace idraven
