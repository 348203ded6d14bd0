// Shared helpers of the tests that draw a network: lines into the drawing store and the
// lines of the second listing buffer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tabulato.h"
#include "input/disegno.h"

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
