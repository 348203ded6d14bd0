// The fixture of the tests that calculate a shipped example with a text added or a file line
// replaced: the project is written into a temporary folder and calculated whole.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "calc/driver/calcola_rete.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

namespace idraven::test {

// The first line where two listings differ, empty when they are the same.
inline std::string prima_differenza(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(nessuna)", y = i < b.size() ? b[i] : "(nessuna)";
        if (x != y) return "riga " + std::to_string(i + 1) + ": [" + x + "] invece di [" + y + "]";
    }
    return {};
}

class calcolo_esempi : public calcolo_orologio_fisso<::testing::Test> {
protected:
    // The listing of the project file text, calculated.
    std::vector<std::string> calcola(const std::string& testo) {
        cartella_.scrivi("prova.rete", testo);
        ui_->svuota();
        calcola_rete((cartella_ / "prova.rete").string(), 1);
        return righe_visore_scritte();
    }

    // The listing of `testo` calculated as a parametric-study case that blocks branch `ramo`.
    std::vector<std::string> calcola_bloccato(const std::string& testo, int ramo) {
        studio_corrente = tparametri{};
        studio_corrente.in_studio = 1;
        studio_corrente.ramo_bloccato = static_cast<std::int16_t>(ramo);
        auto righe = calcola(testo);
        studio_corrente = tparametri{};
        ramo_bloccato_studio = 0;
        return righe;
    }

    static std::string esempio(const char* nome) { return leggi_esempio(nome); }

    // The example with one more drawing text after its last one.
    static std::string con_testo(const char* nome, const std::string& testo) {
        return con_testo_in(esempio(nome), testo);
    }
    static std::string con_testo_in(std::string s, const std::string& testo) {
        const auto n = s.find("\ntesti=") + 7;
        const auto fine_n = s.find('\n', n);
        s.replace(n, fine_n - n, std::to_string(std::stoi(s.substr(n, fine_n - n)) + 1));
        const auto fine = s.find('\n', s.rfind("\ntesto=") + 1) + 1;
        s.insert(fine, "testo=" + testo + "\n");
        return s;
    }

    // The example with one of its file lines replaced.
    static std::string con_sostituzione(const char* nome, const std::string& da, const std::string& a) {
        std::string s = esempio(nome);
        const auto i = s.find("\n" + da + "\n");
        EXPECT_NE(i, std::string::npos) << da;
        if (i != std::string::npos) s.replace(i + 1, da.size(), a);
        return s;
    }

    ui_registrata ui_;
    cartella_temporanea cartella_;
};

}  // namespace idraven::test
