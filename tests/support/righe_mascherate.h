#pragma once

#include <string>

namespace idraven::test {

// A listing line whose content depends on the machine (date, time, paths)
// keeps only its opening words, so listings compare across machines.
inline std::string riga_mascherata(const std::string& riga) {
    static const char* const mascherate[] = {"%Tabulato di calcolo", "DATA:",  "data e dimensione file=",
                                             "%file=",               "File :", "%Tempo di calcolo="};
    for (const char* m : mascherate) {
        const auto p = riga.find(m);
        if (p != std::string::npos) return riga.substr(0, p + std::string(m).size()) + " ***";
    }
    return riga;
}

}  // namespace idraven::test
