// Shared helpers of the tests that draw a network: lines into the drawing store and the
// lines of the second listing buffer.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/tabulato.h"
#include "input/disegno.h"
#include "support/ambiente_test.h"

namespace idraven::test {

// Appends a line from (x1, y1) to (x2, y2) to the drawing store.
inline void linea(double x1, double y1, double x2, double y2) {
    const int i = ++num_linee;
    linee_x1[i] = x1;
    linee_y1[i] = y1;
    linee_x2[i] = x2;
    linee_y2[i] = y2;
}

// A project's text with its first `da` replaced by `a` (the test fails when it is missing).
inline std::string sostituisci(std::string testo, const std::string& da, const std::string& a) {
    const auto p = testo.find(da);
    EXPECT_NE(p, std::string::npos) << da;
    if (p != std::string::npos) testo.replace(p, da.size(), a);
    return testo;
}

// A project's text with every `da` replaced by `a`.
inline std::string sostituisci_tutti(std::string testo, const std::string& da, const std::string& a) {
    for (auto p = testo.find(da); p != std::string::npos; p = testo.find(da, p + a.size()))
        testo.replace(p, da.size(), a);
    return testo;
}

// The text of a shipped example.
inline std::string leggi_esempio(const char* nome) {
    std::ifstream f(cartella_eseguibile() / "esempi" / nome, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The lines that hold `parte`.
inline std::vector<std::string> che_contengono(const std::vector<std::string>& righe,
                                               const std::string& parte) {
    std::vector<std::string> r;
    for (const auto& x : righe)
        if (x.find(parte) != std::string::npos) r.push_back(x);
    return r;
}

// The lines written so far to the second listing buffer.
inline std::vector<std::string> righe_visore_scritte() {
    std::vector<std::string> r;
    for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
    return r;
}

// Those of them marked red ("@").
inline std::vector<std::string> righe_rosse_scritte() {
    std::vector<std::string> r;
    for (int i = 1; i <= num_righe_visore; ++i)
        if (righe_visore[i].str().starts_with("@")) r.push_back(righe_visore[i].str());
    return r;
}

}  // namespace idraven::test
