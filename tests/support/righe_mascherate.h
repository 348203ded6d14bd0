#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/testo.h"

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

// A listing's lines masked one by one; a path that passes 80 columns goes on over the next
// lines after its label: those lines are dropped, so the listing masks as with a short path.
inline std::vector<std::string> righe_mascherate(const std::vector<std::string>& righe) {
    static const std::string conteggio = "%numero linee tabulato=";
    std::vector<std::string> mascherate;
    std::size_t tolte = 0;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        mascherate.push_back(riga_mascherata(righe[i]));
        if (tolte > 0 && righe[i].starts_with(conteggio)) {  // the count as with a short path
            const std::string n = righe[i].substr(conteggio.size());
            std::string meno = std::to_string(std::stoul(n) - tolte);
            if (meno.size() < n.size()) meno.insert(0, n.size() - meno.size(), ' ');
            mascherate.back() = conteggio + meno;
        }
        if (righe[i] != "%file=" && righe[i] != "File :") continue;
        std::string percorso;
        while (i + 1 < righe.size()) {
            percorso += righe[++i];
            ++tolte;
            std::error_code ec;
            if (utf8_lunghezza(righe[i]) < 80 || std::filesystem::exists(percorso, ec)) break;
        }
    }
    return mascherate;
}

// A line that changes whenever a text is added to the drawing, whatever the text: the file's
// size, the counts of texts, of report entries and of listing lines, and the verdict.
inline bool riga_dei_conteggi(const std::string& riga) {
    static const char* const conteggi[] = {"data e dimensione file=", "%Testi ambiente grafico=",
                                           "%report errori calcolo=", "%numero linee tabulato=",
                                           "%Il calcolo iterativo",   "@Il calcolo converge ma ",
                                           "@inoltre ",               "@calcolo eseguito con "};
    for (const char* c : conteggi)
        if (riga.starts_with(c)) return true;
    return false;
}

}  // namespace idraven::test
